/*
 * Drives the box-103 and box-105 annex dialogs through real key presses, mouse clicks and geometry
 * checks. Most tests build a form with the shown helper, which sets the sRuc and iAccion
 * properties, shows the form and waits for it to become active. The other tests go through
 * AssistantLaunch, whose callback acts on the running dialog before the test reads the returned
 * value and the DET, CAB or HDET rows. The focused helper turns the current focus into a box index
 * or a widget name, so each focus walk compares as a plain list of strings.
 */
#include "assistantlaunch.h"
#include "filteredlineedit.h"
#include "frmanexo103.h"
#include "frmanexo105.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

// RUC with no stored amounts, used where a test starts from empty boxes and checks that nothing,
// or only the typed value, gets written.
const QString kNewRuc = QStringLiteral("20102938471");
// RUC used where the tests expect stored amounts to be loaded and added into the totals.
const QString kSavedRuc = QStringLiteral("20451872363");
// RUC for the sent copy, which sentCopyIsReadOnly gives an HDET row and nothing in DET.
const QString kSentRuc = QStringLiteral("20336518297");

// The index of the focused amount box, or the focused button's name.
QString focused(const AnnexBoxDialog &form)
{
    const QWidget *w = QApplication::focusWidget();
    for (int index = 0; index < form.rules().boxCount(); ++index) {
        if (w == form.amountBox(index))
            return QString::number(index);
    }
    return w ? w->objectName() : QStringLiteral("<none>");
}

// The properties are set before show(), so they are in place when the form appears. If the window
// never becomes active the helper returns nullptr, and each caller turns that into a failed
// QVERIFY instead of typing into an inactive window.
template <class Form> std::unique_ptr<Form> shown(Session &s, const QString &ruc)
{
    auto form = std::make_unique<Form>(s);
    form->setProperty("sRuc", ruc);
    form->setProperty("iAccion", 1);
    form->show();
    if (!QTest::qWaitForWindowActive(form.get()))
        return nullptr;
    return form;
}

} // namespace

// The box-103 and box-105 assistants as a user meets them.
class tst_AnnexBoxDialogs : public QObject
{
    Q_OBJECT

  private slots:
    void enterWalksBothColumnsOverBothPages();
    void scrollBarShowsPage();
    void tabSkipsTheHiddenPage();
    void enterWalks105();
    void captionsAndLayout_data();
    void captionsAndLayout();
    void acceptThroughLauncher_data();
    void acceptThroughLauncher();
    void firstBoxTakesTenDigits_data();
    void firstBoxTakesTenDigits();
    void cancelWritesNothing();
    void sentCopyIsReadOnly();
    void failedReadDisablesAceptar();
};

// Enter from box 0 must visit every box from 0 to 51 in index order, crossing from the 2000 column
// to the 2001 column and between the pages, and then land on CmdGrabar. The expected page of each
// step comes from rules().pageOf, so the scroll bar has to follow the focus.
void tst_AnnexBoxDialogs::enterWalksBothColumnsOverBothPages()
{
    TestWorkspace ws;
    const auto form = shown<FrmAnexo103>(ws.session(), kNewRuc);
    QVERIFY(form);
    QCOMPARE(form->scrollBar()->value(), 1);
    QVERIFY(form->page(1)->isVisible());
    QVERIFY(!form->page(2)->isVisible());
    QCOMPARE(focused(*form), QStringLiteral("0"));
    QStringList walk{focused(*form)};
    QList<int> pages{form->scrollBar()->value()};
    // The 52 presses from box 0 give 53 entries in walk: boxes 0 to 51 plus CmdGrabar. This
    // matches the 52 indices and the button appended to expected.
    for (int step = 0; step < 52; ++step) {
        pressEnter();
        walk << focused(*form);
        pages << form->scrollBar()->value();
    }
    QStringList expected;
    QList<int> expectedPages;
    for (int index = 0; index < 52; ++index) {
        expected << QString::number(index);
        expectedPages << form->rules().pageOf(index);
    }
    expected << QStringLiteral("CmdGrabar");
    // CmdGrabar is reached from box 51, so the bar must still show page 2.
    expectedPages << 2;
    QCOMPARE(walk, expected);
    QCOMPARE(pages, expectedPages);
    QVERIFY(!form->page(1)->isVisible());
    QVERIFY(form->page(2)->isVisible());
}

