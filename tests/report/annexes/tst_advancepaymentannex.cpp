/*
 * Checks the Annex V builder, which prints the advance payments of 15 months with their updated
 * amounts. Each test sets the ACTA (or HACTA) rows through an AnnexFixture, runs ReporteAnexos for
 * box "128", and reads back the spool lines the fixture recorded. Helpers pick texts out of the
 * "pPos" lines by their y coordinate or by a fixed position. Whole runs are compared with
 * reference files. The rounding, the grand total, the filtering of months, the sheet numbering and
 * the parsing of factors each get their own test. Reads or factors that fail must throw
 * ReportError after only the page break has been sent.
 */
#include "advancepaymentannex.h"
#include "annexbuilders.h"
#include "annexfixture.h"
#include "golden.h"
#include "reporterror.h"

#include <QTest>

// Annex V: the advance payments of the 15 months with their updated totals.
class tst_AdvancePaymentAnnex : public QObject
{
    Q_OBJECT

  private slots:
    void referenceOutput_data();
    void referenceOutput();
    void updatedAmount_data();
    void updatedAmount();
    void grandTotalAddsThePrintedAmounts();
    void negativeSumPrintsZero();
    void onlyTheMonthsOfTheAssistantCount();
    void sentCopyReadsItsOwnRows();
    void sheetFollowsAnnexIv_data();
    void sheetFollowsAnnexIv();
    void factorOf_data();
    void factorOf();
    void nullFactorEndsTheRun();
    void factorThatIsNoNumber_data();
    void factorThatIsNoNumber();
    void failedReadEndsTheBuild();
};

namespace {

const QVariant Null = QVariant(QMetaType(QMetaType::QString));

// The texts of the month row n (1 to 15): label, four amounts, total,
// updated amount.
QStringList monthRow(const QStringList &commands, int n)
{
    // Row n is drawn at y = 1970 + 270·(n − 1); row 5, for example, is at 3050. Matching on y
    // alone collects every text at that height in the order sent, so this relies on no other text
    // sharing the row's y.
    const QString y = QString::number(1970 + 270 * (n - 1));
    QStringList texts;
    for (const QString &line : commands) {
        const QStringList p = line.split(u'|');
        if (p.value(0) == u"pPos" && p.value(2) == y)
            texts << p.value(3);
    }
    return texts;
}

QString grandTotal(const QStringList &commands)
{
    for (const QString &line : commands) {
        const QStringList p = line.split(u'|');
        // The grand total is the one text at x 9000, y 6020. If it is absent an empty string comes
        // back, so the comparison fails instead of crashing.
        if (p.value(0) == u"pPos" && p.value(1) == u"9000" && p.value(2) == u"6020")
            return p.value(3);
    }
    return QString();
}

// Amounts are compared as printed: right-justified to 14 characters in a month row and to 19 for
// the grand total.
QString cell(const QString &text, int width = 14)
{
    return text.rightJustified(width, u' ');
}

// Removes only this taxpayer's ACTA rows, so the demo's months do not mix with the rows a test
// sets itself.
DbError clearMonths(AnnexFixture &fx)
{
    return fx.exec(QStringLiteral("DELETE FROM ACTA WHERE DOC_ID_D = ?"), {fx.form.sRuc});
}

} // namespace

void tst_AdvancePaymentAnnex::referenceOutput_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("reference");
    QTest::addRow("with the inflation adjustment's factors") << "demo"
                                                             << "annex_5_adjusted.txt";
    QTest::addRow("without adjustment: every factor 1") << "factor 1"
                                                        << "annex_5_unadjusted.txt";
    QTest::addRow("no rows: blank months, totals 0") << "none"
                                                     << "annex_5_no_rows.txt";
    QTest::addRow("blank, missing and negative months") << "mixed"
                                                        << "annex_5_mixed.txt";
    QTest::addRow("the sent copy's rows") << "sent copy"
                                          << "annex_5_sent_copy.txt";
}

