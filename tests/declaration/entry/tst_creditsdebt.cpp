/*
 * Tests the credit and debt formulas: the subtotals in 500 and 504, the cap on box 124, the
 * balance split into 138 and 139 with the debt boxes and 505, and the debt balance in 146. Each
 * test builds a Form over a TestWorkspace session, writes box texts, calls one formula directly
 * and compares the text it writes, with results below zero shown in parentheses, as "(4,000)".
 * Form(true) keeps the store's change handler so that writes run the formulas as typing would, and
 * the workspace's message sink records every message shown.
 */
#include "boxmodel.h"
#include "creditsdebt.h"
#include "session.h"
#include "testworkspace.h"

#include <QTest>

namespace {

using Boxes = QList<QPair<int, QString>>;

// By default one formula alone, without the change dispatch, so that each
// can be fed the exact box texts the cases name.
struct Form
{
    // Clearing the change handler stops a write from triggering other formulas, so each box holds
    // exactly the text a row sets.
    explicit Form(bool dispatch = false) : m(ws.session())
    {
        if (!dispatch)
            m.boxes().setChangeHandler({});
    }
    void set(const Boxes &boxes)
    {
        for (const auto &[box, text] : boxes)
            m.setText(box, text);
    }
    TestWorkspace ws;
    BoxModel m;
};

// A box counts as open only when enabled and White, and closed only when disabled and LightGrey;
// other mixes match neither helper.
bool isOpen(const BoxModel &m, int box)
{
    return m.boxes().isEnabled(box) && m.boxes().backColor(box) == BoxColor::White;
}

bool isClosed(const BoxModel &m, int box)
{
    return !m.boxes().isEnabled(box) && m.boxes().backColor(box) == BoxColor::LightGrey;
}

} // namespace

class tst_CreditsDebt : public QObject
{
    Q_OBJECT

  private slots:
    void firstSubtotal_data();
    void firstSubtotal();
    void secondSubtotal_data();
    void secondSubtotal();
    void cap_data();
    void cap();
    void capMessageWhileTyping();
    void capNotCheckedWhileLoading();
    void balanceOwedToTreasury();
    void balanceInFavourClosesDebtBoxes();
    void balanceInFavourWhileLoadingKeepsValues();
    void noInflationAdjustmentClosesBox140();
    void debtBalance_data();
    void debtBalance();
};

void tst_CreditsDebt::firstSubtotal_data()
{
    QTest::addColumn<QString>("box113");
    QTest::addColumn<QString>("box114");
    QTest::addColumn<QString>("box500");

    // 500 is 113 less the magnitude of the 114 credit, floored at 0: 1,000 less 400 gives 600, a
    // credit of 5,000 gives 0, and two empty inputs leave 500 empty.
    QTest::addRow("both empty") << QString() << QString() << QString();
    QTest::addRow("credit equal to the tax") << "1,000"
                                             << "(1,000)"
                                             << "0";
    QTest::addRow("no credit") << "1,000" << QString() << "1,000";
    QTest::addRow("credit typed as plain digits") << "1,000"
                                                  << "400"
                                                  << "600";
    QTest::addRow("credit above the tax") << "1,000"
                                          << "(5,000)"
                                          << "0";
}

void tst_CreditsDebt::firstSubtotal()
{
    QFETCH(QString, box113);
    QFETCH(QString, box114);
    QFETCH(QString, box500);
    Form f;
    // 500 starts as "stale" so each row proves the formula overwrites it, even with an empty
    // result.
    f.set({{500, QStringLiteral("stale")}, {113, box113}, {114, box114}});
    Calcular500(f.m);
    QCOMPARE(f.m.text(500), box500);
}

void tst_CreditsDebt::secondSubtotal_data()
{
    QTest::addColumn<Boxes>("boxes");
    QTest::addColumn<QString>("box504");

    // 504 is 500 less the magnitudes of 123, 124, 125 and 136, floored at 0: 10,000 - 1 - 2 - 3 -
    // 4 = 9,990; a credit with no subtotal gives 0 rather than empty.
    QTest::addRow("all five empty") << Boxes{} << QString();
    QTest::addRow("credits below the subtotal")
        << Boxes{{500, "1,000"}, {123, "(300)"}, {124, "(200)"}} << "500";
    QTest::addRow("credits above the subtotal")
        << Boxes{{500, "1,000"}, {123, "(300)"}, {124, "(900)"}} << "0";
    QTest::addRow("every credit counts")
        << Boxes{{500, "10,000"}, {123, "1"}, {124, "(2)"}, {125, "(3)"}, {136, "(4)"}} << "9,990";
    QTest::addRow("a credit alone") << Boxes{{136, "(4)"}} << "0";
}

void tst_CreditsDebt::secondSubtotal()
{
    QFETCH(Boxes, boxes);
    QFETCH(QString, box504);
    Form f;
    f.m.setText(504, QStringLiteral("stale"));
    f.set(boxes);
    Calcular504(f.m);
    QCOMPARE(f.m.text(504), box504);
}

