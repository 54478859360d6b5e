/*
 * Tests the advance-payment credit in box 128, the annex sums in boxes 103 and 105, and the
 * price-index factor arithmetic beneath them. The pure cases call PriceIndexFactor and
 * advancePaymentMonth directly, with numbers held in ten-thousandths. The other cases build a
 * Form, whose BoxModel runs on a test workspace database, and insert ACTA, HACTA, DET, HDET or
 * PARAM '975' index rows. They then read box texts, either after calling Calcular128_131 or
 * Calcular103105 directly or after a setText whose cascade recomputes the boxes. Dropped tables
 * check that a failing read keeps the box texts and shows one error message per keystroke.
 */
#include "advancepayments.h"
#include "boxmodel.h"
#include "priceindexfactor.h"
#include "session.h"
#include "testworkspace.h"

#include <QSqlQuery>
#include <QTest>

namespace {

// Every inserted row and the model state carry this RUC, so the model's reads find exactly the
// rows a case inserts.
const QString kRuc = QStringLiteral("20999999991");
// 102.3456, the December index of the cases.
constexpr qint64 kIndiceDic = 1023456;

// The values of one ACTA or HACTA row, as text; a blank " " amount adds nothing, so {"200106", "
// ", "100", "20", "3"} counts 123.
struct Payment
{
    // The month paid, as YYYYMM, within the fifteen months that advancePaymentMonth spans from
    // period 2001.
    QString perPag;
    QString saluti;
    QString compen;
    QString otrcre;
    QString pagoR;
};

// A model on a test workspace, with the RUC and the December index set and the workspace's own
// '975' index rows removed.
struct Form
{
    Form() : m(ws.session())
    {
        m.state().sRuc = kRuc;
        m.session().gcIndiceDic = kIndiceDic;
        // Only the indexes each case names.
        exec(QStringLiteral("DELETE FROM PARAM WHERE Numero = '975'"));
    }

    // Runs SQL with bound parameters and fails the current test with the driver's description on
    // error; QVERIFY2 returns only from this helper, so the caller goes on after a failure.
    void exec(const QString &sql, const QVariantList &params = {})
    {
        const DbError e = m.session().gdbBase.exec(sql, params);
        QVERIFY2(!e.isError(), qPrintable(e.description));
    }
    // Adds an index row to PARAM '975'; argumento is the month YYYYMM and funcion the index text,
    // e.g. "100.0000" for 200101, which gives factor 1.024 against 102.3456.
    void index(const QString &argumento, const QString &funcion)
    {
        exec(QStringLiteral("INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('975', ?, ?)"),
             {argumento, funcion});
    }
    // A row of the saved form; it counts only while bHistorico is not set.
    void acta(const Payment &p)
    {
        exec(QStringLiteral("INSERT INTO ACTA (DOC_ID_D, TIP_DOC_D, PERIODO, FORMULARIO, PER_PAG,"
                            " saluti, compen, otrcre, pago_r, TIPO_ASIST)"
                            " VALUES (?, 6, '2001', '0935', ?, ?, ?, ?, ?, '4')"),
             {kRuc, p.perPag, p.saluti, p.compen, p.otrcre, p.pagoR});
    }
    // A row of a sent copy; it counts only when bHistorico is set and correl matches sCorrel, as
    // sentCopyReadsHistoryTables checks.
    void hacta(const QString &correl, const Payment &p)
    {
        exec(QStringLiteral("INSERT INTO HACTA (DOC_ID_D, TIP_DOC_D, PERIODO, FORMULARIO, CORREL,"
                            " PER_PAG, saluti, compen, otrcre, pago_r, TIPO_ASIST)"
                            " VALUES (?, 6, '2001', '0935', ?, ?, ?, ?, ?, ?, '4')"),
             {kRuc, correl, p.perPag, p.saluti, p.compen, p.otrcre, p.pagoR});
    }
    // Adds an annex value: table "DET" goes to the saved form, and any other name goes to HDET
    // under correl '01', the copy that sentCopyAnnexSums selects.
    void det(const QString &table, const QString &casilla, const QString &valor)
    {
        if (table == u"DET") {
            exec(QStringLiteral("INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario,"
                                " Casilla, i_valor, idcasilla) VALUES (?, 6, '2001', '0935', ?, ?,"
                                " '01')"),
                 {kRuc, casilla, valor});
        } else {
            exec(QStringLiteral("INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario,"
                                " Correl, Casilla, i_valor, idcasilla, estado) VALUES (6, ?,"
                                " '2001', '0935', '01', ?, ?, '01', 0)"),
                 {kRuc, casilla, valor});
        }
    }

