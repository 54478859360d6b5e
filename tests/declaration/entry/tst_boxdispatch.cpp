/*
 * Tests how BoxModel reacts when a box's text is written. It checks which formula callbacks run
 * for each box, and which dependent boxes open, close or empty. It also checks which tabs show or
 * move, and which messages and view events appear. Most tests build a BoxFixture, set flags such
 * as bCargando or sRuc, write boxes with setText or enter, and then compare the model, the
 * recording message sink and the view's event list. recordingFormulas replaces the formula table
 * with lambdas that only log their names, and stateOf and mismatches turn short "box:state" and
 * "box=text" strings into readable failure lists.
 */
#include "boxfixture.h"
#include "testworkspace.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// The tests below rely on the first two numbers passing the RUC check in rucRule and
// legalRepresentativeRuc and on the third being refused; nothing here depends on their digits
// otherwise.
const QString validRuc = QStringLiteral("20336518297");
const QString otherValidRuc = QStringLiteral("20384756124");
const QString invalidRuc = QStringLiteral("20100066604");

// Formulas that only record that they ran.
Formulas recordingFormulas(QStringList *calls)
{
    // Every lambda captures the raw calls pointer, so the list must outlive the returned Formulas;
    // the tests keep it as a local declared before the fixture.
    Formulas f;
    // rec turns a name into a callback that appends that name to *calls, so the log keeps the
    // exact order in which the model invoked the formulas.
    const auto rec = [calls](const char *name) {
        return [calls, name](BoxModel &) { calls->append(QString::fromLatin1(name)); };
    };
    f.Calcular330 = rec("Calcular330");
    f.Calcular430 = rec("Calcular430");
    f.Calcular342 = rec("Calcular342");
    f.Calcular442 = rec("Calcular442");
    f.Calcular356 = rec("Calcular356");
    f.Calcular456 = rec("Calcular456");
    f.Calcular358 = rec("Calcular358");
    f.Calcular458 = rec("Calcular458");
    f.Calcular463 = rec("Calcular463");
    f.Calcular466y467 = rec("Calcular466y467");
    f.Calcular470y471 = rec("Calcular470y471");
    f.Calcular484y485 = rec("Calcular484y485");
    f.Calcular487y489 = rec("Calcular487y489");
    f.Calcular492y493 = rec("Calcular492y493");
    f.Calcular106y107 = rec("Calcular106y107");
    f.Calcular110y111 = rec("Calcular110y111");
    f.Calcular113 = rec("Calcular113");
    f.Calcular151 = rec("Calcular151");
    f.Calcular152 = rec("Calcular152");
    f.Calcular153 = rec("Calcular153");
    f.Calcular500 = rec("Calcular500");
    f.Calcular504 = rec("Calcular504");
    f.CalcularMax124 = rec("CalcularMax124");
    f.Calcular505_138y139 = rec("Calcular505_138y139");
    f.Calcular146 = rec("Calcular146");
    // These two formulas take a box argument, so the log records it, e.g. "Calcular128_131(128)";
    // dispatchTable can then tell which box the formula was asked to compute.
    f.Calcular128_131 = [calls](BoxModel &, int box) {
        calls->append(QStringLiteral("Calcular128_131(%1)").arg(box));
    };
    f.Calcular103105 = [calls](BoxModel &, const QString &box) {
        calls->append(QStringLiteral("Calcular103105(%1)").arg(box));
    };
    return f;
}

// "open" (enabled, white), "closed" (disabled, grey) or what it is.
QString stateOf(const BoxModel &m, int box)
{
    // Only enabled-and-white and disabled-and-light-grey have names; any other mix returns a
    // diagnostic with the enabled flag and the colour in hexadecimal, so a failing comparison
    // shows the real state.
    const bool enabled = m.boxes().isEnabled(box);
    const quint32 color = m.boxes().backColor(box);
    if (enabled && color == BoxColor::White)
        return QStringLiteral("open");
    if (!enabled && color == BoxColor::LightGrey)
        return QStringLiteral("closed");
    return QStringLiteral("enabled=%1 color=%2").arg(enabled).arg(color, 0, 16);
}

