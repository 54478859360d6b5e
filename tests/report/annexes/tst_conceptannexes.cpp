/*
 * Tests the two sheets that ReporteAnexos1 draws after the declaration: the 2000 and 2001 amounts
 * of each addition and deduction, with their totals. Each test builds an AnnexFixture and sets or
 * clears its DET box rows. It then runs ReporteAnexos1 on fx.form and inspects fx.commands. Each
 * command is a pipe-separated line such as "pPos|x|y|text|bold|size|sheet|" or
 * "pCuadro|x|top|right|bottom|sheet|", and every line except the page break ends with its sheet
 * index. Whole runs are checked against reference files. Single cells are found by position with
 * textAt.
 */
#include "annexbuilders.h"
#include "annexfixture.h"
#include "golden.h"
#include "reporterror.h"

#include <QTest>

// Annexes I and II: the details of boxes 103 and 105 on the two sheets after
// the declaration.
class tst_ConceptAnnexes : public QObject
{
    Q_OBJECT

  private slots:
    void referenceOutput_data();
    void referenceOutput();
    void rowPlaces_data();
    void rowPlaces();
    void sheetsFollowTheDeclaration_data();
    void sheetsFollowTheDeclaration();
    void storedAmountPrints_data();
    void storedAmountPrints();
    void onlyTheAnnexBoxesCount();
    void twoRowsForOneBox();
    void sentCopyReadsItsOwnHistoryRows();
    void savedDeclarationIgnoresHistoryRows();
    void failedReadEndsTheRun();
};

namespace {

// The declaration's taxpayer, used by clearAnnexRows and by the history row in
// savedDeclarationIgnoresHistoryRows, which both expect the fixture's declaration to be filed
// under it.
const QString Ruc = QStringLiteral("20451872363");

// The text of the "pPos" at (x, y) on a sheet; a null string when none.
QString textAt(const QStringList &commands, int x, int y, int sheet)
{
    // The head fixes x and y, and the tail fixes the sheet. The first matching line wins, and its
    // text is field 3 after the split, so a text that itself contained "|" would come back cut.
    const QString head = QStringLiteral("pPos|%1|%2|").arg(x).arg(y);
    const QString tail = QStringLiteral("|%1|").arg(sheet);
    for (const QString &line : commands) {
        if (line.startsWith(head) && line.endsWith(tail)) {
            const QStringList p = line.split(u'|');
            return p.value(3);
        }
    }
    return QString();
}

// CAST makes "0520" and "520" the same box, so rows stored with leading zeros go too. The range
// takes in the 2000 column's boxes 520 to 552, the 2001 column's boxes 560 to 592 and the unused
// 553 to 559.
DbError clearAnnexRows(AnnexFixture &fx)
{
    return fx.exec(QStringLiteral("DELETE FROM DET WHERE doc_id_d = ? AND CAST(Casilla AS "
                                  "INTEGER) BETWEEN 520 AND 592"),
                   {Ruc});
}

QString box(int n)
{
    return QString::number(n);
}

} // namespace

// Each row names a box set that referenceOutput writes and the reference file its 286 commands
// must equal.
void tst_ConceptAnnexes::referenceOutput_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("reference");
    QTest::addRow("no annex rows: blank cells, totals 0") << "none"
                                                          << "annexes_1_2_empty.txt";
    QTest::addRow("the demo declaration") << "demo"
                                          << "annexes_1_2_demo.txt";
    QTest::addRow("every concept filled") << "full"
                                          << "annexes_1_2_full.txt";
    QTest::addRow("negative amounts and totals") << "negative"
                                                 << "annexes_1_2_negative.txt";
}

