/*
 * Drives the declaration form's tab clicks through a fixture and checks what each entry leaves
 * behind: the focus events the view records, the help context id, the current page index, the
 * calls to the complementary grids' hook and whether the pages beyond identification are visible.
 * Tabs are written as text such as "SSTab1 5" and turned into a control and index; focusEvents
 * reduces the view's event log to the names of focused entries. Where a test needs the
 * identification gate or the grid hook, it installs the hook before clicking, because the form
 * calls them during the click. The event log, help id and page index are cleared before the click,
 * so only the click's effects are compared.
 */
#include "formfixture.h"

#include <QTest>

namespace {

// Any name other than SSTab2, SSTab3 or SSTab4 maps to SSTab1, so a misspelled tab in a data row
// silently becomes the main tab control.
TabControl controlOf(const QString &name)
{
    if (name == u"SSTab2")
        return TabControl::SSTab2;
    if (name == u"SSTab3")
        return TabControl::SSTab3;
    if (name == u"SSTab4")
        return TabControl::SSTab4;
    return TabControl::SSTab1;
}

// Keeps only events starting with "focus " and drops those six characters, so "focus 300" becomes
// "300"; order and repeats are kept, which is why a row can expect TxtNombreA twice.
QStringList focusEvents(const QStringList &events)
{
    QStringList focus;
    for (const QString &e : events)
        if (e.startsWith(u"focus "))
            focus << e.mid(6);
    return focus;
}

} // namespace

class TestTabHandling : public QObject
{
    Q_OBJECT

  private slots:
    void enteringATab_data();
    void enteringATab();
    void gateRefusalKeepsThePagesHidden();
    void identificationTabIsNotGated();
    void debtTabWithBox137Open();
    void complementaryGrids_data();
    void complementaryGrids();
    void lossButtonsReadTheGridAgain();
};

void TestTabHandling::enteringATab_data()
{
    QTest::addColumn<QStringList>("shown"); // tabs set by code before: "SSTab1 5"
    QTest::addColumn<QString>("chosen");    // the tab the user chooses: "SSTab4 1"
    QTest::addColumn<QStringList>("focus"); // the entries focused, in order
    // The help context id expected after the click; it is reset to 0 beforehand, so the expected
    // value can only come from the click.
    QTest::addColumn<int>("help");
    // The iTabActual expected afterwards; -1 is the value written before the click, so it means
    // the click must leave the index alone.
    QTest::addColumn<int>("iTabActual");

    QTest::addRow("identification")
        << QStringList{"SSTab1 3"} << "SSTab1 0" << QStringList{"TxtTelefono"} << 1034 << 0;
    QTest::addRow("identification on another sub-tab")
        << QStringList{"SSTab1 3", "SSTab2 1"} << "SSTab1 0" << QStringList{} << 1034 << 0;
    QTest::addRow("financial statements")
        << QStringList{} << "SSTab1 1" << QStringList{"300"} << 1032 << 1;
    QTest::addRow("financial statements on the income statement")
        << QStringList{"SSTab3 2"} << "SSTab1 1" << QStringList{} << 1032 << 1;
    QTest::addRow("income tax") << QStringList{} << "SSTab1 2" << QStringList{"103"} << 1031 << 2;
    QTest::addRow("credits") << QStringList{} << "SSTab1 3" << QStringList{"114"} << 1029 << 3;
    QTest::addRow("debt with box 137 closed")
        << QStringList{} << "SSTab1 4" << QStringList{"140"} << 1030 << 4;
    // Entering the complementary page focuses TxtNombreA twice in a row, and the row pins that
    // count.
    QTest::addRow("complementary information")
        << QStringList{} << "SSTab1 5" << QStringList{"TxtNombreA", "TxtNombreA"} << 1036 << 0;
    // With the partners sub-tab already shown by code, entering the main page follows that
    // sub-tab: the partner list is focused, with help 1037 and index 1.
    QTest::addRow("complementary information on the partners")
        << QStringList{"SSTab4 1"} << "SSTab1 5" << QStringList{"cboTipoSocio240"} << 1037 << 1;
    QTest::addRow("partners sub-tab")
        << QStringList{"SSTab1 5"} << "SSTab4 1" << QStringList{"cboTipoSocio240"} << 1037 << 1;
    QTest::addRow("general information sub-tab")
        << QStringList{"SSTab1 5", "SSTab4 1"} << "SSTab4 0"
        << QStringList{"TxtNombreA", "TxtNombreA"} << 1036 << 0;
    // The non-domiciled expenses sub-tab focuses nothing, yet it still sets help 1033 and index 3.
    QTest::addRow("non-domiciled expenses sub-tab")
        << QStringList{"SSTab1 5"} << "SSTab4 3" << QStringList{} << 1033 << 3;
    QTest::addRow("assets sub-tab")
        << QStringList{"SSTab1 1", "SSTab3 2"} << "SSTab3 0" << QStringList{"300"} << 1032 << 0;
    QTest::addRow("liabilities sub-tab")
        << QStringList{"SSTab1 1"} << "SSTab3 1" << QStringList{"331"} << 1032 << 1;
    QTest::addRow("income statement sub-tab")
        << QStringList{"SSTab1 1"} << "SSTab3 2" << QStringList{"461"} << 1032 << 2;
    // A click on an identification sub-tab sets help 1034 but moves no focus and leaves iTabActual
    // at -1.
    QTest::addRow("identification sub-tab")
        << QStringList{} << "SSTab2 2" << QStringList{} << 1034 << -1;
}

