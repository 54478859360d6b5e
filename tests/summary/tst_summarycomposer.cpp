/*
 * Checks SummaryComposer, which reads a saved declaration through the session and writes two files
 * into the report folder. The first is a page-description file of tags and "pPos" positioned
 * lines, registered in SPOOL. The second is a plain-text summary named after the command line's
 * base name. Each test builds a fresh SummaryFixture, logs on, changes tables, runs compose and
 * compares the files, the composition record and the database. A skipped step keeps the plain-text
 * summary from being put in place, so an earlier file of that name stays as it was. Static helpers
 * for periods, padding and document type names are also checked directly.
 */
#include "golden.h"
#include "summarycomposer.h"
#include "summaryfixture.h"
#include "summaryoutput.h"

#include <QTest>

// The summary composer: both files of a declaration, the payment lines,
// periods, amounts, rows found and not found, and what a failing step
// leaves out.
class TestSummaryComposer : public QObject
{
    Q_OBJECT

  private slots:
    void cashDeclarationMatchesReference();
    void chequeDeclarationMatchesReference();
    void paymentLines_data();
    void paymentLines();
    void rectifyingFlag_data();
    void rectifyingFlag();
    void periods_data();
    void periods();
    void monthlyPeriodFindsItsDeclaration();
    void twoHeaderRows();
    void noHeaderRow();
    void documentTypeName_data();
    void documentTypeName();
    void nullNameLeavesTheLineOut();
    void bankWithoutEntry();
    void valuesLikeMarkupAreMarkedInThePlainText();
    void documentNumberWithBlanks();
    void shortCommandLine();
    void titleDoesNotFollowTheForm();
    void rightJustification_data();
    void rightJustification();
    void amountCells_data();
    void amountCells();
    void failedRegistrationKeepsTheEarlierPlainText();
    void traceGetsTwoLinesPerRun();
};

namespace {

// The command line's fields for the demo declaration, whole year.
struct Fields
{
    QString tipo = QStringLiteral("06");
    QString numero = QStringLiteral("20451872363    ");
    QString formulario = QStringLiteral("0935");
    QString periodo = QStringLiteral("200100");
    QString nc = QStringLiteral("00012345");
    QString indicador = QStringLiteral("1");
};

// The outcome of one run: the base name that GeneraResumen returns, the composer's record of what
// it did, and both files read back as lines.
struct Composed
{
    QString baseName;
    SummaryComposition composition;
    QStringList page;  // page-description file
    QStringList plain; // plain-text summary
};

// The fixture's fixed clock makes every date and time in the output the same on each run. The page
// file is read only when a spool file was recorded, while the plain-text file is read by base name
// every time; tests expect an empty list where no summary was put in place.
Composed compose(SummaryFixture &f, const Fields &a = {})
{
    SummaryOutput out;
    SummaryComposer composer(*f.session, out);
    composer.setClock(&SummaryFixture::now);
    Composed c;
    c.baseName =
        composer.GeneraResumen(a.tipo, a.numero, a.formulario, a.periodo, a.nc, a.indicador);
    c.composition = composer.composition();
    if (!c.composition.spoolFile.isEmpty())
        c.page = SummaryFixture::lines(f.rpt() + c.composition.spoolFile);
    c.plain = SummaryFixture::lines(f.rpt() + c.baseName + ".PRN");
    return c;
}

// Sets both payment amounts on every CAB row and fills in the bank and cheque number, so that the
// cheque lines have values to show.
void setPayment(SummaryFixture &f, const QVariant &efectivo, const QVariant &cheque)
{
    QVERIFY_DB(f.db().exec("UPDATE CAB SET efectivo = ?, cheque = ?, bcolibrad = '02', "
                           "nrocheque = '00451278'",
                           {efectivo, cheque}));
}

// The lines between PERIODO and RECTIFICATORIA.
QStringList paymentPart(const QStringList &lines)
{
    QStringList part;
    bool in = false;
    for (const QString &l : lines) {
        // The stop test comes before the line is added and the start test after it, so neither the
        // PERIODO line nor the RECTIFICATORIA line is included.
        if (l.contains("RECTIFICATORIA"))
            break;
        if (in)
            part << l;
        if (l.contains("PERIODO"))
            in = true;
    }
    return part;
}

// A null QVariant of string type, which binds SQL NULL. A default QVariant() is kept in the rows
// to mean no value at all.
const QVariant Null = QVariant(QMetaType::fromType<QString>());

} // namespace