// Keeps only each shown message's text, in the order shown, so callers can compare texts without
// title, icon or buttons.
QStringList messageTexts(const RecordingMessageSink &sink)
{
    QStringList texts;
    for (const auto &s : sink.shown)
        texts.append(s.text);
    return texts;
}

// "box:state" and "box=text" expectations; returns what differs.
QStringList mismatches(const BoxModel &m, const QStringList &expected)
{
    // Empty result means every expectation held; each failure adds one readable line such as "140
    // holds \"700\"".
    QStringList wrong;
    for (const QString &e : expected) {
        // A colon after the first character marks a state check, e.g. "230:closed"; otherwise the
        // text before '=' is the box and the rest the expected text, so "140=" expects an empty
        // box and a text expectation must not contain a colon.
        const qsizetype colon = e.indexOf(u':');
        const qsizetype eq = e.indexOf(u'=');
        if (colon > 0) {
            const int box = e.left(colon).toInt();
            if (stateOf(m, box) != e.mid(colon + 1))
                wrong.append(QStringLiteral("%1 is %2").arg(box).arg(stateOf(m, box)));
        } else {
            const int box = e.left(eq).toInt();
            if (m.text(box) != e.mid(eq + 1))
                wrong.append(QStringLiteral("%1 holds \"%2\"").arg(box).arg(m.text(box)));
        }
    }
    return wrong;
}

} // namespace

// Each *_data slot feeds rows to the slot of the same name through QTest's data-driven tables.
class TestBoxDispatch : public QObject
{
    Q_OBJECT

  private slots:
    void dispatchTable_data();
    void dispatchTable();
    void unchangedWriteRunsNothing();
    void loadingLeavesNoChangeMark();
    void changingATotalOnlyMarksTheChange();
    void amazonInvestment_data();
    void amazonInvestment();
    void priorLossTab_data();
    void priorLossTab();
    void amountToPay_data();
    void amountToPay();
    void debtBoxStates_data();
    void debtBoxStates();
    void refundChoice_data();
    void refundChoice();
    void rucRule_data();
    void rucRule();
    void legalRepresentativeRuc_data();
    void legalRepresentativeRuc();
    void percentages_data();
    void percentages();
    void exclusivePair_data();
    void exclusivePair();
    void pairWithoutConflictAsksNothing();
    void sumaAcogimiento();
};

void TestBoxDispatch::dispatchTable_data()
{
    // Each row names the box written, whether bCargando is set, and the exact ordered list of
    // formula calls; QCOMPARE on the lists checks order as well as content.
    QTest::addColumn<int>("box");
    QTest::addColumn<bool>("loading");
    QTest::addColumn<QStringList>("calls");

    // loading defaults to false, so only the row that names it runs with bCargando set.
    const auto row = [](const char *name, int box, QStringList calls, bool loading = false) {
        QTest::addRow("%s", name) << box << loading << calls;
    };
    // Boxes 100 and 103 dispatch the same three calls, with Calcular103105 run once for 103 and
    // once for 105.
    row("result before tax", 100,
        {"Calcular106y107", "Calcular103105(103)", "Calcular103105(105)"});
    row("additions", 103, {"Calcular106y107", "Calcular103105(103)", "Calcular103105(105)"});
    row("prior-year loss", 108, {"Calcular110y111"});
    row("Amazon investment", 150, {"Calcular110y111"});
    row("taxable income", 110, {"Calcular151", "Calcular152", "Calcular113"});
    row("reinvested income", 112, {"Calcular151"});
    row("income tax", 113, {"Calcular500"});
    row("credit 114", 114, {"Calcular500"});
    row("capped credit 124", 124, {"Calcular504", "CalcularMax124"});
    // While loading, box 124 still runs Calcular504 but not CalcularMax124.
    row("capped credit 124 while loading", 124, {"Calcular504"}, true);
    row("first subtotal", 500, {"Calcular504"});
    row("advance payments", 128, {"Calcular505_138y139", "Calcular128_131(128)", "Calcular146"});
    row("deduction 144", 144, {"Calcular505_138y139", "Calcular146"});
    row("second subtotal", 504, {"Calcular505_138y139", "Calcular146"});
    row("non-reinvested income", 151, {"Calcular152", "Calcular153", "Calcular113"});
    row("asset", 305, {"Calcular330"});
    row("liability", 336, {"Calcular342", "Calcular356", "Calcular358"});
    row("equity", 347, {"Calcular356", "Calcular358"});
    row("equity pair", 353, {"Calcular356", "Calcular358"});
    row("adjusted asset", 413, {"Calcular430"});
    row("adjusted liability", 440, {"Calcular442", "Calcular456", "Calcular458"});
    row("adjusted equity", 450, {"Calcular456", "Calcular458"});
    row("adjusted equity pair", 455, {"Calcular456", "Calcular458"});
    row("sales discounts", 462, {"Calcular463"});
    row("cost of sales", 464, {"Calcular466y467"});
    row("administrative expenses", 469, {"Calcular470y471"});
    row("sundry expenses", 480, {"Calcular484y485"});
    // Box 483 also reaches Calcular128_131 for box 128, in addition to its own statement formula.
    row("negative inflation result", 483, {"Calcular484y485", "Calcular128_131(128)"});
    row("legal distribution", 486, {"Calcular487y489"});
    row("income tax of the statement", 490, {"Calcular492y493"});
    // Totals such as 330, 493 and 505, and box 309, which is not on the form, dispatch no formula
    // at all.
    row("total net assets", 330, {});
    row("result of the year", 493, {});
    row("total tax debt", 505, {});
    row("box not on the form", 309, {});
}