void tst_ConceptAnnexes::referenceOutput()
{
    QFETCH(QString, rows);
    QFETCH(QString, reference);
    AnnexFixture fx;
    // Only "demo" keeps the fixture's own rows; every other set starts from no annex boxes at all.
    if (rows != u"demo")
        QVERIFY_DB(clearAnnexRows(fx));
    if (rows == u"full") {
        // Distinct amounts in every cell, the largest a box can hold in
        // "Otros" of annex I.
        for (int b = 520; b <= 552; ++b)
            QVERIFY_DB(fx.setBox(box(b), QString::number(qint64(b - 519) * 1234567)));
        // The 2001 column gets 7,654,321 at box 560 up to 33 × 7,654,321 = 252,592,593 at 592; the
        // 2000 column above runs from 1,234,567 at 520 to 40,740,711 at 552.
        for (int b = 560; b <= 592; ++b)
            QVERIFY_DB(fx.setBox(box(b), QString::number(qint64(b - 559) * 7654321)));
        QVERIFY_DB(fx.setBox(box(545), QStringLiteral("999999999999")));
    } else if (rows == u"negative") {
        // Boxes 520 and 521 are additions 1 and 2 of 2000, so the 2000 additions total is -1234 +
        // 1000 = -234. Boxes 586 and 592 are 2001 deductions, so that total is 5 - 7 = -2.
        QVERIFY_DB(fx.setBox(box(520), QStringLiteral("-1234")));
        QVERIFY_DB(fx.setBox(box(521), QStringLiteral("1000")));
        QVERIFY_DB(fx.setBox(box(560), QStringLiteral("-98765432")));
        QVERIFY_DB(fx.setBox(box(546), QStringLiteral("-500")));
        QVERIFY_DB(fx.setBox(box(592), QStringLiteral("-7")));
        QVERIFY_DB(fx.setBox(box(586), QStringLiteral("5")));
    }
    ReporteAnexos1(fx.form);
    // The count does not depend on the data: every row's label, frames and both amount cells are
    // drawn even when empty.
    QCOMPARE(fx.commands.size(), 286);
    QVERIFY_GOLDEN(fx.commands, QFINDTESTDATA("data/" + reference));
}

// The rows are stacked: each y is the previous row's y plus its height, e.g. I.1 at 890 + 810
// gives addition 2 at 1700.
void tst_ConceptAnnexes::rowPlaces_data()
{
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<int>("sheet"); // 1 or 2 after the declaration
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("height");
    const auto row = [](const char *name, const char *line, int sheet, int y, int height) {
        QTest::newRow(name) << QString::fromUtf8(line) << sheet << y << height;
    };
    row("I.1", "Mayor depreciación como consecuencia de revaluaciones ", 1, 890, 810);
    row("I.3", "Mermas y desmedros de existencias no sustentados.", 1, 2510, 540);
    row("I.11", "Sumas Invertidas en adquisición de bienes o mejoras de ", 1, 7370, 1080);
    row("I.19", "Provisiones por deudas de cobranza dudosa que incumplen con ", 1, 13850, 1080);
    row("I.20, first on the second sheet", "Exceso de remuneraciones al Directorio(6% de la ", 2,
        620, 1080);
    row("I.23", "Exceso de Gastos sustentados con boleta de venta.", 2, 3590, 810);
    row("I.26", "Otros", 2, 5480, 540);
    row("TOTAL ADICIONES", "TOTAL ADICIONES", 2, 6020, 540);
    row("II.1", "Depreciaciones de activo fijo.", 2, 7100, 810);
    row("II.4", "Deducciones  para lo señalado en el Artículo 63 ", 2, 9530, 1080);
    row("II.6", "Ingresos financieros exonerados neto.", 2, 11150, 810);
    row("TOTAL DEDUCCIONES", "TOTAL DEDUCCIONES", 2, 12500, 540);
}