void TestSummaryComposer::cashDeclarationMatchesReference()
{
    SummaryFixture f;
    QVERIFY(f.logOn());
    const Composed c = compose(f);
    QCOMPARE(c.baseName, QString("0935200100100012345"));
    // The spool file is named after the first sequence number, with the report-code row shown
    // below.
    QCOMPARE(c.composition.spoolFile, QString("00000001.PRN"));
    QCOMPARE(c.composition.skipped, QStringList());
    // A cash declaration gives 17 page lines and 11 plain lines. The cheque version adds the bank
    // and cheque-number lines, which makes 19 and 13.
    QCOMPARE(c.page.size(), 17);
    QCOMPARE(c.plain.size(), 11);
    QVERIFY(matchesGolden(f.rpt() + "00000001.PRN", "cash-spool.PRN"));
    QVERIFY(matchesGolden(f.rpt() + "0935200100100012345.PRN", "cash-summary.PRN"));

    // The registration row holds the report code, the sequence, the file, the logged-on user and
    // the document type and number exactly as the command line gave them, blanks included.
    QSqlQuery q = f.db().select("SELECT CodRep, Secuencia, Archivo, Usuario, Tip_Doc_d, doc_id_d "
                                "FROM SPOOL");
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QString("TQD005"));
    QCOMPARE(q.value(1).toString(), QString("000001"));
    QCOMPARE(q.value(2).toString(), QString("00000001.PRN"));
    QCOMPARE(q.value(3).toString(), QString("ADMIN"));
    QCOMPARE(q.value(4).toString(), QString("06"));
    QCOMPARE(q.value(5).toString(), QString("20451872363    "));
    QVERIFY(!q.next());
}

void TestSummaryComposer::chequeDeclarationMatchesReference()
{
    SummaryFixture f;
    QVERIFY(f.logOn());
    // The cheque number is stored with blanks around it, and the cheque reference expects them
    // trimmed, as the payment rows also show with "00451278".
    QVERIFY_DB(f.db().exec("UPDATE CAB SET efectivo = ' ', cheque = '16519', bcolibrad = '02', "
                           "nrocheque = ' 00451278 ', rectifica = '1'"));
    const Composed c = compose(f);
    QCOMPARE(c.composition.skipped, QStringList());
    QCOMPARE(c.page.size(), 19);
    QCOMPARE(c.plain.size(), 13);
    QVERIFY(matchesGolden(f.rpt() + c.composition.spoolFile, "cheque-spool.PRN"));
    QVERIFY(matchesGolden(f.rpt() + c.baseName + ".PRN", "cheque-summary.PRN"));
}

void TestSummaryComposer::paymentLines_data()
{
    QTest::addColumn<QVariant>("efectivo");
    QTest::addColumn<QVariant>("cheque");
    QTest::addColumn<QStringList>("lines");

    const QString cash = "FORMA DE PAGO  : EFECTIVO";
    const QStringList cheque = {"FORMA DE PAGO  : CHEQUE", "BANCO          : 02 - B. CREDITO",
                                "NUMERO CHEQUE  : 00451278"};
    // The rows set the rule. Cheque lines appear only when cheque holds digits. The cash line
    // appears when efectivo holds digits, or when efectivo is blank and cheque is a blank or empty
    // text. A Null efectivo never shows cash, and a blank efectivo with a Null cheque shows no
    // payment line at all.
    const QVariant filled = QString("16519"), blank = QString(" "), empty = QString("");
    QTest::addRow("cash and cheque filled") << filled << filled << QStringList{cash} + cheque;
    QTest::addRow("cash filled, cheque blank") << filled << blank << QStringList{cash};
    QTest::addRow("cash filled, cheque Null") << filled << Null << QStringList{cash};
    QTest::addRow("cash blank, cheque filled") << blank << filled << cheque;
    QTest::addRow("both blank") << blank << blank << QStringList{cash};
    QTest::addRow("cheque payment with box 180 empty") << blank << empty << QStringList{cash};
    QTest::addRow("cash blank, cheque Null") << blank << Null << QStringList{};
    QTest::addRow("cash Null, cheque filled") << Null << filled << cheque;
    QTest::addRow("cash Null, cheque blank") << Null << blank << QStringList{};
    QTest::addRow("both Null") << Null << Null << QStringList{};
}