void TestBoxDispatch::dispatchTable()
{
    QFETCH(int, box);
    QFETCH(bool, loading);
    QFETCH(QStringList, calls);
    QStringList ran;
    BoxFixture f(recordingFormulas(&ran));
    // Set before the write; the final compare shows AlgunCambio is raised only when not loading.
    f.model.state().bCargando = loading;

    // Any value other than the empty starting text works; "5" makes the write a real change.
    f.model.setText(box, QStringLiteral("5"));

    QCOMPARE(ran, calls);
    QCOMPARE(f.model.state().AlgunCambio, !loading);
}

void TestBoxDispatch::unchangedWriteRunsNothing()
{
    QStringList ran;
    BoxFixture f(recordingFormulas(&ran));
    // The first write fills 461 and may dispatch; the log and change mark are then reset so only
    // the second write is observed.
    f.model.setText(461, QStringLiteral("1,000"));
    ran.clear();
    f.model.state().AlgunCambio = false;

    // The test requires that writing the text a box already holds neither runs formulas nor sets
    // AlgunCambio.
    f.model.setText(461, QStringLiteral("1,000"));

    QVERIFY(ran.isEmpty());
    QVERIFY(!f.model.state().AlgunCambio);
}

void TestBoxDispatch::loadingLeavesNoChangeMark()
{
    BoxFixture f;
    f.model.state().bCargando = true;
    f.model.state().sRuc = validRuc;
    // Outside loading, the invalid RUC in 208 and the percentage of 150 in 265 would show messages
    // (see rucRule and percentages); here they must stay silent.
    f.enter({"300=1,000", "461=500", "208=" + invalidRuc, "265=150", "180=0"});

    QVERIFY(!f.model.state().AlgunCambio);
    QVERIFY(f.messages.shown.isEmpty());
    QCOMPARE(f.model.text(330), QStringLiteral("1,000")); // formulas still run
    // 461 holds 500, and box 100 picks it up, which shows dispatch still happens while loading.
    QCOMPARE(f.model.text(100), QStringLiteral("500"));

    // Clearing bCargando restores change marking, so an ordinary entry in 301 sets AlgunCambio
    // again.
    f.model.state().bCargando = false;
    f.enter({"301=1"});
    QVERIFY(f.model.state().AlgunCambio);
}

void TestBoxDispatch::changingATotalOnlyMarksTheChange()
{
    BoxFixture f;
    // The spy watches the BoxStore under the model, so it counts raw text writes whatever the
    // model dispatches.
    QSignalSpy spy(&f.model.boxes(), &BoxStore::textChanged);
    // 358 and 505 dispatch no formula (see dispatchTable), yet each write still emits exactly one
    // textChanged and sets AlgunCambio.
    f.enter({"358=9", "505=9"});
    QCOMPARE(spy.count(), 2);
    QVERIFY(f.model.state().AlgunCambio);
}