    // Declared before m because members are constructed in declaration order and m's initializer
    // reads ws.session().
    TestWorkspace ws;
    BoxModel m;
};

} // namespace

class tst_AdvancePayments : public QObject
{
    Q_OBJECT

  private slots:
    void factor_data();
    void factor();
    void indexOf_data();
    void indexOf();
    void adjust_data();
    void adjust();
    void months();
    void withoutAdjustmentEveryFactorIsOne();
    void noRowsGiveZero();
    void adjustedMonthsAndMissingIndexes();
    void sentCopyReadsHistoryTables();
    void typedTextIsReplaced();
    void failedReadLeavesBoxAlone();
    void cascadeShowsAFailedReadOnce_data();
    void cascadeShowsAFailedReadOnce();
    void factorText_data();
    void factorText();
    void factorTextRefused_data();
    void factorTextRefused();
    void factorStoredAndReadExactly();
    void annexSums_data();
    void annexSums();
    void sentCopyAnnexSums();
};

void tst_AdvancePayments::factor_data()
{
    QTest::addColumn<qint64>("indiceDic");
    QTest::addColumn<QString>("funcion");
    QTest::addColumn<qint64>("factor");

    // Worked case: 102.3456 / 100 = 1.023456, which rounds to 1.0235 at four decimals and then to
    // 1.024, held as 10240.
    QTest::addRow("1.023456 held as 1.0235 gives 1.024") << kIndiceDic << "100" << qint64(10240);
    QTest::addRow("index text with decimals") << kIndiceDic << "100.0000" << qint64(10240);
    // 1,200,000 / 1,160,000 = 1.034482..., held as 1.0345, whose half at the fourth decimal rounds
    // up to 1.035.
    QTest::addRow("1.03448 held as 1.0345 rounds up to 1.035")
        << qint64(1200000) << "116" << qint64(10350);
    // 1.00045 ties at the fourth decimal and rounds to even, giving 1.0004, which then becomes
    // 1.000 = 10000.
    QTest::addRow("tie at the fourth decimal goes to even first")
        << qint64(1000450) << "100" << qint64(10000);
    QTest::addRow("December itself gives 1") << kIndiceDic << "102.3456" << qint64(10000);
    QTest::addRow("trailing text after the index")
        << kIndiceDic << "100 base 1994" << qint64(10240);
    // A zero, unreadable, empty or missing index gives factor 0, so that month's payments count as
    // nothing.
    QTest::addRow("index 0 gives factor 0") << kIndiceDic << "0" << qint64(0);
    QTest::addRow("index 0.0000 gives factor 0") << kIndiceDic << "0.0000" << qint64(0);
    QTest::addRow("index not a number gives factor 0") << kIndiceDic << "n/d" << qint64(0);
    QTest::addRow("empty index gives factor 0") << kIndiceDic << "" << qint64(0);
    QTest::addRow("December index missing gives factor 0") << qint64(0) << "100" << qint64(0);
}

void tst_AdvancePayments::factor()
{
    QFETCH(qint64, indiceDic);
    QFETCH(QString, funcion);
    QFETCH(qint64, factor);
    QCOMPARE(PriceIndexFactor::factor(indiceDic, funcion), factor);
}