void TestSummaryComposer::paymentLines()
{
    QFETCH(QVariant, efectivo);
    QFETCH(QVariant, cheque);
    QFETCH(QStringList, lines);
    SummaryFixture f;
    QVERIFY(f.logOn());
    setPayment(f, efectivo, cheque);
    const Composed c = compose(f);
    QCOMPARE(paymentPart(c.plain), lines);

    // The same lines in the page-description file, at their places: the
    // two payment methods share one position.
    QStringList expected;
    for (const QString &l : lines) {
        // Positions are 2500 for FORMA, 2750 for BANCO and 3000 for NUMERO. In the page file the
        // 15-character label gets one more blank, so "FORMA DE PAGO  : EFECTIVO" becomes "FORMA DE
        // PAGO   : EFECTIVO".
        const int y = l.startsWith("FORMA") ? 2500 : l.startsWith("BANCO") ? 2750 : 3000;
        QString label = l.left(15) + ' ' + l.mid(15);
        expected << QString("pPos|300|%1|%2|False|10|0|").arg(y).arg(label);
    }
    QCOMPARE(paymentPart(c.page), expected);
}

void TestSummaryComposer::rectifyingFlag_data()
{
    QTest::addColumn<QVariant>("rectifica");
    QTest::addColumn<QString>("shown");
    // The rows show SI for "1", " 1 " and "-1", and NO for "0", the empty text, Null and "S", with
    // no step skipped in any case.
    QTest::addRow("1") << QVariant("1") << "SI";
    QTest::addRow("0") << QVariant("0") << "NO";
    QTest::addRow("unanswered (empty)") << QVariant("") << "NO";
    QTest::addRow("Null") << Null << "NO";
    QTest::addRow("number with blanks") << QVariant(" 1 ") << "SI";
    QTest::addRow("negative number") << QVariant("-1") << "SI";
    QTest::addRow("not a number") << QVariant("S") << "NO";
}

void TestSummaryComposer::rectifyingFlag()
{
    QFETCH(QVariant, rectifica);
    QFETCH(QString, shown);
    SummaryFixture f;
    QVERIFY(f.logOn());
    QVERIFY_DB(f.db().exec("UPDATE CAB SET rectifica = ?", {rectifica}));
    const Composed c = compose(f);
    QVERIFY(c.plain.contains("RECTIFICATORIA : " + shown));
    // The page file has RECTIFICATORIA at height 3250, with the label widened by one blank.
    QVERIFY(c.page.contains("pPos|300|3250|RECTIFICATORIA  : " + shown + "|False|10|0|"));
    QCOMPARE(c.composition.skipped, QStringList());
}

void TestSummaryComposer::periods_data()
{
    QTest::addColumn<QString>("periodo");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("shown");
    // A month of 00 means the whole year, so both the query and the display keep only the
    // four-digit year. A real month is shown as MM/YYYY, while the query keeps all six columns.
    QTest::addRow("whole year") << "200100"
                                << "2001"
                                << "2001";
    QTest::addRow("December") << "200112"
                              << "200112"
                              << "12/2001";
    QTest::addRow("January") << "200101"
                             << "200101"
                             << "01/2001";
    QTest::addRow("year without month") << "2001"
                                        << "2001"
                                        << "01/2001";
    QTest::addRow("cut after five columns") << "20010"
                                            << "20010"
                                            << "10/2001";
    QTest::addRow("empty") << ""
                           << ""
                           << "/";
}

