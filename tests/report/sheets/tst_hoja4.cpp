/*
 * Tests pHoja4, the identification and complementary information sheet, on sheet index 3. The
 * saved, fully filled and empty declarations must each give 212 commands and match their golden
 * files. Single-field cases check three things: how the sCasilla answer fields become SI, NO, zone
 * or blank texts; how box values are padded, dated, zero-filled or grouped; and how a place code
 * becomes a description from PARAM rows. An invalid date in box 200 is checked twice. A direct run
 * ends at that row with TypeMismatch. A full pImprimir run shows a critical message, ends the
 * spool file at the row's frame and produces no PDF.
 */
#include "golden.h"
#include "hoja3.h"
#include "hoja4.h"
#include "hoja5.h"
#include "hojafixture.h"

#include <QTest>

// Sheet 4: identification and complementary information.
class tst_Hoja4 : public QObject
{
    Q_OBJECT

  private slots:
    void reference_data();
    void reference();
    void answers_data();
    void answers();
    void values_data();
    void values();
    void placeNames_data();
    void placeNames();
    void invalidDateEndsTheSheetAtItsRow_data();
    void invalidDateEndsTheSheetAtItsRow();
    void invalidDateEndsAPrintedRun();
};

namespace {

// A declaration with every box of the sheet filled.
void fillSheet(ReportForm &f)
{
    f.sCasilla802 = QStringLiteral("1");
    f.sCasilla803 = QStringLiteral("0");
    f.sCasilla804 = QStringLiteral("1");
    f.sCasilla807 = QStringLiteral("0");
    f.sNOrdenR = QStringLiteral("1");
    f.sCasilla810 = QStringLiteral("1");
    f.sCasilla809 = QStringLiteral("0");
    f.sCasilla860 = QStringLiteral("1");
    f.sCasilla811 = QStringLiteral("1");
    f.sCasilla814 = QStringLiteral("ROSA ELENA");
    f.sCasilla815 = QStringLiteral("QUISPE MAMANI");
    // Box 812 holds a place code that the place test turns into "LORETO - MAYNAS - IQUITOS"; box
    // 234 is the one negative amount.
    const std::initializer_list<std::pair<int, const char *>> boxes{
        {200, "19981120"},     {210, "LEY 27037"},   {220, "123456"},   {224, "7654321"},
        {812, "160101"},       {280, "LORETO"},      {281, "11002233"}, {282, "15"},
        {283, "C00004"},       {223, "1234567"},     {209, "5"},        {208, "10076543211"},
        {211, "04512"},        {212, "881"},         {225, "01"},       {226, "08123456"},
        {817, "GARCIA PEREZ"}, {818, "JUAN CARLOS"}, {230, "1234567"},  {231, "20511122237"},
        {234, "-5000"},        {232, "20384756124"}, {235, "250000"},   {215, "1234567"},
    };
    for (const auto &[box, text] : boxes)
        f.sValorCasilla.set(box, QString::fromUtf8(text));
}

// Returns a reference so the test can assign the stored answer straight into the form. "005" maps
// to sNOrdenR, and any name not listed, "860" included, falls through to sCasilla860.
QString &answerField(ReportForm &f, const QString &name)
{
    if (name == u"802")
        return f.sCasilla802;
    if (name == u"803")
        return f.sCasilla803;
    if (name == u"804")
        return f.sCasilla804;
    if (name == u"807")
        return f.sCasilla807;
    if (name == u"005")
        return f.sNOrdenR;
    if (name == u"809")
        return f.sCasilla809;
    if (name == u"810")
        return f.sCasilla810;
    if (name == u"811")
        return f.sCasilla811;
    if (name == u"814")
        return f.sCasilla814;
    if (name == u"815")
        return f.sCasilla815;
    return f.sCasilla860;
}

QString text16(const QString &text)
{
    // QString::arg with width 16 pads on the left and never truncates, so longer text is returned
    // whole.
    return QStringLiteral("%1").arg(text, 16);
}

} // namespace

void tst_Hoja4::reference_data()
{
    QTest::addColumn<QString>("declaration");
    QTest::addColumn<QString>("reference");
    QTest::addRow("the saved demo declaration")
        << QStringLiteral("saved") << QStringLiteral("data/hoja4_demo.txt");
    QTest::addRow("every box filled")
        << QStringLiteral("full") << QStringLiteral("data/hoja4_completa.txt");
    QTest::addRow("empty declaration: labels, frames and blank cells")
        << QStringLiteral("empty") << QStringLiteral("data/hoja4_vacia.txt");
}