void tst_AdvancePayments::indexOf_data()
{
    QTest::addColumn<QString>("funcion");
    QTest::addColumn<qint64>("index");

    // The text is read in ten-thousandths after trimming blanks, and a fifth decimal of exactly
    // half rounds to even: 102.34565 stays 1023456 and 102.34575 becomes 1023458.
    QTest::addRow("four decimals") << "102.3456" << qint64(1023456);
    QTest::addRow("blanks around") << "  99.8125 " << qint64(998125);
    QTest::addRow("whole number") << "120" << qint64(1200000);
    QTest::addRow("fifth decimal half, to even") << "102.34565" << qint64(1023456);
    QTest::addRow("fifth decimal half, odd goes up") << "102.34575" << qint64(1023458);
    QTest::addRow("no number") << "abc" << qint64(0);
}

void tst_AdvancePayments::indexOf()
{
    QFETCH(QString, funcion);
    QFETCH(qint64, index);
    QCOMPARE(PriceIndexFactor::indexOf(funcion), index);
}

void tst_AdvancePayments::adjust_data()
{
    QTest::addColumn<qint64>("factor");
    QTest::addColumn<qint64>("payments");
    QTest::addColumn<qint64>("updated");

    // adjust multiplies the payments by factor / 10,000 and rounds half away from zero: 10010 ×
    // 500 / 10,000 = 500.5 gives 501, and -500.5 gives -501.
    QTest::addRow("1.001 x 500 is 500.5, rounds to 501")
        << qint64(10010) << qint64(500) << qint64(501);
    QTest::addRow("1.024 x 1,000") << qint64(10240) << qint64(1000) << qint64(1024);
    QTest::addRow("1.003 x 1,166 is 1,169.498") << qint64(10030) << qint64(1166) << qint64(1169);
    QTest::addRow("negative half away from zero") << qint64(10010) << qint64(-500) << qint64(-501);
    QTest::addRow("factor 0") << qint64(0) << qint64(9999) << qint64(0);
}

void tst_AdvancePayments::adjust()
{
    QFETCH(qint64, factor);
    QFETCH(qint64, payments);
    QFETCH(qint64, updated);
    QCOMPARE(PriceIndexFactor::adjust(factor, payments), updated);
}

void tst_AdvancePayments::months()
{
    // Months past 12 fall in the next year: month 15 of 2001 is 200203, the last of the fifteen
    // months read.
    QCOMPARE(advancePaymentMonth(1, QStringLiteral("2001")), QStringLiteral("200101"));
    QCOMPARE(advancePaymentMonth(12, QStringLiteral("2001")), QStringLiteral("200112"));
    QCOMPARE(advancePaymentMonth(13, QStringLiteral("2001")), QStringLiteral("200201"));
    QCOMPARE(advancePaymentMonth(15, QStringLiteral("2001")), QStringLiteral("200203"));
}

void tst_AdvancePayments::withoutAdjustmentEveryFactorIsOne()
{
    Form f;
    // 400 + 600 for January, 100 + 20 + 3 for June and 250 for March 2002 make 1,373, shown in
    // parentheses.
    f.acta({"200101", "400", " ", " ", "600"});
    f.acta({"200106", " ", "100", "20", "3"});
    f.acta({"200203", " ", " ", " ", "250"});

    // Box 481 holds no inflation result, so every month counts with factor 1 whatever the indexes
    // are.
    Calcular128_131(f.m, 128);

    QCOMPARE(f.m.text(128), QStringLiteral("(1,373)"));
}

void tst_AdvancePayments::noRowsGiveZero()
{
    Form f;
    // There are no payment rows, yet the box still gets "(0)" rather than an empty text.
    f.m.setText(481, QStringLiteral("200"));
    Calcular128_131(f.m, 128);
    QCOMPARE(f.m.text(128), QStringLiteral("(0)"));
}

