// The declaration form on the screen it opens on: on one too small for it
// (1024 x 768, or 1366 x 700 once a panel and a frame take their part) it
// takes the screen's free area, its pages scroll, its buttons and help
// lines stay on the screen, a box that takes the focus stands wholly in
// view and every tab the answers show is reached with the mouse, through
// its bar's arrows where the tabs do not all fit; on one that holds it
// (1920 x 1080) it is as it always was. The test runs once per screen size
// (QV_TEST_SCREEN).
#include "assistantdialogs.h"
#include "boxedit.h"
#include "dialogfactory.h"
#include "expenselosseditors.h"
#include "frm935.h"
#include "modobjetos.h"
#include "recorddialogs.h"
#include "reinvestmentdialogs.h"
#include "testscreen.h"
#include "testworkspace.h"
#include "windowhelpers.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <optional>

namespace {

const QSize Designed(1240, 750);

QRect globalRect(const QWidget *w)
{
    return {w->mapToGlobal(QPoint(0, 0)), w->size()};
}

QRect available(const QWidget *w)
{
    return w->screen()->availableGeometry();
}

// The page (scroll area) of the form that holds `w`, if any.
QScrollArea *pageOf(const QWidget *w)
{
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        if (auto *page = qobject_cast<QScrollArea *>(p))
            return page;
    }
    return nullptr;
}

// Whether `w` shows when the tab page that holds it is in front.
bool shownWithItsPage(const QWidget *w)
{
    const QWidget *page = w;
    while (page && !qobject_cast<const QStackedWidget *>(page->parentWidget()))
        page = page->parentWidget();
    return page && w->isVisibleTo(page);
}

// Whether `w` can be seen whole: shown, inside every widget that holds it
// (the page's view, the window) and inside the screen's free area.
bool whollyInView(const QWidget *w)
{
    if (!w->isVisible())
        return false;
    const QRect rect = globalRect(w);
    if (!available(w).contains(rect))
        return false;
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        if (!globalRect(p).contains(rect))
            return false;
    }
    return true;
}

QString describe(const QWidget *w)
{
    return QStringLiteral("%1 (%2) at %3,%4 %5x%6 on %7")
        .arg(w->objectName(), QLatin1String(w->metaObject()->className()))
        .arg(globalRect(w).x())
        .arg(globalRect(w).y())
        .arg(w->width())
        .arg(w->height())
        .arg(QStringLiteral("%1x%2").arg(available(w).width()).arg(available(w).height()));
}

// Whether the user can reach the point `p` of `w` with the mouse: the
// window shows `w` itself there (nothing else drawn over it), inside the
// screen's free area.
bool reachableAt(QWidget *w, const QPoint &p)
{
    return w->visibleRegion().contains(p) && available(w).contains(w->mapToGlobal(p)) &&
           w->window()->childAt(w->mapTo(w->window(), p)) == w;
}

// A point of `w` that the user can reach with the mouse; its centre where
// it can. None when there is none.
std::optional<QPoint> reachablePoint(QWidget *w)
{
    if (reachableAt(w, w->rect().center()))
        return w->rect().center();
    for (const QRect &r : w->visibleRegion()) {
        for (int y = r.top(); y <= r.bottom(); y += 2) {
            for (int x = r.left(); x <= r.right(); x += 2) {
                if (reachableAt(w, QPoint(x, y)))
                    return QPoint(x, y);
            }
        }
    }
    return std::nullopt;
}

// A click of the user's: pressed and released on the window at the point,
// where the window itself finds the widget under the pointer.
void click(QWidget *w, const QPoint &p)
{
    QWidget *window = w->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, w->mapTo(window, p));
}

// The arrow of a tab bar that scrolls its tabs towards `direction`
// (Qt::LeftArrow or Qt::RightArrow).
QToolButton *scrollArrow(const QTabBar *bar, Qt::ArrowType direction)
{
    const QList<QToolButton *> arrows =
        bar->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly);
    for (QToolButton *arrow : arrows) {
        if (arrow->arrowType() == direction)
            return arrow;
    }
    return nullptr;
}

