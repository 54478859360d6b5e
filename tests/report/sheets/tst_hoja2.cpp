/*
 * Tests pHoja2, which appends the second sheet's drawing commands to a SheetFixture's command
 * list. The stream is a "pNuevaHoja", then "pPos|x|y|text|bold|size|sheet|" texts and
 * "pCuadro|x1|y1|x2|y2|sheet|" frames. The sheet has an equity block with two amount columns at x
 * 6500 and 9000, and an income statement with one column at 6500. Each test builds a fresh
 * fixture, may store box values in the form's sValorCasilla, and captures the stream through run.
 * It then checks the stream against a golden file, fixed counts, lines at chosen indexes,
 * formatted amount cells or result labels.
 */
#include "golden.h"
#include "hoja2.h"
#include "sheetfixture.h"

#include <QTest>

class tst_Hoja2 : public QObject
{
    Q_OBJECT

  private slots:
    void commandStream();
    void commandCounts();
    void blocksStartWhereTheyShould_data();
    void blocksStartWhereTheyShould();
    void everyTextPlainAtTheOrdinarySize();
    void amountCells_data();
    void amountCells();
    void boxesWithoutARowNeverPrint();
    void emptyDeclarationDrawsEveryRow();
    void resultLabels_data();
    void resultLabels();
};

namespace {

// A small declaration: positive, negative, zero, empty and over-long
// amounts, a stored value that is no number, a pair with only its profit
// box, and boxes that have no row on the sheet.
void fillDeclaration(ReportForm &f)
{
    const std::pair<int, const char *> boxes[] = {
        {344, "600000"},
        {444, "630000"},
        {353, "-86000"},
        {453, "-90300"},
        {356, "0"},
        {358, "1300000"},
        {458, "1365000"},
        {351, "111111"},
        {357, "111111"},
        {451, "111111"},
        {457, "111111"},
        {461, "1500000"},
        {462, "0"},
        {463, "1500000"},
        {464, "-1"},
        {465, "999999"},
        {466, "300000"},
        {470, "-25000"},
        {471, "25000"},
        {474, "444444"},
        {479, "444444"},
        {482, "444444"},
        {488, "444444"},
        {491, "444444"},
        {481, "1234"},
        {483, "-1234"},
        {490, "abc"},
        {492, "98765432101"},
        {493, "1234567890123"},
    };
    // Each value goes in as a QString decoded from UTF-8, under its box number; no box appears
    // twice.
    for (const auto &[box, value] : boxes)
        f.sValorCasilla.set(box, QString::fromUtf8(value));
}

// Clears the fixture's list first, so the result holds only this call's commands; a second call on
// the same fixture gets an independent stream to compare with the first.
QStringList run(SheetFixture &fx)
{
    fx.commands.clear();
    pHoja2(fx.form());
    return fx.commands;
}

} // namespace

void tst_Hoja2::commandStream()
{
    SheetFixture fx;
    fillDeclaration(fx.form());
    // Compares the whole stream line by line with data/hoja2.txt, found next to the test by
    // QFINDTESTDATA.
    QVERIFY_GOLDEN(run(fx), QFINDTESTDATA("data/hoja2.txt"));
}

void tst_Hoja2::commandCounts()
{
    SheetFixture fx;
    fillDeclaration(fx.form());
    const QStringList commands = run(fx);
    // 307 = 1 "pNuevaHoja" + 154 texts + 152 frames, so no other kind of command is emitted.
    QCOMPARE(int(commands.size()), 307);
    QCOMPARE(commands.first(), QStringLiteral("pNuevaHoja"));
    QCOMPARE(commands.count(QStringLiteral("pNuevaHoja")), 1);
    int texts = 0;
    int frames = 0;
    for (const QString &c : commands) {
        texts += c.startsWith(QStringLiteral("pPos|"));
        frames += c.startsWith(QStringLiteral("pCuadro|"));
    }
    QCOMPARE(texts, 154);
    QCOMPARE(frames, 152);
    // The equity block ends with the 139th command, the income statement's
    // first part with the 205th; its last is the amount frame of box 493.
    QCOMPARE(commands.at(138), QStringLiteral("pCuadro|8900|4080|11000|4350|1|"));
    QCOMPARE(commands.at(204), QStringLiteral("pCuadro|6400|7860|8500|8130|1|"));
    QCOMPARE(commands.last(), QStringLiteral("pCuadro|6400|12450|8500|12720|1|"));
}

