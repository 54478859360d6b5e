/*
 * Tests BoxNavigation, which turns key presses, key downs and mouse downs in a box into focus
 * moves, kept or swallowed keys, adjustment questions and annex dialogs. A NavigationFixture joins
 * the fixture's model to a BoxEntry and a BoxNavigation, and replaces the annex launcher and the
 * adjustment question with recording lambdas whose answers each test sets before the key.
 * TxtValor_KeyPress returns the character to keep, or 0 when it is swallowed, and the tests read
 * everything else from the view's event list, the model's texts and controls, and the state's
 * AlgunCambio flag.
 */
#include "boxentry.h"
#include "boxfixture.h"
#include "boxnavigation.h"

#include <QTest>

namespace {

// One call of the annex launcher.
struct AnnexCall
{
    QString sRuc;
    int iAccion;
    QString sForma;
    // The two texts handed to the dialog; the 103 and 105 dialogs get the entered texts of 106 and
    // 108, the 128 dialog the text of 481 and an empty second.
    QString a;
    QString b;
    bool bHistorico;
    QString sCorrel;
    // Empty for the 103, 105 and 128 dialogs; the 112 dialog gets the text of box 110 here.
    QString limit;
};

// A box fixture with the entry rules and a recording annex launcher that
// answers with `total`.
struct NavigationFixture : BoxFixture
{
    // entry is declared before nav, so it is built first and nav receives a constructed BoxEntry;
    // swapping the two member declarations would pass nav an unbuilt object.
    NavigationFixture() : entry(model), nav(model, entry)
    {
        // Every dialog request is appended to calls and answered with the current total, so a test
        // sets total before the key press to choose the dialog's outcome.
        nav.setAnnexLauncher([this](const QString &sRuc, int iAccion, const QString &sForma,
                                    const QString &a, const QString &b, bool bHistorico,
                                    const QString &sCorrel, const QString &limit) {
            calls.append({sRuc, iAccion, sForma, a, b, bHistorico, sCorrel, limit});
            return total;
        });
        // Records the box the adjustment question was asked for and answers with confirm, which
        // defaults to yes.
        nav.setAdjustmentQuestion([this](int box) {
            asked.append(box);
            return confirm;
        });
    }

    BoxEntry entry;
    BoxNavigation nav;
    QList<AnnexCall> calls;
    // The annex tests expect 1500.0 to come back as the box text "1500"; an invalid QVariant makes
    // the box keep its text, as dialogNotAvailableKeepsTheBox checks.
    QVariant total = 1500.0;
    QList<int> asked;
    bool confirm = true;
};

} // namespace

class TestBoxNavigation : public QObject
{
    Q_OBJECT

  private slots:
    void adjustmentBoxes_data();
    void adjustmentBoxes();
    void declinedAdjustmentEndsTheKey();
    void confirmedAdjustmentMovesOn();
    void pageJumps_data();
    void pageJumps();
    void enterStaysIn113And152_data();
    void enterStaysIn113And152();
    void keysPerGroup_data();
    void keysPerGroup();
    void annexDialogs_data();
    void annexDialogs();
    void reinvestmentNeedsTheGeneralRegime_data();
    void reinvestmentNeedsTheGeneralRegime();
    void reinvestmentRecomputesTheTax();
    void dialogNotAvailableKeepsTheBox();
    void otherKeysIn103AreFiltered();
    void clipboardRule();
    void scrollBarsPageTheBalanceSheet();
};

// Maps a box to the historical box its adjustment question names, or 0 where none is asked: 300
// maps to itself, adjusted 400-range boxes to the box 100 lower, as 403 to 303, while 305, 340,
// 461 and 100 ask nothing.
void TestBoxNavigation::adjustmentBoxes_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("historical");
    QTest::addRow("historical cash") << 300 << 300;
    QTest::addRow("adjusted cash asks for the historical box") << 400 << 300;
    QTest::addRow("provision") << 403 << 303;
    QTest::addRow("other current assets") << 415 << 315;
    QTest::addRow("other liabilities") << 441 << 341;
    QTest::addRow("goods are not asked") << 305 << 0;
    QTest::addRow("deferred gains are not asked") << 340 << 0;
    QTest::addRow("income statement") << 461 << 0;
    QTest::addRow("tax boxes") << 100 << 0;
}

void TestBoxNavigation::adjustmentBoxes()
{
    QFETCH(int, box);
    QFETCH(int, historical);
    QCOMPARE(BoxNavigation::adjustmentBox(box), historical);
}