// Where the tabs of a bar stop: at its arrows while they show.
int tabsEnd(const QTabBar *bar)
{
    int end = bar->width();
    for (Qt::ArrowType direction : {Qt::LeftArrow, Qt::RightArrow}) {
        if (QToolButton *arrow = scrollArrow(bar, direction); arrow && arrow->isVisible())
            end = std::min(end, arrow->x());
    }
    return end;
}

QString tabName(const QTabWidget *tabs, int index)
{
    return QStringLiteral("%1 tab %2 \"%3\"")
        .arg(tabs->objectName())
        .arg(index)
        .arg(tabs->tabText(index));
}

// Brings a tab forward as the user does: clicks on the bar's arrows until
// the whole tab shows, then a click on the tab. What went wrong, or
// nothing when the tab became the current one.
QString clickTab(QTabWidget *tabs, int index)
{
    QTabBar *bar = tabs->tabBar();
    const QString name = tabName(tabs, index);
    for (int clicks = 0; clicks <= bar->count(); ++clicks) {
        const QRect rect = bar->tabRect(index);
        if (rect.isEmpty())
            return name + QStringLiteral(" has no room on its bar");
        if (rect.left() >= 0 && rect.right() < tabsEnd(bar)) {
            if (!reachableAt(bar, rect.center()))
                return name + QStringLiteral(" shows where no click reaches it");
            click(bar, rect.center());
            QCoreApplication::processEvents();
            if (tabs->currentIndex() != index)
                return name + QStringLiteral(" was clicked and is not the current tab");
            return {};
        }
        QToolButton *arrow = scrollArrow(bar, rect.left() < 0 ? Qt::LeftArrow : Qt::RightArrow);
        if (!arrow || !arrow->isVisible() || !arrow->isEnabled())
            return name + QStringLiteral(" lies past the bar's end (%1 of %2) with no arrow")
                              .arg(rect.right())
                              .arg(tabsEnd(bar));
        const std::optional<QPoint> at = reachablePoint(arrow);
        if (!at)
            return name + QStringLiteral(": no click reaches the bar's arrow");
        click(arrow, *at);
        QCoreApplication::processEvents();
    }
    return name + QStringLiteral(": the arrows never brought it whole into view");
}

// What is wrong with the way a bar shows its tabs: a tab shown without
// room, a gap where a hidden tab stood, tabs past the bar's end without
// arrows, arrows where every tab fits. Nothing when it is right.
QString tabBarFault(const QTabWidget *tabs)
{
    const QTabBar *bar = tabs->tabBar();
    int extent = 0;
    int previousRight = -1;
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i))
            continue;
        const QRect rect = bar->tabRect(i);
        if (rect.isEmpty())
            return tabName(tabs, i) + QStringLiteral(" is shown and has no room");
        if (previousRight >= 0 && rect.left() != previousRight + 1)
            return tabName(tabs, i) +
                   QStringLiteral(" starts at %1, not beside the tab before it").arg(rect.left());
        previousRight = rect.right();
        extent += rect.width();
    }
    QToolButton *right = scrollArrow(bar, Qt::RightArrow);
    const bool arrows = right && right->isVisible();
    if (!arrows && extent > bar->width())
        return tabs->objectName() + QStringLiteral(": tabs %1 wide on a bar %2 wide, no arrows")
                                        .arg(extent)
                                        .arg(bar->width());
    if (arrows && extent <= bar->width())
        return tabs->objectName() + QStringLiteral(": arrows, and the tabs (%1) fit the bar (%2)")
                                        .arg(extent)
                                        .arg(bar->width());
    return {};
}