void tst_Hoja4::reference()
{
    QFETCH(QString, declaration);
    QFETCH(QString, reference);
    HojaFixture fx;
    // "saved" keeps the fixture's default declaration; "full" loads the empty one and then fills
    // every box before the run.
    if (declaration != u"saved")
        fx.useEmptyDeclaration();
    fx.form.pConsulta();
    if (declaration == u"full")
        fillSheet(fx.form);
    QVERIFY_RUNS(fx, pHoja4);
    // All three declarations give the same count: the values change the texts, never the number of
    // commands.
    QCOMPARE(fx.commands.size(), 212);
    QVERIFY_GOLDEN(fx.commands, QFINDTESTDATA(reference));
}

void tst_Hoja4::answers_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("line");

    // Answers are right-aligned in 16 at x 9000 on sheet 3.
    const auto value = [](int y, const QString &text) {
        return QStringLiteral("pPos|9000|%1|%2|False|8|3|").arg(y).arg(text16(text));
    };
    // Only the exact text "1" counts as yes; " 1" and "01" print NO, like an empty answer.
    QTest::addRow("agrarian law: 1 is yes") << "802"
                                            << "1" << value(890, "SI");
    QTest::addRow("agrarian law: unanswered is no") << "802"
                                                    << "" << value(890, "NO");
    QTest::addRow("agrarian law: ' 1' is not 1") << "802"
                                                 << " 1" << value(890, "NO");
    QTest::addRow("agrarian law: '01' is not 1") << "802"
                                                 << "01" << value(890, "NO");
    QTest::addRow("exonerated") << "803"
                                << "1" << value(1430, "SI");
    QTest::addRow("stability agreement") << "804"
                                         << "0" << value(2240, "NO");
    // Box 807 prints DOMICILIADO only for "1"; anything else, empty included, is NO DOMICILIADO.
    QTest::addRow("domiciled") << "807"
                               << "1" << value(2780, "DOMICILIADO");
    QTest::addRow("domicile unanswered") << "807"
                                         << "" << value(2780, "NO DOMICILIADO");
    QTest::addRow("domicile '01'") << "807"
                                   << "01" << value(2780, "NO DOMICILIADO");
    QTest::addRow("rectifies another") << "005"
                                       << "1" << value(3050, "SI");
    // Unlike 802, an unanswered 810 or 860 prints a single blank instead of NO.
    QTest::addRow("Amazon law unanswered: a blank") << "810"
                                                    << "" << value(3590, " ");
    QTest::addRow("Amazon law yes") << "810"
                                    << "1" << value(3590, "SI");
    QTest::addRow("Amazon law no") << "810"
                                   << "0" << value(3590, "NO");
    QTest::addRow("Amazon law ' 1'") << "810"
                                     << " 1" << value(3590, "NO");
    QTest::addRow("located in the Amazon region") << "809"
                                                  << "1" << value(3860, "SI");
    QTest::addRow("fiscal domicile unanswered") << "860"
                                                << "" << value(4400, " ");
    // Box 811 maps "0" to ZONA 1 and any other non-empty value to ZONA 2; empty gives a blank.
    QTest::addRow("zone 0 is zone 1") << "811"
                                      << "0" << value(4670, "ZONA 1");
    QTest::addRow("zone 1 is zone 2") << "811"
                                      << "1" << value(4670, "ZONA 2");
    QTest::addRow("any other zone is zone 2") << "811"
                                              << "7" << value(4670, "ZONA 2");
    QTest::addRow("zone unanswered: a blank") << "811"
                                              << "" << value(4670, " ");
    // The accountant's and representative's names sit at x 8950, 50 left of the other value cells.
    QTest::addRow("accountant's surnames at 8950")
        << "815"
        << "QUISPE MAMANI" << QStringLiteral("pPos|8950|8180|   QUISPE MAMANI|False|8|3|");
    QTest::addRow("accountant's names at 8950")
        << "814"
        << "ROSA ELENA" << QStringLiteral("pPos|8950|8450|      ROSA ELENA|False|8|3|");
}

void tst_Hoja4::answers()
{
    QFETCH(QString, box);
    QFETCH(QString, stored);
    QFETCH(QString, line);
    HojaFixture fx;
    answerField(fx.form, box) = stored;
    QVERIFY_RUNS(fx, pHoja4);
    QVERIFY2(fx.commands.contains(line), qPrintable(line));
}