void TestBoxDispatch::amazonInvestment_data()
{
    QTest::addColumn<QString>("investment");
    QTest::addColumn<QStringList>("expected");

    // With a zero or empty investment in 150, boxes 230, 231, 232, 234 and 235 are both emptied
    // and closed.
    const QStringList closedEmpty{"230=",       "231=",       "232=",       "234=",
                                  "235=",       "230:closed", "231:closed", "232:closed",
                                  "234:closed", "235:closed"};
    QTest::addRow("zero closes and empties") << "0" << closedEmpty;
    QTest::addRow("empty closes and empties") << "" << closedEmpty;
    // "(2,000)" counts as a nonzero investment, so the dependent boxes stay open and keep their
    // texts.
    QTest::addRow("deduction form counts by magnitude")
        << "(2,000)" << QStringList{"230=1,000", "235=1,000", "230:open", "231:open",
                                    "232:open",  "234:open",  "235:open"};
}

void TestBoxDispatch::amazonInvestment()
{
    QFETCH(QString, investment);
    QFETCH(QStringList, expected);
    BoxFixture f;
    // 150 is filled first so the dependent boxes open and can take texts; the second entry then
    // rewrites 150 with the row's value.
    f.enter({"150=1,000", "230=1,000", "231=" + otherValidRuc, "232=" + otherValidRuc, "234=1,000",
             "235=1,000"});
    f.enter({"150=" + investment});
    const QStringList wrong = mismatches(f.model, expected);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u"; ")));
}

void TestBoxDispatch::priorLossTab_data()
{
    QTest::addColumn<QString>("loss");
    QTest::addColumn<bool>("visible");

    // Zero, only blanks or empty text hide the loss tab; any amount, including the parenthesised
    // display form, shows it.
    QTest::addRow("zero hides") << "0" << false;
    QTest::addRow("blanks hide") << "   " << false;
    QTest::addRow("empty hides") << "" << false;
    QTest::addRow("amount shows") << "1,500" << true;
    QTest::addRow("display form shows") << "(2,500)" << true;
}

void TestBoxDispatch::priorLossTab()
{
    QFETCH(QString, loss);
    QFETCH(bool, visible);
    BoxFixture f;
    // 108=7 makes the tab visible, and the assertion confirms that starting point.
    f.enter({"108=7"});
    QVERIFY(f.model.state().lossTabVisible());
    // The tab is forced into the opposite of the expected state and the events are cleared, so the
    // last event must come from the 108 write itself.
    f.model.setTabVisible(TabControl::SSTab4, 2, !visible);
    f.view.events.clear();

    f.enter({"108=" + loss});

    QCOMPARE(f.model.state().lossTabVisible(), visible);
    // The event carries the visibility as 0 or 1, e.g. "visible SSTab4 2 1" when shown.
    QCOMPARE(f.view.events.last(), QStringLiteral("visible SSTab4 2 %1").arg(int(visible)));
}

void TestBoxDispatch::amountToPay_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("formapago");
    QTest::addColumn<QString>("importe");

    // Only text that reads as zero switches formapago to "E"; empty text, an amount and a single
    // space keep "C", and importe always takes the written text as it stands.
    QTest::addRow("zero is paid in cash") << "0"
                                          << "E"
                                          << "0";
    QTest::addRow("emptied keeps the payment type") << ""
                                                    << "C"
                                                    << "";
    QTest::addRow("amount keeps the payment type") << "1,200"
                                                   << "C"
                                                   << "1,200";
    QTest::addRow("blank text is not zero") << " "
                                            << "C"
                                            << " ";
}