void tst_AdvancePaymentAnnex::referenceOutput()
{
    QFETCH(QString, rows);
    QFETCH(QString, reference);
    AnnexFixture fx;
    // This UPDATE has no WHERE clause, so it sets the factor of every ACTA row in the workspace.
    if (rows == u"factor 1") {
        QVERIFY_DB(fx.exec(QStringLiteral("UPDATE ACTA SET FACTOR = '1'")));
    } else if (rows == u"none") {
        QVERIFY_DB(clearMonths(fx));
    } else if (rows == u"mixed") {
        QVERIFY_DB(clearMonths(fx));
        const QString blank = QStringLiteral(" ");
        // January: four blanks; February: missing; March: all four
        // amounts; April: a negative amount paid; December: one amount
        // past a billion; March 2002: paid only.
        QVERIFY_DB(fx.setMonth("200101", {blank, blank, blank, blank}, "1.024"));
        QVERIFY_DB(fx.setMonth("200103", {"1200", "300", "45", "5100"}, "1.019"));
        QVERIFY_DB(fx.setMonth("200104", {blank, blank, blank, "-2000"}, "1.017"));
        QVERIFY_DB(fx.setMonth("200112", {"1234567890", blank, blank, "10"}, "1"));
        QVERIFY_DB(fx.setMonth("200203", {blank, blank, blank, "800"}, "1"));
    } else if (rows == u"sent copy") {
        fx.useSentCopy();
    }
    // The run is expected to send 208 commands in all five cases, so blank and missing months
    // still send their texts.
    ReporteAnexos(fx.form, QStringLiteral("128"));
    QCOMPARE(fx.commands.size(), 208);
    QVERIFY_GOLDEN(fx.commands, QFINDTESTDATA("data/" + reference));
}

void tst_AdvancePaymentAnnex::updatedAmount_data()
{
    QTest::addColumn<QString>("paid");
    QTest::addColumn<QVariant>("factor");
    QTest::addColumn<QString>("updated");
    // The updated amount is paid × factor, rounded half away from zero and printed with thousands
    // separators: 1000 × 1.035 = 1035 prints as "1,035", and −1000 × 1.0035 = −1003.5 prints as
    // "−1,004".
    QTest::addRow("1,000 at 1.035") << "1000" << QVariant("1.035") << "1,035";
    // 500.5 exactly: a binary product (500.49999...) would print 500.
    QTest::addRow("a half rounds up") << "500" << QVariant("1.001") << "501";
    QTest::addRow("a half of a stored real") << "500" << QVariant(1.001) << "501";
    QTest::addRow("below the half") << "1499" << QVariant("1.0003") << "1,499";
    QTest::addRow("a negative half rounds away from zero")
        << "-1000" << QVariant("1.0035") << "-1,004";
    QTest::addRow("factor 0") << "7000" << QVariant("0") << "0";
    QTest::addRow("factor 1") << "123456789" << QVariant("1") << "123,456,789";
}

void tst_AdvancePaymentAnnex::updatedAmount()
{
    QFETCH(QString, paid);
    QFETCH(QVariant, factor);
    QFETCH(QString, updated);
    AnnexFixture fx;
    QVERIFY_DB(clearMonths(fx));
    const QString blank = QStringLiteral(" ");
    // Only May 2001 is set, so it must come out as row 5, labelled "05-2001".
    QVERIFY_DB(fx.setMonth("200105", {blank, blank, blank, paid}, factor));
    ReporteAnexos(fx.form, QStringLiteral("128"));
    const QStringList row = monthRow(fx.commands, 5);
    QCOMPARE(row.value(0), QStringLiteral("05-2001"));
    QCOMPARE(row.value(6), cell(updated));
    // A negative sum prints as 0 in the grand total, so a lone negative month is expected to give
    // "0" there.
    const QString sum = updated.startsWith(u'-') ? QStringLiteral("0") : updated;
    QCOMPARE(grandTotal(fx.commands), cell(sum, 19));
}

void tst_AdvancePaymentAnnex::grandTotalAddsThePrintedAmounts()
{
    AnnexFixture fx;
    QVERIFY_DB(clearMonths(fx));
    const QString blank = QStringLiteral(" ");
    // Each month prints 501 (500.5); the exact products would add to 1,501.5.
    for (const char *month : {"200101", "200102", "200103"})
        QVERIFY_DB(fx.setMonth(QString::fromLatin1(month), {"200", "100", blank, "200"}, "1.001"));
    ReporteAnexos(fx.form, QStringLiteral("128"));
    // The blank third amount prints as an empty cell, not as 0.
    QCOMPARE(monthRow(fx.commands, 2), (QStringList{"02-2001", cell("200"), cell("100"), cell(""),
                                                    cell("200"), cell("500"), cell("501")}));
    QCOMPARE(grandTotal(fx.commands), cell("1,503", 19));
}