void tst_Hoja4::values_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("line");

    // Builds the line with the text exactly as given, so each expected value spells out its
    // padding.
    const auto at = [](int x, int y, const QString &text) {
        return QStringLiteral("pPos|%1|%2|%3|False|8|3|").arg(x).arg(y).arg(text);
    };
    // "20020315" is read as year, month, day and shown as "15/03/2002": 10 characters after 6
    // blanks.
    QTest::addRow("date of box 200 after 6 blanks")
        << 200 << "20020315" << at(9000, 1160, "      15/03/2002");
    QTest::addRow("empty box 200: a blank cell") << 200 << "" << at(9000, 1160, QString(16, u' '));
    QTest::addRow("box 223 as stored, no separators")
        << 223 << "1234567" << at(9000, 7100, "         1234567");
    QTest::addRow("box 210 as stored, not trimmed")
        << 210 << " LEY 27037 " << at(9000, 1700, "      LEY 27037 ");
    // A one-digit box 209 gets a leading zero; two digits and empty stay as stored.
    QTest::addRow("box 209 holding 5 prints 05") << 209 << "5" << at(9000, 8720, text16("05"));
    QTest::addRow("box 209 holding 12 prints 12") << 209 << "12" << at(9000, 8720, text16("12"));
    QTest::addRow("box 209 empty stays empty") << 209 << "" << at(9000, 8720, QString(16, u' '));
    QTest::addRow("an 11-digit RUC after 5 blanks")
        << 208 << "10076543211" << at(9000, 8990, "     10076543211");
    QTest::addRow("document type as stored") << 225 << "01" << at(9000, 10070, text16("01"));
    QTest::addRow("representative's surnames at 8950")
        << 817 << "GARCIA PEREZ" << at(8950, 10610, text16("GARCIA PEREZ"));
    // Box 230 is grouped with commas, while 223 and 215 print the same digits unchanged.
    QTest::addRow("box 230: an amount cell with commas")
        << 230 << "1234567" << at(9000, 11690, "       1,234,567");
    QTest::addRow("box 215: the same amount as stored")
        << 215 << "1234567" << at(9000, 12770, "         1234567");
    QTest::addRow("beneficiary's RUC at 6500")
        << 231 << "20511122237" << at(6500, 11960, "     20511122237");
    // "(5,000)" after 10 blanks: a negative amount takes 17 characters, as on the other sheets.
    QTest::addRow("beneficiary's amount: -5000 in 17")
        << 234 << "-5000" << at(9000, 11960, "          (5,000)");
    QTest::addRow("second beneficiary's amount")
        << 235 << "250000" << at(9000, 12230, "         250,000");
}

void tst_Hoja4::values()
{
    QFETCH(int, box);
    QFETCH(QString, stored);
    QFETCH(QString, line);
    HojaFixture fx;
    fx.form.sValorCasilla.set(box, stored);
    QVERIFY_RUNS(fx, pHoja4);
    QVERIFY2(fx.commands.contains(line), qPrintable(line));
}

void tst_Hoja4::placeNames_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("description");

    QTest::addRow("department, province and district")
        << "160101" << QStringLiteral("LORETO - MAYNAS - IQUITOS");
    QTest::addRow("no code: empty") << "" << QString();
    QTest::addRow("blanks only: empty") << "   " << QString();
    // A code with no names still yields the " - " separators around empty parts.
    QTest::addRow("a code without names: the two separators") << "999999"
                                                              << " -  - ";
    QTest::addRow("a department alone") << "159999"
                                        << "LIMA -  - ";
    // The province is cut to 25 characters: "PROVINCIA DE NOMBRE MUY L".
    QTest::addRow("a long province enters with 25 characters")
        << "169901"
        << "LORETO - PROVINCIA DE NOMBRE MUY L - RIO";
    // "LORETO - " (9) + 25 + " - " (3) reaches 37, so the whole text is cut at 40 and the district
    // keeps only "DIS".
    QTest::addRow("more than 40 characters: the first 40, no blank before")
        << "169902"
        << "LORETO - PROVINCIA DE NOMBRE MUY L - DIS";
}