void TestBoxDispatch::amountToPay()
{
    QFETCH(QString, amount);
    QFETCH(QString, formapago);
    QFETCH(QString, importe);
    BoxFixture f;
    // 180 starts empty, so writing "" straight away would be an unchanged write that dispatches
    // nothing; filling it first makes every row's write a real change.
    f.enter({"180=5"});
    // Set after the first entry so only the row's write decides whether "C" survives.
    f.model.state().FormaDePagoZEL1.formapago = QStringLiteral("C");

    f.enter({"180=" + amount});

    QCOMPARE(f.model.state().FormaDePagoZEL1.formapago, formapago);
    QCOMPARE(f.model.state().FormaDePagoZEL1.importe, importe);
    // Every row, changed or kept, ends with a "payment" view event.
    QCOMPARE(f.view.events.last(), QStringLiteral("payment"));
}

// Boxes 137, 140, 141 and 145 after the balance boxes 138 and 139 change.
void TestBoxDispatch::debtBoxStates_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("loading");
    QTest::addColumn<QStringList>("expected");

    // Debt boxes open and filled, with an inflation result.
    const QStringList filled{"481=200", "139=1,500", "140=700", "141=100", "145=50"};

    // With a balance in 139 and no inflation result, 141 and 145 open, 137 closes, and 140 stays
    // closed.
    QTest::addRow("balance for the agency without inflation result")
        << QStringList{"139=1,500"} << false
        << QStringList{"137:closed", "140:closed", "141:open", "145:open"};
    QTest::addRow("balance for the agency with positive inflation result")
        << QStringList{"481=200", "139=1,500"} << false
        << QStringList{"137:closed", "140:open", "141:open", "145:open"};
    // A negative inflation result in 483 opens 140 just as a positive one in 481 does.
    QTest::addRow("balance for the agency with negative inflation result")
        << QStringList{"483=(200)", "139=1,500"} << false
        << QStringList{"137:closed", "140:open", "141:open", "145:open"};
    // When both balances are zero, all four boxes close, and 140, 141 and 145 lose their texts.
    QTest::addRow("both balances zero")
        << filled + QStringList{"138=0", "139=0"} << false
        << QStringList{"137:closed", "140:closed", "141:closed", "145:closed",
                       "140=",       "141=",       "145="};
    // A parenthesised balance in 138 with 139 at zero opens only 137 and empties the three debt
    // boxes.
    QTest::addRow("balance in favour of the taxpayer")
        << filled + QStringList{"138=(500)", "139=0"} << false
        << QStringList{"137:open", "140:closed", "141:closed", "145:closed",
                       "140=",     "141=",       "145="};
    // While loading, the same states are set but 140, 141 and 145 keep their texts.
    QTest::addRow("balance in favour while loading keeps the texts")
        << filled + QStringList{"138=(500)", "139=0"} << true
        << QStringList{"137:open", "140:closed", "141:closed", "145:closed",
                       "140=700",  "141=100",    "145=50"};
    // Entering the inflation result after the balance gives the same states as before it, so the
    // order of these entries does not matter.
    QTest::addRow("inflation result appears with a balance for the agency")
        << QStringList{"139=1,500", "481=200"} << false
        << QStringList{"140:open", "141:open", "145:open"};
    QTest::addRow("inflation result appears without a balance for the agency")
        << QStringList{"138=(500)", "139=0", "481=200"} << false
        << QStringList{"137:open", "140:closed", "141:closed", "145:closed"};
    // Clearing 481 closes and empties 140 only; 141 keeps "100" and 145 stays open.
    QTest::addRow("inflation result cleared closes and empties 140 only")
        << filled + QStringList{"481="} << false
        << QStringList{"140:closed", "140=", "141:open", "141=100", "145:open"};
}

void TestBoxDispatch::debtBoxStates()
{
    QFETCH(QStringList, entries);
    QFETCH(bool, loading);
    QFETCH(QStringList, expected);
    BoxFixture f;
    // For loading rows, the entries before "138=(500)" are typed normally so the boxes fill, and
    // only the rest run under bCargando; rows without that entry get -1 and take the else branch.
    const qsizetype split = entries.indexOf(QStringLiteral("138=(500)"));
    if (loading && split > 0) {
        f.enter(entries.mid(0, split));
        f.model.state().bCargando = true;
        f.enter(entries.mid(split));
    } else {
        f.enter(entries);
    }
    const QStringList wrong = mismatches(f.model, expected);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u"; ")));
}