void tst_ConceptAnnexes::rowPlaces()
{
    QFETCH(QString, firstLine);
    QFETCH(int, sheet);
    QFETCH(int, y);
    QFETCH(int, height);
    AnnexFixture fx;
    ReporteAnexos1(fx.form);
    // The fixture's declaration ends on sheet 4, so sheet 1 and sheet 2 after it are indexes 5 and
    // 6.
    const int hoja = 4 + sheet;
    const QString label =
        QStringLiteral("pPos|300|%1|%2|False|8|%3|").arg(y).arg(firstLine).arg(hoja);
    const qsizetype at = fx.commands.indexOf(label);
    QVERIFY2(at >= 0, qPrintable(label));
    // A label is wrapped into one line per 270 units of row height, e.g. I.11's 1080 gives 4
    // lines. The totals and "Otros" keep a single line even with 540.
    const int lines = firstLine.startsWith(u"TOTAL") || firstLine == u"Otros" ? 1 : height / 270;
    // Each frame starts 50 above the text, e.g. I.1 at 890 is framed from 840 to 840 + 810 = 1650,
    // across x 150 to 11000.
    const int top = y - 50;
    // The label's lines, then the row's frame, the 2000 amount and its
    // frame, the 2001 amount and its frame.
    QCOMPARE(fx.commands.value(at + lines),
             QStringLiteral("pCuadro|150|%1|11000|%2|%3|").arg(top).arg(top + height).arg(hoja));
    // The 2000 amount is written at x 6900 inside a frame from 6800, and the 2001 amount at 9000
    // inside one from 8900; both frames reach 11000.
    QVERIFY(fx.commands.value(at + lines + 1).startsWith(QStringLiteral("pPos|6900|%1|").arg(y)));
    QVERIFY(
        fx.commands.value(at + lines + 2).startsWith(QStringLiteral("pCuadro|6800|%1|").arg(top)));
    QVERIFY(fx.commands.value(at + lines + 3).startsWith(QStringLiteral("pPos|9000|%1|").arg(y)));
    QCOMPARE(fx.commands.value(at + lines + 4),
             QStringLiteral("pCuadro|8900|%1|11000|%2|%3|").arg(top).arg(top + height).arg(hoja));
}

void tst_ConceptAnnexes::sheetsFollowTheDeclaration_data()
{
    QTest::addColumn<int>("lastSheet");
    QTest::addRow("five declaration sheets") << 4;
    QTest::addRow("four overflow sheets of sheet 5") << 8;
}

void tst_ConceptAnnexes::sheetsFollowTheDeclaration()
{
    QFETCH(int, lastSheet);
    AnnexFixture fx;
    // The annexes are placed after whatever sheet iUltHoja names; the run must not move it, as the
    // comparison below shows.
    fx.form.iUltHoja = qint16(lastSheet);
    ReporteAnexos1(fx.form);
    QCOMPARE(fx.form.iUltHoja, qint16(lastSheet));

    // The first sheet from the title to addition 19, one page break, the
    // rest on the next sheet; each sheet opens with a text, so the preview
    // has its picture before a frame is drawn on it.
    const qsizetype brk = fx.commands.indexOf(QStringLiteral("pNuevaHoja"));
    QCOMPARE(fx.commands.count(QStringLiteral("pNuevaHoja")), 1);
    QVERIFY(fx.commands.first().startsWith(u"pPos|300|350|I.-  ASISTENTE DE LA CASILLA 103 "));
    QCOMPARE(fx.commands.value(brk + 1),
             QStringLiteral("pPos|7300|350|Año 2000|TRUE|8|%1|").arg(lastSheet + 2));
    for (qsizetype i = 0; i < fx.commands.size(); ++i) {
        if (i == brk)
            continue;
        // Commands before the break belong to lastSheet + 1 and those after it to lastSheet + 2,
        // e.g. 5 and 6 when the declaration ends on sheet 4.
        const int expected = lastSheet + (i < brk ? 1 : 2);
        QVERIFY2(fx.commands[i].endsWith(QStringLiteral("|%1|").arg(expected)),
                 qPrintable(fx.commands[i]));
    }
    // Pictures are counted from sheet 0, so sheets 0 to lastSheet + 2 make lastSheet + 3, e.g. 7
    // when lastSheet is 4.
    QCOMPARE(fx.form.picPrevia().count(), lastSheet + 3);
}

