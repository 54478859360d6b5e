/*
 * Runs the sheet-5 printer pHoja5 on a HojaFixture and checks the command lines it emits, either
 * against golden reference files or against exact strings. Each test builds a fresh fixture and
 * picks a declaration: the demo one, an empty one or a sent copy. It may then change the fixture's
 * database or the form's box values before the run. Afterwards it cuts fx.commands between two
 * headings with block, or finds one line with lineOf. The helpers store expenses and losses in the
 * reverse of their printed order, so any match shows that the sheet does its own sorting.
 */
#include "golden.h"
#include "hoja5.h"
#include "hojafixture.h"

#include <QTest>

// Sheet 5: partners, partner types, prior-year losses and the expenses with
// non-domiciled beneficiaries over the overflow sheets.
class tst_Hoja5 : public QObject
{
    Q_OBJECT

  private slots:
    void reference_data();
    void reference();
    void partners_data();
    void partners();
    void losses_data();
    void losses();
    void expenses_data();
    void expenses();
    void overflowSheets_data();
    void overflowSheets();
    void partnerTypes_data();
    void partnerTypes();
    void partnerTypeListTooLongForThePage();
    void sentCopyReadsItsOwnRows();
    void beneficiariesInNameOrderWithoutCase();
    void nullInARowEndsTheRun_data();
    void nullInARowEndsTheRun();
};