void TestSummaryComposer::periods()
{
    QFETCH(QString, periodo);
    QFETCH(QString, query);
    QFETCH(QString, shown);
    QCOMPARE(SummaryComposer::queryPeriod(periodo), query);
    QCOMPARE(SummaryComposer::shownPeriod(periodo), shown);
}

void TestSummaryComposer::monthlyPeriodFindsItsDeclaration()
{
    SummaryFixture f;
    QVERIFY(f.logOn());
    // Both the header and the detail rows are moved to the month, so that the query by "200112"
    // finds the declaration and its amounts.
    QVERIFY_DB(f.db().exec("UPDATE CAB SET periodo = '200112'"));
    QVERIFY_DB(f.db().exec("UPDATE DET SET periodo = '200112'"));
    Fields a;
    a.periodo = "200112";
    const Composed c = compose(f, a);
    QCOMPARE(c.composition.headerRows, 1);
    QVERIFY(c.plain.contains("PERIODO        : 12/2001"));
    QVERIFY(c.page.contains("pPos|300|2250|PERIODO         : 12/2001|False|10|0|"));
    // The amounts still come from the detail rows, now found under the monthly period.
    QVERIFY(c.plain.contains("                16,519          16,519"));
    QCOMPARE(c.baseName, QString("0935200112100012345"));
}

void TestSummaryComposer::twoHeaderRows()
{
    SummaryFixture f;
    QVERIFY(f.logOn());
    // The composer writes one block per header row of a declaration; the
    // table's key allows only one, so the test drops the key to store two.
    QVERIFY_DB(f.db().exec("CREATE TABLE CAB2 AS SELECT * FROM CAB"));
    QVERIFY_DB(f.db().exec("DROP TABLE CAB"));
    QVERIFY_DB(f.db().exec("ALTER TABLE CAB2 RENAME TO CAB"));
    // The inserted copy differs from the original only in its payment columns, so the second block
    // shows the cheque lines.
    QVERIFY_DB(f.db().exec("INSERT INTO CAB SELECT doc_id_d, Tip_doc_d, periodo, Formulario, "
                           "fec_pro, '02', '777', '16519', ' ', estado, '1', cNumero FROM CAB"));
    const Composed c = compose(f);
    QCOMPARE(c.composition.headerRows, 2);
    // Block 1 (cash, 17 lines) then block 2 (cheque, 19 lines), each with
    // its own tags and header lines, all on sheet 0 at the same places.
    QCOMPARE(c.page.size(), 17 + 19);
    // The first eight page lines, the tags and the header, are the same in both blocks.
    QCOMPARE(c.page.mid(0, 8), c.page.mid(17, 8));
    QCOMPARE(c.page[0], QString("<!font!>Courier New<!/font!>"));
    QVERIFY(c.page[12].endsWith("EFECTIVO|False|10|0|"));
    QVERIFY(c.page[17 + 12].endsWith("CHEQUE|False|10|0|"));
    // Both blocks end on the same last line.
    QCOMPARE(c.page[16], c.page[17 + 18]);
    for (const QString &l : c.page) {
        if (l.startsWith("pPos"))
            QVERIFY2(l.endsWith("|10|0|"), qPrintable(l));
    }
    // The plain-text summary shows the first row only.
    QCOMPARE(c.plain.size(), 11);
    QVERIFY(c.plain.contains("FORMA DE PAGO  : EFECTIVO"));
}

