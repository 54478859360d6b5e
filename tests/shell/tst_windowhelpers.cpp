/*
 * QtTest cases for the window helpers, run on real widgets under a full QApplication: twip-based
 * placement and centring, showing numbered frames, the queued Tab, drop-down widths counted in
 * system character widths, and a ListCombo mirroring its ItemList. F1 help is tested through Ayuda
 * in a throwaway help folder. Ayuda is given a URL opener that records or refuses each URL, plus a
 * RecordingMessageSink, so no page really opens and every message can be inspected.
 */
#include "ayuda.h"
#include "itemlist.h"
#include "listcombo.h"
#include "modcombo.h"
#include "recordingmessagesink.h"
#include "windowhelpers.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

// Window placement, frame visibility, drop-down widths, Enter as Tab, the
// combo that shows a pick list and F1's help topic, on real widgets.
class TestWindowHelpers : public QObject
{
    Q_OBJECT

  private slots:
    void ubicaVentana();
    void centraFormulario_data();
    void centraFormulario();
    void muestraMarcos();
    void enviaTab_data();
    void enviaTab();
    void dropDownWidths();
    void listComboFollowsList();
    void helpOfWindow_data();
    void helpOfWindow();
    void helpThatCannotOpen();
};

void TestWindowHelpers::ubicaVentana()
{
    QWidget w;
    w.setWindowState(Qt::WindowMaximized);
    // The expected values imply 15 twips per pixel: -60 gives -4, and 9720 by 7320 gives 648 by
    // 488. The maximized state is dropped so that the geometry takes effect.
    UbicaVentana(&w, -60, -60, 7320, 9720);
    QCOMPARE(w.windowState(), Qt::WindowNoState);
    QCOMPARE(w.pos(), QPoint(-4, -4));
    QCOMPARE(w.size(), QSize(648, 488));
}

void TestWindowHelpers::centraFormulario_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("expected");
    // Main window 9720 x 7320 twips at the origin.
    QTest::addRow("list window") << "FrmContAbrir" << QSize(300, 200) << QPoint(174, 144);
    // Centring gives (648 - 300) / 2 = 174 and (488 - 200) / 2 = 144. Frm935 is raised a further
    // 240 twips, 16 pixels, to 128.
    QTest::addRow("declaration form 240 twips higher")
        << "Frm935" << QSize(300, 200) << QPoint(174, 128);
    // 648 - 301 = 347, which halves to 173.5; the helper keeps 173.
    QTest::addRow("odd difference: half a twip dropped")
        << "FrmConsultas" << QSize(301, 200) << QPoint(173, 144);
}

void TestWindowHelpers::centraFormulario()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QWidget main;
    main.setGeometry(0, 0, 648, 488);
    QWidget form;
    form.setObjectName(name);
    form.resize(size);
    CentraFormulario(&form, &main);
    QTEST(form.pos(), "expected");

    QWidget about;
    about.resize(size);
    // CentraEnMDI takes the main window first and the form second, the reverse of
    // CentraFormulario.
    CentraEnMDI(&main, &about);
    QCOMPARE(about.pos().y(), 144); // never the declaration form's adjustment
}

void TestWindowHelpers::muestraMarcos()
{
    QWidget form;
    // Index 0 holds nullptr so the frames sit at 1 to 5. The widgets are children of form and
    // become visible when it is shown.
    QList<QWidget *> frames{nullptr};
    for (int i = 1; i <= 5; ++i)
        frames << new QWidget(&form);
    form.show();
    MuestraMarcos(frames, true, false, true, false, false, true);
    QVERIFY(!frames[1]->isVisible());
    QVERIFY(frames[2]->isVisible());
    QVERIFY(frames[3]->isVisible()); // element 3 is never touched
    QVERIFY(!frames[4]->isVisible());
    QVERIFY(frames[5]->isVisible());
    // Passing all false hides what the first call showed, so the flags both show and hide, while
    // frame 3 is left as it was either way.
    MuestraMarcos(frames, false, false, false, false, false, false);
    QVERIFY(!frames[2]->isVisible() && !frames[5]->isVisible());
    QVERIFY(frames[3]->isVisible());
}

void TestWindowHelpers::enviaTab_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("moves");
    QTest::addRow("TAB moves on") << "TAB" << true;
    QTest::addRow("lower case does nothing") << "tab" << false;
    QTest::addRow("other text does nothing") << "ENTER" << false;
}