void TestBoxDispatch::refundChoice_data()
{
    QTest::addColumn<QStringList>("balances");
    QTest::addColumn<QString>("state");

    // 137 closes with a balance for the agency or with both balances at zero, and opens with a
    // balance in favour or when no balance has been computed.
    QTest::addRow("balance for the agency closes") << QStringList{"139=1,500"} << "closed";
    QTest::addRow("both balances zero close") << QStringList{"138=0", "139=0"} << "closed";
    QTest::addRow("balance in favour opens") << QStringList{"138=(500)", "139=0"} << "open";
    QTest::addRow("nothing computed opens") << QStringList{} << "open";
}

void TestBoxDispatch::refundChoice()
{
    QFETCH(QStringList, balances);
    QFETCH(QString, state);
    BoxFixture f;
    f.enter(balances);
    // Put 137 in the other state, then let its own change decide.
    if (state == u"open")
        f.model.closeBox(137);
    else
        f.model.openBox(137);

    // Writing 137 itself makes the model settle its state again from the balances.
    f.enter({"137=1"});

    QCOMPARE(stateOf(f.model, 137), state);
}

void TestBoxDispatch::rucRule_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("contributor");
    QTest::addColumn<QString>("ruc");
    QTest::addColumn<bool>("loading");
    QTest::addColumn<QStringList>("messages");

    // A ten-character value is not checked; 208 refuses an invalid number, 231 accepts someone
    // else's valid one, 232 refuses the contributor's own RUC, an invalid own number gets both
    // messages in that order, and loading suppresses both checks.
    const QString invalid = QStringLiteral("El RUC no es Válido.");
    const QString same = QStringLiteral("El RUC no puede ser igual al RUC del Contribuyente.");
    QTest::addRow("ten digits are not tested")
        << 208 << validRuc << invalidRuc.left(10) << false << QStringList{};
    QTest::addRow("invalid number")
        << 208 << validRuc << invalidRuc << false << QStringList{invalid};
    QTest::addRow("valid number of someone else")
        << 231 << validRuc << otherValidRuc << false << QStringList{};
    QTest::addRow("contributor's own number")
        << 232 << validRuc << validRuc << false << QStringList{same};
    QTest::addRow("invalid and the contributor's own number")
        << 208 << invalidRuc << invalidRuc << false << QStringList{invalid, same};
    QTest::addRow("no test while loading")
        << 208 << invalidRuc << invalidRuc << true << QStringList{};
}

void TestBoxDispatch::rucRule()
{
    QFETCH(int, box);
    QFETCH(QString, contributor);
    QFETCH(QString, ruc);
    QFETCH(bool, loading);
    QFETCH(QStringList, messages);
    BoxFixture f;
    f.model.state().sRuc = contributor;
    f.model.state().bCargando = loading;

    f.model.setText(box, ruc);

    QCOMPARE(messageTexts(f.messages), messages);
    QStringList events;
    // Each message must carry BoxModel::Caption and a critical icon and be followed by two view
    // events, SSTab1 to page 5 and focus on the box; two messages therefore expect four events.
    for (const auto &shown : f.messages.shown) {
        QCOMPARE(shown.title, BoxModel::Caption);
        QCOMPARE(shown.icon, MessageSink::Icon::Critical);
        events << QStringLiteral("tab SSTab1 5") << QStringLiteral("focus %1").arg(box);
    }
    QCOMPARE(f.view.events, events);
}

void TestBoxDispatch::legalRepresentativeRuc_data()
{
    QTest::addColumn<QString>("documentType");
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("loading");
    QTest::addColumn<bool>("refused");

    // Box 226 is checked only when cboTipDocRepLegal holds the RUC type, and unlike boxes 208 to
    // 232 the contributor's own RUC (validRuc equals sRuc here) passes.
    QTest::addRow("invalid RUC") << "06  -  REG. UNICO DE CONTRIBUYENTES" << invalidRuc << false
                                 << true;
    QTest::addRow("valid RUC") << "06  -  REG. UNICO DE CONTRIBUYENTES" << validRuc << false
                               << false;
    QTest::addRow("other document type is never tested")
        << "01  -  DOC. NACIONAL DE IDENTIDAD" << invalidRuc << false << false;
    QTest::addRow("contributor's own RUC passes")
        << "06  -  REG. UNICO DE CONTRIBUYENTES" << validRuc << false << false;
    QTest::addRow("no test while loading")
        << "06  -  REG. UNICO DE CONTRIBUYENTES" << invalidRuc << true << false;
}