void TestSummaryComposer::noHeaderRow()
{
    SummaryFixture f;
    QVERIFY(f.logOn());
    Fields a;
    a.numero = "20102938471    "; // a contributor without a saved declaration
    const Composed c = compose(f, a);
    QCOMPARE(c.baseName, QString("0935200100100012345"));
    // Finding no header row is not a failed query. Nothing is skipped, and an empty page file is
    // still written and registered.
    QCOMPARE(c.composition.headerRows, 0);
    QVERIFY(!c.composition.headerQueryFailed);
    QCOMPARE(c.composition.skipped, QStringList());
    QCOMPARE(c.composition.spoolFile, QString("00000001.PRN"));
    QVERIFY(QFileInfo(f.rpt() + "00000001.PRN").isFile());
    QCOMPARE(QFileInfo(f.rpt() + "00000001.PRN").size(), 0);
    // No summary to put in the place of an earlier one.
    QVERIFY(!QFileInfo::exists(f.rpt() + "0935200100100012345.PRN"));
    QCOMPARE(SummaryFixture::entries(f.rpt()), QStringList{"00000001.PRN"});
    QCOMPARE(f.db().scalar("SELECT count(*) FROM SPOOL").toInt(), 1);
    // The trace still gets its two lines for the run, as traceGetsTwoLinesPerRun expects on every
    // run.
    QCOMPARE(SummaryFixture::lines(f.program() + "Trace.txt").size(), 2);
}

void TestSummaryComposer::documentTypeName_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("funcion"); // stored for type 9 first when valid
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fails");
    // Types 6 and 1 take their names from the fixture's own PARAM entries.
    QTest::addRow("RUC") << 6 << QVariant() << "RUC" << false;
    QTest::addRow("DNI") << 1 << QVariant() << "DNI" << false;
    // A type with no entry falls back to "RUC"; only a NULL description is an error.
    QTest::addRow("no entry") << 9 << QVariant() << "RUC" << false;
    QTest::addRow("entry shorter than 32") << 9 << QVariant("DOCUMENTO CORTO") << "" << false;
    // The name is what stands after the first 32 characters: 31 X's and a blank leave "OTRO", and
    // a description shorter than 32 characters leaves an empty name.
    QTest::addRow("entry ending inside the name")
        << 9 << QVariant(QString(31, 'X') + " OTRO") << "OTRO" << false;
    QTest::addRow("Null entry") << 9 << Null << "RUC" << true;
}

void TestSummaryComposer::documentTypeName()
{
    QFETCH(int, type);
    QFETCH(QVariant, funcion);
    QFETCH(QString, name);
    QFETCH(bool, fails);
    SummaryFixture f;
    QVERIFY(f.logOn());
    // A default QVariant in a row means no PARAM row is added; Null is a valid QVariant and
    // inserts a row holding SQL NULL.
    if (funcion.isValid())
        QVERIFY_DB(f.db().exec("INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES "
                               "('044', '9', ?)",
                               {funcion}));
    SummaryOutput out;
    SummaryComposer composer(*f.session, out);
    QString got;
    // Whether DescTipoDoc fails is compared with the row, and the name is checked only when it
    // does not fail.
    QCOMPARE(composer.DescTipoDoc(type, &got).isError(), fails);
    if (!fails)
        QCOMPARE(got, name);
}

void TestSummaryComposer::nullNameLeavesTheLineOut()
{
    SummaryFixture f;
    QVERIFY(f.logOn());
    // A NULL name in CONT and a NULL description for type 6 make the DOCUMENTO and RAZON SOCIAL
    // lines fail. Both are listed as skipped, and each is left out of the page file.
    QVERIFY_DB(f.db().exec("UPDATE CONT SET Nombre = NULL WHERE Doc_id_d = ?", {DemoRuc}));
    QVERIFY_DB(f.db().exec("UPDATE PARAM SET Funcion = NULL WHERE Numero = '044' AND "
                           "Argumento = '6'"));
    const Composed c = compose(f);
    // Half a plain-text summary is never put in place.
    QVERIFY(!QFileInfo::exists(f.rpt() + c.baseName + ".PRN"));
    // The page file drops from 17 lines to 15, so FORMULARIO moves up to index 8 from index 10,
    // where titleDoesNotFollowTheForm finds it.
    QCOMPARE(c.page.size(), 15);
    QVERIFY(c.page[8].contains("FORMULARIO"));
    QCOMPARE(c.composition.skipped.size(), 2);
    QVERIFY(c.composition.skipped[0].startsWith("línea DOCUMENTO"));
    QVERIFY(c.composition.skipped[1].startsWith("línea RAZON SOCIAL"));
}

