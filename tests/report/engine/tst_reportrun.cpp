/*
 * Runs ReportForm's load, print and preview paths inside a ReportFixture, with RecordingBuilders
 * supplying the sheet builders and listing each builder it was asked to run. The tests check the
 * order of builders, the sheet and page counts, the spool files and SPOOL rows, the PDFs in the
 * report folder, and the messages and busy changes the workspace received. They also check how the
 * print handles a database write lock held elsewhere, a failure partway through, and non-regular
 * files or symbolic links at the names it writes. Each test builds its own fixture and calls
 * setBuilders before pCargar, pImprimir or cargaVistaPrevia.
 */
#include "childcheck.h"
#include "filemode.h"
#include "nonregularfile.h"
#include "recordingbuilders.h"
#include "registraspool.h"
#include "reportfixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Each private slot is one Qt Test case; a slot ending in _data supplies the rows that the slot of
// the same name fetches with QFETCH.
class tst_ReportRun : public QObject
{
    Q_OBJECT

  private slots:
    void builderOrder_data();
    void builderOrder();
    void sheetIndexes_data();
    void sheetIndexes();
    void printedReport_data();
    void printedReport();
    void twoPrintsGiveTwoFilesAndTwoRows();
    void printedFilesAreForTheOwnerOnly();
    void printUnderAHeldLockWaitsAsASaveDoes();
    void failureHalfWay_data();
    void failureHalfWay();
    void previewShowsNoMessage();
    void pageTotalOfThePreview_data();
    void pageTotalOfThePreview();
    void paging();
    void printWithNoRegularFileFails_data();
    void printWithNoRegularFileFails();
    void spoolFileInPlaceOfALink_data();
    void spoolFileInPlaceOfALink();
    void refusedSpoolFileSaysWhyInSpanish();
};

namespace {

// Counts a PDF's pages by counting its page objects; returns -1 when the file is not a PDF, which
// includes a missing file, because read then gives an empty array.
int pdfPages(const QString &path)
{
    const QByteArray pdf = ReportFixture::read(path);
    if (!pdf.startsWith("%PDF"))
        return -1;
    // The negative lookahead leaves out "/Type /Pages", the node of the page tree, so only leaf
    // pages are counted. The expression is static, so it is compiled once for every call.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    return int(QString::fromLatin1(pdf).count(page));
}

// Whether this process still holds a file open.
bool isOpenHere(const QString &path)
{
    // Each entry under Linux's /proc/self/fd is a symbolic link to a file this process holds open,
    // so comparing link targets with the resolved path tells whether the spool file was closed.
    const QString target = QFileInfo(path).canonicalFilePath();
    const QFileInfoList fds =
        QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::Files);
    for (const QFileInfo &fd : fds) {
        if (fd.symLinkTarget() == target)
            return true;
    }
    return false;
}

} // namespace

// The calls column lists the builders in the order they must run: the five sheet builders, and
// then the three annex builders only when annexes are asked for.
void tst_ReportRun::builderOrder_data()
{
    QTest::addColumn<bool>("annexes");
    QTest::addColumn<QStringList>("calls");
    const QStringList sheets = {QStringLiteral("pHoja1"), QStringLiteral("pHoja2"),
                                QStringLiteral("pHoja3"), QStringLiteral("pHoja4"),
                                QStringLiteral("pHoja5")};
    QTest::addRow("declaration alone") << false << sheets;
    QTest::addRow("with the annexes") << true
                                      << sheets + QStringList{QStringLiteral("ReporteAnexos1"),
                                                              QStringLiteral("ReporteAnexos(112)"),
                                                              QStringLiteral("ReporteAnexos(128)")};
}

// Runs a preview load so that no spool file or PDF is made, then checks the recorded builder calls
// and the command list that the builders produced.
void tst_ReportRun::builderOrder()
{
    QFETCH(bool, annexes);
    QFETCH(QStringList, calls);
    ReportFixture fx;
    RecordingBuilders recorder;
    fx.form.setBuilders(recorder.builders());
    fx.form.bAnexo = annexes;
    fx.form.sDestino = ReportForm::Picprevia;
    QVERIFY(fx.form.pCargar());
    QCOMPARE(recorder.calls, calls);
    QCOMPARE(fx.commands.last(), QStringLiteral("Fin"));
    // Sheet 5's last command, then the run's own page break before annex I.
    const int annexBreak = fx.commands.indexOf(QStringLiteral("pPos|300|350|Anexo I|TRUE|9|5|"));
    QCOMPARE(annexBreak >= 0, annexes);
    if (annexes)
        QCOMPARE(fx.commands.at(annexBreak - 1), QStringLiteral("pNuevaHoja"));
    // The box values were loaded before the first builder.
    QCOMPARE(fx.form.sValorCasilla(300), QStringLiteral("125000"));
}