void TestBoxDispatch::legalRepresentativeRuc()
{
    QFETCH(QString, documentType);
    QFETCH(QString, number);
    QFETCH(bool, loading);
    QFETCH(bool, refused);
    BoxFixture f;
    f.model.state().sRuc = validRuc;
    f.model.state().cboTipDocRepLegal = documentType;
    f.model.state().bCargando = loading;

    f.model.setText(226, number);

    if (refused) {
        QCOMPARE(messageTexts(f.messages), QStringList{"El RUC no es válido."});
        // A refusal moves SSTab1 to page 5 and SSTab4 to page 0 before focusing 226.
        QCOMPARE(f.view.events, (QStringList{"tab SSTab1 5", "tab SSTab4 0", "focus 226"}));
    } else {
        QVERIFY(f.messages.shown.isEmpty());
        QVERIFY(f.view.events.isEmpty());
    }
}

void TestBoxDispatch::percentages_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("loading");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("tabsMoved");

    const QString one = QStringLiteral("El Porcentaje no puede ser mayor a 100%.");
    const QString sum = QStringLiteral("La suma de porcentajes no puede ser mayor a 100%.");
    // 60 plus 41 gives 101, which raises only the sum message; a single box of 150 raises the
    // per-box message and then the sum message; exactly 100, alone or summed, passes; loading
    // moves the tabs but shows nothing.
    QTest::addRow("sum of 101") << QStringList{"265=60", "266=41"} << false << QStringList{sum}
                                << true;
    QTest::addRow("sum of exactly 100")
        << QStringList{"265=60", "267=40"} << false << QStringList{} << false;
    QTest::addRow("one box above 100")
        << QStringList{"269=150"} << false << QStringList{one, sum} << true;
    QTest::addRow("one box of 100") << QStringList{"268=100"} << false << QStringList{} << false;
    QTest::addRow("while loading the tabs move without messages")
        << QStringList{"265=150"} << true << QStringList{} << true;
}

void TestBoxDispatch::percentages()
{
    QFETCH(QStringList, entries);
    QFETCH(bool, loading);
    QFETCH(QStringList, messages);
    QFETCH(bool, tabsMoved);
    BoxFixture f;
    f.model.state().bCargando = loading;

    f.enter(entries);

    QCOMPARE(messageTexts(f.messages), messages);
    // A refusal leaves SSTab1 on page 5 and SSTab4 on page 1; otherwise both stay on page 0.
    QCOMPARE(f.model.state().currentTab(TabControl::SSTab1), tabsMoved ? 5 : 0);
    QCOMPARE(f.model.state().currentTab(TabControl::SSTab4), tabsMoved ? 1 : 0);
}

void TestBoxDispatch::exclusivePair_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("loading");
    QTest::addColumn<MessageSink::Answer>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("focus");

    // box is the one just typed and partner the one already filled; the question asks whether to
    // keep box.
    const auto question = [](int box, int partner) {
        return QStringLiteral("Las casillas %1 y %2 son excluyentes.\nDesea registrar "
                              "información en la casilla %1?.")
            .arg(box)
            .arg(partner);
    };
    // Yes keeps the typed box and empties its partner, No does the reverse, and focusBox goes to
    // the box kept; totals follow what remains, e.g. 356 and 358 become "(5)" after Yes and stay
    // "1,000" after No.
    QTest::addRow("equity kept in the box typed")
        << "352=1,000"
        << "353=5" << false << MessageSink::Answer::Yes << question(353, 352)
        << QStringList{"352=", "353=5", "356=(5)", "358=(5)"} << 353;
    QTest::addRow("equity kept in the partner")
        << "352=1,000"
        << "353=5" << false << MessageSink::Answer::No << question(353, 352)
        << QStringList{"352=1,000", "353=", "356=1,000", "358=1,000"} << 352;
    QTest::addRow("adjusted profit and loss of the year")
        << "455=(300)"
        << "454=2" << false << MessageSink::Answer::Yes << question(454, 455)
        << QStringList{"455=", "454=2", "456=2"} << 454;
    QTest::addRow("inflation results")
        << "481=200"
        << "483=7" << false << MessageSink::Answer::No << question(483, 481)
        << QStringList{"481=200", "483=", "484=200"} << 481;
    // The exclusive rule also covers the plain text boxes 211 and 212, not only amounts.
    QTest::addRow("registration numbers are texts")
        << "211=ABC-1"
        << "212=X" << false << MessageSink::Answer::Yes << question(212, 211)
        << QStringList{"211=", "212=X"} << 212;
    // The question is still asked while loading; this row checks only the two boxes, not the
    // totals.
    QTest::addRow("asked also while loading")
        << "352=1,000"
        << "353=5" << true << MessageSink::Answer::Yes << question(353, 352)
        << QStringList{"352=", "353=5"} << 353;
}