namespace {

// Both headings serve as block boundaries and lineOf keys, so they must equal the printed heading
// text character for character.
const QString LossHeading =
    QStringLiteral("PERDIDA TRIBUTARIA COMPENSABLE DE EJERCICIOS ANTERIORES");
const QString ExpenseHeading =
    QStringLiteral("GASTOS REALIZADOS CON NO DOMICILIADOS DEDUCIBLES DE LA RENTA NETA IMPONIBLE");

// Expense i of a fixture: countries in turn (one the list lacks), every
// fourth amount not subject to withholding zero.
QVariantList expense(const QString &ruc, int i)
{
    // The codes cycle with i % 5, so i = 1 gets 9249 and i = 5 gets 9245. Expense 4 is traced as a
    // whole: code 9999, document P00000004, name BENEFICIARIO 004, address AV. PRINCIPAL 40,
    // not-subject amount 0, withholding 10000, amount withheld 3000.
    static const QStringList countries{QStringLiteral("9245"), QStringLiteral("9249"),
                                       QStringLiteral("9628"), QStringLiteral("9023"),
                                       QStringLiteral("9999")};
    // The values bind in order to the placeholders from doc_id_d to mto_retenido. Zero padding
    // makes the names sort in number order, so BENEFICIARIO 010 follows 009.
    return {ruc,
            QStringLiteral("PASAPORTE"),
            QStringLiteral("P%1").arg(i, 8, 10, QLatin1Char('0')),
            QStringLiteral("BENEFICIARIO %1").arg(i, 3, 10, QLatin1Char('0')),
            countries.at(i % countries.size()),
            QStringLiteral("AV. PRINCIPAL %1").arg(i * 10),
            i % 4 == 0 ? QStringLiteral("0") : QString::number(i * 1000),
            QString::number(i * 2500),
            QString::number(i * 750)};
}

// n expenses of the declaration, stored in the reverse order of their
// beneficiaries so that the sheet's order is its own.
bool addExpenses(HojaFixture &fx, int n)
{
    // Inserts from n down to 1, so the stored order is the reverse of name order. It returns false
    // on the first failed insert, which makes the caller's QVERIFY fail. With n = 0 nothing is
    // inserted and it returns true.
    for (int i = n; i >= 1; --i) {
        if (!fx.exec(QStringLiteral("INSERT INTO F935NODOMIC (doc_id_d, Tip_Doc_d, periodo, "
                                    "Formulario, Semana, Tipo_doc, nro_doc, beneficiario, "
                                    "cod_pais, direccion, No_retencion, retencion, mto_retenido, "
                                    "cNumero) VALUES (?, 6, '2001', '0935', 0, ?, ?, ?, ?, ?, ?, "
                                    "?, ?, '000000')"),
                     expense(fx.form.sRuc, i)))
            return false;
    }
    return true;
}

// n losses, year 1990 on, stored newest first.
bool addLosses(HojaFixture &fx, int n, const QString &table = QStringLiteral("F935PTCEA"),
               const QString &correl = {})
{
    for (int i = n; i >= 1; --i) {
        // The year is 1989 + i: i = 1 gives 1990 with 1500000, and i = 3 gives 1992 with 37035.
        const double amount = i == 1 ? 1500000.0 : i * 12345.0;
        // A non-empty correl selects the layout with a CORREL column, as the history table
        // HF935PTCEA has, so the rows belong to one sent copy.
        const bool history = !correl.isEmpty();
        const QString sql =
            history ? QStringLiteral("INSERT INTO %1 (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, "
                                     "CORREL, Anho, Importe, cNumero) VALUES (6, ?, '2001', "
                                     "'0935', ?, ?, ?, '000000')")
                    : QStringLiteral("INSERT INTO %1 (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, "
                                     "Anho, Importe, cNumero) VALUES (6, ?, '2001', '0935', ?, ?, "
                                     "'000000')");
        // Parameter order follows the placeholders: ruc, then correl when present, then year, then
        // amount.
        const QVariantList params =
            history ? QVariantList{fx.form.sRuc, correl, QString::number(1989 + i), amount}
                    : QVariantList{fx.form.sRuc, QString::number(1989 + i), amount};
        if (!fx.exec(sql.arg(table), params))
            return false;
    }
    return true;
}

// Holds raw UTF-8 strings so that partner rows can be written as brace lists in the data table.
// The field order is the one those lists use.
struct Partner
{
    const char *type, *name, *docType, *docNumber, *birth, *country, *share, *since;
};

// Partner k (counting from 1) fills one box in each band of five: the type goes in box 239 + k,
// the share in 264 + k. So partner 1 uses boxes 240 and 265. The name goes through sNombreSocio(k)
// instead of a box.
void setPartners(ReportForm &f, const std::vector<Partner> &partners)
{
    for (int k = 1; k <= int(partners.size()); ++k) {
        const Partner &p = partners[size_t(k - 1)];
        f.sValorCasilla.set(239 + k, QString::fromUtf8(p.type));
        f.sNombreSocio(k) = QString::fromUtf8(p.name);
        f.sValorCasilla.set(244 + k, QString::fromUtf8(p.docType));
        f.sValorCasilla.set(249 + k, QString::fromUtf8(p.docNumber));
        f.sValorCasilla.set(254 + k, QString::fromUtf8(p.birth));
        f.sValorCasilla.set(259 + k, QString::fromUtf8(p.country));
        f.sValorCasilla.set(264 + k, QString::fromUtf8(p.share));
        f.sValorCasilla.set(269 + k, QString::fromUtf8(p.since));
    }
}

// Counts exact matches only; the tests use it to count page breaks.
int count(const QStringList &lines, const QString &line)
{
    return int(lines.count(line));
}

} // namespace

void tst_Hoja5::reference_data()
{
    QTest::addColumn<bool>("sent");
    QTest::addColumn<QString>("reference");
    // sent switches the fixture to the sent copy, which prints that copy's own loss and expense
    // rows.
    QTest::addRow("the saved demo declaration") << false << QStringLiteral("data/hoja5_demo.txt");
    QTest::addRow("the sent demo copy: its losses and expense")
        << true << QStringLiteral("data/hoja5_copia.txt");
}

void tst_Hoja5::reference()
{
    QFETCH(bool, sent);
    QFETCH(QString, reference);
    HojaFixture fx;
    // Called before pConsulta, so the query loads the copy rather than the saved declaration.
    if (sent)
        fx.useSentCopy();
    fx.form.pConsulta();
    QVERIFY_RUNS(fx, pHoja5);
    // Index 4 is sheet 5 itself, so the demo data opened no overflow sheet. The run starts with
    // one page break.
    QCOMPARE(int(fx.form.iUltHoja), 4);
    QCOMPARE(fx.commands.first(), QStringLiteral("pNuevaHoja"));
    QVERIFY_GOLDEN(fx.commands, QFINDTESTDATA(reference));
}