void tst_AdvancePaymentAnnex::negativeSumPrintsZero()
{
    AnnexFixture fx;
    QVERIFY_DB(clearMonths(fx));
    const QString blank = QStringLiteral(" ");
    QVERIFY_DB(fx.setMonth("200106", {blank, blank, blank, "-5000"}, "1"));
    QVERIFY_DB(fx.setMonth("200107", {blank, blank, blank, "3000"}, "1"));
    ReporteAnexos(fx.form, QStringLiteral("128"));
    // June keeps −5,000 in its row, both as the total and as the updated amount. The sum with
    // July's 3,000 is −2,000, and the grand total clamps that to 0.
    QCOMPARE(monthRow(fx.commands, 6).value(5), cell("-5,000"));
    QCOMPARE(monthRow(fx.commands, 6).value(6), cell("-5,000"));
    QCOMPARE(grandTotal(fx.commands), cell("0", 19));
}

void tst_AdvancePaymentAnnex::onlyTheMonthsOfTheAssistantCount()
{
    AnnexFixture fx;
    QVERIFY_DB(clearMonths(fx));
    const QString blank = QStringLiteral(" ");
    // Another assistant type for a month of the list, and months outside
    // the 15.
    QVERIFY_DB(fx.setMonth("200108", {blank, blank, blank, "900"}, "1", QStringLiteral("3")));
    QVERIFY_DB(fx.setMonth("200012", {blank, blank, blank, "900"}, "1"));
    QVERIFY_DB(fx.setMonth("200204", {blank, blank, blank, "900"}, "1"));
    ReporteAnexos(fx.form, QStringLiteral("128"));
    for (int n = 1; n <= 15; ++n)
        QCOMPARE(monthRow(fx.commands, n).mid(1),
                 (QStringList{cell(""), cell(""), cell(""), cell(""), cell("0"), cell("0")}));
    QCOMPARE(grandTotal(fx.commands), cell("0", 19));
}

void tst_AdvancePaymentAnnex::sentCopyReadsItsOwnRows()
{
    AnnexFixture fx;
    fx.useSentCopy();
    // Another copy of the same declaration, and ACTA rows of the taxpayer.
    QVERIFY_DB(fx.exec(
        QStringLiteral(
            "INSERT INTO HACTA (DOC_ID_D, TIP_DOC_D, PERIODO, FORMULARIO, CORREL, PER_PAG, saluti,"
            " compen, otrcre, pago_r, TIPO_ASIST, FACTOR) VALUES (?, 6, '2001', '0935', '02',"
            " '200101', ' ', ' ', ' ', '99999', '4', '1')"),
        {fx.form.sRuc}));
    // Neither copy 02's 99,999 nor ACTA's 88,888 may appear, because the sent copy reads only its
    // own HACTA rows, those of copy 01.
    QVERIFY_DB(fx.setMonth("200101", {" ", " ", " ", "88888"}, "1"));
    ReporteAnexos(fx.form, QStringLiteral("128"));
    QCOMPARE(monthRow(fx.commands, 1).mid(1),
             (QStringList{cell(""), cell(""), cell(""), cell(""), cell("0"), cell("0")}));
    // The fourth amount of row 2 (February 2001) is pago_r; copy 01's twelve months at 2,500 each
    // give 30,000.
    QCOMPARE(monthRow(fx.commands, 2).value(4), cell("2,500"));
    // Copy 01: 2,500 paid in each month from February 2001 to January 2002.
    QCOMPARE(grandTotal(fx.commands), cell("30,000", 19));
}

void tst_AdvancePaymentAnnex::sheetFollowsAnnexIv_data()
{
    QTest::addColumn<int>("lastSheet");
    QTest::addRow("annex IV on one sheet") << 4;
    QTest::addRow("annex IV with two continuation sheets") << 6;
}