void tst_AdvancePayments::adjustedMonthsAndMissingIndexes()
{
    Form f;
    f.index(QStringLiteral("200101"), QStringLiteral("100.0000"));
    f.index(QStringLiteral("200103"), QStringLiteral("0"));
    f.index(QStringLiteral("200112"), QStringLiteral("102.3456"));
    f.acta({"200101", "400", " ", " ", "600"}); // 1.024 x 1,000 = 1,024
    f.acta({"200102", " ", " ", " ", "700"});   // no index: counts 0
    f.acta({"200103", " ", " ", " ", "800"});   // index 0: counts 0
    f.acta({"200112", " ", " ", " ", "900"});   // factor 1
    f.acta({"200201", " ", " ", " ", "500"});   // 2002: always factor 1
    // An all-blank month adds 0.
    f.acta({"200202", " ", " ", " ", " "});

    // An inflation-adjustment result in 481 brings the factors in.
    f.m.setText(481, QStringLiteral("200"));

    // Setting 481 recomputed 128 through the cascade: 1,024 + 900 + 500 = 2,424, because February
    // and March drop out with factor 0.
    QCOMPARE(f.m.text(128), QStringLiteral("(2,424)"));

    const std::optional<AdvancePayments> read =
        readAdvancePayments(f.m.session().gdbBase, storedDeclaration(f.m), true, kIndiceDic);
    QVERIFY(read);
    // Fifteen months from 200101 to 200203: index 1 is February, index 3 is April with no row, and
    // index 12 is January 2002.
    QCOMPARE(read->months.size(), 15);
    QCOMPARE(read->months[0].factor, qint64(10240));
    QCOMPARE(read->months[1].factor, qint64(0));
    // A stored month keeps its payments even when its factor is 0.
    QVERIFY(read->months[1].stored);
    QCOMPARE(read->months[1].payments, qint64(700));
    QVERIFY(!read->months[3].stored);
    QCOMPARE(read->months[12].factor, PriceIndexFactor::One);
    QCOMPARE(read->total, qint64(2424));

    // Without the result every month counts at face value again.
    f.m.setText(481, QString());
    // 1,000 + 700 + 800 + 900 + 500 = 3,900.
    QCOMPARE(f.m.text(128), QStringLiteral("(3,900)"));
}

void tst_AdvancePayments::sentCopyReadsHistoryTables()
{
    Form f;
    // Neither this ACTA row nor the HACTA row under correl 02 may count.
    f.acta({"200101", " ", " ", " ", "9999"});
    f.hacta(QStringLiteral("01"), {"200101", " ", " ", " ", "1000"});
    f.hacta(QStringLiteral("01"), {"200202", "5", " ", " ", " "});
    f.hacta(QStringLiteral("02"), {"200102", " ", " ", " ", "7777"});
    // With bHistorico set and sCorrel 01, only the HACTA rows of correl 01 count: 1,000 + 5 =
    // 1,005.
    f.m.state().bHistorico = true;
    f.m.state().sCorrel = QStringLiteral("01");

    Calcular128_131(f.m, 128);

    QCOMPARE(f.m.text(128), QStringLiteral("(1,005)"));
}

void tst_AdvancePayments::typedTextIsReplaced()
{
    Form f;
    f.acta({"200105", " ", " ", " ", "1200"});
    // Typing into 128 runs the change handler, which overwrites the typed text with the value read
    // from ACTA.
    f.m.setText(128, QStringLiteral("5"));
    QCOMPARE(f.m.text(128), QStringLiteral("(1,200)"));
    // The balance saw the recomputed credit.
    QCOMPARE(f.m.text(138), QStringLiteral("(1,200)"));
}

void tst_AdvancePayments::failedReadLeavesBoxAlone()
{
    Form f;
    // Clearing the change handler keeps setText from recomputing 128, so the direct call below is
    // the only read and it runs after the table is gone.
    f.m.boxes().setChangeHandler({});
    f.m.setText(128, QStringLiteral("(300)"));
    f.exec(QStringLiteral("DROP TABLE ACTA"));

    Calcular128_131(f.m, 128);

    QCOMPARE(f.m.text(128), QStringLiteral("(300)"));
    // The failed read shows exactly one SQL error message and keeps the earlier text.
    QCOMPARE(f.ws.messages.shown.size(), 1);
    QVERIFY(f.ws.messages.lastText().startsWith(QStringLiteral("Error Número : ")));
    QCOMPARE(f.ws.messages.shown.first().title, QStringLiteral("Error al Ejecutar Sentencia SQL"));
}