void tst_CreditsDebt::cap_data()
{
    QTest::addColumn<QString>("box110");
    QTest::addColumn<QString>("box108");
    QTest::addColumn<QString>("box113");
    QTest::addColumn<QString>("box124");
    QTest::addColumn<qint64>("cap");
    QTest::addColumn<bool>("within");

    // The expected caps agree with 10% of 110 times 113 over 110 plus the magnitude of 108,
    // truncated: 1,000 x 0.1 x 310 / 1,500 = 20.67, kept as 20; with a divisor of 0 the cap is 0,
    // and nothing claimed still passes.
    QTest::addRow("3,000 at the cap passes") << "100,000"
                                             << "(0)"
                                             << "30,000"
                                             << "(3,000)" << qint64(3000) << true;
    QTest::addRow("3,001 above the cap fails") << "100,000" << QString() << "30,000"
                                               << "(3,001)" << qint64(3000) << false;
    QTest::addRow("typed digits count by magnitude") << "100,000" << QString() << "30,000"
                                                     << "3001" << qint64(3000) << false;
    QTest::addRow("divisor 0 gives cap 0") << QString() << QString() << "30,000"
                                           << "(1)" << qint64(0) << false;
    QTest::addRow("divisor 0 and nothing claimed") << "0"
                                                   << "(0)"
                                                   << "30,000" << QString() << qint64(0) << true;
    QTest::addRow("20.67 truncates to 20") << "1,000"
                                           << "(500)"
                                           << "310"
                                           << "(21)" << qint64(20) << false;
    // (88,119 x 0.1) x (64,510 / 88,119) is 6,450.999... in double precision.
    QTest::addRow("double precision product truncated")
        << "88,119" << QString() << "64,510"
        << "(6,451)" << qint64(6450) << false;
    QTest::addRow("20 within the truncated cap") << "1,000"
                                                 << "(500)"
                                                 << "310"
                                                 << "(20)" << qint64(20) << true;
}

void tst_CreditsDebt::cap()
{
    QFETCH(QString, box110);
    QFETCH(QString, box108);
    QFETCH(QString, box113);
    QFETCH(QString, box124);
    QFETCH(qint64, cap);
    QFETCH(bool, within);
    Form f;
    f.set({{110, box110}, {108, box108}, {113, box113}, {124, box124}});
    // capOf124 takes magnitudes, so parentheses in 108 do not change the cap.
    QCOMPARE(capOf124(f.m.magnitude(110), f.m.magnitude(108), f.m.magnitude(113)), cap);

    // gsMensaje is preset so that a passing check is seen to leave it alone while a failing one
    // replaces it with the cap message.
    f.m.session().gsMensaje = QStringLiteral("previous");
    QCOMPARE(ValidarMax124(f.m), within);
    QCOMPARE(f.m.session().gsMensaje,
             within ? QStringLiteral("previous")
                    : QStringLiteral("Créditos Contra el Impuesto a la Renta - La cas. 124 no "
                                     "debe ser mayor a S/. ") +
                          QString::number(cap));

    // On failure CalcularMax124 shows one critical message and turns SSTab1 to tab 3; within the
    // cap it shows nothing.
    CalcularMax124(f.m);
    QCOMPARE(f.ws.messages.shown.size(), within ? 0 : 1);
    QVERIFY(f.ws.messages.shown.isEmpty() == within);
    if (!within) {
        const auto &shown = f.ws.messages.shown.first();
        QCOMPARE(shown.text, QStringLiteral("El monto de la casilla 124 no debe ser mayor a S/. ") +
                                 QString::number(cap));
        QCOMPARE(shown.title, QStringLiteral("935 Declaración Pago Anual Impuesto a la Renta"));
        QCOMPARE(shown.icon, MessageSink::Icon::Critical);
        QCOMPARE(f.m.state().currentTab(TabControl::SSTab1), 3);
    }
    // The box keeps its text.
    QCOMPARE(f.m.text(124), box124);
}

void tst_CreditsDebt::capMessageWhileTyping()
{
    // Keeping the dispatch means writing 124 runs the cap check and 504 as typing would.
    Form f(true);
    f.set({{110, "100,000"}});
    // The stability agreement leaves 113 to the user.
    f.m.state().OptConvEstab.selected = 1;
    // 3000 equals the cap of 3,000, so no message is shown yet.
    f.set({{113, "30,000"}, {124, "3000"}});
    QVERIFY(f.ws.messages.shown.isEmpty());

    f.m.setText(124, QStringLiteral("30001"));

    QCOMPARE(f.ws.messages.lastText(),
             QStringLiteral("El monto de la casilla 124 no debe ser mayor a S/. 3000"));
    // The over-cap amount still counts: 504 falls to 0.
    QCOMPARE(f.m.text(504), QStringLiteral("0"));
}

void tst_CreditsDebt::capNotCheckedWhileLoading()
{
    Form f(true);
    // While bCargando is set the cap is not checked, yet 504 is still recomputed.
    f.m.state().bCargando = true;
    f.set({{124, "(9,000)"}});
    QVERIFY(f.ws.messages.shown.isEmpty());
    QCOMPARE(f.m.text(504), QStringLiteral("0"));
}