void TestTabHandling::enteringATab()
{
    QFETCH(QStringList, shown);
    QFETCH(QString, chosen);
    QFETCH(QStringList, focus);
    QFETCH(int, help);
    QFETCH(int, iTabActual);
    FormFixture f;
    f.openSaved();
    // Counts the gate's calls; returning true lets every click go ahead, so only whether the gate
    // was asked is compared.
    int gates = 0;
    f.form.hooks().identificationGate = [&gates] {
        ++gates;
        return true;
    };
    // Tabs set through the model stand for pages shown by code rather than by the user, and they
    // are set before the clearing below so their own events are not compared.
    for (const QString &tab : shown)
        f.form.model().setTab(controlOf(tab.section(u' ', 0, 0)), tab.section(u' ', 1).toInt());
    f.view.events.clear();
    f.form.state().helpContextId = 0;
    f.form.state().iTabActual = -1;

    const TabControl control = controlOf(chosen.section(u' ', 0, 0));
    const int index = chosen.section(u' ', 1).toInt();
    f.form.SSTab_Click(control, index);

    QCOMPARE(focusEvents(f.view.events), focus);
    QCOMPARE(f.form.state().helpContextId, help);
    QCOMPARE(f.form.state().iTabActual, iTabActual);
    // The user stays where he chose to go.
    QCOMPARE(f.form.state().currentTab(control), index);
    // Leaving the identification tab asks the identification check first.
    const bool leavesIdentification =
        control == TabControl::SSTab4 || (control == TabControl::SSTab1 && index > 0);
    QCOMPARE(gates > 0, leavesIdentification);
    // After an accepted click, pages 1, 2, 4 and 5 of frame1 must be visible and the busy
    // indicator must be off again.
    for (int page : {1, 2, 4, 5})
        QVERIFY(f.form.controls().isVisible(QStringLiteral("frame1(%1)").arg(page)));
    QVERIFY(!f.workspace.busy.busy);
}

void TestTabHandling::gateRefusalKeepsThePagesHidden()
{
    FormFixture f;
    f.openNew();
    f.form.controls().list(QStringLiteral("CmbRuc"))->setCurrentIndex(1);
    // The gate refuses and, as a real check would, puts the user back on the identification tab
    // with the telephone focused; the form must not override that.
    f.form.hooks().identificationGate = [&f] {
        // The check moves the user back to the entry to correct.
        f.form.model().setTab(TabControl::SSTab1, 0);
        f.form.model().setFocus(QStringLiteral("TxtTelefono"));
        return false;
    };
    // The index 0 written here must survive the refused click, so the form records no page it was
    // denied.
    f.form.state().iTabActual = 0;
    f.view.events.clear();
    f.form.SSTab_Click(TabControl::SSTab1, 3);
    // On refusal the other pages are hidden, and the only focus event is the one the gate itself
    // made.
    for (int page : {1, 2, 4, 5})
        QVERIFY(!f.form.controls().isVisible(QStringLiteral("frame1(%1)").arg(page)));
    QCOMPARE(focusEvents(f.view.events), QStringList{"TxtTelefono"});
    QCOMPARE(f.form.state().iTabActual, 0);
    QVERIFY(!f.workspace.busy.busy);

    // Entering the identification tab shows them again.
    f.form.SSTab_Click(TabControl::SSTab1, 0);
    for (int page : {1, 2, 4, 5})
        QVERIFY(f.form.controls().isVisible(QStringLiteral("frame1(%1)").arg(page)));
}