void tst_Hoja2::blocksStartWhereTheyShould_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("line");
    QTest::addRow("column header first on the new sheet")
        << 1 << QStringLiteral("pPos|2600|350|PATRIMONIO|False|8|1|");
    // Index 1 is the first command after "pNuevaHoja", so the sheet opens with its column header
    // text and then its frame.
    QTest::addRow("header frames 300 to 840") << 2 << QStringLiteral("pCuadro|150|300|6000|840|1|");
    QTest::addRow("first equity row") << 9 << QStringLiteral("pPos|300|890|Capital|False|8|1|");
    // The label row at y 2780 directly follows box 350's row, so box 351, though it holds a value
    // in fillDeclaration, takes no band.
    QTest::addRow("350 is followed by 352")
        << 79 << QStringLiteral("pPos|300|2780|Resultados acumulados positivo|False|8|1|");
    QTest::addRow("356 is followed by 358")
        << 129 << QStringLiteral("pPos|300|4130|TOTAL PASIVO Y PATRIMONIO|False|8|1|");
    // The equity block's last frame spans y 4080 to 4350 (index 138); the heading's frame starts
    // at 4620, one 270-high blank band further down. Its text sits 50 below the frame top, at
    // 4670.
    QTest::addRow("heading one blank band below")
        << 139
        << QStringLiteral("pPos|300|4670|II.-Estado de Pérdidas y Ganancias-Valores Históricos|"
                          "False|8|1|");
    QTest::addRow("heading frame ends at 8500")
        << 140 << QStringLiteral("pCuadro|150|4620|8500|4890|1|");
    QTest::addRow("column head before its frames")
        << 141 << QStringLiteral("pPos|6900|4940|Importe|False|8|1|");
    QTest::addRow("first header cell has no text")
        << 142 << QStringLiteral("pCuadro|150|4890|6000|5430|1|");
    QTest::addRow("second header cell") << 143 << QStringLiteral("pCuadro|6000|4890|8500|5430|1|");
    // The date line is a text with no frame of its own; the first income row follows at 5480, one
    // 270 band below the header cells that end at 5430.
    QTest::addRow("date line without a frame")
        << 144 << QStringLiteral("pPos|6250|5210|Al 31 Dic. de 2001|False|8|1|");
    QTest::addRow("first income row")
        << 145 << QStringLiteral("pPos|300|5480|Ventas Netas o ingresos por servicios|False|8|1|");
    QTest::addRow("financial expenses follow without a gap")
        << 205 << QStringLiteral("pPos|300|8180|(-) Gastos financieros|False|8|1|");
    QTest::addRow("frames of 472") << 206 << QStringLiteral("pCuadro|150|8130|6000|8400|1|");
}

void tst_Hoja2::blocksStartWhereTheyShould()
{
    QFETCH(int, index);
    QFETCH(QString, line);
    // No values are stored here, so each index depends only on the sheet's layout.
    SheetFixture fx;
    QCOMPARE(run(fx).at(index), line);
}

void tst_Hoja2::everyTextPlainAtTheOrdinarySize()
{
    SheetFixture fx;
    fillDeclaration(fx.form());
    // Every text of the sheet follows the report's ordinary size.
    fx.form().iTamaLetra = 10;
    // mid(1) skips "pNuevaHoja", which has no fields; every other command must be a text or a
    // frame on sheet 1.
    for (const QString &c : run(fx).mid(1)) {
        if (c.startsWith(QStringLiteral("pPos|")))
            QVERIFY2(c.endsWith(QStringLiteral("|False|10|1|")), qPrintable(c));
        else
            QVERIFY2(c.startsWith(QStringLiteral("pCuadro|")) && c.endsWith(QStringLiteral("|1|")),
                     qPrintable(c));
    }
}

void tst_Hoja2::amountCells_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("line");

    // Positive amounts get comma groups and are right-aligned in 16: "600,000" is 7 characters
    // after 9 blanks.
    QTest::addRow("positive, historical")
        << 344 << QStringLiteral("600000")
        << QStringLiteral("pPos|6500|890|         600,000|False|8|1|");
    // A negative is put in parentheses and takes 17 characters: "(1,234)" after 10 blanks, one
    // more than a positive cell.
    QTest::addRow("negative, adjusted: 17 wide")
        << 444 << QStringLiteral("-1234")
        << QStringLiteral("pPos|9000|890|          (1,234)|False|8|1|");
    QTest::addRow("zero") << 354 << QStringLiteral("0")
                          << QStringLiteral("pPos|6500|3320|               0|False|8|1|");
    // An empty box still draws its cell, as 16 blanks.
    QTest::addRow("empty") << 455 << QString()
                           << QStringLiteral("pPos|9000|3590|                |False|8|1|");
    // A value with dots is not taken as a number, so the cell is left blank instead of showing the
    // raw text.
    QTest::addRow("no number: empty cell")
        << 463 << QStringLiteral("1.500.000")
        << QStringLiteral("pPos|6500|6020|                |False|8|1|");
    QTest::addRow("negative operating result stays in the profit row")
        << 470 << QStringLiteral("-25000")
        << QStringLiteral("pPos|6500|7640|         (25,000)|False|8|1|");
    QTest::addRow("negative REI in its own row")
        << 483 << QStringLiteral("-1234")
        << QStringLiteral("pPos|6500|10340|          (1,234)|False|8|1|");
    // "999,999,999,999" is 15 characters, so one blank pads it to 16.
    QTest::addRow("12 digits fill 15 of 16")
        << 490 << QStringLiteral("999999999999")
        << QStringLiteral("pPos|6500|11960| 999,999,999,999|False|8|1|");
    // "1,234,567,890,123" is 17 characters, longer than the field, and is printed whole rather
    // than cut to 16.
    QTest::addRow("13 digits come back whole")
        << 492 << QStringLiteral("1234567890123")
        << QStringLiteral("pPos|6500|12230|1,234,567,890,123|False|8|1|");
    QTest::addRow("13 digits negative come back whole")
        << 493 << QStringLiteral("-1234567890123")
        << QStringLiteral("pPos|6500|12500|(1,234,567,890,123)|False|8|1|");
}

