/*
 * Tests pHoja1 and pHoja1_1 on their own, on a SheetFixture form with no database. Box values are
 * set through sValorCasilla, and the fixture's tap captures each run's commands in spool-line
 * form. The checks cover the whole stream against a reference file, where a sent copy's six lines
 * go, and the command counts of both builders. They also cover how pHoja1_1 places the liabilities
 * from the positions it is given, that every command stays on sheet 0, which title texts keep
 * literal sizes and which follow iTamaLetra, and that long texts come back whole.
 */
#include "golden.h"
#include "hoja1.h"
#include "sheetfixture.h"

#include <QTest>

class tst_Hoja1 : public QObject
{
    Q_OBJECT

  private slots:
    void commandStream();
    void sentCopy_data();
    void sentCopy();
    void commandCounts_data();
    void commandCounts();
    void liabilitiesTakeTheirPositions();
    void everyCommandOnTheFirstSheet();
    void titleBlockSizes_data();
    void titleBlockSizes();
    void longTextsComeBackWhole_data();
    void longTextsComeBackWhole();
};

namespace {

// A small declaration: positive, negative, zero, empty and over-long
// amounts, a stored value that is no number, and boxes that have no row on
// the sheet (309, 409, 343).
void fillDeclaration(ReportForm &f)
{
    f.sRuc = QStringLiteral("20451872363");
    f.sRaSoc = QStringLiteral("CONSTRUCTORA LOS ANDES S.A.C.");
    f.sTelefono = QStringLiteral("4215678");
    // Box 305 holds a text that is no number and 405 holds "-0". Boxes 330, 430 and 442 carry 12
    // or 13 digits.
    const std::pair<int, const char *> boxes[] = {
        {300, "125000"}, {400, "131250"},        {301, "0"},
        {303, "-4500"},  {403, "-4725"},         {304, "18000"},
        {404, "18900"},  {305, "12ABC"},         {405, "-0"},
        {309, "777777"}, {409, "777777"},        {330, "999999999999"},
        {342, "350000"}, {430, "1234567890123"}, {442, "-999999999999"},
        {343, "555555"},
    };
    for (const auto &[box, value] : boxes)
        f.sValorCasilla.set(box, QString::fromUtf8(value));
}

QStringList run(SheetFixture &fx)
{
    // Clearing first makes each call return only its own run's stream, so one fixture can be run
    // twice and compared, as sentCopy does.
    fx.commands.clear();
    pHoja1(fx.form());
    return fx.commands;
}

// The number of commands before the liabilities (pHoja1's own).
constexpr int TitleBlockEnd = 25; // "Cabecera" and the 24 commands of the title block

} // namespace

void tst_Hoja1::commandStream()
{
    SheetFixture fx;
    fillDeclaration(fx.form());
    // The reference includes "Cabecera|4|", so any change of position, size or amount format on
    // sheet 1 shows up here.
    QVERIFY_GOLDEN(run(fx), QFINDTESTDATA("data/hoja1.txt"));
}

void tst_Hoja1::sentCopy_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("orden");
    QTest::addColumn<QStringList>("lines");

    // The six commands of a sent copy: two labels, two values and two frames at y 2000 on sheet 0;
    // only the two values vary between rows.
    auto block = [](const QString &control, const QString &orden) {
        return QStringList{
            QStringLiteral("pPos|300|2000|Nro. Control:|False|8|0|"),
            QStringLiteral("pCuadro|150|1950|2800|2220|0|"),
            QStringLiteral("pPos|1600|2000|%1|False|8|0|").arg(control),
            QStringLiteral("pPos|8700|2000|Nro. Orden:|False|8|0|"),
            QStringLiteral("pPos|9800|2000|%1|False|8|0|").arg(orden),
            QStringLiteral("pCuadro|8500|1950|11000|2220|0|"),
        };
    };
    // Both numbers are right-justified in 10 characters, so "123456" gets four leading blanks and
    // "17" gets eight.
    QTest::addRow("control and order numbers right-justified in 10")
        << QStringLiteral("4820017356") << QStringLiteral("123456")
        << block(QStringLiteral("4820017356"), QStringLiteral("    123456"));
    QTest::addRow("no order number: a field of 10 blanks")
        << QStringLiteral("4820017356") << QString()
        << block(QStringLiteral("4820017356"), QString(10, u' '));
    QTest::addRow("short control number")
        << QStringLiteral("17") << QStringLiteral("9")
        << block(QStringLiteral("        17"), QStringLiteral("         9"));
}

