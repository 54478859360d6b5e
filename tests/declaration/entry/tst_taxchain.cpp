/*
 * Runs the whole chain on a BoxModel over a test workspace database. Annex rows, an advance
 * payment and a reinvestment row are inserted for one taxpayer, a few boxes are preset, and then
 * box 461 is typed. The expected texts trace each step from net sales down to box 146. The second
 * case shows how an inflation result in 481 rescales the stored advance payment and opens box 140.
 * The results must not depend on how the sales figure was typed.
 */
#include "boxmodel.h"
#include "session.h"
#include "testworkspace.h"

#include <QTest>

namespace {

// Taxpayer number used both in the inserted rows and as the form's sRuc.
const QString kRuc = QStringLiteral("20999999991");

} // namespace

// The whole chain of the dispatch: from the income statement through the
// tax computation, the credits and the debt down to box 146.
class tst_TaxChain : public QObject
{
    Q_OBJECT

  private slots:
    void salesSettleEveryBox_data();
    void salesSettleEveryBox();
    void inflationResultUpdatesAdvancePayments();
};

void tst_TaxChain::salesSettleEveryBox_data()
{
    QTest::addColumn<QStringList>("keystrokes"); // successive texts of box 461

    QTest::addRow("typed digit by digit, then left")
        << QStringList{"1", "10", "100", "1000", "10000", "100000", "100,000"};
    QTest::addRow("pasted at once") << QStringList{"100000"};
    // The box shrinks to one digit, passes through the empty text and rises again; the end state
    // must match that of the other rows.
    QTest::addRow("another amount first, then corrected")
        << QStringList{"250000", "25000", "2500", "250", "25", "2", "", "1", "100000"};
}

void tst_TaxChain::salesSettleEveryBox()
{
    QFETCH(QStringList, keystrokes);
    TestWorkspace ws;
    Session &s = ws.session();
    // Runs one statement and records a test failure carrying the database's description if it
    // fails.
    const auto exec = [&s](const QString &sql, const QVariantList &params) {
        const DbError e = s.gdbBase.exec(sql, params);
        QVERIFY2(!e.isError(), qPrintable(e.description));
    };
    // Stored annex rows: additions 2,000, deductions 500, one advance
    // payment of 1,000 and a reinvestment benefit of 1,000.
    for (const auto &[casilla, valor] : {std::pair{"560", "2000"}, std::pair{"586", "500"}}) {
        exec(QStringLiteral("INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla,"
                            " i_valor, idcasilla) VALUES (?, 6, '2001', '0935', ?, ?, '01')"),
             {kRuc, QString::fromLatin1(casilla), QString::fromLatin1(valor)});
    }
    exec(QStringLiteral("INSERT INTO ACTA (DOC_ID_D, TIP_DOC_D, PERIODO, FORMULARIO, PER_PAG,"
                        " saluti, compen, otrcre, pago_r, TIPO_ASIST)"
                        " VALUES (?, 6, '2001', '0935', '200104', ' ', ' ', ' ', '1000', '4')"),
         {kRuc});
    exec(QStringLiteral("INSERT INTO TMPF935REPROV (Tip_Doc_d, doc_id_d, periodo, Formulario,"
                        " cod_bien, tip_doc_prov, doc_id_prov, des_doc_prov, mto_adquisic,"
                        " mto_acogim) VALUES (6, ?, '2001', '0935', '01', 6, '20100000001', 'RUC',"
                        " '5000', '1000')"),
         {kRuc});

    BoxModel m(s);
    FormState &st = m.state();
    st.sRuc = kRuc;
    st.OptDomiciliado.selected = 1;
    st.OptTipoCont.selected = 0;
    st.OptConvEstab.selected = 0;
    st.OptAgraria.selected = 0;
    st.OptUbicAmazonia.selected = 0;
    st.OptLeyAmazonia.selected = 0;
    m.setText(128, QStringLiteral("0")); // replaced by the stored payments
    m.setText(114, QStringLiteral("(100)"));
    m.setText(123, QStringLiteral("(200)"));
    m.setText(127, QStringLiteral("(300)"));
    // With 464 at (40,000), net sales of 100,000 leave 60,000 in 466.
    m.setText(464, QStringLiteral("(40,000)"));

    // Each text goes through setText as a separate edit, so only the final text may decide the
    // results.
    for (const QString &text : keystrokes)
        m.setText(461, text);

    // 106 = 60,000 + 2,000 - 500 = 61,500. 151 = 61,500 less the 1,000 reinvested = 60,500, and
    // 152 = 30% of that = 18,150. 113 adds the 200 of 153, giving 18,350. 500 and 504 take off 100
    // and 200, and 139 = 18,050 - 300 - 1,000 = 16,750, carried to 505 and 146.
    const QList<QPair<int, QString>> expected{
        {463, "100,000"}, {466, "60,000"}, {467, "(0)"},    {470, "60,000"},  {484, "60,000"},
        {487, "60,000"},  {489, "(0)"},    {492, "60,000"}, {100, "60,000"},  {101, "(0)"},
        {103, "2,000"},   {105, "(500)"},  {106, "61,500"}, {107, "(0)"},     {110, "61,500"},
        {111, "(0)"},     {112, "1,000"},  {151, "60,500"}, {152, "18,150"},  {153, "200"},
        {113, "18,350"},  {500, "18,250"}, {504, "18,050"}, {128, "(1,000)"}, {138, "0"},
        {139, "16,750"},  {140, ""},       {505, "16,750"}, {146, "16,750"},
    };
    for (const auto &[box, text] : expected)
        QCOMPARE(QString::number(box) + u'=' + m.text(box), QString::number(box) + u'=' + text);
    QCOMPARE(s.gsTasa, QStringLiteral("30"));
    QVERIFY(m.boxes().isEnabled(141));
    QVERIFY(!m.boxes().isEnabled(140));
    QVERIFY(st.AlgunCambio);
    QCOMPARE(m.boxes().depth(), 0);
}