void TestTabHandling::identificationTabIsNotGated()
{
    FormFixture f;
    f.openSaved();
    bool asked = false;
    f.form.hooks().identificationGate = [&asked] {
        asked = true;
        return false;
    };
    // Index 0 of SSTab1 and any click on SSTab2 or SSTab3 stay within identification, so the
    // refusing gate must never be called.
    f.form.SSTab_Click(TabControl::SSTab1, 0);
    f.form.SSTab_Click(TabControl::SSTab2, 1);
    f.form.SSTab_Click(TabControl::SSTab3, 1);
    QVERIFY(!asked);
}

void TestTabHandling::debtTabWithBox137Open()
{
    // A balance in favour opens box 137 (the refund choice): it takes the
    // focus and keeps its text. Closed, it is emptied.
    FormFixture f;
    f.openSaved();
    BoxModel &m = f.form.model();
    // Text "D" in an enabled box 137 stands for a balance in favour; the debt tab then focuses box
    // 137 instead of box 140 and keeps its text.
    m.setText(137, QStringLiteral("D"));
    m.boxes().setEnabled(137, true);
    f.view.events.clear();
    f.form.SSTab_Click(TabControl::SSTab1, 4);
    QCOMPARE(focusEvents(f.view.events), QStringList{"137"});
    QCOMPARE(m.text(137), QStringLiteral("D"));

    // Once box 137 is disabled, entering the debt tab again empties it.
    m.boxes().setEnabled(137, false);
    f.form.SSTab_Click(TabControl::SSTab1, 4);
    QCOMPARE(m.text(137), QString());
}

void TestTabHandling::complementaryGrids_data()
{
    QTest::addColumn<int>("subTab");
    QTest::addColumn<QList<int>>("calls"); // the grids' part, in order; -1 clears defaults
    QTest::addRow("general information") << 0 << QList<int>{-1, -1};
    QTest::addRow("partners") << 1 << QList<int>{-1, -1};
    // Every entry clears the defaults twice; the loss sub-tab then loads part 2, and the
    // non-domiciled sub-tab clears once more before loading part 3.
    QTest::addRow("prior-year losses") << 2 << QList<int>{-1, -1, 2};
    QTest::addRow("non-domiciled expenses") << 3 << QList<int>{-1, -1, -1, 3};
}

void TestTabHandling::complementaryGrids()
{
    QFETCH(int, subTab);
    QFETCH(QList<int>, calls);
    FormFixture f;
    f.openSaved();
    f.form.model().setText(108, QStringLiteral("500")); // shows the loss sub-tab
    QList<int> seen;
    // The hook stands in for the grids' loading, so the test records only which parts were asked
    // for and in what order.
    f.form.hooks().complementaryGrids = [&seen](int tab) { seen << tab; };
    f.form.model().setTab(TabControl::SSTab1, 5);
    f.form.SSTab_Click(TabControl::SSTab4, subTab);
    QCOMPARE(seen, calls);
}

void TestTabHandling::lossButtonsReadTheGridAgain()
{
    // After the loss editor closes, its buttons run the complementary
    // sub-tabs' focus handling, which reads the loss grid again.
    FormFixture f;
    f.openSaved();
    f.form.model().setText(108, QStringLiteral("500"));
    f.form.model().setTab(TabControl::SSTab1, 5);
    f.form.model().setTab(TabControl::SSTab4, 2);
    QList<int> seen;
    f.form.hooks().complementaryGrids = [&seen](int tab) { seen << tab; };
    // Calling the got-focus handler directly, as the loss editor's buttons do, clears defaults
    // once, reloads part 2 for sub-tab 2 and sets help 1038.
    f.form.tabs().SSTab4_GotFocus();
    QCOMPARE(seen, (QList<int>{-1, 2}));
    QCOMPARE(f.form.state().helpContextId, 1038);
    QCOMPARE(f.form.state().iTabActual, 2);
}

QTEST_GUILESS_MAIN(TestTabHandling)
#include "tst_tabhandling.moc"