// Each row gives the expense rows and extra annex IV sheets, and the last sheet index and picture
// count they should lead to. Without annexes the pictures are one more than the last sheet (6 rows
// give 4 and 5, 7 rows give 5 and 6). With annexes they are five more (8 and 13, 6 and 11).
void tst_ReportRun::sheetIndexes_data()
{
    QTest::addColumn<int>("expenseRows");
    QTest::addColumn<int>("annexIvExtra");
    QTest::addColumn<bool>("annexes");
    QTest::addColumn<int>("lastSheet");
    QTest::addColumn<int>("pictures");

    QTest::addRow("6 expense rows") << 6 << 0 << false << 4 << 5;
    QTest::addRow("7 expense rows") << 7 << 0 << false << 5 << 6;
    QTest::addRow("31 expense rows") << 31 << 0 << false << 6 << 7;
    QTest::addRow("79 expense rows, annexes") << 79 << 0 << true << 8 << 13;
    QTest::addRow("annex IV over three sheets") << 0 << 2 << true << 6 << 11;
}

// Sets the recorder's row and sheet counts before setBuilders hands its builders to the form, then
// loads a preview and compares iUltHoja and the number of preview pictures.
void tst_ReportRun::sheetIndexes()
{
    QFETCH(int, expenseRows);
    QFETCH(int, annexIvExtra);
    QFETCH(bool, annexes);
    QFETCH(int, lastSheet);
    QFETCH(int, pictures);
    ReportFixture fx;
    RecordingBuilders recorder;
    recorder.expenseRows = expenseRows;
    recorder.annexIvExtraSheets = annexIvExtra;
    fx.form.setBuilders(recorder.builders());
    fx.form.bAnexo = annexes;
    fx.form.sDestino = ReportForm::Picprevia;
    QVERIFY(fx.form.pCargar());
    QCOMPARE(int(fx.form.iUltHoja), lastSheet);
    QCOMPARE(fx.form.picPrevia().count(), pictures);
    // The session must send messages to the workspace's recorded list; otherwise the check that
    // nothing was shown below would pass without seeing anything.
    QVERIFY(fx.session.messages == &fx.workspace.messages);
    QVERIFY(fx.workspace.messages.shown.isEmpty());
}

// The report code should end up in the SPOOL row's CodRep, and pages is the PDF's page count: 5
// for the declaration alone, 9 with the annexes.
void tst_ReportRun::printedReport_data()
{
    QTest::addColumn<bool>("annexes");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("pages");
    QTest::addRow("declaration alone") << false << QStringLiteral("TQD001") << 5;
    QTest::addRow("with the annexes") << true << QStringLiteral("TQD003") << 9;
}