// The stored declaration of the demo data on screen, opened over a main
// window where the program puts its own.
struct OnScreen
{
    OnScreen() : session(workspace.session()), objetos(session, factory), form(session, objetos)
    {
        registerRecordDialogs(factory);
        registerAssistantDialogs(factory);
        registerReinvestmentDialogs(factory);
        registerExpenseLossEditors(factory);
        main.setObjectName(QStringLiteral("MDIFrm"));
        UbicaVentana(&main, -60, -60, 7320, 9720);
        main.show();
        session.giOpcion = 1;
        form.setIAccion(1);
        form.setSRuc(QStringLiteral("20451872363"));
        form.setSRazon(QStringLiteral("CONSTRUCTORA LOS ANDES S.A.C."));
        form.show();
        form.activateWindow();
    }

    bool active()
    {
        if (!QTest::qWaitForWindowActive(&form))
            return false;
        QCoreApplication::processEvents();
        return true;
    }

    // Every page of the form: each scrolls when the form is too small.
    QList<QScrollArea *> pages() const { return form.findChildren<QScrollArea *>(); }

    // A control on one of the pages (not a tab of the tab controls).
    bool onPage(const QWidget *w) const
    {
        return form.tabControl(TabControl::SSTab1)->isAncestorOf(w) &&
               !qobject_cast<const QTabBar *>(w);
    }

    // Turns the tabs to the page that holds `w` as the rules do (no tab
    // handler runs); false when a tab on the way is hidden. With `turn`
    // false, only tells.
    bool reveal(const QWidget *w, bool turn = true)
    {
        for (TabControl c :
             {TabControl::SSTab1, TabControl::SSTab2, TabControl::SSTab3, TabControl::SSTab4}) {
            QTabWidget *tabs = form.tabControl(c);
            for (int i = 0; i < tabs->count(); ++i) {
                if (tabs->widget(i) != w && !tabs->widget(i)->isAncestorOf(w))
                    continue;
                if (!tabs->isTabVisible(i))
                    return false;
                if (turn)
                    form.rules().model().setTab(c, i);
            }
        }
        QCoreApplication::processEvents();
        return true;
    }

    // The enabled controls of the pages that can take the focus.
    QList<QWidget *> focusable() const
    {
        QList<QWidget *> found;
        const QList<QWidget *> widgets =
            form.tabControl(TabControl::SSTab1)->findChildren<QWidget *>();
        for (QWidget *w : widgets) {
            if (onPage(w) && w->focusPolicy() != Qt::NoFocus && w->isEnabled() && !w->focusProxy())
                found << w;
        }
        return found;
    }

    bool fits() const
    {
        const QSize room = available(&form).size() - WindowFrameRoom;
        return Designed.width() <= room.width() && Designed.height() <= room.height();
    }

    TestWorkspace workspace;
    Session &session;
    DialogFactory factory;
    ModObjetos objetos;
    QWidget main;
    Frm935 form;
};

} // namespace

class TestFormOnScreen : public QObject
{
    Q_OBJECT

  public:
    static void initMain() { useRegisteredScreen(1024, 768); }

  private slots:
    void sizeWithinTheScreen_data();
    void sizeWithinTheScreen();
    void formStandsOnTheScreen();
    void buttonsTakeTheUsersClicks();
    void focusedControlsStandWhollyInView();
    void boxesTheRulesFocusStandWhollyInView();
    void clickedAndTabbedBoxesComeIntoView();
    void annexDialogsStandOnTheScreen_data();
    void annexDialogsStandOnTheScreen();
    void lossTabShownFromTheTaxPageTakesTheUsersClicks();
    void tabsChangedOffScreenTakeTheUsersClicks_data();
    void tabsChangedOffScreenTakeTheUsersClicks();
};

void TestFormOnScreen::sizeWithinTheScreen_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QSize>("size");
    QTest::addRow("large screen") << QSize(1920, 1050) << Designed;
    QTest::addRow("exactly the form and its frame") << QSize(1256, 790) << Designed;
    QTest::addRow("1280 x 800 less a panel") << QSize(1280, 772) << QSize(1240, 732);
    QTest::addRow("1024 x 768") << QSize(1024, 768) << QSize(1008, 728);
    QTest::addRow("1366 x 700") << QSize(1366, 700) << QSize(1240, 660);
}