void TestBoxNavigation::declinedAdjustmentEndsTheKey()
{
    NavigationFixture f;
    // AlgunCambio is cleared first so the test can show that a declined question stops the Enter
    // before anything marks a change or moves focus.
    f.confirm = false;
    f.model.state().AlgunCambio = false;
    QCOMPARE(f.nav.TxtValor_KeyPress(400, BoxNavigation::Enter), 0);
    QCOMPARE(f.asked, QList<int>{300});
    // No move, no key filter: the declaration is not marked changed.
    QVERIFY(!f.view.events.contains(QStringLiteral("next")));
    QVERIFY(!f.model.state().AlgunCambio);
}

void TestBoxNavigation::confirmedAdjustmentMovesOn()
{
    NavigationFixture f;
    // With confirm left true, Enter in 301 asks about 301, then moves to the next box and marks
    // the declaration changed.
    QCOMPARE(f.nav.TxtValor_KeyPress(301, BoxNavigation::Enter), 0);
    QCOMPARE(f.asked, QList<int>{301});
    QCOMPARE(f.view.events, QStringList{QStringLiteral("next")});
    QVERIFY(f.model.state().AlgunCambio);
}

void TestBoxNavigation::pageJumps_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("hidden");
    // Enter at the last box of a balance-sheet page turns that page's scroll bar to the other page
    // and focuses its first box; value 1 shows the first page and 15 the second, with the frames
    // swapped accordingly.
    QTest::addRow("end of the first assets page") << 415 << "VScroll1" << 15 << 316 << "Frame34"
                                                  << "Frame26";
    QTest::addRow("end of the second assets page") << 429 << "VScroll1" << 1 << 300 << "Frame26"
                                                   << "Frame34";
    QTest::addRow("end of the liabilities") << 441 << "VScroll2" << 15 << 344 << "Frame36"
                                            << "Frame35";
    QTest::addRow("end of the equity") << 455 << "VScroll2" << 1 << 331 << "Frame35"
                                       << "Frame36";
}

void TestBoxNavigation::pageJumps()
{
    QFETCH(int, box);
    QFETCH(QString, bar);
    QFETCH(int, value);
    QFETCH(int, target);
    QFETCH(QString, shown);
    QFETCH(QString, hidden);
    NavigationFixture f;
    // Start from the other page, so that the jump has to turn it.
    f.model.controls().setValue(bar, value == 1 ? 15 : 1);
    // Drops whatever turning the page by hand put on the view, so the comparison sees only what
    // the key press adds.
    f.view.events.clear();
    QCOMPARE(f.nav.TxtValor_KeyPress(box, BoxNavigation::Enter), 0);
    QCOMPARE(f.model.controls().value(bar), value);
    QVERIFY(f.model.controls().isVisible(shown));
    QVERIFY(!f.model.controls().isVisible(hidden));
    QCOMPARE(f.view.events, QStringList{QStringLiteral("focus %1").arg(target)});
}

void TestBoxNavigation::enterStaysIn113And152_data()
{
    QTest::addColumn<int>("box");
    QTest::addRow("income tax") << 113;
    QTest::addRow("tax on the income not reinvested") << 152;
}

void TestBoxNavigation::enterStaysIn113And152()
{
    QFETCH(int, box);
    NavigationFixture f;
    // Enter in 113 and 152 is swallowed without a move or a dialog.
    QCOMPARE(f.nav.TxtValor_KeyPress(box, BoxNavigation::Enter), 0);
    QVERIFY(f.view.events.isEmpty());
    QVERIFY(f.calls.isEmpty());
}

void TestBoxNavigation::keysPerGroup_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("typed");
    // Each row pairs a box with one key and the character kept, empty where it is swallowed:
    // amount boxes keep digits only, 137 keeps 2 but not 3, registration boxes 211 and 212
    // upper-case letters, reject ñ and keep a slash, and percentage box 265 rejects letters.
    QTest::addRow("digit in an amount") << 300 << "7"
                                        << "7";
    QTest::addRow("letter in an amount") << 300 << "a"
                                         << "";
    QTest::addRow("minus in an amount") << 108 << "-"
                                        << "";
    QTest::addRow("3 in the refund choice") << 137 << "3"
                                            << "";
    QTest::addRow("2 in the refund choice") << 137 << "2"
                                            << "2";
    QTest::addRow("lower-case letter in a registration") << 211 << "a"
                                                         << "A";
    QTest::addRow("ñ in a registration") << 211 << "ñ"
                                         << "";
    QTest::addRow("slash in a registration") << 212 << "/"
                                             << "/";
    QTest::addRow("letter in a percentage") << 265 << "x"
                                            << "";
}

void TestBoxNavigation::keysPerGroup()
{
    QFETCH(int, box);
    QFETCH(QString, key);
    QFETCH(QString, typed);
    NavigationFixture f;
    // The key is passed by its UTF-16 code, and a returned 0 becomes an empty string so it
    // compares with typed.
    const int kept = f.nav.TxtValor_KeyPress(box, key[0].unicode());
    QCOMPARE(kept == 0 ? QString() : QString(QChar(char16_t(kept))), typed);
    // Even a swallowed key marks the declaration changed, unlike a declined adjustment.
    QVERIFY(f.model.state().AlgunCambio);
    QVERIFY(f.calls.isEmpty());
}