void TestWindowHelpers::enviaTab()
{
    QFETCH(QString, key);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *first = new QLineEdit(&window);
    auto *second = new QLineEdit(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    window.show();
    // Focus only settles in the active window, so the test waits for activation before focusing
    // the first field.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    first->setFocus();
    QCOMPARE(QApplication::focusWidget(), first);
    EnviaTab(key);
    // Queued: the focus moves only once pending events run.
    QCOMPARE(QApplication::focusWidget(), first);
    QCoreApplication::processEvents();
    QFETCH(bool, moves);
    QCOMPARE(QApplication::focusWidget(), moves ? second : first);
    // No text is typed into the field: the first line edit stays empty whether or not focus moved.
    QVERIFY(first->text().isEmpty());
}

void TestWindowHelpers::dropDownWidths()
{
    QWidget form;
    ListCombo combo(&form);
    const int width = AnchoLetra(&form);
    QVERIFY(width > 0);
    FijaAnchoCombo(&form, &combo, 40);
    // Asking for 40 characters makes the drop-down view at least 38 character widths wide, as
    // measured by AnchoLetra.
    QCOMPARE(combo.view()->minimumWidth(), width * 38);
    AjustaAnchoCombo(&form, &combo); // no items: unchanged
    QCOMPARE(combo.view()->minimumWidth(), width * 38);
    combo.list()->addItem(QString(12, u'x'));
    combo.list()->addItem(QString(22, u'x'));
    AjustaAnchoCombo(&form, &combo);
    // With items of 12 and 22 characters, the minimum becomes 20 character widths, replacing the
    // 38 set before.
    QCOMPARE(combo.view()->minimumWidth(), width * 20);

    // The width is the system font's, whatever font the form is set in.
    QWidget bigForm;
    QFont big(QStringLiteral("Liberation Mono"));
    big.setPointSize(28);
    bigForm.setFont(big);
    // The 28-point font is over twice the system width, so an equal result shows that the form's
    // font is ignored.
    QVERIFY(QFontMetrics(big).averageCharWidth() > 2 * width);
    QCOMPARE(AnchoLetra(&bigForm), width);
}

void TestWindowHelpers::listComboFollowsList()
{
    ItemList list;
    ListCombo combo(&list);
    list.addItem("01  -  A");
    list.addItem("06  -  B");
    list.addItem("07  -  C");
    QCOMPARE(combo.count(), 3);
    QCOMPARE(combo.itemText(1), QString("06  -  B"));
    // Items arriving do not choose one.
    QCOMPARE(combo.currentIndex(), -1);
    QCOMPARE(list.currentIndex(), -1);

    // The code "06" with length 2 selects "06  -  B", and the combo follows the list to index 1.
    QVERIFY(UbicaCombo(list, "06", 2));
    QCOMPARE(combo.currentIndex(), 1);

    // The user's choice reaches the list and its handlers.
    int handled = -2;
    connect(&list, &ItemList::selected, this, [&handled](int i) { handled = i; });
    combo.show();
    combo.setFocus();
    // A Down key on the focused combo moves from index 1 to 2. The list takes the new index and
    // emits selected(2) to its handlers.
    QTest::keyClick(&combo, Qt::Key_Down);
    QCOMPARE(list.currentIndex(), 2);
    QCOMPARE(handled, 2);

    list.clear();
    QCOMPARE(combo.count(), 0);
    QCOMPARE(combo.currentIndex(), -1);
}

void TestWindowHelpers::helpOfWindow_data()
{
    QTest::addColumn<QVariant>("context");
    QTest::addColumn<QString>("page");   // the page that exists, if any
    QTest::addColumn<QString>("opened"); // the page opened, if any
    QTest::addRow("topic with its page") << QVariant(1019) << "1019.html"
                                         << "1019.html";
    QTest::addRow("topic without a page: a message") << QVariant(1019) << ""
                                                     << "";
    QTest::addRow("topic 0 opens the contents") << QVariant(0) << "index.html"
                                                << "index.html";
    QTest::addRow("no topic set opens the contents") << QVariant() << "index.html"
                                                     << "index.html";
    QTest::addRow("no topic and no contents page: a message") << QVariant() << "1019.html"
                                                              << "";
}

// F1 always shows something: the window's topic, else the contents, or a
// short message that the page is missing.
void TestWindowHelpers::helpOfWindow()
{
    QFETCH(QVariant, context);
    QFETCH(QString, page);
    QFETCH(QString, opened);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The help file itself is never created; only the pages in the 0935/help folder beside it are.
    const QString helpFile = dir.filePath("0935/Qv935.hlp");
    QVERIFY(QDir().mkpath(dir.filePath("0935/help")));
    if (!page.isEmpty()) {
        QFile file(dir.filePath("0935/help/" + page));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QList<QUrl> urls;
    RecordingMessageSink messages;
    // The opener records each URL and reports success, so an existing page counts as opened
    // without launching anything.
    const Ayuda ayuda(
        [&urls](const QUrl &url) {
            urls << url;
            return true;
        },
        &messages);
    QDialog window;
    // An invalid context leaves helpContextId unset, which is the no-topic case.
    if (context.isValid())
        window.setProperty("helpContextId", context);

    // muestraAyudaVentana returns true in every row, including those that end with a message.
    QVERIFY(ayuda.muestraAyudaVentana(window, helpFile));

    QCOMPARE(urls.size(), opened.isEmpty() ? 0 : 1);
    if (!opened.isEmpty()) {
        QCOMPARE(urls[0].fileName(), opened);
        QVERIFY(messages.shown.isEmpty());
    } else {
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].title, QStringLiteral("Ayuda"));
        QCOMPARE(messages.shown[0].icon, MessageSink::Icon::Information);
        // The expected text is rebuilt with the same helpers: a topic above zero names its own
        // page, and anything else names topic 0, the contents page.
        const QString missing = Ayuda::pagina(helpFile, context.toInt() > 0 ? context.toInt() : 0);
        QCOMPARE(messages.shown[0].text, Ayuda::sinPagina(missing));
        QVERIFY(messages.shown[0].text.startsWith(
            QStringLiteral("No se encuentra la ayuda de este tema:\n")));
    }
}

// A page the desktop cannot open is told too.
void TestWindowHelpers::helpThatCannotOpen()
{
    QTemporaryDir dir;
    const QString helpFile = dir.filePath("0935/Qv935.hlp");
    QVERIFY(QDir().mkpath(dir.filePath("0935/help")));
    QFile file(dir.filePath("0935/help/index.html"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    RecordingMessageSink messages;
    // This opener refuses every URL. muestraContenido therefore finds index.html but fails to open
    // it, returns false and reports noSeAbre for the contents page.
    const Ayuda ayuda([](const QUrl &) { return false; }, &messages);
    QVERIFY(!ayuda.muestraContenido(helpFile));
    QCOMPARE(messages.lastText(), Ayuda::noSeAbre(Ayuda::pagina(helpFile, 0)));
}

QTEST_MAIN(TestWindowHelpers)
#include "tst_windowhelpers.moc"
