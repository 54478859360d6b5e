/*
 * Runs sheets 1 and 2 through a whole ReportForm on the demo workspace of ReportFixture, with only
 * pHoja1 and pHoja2 set as builders. pImprimir writes the spool file and a PDF into the report
 * folder, and spoolLines and pdfPages read them back. pCargar fills the preview while the
 * fixture's tap collects every command. The tests check four things: the spool file's header and
 * chosen lines, that preview and print send the same stream, how stored values that are no number
 * come out, and the control and order lines of a sent copy.
 */
#include "hoja1.h"
#include "hoja2.h"
#include "reportfixture.h"

#include <QRegularExpression>
#include <QTest>

// Sheets 1 and 2 in a whole report run on the demo database: what the
// preview draws and what a print writes to the spool file.
class tst_BalanceSheets : public QObject
{
    Q_OBJECT

  private slots:
    void printedDemoDeclaration();
    void previewAndPrintSendTheSameCommands();
    void storedValuesThatAreNoAmount();
    void sentCopy_data();
    void sentCopy();
};

namespace {

// Only the two balance sheets are set; the tests expect a run to end with sheet 2's last frame and
// two PDF pages.
ReportBuilders sheetsOneAndTwo()
{
    ReportBuilders b;
    b.pHoja1 = pHoja1;
    b.pHoja2 = pHoja2;
    return b;
}

// The spool file's lines without their CR LF (the file is Windows-1252;
// the sheets' texts stay within its Latin-1 part).
QStringList spoolLines(const QString &path)
{
    // Latin-1 maps each byte to one character. Splitting on CR LF leaves an empty last item when
    // the file ends with CR LF, and the check below drops it.
    QStringList lines =
        QString::fromLatin1(ReportFixture::read(path)).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

int pdfPages(const QString &path)
{
    const QByteArray pdf = ReportFixture::read(path);
    // The negative look-ahead keeps the "/Type /Pages" tree node out of the count, so only page
    // objects are counted.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    return int(QString::fromLatin1(pdf).count(page));
}

// Stores one box of the 2001 form 0935 as a DET row for the given contributor; valor may be a Null
// QVariant or any text.
void addBox(Session &s, const QString &ruc, const QString &casilla, const QVariant &valor)
{
    QVERIFY_DB(s.gdbBase.exec(
        QStringLiteral("INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, "
                       "i_valor, idcasilla, cNumero) VALUES (?, 6, '2001', '0935', ?, ?, '01', "
                       "'000000')"),
        {ruc, casilla, valor}));
}

} // namespace

void tst_BalanceSheets::printedDemoDeclaration()
{
    ReportFixture fx;
    fx.form.setBuilders(sheetsOneAndTwo());
    // Prints to a PDF through the fixture's printer factory, then checks that the finished message
    // names the first PDF of the report folder.
    fx.form.pImprimir();
    QCOMPARE(fx.workspace.messages.lastText(),
             ReportForm::finishedText(
                 QDir(fx.reportFolder()).absoluteFilePath(QStringLiteral("00000001.pdf"))));

    const QStringList lines = spoolLines(fx.form.spoolPath());
    // Three header lines, sheet 1 (its "Cabecera" writes no line of its
    // own) and sheet 2.
    QCOMPARE(int(lines.size()), 3 + 307 - 1 + 118 + 307);
    QCOMPARE(lines.at(0), QStringLiteral("<!nHojas!>4<!/nHojas!>"));
    QCOMPARE(lines.at(3), QStringLiteral("pPos|300|350|KESTA|TRUE|16|0|"));
    // Sheet 1 writes 424 lines (its 425 commands less "Cabecera"), at indexes 3 to 426, so index 3
    // + 306 + 118 = 427 is sheet 2's opening page break.
    QCOMPARE(lines.at(3 + 306 + 118), QStringLiteral("pNuevaHoja"));
    // Positive amounts fill 16 characters right-justified. A negative one keeps its opening
    // parenthesis within the 16 and adds the closing one after, so "(15,000)" takes 17. The last
    // field is the sheet index, 0 or 1.
    const QStringList expected = {
        QStringLiteral("pPos|3500|1170|20451872363|TRUE|8|0|"),
        QStringLiteral("pPos|3500|1450|CONSTRUCTORA LOS ANDES S.A.C.|TRUE|8|0|"),
        QStringLiteral("pPos|9000|1450|4215678|False|8|0|"),
        QStringLiteral("pPos|6500|3620|         125,000|False|8|0|"),
        QStringLiteral("pPos|6500|4700|         (15,000)|False|8|0|"),
        QStringLiteral("pPos|9000|10100|        (326,400)|False|8|0|"),
        QStringLiteral("pPos|9000|10640|       1,851,400|False|8|0|"),
        QStringLiteral("pPos|6500|890|         900,000|False|8|1|"),
        QStringLiteral("pPos|6500|5480|       2,850,000|False|8|1|"),
        QStringLiteral("pPos|6500|6830|               0|False|8|1|"),
        QStringLiteral("pPos|8700|1170| N° DE TELEFONO|False|8|0|"),
    };
    for (const QString &line : expected)
        QVERIFY2(lines.contains(line), qPrintable(line));
    QCOMPARE(lines.last(), QStringLiteral("pCuadro|6400|12450|8500|12720|1|"));
    // One PDF page for each drawn sheet.
    QCOMPARE(pdfPages(QDir(fx.reportFolder()).filePath(fx.pdfFiles().value(0))), 2);
}

void tst_BalanceSheets::previewAndPrintSendTheSameCommands()
{
    ReportFixture fx;
    fx.form.setBuilders(sheetsOneAndTwo());
    fx.form.sDestino = ReportForm::Picprevia;
    fx.form.iTamaLetra = 8;
    QVERIFY(fx.form.pCargar());
    const QStringList preview = fx.commands;
    // The preview keeps one picture per sheet.
    QCOMPARE(fx.form.picPrevia().count(), 2);

    // Printing after the preview must replay exactly the commands the preview received.
    fx.commands.clear();
    fx.form.pImprimir();
    QCOMPARE(fx.commands, preview);
    // The spool file holds every command except "Cabecera|4|" and "Fin", after its three header
    // lines.
    QStringList written = preview;
    written.removeAll(QStringLiteral("Cabecera|4|"));
    written.removeAll(QStringLiteral("Fin"));
    QCOMPARE(spoolLines(fx.form.spoolPath()).mid(3), written);
}

// A Null and a text that is no number print as empty cells; the run goes on.
void tst_BalanceSheets::storedValuesThatAreNoAmount()
{
    ReportFixture fx;
    const QString ruc = QStringLiteral("20600145275");
    addBox(fx.session, ruc, QStringLiteral("300"), QVariant(QMetaType(QMetaType::QString)));
    addBox(fx.session, ruc, QStringLiteral("400"), QStringLiteral("S/. 85,000"));
    addBox(fx.session, ruc, QStringLiteral("344"), QStringLiteral("1x"));
    addBox(fx.session, ruc, QStringLiteral("444"), QStringLiteral("-600000"));
    // The form now reads the four boxes just stored for this contributor.
    fx.form.sRuc = ruc;
    fx.form.setBuilders(sheetsOneAndTwo());
    fx.form.sDestino = ReportForm::Picprevia;
    fx.form.iTamaLetra = 8;
    QVERIFY(fx.form.pCargar());
    // No message is shown: values that are no amount neither stop the run nor warn.
    QCOMPARE(fx.workspace.messages.shown.size(), 0);
    // An empty cell still takes the 16 blank characters of an amount.
    const QString blank(16, u' ');
    for (const QString &line : {QStringLiteral("pPos|6500|3620|%1|False|8|0|").arg(blank),
                                QStringLiteral("pPos|9000|3620|%1|False|8|0|").arg(blank),
                                QStringLiteral("pPos|6500|890|%1|False|8|1|").arg(blank),
                                QStringLiteral("pPos|9000|890|        (600,000)|False|8|1|")})
        QVERIFY2(fx.commands.contains(line), qPrintable(line));
}

void tst_BalanceSheets::sentCopy_data()
{
    QTest::addColumn<QVariant>("norden");
    QTest::addColumn<QString>("orden");
    // A Null NORDEN prints as 10 blanks; a number is right-justified in 10.
    QTest::addRow("no order number yet")
        << QVariant(QMetaType(QMetaType::LongLong)) << QString(10, u' ');
    QTest::addRow("order number recorded")
        << QVariant(qlonglong(1234567)) << QStringLiteral("   1234567");
}

void tst_BalanceSheets::sentCopy()
{
    QFETCH(QVariant, norden);
    QFETCH(QString, orden);
    ReportFixture fx;
    fx.useSentCopy();
    // The order number comes from the sent copy's HCAB row, picked by contributor and CORREL.
    QVERIFY_DB(fx.session.gdbBase.exec(
        QStringLiteral("UPDATE HCAB SET NORDEN = ? WHERE doc_id_d = ? AND CORREL = ?"),
        {norden, fx.form.sRuc, fx.form.sCorrel}));
    fx.form.setBuilders(sheetsOneAndTwo());
    fx.form.sDestino = ReportForm::Picprevia;
    fx.form.iTamaLetra = 8;
    QVERIFY(fx.form.pCargar());
    const QStringList copy = {
        QStringLiteral("pPos|300|2000|Nro. Control:|False|8|0|"),
        QStringLiteral("pCuadro|150|1950|2800|2220|0|"),
        QStringLiteral("pPos|1600|2000|4820017356|False|8|0|"),
        QStringLiteral("pPos|8700|2000|Nro. Orden:|False|8|0|"),
        QStringLiteral("pPos|9800|2000|%1|False|8|0|").arg(orden),
        QStringLiteral("pCuadro|8500|1950|11000|2220|0|"),
    };
    // In a whole run the copy's six commands start at index 25, after "Cabecera" and the 24
    // commands of the title block. The statements heading follows at index 31.
    QCOMPARE(fx.commands.mid(25, 6), copy);
    QCOMPARE(fx.commands.at(31),
             QStringLiteral("pPos|300|2540|1.-  ESTADOS FINANCIEROS|TRUE|9|0|"));
}

QTEST_MAIN(tst_BalanceSheets)
#include "tst_balancesheets.moc"