void tst_Hoja2::amountCells()
{
    QFETCH(int, box);
    QFETCH(QString, value);
    QFETCH(QString, line);
    SheetFixture fx;
    // Only this one box holds a value; every other box is empty.
    fx.form().sValorCasilla.set(box, value);
    const QStringList commands = run(fx);
    QVERIFY2(commands.contains(line), qPrintable(line));
    // The stored value changes a cell's text but never the number of commands.
    QCOMPARE(int(commands.size()), 307);
    // The box's value is read, never written.
    QCOMPARE(fx.form().sValorCasilla(box), value);
}

void tst_Hoja2::boxesWithoutARowNeverPrint()
{
    SheetFixture fx;
    const QStringList empty = run(fx);
    // These are the ten boxes that have no row on the sheet; giving them a value must not add or
    // change any command.
    for (const int box : {351, 357, 451, 457, 465, 474, 479, 482, 488, 491})
        fx.form().sValorCasilla.set(box, QStringLiteral("777"));
    QCOMPARE(run(fx), empty);
}

void tst_Hoja2::emptyDeclarationDrawsEveryRow()
{
    SheetFixture fx;
    const QStringList commands = run(fx);
    QCOMPARE(int(commands.size()), 307);
    // A blank cell is exactly 16 spaces; matching it with bars on both sides keeps labels and
    // filled cells from counting.
    const QString blank(16, u' ');
    int historical = 0;
    int adjusted = 0;
    for (const QString &c : commands) {
        historical += c.startsWith(QStringLiteral("pPos|6500|")) && c.contains(u'|' + blank + u'|');
        adjusted += c.startsWith(QStringLiteral("pPos|9000|")) && c.contains(u'|' + blank + u'|');
    }
    // The equity rows leave 13 blank cells in each of the two columns, and the single-column
    // income statement adds 27 more at x 6500.
    QCOMPARE(historical, 13 + 27);
    QCOMPARE(adjusted, 13);
}

void tst_Hoja2::resultLabels_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("length");
    // The length is 37 leading characters plus the word: "Utilidad" gives 37 + 8 = 45, "Pérdida"
    // gives 37 + 7 = 44.
    QTest::addRow("gross profit") << 466 << QStringLiteral("Utilidad") << 45;
    QTest::addRow("gross loss") << 467 << QStringLiteral("Pérdida") << 44;
    QTest::addRow("operating profit") << 470 << QStringLiteral("Utilidad") << 45;
    QTest::addRow("operating loss") << 471 << QStringLiteral("Pérdida") << 44;
    QTest::addRow("positive REI") << 481 << QStringLiteral("Positivo") << 45;
    QTest::addRow("negative REI") << 483 << QStringLiteral("Negativo") << 45;
    QTest::addRow("profit before participations") << 484 << QStringLiteral("Utilidad") << 45;
    QTest::addRow("loss before participations") << 485 << QStringLiteral("Pérdida") << 44;
    QTest::addRow("profit before tax") << 487 << QStringLiteral("Utilidad") << 45;
    QTest::addRow("loss before tax") << 489 << QStringLiteral("Pérdida") << 44;
    QTest::addRow("profit of the year") << 492 << QStringLiteral("Utilidad") << 45;
    QTest::addRow("loss of the year") << 493 << QStringLiteral("Pérdida") << 44;
}

// The closing word of a result row starts at the 38th character, so the
// words of a pair stand one under the other.
void tst_Hoja2::resultLabels()
{
    QFETCH(int, box);
    QFETCH(QString, word);
    QFETCH(int, length);
    SheetFixture fx;
    const QStringList commands = run(fx);
    // The label is two commands before the row's box number.
    QString label;
    // Starts at 2 because the label is read two commands back. A box number is a text at x 6050.
    // parts.value yields an empty string for a missing field, so short commands such as
    // "pNuevaHoja" never match.
    for (qsizetype i = 2; i < commands.size(); ++i) {
        const QStringList parts = commands.at(i).split(u'|');
        if (parts.value(0) == u"pPos" && parts.value(1) == u"6050" &&
            parts.value(3) == QString::number(box)) {
            label = commands.at(i - 2).split(u'|').value(3);
            break;
        }
    }
    QCOMPARE(label.size(), length);
    QCOMPARE(label.indexOf(word), 37);
    QCOMPARE(label.mid(37), word);
}

QTEST_MAIN(tst_Hoja2)
#include "tst_hoja2.moc"