// A full print: pImprimir should set the destination to Imprimir and the font size to 8, run the
// event pump once, and show one information message. The busy flag should turn on and then off.
void tst_ReportRun::printedReport()
{
    QFETCH(bool, annexes);
    QFETCH(QString, code);
    QFETCH(int, pages);
    ReportFixture fx;
    RecordingBuilders recorder;
    fx.form.setBuilders(recorder.builders());
    fx.form.bAnexo = annexes;
    fx.form.sCodReporte = code;
    int pumped = 0;
    fx.form.setEventPump([&] { ++pumped; });
    fx.form.pImprimir();

    QCOMPARE(fx.form.sDestino, ReportForm::Imprimir);
    QCOMPARE(int(fx.form.iTamaLetra), 8);
    QCOMPARE(pumped, 1);
    QCOMPARE(fx.workspace.messages.shown.size(), 1);
    // Without a printer the report goes into a PDF, which the message names
    // by its whole path: the user finds it from any folder.
    const QString pdf = QDir(fx.reportFolder()).absoluteFilePath(QStringLiteral("00000001.pdf"));
    QVERIFY(QDir::isAbsolutePath(pdf));
    QVERIFY(QFileInfo(pdf).isFile());
    QCOMPARE(fx.workspace.messages.shown[0].text,
             QStringLiteral("La impresión del Reporte ha sido finalizada y guardada en ") + pdf +
                 u'.');
    QCOMPARE(fx.workspace.messages.shown[0].title,
             QStringLiteral("Reporte Formulario Renta Anual Tercera Categoría 2001"));
    QCOMPARE(fx.workspace.messages.shown[0].icon, MessageSink::Icon::Information);
    QCOMPARE(fx.workspace.busy.changes, QList<bool>({true, false}));

    QCOMPARE(fx.spoolFiles(), QStringList{QStringLiteral("00000001.PRN")});
    QCOMPARE(fx.session.gdbBase.scalar(QStringLiteral("SELECT CodRep FROM SPOOL")).toString(),
             code);
    // The spool file must be closed once the print is done, and not merely flushed.
    QVERIFY(!isOpenHere(fx.form.spoolPath()));
    // Lines end with CR LF, so splitting on LF leaves a trailing CR on each line and an empty last
    // element.
    const QList<QByteArray> lines = ReportFixture::read(fx.form.spoolPath()).split('\n');
    QCOMPARE(lines.first(), QByteArray("<!nHojas!>4<!/nHojas!>\r"));
    // One page break comes between each pair of pages, so a 5-page print holds 4 "pNuevaHoja"
    // lines and a 9-page print holds 8.
    QCOMPARE(lines.count("pNuevaHoja\r"), pages - 1);
    QVERIFY(lines.last().isEmpty()); // the last line ends with CR LF too
    // The PDF carries the spool file's number.
    QCOMPARE(fx.pdfFiles(), QStringList{QStringLiteral("00000001.pdf")});
    QCOMPARE(pdfPages(QDir(fx.reportFolder()).filePath(QStringLiteral("00000001.pdf"))), pages);
}

// Two prints after one preview load each take a new sequence number, giving two spool files, two
// PDFs, two SPOOL rows and two end messages.
void tst_ReportRun::twoPrintsGiveTwoFilesAndTwoRows()
{
    ReportFixture fx;
    RecordingBuilders recorder;
    fx.form.setBuilders(recorder.builders());
    fx.form.sDestino = ReportForm::Picprevia;
    QVERIFY(fx.form.pCargar());
    const int pictures = fx.form.picPrevia().count();
    fx.form.pImprimir();
    fx.form.pImprimir();
    QCOMPARE(fx.spoolFiles(),
             QStringList({QStringLiteral("00000001.PRN"), QStringLiteral("00000002.PRN")}));
    QCOMPARE(fx.spoolRows(), 2);
    // The sequence is stored as six digits, so the second print reads "000002".
    QCOMPARE(
        fx.session.gdbBase.scalar(QStringLiteral("SELECT MAX(Secuencia) FROM SPOOL")).toString(),
        QStringLiteral("000002"));
    QCOMPARE(fx.pdfFiles(),
             QStringList({QStringLiteral("00000001.pdf"), QStringLiteral("00000002.pdf")}));
    QCOMPARE(fx.workspace.messages.shown.size(), 2);
    // Printing leaves the preview's pictures as they were.
    QCOMPARE(fx.form.picPrevia().count(), pictures);
    // Both prints come from the same loaded data, so their spool files must be byte-for-byte the
    // same.
    QCOMPARE(ReportFixture::read(QDir(fx.reportFolder()).filePath(QStringLiteral("00000001.PRN"))),
             ReportFixture::read(QDir(fx.reportFolder()).filePath(QStringLiteral("00000002.PRN"))));
}