void TestSummaryComposer::bankWithoutEntry()
{
    SummaryFixture f;
    QVERIFY(f.logOn());
    // The bank code is shown trimmed, and with no entry for 77 the text after " - " stays empty. A
    // NULL cheque number shows as an empty value, with no step skipped.
    QVERIFY_DB(f.db().exec("UPDATE CAB SET efectivo = ' ', cheque = '16519', bcolibrad = ' 77 ', "
                           "nrocheque = NULL"));
    const Composed c = compose(f);
    QVERIFY(c.plain.contains("BANCO          : 77 - "));
    QVERIFY(c.plain.contains("NUMERO CHEQUE  : "));
    QVERIFY(c.page.contains("pPos|300|2750|BANCO           : 77 - |False|10|0|"));
    QCOMPARE(c.composition.skipped, QStringList());
}

void TestSummaryComposer::valuesLikeMarkupAreMarkedInThePlainText()
{
    // Only the lines whose values hold "<!" carry the mark, so that the
    // converter takes them as text; the page-description file keeps them
    // as they are.
    SummaryFixture f;
    QVERIFY(f.logOn());
    QVERIFY_DB(f.db().exec("UPDATE CONT SET Nombre = ? WHERE Doc_id_d = ?",
                           {"EMPRESA <!np!> DEL NORTE S.A.", DemoRuc}));
    Fields a;
    a.nc = "<!np!>12";
    const Composed c = compose(f, a);
    QCOMPARE(c.composition.skipped, QStringList());
    // The same mark that the LiteralLine tests use.
    const QString mark(QChar(0x10));
    QCOMPARE(c.plain[0], QString("DOCUMENTO      : RUC  20451872363"));
    QCOMPARE(c.plain[1], mark + "RAZON SOCIAL   : EMPRESA <!np!> DEL NORTE S.A.");
    QCOMPARE(c.plain.last(), mark + "NC <!np!>12  Fec.Generación: 20/03/2002");
    // Only the two lines whose values hold "<!" are marked, namely the company name and the NC
    // line.
    QCOMPARE(c.plain.filter(mark).size(), 2);
    QCOMPARE(c.page[9],
             QString("pPos|300|1750|RAZON SOCIAL    : EMPRESA <!np!> DEL NORTE S.A.|False|10|0|"));
    QVERIFY(!c.page.join(QString()).contains(mark));
}

void TestSummaryComposer::documentNumberWithBlanks()
{
    SummaryFixture f;
    QVERIFY(f.logOn());
    Fields a;
    // The document number has blanks on both sides. The lookups still find the contributor and
    // show the number trimmed, while SPOOL stores it with its blanks, as given.
    a.numero = "  20451872363  ";
    const Composed c = compose(f, a);
    QCOMPARE(c.composition.headerRows, 1);
    QCOMPARE(c.plain[0], QString("DOCUMENTO      : RUC  20451872363"));
    QCOMPARE(c.plain[1], QString("RAZON SOCIAL   : CONSTRUCTORA LOS ANDES S.A.C."));
    QCOMPARE(f.db().scalar("SELECT doc_id_d FROM SPOOL").toString(), QString("  20451872363  "));
}

void TestSummaryComposer::shortCommandLine()
{
    SummaryFixture f;
    QVERIFY(f.logOn());
    Fields a;
    // An empty NC and indicator shorten the base name to the form and period, and the plain text's
    // last line shows "NC " followed by an empty NC.
    a.nc.clear();
    a.indicador.clear();
    const Composed c = compose(f, a);
    QCOMPARE(c.baseName, QString("0935200100"));
    QCOMPARE(c.plain.last(), QString("NC   Fec.Generación: 20/03/2002"));
    QVERIFY(QFileInfo(f.rpt() + "0935200100.PRN").isFile());
}