void TestBoxNavigation::annexDialogs_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("forma");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    // Enter in 103 or 105, and a digit, backspace (8) or Enter (13) in 128, each open exactly one
    // dialog with the texts entered below.
    QTest::addRow("Enter in 103") << 103 << 13 << "frmAnexo103"
                                  << "5,000"
                                  << "(800)";
    QTest::addRow("Enter in 105") << 105 << 13 << "frmAnexo105"
                                  << "5,000"
                                  << "(800)";
    QTest::addRow("digit in 128") << 128 << int('4') << "frmanexo131"
                                  << "3,000"
                                  << "";
    QTest::addRow("backspace in 128") << 128 << 8 << "frmanexo131"
                                      << "3,000"
                                      << "";
    QTest::addRow("Enter in 128") << 128 << 13 << "frmanexo131"
                                  << "3,000"
                                  << "";
}

void TestBoxNavigation::annexDialogs()
{
    QFETCH(int, box);
    QFETCH(int, key);
    QFETCH(QString, forma);
    QFETCH(QString, a);
    QFETCH(QString, b);
    NavigationFixture f;
    // The fixture takes "box=text" entries, giving the dialogs known texts to pass on.
    f.enter(
        {QStringLiteral("106=5,000"), QStringLiteral("108=(800)"), QStringLiteral("481=3,000")});
    FormState &s = f.model.state();
    // These state fields are expected to reach the launcher unchanged.
    s.sRuc = QStringLiteral("20451872363");
    s.iAccion = 1;
    s.bHistorico = true;
    s.sCorrel = QStringLiteral("01");
    f.view.events.clear();
    // The key itself is always swallowed; the box's new text comes from the dialog's total.
    QCOMPARE(f.nav.TxtValor_KeyPress(box, key), 0);
    QCOMPARE(f.calls.size(), 1);
    const AnnexCall &c = f.calls.first();
    QCOMPARE(c.sForma, forma);
    QCOMPARE(c.a, a);
    QCOMPARE(c.b, b);
    QCOMPARE(c.limit, QString());
    QCOMPARE(c.sRuc, QStringLiteral("20451872363"));
    QCOMPARE(c.iAccion, 1);
    QVERIFY(c.bHistorico);
    QCOMPARE(c.sCorrel, QStringLiteral("01"));
    // The total becomes the box's text; the box is focused and Enter acts
    // as Tab, between pending events.
    QCOMPARE(f.model.text(box), QStringLiteral("1500"));
    QCOMPARE(f.view.events,
             (QStringList{QStringLiteral("events"), QStringLiteral("focus %1").arg(box),
                          QStringLiteral("events"), QStringLiteral("next")}));
    QVERIFY(s.AlgunCambio);
}

void TestBoxNavigation::reinvestmentNeedsTheGeneralRegime_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("opens");
    // Only the general regime opens the 112 dialog: the empty answer keeps the conditions set
    // below, and each other row breaks exactly one of them.
    QTest::addRow("general regime") << "" << true;
    QTest::addRow("exonerated") << "exonerated" << false;
    QTest::addRow("stability agreement") << "agreement" << false;
    QTest::addRow("agrarian promotion") << "agrarian" << false;
    QTest::addRow("not domiciled") << "not domiciled" << false;
    QTest::addRow("box closed grey") << "grey" << false;
    QTest::addRow("box disabled") << "disabled" << false;
}

void TestBoxNavigation::reinvestmentNeedsTheGeneralRegime()
{
    QFETCH(QString, answer);
    QFETCH(bool, opens);
    NavigationFixture f;
    FormState &s = f.model.state();
    // Domiciled and a cyan, enabled box 112 are the starting conditions; the if chain then changes
    // one of them per row.
    s.OptDomiciliado.selected = 1;
    f.model.boxes().setBackColor(112, BoxColor::Cyan);
    if (answer == u"exonerated")
        s.OptTipoCont.selected = 1;
    else if (answer == u"agreement")
        s.OptConvEstab.selected = 1;
    else if (answer == u"agrarian")
        s.OptAgraria.selected = 1;
    else if (answer == u"not domiciled")
        s.OptDomiciliado.selected = 0;
    else if (answer == u"grey")
        f.model.boxes().setBackColor(112, BoxColor::LightGrey);
    else if (answer == u"disabled")
        f.model.boxes().setEnabled(112, false);
    // The text of 110 is what the dialog receives as its limit, while a and b come through as "0".
    f.enter({QStringLiteral("110=90,000")});
    f.view.events.clear();
    f.nav.TxtValor_KeyPress(112, BoxNavigation::Enter);
    QCOMPARE(f.calls.size(), opens ? 1 : 0);
    if (opens) {
        QCOMPARE(f.calls.first().sForma, QStringLiteral("frmanexo112"));
        QCOMPARE(f.calls.first().a, QStringLiteral("0"));
        QCOMPARE(f.calls.first().b, QStringLiteral("0"));
        QCOMPARE(f.calls.first().limit, QStringLiteral("90,000"));
    } else {
        // No dialog and no move.
        QVERIFY(f.view.events.isEmpty());
    }
}