void tst_Hoja5::partners_data()
{
    QTest::addColumn<std::vector<Partner>>("partners");
    QTest::addColumn<QString>("reference");

    // With an empty vector setPartners writes nothing, yet five rows are still printed blank.
    QTest::addRow("no partner data: five blank rows")
        << std::vector<Partner>{} << QStringLiteral("data/hoja5_socios_vacios.txt");
    // The third row leaves every field empty except a one-space name.
    QTest::addRow("partners without foreign residence")
        << std::vector<Partner>{
               {"01", "GARCIA PEREZ JUAN CARLOS", "01", "08123456", "19620815", "", "60",
                "19940310"},
               {"02", "INVERSIONES ANDINAS S.A.C.", "06", "20511122237", "", "", "40",
                "19980601"},
               {"", " ", "", "", "", "", "", ""},
           }
        << QStringLiteral("data/hoja5_socios_nacionales.txt");
    // Codes looked up by their number (00 looks up the empty key), a
    // country the list lacks, names past 34 and 20 characters, a date cut
    // by position.
    QTest::addRow("partners with foreign residence")
        << std::vector<Partner>{
               {"03", "MILLER JOHNSON WILLIAM ALEXANDER THE THIRD", "07", "488216734",
                "19550101", "9249", "5", "20000115"},
               {"04", "EUROPEAN HOLDINGS LTD", "00", "GB12345678901", "", "9628", "100",
                "1999"},
               {"03", "SCHMIDT KLAUS", "4", "CE0012345", "19700704", "9999", "", ""},
               {"03", "MULLER ANNA", "04", "CE0099887", "19811231", "9023", "1", "20010101"},
           }
        << QStringLiteral("data/hoja5_socios_extranjeros.txt");
}

void tst_Hoja5::partners()
{
    QFETCH(std::vector<Partner>, partners);
    QFETCH(QString, reference);
    HojaFixture fx;
    fx.useEmptyDeclaration();
    fx.form.pConsulta();
    // The partners are set after pConsulta, so these are the values pHoja5 reads.
    setPartners(fx.form, partners);
    QVERIFY_RUNS(fx, pHoja5);
    const QStringList block = fx.block(QStringLiteral("INFORMACION DE LOS PRINCIPALES SOCIOS"),
                                       QStringLiteral("TIPO DE SOCIOS"));
    // 107 commands of the identity table (without its page break), 106 of
    // the residence table.
    QCOMPARE(block.size(), 107 + 106);
    // The residence table's last frame spans y 4620 to 4890, and the partner-type frame begins at
    // 4890.
    QCOMPARE(block.last(), QStringLiteral("pCuadro|9750|4620|11000|4890|4|"));
    QVERIFY_GOLDEN(block, QFINDTESTDATA(reference));
}

void tst_Hoja5::losses_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("reference");
    QTest::addRow("no loss rows") << 0 << QStringLiteral("data/hoja5_perdidas_0.txt");
    QTest::addRow("five: one column") << 5 << QStringLiteral("data/hoja5_perdidas_5.txt");
    QTest::addRow("six: the second column's heads before the sixth")
        << 6 << QStringLiteral("data/hoja5_perdidas_6.txt");
    // Twelve rows cover 1990 to 2001; only 1990 to 1999 are expected.
    QTest::addRow("twelve: the ten oldest") << 12 << QStringLiteral("data/hoja5_perdidas_12.txt");
}

void tst_Hoja5::losses()
{
    QFETCH(int, rows);
    QFETCH(QString, reference);
    HojaFixture fx;
    fx.useEmptyDeclaration();
    QVERIFY(addLosses(fx, rows));
    QVERIFY_RUNS(fx, pHoja5);
    QVERIFY_GOLDEN(fx.block(LossHeading, ExpenseHeading), QFINDTESTDATA(reference));
    // The next block starts at the same place whatever the number of rows
    // (four partner types in the demo list: S = 6660).
    QCOMPARE(fx.lineOf(ExpenseHeading),
             QStringLiteral("pPos|300|8830|%1|TRUE|8|4|").arg(ExpenseHeading));
}