// A sent copy adds its line between the title block and the heading and
// moves nothing else.
void tst_Hoja1::sentCopy()
{
    QFETCH(QString, control);
    QFETCH(QString, orden);
    QFETCH(QStringList, lines);

    SheetFixture fx;
    fillDeclaration(fx.form());
    // The same declaration is run first as saved and then as a sent copy on the same fixture, so
    // any difference comes from bHistorico alone.
    const QStringList saved = run(fx);

    fx.form().bHistorico = true;
    fx.form().sControl = control;
    fx.form().sNumOrden = orden;
    const QStringList sent = run(fx);

    // The copy's block sits right after the first 25 commands, and removing it must leave the
    // saved stream intact. Any other command that moved would fail here.
    QCOMPARE(sent.mid(TitleBlockEnd, lines.size()), lines);
    QStringList rest = sent;
    rest.remove(TitleBlockEnd, lines.size());
    QCOMPARE(rest, saved);
    // The properties it justified are left as they were.
    QCOMPARE(fx.form().sControl, control);
    QCOMPARE(fx.form().sNumOrden, orden);
}

void tst_Hoja1::commandCounts_data()
{
    QTest::addColumn<bool>("historico");
    QTest::addColumn<int>("fromHoja1");
    // pHoja1's own commands: the copy's 313 is the saved 307 plus its six-line block.
    QTest::addRow("saved declaration") << false << 307;
    QTest::addRow("sent copy") << true << 313;
}

void tst_Hoja1::commandCounts()
{
    QFETCH(bool, historico);
    QFETCH(int, fromHoja1);
    SheetFixture fx;
    fx.form().bHistorico = historico;
    // With the positions a full sheet 1 uses, pHoja1_1 gives 118 commands in both rows, whether or
    // not the declaration is a copy.
    pHoja1_1(fx.form(), 11180, 11130);
    const int fromHoja1_1 = int(fx.commands.size());
    QCOMPARE(fromHoja1_1, 118);
    // The whole stream is pHoja1's own commands plus the 118 of the liabilities block that ends
    // it.
    QCOMPARE(int(run(fx).size()), fromHoja1 + fromHoja1_1);
}

void tst_Hoja1::liabilitiesTakeTheirPositions()
{
    SheetFixture fx;
    fillDeclaration(fx.form());
    const QStringList whole = run(fx);

    // From pHoja1 they begin 540 below the last asset row.
    fx.commands.clear();
    // Given 11180 and 11130, pHoja1_1 reproduces the last 118 commands of the whole sheet, so
    // these are the positions pHoja1 passes it.
    pHoja1_1(fx.form(), 11180, 11130);
    QCOMPARE(fx.commands, whole.mid(whole.size() - 118));

    // Given other positions, the block moves with them.
    fx.commands.clear();
    // From 500 and 450 the PASIVO text sits at the first value and its frame starts at the second,
    // ending 540 lower at 990. The first row's text is 50 below that, at 1040, and the block ends
    // 3510 below the frame top, at 3960.
    pHoja1_1(fx.form(), 500, 450);
    QCOMPARE(fx.commands.first(), QStringLiteral("pPos|2600|500|PASIVO|False|8|0|"));
    QCOMPARE(fx.commands.at(1), QStringLiteral("pCuadro|150|450|6000|990|0|"));
    QCOMPARE(fx.commands.at(8), QStringLiteral("pPos|300|1040|Sobregiros bancarios|False|8|0|"));
    QCOMPARE(fx.commands.last(), QStringLiteral("pCuadro|8900|3690|11000|3960|0|"));
}

void tst_Hoja1::everyCommandOnTheFirstSheet()
{
    // Runs once for a saved declaration and once for a sent copy on fresh fixtures.
    for (const bool historico : {false, true}) {
        SheetFixture fx;
        fillDeclaration(fx.form());
        fx.form().bHistorico = historico;
        const QStringList commands = run(fx);
        QCOMPARE(commands.first(), QStringLiteral("Cabecera|4|"));
        QCOMPARE(commands.count(QStringLiteral("Cabecera|4|")), 1);
        QVERIFY(!commands.contains(QStringLiteral("pNuevaHoja")));
        int lowest = 0;
        for (const QString &c : commands.mid(1)) {
            // Every command after "Cabecera" ends with sheet index 0, so sheet 1 never needs a
            // page break.
            QVERIFY2(c.endsWith(QStringLiteral("|0|")), qPrintable(c));
            if (c.startsWith(QStringLiteral("pCuadro|")))
                lowest = qMax(lowest, c.split(u'|').at(4).toInt());
        }
        QCOMPARE(lowest, 14640);
        QCOMPARE(commands.last(), QStringLiteral("pCuadro|8900|14370|11000|14640|0|"));
        // The statements start at the same line with or without the copy.
        QVERIFY(
            commands.contains(QStringLiteral("pPos|300|2540|1.-  ESTADOS FINANCIEROS|TRUE|9|0|")));
    }
}