void tst_TaxChain::inflationResultUpdatesAdvancePayments()
{
    TestWorkspace ws;
    Session &s = ws.session();
    s.gcIndiceDic = 1023456;
    // Parameter 975 gets one value for 200104, the period of the stored payment, and one for
    // 200112.
    for (const auto &[argumento, funcion] :
         {std::pair{"200104", "100.6310"}, std::pair{"200112", "102.3456"}}) {
        const DbError e = s.gdbBase.exec(
            QStringLiteral("INSERT OR REPLACE INTO PARAM (Numero, Argumento, Funcion)"
                           " VALUES ('975', ?, ?)"),
            {QString::fromLatin1(argumento), QString::fromLatin1(funcion)});
        QVERIFY2(!e.isError(), qPrintable(e.description));
    }
    const DbError e = s.gdbBase.exec(
        QStringLiteral("INSERT INTO ACTA (DOC_ID_D, TIP_DOC_D, PERIODO, FORMULARIO, PER_PAG,"
                       " saluti, compen, otrcre, pago_r, TIPO_ASIST)"
                       " VALUES (?, 6, '2001', '0935', '200104', ' ', ' ', ' ', '1000', '4')"),
        {kRuc});
    QVERIFY2(!e.isError(), qPrintable(e.description));
    BoxModel m(s);
    m.state().sRuc = kRuc;
    m.state().OptAgraria.selected = 1;
    // Under agrarian promotion 113 = 15% of 10,000 = 1,500, and with 128 still empty 139 equals
    // it.
    m.setText(461, QStringLiteral("10,000"));
    QCOMPARE(m.text(128), QString()); // not computed before its first trigger
    QCOMPARE(m.text(139), QStringLiteral("1,500"));
    QVERIFY(!m.boxes().isEnabled(140));

    // 102.3456 / 100.6310 = 1.01704 held as 1.0170: factor 1.017.
    m.setText(481, QStringLiteral("1,000"));

    // 100 = 10,000 + 1,000 and 113 = 15% of 11,000 = 1,650. The payment of 1,000 becomes 1,017,
    // and 139 = 1,650 - 1,017 = 633.
    QCOMPARE(m.text(100), QStringLiteral("11,000"));
    QCOMPARE(m.text(113), QStringLiteral("1,650"));
    QCOMPARE(m.text(128), QStringLiteral("(1,017)"));
    QCOMPARE(m.text(139), QStringLiteral("633"));
    QVERIFY(m.boxes().isEnabled(140));

    m.setText(140, QStringLiteral("25"));
    // 505 = 633 + the 25 typed in 140 = 658.
    QCOMPARE(m.text(505), QStringLiteral("658"));
    QCOMPARE(m.text(146), QStringLiteral("658"));

    // Without the result the payments count at face value and 140 closes.
    m.setText(481, QString());
    // With the payment back at 1,000 and 140 emptied, 505 = 1,500 - 1,000 = 500.
    QCOMPARE(m.text(128), QStringLiteral("(1,000)"));
    QCOMPARE(m.text(140), QString());
    QVERIFY(!m.boxes().isEnabled(140));
    QCOMPARE(m.text(505), QStringLiteral("500"));
    QCOMPARE(m.text(146), QStringLiteral("500"));
}

QTEST_GUILESS_MAIN(tst_TaxChain)
#include "tst_taxchain.moc"