void tst_AnnexBoxDialogs::scrollBarShowsPage()
{
    TestWorkspace ws;
    const auto form = shown<FrmAnexo103>(ws.session(), kNewRuc);
    QVERIFY(form);
    // Box 5 sits on page 1. Moving the bar to page 2 must move the focus to box 13, the first box
    // the test expects there, and moving it back must put the focus on box 0.
    form->amountBox(5)->setFocus(Qt::MouseFocusReason);
    form->scrollBar()->setValue(2);
    QVERIFY(form->page(2)->isVisible());
    QVERIFY(!form->page(1)->isVisible());
    QCOMPARE(focused(*form), QStringLiteral("13"));
    // The keyboard on the scroll bar goes the same way.
    form->scrollBar()->setFocus(Qt::TabFocusReason);
    // Key_Up on a bar with value 2 takes it to 1, with the same page and focus change as setValue.
    QTest::keyClick(form->scrollBar(), Qt::Key_Up);
    QCOMPARE(form->scrollBar()->value(), 1);
    QVERIFY(form->page(1)->isVisible());
    QVERIFY(!form->page(2)->isVisible());
    QCOMPARE(focused(*form), QStringLiteral("0"));
}

// From box 12, Tab skips boxes 13 to 25, which sit on the hidden page 2, and lands on box 26 in
// the 2001 column. From box 38 the page-2 boxes 39 to 51 are skipped as well. Four Tabs then pass
// the two buttons and the scroll bar and wrap around to box 0.
void tst_AnnexBoxDialogs::tabSkipsTheHiddenPage()
{
    TestWorkspace ws;
    const auto form = shown<FrmAnexo103>(ws.session(), kNewRuc);
    QVERIFY(form);
    form->amountBox(12)->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focused(*form), QStringLiteral("26"));
    form->amountBox(38)->setFocus(Qt::MouseFocusReason);
    QStringList after;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        after << focused(*form);
    }
    QCOMPARE(after, (QStringList{"CmdGrabar", "cmdCancelar", "VScroll1", "0"}));
}

void tst_AnnexBoxDialogs::enterWalks105()
{
    TestWorkspace ws;
    const auto form = shown<FrmAnexo105>(ws.session(), kNewRuc);
    QVERIFY(form);
    // Box 105 has no scroll bar, so scrollBar() is null. Its 14 boxes walk 0 to 13 and then
    // CmdGrabar in 14 presses. The final press must close the dialog with QDialog::Accepted as its
    // result.
    QVERIFY(!form->scrollBar());
    QStringList walk{focused(*form)};
    for (int step = 0; step < 14; ++step) {
        pressEnter();
        walk << focused(*form);
    }
    QCOMPARE(walk, (QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12",
                                "13", "CmdGrabar"}));
    // Enter on the focused button presses it.
    pressEnter();
    QVERIFY(!form->isVisible());
    QCOMPARE(form->result(), int(QDialog::Accepted));
}

void tst_AnnexBoxDialogs::captionsAndLayout_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("totals");
    QTest::addColumn<QString>("firstCaption");
    QTest::addColumn<QString>("lastCaption");
    // Each row gives the dialog's fixed size, its column header and totals caption, and the texts
    // of its first and last concept captions.
    QTest::addRow("box 103") << "FrmAnexo103"
                             << "Asistente de Cálculo de Casilla 103" << QSize(631, 455)
                             << "Tipo de Adición"
                             << "Total Adiciones :"
                             << "Mayor depreciación como consecuencia de revaluaciones "
                                "voluntarias.\nBase Legal : Inc. I) del Artículo 44"
                             << "Otros";
    QTest::addRow("box 105") << "FrmAnexo105"
                             << "Asistente de Cálculo de Casilla 105" << QSize(622, 314)
                             << "Tipo de Deducción"
                             << "Total Deducciones :"
                             << "Depreciaciones de activo fijo.\nBase Legal : Inc. f) del "
                                "Artículo 37, 39 y 40 de la Ley del Imp. a la Renta y "
                                "Artículo 22 del Reglamento"
                             << "Otros";
}