void TestSummaryComposer::titleDoesNotFollowTheForm()
{
    SummaryFixture f;
    QVERIFY(f.logOn());
    QVERIFY_DB(f.db().exec("UPDATE CAB SET Formulario = '0936'"));
    Fields a;
    a.formulario = "0936";
    const Composed c = compose(f, a);
    // The title keeps form 0935 while the FORMULARIO line shows 0936. The title writes its flag as
    // lowercase "false", unlike the other positioned lines.
    QCOMPARE(c.page[7], QString("pPos|1300|1100|Resumen de envío - Formulario 0935|false|10|0|"));
    QCOMPARE(c.page[10],
             QString("pPos|300|2000|FORMULARIO      : 0936-ZEL Renta Anual 2001|False|10|0|"));
}

void TestSummaryComposer::rightJustification_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("result");
    // RellenaIzquierda pads on the left up to the width and never cuts a longer text. It adds at
    // most 80 blanks, and a width of zero or less adds none.
    QTest::addRow("shorter") << "abc" << 5 << "  abc";
    QTest::addRow("as long") << "abcde" << 5 << "abcde";
    QTest::addRow("longer") << "abcdef" << 5 << "abcdef";
    QTest::addRow("at most 80 blanks") << "" << 100 << QString(80, ' ');
    QTest::addRow("80 blanks before a text") << "x" << 90 << QString(80, ' ') + "x";
    QTest::addRow("width 0") << "abc" << 0 << "abc";
    QTest::addRow("negative width") << "abc" << -3 << "abc";
}

void TestSummaryComposer::rightJustification()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, result);
    QCOMPARE(SummaryComposer::RellenaIzquierda(text, width), result);
}

void TestSummaryComposer::amountCells_data()
{
    QTest::addColumn<QVariant>("valor146");
    QTest::addColumn<QString>("cells"); // plain-text line 13
    QTest::addColumn<bool>("skipped");
    // The box 146 amount is right-justified in 22 columns (13 blanks and 9 characters), followed
    // by the second amount in 16 columns (10 blanks and "16,519").
    QTest::addRow("seven digits") << QVariant("1234567")
                                  << QString(13, ' ') + "1,234,567" + QString(10, ' ') + "16,519"
                                  << false;
    QTest::addRow("negative") << QVariant("-1234")
                              << QString(16, ' ') + "-1,234" + QString(10, ' ') + "16,519" << false;
    QTest::addRow("zero") << QVariant("0") << QString(21, ' ') + "0" + QString(10, ' ') + "16,519"
                          << false;
    // Here a half rounds away from zero, 12.5 to 13 and -12.5 to -13, unlike the half-to-even
    // toInt16.
    QTest::addRow("half up") << QVariant("12.5")
                             << QString(20, ' ') + "13" + QString(10, ' ') + "16,519" << false;
    QTest::addRow("half of a negative")
        << QVariant("-12.5") << QString(19, ' ') + "-13" + QString(10, ' ') + "16,519" << false;
    QTest::addRow("grouped text") << QVariant("1,000")
                                  << QString(17, ' ') + "1,000" + QString(10, ' ') + "16,519"
                                  << false;
    // With no detail row the amount shows 0 and nothing is skipped. A stored NULL or an unreadable
    // value also shows 0, but it is listed as a skipped step.
    QTest::addRow("no row") << QVariant() << QString(21, ' ') + "0" + QString(10, ' ') + "16,519"
                            << false;
    QTest::addRow("Null keeps zero")
        << Null << QString(21, ' ') + "0" + QString(10, ' ') + "16,519" << true;
    QTest::addRow("not a number keeps zero")
        << QVariant("12A") << QString(21, ' ') + "0" + QString(10, ' ') + "16,519" << true;
    QTest::addRow("fifteen digits")
        << QVariant("123456789012345")
        << QString(3, ' ') + "123,456,789,012,345" + QString(10, ' ') + "16,519" << false;
    // Sixteen nines are more than the largest currency value, about 922 trillion, so the value is
    // refused and the cell keeps zero.
    QTest::addRow("past the currency range keeps zero")
        << QVariant("9999999999999999") << QString(21, ' ') + "0" + QString(10, ' ') + "16,519"
        << true;
}