void tst_Hoja1::titleBlockSizes_data()
{
    QTest::addColumn<QString>("line");
    // With an ordinary size of 10, the title block's literal sizes stay.
    QTest::addRow("agency, bold 16") << QStringLiteral("pPos|300|350|KESTA|TRUE|16|0|");
    QTest::addRow("plain 8 stays 8") << QStringLiteral("pPos|300|750|DECLARACION|False|8|0|");
    QTest::addRow("form number, bold 12") << QStringLiteral("pPos|550|1330|935|TRUE|12|0|");
    QTest::addRow("year, plain 7")
        << QStringLiteral("pPos|4300|850|Ejercicio gravable 2001|False|7|0|");
    QTest::addRow("addressee, plain 9") << QStringLiteral("pPos|9000|700|Contribuyente|False|9|0|");
    QTest::addRow("RUC label follows the ordinary size")
        << QStringLiteral("pPos|1750|1170|RUC|False|10|0|");
    QTest::addRow("RUC bold at the ordinary size")
        << QStringLiteral("pPos|3500|1170|20451872363|TRUE|10|0|");
    QTest::addRow("name bold at the ordinary size")
        << QStringLiteral("pPos|3500|1450|CONSTRUCTORA LOS ANDES S.A.C.|TRUE|10|0|");
    QTest::addRow("telephone label")
        << QStringLiteral("pPos|8700|1170| N° DE TELEFONO|False|10|0|");
    QTest::addRow("sub-heading ordinary")
        << QStringLiteral("pPos|300|2810|I.-Balance General Ajustado |False|10|0|");
    QTest::addRow("section heading bold 9")
        << QStringLiteral("pPos|300|2540|1.-  ESTADOS FINANCIEROS|TRUE|9|0|");
    QTest::addRow("amount ordinary")
        << QStringLiteral("pPos|6500|3620|         125,000|False|10|0|");
}

void tst_Hoja1::titleBlockSizes()
{
    QFETCH(QString, line);
    SheetFixture fx;
    fillDeclaration(fx.form());
    // An ordinary size of 10 separates the title block's fixed sizes (16, 12, 9, 8, 7) from the
    // texts that follow iTamaLetra; at 8 a plain-8 text could not tell them apart.
    fx.form().iTamaLetra = 10;
    QVERIFY2(run(fx).contains(line), qPrintable(line));
}

void tst_Hoja1::longTextsComeBackWhole_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("line");

    // Longer than its box, to show that the name is printed uncut.
    const QString name = QStringLiteral(
        "EMPRESA DE TRANSPORTES Y SERVICIOS MULTIPLES DEL NORTE Y DEL ORIENTE PERUANO S.A.C.");
    // A control number longer than 10 comes back whole, neither padded nor cut, and one of exactly
    // 10 needs no padding.
    QTest::addRow("control number of 12")
        << QStringLiteral("sControl") << QStringLiteral("482001735612")
        << QStringLiteral("pPos|1600|2000|482001735612|False|8|0|");
    QTest::addRow("control number of exactly 10")
        << QStringLiteral("sControl") << QStringLiteral("4820017356")
        << QStringLiteral("pPos|1600|2000|4820017356|False|8|0|");
    QTest::addRow("order number of 11")
        << QStringLiteral("sNumOrden") << QStringLiteral("12345678901")
        << QStringLiteral("pPos|9800|2000|12345678901|False|8|0|");
    QTest::addRow("name longer than its box")
        << QStringLiteral("sRaSoc") << name
        << QStringLiteral("pPos|3500|1450|%1|TRUE|8|0|").arg(name);
    QTest::addRow("telephone with blanks kept")
        << QStringLiteral("sTelefono") << QStringLiteral(" 01-4215678 anexo 204 ")
        << QStringLiteral("pPos|9000|1450| 01-4215678 anexo 204 |False|8|0|");
    // Amounts: 13 digits format to 17 characters, past the 16 of the cell.
    QTest::addRow("13-digit amount")
        << QStringLiteral("300") << QStringLiteral("1234567890123")
        << QStringLiteral("pPos|6500|3620|1,234,567,890,123|False|8|0|");
    QTest::addRow("13-digit negative amount")
        << QStringLiteral("400") << QStringLiteral("-1234567890123")
        << QStringLiteral("pPos|9000|3620|(1,234,567,890,123)|False|8|0|");
}

void tst_Hoja1::longTextsComeBackWhole()
{
    QFETCH(QString, property);
    QFETCH(QString, value);
    QFETCH(QString, line);
    SheetFixture fx;
    ReportForm &f = fx.form();
    fillDeclaration(f);
    // A sent copy, so the control and order lines are drawn and the expected count below is the
    // copy's.
    f.bHistorico = true;
    // The property column names the form member to set; any other value is a box number for
    // sValorCasilla.
    if (property == u"sControl")
        f.sControl = value;
    else if (property == u"sNumOrden")
        f.sNumOrden = value;
    else if (property == u"sRaSoc")
        f.sRaSoc = value;
    else if (property == u"sTelefono")
        f.sTelefono = value;
    else
        f.sValorCasilla.set(property.toInt(), value);
    const QStringList commands = run(fx);
    QVERIFY2(commands.contains(line), qPrintable(line));
    // Copy pHoja1's 313 plus the 118 of the liabilities: long texts add or drop no command.
    QCOMPARE(int(commands.size()), 313 + 118);
}

QTEST_MAIN(tst_Hoja1)
#include "tst_hoja1.moc"
