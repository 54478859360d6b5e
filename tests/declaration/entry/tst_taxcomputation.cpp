/*
 * Tests the regime decision and the tax formulas around box 113. applyRegime turns a named regime
 * into option answers on a FormState, and decideTaxRegime is checked against it directly. The
 * other cases build a Form, choose a regime and type the profit in box 100. They then read the
 * taxable income, the rate in gsTasa, the tax, and the lock state of boxes 112 and 113. Some cases
 * replace or null entries of Formulas, or pass an empty Formulas, and call single formulas such as
 * Calcular151 or Calcular152 directly.
 */
#include "boxmodel.h"
#include "session.h"
#include "taxcomputation.h"
#include "testworkspace.h"

#include <QTest>

namespace {

const QString kRuc = QStringLiteral("20999999991");

// A regime as the identification page leaves it.
void applyRegime(FormState &s, const QString &regime)
{
    // Domiciled, with no to exoneration, agreement and agrarian promotion:
    // the Amazonía page is shown.
    s.OptDomiciliado.selected = 1;
    // Every regime starts from these same base answers; each branch below changes only what sets
    // it apart.
    s.OptTipoCont.selected = 0;
    s.OptConvEstab.selected = 0;
    s.OptAgraria.selected = 0;
    s.tabVisible[size_t(TabControl::SSTab2)][2] = true;
    if (regime == u"exonerated") {
        s.OptTipoCont.selected = 1;
    } else if (regime == u"exonerated flag") {
        // -1 leaves the option unanswered, so the decision has to come from the stored flag
        // string; the other "flag" variants work the same way.
        s.OptTipoCont.selected = -1;
        s.sExonerado = QStringLiteral("1");
    } else if (regime == u"agreement") {
        s.OptConvEstab.selected = 1;
    } else if (regime == u"not domiciled") {
        s.OptDomiciliado.selected = 0;
    } else if (regime == u"not domiciled flag") {
        s.OptDomiciliado.selected = -1;
        s.sDomiciliado = QStringLiteral("0");
    } else if (regime == u"agrarian") {
        s.OptAgraria.selected = 1;
    } else if (regime == u"agrarian flag") {
        s.OptAgraria.selected = -1;
        s.sAgrario = QStringLiteral("1");
    } else if (regime == u"general") {
        s.OptUbicAmazonia.selected = 0;
        s.OptLeyAmazonia.selected = 0;
    } else if (regime == u"zone 1") {
        s.OptUbicAmazonia.selected = 1;
        s.OptDomFiscal.selected = 1;
        s.OptZona.selected = 0;
    } else if (regime == u"zone 2") {
        s.OptLeyAmazonia.selected = 1;
        s.OptDomFiscal.selected = 1;
        s.OptZona.selected = 1;
    } else if (regime == u"no zone") {
        // OptZona stays unanswered here.
        s.OptUbicAmazonia.selected = 1;
        s.OptDomFiscal.selected = 1;
    } else if (regime == u"amazon without fiscal domicile") {
        s.OptUbicAmazonia.selected = 1;
        s.OptDomFiscal.selected = 0;
    } else if (regime == u"hidden amazon page") {
        s.OptUbicAmazonia.selected = 0;
        s.OptLeyAmazonia.selected = 0;
        s.tabVisible[size_t(TabControl::SSTab2)][2] = false;
    } else if (regime != u"unanswered") {
        qFatal("unknown regime");
    }
}

// A declaration form's boxes on a fresh demo workspace.
struct Form
{
    // ws is declared before m, so it is built first and m can take its session in the initializer
    // list. The standard formulas are used unless a test passes its own.
    explicit Form(Formulas formulas = Formulas::standard()) : m(ws.session(), std::move(formulas))
    {
        m.state().sRuc = kRuc;
    }
    TestWorkspace ws;
    BoxModel m;
};

// A box counts as locked only when it is also enabled and light grey; a disabled box does not
// count.
bool isLocked(const BoxModel &m, int box)
{
    return m.boxes().isEnabled(box) && m.boxes().isLocked(box) &&
           m.boxes().backColor(box) == BoxColor::LightGrey;
}

} // namespace

class tst_TaxComputation : public QObject
{
    Q_OBJECT

  private slots:
    void regimeDecision_data();
    void regimeDecision();
    void totalTax_data();
    void totalTax();
    void taxLossGivesZeroTax_data();
    void taxLossGivesZeroTax();
    void generalRateAddsReinvestedTax();
    void failedReinvestmentReadKeepsBox112();
    void stabilityAgreementLeavesTaxToUser();
    void switchingRegimeUsesNewRate();
    void netResultAndTaxableIncome_data();
    void netResultAndTaxableIncome();
    void emptyResultEmptiesChain();
    void nonReinvestedIncome();
    void rateInForceAppliesToNonReinvestedIncome();
};