void TestBoxDispatch::exclusivePair()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, loading);
    QFETCH(MessageSink::Answer, answer);
    QFETCH(QString, question);
    QFETCH(QStringList, expected);
    QFETCH(int, focus);
    BoxFixture f;
    f.model.state().bCargando = loading;
    f.enter({first});
    // The answer is queued before the conflicting entry so that the question it raises gets this
    // reply.
    f.messages.answers.enqueue(answer);

    f.enter({second});

    // Exactly one question is raised for the conflicting entry.
    QCOMPARE(f.messages.shown.size(), 1);
    const auto &shown = f.messages.shown.first();
    QCOMPARE(shown.text, question);
    QCOMPARE(shown.title, BoxModel::Caption);
    QCOMPARE(shown.icon, MessageSink::Icon::Question);
    QCOMPARE(shown.buttons, MessageSink::Buttons::YesNo);
    QCOMPARE(f.model.state().focusBox, focus);
    const QStringList wrong = mismatches(f.model, expected);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u"; ")));
}

void TestBoxDispatch::pairWithoutConflictAsksNothing()
{
    BoxFixture f;
    // A partner that is empty, zero or "(0)" is no conflict: 353=0 after 352, 355=(0) with 354
    // empty, and 212 after an empty 211 raise no question, and 352 keeps "1,000".
    f.enter({"352=1,000", "353=0", "354=", "355=(0)", "211=", "212=X"});
    QVERIFY(f.messages.shown.isEmpty());
    QCOMPARE(f.model.text(352), QStringLiteral("1,000"));
}

void TestBoxDispatch::sumaAcogimiento()
{
    TestWorkspace ws(false);
    // error() explains why the workspace could not be set up.
    QVERIFY2(ws.isValid(), qPrintable(ws.error()));
    Session &s = ws.session();
    BoxModel model(s);
    model.state().sRuc = validRuc;

    // With no rows in the table, the sum is a null QString rather than "0".
    QCOMPARE(model.SumaAcogimiento(), QString());

    const QString insert = QStringLiteral(
        "INSERT INTO TMPF935REPROV (Tip_Doc_d, doc_id_d, periodo, Formulario, cod_bien,"
        " tip_doc_prov, doc_id_prov, des_doc_prov, mto_acogim) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // Two rows belong to the declaring contributor as doc_id_d, 1500 and 2500, giving "4,000"; the
    // third row has the two RUCs swapped, and its 9000 is not counted.
    QVERIFY_DB(s.gdbBase.exec(
        insert, {6, validRuc, "2001", "0935", "01", 6, otherValidRuc, "RUC", "1500"}));
    QVERIFY_DB(s.gdbBase.exec(
        insert, {6, validRuc, "2001", "0935", "02", 6, otherValidRuc, "RUC", "2500"}));
    QVERIFY_DB(s.gdbBase.exec(
        insert, {6, otherValidRuc, "2001", "0935", "01", 6, validRuc, "RUC", "9000"}));

    QCOMPARE(model.SumaAcogimiento(), QStringLiteral("4,000"));
}

QTEST_GUILESS_MAIN(TestBoxDispatch)
#include "tst_boxdispatch.moc"