// Files placed beforehand at the first print's names are overwritten but keep their 0640 mode. The
// second print's files did not exist before, so they are created 0600.
void tst_ReportRun::printedFilesAreForTheOwnerOnly()
{
    ReportFixture fx;
    RecordingBuilders recorder;
    fx.form.setBuilders(recorder.builders());
    // Files of the first print's names that the owner left readable to his
    // group keep that mode; the second print's files are new.
    const QDir rpt(fx.reportFolder());
    QVERIFY(QDir().mkpath(rpt.path()));
    QVERIFY(makeFile(rpt.filePath(QStringLiteral("00000001.PRN")), 0640, "antes"));
    QVERIFY(makeFile(rpt.filePath(QStringLiteral("00000001.pdf")), 0640, "antes"));
    fx.form.pImprimir();
    fx.form.pImprimir();
    QCOMPARE(fx.spoolFiles(),
             QStringList({QStringLiteral("00000001.PRN"), QStringLiteral("00000002.PRN")}));
    QCOMPARE(fx.pdfFiles(),
             QStringList({QStringLiteral("00000001.pdf"), QStringLiteral("00000002.pdf")}));
    QCOMPARE(fileMode(rpt.filePath(QStringLiteral("00000001.PRN"))), 0640);
    QCOMPARE(fileMode(rpt.filePath(QStringLiteral("00000001.pdf"))), 0640);
    // The 0640 PDF that held "antes" now holds the 5-page declaration, so it was rewritten and not
    // left alone.
    QCOMPARE(pdfPages(rpt.filePath(QStringLiteral("00000001.pdf"))), 5);
    QCOMPARE(fileMode(rpt.filePath(QStringLiteral("00000002.PRN"))), 0600);
    QCOMPARE(fileMode(rpt.filePath(QStringLiteral("00000002.pdf"))), 0600);
    QCOMPARE(ReportFixture::read(rpt.filePath(QStringLiteral("00000001.PRN"))),
             ReportFixture::read(rpt.filePath(QStringLiteral("00000002.PRN"))));
}

// Another program holds the database's write lock for longer than anyone
// waits: the print gives up as a save would, about 5 s, not the summary
// writer's 30 s, during which the window could neither paint nor answer.
void tst_ReportRun::printUnderAHeldLockWaitsAsASaveDoes()
{
    ReportFixture fx;
    RecordingBuilders recorder;
    fx.form.setBuilders(recorder.builders());
    // A second connection to the same database file; BEGIN IMMEDIATE takes the write lock and
    // keeps it until the ROLLBACK below.
    Database other;
    QVERIFY(!other.openUnchecked(fx.session.gdbBase.filePath(), false).isError());
    QVERIFY(!other.exec(QStringLiteral("BEGIN IMMEDIATE")).isError());

    QElapsedTimer waited;
    waited.start();
    fx.form.pImprimir();
    const qint64 ms = waited.elapsed();
    // Nearer a save's wait than the summary writer's, with room for what a
    // busy machine adds to the print's own work.
    const int saveWait = fx.session.gdbBase.busyTimeout();
    QVERIFY2(ms < (saveWait + SpoolLockPatienceMs) / 2, qPrintable(QString::number(ms)));
    QVERIFY2(ms >= saveWait - 500, qPrintable(QString::number(ms)));

    QCOMPARE(fx.workspace.messages.shown.size(), 1);
    QVERIFY2(fx.workspace.messages.shown[0].text.contains(
                 QStringLiteral("La base de datos está siendo usada por otro programa")),
             qPrintable(fx.workspace.messages.shown[0].text));
    QCOMPARE(fx.workspace.busy.changes, QList<bool>({true, false}));
    // Releases the lock before the SPOOL table is counted, so the count does not have to wait on
    // it.
    QVERIFY(!other.exec(QStringLiteral("ROLLBACK")).isError());
    // A print that gives up on the lock leaves no row, no spool file and no PDF.
    QCOMPARE(fx.spoolRows(), 0);
    QVERIFY(fx.spoolFiles().isEmpty());
    QVERIFY(fx.pdfFiles().isEmpty());
}

// Each row gives an error number and the exact message text that the failure's box should show.
void tst_ReportRun::failureHalfWay_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::addRow("printer error")
        << int(ReportError::PrinterError) << QStringLiteral("Error - Error de impresora");
    QTest::addRow("printer information")
        << int(ReportError::PrinterInfo) << QStringLiteral("Error - Sin impresora");
    QTest::addRow("any other failure")
        << int(ReportError::OutOfRange) << QStringLiteral("El subíndice está fuera del intervalo");
}