void tst_TaxComputation::regimeDecision_data()
{
    QTest::addColumn<QString>("regime");
    QTest::addColumn<TaxRegime>("expected");

    QTest::addRow("exoneration answered") << "exonerated" << TaxRegime::Exonerated;
    QTest::addRow("exoneration loaded as flag") << "exonerated flag" << TaxRegime::Exonerated;
    QTest::addRow("stability agreement") << "agreement" << TaxRegime::StabilityAgreement;
    QTest::addRow("not domiciled") << "not domiciled" << TaxRegime::NotDomiciled;
    QTest::addRow("not domiciled loaded as flag")
        << "not domiciled flag" << TaxRegime::NotDomiciled;
    QTest::addRow("agrarian promotion") << "agrarian" << TaxRegime::Agrarian;
    QTest::addRow("agrarian loaded as flag") << "agrarian flag" << TaxRegime::Agrarian;
    QTest::addRow("both amazon questions no") << "general" << TaxRegime::General;
    QTest::addRow("located in the amazon, zone 1") << "zone 1" << TaxRegime::AmazonZone1;
    QTest::addRow("amazon-law activities, zone 2") << "zone 2" << TaxRegime::AmazonZone2;
    QTest::addRow("fiscal domicile there, no zone") << "no zone" << TaxRegime::AmazonNoZone;
    // Without the fiscal domicile the Amazon answers fall back to the general regime; a hidden
    // page or missing answers leave the regime undecided.
    QTest::addRow("amazon without fiscal domicile there")
        << "amazon without fiscal domicile" << TaxRegime::General;
    QTest::addRow("amazon page hidden") << "hidden amazon page" << TaxRegime::Undecided;
    QTest::addRow("amazon questions unanswered") << "unanswered" << TaxRegime::Undecided;
}

void tst_TaxComputation::regimeDecision()
{
    QFETCH(QString, regime);
    QFETCH(TaxRegime, expected);
    FormState s;
    applyRegime(s, regime);
    QCOMPARE(decideTaxRegime(s), expected);

    // Exoneration is tested first: it wins over every later answer.
    s.OptTipoCont.selected = 1;
    QCOMPARE(decideTaxRegime(s), TaxRegime::Exonerated);
}

void tst_TaxComputation::totalTax_data()
{
    QTest::addColumn<QString>("regime");
    QTest::addColumn<QString>("profit");
    QTest::addColumn<QString>("tax");
    QTest::addColumn<QString>("tasa");
    QTest::addColumn<bool>("locked113");
    QTest::addColumn<bool>("locked112");
    // Adds one row from plain strings. tasa is the expected gsTasa, with "kept" where the test's
    // preset value must survive.
    const auto row = [](const char *name, const char *regime, const char *profit, const char *tax,
                        const char *tasa, bool locked113, bool locked112) {
        QTest::addRow("%s", name) << QString::fromUtf8(regime) << QString::fromUtf8(profit)
                                  << QString::fromUtf8(tax) << QString::fromUtf8(tasa) << locked113
                                  << locked112;
    };

    // 15% of 10 is 1.5, rounded half away from zero to 2; 15% of 1,000,003 is 150,000.45, rounded
    // down to 150,000.
    row("agrarian 10 rounds half away to 2", "agrarian", "10", "2", "15", true, true);
    row("agrarian 1,000,003 gives 150,000", "agrarian", "1000003", "150,000", "15", true, true);
    // 5% of 99 is 4.95 and rounds to 5, 10% of 1,000 is 100, and 30% of 1,000,005 is 300,001.5,
    // which rounds to 300,002. Under the general regime 112 stays open.
    row("zone 2 99 rounds 4.95 to 5", "zone 2", "99", "5", "5", true, true);
    row("zone 1 1,000 gives 100", "zone 1", "1000", "100", "10", true, true);
    row("general 1,000,005 gives 300,002", "general", "1000005", "300,002", "30", true, false);
    row("exonerated pays nothing, rate kept", "exonerated", "50000", "0", "kept", true, true);
    // Where no rate applies the lock state of 113 is left as it was.
    row("amazon page hidden, rate kept", "hidden amazon page", "50000", "0", "kept", false, false);
    row("questions unanswered, rate kept", "unanswered", "50000", "0", "kept", false, false);
    // A fiscal domicile without a zone gets no rate, yet 112 is locked as under the special rates.
    row("fiscal domicile but no zone, rate kept", "no zone", "50000", "0", "kept", false, true);
}