void tst_CreditsDebt::balanceOwedToTreasury()
{
    Form f;
    f.set({{481, "200"},
           {504, "10,000"},
           {127, "(2,000)"},
           {128, "(3,000)"},
           {140, "700"},
           {141, QString()}});
    // The three debt boxes start closed so the formula is seen to open them.
    for (int box : {140, 141, 145})
        f.m.closeBox(box);

    // 10,000 less 2,000 and 3,000 leaves 5,000, so 138 is 0 and 139 is 5,000, and 505 adds the 700
    // of 140 for 5,700.
    Calcular505_138y139(f.m);

    QCOMPARE(f.m.text(138), QStringLiteral("0"));
    QCOMPARE(f.m.text(139), QStringLiteral("5,000"));
    for (int box : {140, 141, 145})
        QVERIFY2(isOpen(f.m, box), qPrintable(QString::number(box)));
    QCOMPARE(f.m.text(505), QStringLiteral("5,700"));
}

void tst_CreditsDebt::balanceInFavourClosesDebtBoxes()
{
    Form f;
    f.set({{481, "200"},
           {504, "10,000"},
           {127, "(2,000)"},
           {128, "(12,000)"},
           {140, "700"},
           {141, "(100)"},
           {145, "50"}});

    // 10,000 - 2,000 - 12,000 = -4,000 goes to 138 in parentheses, 139 is 0, and 140, 141 and 145
    // are emptied and closed, leaving 505 at 0.
    Calcular505_138y139(f.m);

    QCOMPARE(f.m.text(138), QStringLiteral("(4,000)"));
    QCOMPARE(f.m.text(139), QStringLiteral("0"));
    for (int box : {140, 141, 145}) {
        QVERIFY2(isClosed(f.m, box), qPrintable(QString::number(box)));
        QCOMPARE(f.m.text(box), QString());
    }
    QCOMPARE(f.m.text(505), QStringLiteral("0"));
}

void tst_CreditsDebt::balanceInFavourWhileLoadingKeepsValues()
{
    Form f;
    f.set({{481, "200"}, {504, "1,000"}, {128, "(3,000)"}, {140, "700"}, {141, "(100)"}});
    f.m.state().bCargando = true;

    // While loading, the balance of 1,000 - 3,000 still reaches 138 and the boxes still close, but
    // 140 and 141 keep their texts.
    Calcular505_138y139(f.m);

    QCOMPARE(f.m.text(138), QStringLiteral("(2,000)"));
    QCOMPARE(f.m.text(140), QStringLiteral("700"));
    QCOMPARE(f.m.text(141), QStringLiteral("(100)"));
    QVERIFY(isClosed(f.m, 140));
    QVERIFY(isClosed(f.m, 141));
    // 505 reads 140 as it stands.
    QCOMPARE(f.m.text(505), QStringLiteral("700"));
}

void tst_CreditsDebt::noInflationAdjustmentClosesBox140()
{
    Form f;
    // With 481 at 0 and 483 empty, 140 is emptied and closed while 141 and 145 stay open; 505 is
    // then 10,000 - 2,000 = 8,000.
    f.set({{481, "0"}, {483, QString()}, {504, "10,000"}, {127, "(2,000)"}, {140, "700"}});
    f.m.openBox(140);

    Calcular505_138y139(f.m);

    QCOMPARE(f.m.text(140), QString());
    QVERIFY(isClosed(f.m, 140));
    QVERIFY(isOpen(f.m, 141));
    QVERIFY(isOpen(f.m, 145));
    QCOMPARE(f.m.text(505), QStringLiteral("8,000"));

    // A negative inflation result counts by its magnitude.
    f.set({{483, "(50)"}});
    Calcular505_138y139(f.m);
    QVERIFY(isOpen(f.m, 140));
}

void tst_CreditsDebt::debtBalance_data()
{
    QTest::addColumn<Boxes>("boxes");
    QTest::addColumn<QString>("box146");

    // 146 is 505 less the magnitudes of 141 and 144 plus 145, floored at 0: 5,000 - 1,000 - 500 +
    // 200 = 3,700, while 9,000 of deductions gives 0 and interest alone gives 200.
    QTest::addRow("all four empty") << Boxes{} << QString();
    QTest::addRow("deductions and interest")
        << Boxes{{505, "5,000"}, {141, "(1,000)"}, {144, "(500)"}, {145, "200"}} << "3,700";
    QTest::addRow("deductions above the debt")
        << Boxes{{505, "5,000"}, {141, "(1,000)"}, {144, "(9,000)"}, {145, "200"}} << "0";
    QTest::addRow("interest alone") << Boxes{{145, "200"}} << "200";
}

void tst_CreditsDebt::debtBalance()
{
    QFETCH(Boxes, boxes);
    QFETCH(QString, box146);
    Form f;
    // 146 starts as "stale" so the empty row proves the formula clears it.
    f.m.setText(146, QStringLiteral("stale"));
    f.set(boxes);
    Calcular146(f.m);
    QCOMPARE(f.m.text(146), box146);
}

QTEST_GUILESS_MAIN(tst_CreditsDebt)
#include "tst_creditsdebt.moc"