void tst_Hoja5::expenses_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("reference");
    // The counts sit on both sides of each threshold. Six rows fit sheet 5 and seven spill over.
    // Each overflow sheet holds 24 rows, so 30, 54 and 78 fill one and 31, 55 and 79 open the
    // next. 103 is past the 102-row cap. The file name pads the count to three digits, so 7 gives
    // hoja5_gastos_007.txt.
    for (int rows : {0, 6, 7, 30, 31, 54, 55, 78, 79, 103})
        QTest::addRow("%d expenses", rows)
            << rows
            << QStringLiteral("data/hoja5_gastos_%1.txt").arg(rows, 3, 10, QLatin1Char('0'));
}

void tst_Hoja5::expenses()
{
    QFETCH(int, rows);
    QFETCH(QString, reference);
    HojaFixture fx;
    fx.useEmptyDeclaration();
    QVERIFY(addExpenses(fx, rows));
    QVERIFY_RUNS(fx, pHoja5);
    QVERIFY_GOLDEN(fx.block(ExpenseHeading), QFINDTESTDATA(reference));
}

// Sheet indexes, iUltHoja, the totals line and the preview's count over
// the thresholds.
void tst_Hoja5::overflowSheets_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("lastSheet");
    QTest::addColumn<int>("printed");
    QTest::addColumn<QString>("totals");

    const auto totals = [](int y, int sheet) {
        return QStringLiteral("pPos|300|%1|TOTALES:|False|8|%2|").arg(y).arg(sheet);
    };
    // With the demo list's four partner types T = 8830.
    QTest::addRow("none: totals at T + 2160") << 0 << 4 << 0 << totals(8830 + 2160, 4);
    QTest::addRow("six fit on sheet 5: totals at T + 5400")
        << 6 << 4 << 6 << totals(8830 + 5400, 4);
    // On an overflow sheet the first row starts at 620 and the totals come 270 below the last row.
    // For one row that is 620 + 540 + 270 = 1430; for 24 rows it is 620 + 24 × 540 + 270 = 13850.
    QTest::addRow("seven: the seventh on an overflow sheet") << 7 << 5 << 7 << totals(1430, 5);
    QTest::addRow("30: the overflow sheet full") << 30 << 5 << 30 << totals(13850, 5);
    QTest::addRow("31: a second overflow sheet") << 31 << 6 << 31 << totals(1430, 6);
    QTest::addRow("54") << 54 << 6 << 54 << totals(13850, 6);
    QTest::addRow("55") << 55 << 7 << 55 << totals(1430, 7);
    QTest::addRow("78") << 78 << 7 << 78 << totals(13850, 7);
    QTest::addRow("79: the last overflow sheet") << 79 << 8 << 79 << totals(1430, 8);
    QTest::addRow("102: every one printed") << 102 << 8 << 102 << totals(13850, 8);
    // Six rows on sheet 5 plus 4 × 24 on the overflow sheets make 102. Later rows are neither
    // printed nor totalled.
    QTest::addRow("103: 102 printed, no totals") << 103 << 8 << 102 << QString();
    QTest::addRow("150: rows past 102 only counted") << 150 << 8 << 102 << QString();
}