void tst_ConceptAnnexes::storedAmountPrints_data()
{
    // Amounts are right-aligned in 16 characters with thousands commas. The total of additions,
    // with only box 520 set, equals the cell.
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("total");
    QTest::addRow("thousands grouped") << QVariant("1234") << "           1,234"
                                       << "           1,234";
    QTest::addRow("negative keeps its minus") << QVariant("-1234") << "          -1,234"
                                              << "          -1,234";
    QTest::addRow("zero") << QVariant("0") << "               0"
                          << "               0";
    QTest::addRow("twelve digits") << QVariant("999999999999") << " 999,999,999,999"
                                   << " 999,999,999,999";
    // Twenty digits are capped at 999,999,999,999,999 both in the cell and in the sum, and at 19
    // characters they overflow the 16-character width instead of being padded.
    QTest::addRow("twenty digits print and add the largest amount")
        << QVariant("99999999999999999999") << "999,999,999,999,999"
        << "999,999,999,999,999";
    QTest::addRow("negative twenty digits print and add the largest amount")
        << QVariant("-99999999999999999999") << "-999,999,999,999,999"
        << "-999,999,999,999,999";
    // A null string stored in the box leaves sixteen blanks but still prints 0 as the total.
    QTest::addRow("Null: empty cell, adds nothing")
        << QVariant(QMetaType(QMetaType::QString)) << "                "
        << "               0";
}

void tst_ConceptAnnexes::storedAmountPrints()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, cell);
    QFETCH(QString, total);
    AnnexFixture fx;
    QVERIFY_DB(clearAnnexRows(fx));
    QVERIFY_DB(fx.setBox(QStringLiteral("520"), stored));
    ReporteAnexos1(fx.form);
    // Box 520 is addition I.1 of 2000 on sheet 5; 6020 on sheet 6 is the TOTAL ADICIONES row, and
    // the 2001 total must stay 0.
    QCOMPARE(textAt(fx.commands, 6900, 890, 5), cell);
    QCOMPARE(textAt(fx.commands, 6900, 6020, 6), total);
    QCOMPARE(textAt(fx.commands, 9000, 6020, 6), QStringLiteral("               0"));
}

void tst_ConceptAnnexes::onlyTheAnnexBoxesCount()
{
    AnnexFixture fx;
    QVERIFY_DB(clearAnnexRows(fx));
    // Boxes 553 and 554 lie between the two annexes; 519, 593, 103 and 105
    // around them. None prints or counts.
    for (const char *b : {"519", "553", "554", "559", "593", "103", "105"})
        QVERIFY_DB(fx.setBox(QString::fromLatin1(b), QStringLiteral("5000")));
    // 545 is I.26 of 2000 and 592 the last deduction of 2001, at y 11960, just above the TOTAL
    // DEDUCCIONES row at 12500.
    QVERIFY_DB(fx.setBox(QStringLiteral("545"), QStringLiteral("10")));
    QVERIFY_DB(fx.setBox(QStringLiteral("592"), QStringLiteral("20")));
    ReporteAnexos1(fx.form);
    // Only 545 and 592 reach the totals: the 5000 in each neighbouring box would show here as
    // 5,000 or more.
    QCOMPARE(textAt(fx.commands, 6900, 6020, 6), QStringLiteral("              10"));
    QCOMPARE(textAt(fx.commands, 9000, 6020, 6), QStringLiteral("               0"));
    QCOMPARE(textAt(fx.commands, 6900, 12500, 6), QStringLiteral("               0"));
    QCOMPARE(textAt(fx.commands, 9000, 12500, 6), QStringLiteral("              20"));
    QCOMPARE(textAt(fx.commands, 9000, 11960, 6), QStringLiteral("              20"));
}