void tst_Hoja4::placeNames()
{
    QFETCH(QString, code);
    QFETCH(QString, description);
    HojaFixture fx;
    // Adds a province under Numero '031' keyed by the code's first four digits, and districts
    // under '001' keyed by all six. The province name is long, with a trailing blank, and one
    // district name is long too.
    QVERIFY(fx.exec(QStringLiteral("INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES "
                                   "('031', '1699', 'PROVINCIA DE NOMBRE MUY LARGO '), "
                                   "('001', '169901', 'RIO'), "
                                   "('001', '169902', 'DISTRITO DE NOMBRE LARGO')")));
    fx.form.sValorCasilla.set(812, code);
    QVERIFY_RUNS(fx, pHoja4);
    const int label = int(
        fx.commands.indexOf(QStringLiteral("pPos|300|5210|Descripción de Ubicación Geográfica de "
                                           "su Domicilio Fiscal|False|8|3|")));
    QVERIFY(label > 0);
    QCOMPARE(fx.commands.at(label + 1), QStringLiteral("pCuadro|150|5160|11000|5430|3|"));
    QCOMPARE(fx.commands.at(label + 2),
             QStringLiteral("pPos|6700|5210|%1|False|8|3|").arg(description, 40));
    // No frame of its own: the next row's heading follows.
    QCOMPARE(fx.commands.at(label + 3),
             QStringLiteral("pPos|300|5480|Registros Públicos|TRUE|8|3|"));
}

void tst_Hoja4::invalidDateEndsTheSheetAtItsRow_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addRow("month 13") << "20011345";
    QTest::addRow("31 February") << "20010231";
    QTest::addRow("not a date at all") << "ABC";
    QTest::addRow("too short") << "2001";
}

// The label and box number of row 4 are drawn; its value is not.
void tst_Hoja4::invalidDateEndsTheSheetAtItsRow()
{
    QFETCH(QString, stored);
    HojaFixture fx;
    fx.form.sValorCasilla.set(200, stored);
    // run returns the error code of the stopped sheet; value_or(0) turns a run that ends normally
    // into 0, which fails the comparison.
    QCOMPARE(fx.run(pHoja4).value_or(0), int(ReportError::TypeMismatch));
    // 13 commands: "pNuevaHoja", the 8 of the first rows, then the date row's label, frame, box
    // number and box frame.
    QCOMPARE(fx.commands.size(), 13);
    QCOMPARE(fx.commands.mid(9),
             QStringList({QStringLiteral("pPos|300|1160|Fecha de Presentación del formulario de "
                                         "acogimiento|False|8|3|"),
                          QStringLiteral("pCuadro|150|1110|11000|1380|3|"),
                          QStringLiteral("pPos|8550|1160|200|False|8|3|"),
                          QStringLiteral("pCuadro|8500|1110|8900|1380|3|")}));
}

// A printed run stops at the date: its message, the spool file closed with
// what was written, no end of the report and no print job.
void tst_Hoja4::invalidDateEndsAPrintedRun()
{
    HojaFixture fx;
    // Stores box 200 as "20011345", month 13, in the DET table for the fixture's RUC, so the
    // printed run loads the bad date itself.
    QVERIFY(fx.exec(QStringLiteral("INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, "
                                   "Casilla, i_valor, idcasilla, cNumero) VALUES (?, 6, '2001', "
                                   "'0935', '200', '20011345', '01', '000000')"),
                    {fx.form.sRuc}));
    ReportBuilders builders;
    // Sheet 1 is replaced by a single text, so the spool holds only that line before sheet 4
    // starts.
    builders.pHoja1 = [](ReportForm &f) { f.pImpritext({QStringLiteral("Cabecera"), 4}); };
    builders.pHoja3 = pHoja3;
    builders.pHoja4 = pHoja4;
    builders.pHoja5 = pHoja5;
    fx.form.setBuilders(builders);
    fx.form.pImprimir();

    QCOMPARE(fx.workspace.messages.shown.size(), 1);
    QCOMPARE(fx.workspace.messages.shown[0].text,
             QStringLiteral("No coinciden los tipos (casilla 200: \"20011345\")"));
    QCOMPARE(fx.workspace.messages.shown[0].title, QStringLiteral("Qv935"));
    QCOMPARE(fx.workspace.messages.shown[0].icon, MessageSink::Icon::Critical);
    // Neither the report's "Fin" nor the partners heading that follows on a later sheet is
    // emitted: the run stops at sheet 4.
    QVERIFY(!fx.commands.contains(QStringLiteral("Fin")));
    QVERIFY(!fx.commands.contains(QStringLiteral("INFORMACION DE LOS PRINCIPALES SOCIOS")));
    // Each spooled command ends with CRLF, and the last one written is the date row's box frame.
    QVERIFY(
        ReportFixture::read(fx.form.spoolPath()).endsWith("pCuadro|8500|1110|8900|1380|3|\r\n"));
    QVERIFY(fx.pdfFiles().isEmpty());
    QCOMPARE(fx.spoolRows(), 1);
}

QTEST_MAIN(tst_Hoja4)
#include "tst_hoja4.moc"