void tst_Hoja5::overflowSheets()
{
    QFETCH(int, rows);
    QFETCH(int, lastSheet);
    QFETCH(int, printed);
    QFETCH(QString, totals);
    HojaFixture fx;
    fx.useEmptyDeclaration();
    QVERIFY(addExpenses(fx, rows));
    QVERIFY_RUNS(fx, pHoja5);
    QCOMPARE(int(fx.form.iUltHoja), lastSheet);
    // One page break starts sheet 5 and one more starts each overflow sheet, so lastSheet 8 gives
    // five.
    QCOMPARE(count(fx.commands, QStringLiteral("pNuevaHoja")), 1 + lastSheet - 4);
    int lines = 0;
    for (const QString &line : fx.commands)
        lines += line.startsWith(u"pPos|250|") ? 1 : 0;
    QCOMPARE(lines, printed);
    const QString last = fx.commands.last();
    if (totals.isEmpty()) {
        QVERIFY(fx.lineOf(QStringLiteral("TOTALES:")).isEmpty());
    } else {
        // The totals line is the fourth command from the end. The last command carries the final
        // sheet's index.
        QCOMPARE(fx.commands.at(fx.commands.size() - 4), totals);
        QVERIFY(last.endsWith(QStringLiteral("|False|8|%1|").arg(lastSheet)));
    }
    // Each overflow sheet begins with the first line of its first expense.
    for (qsizetype i = 0; i + 1 < fx.commands.size(); ++i) {
        // The first page break (i = 0) is skipped: it opens sheet 5, which begins with headings
        // rather than an expense.
        if (i > 0 && fx.commands.at(i) == u"pNuevaHoja")
            QVERIFY2(fx.commands.at(i + 1).startsWith(u"pPos|250|620|"),
                     qPrintable(fx.commands.at(i + 1)));
    }
    // The preview counts the same rows.
    QCOMPARE(int(fx.form.cuentaNoDomiciliados()), rows);
}

void tst_Hoja5::partnerTypes_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("lossHeadingY");

    const auto line = [](int y, const QString &text) {
        return QStringLiteral("pPos|500|%1|%2|False|8|4|").arg(y).arg(text);
    };
    // Type lines start at 5210 and step 270. The loss heading sits at 5310 + 270 × n for n types:
    // 6390 for four, 6660 for five, 5310 for none.
    QTest::addRow("the demo list: four types")
        << QString()
        << QStringList{line(5210, "01  PERSONA NATURAL DOMICILIADA   "),
                       line(5480, "02  PERSONA JURIDICA DOMICILIADA  "),
                       line(5750, "03  PERS. NATURAL NO DOMICILIADA  "),
                       line(6020, "04  PERS. JURIDICA NO DOMICILIADA ")}
        << 6390;
    QTest::addRow("an empty list: the heading alone")
        << QStringLiteral("DELETE FROM PARAM WHERE Numero = '978'") << QStringList{} << 5310;
    // Argument '00A' sorts before '01' and prints as code 00. The description is cut to 36
    // characters, ending at PAS.
    QTest::addRow("in code order, whatever the stored order")
        << QStringLiteral("INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('978', "
                          "'00A', 'SIN TIPO CON UNA DESCRIPCION QUE PASA LOS 36')")
        << QStringList{line(5210, "00  SIN TIPO CON UNA DESCRIPCION QUE PAS"),
                       line(5480, "01  PERSONA NATURAL DOMICILIADA   "),
                       line(5750, "02  PERSONA JURIDICA DOMICILIADA  "),
                       line(6020, "03  PERS. NATURAL NO DOMICILIADA  "),
                       line(6290, "04  PERS. JURIDICA NO DOMICILIADA ")}
        << 6660;
    // A NULL description prints the code and two spaces and raises no error, unlike the NULL cases
    // in nullInARowEndsTheRun.
    QTest::addRow("a type without text")
        << QStringLiteral(
               "UPDATE PARAM SET Funcion = NULL WHERE Numero = '978' AND Argumento > '01'")
        << QStringList{line(5210, "01  PERSONA NATURAL DOMICILIADA   "), line(5480, "02  "),
                       line(5750, "03  "), line(6020, "04  ")}
        << 6390;
}

void tst_Hoja5::partnerTypes()
{
    QFETCH(QString, change);
    QFETCH(QStringList, lines);
    QFETCH(int, lossHeadingY);
    HojaFixture fx;
    if (!change.isEmpty())
        QVERIFY(fx.exec(change));
    QVERIFY_RUNS(fx, pHoja5);
    QStringList block = fx.block(QStringLiteral("TIPO DE SOCIOS"), LossHeading);
    // takeFirst removes the heading and its frame, which leaves only the type lines to compare.
    QCOMPARE(block.takeFirst(), QStringLiteral("pPos|300|4940|TIPO DE SOCIOS|False|8|4|"));
    QCOMPARE(block.takeFirst(), QStringLiteral("pCuadro|150|4890|11000|5160|4|"));
    QCOMPARE(block, lines);
    QCOMPARE(fx.lineOf(LossHeading),
             QStringLiteral("pPos|300|%1|%2|TRUE|8|4|").arg(lossHeadingY).arg(LossHeading));
}