void tst_TaxComputation::totalTax()
{
    QFETCH(QString, regime);
    QFETCH(QString, profit);
    QFETCH(QString, tax);
    QFETCH(QString, tasa);
    QFETCH(bool, locked113);
    QFETCH(bool, locked112);
    Form f;
    applyRegime(f.m.state(), regime);
    // A marker rate: rows whose regime sets no rate expect to read it back unchanged.
    f.m.session().gsTasa = QStringLiteral("kept");

    f.m.setText(100, profit);

    QCOMPARE(f.m.text(113), tax);
    QCOMPARE(f.m.session().gsTasa, tasa);
    QCOMPARE(isLocked(f.m, 113), locked113);
    QCOMPARE(isLocked(f.m, 112), locked112);
    // A locked 112 must also be empty.
    if (locked112)
        QCOMPARE(f.m.text(112), QString());
}

void tst_TaxComputation::taxLossGivesZeroTax_data()
{
    QTest::addColumn<QString>("regime");
    QTest::addRow("agrarian") << "agrarian";
    QTest::addRow("zone 1") << "zone 1";
    QTest::addRow("general") << "general";
}

void tst_TaxComputation::taxLossGivesZeroTax()
{
    QFETCH(QString, regime);
    Form f;
    applyRegime(f.m.state(), regime);
    // A loss in 101 passes to 111 and leaves taxable income and tax at 0 in each listed regime.
    f.m.setText(101, QStringLiteral("(500)"));

    QCOMPARE(f.m.text(111), QStringLiteral("(500)"));
    QCOMPARE(f.m.text(110), QStringLiteral("0"));
    QCOMPARE(f.m.text(113), QStringLiteral("0"));
}

void tst_TaxComputation::generalRateAddsReinvestedTax()
{
    Form f;
    // One reinvestment row of 1,000 for this taxpayer, which is the amount expected in 112.
    QVERIFY_DB(f.m.session().gdbBase.exec(
        QStringLiteral("INSERT INTO TMPF935REPROV (Tip_Doc_d, doc_id_d, periodo, Formulario,"
                       " cod_bien, tip_doc_prov, doc_id_prov, des_doc_prov, mto_adquisic,"
                       " mto_acogim) VALUES (6, ?, '2001', '0935', '01', 6, ?, 'RUC', ?, ?)"),
        {kRuc, QStringLiteral("20100000001"), QStringLiteral("5000"), QStringLiteral("1000")}));
    applyRegime(f.m.state(), QStringLiteral("general"));

    // 112 = 1,000 from the row, shown cyan, and 151 = 1,001,005 - 1,000 = 1,000,005. 152 = 30% of
    // that = 300,001.5, rounded to 300,002, and 113 = 300,002 + the 200 of 153 = 300,202.
    f.m.setText(100, QStringLiteral("1001005"));

    QCOMPARE(f.m.text(110), QStringLiteral("1,001,005"));
    QCOMPARE(f.m.text(112), QStringLiteral("1,000"));
    QCOMPARE(f.m.boxes().backColor(112), BoxColor::Cyan);
    QCOMPARE(f.m.text(151), QStringLiteral("1,000,005"));
    QCOMPARE(f.m.text(152), QStringLiteral("300,002"));
    QCOMPARE(f.m.text(153), QStringLiteral("200"));
    QCOMPARE(f.m.text(113), QStringLiteral("300,202"));
}

void tst_TaxComputation::failedReinvestmentReadKeepsBox112()
{
    Form f;
    applyRegime(f.m.state(), QStringLiteral("general"));
    // 112 is written into the store first; dropping the table then makes the reinvestment read
    // fail.
    f.m.boxes().setText(112, QStringLiteral("1,000"));
    QVERIFY_DB(f.m.session().gdbBase.exec(QStringLiteral("DROP TABLE TMPF935REPROV")));

    f.m.setText(100, QStringLiteral("1001005"));

    // The failed read leaves 112 as it was and reports the SQL error, naming the table, through
    // the message sink.
    QCOMPARE(f.m.text(112), QStringLiteral("1,000"));
    QVERIFY(!f.ws.messages.shown.isEmpty());
    QCOMPARE(f.ws.messages.shown.last().title, QStringLiteral("Error al Ejecutar Sentencia SQL"));
    QVERIFY(f.ws.messages.shown.last().text.contains(QStringLiteral("TMPF935REPROV")));
}

