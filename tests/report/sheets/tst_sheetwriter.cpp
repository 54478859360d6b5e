/*
 * Tests SheetWriter, which formats amounts and box numbers and sends text and frame commands for a
 * form; the fixture records each command as a string in fx.commands. Each test builds a
 * SheetFixture and writes rows at a given sheet index and starting line. It then checks the
 * recorded commands, the writer's line and frame positions, or the ReportError number a failing
 * call throws. errorOf turns that throw into a plain value so error cases compare like any other
 * result.
 */
#include "golden.h"
#include "sheetfixture.h"
#include "sheetwriter.h"

#include <QTest>
#include <optional>

class tst_SheetWriter : public QObject
{
    Q_OBJECT

  private slots:
    void amountCell_data();
    void amountCell();
    void negativeDigitsLineUp();
    void boxNumbers_data();
    void boxNumbers();
    void rowKinds();
    void headingFrameOfTwoLines();
    void positionsAndSheetIndex();
    void positionOverflowEndsTheRun();
    void boxOutsideTheArrayEndsTheRun();
    void wideRowValueAfterTheBoxNumber();
};

namespace {

// Runs f and returns the number of any ReportError it throws, or nullopt when it returns normally;
// other exception types pass through. Callers apply value_or(0), so a call that throws nothing
// compares 0 against the expected number and the check fails.
std::optional<int> errorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const ReportError &e) {
        return e.number;
    }
    return std::nullopt;
}

} // namespace

void tst_SheetWriter::amountCell_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("cell");

    // Positive amounts are right-aligned in 16 columns and negative ones in 17: "1,234" gets 11
    // blanks, and "(1,234)" gets 10 blanks because its closing parenthesis takes the extra column.
    QTest::addRow("positive: 11 blanks, 5 characters")
        << QStringLiteral("1234") << QStringLiteral("           1,234");
    QTest::addRow("negative: 17 wide, 10 blanks, 7 characters")
        << QStringLiteral("-1234") << QStringLiteral("          (1,234)");
    QTest::addRow("zero") << QStringLiteral("0") << QStringLiteral("               0");
    QTest::addRow("no row: 16 blanks") << QString() << QString(16, u' ');
    QTest::addRow("12 digits fill 15 of 16")
        << QStringLiteral("999999999999") << QStringLiteral(" 999,999,999,999");
    // Seventeen characters cannot fit 16 columns, so the grouped text comes back unpadded rather
    // than cut.
    QTest::addRow("13 digits come back whole")
        << QStringLiteral("1234567890123") << QStringLiteral("1,234,567,890,123");
    QTest::addRow("negative 12 digits fill all 17")
        << QStringLiteral("-999999999999") << QStringLiteral("(999,999,999,999)");
    // Text that is not a number prints as 16 blanks, the same as an empty box.
    QTest::addRow("a stored value that is no number prints empty")
        << QStringLiteral("12ABC") << QString(16, u' ');
    QTest::addRow("minus zero takes 16")
        << QStringLiteral("-0") << QStringLiteral("               0");
    // Past 15 digits the printed amount is capped at 999,999,999,999,999, with the sign kept in
    // parentheses.
    QTest::addRow("20 digits print the largest amount")
        << QStringLiteral("99999999999999999999") << QStringLiteral("999,999,999,999,999");
    QTest::addRow("negative 20 digits print the largest amount")
        << QStringLiteral("-99999999999999999999") << QStringLiteral("(999,999,999,999,999)");
    QTest::addRow("hundreds of digits print the largest amount")
        << QString(400, u'9') << QStringLiteral("999,999,999,999,999");
}

void tst_SheetWriter::amountCell()
{
    QFETCH(QString, box);
    QFETCH(QString, cell);
    const ClaseUtil util;
    QCOMPARE(SheetWriter::montoCelda(box, util), cell);
}

void tst_SheetWriter::negativeDigitsLineUp()
{
    const ClaseUtil util;
    const QString positive = SheetWriter::montoCelda(QStringLiteral("1234"), util);
    const QString negative = SheetWriter::montoCelda(QStringLiteral("-1234"), util);
    // Positive "1,234" after 11 blanks puts '4' at index 15. Negative "(1,234)" after 10 blanks
    // also puts '4' at index 15, so the digits of both signs share the same columns.
    QCOMPARE(negative.indexOf(u'4'), positive.indexOf(u'4'));
    QCOMPARE(negative.size(), positive.size() + 1);
    QVERIFY(negative.endsWith(u')'));
}

void tst_SheetWriter::boxNumbers_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("text");
    // numeroCasilla zero-pads a box number to three digits.
    QTest::addRow("one digit") << 5 << QStringLiteral("005");
    QTest::addRow("two digits") << 12 << QStringLiteral("012");
    QTest::addRow("three digits") << 300 << QStringLiteral("300");
}

void tst_SheetWriter::boxNumbers()
{
    QFETCH(int, box);
    QFETCH(QString, text);
    QCOMPARE(SheetWriter::numeroCasilla(box), text);
}