// A list that would run off the page stops at its last row; the run goes
// on and nothing overflows.
void tst_Hoja5::partnerTypeListTooLongForThePage()
{
    HojaFixture fx;
    fx.useEmptyDeclaration();
    // Adds 70 types (10 to 79) to the demo four. Only 39 print: 01 to 04, then 10 to 44. The last
    // one sits at 5210 + 270 × 38 = 15470.
    for (int i = 10; i < 80; ++i)
        QVERIFY(fx.exec(QStringLiteral("INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES "
                                       "('978', ?, 'TIPO')"),
                        {QString::number(i)}));
    QVERIFY(addExpenses(fx, 6));
    QVERIFY_RUNS(fx, pHoja5);
    QStringList types = fx.block(QStringLiteral("TIPO DE SOCIOS"), LossHeading).mid(2);
    QCOMPARE(types.size(), 39);
    QCOMPARE(types.last(), QStringLiteral("pPos|500|15470|44  TIPO|False|8|4|"));
    // The expense heading sits at 7750 + 270 × (types printed); with four types that is 8830. Six
    // expenses still fit, so the last command lies 5400 below the heading, as in the six-row
    // overflow case.
    QCOMPARE(fx.lineOf(ExpenseHeading),
             QStringLiteral("pPos|300|%1|%2|TRUE|8|4|").arg(7750 + 270 * 39).arg(ExpenseHeading));
    QVERIFY(
        fx.commands.last().startsWith(QStringLiteral("pPos|9100|%1|").arg(7750 + 270 * 39 + 5400)));
}

void tst_Hoja5::sentCopyReadsItsOwnRows()
{
    HojaFixture fx;
    fx.useSentCopy();
    // The saved declaration with the same key and another copy have rows
    // of their own, which the copy's sheet leaves out.
    QVERIFY(addLosses(fx, 3));
    // CORREL 02 marks another copy of the same key. Its four rows and the three saved ones must
    // stay off this copy's sheet.
    QVERIFY(addLosses(fx, 4, QStringLiteral("HF935PTCEA"), QStringLiteral("02")));
    QVERIFY(addExpenses(fx, 8));
    QVERIFY(fx.exec(QStringLiteral("INSERT INTO HF935NODOMIC (doc_id_d, Tip_Doc_d, periodo, "
                                   "Formulario, CORREL, Semana, Tipo_doc, nro_doc, beneficiario, "
                                   "cod_pais, direccion, No_retencion, retencion, mto_retenido) "
                                   "VALUES (?, 6, '2001', '0935', '02', 0, 'PASAPORTE', 'X1', "
                                   "'OTRA COPIA', '9249', 'X', '1', '1', '1')"),
                    {fx.form.sRuc}));
    fx.form.pConsulta();
    QVERIFY_RUNS(fx, pHoja5);
    // mid(7) skips the block's heading commands. Each loss row is a year, a frame, an amount and a
    // frame, 270 apart.
    QStringList losses = fx.block(LossHeading, ExpenseHeading).mid(7);
    QCOMPARE(losses, QStringList({QStringLiteral("pPos|250|7470|    1999|False|8|4|"),
                                  QStringLiteral("pCuadro|150|7420|1350|7690|4|"),
                                  QStringLiteral("pPos|2100|7470|         50,000|False|8|4|"),
                                  QStringLiteral("pCuadro|1350|7420|3800|7690|4|"),
                                  QStringLiteral("pPos|250|7740|    2000|False|8|4|"),
                                  QStringLiteral("pCuadro|150|7690|1350|7960|4|"),
                                  QStringLiteral("pPos|2100|7740|         20,000|False|8|4|"),
                                  QStringLiteral("pCuadro|1350|7690|3800|7960|4|")}));
    QCOMPARE(count(fx.commands, QStringLiteral("pNuevaHoja")), 1);
    // The name is padded to 25 characters. A single page break and a count of one show that only
    // the copy's own expense was read.
    QVERIFY(fx.lineOf(QStringLiteral("JOHN MILLER              ")).startsWith(u"pPos|250|10720|"));
    QCOMPARE(int(fx.form.cuentaNoDomiciliados()), 1);
}