void TestSummaryComposer::amountCells()
{
    QFETCH(QVariant, valor146);
    QFETCH(QString, cells);
    QFETCH(bool, skipped);
    SummaryFixture f;
    QVERIFY(f.logOn());
    // A default QVariant is also null, so the "no row" case and every case with a value delete the
    // fixture's box 146 row; only valid values then insert a new one.
    if (valor146.isValid() || valor146.isNull())
        QVERIFY_DB(f.db().exec("DELETE FROM DET WHERE Casilla = '146'"));
    if (valor146.isValid())
        QVERIFY_DB(f.db().exec("INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, "
                               "Casilla, i_valor, idcasilla, cNumero) VALUES (?, 6, '2001', "
                               "'0935', '146', ?, '01', '000000')",
                               {DemoRuc, valor146}));
    const Composed c = compose(f);
    QCOMPARE(!c.composition.skipped.isEmpty(), skipped);
    // An incomplete plain-text summary is never put in place.
    if (skipped)
        QVERIFY(c.plain.isEmpty());
    else
        QCOMPARE(c.plain[8], cells);
    // The page-description cells are two characters wider each.
    QCOMPARE(c.page[15],
             "pPos|500|4000|  " + cells.left(22) + "  " + cells.mid(22) + "|False|10|0|");
}

void TestSummaryComposer::failedRegistrationKeepsTheEarlierPlainText()
{
    SummaryFixture f;
    QVERIFY(f.logOn());
    // A SPOOL row already holding sequence 000001 makes this run's registration fail, which the
    // composition reports as the first skipped step.
    QVERIFY_DB(f.db().exec("INSERT INTO SPOOL (CodRep, Secuencia, Archivo) VALUES "
                           "('TQD001', '000001', '99999999.PRN')"));
    // The plain-text summary of an earlier run of the same name.
    {
        QFile earlier(f.rpt() + "0935200100100012345.PRN");
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("resumen anterior\r\n");
    }
    const Composed c = compose(f);
    QVERIFY(c.composition.spoolFile.isEmpty());
    QVERIFY(c.composition.skipped.first().startsWith("registro en SPOOL"));
    // whole() is false once any step is skipped.
    QVERIFY(!c.composition.whole());
    // The summary is incomplete without its page-description file: the
    // earlier one stays as it was.
    QCOMPARE(SummaryFixture::entries(f.rpt()), QStringList{"0935200100100012345.PRN"});
    QCOMPARE(c.plain, QStringList{"resumen anterior"});
    QCOMPARE(f.db().scalar("SELECT count(*) FROM SPOOL").toInt(), 1);
}

void TestSummaryComposer::traceGetsTwoLinesPerRun()
{
    SummaryFixture f;
    QVERIFY(f.logOn());
    compose(f);
    compose(f);
    const QStringList trace = SummaryFixture::lines(f.program() + "Trace.txt");
    // Two runs give four lines, and every line is the header query stamped with the fixed clock's
    // time. The query uses the trimmed number and the query period "2001".
    QCOMPARE(trace.size(), 4);
    for (const QString &l : trace)
        QCOMPARE(l, QString("20/03/2002 09:05:07 SELECT * FROM CAB WHERE Tip_doc_d = 6 AND "
                            "Doc_id_d = '20451872363' AND PERIODO = '2001' AND Formulario = "
                            "'0935'"));
}

QTEST_GUILESS_MAIN(TestSummaryComposer)
#include "tst_summarycomposer.moc"