void TestBoxNavigation::reinvestmentRecomputesTheTax()
{
    NavigationFixture f;
    int runs = 0;
    Formulas formulas = BoxFixture::statementFormulas();
    // Replacing only Calcular113 in the statement formulas lets the test count how often the tax
    // is recomputed.
    formulas.Calcular113 = [&runs](BoxModel &) { ++runs; };
    f.model.setFormulas(formulas);
    f.model.state().OptDomiciliado.selected = 1;
    f.total = QStringLiteral("60,000");
    // A digit in 112 opens the dialog; the string total is written to 112 as given and that write
    // runs Calcular113 exactly once.
    f.nav.TxtValor_KeyPress(112, '5');
    QCOMPARE(f.model.text(112), QStringLiteral("60,000"));
    QCOMPARE(runs, 1);
}

void TestBoxNavigation::dialogNotAvailableKeepsTheBox()
{
    NavigationFixture f;
    f.enter({QStringLiteral("103=2,000")});
    // With an invalid total the box keeps "2,000" and neither focus nor next events are raised.
    f.total = QVariant();
    f.view.events.clear();
    QCOMPARE(f.nav.TxtValor_KeyPress(103, BoxNavigation::Enter), 0);
    QCOMPARE(f.model.text(103), QStringLiteral("2,000"));
    QVERIFY(f.view.events.isEmpty());
}

void TestBoxNavigation::otherKeysIn103AreFiltered()
{
    NavigationFixture f;
    // Outside the dialog keys a digit in 103 is kept and a letter in 105 swallowed, and no dialog
    // opens.
    QCOMPARE(f.nav.TxtValor_KeyPress(103, '4'), int('4'));
    QCOMPARE(f.nav.TxtValor_KeyPress(105, 'x'), 0);
    QVERIFY(f.calls.isEmpty());
}

void TestBoxNavigation::clipboardRule()
{
    NavigationFixture f;
    // Insert with modifier value 0 or 2 and a mouse down with button 1 raise nothing; only
    // Shift+Insert and the right button each add one clipboard event.
    f.nav.TxtValor_KeyDown(300, BoxNavigation::KeyInsert, 0);
    f.nav.TxtValor_KeyDown(300, BoxNavigation::KeyInsert, 2);
    f.nav.TxtValor_MouseDown(300, 1);
    QVERIFY(f.view.events.isEmpty());
    f.nav.TxtValor_KeyDown(300, BoxNavigation::KeyInsert, BoxNavigation::ShiftMask);
    f.nav.TxtValor_MouseDown(300, BoxNavigation::RightButton);
    QCOMPARE(f.view.events,
             (QStringList{QStringLiteral("clipboard"), QStringLiteral("clipboard")}));
}

void TestBoxNavigation::scrollBarsPageTheBalanceSheet()
{
    NavigationFixture f;
    FormControls &c = f.model.controls();
    QVERIFY(c.isVisible(QStringLiteral("Frame26")));
    QVERIFY(!c.isVisible(QStringLiteral("Frame34")));
    // Any value but 1 is the second page, also while the thumb is dragged.
    c.setValue(QStringLiteral("VScroll1"), 7);
    QVERIFY(!c.isVisible(QStringLiteral("Frame26")));
    QVERIFY(c.isVisible(QStringLiteral("Frame34")));
    c.setValue(QStringLiteral("VScroll1"), 1);
    QVERIFY(c.isVisible(QStringLiteral("Frame26")));
    QVERIFY(!c.isVisible(QStringLiteral("Frame34")));
    // VScroll2 at 15 hides Frame35 and shows Frame36.
    c.setValue(QStringLiteral("VScroll2"), 15);
    QVERIFY(!c.isVisible(QStringLiteral("Frame35")));
    QVERIFY(c.isVisible(QStringLiteral("Frame36")));
    // Paging with the scroll bars is not an edit, so AlgunCambio stays false.
    QVERIFY(!f.model.state().AlgunCambio);
}

QTEST_GUILESS_MAIN(TestBoxNavigation)
#include "tst_boxnavigation.moc"