void tst_AnnexBoxDialogs::captionsAndLayout()
{
    QFETCH(QString, key);
    QFETCH(QString, title);
    QFETCH(QSize, size);
    QFETCH(QString, header);
    QFETCH(QString, totals);
    QFETCH(QString, firstCaption);
    QFETCH(QString, lastCaption);
    TestWorkspace ws;
    std::unique_ptr<AnnexBoxDialog> form;
    // Both dialogs are held through the AnnexBoxDialog base, so every check below runs unchanged
    // for either one.
    if (key == u"FrmAnexo103")
        form = shown<FrmAnexo103>(ws.session(), kNewRuc);
    else
        form = shown<FrmAnexo105>(ws.session(), kNewRuc);
    QVERIFY(form);
    QCOMPARE(form->objectName(), key);
    QCOMPARE(form->windowTitle(), title);
    QCOMPARE(form->size(), size);
    QCOMPARE(form->findChild<QLabel *>("lbl117_9")->text(), header);
    QCOMPARE(form->findChild<QLabel *>("lbl117_10")->text(), QStringLiteral("Monto"));
    QCOMPARE(form->findChild<QLabel *>("lblAnio2000")->text(), QStringLiteral("Año 2000"));
    QCOMPARE(form->findChild<QLabel *>("Label1_0")->text(), totals);
    QCOMPARE(form->findChild<QLabel *>("lblConcepto_0")->text(), firstCaption);
    // Captions are numbered from 0, so the last one is lblConcepto_ followed by concepts() - 1.
    QCOMPARE(form->findChild<QLabel *>(
                     QStringLiteral("lblConcepto_%1").arg(form->rules().concepts() - 1))
                 ->text(),
             lastCaption);
    QCOMPARE(form->cmdGrabar()->text(), QStringLiteral("&Aceptar"));
    QCOMPARE(form->cmdCancelar()->text(), QStringLiteral("&Cancelar"));
    // Each 2001 box stands right of its 2000 box on the concept's row.
    for (int k = 0; k < form->rules().concepts(); ++k) {
        // amountBox(k) and amountBox(concepts() + k) are the 2000 and 2001 boxes of concept k.
        // QRect::right() is left + width - 1, so left == right + 1 means the two boxes touch with
        // no gap and no overlap.
        const QRect y2000 = form->amountBox(k)->geometry();
        const QRect y2001 = form->amountBox(form->rules().concepts() + k)->geometry();
        QCOMPARE(y2001.top(), y2000.top());
        QCOMPARE(y2001.left(), y2000.right() + 1);
        QCOMPARE(y2000.height(), 27);
    }
    // The totals stand under their columns, everything inside the window.
    QCOMPARE(form->total2000Box()->x(), form->amountBox(0)->mapTo(form.get(), QPoint()).x());
    QCOMPARE(form->total2001Box()->x(),
             form->amountBox(form->rules().concepts())->mapTo(form.get(), QPoint()).x());
    // Only direct children are checked, because only their geometry is in the form's coordinates.
    // Deeper widgets are placed relative to their own parents.
    for (const QWidget *w : form->findChildren<QWidget *>()) {
        if (w->parentWidget() == form.get())
            QVERIFY2(form->rect().contains(w->geometry()), qPrintable(w->objectName()));
    }
    // Each caption shows its concept and legal basis whole.
    for (int k = 0; k < form->rules().concepts(); ++k) {
        const auto *caption = form->findChild<QLabel *>(QStringLiteral("lblConcepto_%1").arg(k));
        // The label's indent is taken off the left of its contents area, and the word-wrapped text
        // must then fit the remaining height.
        const QRect area = caption->contentsRect().adjusted(caption->indent(), 0, 0, 0);
        const QRect needed =
            QFontMetrics(caption->font()).boundingRect(area, Qt::TextWordWrap, caption->text());
        QVERIFY2(needed.height() <= area.height(), qPrintable(caption->text()));
    }
    // The widest grouped amount, ten digits with separators, must fit box 0 with 8 pixels to
    // spare.
    QVERIFY(form->amountBox(0)->fontMetrics().horizontalAdvance(QStringLiteral("9,999,999,999")) +
                8 <=
            form->amountBox(0)->width());
    // On a new RUC the 2000 total shows nothing and the 2001 total is disabled.
    QVERIFY(form->total2000Box()->text().isEmpty());
    QVERIFY(!form->total2001Box()->isEnabled());
}