void TestFormOnScreen::sizeWithinTheScreen()
{
    QFETCH(QSize, available);
    QFETCH(QSize, size);
    QCOMPARE(sizeWithinScreen(Designed, available), size);
}

void TestFormOnScreen::formStandsOnTheScreen()
{
    OnScreen f;
    QVERIFY(f.active());
    const QRect room = available(&f.form);
    QVERIFY2(room.contains(f.form.frameGeometry()), qPrintable(describe(&f.form)));
    QVERIFY(!f.pages().isEmpty());
    if (f.fits()) {
        // As it always was: its own measure, and no page scrolls, each laid
        // out over the whole of its tab.
        QCOMPARE(f.form.size(), Designed);
        for (QScrollArea *page : f.pages()) {
            // A page the answers hide is not reached.
            if (!f.reveal(page))
                continue;
            QVERIFY2(!page->horizontalScrollBar()->isVisible() &&
                         !page->verticalScrollBar()->isVisible(),
                     qPrintable(describe(page->widget())));
            QCOMPARE(page->widget()->geometry(), page->rect());
        }
        // Tab goes from control to control, never to a page itself.
        for (QWidget *w : f.focusable())
            QVERIFY2(!qobject_cast<QScrollArea *>(w), qPrintable(describe(w)));
        return;
    }
    // The screen's free area less the frame's room, where the form does
    // not fit.
    const QSize expected = Designed.boundedTo(room.size() - WindowFrameRoom);
    QCOMPARE(f.form.size(), expected);
}

void TestFormOnScreen::buttonsTakeTheUsersClicks()
{
    OnScreen f;
    QVERIFY(f.active());
    f.session.giEstadoDecl = 0;
    for (const char *name : {"TxtAyuda", "TxtAyuda1"}) {
        auto *line = f.form.findChild<QLineEdit *>(QLatin1String(name));
        QVERIFY(line);
        QVERIFY2(whollyInView(line), qPrintable(describe(line)));
    }
    for (const char *name : {"CmdValidar", "CmdGrabar", "cmdCancelar"}) {
        QPushButton *button = f.form.button(QLatin1String(name));
        QVERIFY2(whollyInView(button), qPrintable(describe(button)));
        const std::optional<QPoint> at = reachablePoint(button);
        QVERIFY2(at, qPrintable(describe(button)));
        QSignalSpy clicked(button, &QPushButton::clicked);
        click(button, *at);
        QCOMPARE(clicked.count(), 1);
    }
    // The validation ran, "&Grabar" saved and "&Salir" closed the form.
    QVERIFY(f.workspace.messages.shown.size() >= 2);
    QVERIFY(std::any_of(f.workspace.messages.shown.cbegin(), f.workspace.messages.shown.cend(),
                        [](const RecordingMessageSink::Shown &m) {
                            return m.text.startsWith(u"La declaración ha sido grabada");
                        }));
    QVERIFY(!f.form.isVisible());
}

void TestFormOnScreen::focusedControlsStandWhollyInView()
{
    OnScreen f;
    QVERIFY(f.active());
    const QList<QWidget *> controls = f.focusable();
    QVERIFY(controls.size() > 150);
    int checked = 0;
    for (QWidget *w : controls) {
        // Hidden pages (a sub-tab the answers hide) are not reached.
        if (!w->isEnabled() || !f.reveal(w) || !w->isVisible())
            continue;
        w->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        // Wherever the rules let the focus go, it stands wholly in view.
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        if (!f.onPage(focused))
            continue;
        QVERIFY2(whollyInView(focused),
                 qPrintable(describe(focused) + QStringLiteral(" after ") + describe(w)));
        ++checked;
    }
    QVERIFY2(checked > 150, qPrintable(QString::number(checked)));
}