void tst_TaxComputation::stabilityAgreementLeavesTaxToUser()
{
    int runs151 = 0;
    Formulas formulas = Formulas::standard();
    // Wraps the standard Calcular151 so its runs are counted while it still computes 151.
    formulas.Calcular151 = [&runs151](BoxModel &m) {
        ++runs151;
        Calcular151(m);
    };
    Form f(formulas);
    applyRegime(f.m.state(), QStringLiteral("agreement"));
    // Under the agreement 151 still follows 100, giving 10,000.
    f.m.setText(100, QStringLiteral("10000"));
    QCOMPARE(f.m.text(151), QStringLiteral("10,000"));
    // 112 cannot be kept filled under the agreement: its own cascade reruns
    // Calcular113, which empties it again.
    f.m.setText(112, QStringLiteral("300"));
    QCOMPARE(f.m.text(112), QString());
    // 113 is typed by hand and an unusual rate is set; runs151 is reset so that only the direct
    // Calcular113 below is counted.
    f.m.setText(113, QStringLiteral("1,234"));
    f.m.session().gsTasa = QStringLiteral("100");
    runs151 = 0;

    // Under the agreement Calcular113 computes nothing: it runs no 151, keeps the typed 113 open
    // and white, keeps 112 empty and locked, leaves 152 empty and does not touch gsTasa.
    Calcular113(f.m);

    QCOMPARE(runs151, 0);
    QCOMPARE(f.m.text(113), QStringLiteral("1,234"));
    QVERIFY(f.m.boxes().isEnabled(113));
    QVERIFY(!f.m.boxes().isLocked(113));
    QCOMPARE(f.m.boxes().backColor(113), BoxColor::White);
    QCOMPARE(f.m.text(112), QString());
    QVERIFY(isLocked(f.m, 112));
    QCOMPARE(f.m.text(152), QString());
    QCOMPARE(f.m.session().gsTasa, QStringLiteral("100"));
}

void tst_TaxComputation::switchingRegimeUsesNewRate()
{
    Form f;
    applyRegime(f.m.state(), QStringLiteral("agrarian"));
    // 15% of 10,000 = 1,500 under agrarian promotion.
    f.m.setText(100, QStringLiteral("10000"));
    QCOMPARE(f.m.text(113), QStringLiteral("1,500"));

    // The answer "No" to agrarian promotion, with both Amazonía questions
    // answered "No", reruns the three formulas as the option handler does.
    f.m.state().OptAgraria.selected = 0;
    f.m.state().OptUbicAmazonia.selected = 0;
    f.m.state().OptLeyAmazonia.selected = 0;
    f.m.Calcular113();
    f.m.Calcular152();
    f.m.Calcular153();

    // The general rate of 30 now gives 3,000 in both 152 and 113.
    QCOMPARE(f.m.session().gsTasa, QStringLiteral("30"));
    QCOMPARE(f.m.text(152), QStringLiteral("3,000"));
    QCOMPARE(f.m.text(113), QStringLiteral("3,000"));
}

void tst_TaxComputation::netResultAndTaxableIncome_data()
{
    QTest::addColumn<QString>("profit");
    QTest::addColumn<QString>("deductions586");
    QTest::addColumn<QString>("box108");
    QTest::addColumn<QString>("box150");
    QTest::addColumn<QStringList>("expected"); // 105, 106, 107, 110, 111, 112, 151
    const auto row = [](const char *name, const char *profit, const char *deductions586,
                        const char *box108, const char *box150, const QStringList &expected) {
        QTest::addRow("%s", name) << QString::fromUtf8(profit) << QString::fromUtf8(deductions586)
                                  << QString::fromUtf8(box108) << QString::fromUtf8(box150)
                                  << expected;
    };

    // A 5,000 profit less 7,000 of annex deductions: 105 = (7,000), 107 and 111 hold the -2,000,
    // and 106, 110 and 151 are 0.
    row("deductions above the profit", "5000", "7000", "", "",
        {"(7,000)", "0", "(2,000)", "0", "(2,000)", "0", "0"});
    // 108 typed first gives 110 "0" for a moment, which forces 112 to "0".
    row("losses and amazon investment offset", "10000", "", "(4,000)", "1,000",
        {"(0)", "10,000", "(0)", "5,000", "(0)", "0", "5,000"});
    // In the row above, 10,000 less the 4,000 of 108 and the 1,000 of 150 leaves 110 = 5,000. Here
    // 1,000 less 5,000 stops 110 at 0 and carries the -4,000 into 111.
    row("offsets above the net income", "1000", "", "(5,000)", "",
        {"(0)", "1,000", "(0)", "0", "(4,000)", "0", "0"});
    row("zero profit", "0", "", "", "", {"(0)", "0", "(0)", "0", "(0)", "0", "0"});
}