// Makes the third sheet builder fail with the given error and loads for printing, so the run stops
// halfway through.
void tst_ReportRun::failureHalfWay()
{
    QFETCH(int, number);
    QFETCH(QString, text);
    ReportFixture fx;
    RecordingBuilders recorder;
    recorder.failIn = QStringLiteral("pHoja3");
    // PrinterInfo gets its own description, PrinterError has its description replaced just below,
    // and any other number takes the text that ReportError::of gives it.
    recorder.failure = number == ReportError::PrinterInfo
                           ? ReportError{number, QStringLiteral("Sin impresora")}
                           : ReportError::of(number);
    if (number == ReportError::PrinterError)
        recorder.failure.description = QStringLiteral("Error de impresora");
    fx.form.setBuilders(recorder.builders());
    int pumped = 0;
    fx.form.setEventPump([&] { ++pumped; });
    fx.form.iTamaLetra = 8;
    fx.form.sDestino = ReportForm::Imprimir;
    // pCargar reports the failure by returning false.
    QVERIFY(!fx.form.pCargar());

    // No builder after the failing one runs.
    QCOMPARE(recorder.calls, QStringList({QStringLiteral("pHoja1"), QStringLiteral("pHoja2"),
                                          QStringLiteral("pHoja3")}));
    QVERIFY(!fx.commands.contains(QStringLiteral("Fin")));
    // The event pump is not run on a failed load.
    QCOMPARE(pumped, 0);
    // One message, the failure's; no end message.
    QCOMPARE(fx.workspace.messages.shown.size(), 1);
    QCOMPARE(fx.workspace.messages.shown[0].text, text);
    QCOMPARE(fx.workspace.messages.shown[0].title, QStringLiteral("Qv935"));
    QCOMPARE(fx.workspace.messages.shown[0].icon, MessageSink::Icon::Critical);
    QCOMPARE(fx.workspace.busy.busy, false);
    // The spool file keeps what was written, closed; the row stays; the
    // print job is dropped.
    QVERIFY(!isOpenHere(fx.form.spoolPath()));
    // The spool file ends with the last command written before the failure, a page break, followed
    // by CR LF.
    QVERIFY(ReportFixture::read(fx.form.spoolPath()).endsWith("pNuevaHoja\r\n"));
    QCOMPARE(fx.spoolRows(), 1);
    QVERIFY(fx.pdfFiles().isEmpty());
}

// cargaVistaPrevia selects the preview destination and font size 8, writes nothing to the spool,
// makes no printer object and opens on page 1 of 5.
void tst_ReportRun::previewShowsNoMessage()
{
    ReportFixture fx;
    RecordingBuilders recorder;
    fx.form.setBuilders(recorder.builders());
    fx.form.cargaVistaPrevia();
    QCOMPARE(fx.form.sDestino, ReportForm::Picprevia);
    QCOMPARE(int(fx.form.iTamaLetra), 8);
    QVERIFY(fx.workspace.messages.shown.isEmpty());
    QVERIFY(fx.spoolFiles().isEmpty());
    QCOMPARE(fx.spoolRows(), 0);
    QVERIFY(fx.form.printer() == nullptr);
    QCOMPARE(fx.form.txtPag(), QStringLiteral("1/5"));
}

// Totals: 5 pages for the declaration alone and 9 with the annexes. Six extra rows (7 in all) give
// 6 pages. Two extra annex IV sheets turn 9 into 11.
void tst_ReportRun::pageTotalOfThePreview_data()
{
    QTest::addColumn<bool>("sentCopy");
    QTest::addColumn<int>("extraRows");
    QTest::addColumn<bool>("annexes");
    QTest::addColumn<int>("annexIvExtra");
    QTest::addColumn<int>("total");

    // The demo declaration has one expense row, the sent copy one.
    QTest::addRow("saved declaration") << false << 0 << false << 0 << 5;
    QTest::addRow("with annexes") << false << 0 << true << 0 << 9;
    QTest::addRow("7 rows") << false << 6 << false << 0 << 6;
    QTest::addRow("sent copy, rows of its own CORREL") << true << 6 << false << 0 << 6;
    QTest::addRow("annex IV's continuation sheets count") << false << 0 << true << 2 << 11;
}