void TestFormOnScreen::boxesTheRulesFocusStandWhollyInView()
{
    // A finding or a message puts the cursor on a box of another page, one
    // not shown before among them: the page turns and the box stands wholly
    // in view at once.
    OnScreen f;
    QVERIFY(f.active());
    int checked = 0;
    const QList<BoxEdit *> boxes = f.form.findChildren<BoxEdit *>();
    for (BoxEdit *box : boxes) {
        if (!box->isEnabled() || !f.reveal(box, false) || !shownWithItsPage(box))
            continue;
        f.form.rules().model().setTab(TabControl::SSTab1, 0);
        QCoreApplication::processEvents();
        f.form.rules().model().setFocus(box->box());
        QCoreApplication::processEvents();
        QVERIFY2(box->hasFocus(), qPrintable(describe(box)));
        QVERIFY2(whollyInView(box), qPrintable(describe(box)));
        ++checked;
    }
    QVERIFY2(checked > 100, qPrintable(QString::number(checked)));
}

void TestFormOnScreen::clickedAndTabbedBoxesComeIntoView()
{
    OnScreen f;
    QVERIFY(f.active());
    // A control that shows only in part, with its page scrolled to its
    // start or to its end: a click on the part in view brings the rest in.
    QWidget *cut = nullptr;
    std::optional<QPoint> at;
    const QList<QWidget *> controls = f.focusable();
    for (bool toEnd : {false, true}) {
        for (QWidget *w : controls) {
            if (cut || !f.reveal(w) || !w->isVisible())
                continue;
            if (QScrollArea *page = pageOf(w)) {
                for (QScrollBar *bar : {page->horizontalScrollBar(), page->verticalScrollBar()})
                    bar->setValue(toEnd ? bar->maximum() : bar->minimum());
            }
            QCoreApplication::processEvents();
            if (whollyInView(w))
                continue;
            at = reachablePoint(w);
            if (at)
                cut = w;
        }
    }
    if (f.fits()) {
        // Nothing is cut where the form fits.
        QVERIFY2(!cut, qPrintable(cut ? describe(cut) : QString()));
        return;
    }
    if (!cut)
        QSKIP("no control shows in part on this screen");
    click(cut, *at);
    QCoreApplication::processEvents();
    QTRY_VERIFY(cut->hasFocus());
    QVERIFY2(whollyInView(cut), qPrintable(describe(cut)));

    // Tab from there on: each control reached stands wholly in view.
    for (int i = 0; i < 40; ++i) {
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        QTest::keyClick(focused, Qt::Key_Tab);
        QCoreApplication::processEvents();
        focused = QApplication::focusWidget();
        QVERIFY(focused);
        // The arrows that scroll a tab bar are no stop, as at the form's
        // own measure.
        QVERIFY2(!qobject_cast<QToolButton *>(focused), qPrintable(describe(focused)));
        if (f.onPage(focused))
            QVERIFY2(whollyInView(focused), qPrintable(describe(focused)));
    }
}

void TestFormOnScreen::annexDialogsStandOnTheScreen_data()
{
    QTest::addColumn<QString>("dialog");
    for (const char *name : {"FrmAnexo103", "FrmAnexo105", "FrmAnexo128", "frmReinver", "frmBienes",
                             "frmProveedor", "frmNoDomic", "frmPerdidaEjercAnt"})
        QTest::addRow("%s", name) << QString::fromLatin1(name);
}

void TestFormOnScreen::annexDialogsStandOnTheScreen()
{
    QFETCH(QString, dialog);
    OnScreen f;
    QVERIFY(f.active());
    // Opened over the form as its launcher opens it, shown without its
    // modal loop so that it can be measured.
    std::unique_ptr<QDialog> d = f.factory.create(dialog, {f.session, f.objetos, &f.form});
    QVERIFY(d);
    d->setProperty("sRuc", f.form.sRuc());
    d->setProperty("iAccion", 1);
    d->setProperty("bHistorico", false);
    d->setProperty("sCorrel", QString());
    d->setModal(false);
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d.get()));
    QVERIFY2(available(d.get()).contains(d->frameGeometry()), qPrintable(describe(d.get())));
    d->hide();
}