// One keystroke's cascade runs the failing reads of 103/105 (DET) and of
// 128 (ACTA) again and again; the user sees the error once, when the
// keystroke's change has run its course, and the boxes keep their texts.
void tst_AdvancePayments::cascadeShowsAFailedReadOnce_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("text");
    QTest::addRow("sales run the income statement down to 100 and 101") << 461 << "5,000";
    QTest::addRow("result before tax, box 100") << 100 << "700";
    QTest::addRow("inflation result runs 128 and the balance") << 481 << "300";
    QTest::addRow("payments box 128 typed") << 128 << "9";
}

void tst_AdvancePayments::cascadeShowsAFailedReadOnce()
{
    QFETCH(int, box);
    QFETCH(QString, text);
    Form f;
    // Both sums and 128 read while the tables are there.
    f.m.setText(100, QStringLiteral("1"));
    f.m.setText(481, QStringLiteral("1"));
    QCOMPARE(f.m.text(103), QStringLiteral("0"));
    QCOMPARE(f.m.text(105), QStringLiteral("(0)"));
    QCOMPARE(f.m.text(128), QStringLiteral("(0)"));
    QVERIFY(f.ws.messages.shown.isEmpty());
    f.exec(QStringLiteral("DROP TABLE DET"));
    f.exec(QStringLiteral("DROP TABLE ACTA"));

    // This one setText cascades through several failing reads, yet only one message is expected.
    f.m.setText(box, text);

    QCOMPARE(f.ws.messages.shown.size(), 1);
    QVERIFY2(f.ws.messages.lastText().startsWith(QStringLiteral("Error Número : ")),
             qPrintable(f.ws.messages.lastText()));
    QCOMPARE(f.ws.messages.shown.first().title, QStringLiteral("Error al Ejecutar Sentencia SQL"));
    QCOMPARE(f.m.text(103), QStringLiteral("0"));
    QCOMPARE(f.m.text(105), QStringLiteral("(0)"));
    // A typed 128 keeps its typed text, because the failed read leaves the box alone.
    QCOMPARE(f.m.text(128), box == 128 ? text : QStringLiteral("(0)"));

    // The next keystroke is a cascade of its own: one more message.
    f.m.setText(box, text + u'0');
    QCOMPARE(f.ws.messages.shown.size(), 2);
}

void tst_AdvancePayments::factorText_data()
{
    QTest::addColumn<qint64>("factor");
    QTest::addColumn<QString>("text");
    QTest::addRow("three decimals") << qint64(10350) << "1.035";
    QTest::addRow("four decimals") << qint64(10006) << "1.0006";
    QTest::addRow("one") << qint64(10000) << "1";
    QTest::addRow("zero") << qint64(0) << "0";
    QTest::addRow("below one") << qint64(9876) << "0.9876";
    QTest::addRow("one decimal") << qint64(12000) << "1.2";
    QTest::addRow("whole number above one") << qint64(30000) << "3";
}

void tst_AdvancePayments::factorText()
{
    QFETCH(qint64, factor);
    QFETCH(QString, text);
    // toText drops trailing zeros and a bare point: 10000 is "1" and 12000 is "1.2".
    QCOMPARE(PriceIndexFactor::toText(factor), text);
    const std::optional<ExactDecimal> read = PriceIndexFactor::fromText(text);
    QVERIFY(read);
    // fromText gives an exact decimal: "1.035" is mantissa 1035 with scale 3, and 1035 × 10^(4 −
    // 3) = 10350.
    QCOMPARE(qint64(read->mantissa() * ExactDecimal::pow10(4 - read->scale())), factor);
    QVERIFY(read->scale() <= 4);
    QCOMPARE(PriceIndexFactor::tenThousandthsOf(text), std::optional<qint64>(factor));
}