// Every row kind once, down one sheet and onto the next.
void tst_SheetWriter::rowKinds()
{
    SheetFixture fx;
    ReportForm &f = fx.form();
    // Box values are stored as text; boxes 300 and 400 feed the two-amount row and box 461 feeds
    // the one-amount row.
    f.sValorCasilla.set(300, QStringLiteral("125000"));
    f.sValorCasilla.set(400, QStringLiteral("-15000"));
    f.sValorCasilla.set(461, QStringLiteral("2850000"));

    SheetWriter w(f, 0);
    w.cabecera();
    w.filaTitulo(QStringLiteral("1.-  ESTADOS FINANCIEROS"), true, 9);
    w.filaTitulo(QStringLiteral("I.-Balance General Ajustado "), false);
    w.filaColumnas(QStringLiteral("ACTIVO"));
    w.filaDosMontos(QStringLiteral("Caja y Bancos"), 300, 400);
    w.avanza();
    w.filaUnMonto(QStringLiteral("Ventas Netas o ingresos por servicios"), 461);
    w.filaAncha(QStringLiteral("Número de Orden del Formulario"), 220,
                f.goUtil().RellenaIzquierda(QStringLiteral("123456"), 16));
    w.filaAnchaMonto(QStringLiteral("IMPORTE A PAGAR"), 180);
    w.filaRespuesta(QStringLiteral("Convenio de Estabilidad"), QStringLiteral("NO"));
    w.filaNombre(QStringLiteral("Apellidos"), QStringLiteral("QUISPE MAMANI"));
    w.celdaCasilla(7200, 7600, 137);
    // nuevaHoja sends the page break. setHoja and setLinea then switch the sheet index and restart
    // the line for the commands that follow.
    w.nuevaHoja();
    w.setHoja(1);
    w.setLinea(SheetWriter::FirstLine);
    w.filaColumnas(QStringLiteral("PATRIMONIO"));
    QVERIFY_GOLDEN(fx.commands, QFINDTESTDATA("data/rowkinds.txt"));
}

void tst_SheetWriter::headingFrameOfTwoLines()
{
    SheetFixture fx;
    SheetWriter w(fx.form(), 3, 11150);
    w.filaTitulo(QStringLiteral("Inversión en la Amazonía"), true, SheetWriter::Ordinaria,
                 SheetWriter::HeaderHeight);
    QCOMPARE(fx.commands,
             QStringList({QStringLiteral("pPos|300|11150|Inversión en la Amazonía|TRUE|8|3|"),
                          QStringLiteral("pCuadro|150|11100|11000|11640|3|")}));
    QCOMPARE(int(w.linea()), 11420);
    QCOMPARE(int(w.cuadro()), 11370);
}

void tst_SheetWriter::positionsAndSheetIndex()
{
    SheetFixture fx;
    // Sheet 1 hands its positions from one procedure to the next.
    SheetWriter first(fx.form(), 0, 2000);
    // The frame position starts 50 above the line: 2000 gives 1950. After avanza(540) they are
    // 2540 and 2490, and the second writer continues from exactly those values.
    QCOMPARE(int(first.cuadro()), 1950);
    first.avanza(540);
    SheetWriter second(fx.form(), 0, first.linea(), first.cuadro());
    QCOMPARE(int(second.linea()), 2540);
    QCOMPARE(int(second.cuadro()), 2490);
    second.texto(300, second.linea(), QStringLiteral("x"));
    second.marco(150, second.cuadro(), 11000, second.cuadro() + 270);
    // The ordinary size is read when the command is sent.
    fx.form().iTamaLetra = 10;
    second.texto(300, 350, QStringLiteral("y"));
    QCOMPARE(fx.commands, QStringList({QStringLiteral("pPos|300|2540|x|False|8|0|"),
                                       QStringLiteral("pCuadro|150|2490|11000|2760|0|"),
                                       QStringLiteral("pPos|300|350|y|False|10|0|")}));
}

void tst_SheetWriter::positionOverflowEndsTheRun()
{
    SheetFixture fx;
    // 32600 sits just below the 32767 limit of a signed 16-bit value, so one more step overflows.
    SheetWriter w(fx.form(), 0, 32600);
    QCOMPARE(errorOf([&] { w.avanza(); }).value_or(0), int(ReportError::Overflow));
    // A frame whose bottom edge would pass 16 bits is refused before it is sent.
    SheetWriter low(fx.form(), 0, 32600);
    QCOMPARE(errorOf([&] { low.filaTitulo(QStringLiteral("x"), false); }).value_or(0),
             int(ReportError::Overflow));
    // Only the title's text command is recorded; its frame was refused and never sent.
    QCOMPARE(fx.commands, QStringList{QStringLiteral("pPos|300|32600|x|False|8|0|")});
}

void tst_SheetWriter::boxOutsideTheArrayEndsTheRun()
{
    SheetFixture fx;
    SheetWriter w(fx.form(), 0);
    // Box 900 lies outside the stored box values, so reading it throws OutOfRange.
    QCOMPARE(errorOf([&] { w.filaUnMonto(QStringLiteral("x"), 900); }).value_or(0),
             int(ReportError::OutOfRange));
}

// A value that fails leaves the label and the box number drawn.
void tst_SheetWriter::wideRowValueAfterTheBoxNumber()
{
    SheetFixture fx;
    SheetWriter w(fx.form(), 3, 1160);
    QCOMPARE(errorOf([&] {
                 // The value function throws only after the label, its frame, the box number at
                 // 8550 and that number's frame at 8500 to 8900 have been sent.
                 w.filaAncha(QStringLiteral("Fecha"), 200,
                             []() -> QString { throw ReportError::of(ReportError::TypeMismatch); });
             }).value_or(0),
             int(ReportError::TypeMismatch));
    QCOMPARE(fx.commands, QStringList({QStringLiteral("pPos|300|1160|Fecha|False|8|3|"),
                                       QStringLiteral("pCuadro|150|1110|11000|1380|3|"),
                                       QStringLiteral("pPos|8550|1160|200|False|8|3|"),
                                       QStringLiteral("pCuadro|8500|1110|8900|1380|3|")}));
}

QTEST_MAIN(tst_SheetWriter)
#include "tst_sheetwriter.moc"