void tst_ReportRun::pageTotalOfThePreview()
{
    QFETCH(bool, sentCopy);
    QFETCH(int, extraRows);
    QFETCH(bool, annexes);
    QFETCH(int, annexIvExtra);
    QFETCH(int, total);
    ReportFixture fx;
    if (sentCopy)
        fx.useSentCopy();
    // For the sent copy, each extra row is inserted once under CORREL "01" and once under "02".
    // The expected total of 6 equals the unsent case, so only one of the two sets may count.
    for (int i = 0; i < extraRows; ++i) {
        if (sentCopy) {
            // Rows of this copy count; those of another copy do not.
            for (const QString &correl : {QStringLiteral("01"), QStringLiteral("02")}) {
                QVERIFY_DB(fx.session.gdbBase.exec(
                    QStringLiteral("INSERT INTO HF935NODOMIC (doc_id_d, Tip_Doc_d, periodo, "
                                   "Formulario, CORREL, Semana, Tipo_doc, nro_doc) VALUES (?, 6, "
                                   "'2001', '0935', ?, 0, 'PASAPORTE', ?)"),
                    {fx.form.sRuc, correl, QStringLiteral("X%1").arg(i)}));
            }
        } else {
            QVERIFY_DB(fx.session.gdbBase.exec(
                QStringLiteral("INSERT INTO F935NODOMIC (doc_id_d, Tip_Doc_d, periodo, Formulario, "
                               "Semana, Tipo_doc, nro_doc) VALUES (?, 6, '2001', '0935', 0, "
                               "'PASAPORTE', ?)"),
                {fx.form.sRuc, QStringLiteral("X%1").arg(i)}));
        }
    }
    RecordingBuilders recorder;
    recorder.annexIvExtraSheets = annexIvExtra;
    fx.form.setBuilders(recorder.builders());
    fx.form.bAnexo = annexes;
    fx.form.cargaVistaPrevia();
    // After a preview load, iTotHojas holds the page total and iHojaAct starts at page 1.
    QCOMPARE(int(fx.form.iTotHojas), total);
    QCOMPARE(int(fx.form.iHojaAct), 1);
}

// The navigation calls return true only when the current page changed. At the first or last page
// they return false and leave txtPag, shown as "current/total", as it was.
void tst_ReportRun::paging()
{
    ReportFixture fx;
    fx.form.cargaVistaPrevia(); // no builders: five empty pages
    QCOMPARE(fx.form.txtPag(), QStringLiteral("1/5"));
    QVERIFY(!fx.form.paginaAnterior());
    QCOMPARE(fx.form.txtPag(), QStringLiteral("1/5"));
    for (int page = 2; page <= 5; ++page) {
        QVERIFY(fx.form.paginaSiguiente());
        QCOMPARE(int(fx.form.iHojaAct), page);
    }
    QVERIFY(!fx.form.paginaSiguiente());
    QCOMPARE(fx.form.txtPag(), QStringLiteral("5/5"));
    QVERIFY(fx.form.paginaAnterior());
    QCOMPARE(fx.form.txtPag(), QStringLiteral("4/5"));
    QVERIFY(fx.form.ultimaPagina());
    QCOMPARE(fx.form.txtPag(), QStringLiteral("5/5"));
    QVERIFY(!fx.form.ultimaPagina());
    QVERIFY(fx.form.primeraPagina());
    QCOMPARE(fx.form.txtPag(), QStringLiteral("1/5"));
    QVERIFY(!fx.form.primeraPagina());
    QCOMPARE(fx.form.txtPag(), QStringLiteral("1/5"));
}

// A FIFO or a device named like the print's spool file or its PDF, or a
// folder at the PDF's name, stops the print at once with the run's error
// box, and is left as it is: a FIFO kept the program waiting for ever. A PDF
// that cannot be written is named by its whole path ("<pdf>" in the text),
// with the reason. The check runs in a child an alarm ends.
void tst_ReportRun::printWithNoRegularFileFails_data()
{
    // text is only the start of the expected message, checked with startsWith. "<pdf>" is replaced
    // in the test with the PDF's absolute path.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("text"); // how the message begins
    for (const char *kind : {"fifo", "device"}) {
        QTest::addRow("%s as the spool file", kind) << kind << "00000001.PRN"
                                                    << "Error de acceso a la ruta o el archivo (";
        QTest::addRow("%s as the PDF", kind)
            << kind << "00000001.pdf"
            << "Error - No se pudo escribir el archivo PDF \"<pdf>\": No es un archivo común";
    }
    QTest::addRow("folder as the PDF")
        << "folder"
        << "00000001.pdf"
        << "Error - No se pudo escribir el archivo PDF \"<pdf>\": Es una carpeta";
}