void tst_Hoja5::beneficiariesInNameOrderWithoutCase()
{
    HojaFixture fx;
    fx.useEmptyDeclaration();
    int i = 0;
    // Alfa Corp is stored third and alfa corp fourth. Sorting without case puts both ahead of beta
    // and GAMMA.
    for (const char *name : {"beta sociedad", "GAMMA LTD", "Alfa Corp", "alfa corp"}) {
        QVERIFY(fx.exec(QStringLiteral("INSERT INTO F935NODOMIC (doc_id_d, Tip_Doc_d, periodo, "
                                       "Formulario, Semana, Tipo_doc, nro_doc, beneficiario, "
                                       "cod_pais, direccion, No_retencion, retencion, "
                                       "mto_retenido) VALUES (?, 6, '2001', '0935', 0, 'OTRO', ?, "
                                       "?, '9245', 'X', '0', '0', '0')"),
                        {fx.form.sRuc, QString::number(++i), QString::fromUtf8(name)}));
    }
    QVERIFY_RUNS(fx, pHoja5);
    QStringList names;
    for (const QString &line : fx.commands) {
        // Field 3 of a pPos line is its text.
        if (line.startsWith(u"pPos|250|"))
            names << line.section(u'|', 3, 3).trimmed();
    }
    // Rows of one name keep the order they were stored in.
    QCOMPARE(names, QStringList({QStringLiteral("Alfa Corp"), QStringLiteral("alfa corp"),
                                 QStringLiteral("beta sociedad"), QStringLiteral("GAMMA LTD")}));
}

void tst_Hoja5::nullInARowEndsTheRun_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("column");
    // Each row sets one column to NULL in expense P00000002 or in the 1991 loss, a row that lies
    // inside the run.
    QTest::addRow("expense without address")
        << QStringLiteral("UPDATE F935NODOMIC SET direccion = NULL WHERE nro_doc = 'P00000002'")
        << QStringLiteral("F935NODOMIC.direccion");
    QTest::addRow("expense without country")
        << QStringLiteral("UPDATE F935NODOMIC SET cod_pais = NULL WHERE nro_doc = 'P00000002'")
        << QStringLiteral("F935NODOMIC.cod_pais");
    QTest::addRow("expense without amount withheld")
        << QStringLiteral("UPDATE F935NODOMIC SET mto_retenido = NULL WHERE nro_doc = 'P00000002'")
        << QStringLiteral("F935NODOMIC.mto_retenido");
    QTest::addRow("loss without amount")
        << QStringLiteral("UPDATE F935PTCEA SET Importe = NULL WHERE Anho = '1991'")
        << QStringLiteral("F935PTCEA.Importe");
}

void tst_Hoja5::nullInARowEndsTheRun()
{
    QFETCH(QString, change);
    QFETCH(QString, column);
    HojaFixture fx;
    fx.useEmptyDeclaration();
    QVERIFY(addExpenses(fx, 3));
    QVERIFY(addLosses(fx, 3));
    QVERIFY(fx.exec(change));
    // run reports the error number, and the description names table.column. No totals line
    // appears, because the run stopped before reaching it.
    QCOMPARE(fx.run(pHoja5).value_or(0), int(ReportError::InvalidNull));
    QCOMPARE(fx.lastError.description, QStringLiteral("Uso no válido de Null (%1)").arg(column));
    QVERIFY(fx.lineOf(QStringLiteral("TOTALES:")).isEmpty());
}

QTEST_MAIN(tst_Hoja5)
#include "tst_hoja5.moc"