void tst_AdvancePaymentAnnex::sheetFollowsAnnexIv()
{
    QFETCH(int, lastSheet);
    AnnexFixture fx;
    // On a spool line the sheet is the last field before the trailing "|". With a last sheet of 4,
    // Annex V is expected on sheet 8, and on sheet 10 with a last sheet of 6.
    fx.form.iUltHoja = qint16(lastSheet);
    ReporteAnexos(fx.form, QStringLiteral("128"));
    // The first command is a bare page break; the second is the annex title at x 350, y 890.
    QCOMPARE(fx.commands.first(), QStringLiteral("pNuevaHoja"));
    QVERIFY(fx.commands.value(1).startsWith(u"pPos|350|890|V.-  ASISTENTE DE LA CASILLA 128 "));
    for (const QString &line : fx.commands.mid(1))
        QVERIFY2(line.endsWith(QStringLiteral("|%1|").arg(lastSheet + 4)), qPrintable(line));
    // Building the annex leaves iUltHoja as it was.
    QCOMPARE(fx.form.iUltHoja, qint16(lastSheet));
}

void tst_AdvancePaymentAnnex::factorOf_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<qint64>("tenThousandths");
    // factorOf gives the factor in ten-thousandths as an integer: "1.035" becomes 10350, and the
    // stored real 1.024 becomes 10240.
    QTest::addRow("three decimals") << QVariant("1.035") << qint64(10350);
    QTest::addRow("whole") << QVariant("1") << qint64(10000);
    QTest::addRow("zero") << QVariant("0") << qint64(0);
    QTest::addRow("a stored real") << QVariant(1.024) << qint64(10240);
    QTest::addRow("four decimals") << QVariant("0.9876") << qint64(9876);
    QTest::addRow("trailing zeros") << QVariant("1.0240") << qint64(10240);
}

void tst_AdvancePaymentAnnex::factorOf()
{
    QFETCH(QVariant, stored);
    QFETCH(qint64, tenThousandths);
    QCOMPARE(AdvancePaymentAnnex::factorOf(stored), tenThousandths);
}

void tst_AdvancePaymentAnnex::nullFactorEndsTheRun()
{
    AnnexFixture fx;
    // A null factor in March 2001 throws InvalidNull while the months are still being read.
    QVERIFY_DB(fx.exec(QStringLiteral("UPDATE ACTA SET FACTOR = NULL WHERE PER_PAG = '200103'")));
    try {
        ReporteAnexos(fx.form, QStringLiteral("128"));
        QFAIL("the build went through");
    } catch (const ReportError &e) {
        QCOMPARE(e.number, int(ReportError::InvalidNull));
    }
    // The months are read before anything is drawn: the page break alone
    // was sent.
    QCOMPARE(fx.commands, QStringList{QStringLiteral("pNuevaHoja")});
}

void tst_AdvancePaymentAnnex::factorThatIsNoNumber_data()
{
    QTest::addColumn<QString>("stored");
    // Each of these texts must be rejected with TypeMismatch: a decimal comma, a fifth decimal
    // (beyond the four that ten-thousandths hold), blanks around the number, an empty text and a
    // word.
    QTest::addRow("decimal comma") << "1,5";
    QTest::addRow("a fifth decimal") << "1.02345";
    QTest::addRow("blanks around") << " 1.024";
    QTest::addRow("empty") << "";
    QTest::addRow("a word") << "uno";
}

void tst_AdvancePaymentAnnex::factorThatIsNoNumber()
{
    QFETCH(QString, stored);
    AnnexFixture fx;
    QVERIFY_DB(
        fx.exec(QStringLiteral("UPDATE ACTA SET FACTOR = ? WHERE PER_PAG = '200102'"), {stored}));
    try {
        ReporteAnexos(fx.form, QStringLiteral("128"));
        QFAIL("the build went through");
    } catch (const ReportError &e) {
        QCOMPARE(e.number, int(ReportError::TypeMismatch));
    }
}

void tst_AdvancePaymentAnnex::failedReadEndsTheBuild()
{
    AnnexFixture fx;
    // With the table dropped, the read fails; the build must throw and send nothing after the page
    // break.
    QVERIFY_DB(fx.exec(QStringLiteral("DROP TABLE ACTA")));
    QVERIFY_THROWS_EXCEPTION(ReportError, ReporteAnexos(fx.form, QStringLiteral("128")));
    QCOMPARE(fx.commands, QStringList{QStringLiteral("pNuevaHoja")});
}

QTEST_MAIN(tst_AdvancePaymentAnnex)
#include "tst_advancepaymentannex.moc"