void TestFormOnScreen::lossTabShownFromTheTaxPageTakesTheUsersClicks()
{
    // The complementary information is looked at first, its sub-tabs laid
    // out without the prior-year losses; 5,000 typed in box 108 on the tax
    // page shows them. Back there, the user reaches the new sub-tab with
    // the mouse.
    OnScreen f;
    QVERIFY(f.active());
    QTabWidget *outer = f.form.tabControl(TabControl::SSTab1);
    QTabWidget *complementary = f.form.tabControl(TabControl::SSTab4);
    QString fault = clickTab(outer, 5);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QVERIFY(!complementary->isTabVisible(2));
    fault = clickTab(outer, 2);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    const QList<BoxEdit *> boxes = f.form.findChildren<BoxEdit *>();
    const auto box108 = std::find_if(boxes.cbegin(), boxes.cend(),
                                     [](const BoxEdit *box) { return box->box() == 108; });
    QVERIFY(box108 != boxes.cend());
    (*box108)->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    QVERIFY((*box108)->hasFocus());
    QTest::keyClicks(*box108, QStringLiteral("5000"));
    QTest::keyClick(*box108, Qt::Key_Tab);
    QCoreApplication::processEvents();
    QVERIFY(complementary->isTabVisible(2));

    fault = clickTab(outer, 5);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    fault = tabBarFault(complementary);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    fault = clickTab(complementary, 2);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QVERIFY(f.form.annexPage(2)->isVisible());
}

void TestFormOnScreen::tabsChangedOffScreenTakeTheUsersClicks_data()
{
    // The sub-tab the answers show or hide, the outer page that holds its
    // tab control and another outer page, on screen while the rules change it.
    QTest::addColumn<int>("control");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<int>("holder");
    QTest::addColumn<int>("elsewhere");
    QTest::addRow("Amazonía shown") << int(TabControl::SSTab2) << 2 << true << 0 << 4;
    QTest::addRow("Amazonía hidden") << int(TabControl::SSTab2) << 2 << false << 0 << 4;
    QTest::addRow("prior-year losses shown") << int(TabControl::SSTab4) << 2 << true << 5 << 2;
    QTest::addRow("prior-year losses hidden") << int(TabControl::SSTab4) << 2 << false << 5 << 2;
}

void TestFormOnScreen::tabsChangedOffScreenTakeTheUsersClicks()
{
    QFETCH(int, control);
    QFETCH(int, index);
    QFETCH(bool, visible);
    QFETCH(int, holder);
    QFETCH(int, elsewhere);
    OnScreen f;
    QVERIFY(f.active());
    BoxModel &rules = f.form.rules().model();
    QTabWidget *outer = f.form.tabControl(TabControl::SSTab1);
    QTabWidget *tabs = f.form.tabControl(TabControl(control));
    // Laid out on screen with the tab as it will not be, then left.
    QString fault = clickTab(outer, holder);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    rules.setTabVisible(TabControl(control), index, !visible);
    QCoreApplication::processEvents();
    fault = clickTab(outer, elsewhere);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // The rules decide again on every change of what they follow (each key
    // typed in a box): the same answer comes more than once.
    for (int times = 0; times < 3; ++times) {
        rules.setTabVisible(TabControl(control), index, visible);
        QCoreApplication::processEvents();
    }
    QCOMPARE(tabs->isTabVisible(index), visible);

    fault = clickTab(outer, holder);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    fault = tabBarFault(tabs);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // Every tab the bar shows is reached with the mouse, from the last one
    // back.
    int clicked = 0;
    for (int i = tabs->count() - 1; i >= 0; --i) {
        if (!tabs->isTabVisible(i))
            continue;
        fault = clickTab(tabs, i);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        ++clicked;
    }
    QCOMPARE(clicked, tabs->count() - (visible ? 0 : 1));
}

QTEST_MAIN(TestFormOnScreen)
#include "tst_formonscreen.moc"