void tst_AnnexBoxDialogs::acceptThroughLauncher_data()
{
    // Box 103 row: index 39 is in the 2001 column on page 2, and 1,000,000 plus the stored 3,500
    // and 6,500 gives 1,010,000. That total is also the value open returns. Box 105 row: index 7
    // is the first 2001 box, and 1,000,000 + 2,000 = 1,002,000. The box column names the DET
    // Casilla that must hold the typed amount.
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("total");
    QTest::addColumn<double>("returned");
    // The stored 2001 amounts of box 103 are 3,500 and 6,500, of box 105 2,000.
    QTest::addRow("box 103") << "frmAnexo103" << 39 << "573"
                             << "1,010,000" << 1010000.0;
    QTest::addRow("box 105") << "frmAnexo105" << 7 << "586"
                             << "1,002,000" << 1002000.0;
}

void tst_AnnexBoxDialogs::acceptThroughLauncher()
{
    QFETCH(QString, key);
    QFETCH(int, index);
    QFETCH(QString, box);
    QFETCH(QString, total);
    QFETCH(double, returned);
    AssistantLaunch launch;
    QString shownTotal;
    QString shownBox;
    // The page check lets box 39 get the focus and the keys on a visible page. It runs only when a
    // scroll bar exists, since box 105 has none.
    const QVariant result = launch.open(key, kSavedRuc, 1, false, {}, [&](QDialog &d) {
        auto &form = static_cast<AnnexBoxDialog &>(d);
        if (form.scrollBar() && form.rules().pageOf(index) == 2)
            form.scrollBar()->setValue(2);
        form.amountBox(index)->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(form.amountBox(index), QStringLiteral("1000000"));
        QTest::mouseClick(form.cmdGrabar(), Qt::LeftButton);
        // Both texts are read after Aceptar, when the box shows the amount grouped with
        // separators; the DET row keeps the bare digits.
        shownBox = form.amountBox(index)->text();
        shownTotal = form.total2001Box()->text();
    });
    QVERIFY(launch.ran);
    QCOMPARE(shownBox, QStringLiteral("1,000,000"));
    QCOMPARE(shownTotal, total);
    QCOMPARE(result, QVariant(returned));
    QCOMPARE(launch.s.gdbBase.scalar(QStringLiteral("SELECT i_valor FROM DET WHERE doc_id_d = ?"
                                                    " AND Casilla = ?"),
                                     {kSavedRuc, box}),
             QVariant(QStringLiteral("1000000")));
}

void tst_AnnexBoxDialogs::firstBoxTakesTenDigits_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("box");
    QTest::addRow("box 103") << "frmAnexo103"
                             << "520";
    QTest::addRow("box 105") << "frmAnexo105"
                             << "546";
}

// The box that holds the focus when the dialog opens got it from the
// window's activation: it is entered all the same.
void tst_AnnexBoxDialogs::firstBoxTakesTenDigits()
{
    // Eleven digits are typed but the box keeps only ten. After Aceptar, box 0 shows them grouped,
    // and the DET row for the dialog's box code (520 or 546) stores the plain "1234567890".
    QFETCH(QString, key);
    QFETCH(QString, box);
    AssistantLaunch launch;
    QString editing;
    QString shown;
    launch.open(key, kNewRuc, 0, false, {}, [&](QDialog &d) {
        auto &form = static_cast<AnnexBoxDialog &>(d);
        QCOMPARE(QApplication::focusWidget(), form.amountBox(0));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12345678901"));
        editing = form.amountBox(0)->text();
        QTest::mouseClick(form.cmdGrabar(), Qt::LeftButton);
        shown = form.amountBox(0)->text();
    });
    QVERIFY(launch.ran);
    QCOMPARE(editing, QStringLiteral("1234567890"));
    QCOMPARE(shown, QStringLiteral("1,234,567,890"));
    QCOMPARE(launch.s.gdbBase.scalar(QStringLiteral("SELECT i_valor FROM DET WHERE doc_id_d = ?"
                                                    " AND Casilla = ?"),
                                     {kNewRuc, box}),
             QVariant(QStringLiteral("1234567890")));
}