void tst_AdvancePayments::factorTextRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("factor");
    // Zeros past the fourth decimal are accepted, so "1.002400" reads as 10024; each other shape
    // below is refused.
    QTest::addRow("trailing zeros of a longer text") << "1.0240" << true << qint64(10240);
    QTest::addRow("zeros past the fourth decimal") << "1.002400" << true << qint64(10024);
    QTest::addRow("empty (a NULL column)") << "" << false << qint64(0);
    QTest::addRow("fifth decimal") << "1.00061" << false << qint64(0);
    QTest::addRow("comma as separator") << "1,035" << false << qint64(0);
    QTest::addRow("blank around") << " 1.035" << false << qint64(0);
    QTest::addRow("sign") << "-1.035" << false << qint64(0);
    QTest::addRow("point without decimals") << "1." << false << qint64(0);
    QTest::addRow("no whole part") << ".5" << false << qint64(0);
    QTest::addRow("exponent of a double") << "1e-05" << false << qint64(0);
    QTest::addRow("letters") << "n/d" << false << qint64(0);
    QTest::addRow("too many digits") << "123456789012345" << false << qint64(0);
}

void tst_AdvancePayments::factorTextRefused()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(qint64, factor);
    const std::optional<qint64> read = PriceIndexFactor::tenThousandthsOf(text);
    // Both readers must agree on which texts are valid.
    QCOMPARE(read.has_value(), valid);
    QCOMPARE(PriceIndexFactor::fromText(text).has_value(), valid);
    if (valid)
        QCOMPARE(*read, factor);
}

// The factor column holds the exact decimal: 7,500 × 1.0006 is 7,504.5 and
// rounds to 7,505, where a binary 1.0006 gives 7,504.4999... and 7,504.
void tst_AdvancePayments::factorStoredAndReadExactly()
{
    Form f;
    // FACTOR is written as the text of toText(10006), "1.0006"; the HACTA row gets "1.035".
    f.exec(
        QStringLiteral("INSERT INTO ACTA (DOC_ID_D, TIP_DOC_D, PERIODO, FORMULARIO, PER_PAG,"
                       " saluti, compen, otrcre, pago_r, TIPO_ASIST, FACTOR)"
                       " VALUES (?, 6, '2001', '0935', '200103', ' ', ' ', ' ', '7500', '4', ?)"),
        {kRuc, PriceIndexFactor::toText(10006)});
    f.exec(QStringLiteral("INSERT INTO HACTA (DOC_ID_D, TIP_DOC_D, PERIODO, FORMULARIO, CORREL,"
                          " PER_PAG, saluti, compen, otrcre, pago_r, TIPO_ASIST, FACTOR)"
                          " VALUES (?, 6, '2001', '0935', '01', '200103', ' ', ' ', ' ', '7500',"
                          " '4', ?)"),
           {kRuc, PriceIndexFactor::toText(10350)});
    Database &db = f.m.session().gdbBase;
    for (const auto &[table, text] :
         {std::pair{QStringLiteral("ACTA"), QStringLiteral("1.0006")},
          std::pair{QStringLiteral("HACTA"), QStringLiteral("1.035")}}) {
        QSqlQuery q = db.select(
            QStringLiteral("SELECT FACTOR, typeof(FACTOR) FROM %1 WHERE DOC_ID_D = ?").arg(table),
            {kRuc});
        QVERIFY(q.next());
        // typeof is SQLite's function; the column must hold text, not a real, so that the exact
        // decimal is kept.
        QCOMPARE(q.value(1).toString(), QStringLiteral("text"));
        QCOMPARE(q.value(0).toString(), text);
    }
    const QString stored =
        db.scalar(QStringLiteral("SELECT FACTOR FROM ACTA WHERE DOC_ID_D = ?"), {kRuc}).toString();
    const std::optional<qint64> factor = PriceIndexFactor::tenThousandthsOf(stored);
    QVERIFY(factor);
    // 10006 × 7,500 / 10,000 = 7,504.5, which rounds to 7,505.
    QCOMPARE(PriceIndexFactor::adjust(*factor, 7500), qint64(7505));

    // The demo declaration's factors read back as they were written.
    QCOMPARE(db.scalar(QStringLiteral("SELECT FACTOR FROM ACTA WHERE DOC_ID_D = '20451872363'"
                                      " AND PER_PAG = '200101'"))
                 .toString(),
             QStringLiteral("1.024"));
    QCOMPARE(db.scalar(QStringLiteral("SELECT FACTOR FROM ACTA WHERE DOC_ID_D = '20451872363'"
                                      " AND PER_PAG = '200112'"))
                 .toString(),
             QStringLiteral("1"));
}