void tst_ReportRun::printWithNoRegularFileFails()
{
    QFETCH(QString, kind);
    QFETCH(QString, file);
    QFETCH(QString, text);
    ReportFixture fx;
    RecordingBuilders recorder;
    fx.form.setBuilders(recorder.builders());
    const QString path = QDir(fx.reportFolder()).filePath(file);
    // The placeholder is filled with the absolute path, because the message names the PDF by its
    // whole path.
    text.replace(QStringLiteral("<pdf>"), QDir(fx.reportFolder()).absoluteFilePath(file));
    QVERIFY(QDir().mkpath(fx.reportFolder()));
    // Some systems or users cannot make a FIFO or device node, so the row is skipped rather than
    // failed.
    if (!makeNonRegularFile(kind, path))
        QSKIP("this kind of file cannot be made here");
    // The print runs in a child process, as the comment above the data function says, so a print
    // left waiting on a FIFO ends the child and does not hang the whole test.
    QVERIFY(passesInChild([&] {
        fx.form.pImprimir();
        const auto &shown = fx.workspace.messages.shown;
        if (shown.size() != 1 || !shown[0].text.startsWith(text) ||
            shown[0].icon != MessageSink::Icon::Critical || fx.spoolRows() != 1) {
            for (const auto &m : shown)
                qWarning("%s", qPrintable(m.text));
            return false;
        }
        return true;
    }));
    // The non-regular file must still be at its name afterwards, and no PDF may have been made.
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(!QFileInfo(path).isFile());
    QVERIFY(fx.pdfFiles().isEmpty());
}

// A symbolic link named like the print's spool file is replaced by a spool
// file of the program's own, for its owner only: the file it points at is
// never emptied or written, and a link to nothing makes nothing outside.
void tst_ReportRun::spoolFileInPlaceOfALink_data()
{
    // dangling makes the link point at a name where no file exists.
    QTest::addColumn<bool>("dangling");
    QTest::addRow("linked to a file outside") << false;
    QTest::addRow("linked to nothing") << true;
}

void tst_ReportRun::spoolFileInPlaceOfALink()
{
    QFETCH(bool, dangling);
    ReportFixture fx;
    RecordingBuilders recorder;
    fx.form.setBuilders(recorder.builders());
    QTemporaryDir outside;
    const QString target = outside.filePath(QStringLiteral("ajeno.txt"));
    if (!dangling)
        QVERIFY(makeFile(target, 0644, "de otro\r\n"));
    const QString path = QDir(fx.reportFolder()).filePath(QStringLiteral("00000001.PRN"));
    QVERIFY(QDir().mkpath(fx.reportFolder()));
    // The symbolic link is placed at the first print's spool name before the print runs.
    QVERIFY(QFile::link(target, path));

    fx.form.pImprimir();
    QCOMPARE(fx.workspace.messages.shown.size(), 1);
    // The print completes normally, so the link causes no error message.
    QCOMPARE(fx.workspace.messages.shown[0].icon, MessageSink::Icon::Information);
    const QFileInfo spool(path);
    QVERIFY(!spool.isSymLink());
    QVERIFY(spool.isFile());
    // The replacement is a regular file of the program's own, created 0600 and holding the spool
    // header.
    QCOMPARE(fileMode(path), 0600);
    QVERIFY(ReportFixture::read(path).startsWith("<!nHojas!>"));
    // The outside folder must hold exactly what it held before: nothing for a dangling link, or
    // the untouched target with its 0644 mode.
    const QStringList left =
        QDir(outside.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    if (dangling) {
        QCOMPARE(left, QStringList());
    } else {
        QCOMPARE(left, QStringList{QStringLiteral("ajeno.txt")});
        QCOMPARE(ReportFixture::read(target), QByteArray("de otro\r\n"));
        QCOMPARE(fileMode(target), 0644);
    }
}

// The print's error box ends with the system's reason for the refused spool
// file, in Spanish as every text of the program.
void tst_ReportRun::refusedSpoolFileSaysWhyInSpanish()
{
    ReportFixture fx;
    RecordingBuilders recorder;
    fx.form.setBuilders(recorder.builders());
    const QString path = QDir(fx.reportFolder()).filePath(QStringLiteral("00000001.PRN"));
    // mkpath puts a folder at the spool file's own path, so the spool file cannot be opened there.
    QVERIFY(QDir().mkpath(path));
    fx.form.pImprimir();
    QCOMPARE(fx.workspace.messages.shown.size(), 1);
    // The message wraps the path and the system's reason in parentheses after the fixed text.
    QCOMPARE(fx.workspace.messages.shown[0].text,
             QStringLiteral("Error de acceso a la ruta o el archivo (") + path +
                 QStringLiteral(": Es una carpeta)"));
    // The refused folder is left in place.
    QVERIFY(QFileInfo(path).isDir());
}

// QTEST_MAIN creates the application object and runs every private slot in order, feeding each one
// the rows from its _data slot.
QTEST_MAIN(tst_ReportRun)
#include "tst_reportrun.moc"