// The value 55 goes to box 0 in the 2000 column and 66 to box 7, the first 2001 box of form 105.
// The 2001 total shows only 66, so the 2000 amount is not added into it. Escape must leave the
// dialog open. Cancelar must then close it, return 0.0 and leave no DET or CAB row for the RUC.
void tst_AnnexBoxDialogs::cancelWritesNothing()
{
    AssistantLaunch launch;
    const QVariant result =
        launch.open(QStringLiteral("frmAnexo105"), kNewRuc, 0, false, {}, [&](QDialog &d) {
            auto &form = static_cast<AnnexBoxDialog &>(d);
            QTest::keyClicks(form.amountBox(0), QStringLiteral("55"));
            QTest::keyClicks(form.amountBox(7), QStringLiteral("66"));
            QCOMPARE(form.total2001Box()->text(), QStringLiteral("66"));
            QTest::keyClick(form.amountBox(7), Qt::Key_Escape);
            QVERIFY(form.isVisible());
            QTest::mouseClick(form.cmdCancelar(), Qt::LeftButton);
        });
    QVERIFY(launch.ran);
    QCOMPARE(result, QVariant(0.0));
    QCOMPARE(launch.s.gdbBase.scalar(QStringLiteral("SELECT count(*) FROM DET WHERE doc_id_d = ?"),
                                     {kNewRuc}),
             QVariant(0));
    QCOMPARE(launch.s.gdbBase.scalar(QStringLiteral("SELECT count(*) FROM CAB WHERE doc_id_d = ?"),
                                     {kNewRuc}),
             QVariant(0));
}

void tst_AnnexBoxDialogs::sentCopyIsReadOnly()
{
    AssistantLaunch launch;
    // The sent copy's amount 4500 goes into HDET with Correl '01', the same correlative that open
    // is given below. The test expects it back in box 51.
    QVERIFY_DB(launch.s.gdbBase.exec(
        QStringLiteral("INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl,"
                       " Casilla, i_valor, idcasilla, estado) VALUES (6, ?, '2001', '0935', '01',"
                       " '585', '4500', '01', 0)"),
        {kSentRuc}));
    QStringList seen;
    const QVariant result = launch.open(
        QStringLiteral("frmAnexo103"), kSentRuc, 1, true, QStringLiteral("01"), [&](QDialog &d) {
            auto &form = static_cast<AnnexBoxDialog &>(d);
            QVERIFY(!form.cmdGrabar()->isVisible());
            for (int index = 0; index < form.rules().boxCount(); ++index)
                QVERIFY(form.amountBox(index)->isReadOnly());
            // The 2001 total of 12,500 is this row's 4,500 plus the 8,000 stored for 561.
            seen << form.amountBox(51)->text() << form.total2001Box()->text();
            // Enter from the last box reaches Cancelar.
            form.scrollBar()->setValue(2);
            form.amountBox(51)->setFocus(Qt::MouseFocusReason);
            pressEnter();
            seen << focused(form);
            QTest::mouseClick(form.cmdCancelar(), Qt::LeftButton);
        });
    QVERIFY(launch.ran);
    // With the copy's stored 561 of 8,000.
    QCOMPARE(seen, (QStringList{"4,500", "12,500", "cmdCancelar"}));
    QCOMPARE(result, QVariant(0.0));
    // No DET row appears for the sent RUC: the copy is shown from HDET, and closing it through
    // Cancelar writes nothing.
    QCOMPARE(launch.s.gdbBase.scalar(QStringLiteral("SELECT count(*) FROM DET WHERE doc_id_d = ?"),
                                     {kSentRuc}),
             QVariant(0));
}

void tst_AnnexBoxDialogs::failedReadDisablesAceptar()
{
    AssistantLaunch launch;
    // Renaming DET makes the read of stored amounts fail while the dialog still opens. The test
    // then expects Aceptar disabled, a result of 0.0 and exactly one message, an error text.
    QVERIFY_DB(launch.s.gdbBase.exec(QStringLiteral("ALTER TABLE DET RENAME TO DET_AWAY")));
    bool aceptarEnabled = true;
    const QVariant result =
        launch.open(QStringLiteral("frmAnexo103"), kSavedRuc, 1, false, {}, [&](QDialog &d) {
            aceptarEnabled = static_cast<AnnexBoxDialog &>(d).cmdGrabar()->isEnabled();
        });
    QVERIFY(launch.ran);
    QVERIFY(!aceptarEnabled);
    QCOMPARE(result, QVariant(0.0));
    QCOMPARE(launch.ws.messages.shown.size(), 1);
    QVERIFY(launch.ws.messages.shown[0].text.startsWith(QStringLiteral("Error Número : ")));
}

QTEST_MAIN(tst_AnnexBoxDialogs)
#include "tst_annexboxdialogs.moc"