void tst_ConceptAnnexes::twoRowsForOneBox()
{
    AnnexFixture fx;
    QVERIFY_DB(clearAnnexRows(fx));
    // "520" and "0520" are both box 520: the cell shows the row read last,
    // the total counts both.
    QVERIFY_DB(fx.setBox(QStringLiteral("520"), QStringLiteral("100")));
    // setBox writes one row per text given, so the same box gets a second DET row; the total 100 +
    // 300 = 400 shows both are summed.
    QVERIFY_DB(fx.setBox(QStringLiteral("0520"), QStringLiteral("300")));
    ReporteAnexos1(fx.form);
    QCOMPARE(textAt(fx.commands, 6900, 890, 5), QStringLiteral("             300"));
    QCOMPARE(textAt(fx.commands, 6900, 6020, 6), QStringLiteral("             400"));
}

void tst_ConceptAnnexes::sentCopyReadsItsOwnHistoryRows()
{
    AnnexFixture fx;
    // Once switched to a sent copy, the run reads the copy's history rows instead of DET.
    fx.useSentCopy();
    // Rows of the same taxpayer that are not the copy's: its DET rows and
    // another copy's HDET rows.
    QVERIFY_DB(fx.exec(QStringLiteral("INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario,"
                                      " Casilla, i_valor) VALUES (?, 6, '2001', '0935', '521',"
                                      " '777')"),
                       {fx.form.sRuc}));
    // Writing with sCorrel "02" files 999 under another copy. Restoring "01" before the run makes
    // that row one the report must skip.
    fx.form.sCorrel = QStringLiteral("02");
    QVERIFY_DB(fx.setBox(QStringLiteral("561"), QStringLiteral("999")));
    fx.form.sCorrel = QStringLiteral("01");
    ReporteAnexos1(fx.form);
    // Copy 01 holds 6,000 (2000) and 8,000 (2001) in addition 2.
    QCOMPARE(textAt(fx.commands, 6900, 1700, 5), QStringLiteral("           6,000"));
    QCOMPARE(textAt(fx.commands, 9000, 1700, 5), QStringLiteral("           8,000"));
    // The totals equal the single addition, so neither the DET 777 nor the copy 02 row was added
    // in.
    QCOMPARE(textAt(fx.commands, 6900, 6020, 6), QStringLiteral("           6,000"));
    QCOMPARE(textAt(fx.commands, 9000, 6020, 6), QStringLiteral("           8,000"));
}

void tst_ConceptAnnexes::savedDeclarationIgnoresHistoryRows()
{
    AnnexFixture fx;
    QVERIFY_DB(clearAnnexRows(fx));
    QVERIFY_DB(fx.exec(QStringLiteral("INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario,"
                                      " Correl, Casilla, i_valor) VALUES (6, ?, '2001', '0935',"
                                      " '01', '520', '4321')"),
                       {Ruc}));
    // For a saved declaration the HDET row under the same taxpayer and box is ignored: the cell
    // stays blank and the total 0.
    ReporteAnexos1(fx.form);
    QCOMPARE(textAt(fx.commands, 6900, 890, 5), QString(16, u' '));
    QCOMPARE(textAt(fx.commands, 6900, 6020, 6), QStringLiteral("               0"));
}

void tst_ConceptAnnexes::failedReadEndsTheRun()
{
    AnnexFixture fx;
    // Without the DET table the read fails, and ReporteAnexos1 reports it as a ReportError rather
    // than drawing empty sheets.
    QVERIFY_DB(fx.exec(QStringLiteral("DROP TABLE DET")));
    QVERIFY_THROWS_EXCEPTION(ReportError, ReporteAnexos1(fx.form));
}

QTEST_MAIN(tst_ConceptAnnexes)
#include "tst_conceptannexes.moc"