void tst_TaxComputation::netResultAndTaxableIncome()
{
    QFETCH(QString, profit);
    QFETCH(QString, deductions586);
    QFETCH(QString, box108);
    QFETCH(QString, box150);
    QFETCH(QStringList, expected);
    Form f;
    // The hidden page leaves the regime undecided, as in regimeDecision.
    applyRegime(f.m.state(), QStringLiteral("hidden amazon page"));
    // An empty deductions value means no annex row is inserted.
    if (!deductions586.isEmpty()) {
        QVERIFY_DB(f.m.session().gdbBase.exec(
            QStringLiteral("INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla,"
                           " i_valor, idcasilla) VALUES (?, 6, '2001', '0935', '586', ?, '01')"),
            {kRuc, deductions586}));
    }
    // 108 and 150 are typed before the profit, so each case also depends on the formulas coping
    // with that order.
    f.m.setText(108, box108);
    f.m.setText(150, box150);

    f.m.setText(100, profit);

    const QList<int> boxes{105, 106, 107, 110, 111, 112, 151};
    for (qsizetype i = 0; i < boxes.size(); ++i)
        QCOMPARE(f.m.text(boxes[i]) + u'@' + QString::number(boxes[i]),
                 expected[i] + u'@' + QString::number(boxes[i]));
    // Whenever taxable income is 0, 112 must be locked.
    if (f.m.text(110) == u"0")
        QVERIFY(isLocked(f.m, 112));
}

void tst_TaxComputation::emptyResultEmptiesChain()
{
    // Without the annex sums, which always fill 103 and 105.
    Formulas formulas = Formulas::standard();
    // A null entry drops that formula from the chain.
    formulas.Calcular103105 = nullptr;
    Form f(formulas);
    applyRegime(f.m.state(), QStringLiteral("general"));
    f.m.setText(100, QStringLiteral("1000"));
    // 30% of 1,000 = 300 shows the chain ran before the profit is cleared.
    QCOMPARE(f.m.text(152), QStringLiteral("300"));

    f.m.setText(100, QString());

    // Each of these boxes must be empty, not 0.
    for (int box : {106, 107, 110, 111, 151, 152})
        QCOMPARE(f.m.text(box) + u'@' + QString::number(box), u'@' + QString::number(box));
}

void tst_TaxComputation::nonReinvestedIncome()
{
    // With an empty Formulas the operands are set by hand and Calcular151 is called directly.
    Form f(Formulas{});
    f.m.setText(110, QStringLiteral("1,000"));
    f.m.setText(111, QStringLiteral("(0)"));
    f.m.setText(112, QStringLiteral("300"));
    // 151 = 110 - 112 = 1,000 - 300 = 700.
    Calcular151(f.m);
    QCOMPARE(f.m.text(151), QStringLiteral("700"));

    f.m.setText(112, QStringLiteral("1,300"));
    // 1,000 - 1,300 is held at 0.
    Calcular151(f.m);
    QCOMPARE(f.m.text(151), QStringLiteral("0"));

    f.m.setText(110, QString());
    // An empty 110 makes 151 empty rather than 0.
    Calcular151(f.m);
    QCOMPARE(f.m.text(151), QString());
}

void tst_TaxComputation::rateInForceAppliesToNonReinvestedIncome()
{
    Form f(Formulas{});
    f.m.setText(151, QStringLiteral("1,000,005"));
    f.m.setText(112, QStringLiteral("1,000"));
    f.m.session().gsTasa = QStringLiteral("100");
    // At a rate of "100", 152 equals 151, and 153 still gives 200 for 112 = 1,000.
    Calcular152(f.m);
    Calcular153(f.m);
    QCOMPARE(f.m.text(152), QStringLiteral("1,000,005"));
    QCOMPARE(f.m.text(153), QStringLiteral("200"));

    f.m.session().gsTasa.clear();
    // An empty rate gives 0 in 152.
    Calcular152(f.m);
    QCOMPARE(f.m.text(152), QStringLiteral("0"));

    // With the agreement flag set, 152 is left empty instead.
    f.m.state().sConvenio = QStringLiteral("1");
    Calcular152(f.m);
    QCOMPARE(f.m.text(152), QString());
}

QTEST_GUILESS_MAIN(tst_TaxComputation)
#include "tst_taxcomputation.moc"