void tst_AdvancePayments::annexSums_data()
{
    // Each row is a Casilla and its i_valor text as stored.
    QTest::addColumn<QList<QStringList>>("rows"); // Casilla, i_valor
    QTest::addColumn<QString>("box103");
    QTest::addColumn<QString>("box105");

    QTest::addRow("no rows") << QList<QStringList>{} << "0"
                             << "(0)";
    // 1,000 − 200 = 800, with the empty value counting 0.
    QTest::addRow("values with sign and an empty one")
        << QList<QStringList>{{"560", "1000"}, {"561", "-200"}, {"562", ""}} << "800"
        << "(0)";
    QTest::addRow("deductions in parentheses")
        << QList<QStringList>{{"586", "300"}, {"590", "50"}} << "0"
        << "(350)";
    // In every case here, casillas 560 through 585 sum into 103 and 586 through 592 into 105: 585
    // gives 1, 586 + 592 give 5, and 559 and 593 are dropped.
    QTest::addRow("boxes outside the ranges are left out")
        << QList<QStringList>{{"559", "7"}, {"585", "1"}, {"586", "2"}, {"592", "3"}, {"593", "9"}}
        << "1"
        << "(5)";
    // Stored texts are read in their display forms: "1,500" is 1,500, "(500)" is -500 and "abc"
    // counts 0, which leaves 1,000.
    QTest::addRow("stored display forms")
        << QList<QStringList>{{"570", "1,500"}, {"571", "(500)"}, {"580", "abc"}} << "1,000"
        << "(0)";
}

void tst_AdvancePayments::annexSums()
{
    QFETCH(QList<QStringList>, rows);
    QFETCH(QString, box103);
    QFETCH(QString, box105);
    Form f;
    // The rows go in before any setText, so the first cascade reads them.
    for (const QStringList &row : rows)
        f.det(QStringLiteral("DET"), row[0], row[1]);

    // Any change of 100 refreshes both sums from the stored rows.
    f.m.setText(100, QStringLiteral("1"));

    QCOMPARE(f.m.text(103), box103);
    QCOMPARE(f.m.text(105), box105);

    // Another text put into 103 or 105 is replaced at once.
    f.m.setText(103, QStringLiteral("99"));
    f.m.setText(105, QStringLiteral("99"));
    QCOMPARE(f.m.text(103), box103);
    QCOMPARE(f.m.text(105), box105);
}

void tst_AdvancePayments::sentCopyAnnexSums()
{
    Form f;
    // This DET row must be ignored once the copy is historic.
    f.det(QStringLiteral("DET"), QStringLiteral("560"), QStringLiteral("5000"));
    f.det(QStringLiteral("HDET"), QStringLiteral("560"), QStringLiteral("1000"));
    f.det(QStringLiteral("HDET"), QStringLiteral("591"), QStringLiteral("40"));
    f.m.state().bHistorico = true;
    f.m.state().sCorrel = QStringLiteral("01");

    // Here the box is named by text; 103 and 105 are each refreshed from HDET under correl 01.
    Calcular103105(f.m, QStringLiteral("103"));
    Calcular103105(f.m, QStringLiteral("105"));
    QCOMPARE(f.m.text(103), QStringLiteral("1,000"));
    QCOMPARE(f.m.text(105), QStringLiteral("(40)"));

    // Any other box text does nothing.
    f.m.setText(106, QStringLiteral("x"));
    // A box other than 103 or 105 leaves its text unchanged.
    Calcular103105(f.m, QStringLiteral("106"));
    QCOMPARE(f.m.text(106), QStringLiteral("x"));
}

QTEST_GUILESS_MAIN(tst_AdvancePayments)
#include "tst_advancepayments.moc"
