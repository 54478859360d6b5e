/*
 * Tests the findings printout at two levels. FindingsPrintout::layout turns findings and a
 * timestamp into print commands: a bold header per page, numbered finding lines at x 400 every 270
 * twips from y 1000 (wrapped and paged), a count line at x 500, and four frame lines closing each
 * page. These are compared as text through describe. ImprimeInconsistencias reads the findings
 * file named by the session's gsArchMens, lays it out and prints it through a ReportPrinter into a
 * PDF, reporting through the workspace's message sink and busy indicator; the PDFs are read back
 * with poppler's command-line tools. The failure tests cover a missing file, a folder, FIFO or
 * device in the way, a read failing midway in a child, and a small disk that fills.
 */
#include "childcheck.h"
#include "findingsfile.h"
#include "findingsprinter.h"
#include "findingsprintout.h"
#include "nonregularfile.h"
#include "recordingmessagesink.h"
#include "reportprinter.h"
#include "session.h"
#include "smalldisk.h"
#include "systemfaults.h"
#include "testworkspace.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(PrintCommand)

namespace {

// The header prints this as "15/03/2002" and "10:20:30", and the default PDF name carries it as
// "20020315-102030".
const QDateTime kNow(QDate(2002, 3, 15), QTime(10, 20, 30));

// Expected commands are built by the same ImprimeTexto the layout uses, always at size 8, so they
// can differ from the real ones only in place, text or weight.
PrintCommand text(int x, int y, const QString &t, bool bold)
{
    return FindingsPrintout::ImprimeTexto(x, y, t, bold, 8);
}

// The four bold texts that open every page, in the order the layout emits them, on the two header
// rows at y 300 and 570.
QList<PrintCommand> header()
{
    return {text(400, 300, "15/03/2002", true),
            text(4500, 300, "INCONSISTENCIAS DETECTADAS ", true), text(400, 570, "10:20:30", true),
            text(3500, 570, "DECLARACION PAGO ANUAL IMPUESTO A LA RENTA 3RA. CAT. 2001", true)};
}

// The frame always spans x 300 to 10000 from y 720; only its bottom depends on how many lines the
// page holds.
QList<PrintCommand> frame(int bottom)
{
    return FindingsPrintout::DibujaRecuadro(300, 720, 10000, bottom);
}

// Flattening each command to one line lets QCOMPARE on string lists point at the first command
// that differs; " bold" appears only for bold text.
QString describe(const PrintCommand &c)
{
    switch (c.kind) {
    case PrintCommand::Kind::Text:
        return QStringLiteral("text %1,%2 %3%4 \"%5\"")
            .arg(c.x)
            .arg(c.y)
            .arg(c.size)
            .arg(c.bold ? QStringLiteral(" bold") : QString())
            .arg(c.text);
    case PrintCommand::Kind::Line:
        return QStringLiteral("line %1,%2 %3,%4").arg(c.x).arg(c.y).arg(c.x2).arg(c.y2);
    case PrintCommand::Kind::NewPage:
        return QStringLiteral("new page");
    }
    return QString();
}

QStringList describe(const QList<PrintCommand> &commands)
{
    QStringList lines;
    for (const PrintCommand &c : commands)
        lines.append(describe(c));
    return lines;
}

// Runs a poppler tool on a PDF file and returns its standard output.
QString poppler(const QString &tool, const QStringList &arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    // A missing tool yields this text instead of output, so the checks on it fail and print it,
    // and pageCount gives -1.
    if (program.isEmpty())
        return QStringLiteral("<%1 missing: install poppler-utils>").arg(tool);
    QProcess p;
    p.start(program, arguments);
    // Waits at most a minute, then reads whatever the tool has written.
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pageCount(const QString &pdf)
{
    // pdfinfo prints a "Pages:" line; the -1 returned when none is found never equals an expected
    // count.
    static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    const QRegularExpressionMatch m = pages.match(poppler(QStringLiteral("pdfinfo"), {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Each finding carries its own number, so a test can check that the printed number matches the
// finding's place.
QStringList findings(int count)
{
    QStringList lines;
    for (int n = 1; n <= count; ++n)
        lines.append(QStringLiteral("Hallazgo número %1").arg(n));
    return lines;
}

// The finding of boxes 348 and 448, too long for one printed line.
const QString kLongFinding = QStringLiteral(
    "Estados Financieros-Pasivo y Patrimonio : El monto a ingresar en las casillas de "
    "Reinversión ( cas. 348 y cas. 448 ) debe ser mayor a 0. ");

// The texts of the printed lines, in order (headers and count lines left
// out), and the y of each.
QList<PrintCommand> findingLines(const QList<PrintCommand> &commands)
{
    // The count line stands at x 500 and every header text is bold, so x 400 in plain weight picks
    // out the finding lines, continuation lines included.
    QList<PrintCommand> lines;
    for (const PrintCommand &c : commands)
        if (c.kind == PrintCommand::Kind::Text && c.x == 400 && !c.bold)
            lines.append(c);
    return lines;
}

void writeFindings(const QString &path, const QStringList &lines)
{
    FindingsFile file;
    // A failing QVERIFY here returns from this helper only; the failure is recorded but the
    // calling test goes on.
    QVERIFY(file.open(path));
    for (const QString &line : lines)
        file.write(line);
    QVERIFY(file.close());
}

} // namespace

class tst_FindingsPrintout : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void threeFindings();
    void noFindings();
    void pagesOfFortyFindings_data();
    void pagesOfFortyFindings();
    void frameSidesInOrder();
    void failureMessages_data();
    void failureMessages();
    void findingsFileRoundTrip();
    void pdfPrintout_data();
    void pdfPrintout();
    void pdfPlacesTextInTwips();
    void noPrinterPrintsIntoReportFolder();
    void missingFindingsFile();
    void unwritablePdf();
    void whatIsNoRegularFileIsRefused_data();
    void whatIsNoRegularFileIsRefused();
    void findingsFileThatFailsMidwayIsNotPrinted_data();
    void findingsFileThatFailsMidwayIsNotPrinted();
    void longFindingWrapsUnderItsText();
    void wrappedLines_data();
    void wrappedLines();
    void wrappedFindingsFillPages_data();
    void wrappedFindingsFillPages();
    void pdfKeepsLongFindingsInsideTheFrame();
    void findingsFileOnADiskThatFills_data();
    void findingsFileOnADiskThatFills();
    void printoutOntoADiskThatFills_data();
    void printoutOntoADiskThatFills();
};

void tst_FindingsPrintout::initTestCase()
{
    // No printer of the machine running the tests is ever used.
    qputenv("CUPS_SERVER", "/nonexistent/cups.sock");
}

void tst_FindingsPrintout::threeFindings()
{
    const QList<PrintCommand> commands =
        FindingsPrintout::layout({"Primero", "Segundo", "Tercero"}, kNow);
    QList<PrintCommand> expected = header();
    // Worked numbers: the lines fall at 1000, 1270 and 1540, the count line takes the next slot at
    // 1810, and the frame closes one slot lower at 2080.
    expected << text(400, 1000, " 1. Primero", false) << text(400, 1270, " 2. Segundo", false)
             << text(400, 1540, " 3. Tercero", false)
             << text(500, 1810, " Inconsistencias Detectadas :  3", false) << frame(2080);
    QCOMPARE(describe(commands), describe(expected));
}

void tst_FindingsPrintout::noFindings()
{
    QList<PrintCommand> expected = header();
    // With nothing to list, the count line takes the first slot at 1000 and the frame closes at
    // 1270.
    expected << text(500, 1000, " Inconsistencias Detectadas :  0", false) << frame(1270);
    QCOMPARE(describe(FindingsPrintout::layout({}, kNow)), describe(expected));
}

void tst_FindingsPrintout::pagesOfFortyFindings_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("lastOnPage");

    // Forty findings fill a page, so with exactly 40 the count line alone moves to a second page
    // and lastOnPage is 0; 85 splits as 40, 40 and 5 over three pages.
    QTest::addRow("39 findings") << 39 << 1 << 39;
    QTest::addRow("40 findings: the count goes to a new page") << 40 << 2 << 0;
    QTest::addRow("41 findings") << 41 << 2 << 1;
    QTest::addRow("85 findings") << 85 << 3 << 5;
}

void tst_FindingsPrintout::pagesOfFortyFindings()
{
    QFETCH(int, count);
    QFETCH(int, pages);
    QFETCH(int, lastOnPage);

    const QList<PrintCommand> commands = FindingsPrintout::layout(findings(count), kNow);
    int page = 1;
    int onPage = 0;
    int number = 0;
    int headers = 0;
    // The date at x 400 does not start with a blank, so the second branch below picks out only the
    // numbered finding lines, and a page break is accepted only after a full page of them.
    for (const PrintCommand &c : commands) {
        if (c.kind == PrintCommand::Kind::NewPage) {
            QCOMPARE(onPage, FindingsPrintout::FindingsPerPage);
            ++page;
            onPage = 0;
        } else if (c.kind == PrintCommand::Kind::Text && c.text.startsWith(u' ') && c.x == 400) {
            // Every finding once, in order, numbered from 1 across pages.
            ++number;
            ++onPage;
            QCOMPARE(c.text, QStringLiteral(" %1. Hallazgo número %1").arg(number));
            // y starts again at 1000 on each page.
            QCOMPARE(c.y, 1000 + 270 * (onPage - 1));
        } else if (c.text == u"INCONSISTENCIAS DETECTADAS ") {
            ++headers;
        }
    }
    QCOMPARE(number, count);
    QCOMPARE(page, pages);
    // Each page carries its own header, counted by its title.
    QCOMPARE(headers, pages);
    QCOMPARE(onPage, lastOnPage);
    // The count line and the frame close the last page.
    const QList<PrintCommand> tail = commands.mid(commands.size() - 5);
    // With 41 findings, one sits on page two at 1000, the count line at 1270 and the frame bottom
    // at 1540.
    QCOMPARE(describe(tail.first()),
             describe(text(500, 1000 + 270 * lastOnPage,
                           QStringLiteral(" Inconsistencias Detectadas :  %1").arg(count), false)));
    QCOMPARE(describe(tail.mid(1)), describe(frame(1270 + 270 * lastOnPage)));
}

void tst_FindingsPrintout::frameSidesInOrder()
{
    // The sides come left, right, top, bottom for the corners (1,2) and (3,4).
    QCOMPARE(describe(FindingsPrintout::DibujaRecuadro(1, 2, 3, 4)),
             (QStringList{"line 1,2 1,4", "line 3,2 3,4", "line 1,2 3,2", "line 1,4 3,4"}));
}

void tst_FindingsPrintout::failureMessages_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("message");

    // The three listed numbers get fixed texts and ignore the description; any other number prints
    // as "Error Técnico : ( n) " followed by the description.
    QTest::addRow("nothing to print") << 380 << ""
                                      << "No Existe Información a Imprimir.Verifique.";
    QTest::addRow("no printer") << 482 << ""
                                << "No existe una impresora seleccionada.Verifique.";
    QTest::addRow("cancelled") << 20545 << ""
                               << "La Impresión ha sido Cancelada.";
    QTest::addRow("any other") << 57 << "Error de E/S"
                               << "Error Técnico : ( 57) Error de E/S";
}

void tst_FindingsPrintout::failureMessages()
{
    QFETCH(int, number);
    QFETCH(QString, description);
    QFETCH(QString, message);
    QCOMPARE(FindingsPrintout::failureMessage(number, description), message);
}

void tst_FindingsPrintout::findingsFileRoundTrip()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Mens.txt"));
    // The file is written as UTF-8 with CRLF after every line, the empty last one included, and
    // readLines gives back the same three lines, so an empty finding survives the trip.
    const QStringList lines{"Identificación-Datos Generales : teléfono", "Señale", ""};
    writeFindings(path, lines);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(
        f.readAll(),
        QStringLiteral("Identificación-Datos Generales : teléfono\r\nSeñale\r\n\r\n").toUtf8());
    QStringList read;
    QString error;
    QVERIFY(FindingsFile::readLines(path, &read, &error));
    QCOMPARE(read, lines);
}

void tst_FindingsPrintout::pdfPrintout_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("pages");

    QTest::addRow("no findings") << 0 << 1;
    QTest::addRow("three findings") << 3 << 1;
    QTest::addRow("forty-one findings") << 41 << 2;
}

void tst_FindingsPrintout::pdfPrintout()
{
    QFETCH(int, count);
    QFETCH(int, pages);

    TestWorkspace ws;
    Session &s = ws.session();
    s.gsArchMens = s.gsRutaSistema + QStringLiteral("Mens.txt");
    QStringList lines = findings(count);
    // The first finding gets accented letters so the check below shows they reach the PDF text
    // intact.
    if (count > 0)
        lines[0] = QStringLiteral("Identificación-Régimen de la Amazonía y Frontera : Señale si "
                                  "esta ubicado en la amazonía");
    writeFindings(s.gsArchMens, lines);
    ReportPrinter printer(ReportPrinter::Output::PdfFile, s.gsRutaRpt);
    printer.setPdfName(QStringLiteral("prueba.pdf"));
    const QString pdf = printer.pdfPath();

    QVERIFY(ImprimeInconsistencias(s, printer, kNow));
    // The printout went into a file: the user is told which, by its whole
    // path.
    QCOMPARE(ws.messages.shown.size(), 1);
    QCOMPARE(ws.messages.shown[0].text,
             QStringLiteral("La impresión de las Inconsistencias ha sido finalizada y guardada "
                            "en ") +
                 QDir(s.gsRutaRpt).absoluteFilePath(QStringLiteral("prueba.pdf")) + u'.');
    QCOMPARE(ws.messages.shown[0].title, QStringLiteral("Impresión"));
    QCOMPARE(ws.messages.shown[0].icon, MessageSink::Icon::Information);
    // The busy indicator is switched on once and off once.
    QCOMPARE(ws.busy.changes, (QList<bool>{true, false}));
    QCOMPARE(pageCount(pdf), pages);

    const QString all =
        poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // pdftotext ends each page with a form feed, so splitting gives one text per page.
    const QStringList pageTexts = all.split(u'\f');
    for (int p = 0; p < pages; ++p) {
        QVERIFY2(pageTexts.value(p).contains(QStringLiteral("INCONSISTENCIAS DETECTADAS")),
                 qPrintable(all));
        QVERIFY(pageTexts.value(p).contains(
            QStringLiteral("DECLARACION PAGO ANUAL IMPUESTO A LA RENTA 3RA. CAT. 2001")));
        QVERIFY(pageTexts.value(p).contains(QStringLiteral("15/03/2002")));
        QVERIFY(pageTexts.value(p).contains(QStringLiteral("10:20:30")));
    }
    if (count > 0)
        QVERIFY2(all.contains(QStringLiteral(" 1. Identificación-Régimen de la Amazonía y "
                                             "Frontera : Señale si esta ubicado en la amazonía")),
                 qPrintable(all));
    for (int n = 2; n <= count; ++n)
        QVERIFY2(all.contains(QStringLiteral(" %1. Hallazgo número %1").arg(n)), qPrintable(all));
    // Finding 41 must open the second page.
    if (count > 40)
        QVERIFY(pageTexts.value(1).contains(QStringLiteral("41. Hallazgo número 41")));
    // The text extraction spaces monospaced text by its own estimate: the
    // blanks of the count line are checked on the commands, not here.
    QVERIFY2(pageTexts.value(pages - 1).contains(QRegularExpression(
                 QStringLiteral("Inconsistencias Detectadas :\\s+%1\\s").arg(count))),
             qPrintable(all));

    // pdffonts lists the embedded fonts: both the bold face used by the header and the regular
    // face must be there.
    const QString fonts = poppler(QStringLiteral("pdffonts"), {pdf});
    QVERIFY2(fonts.contains(QStringLiteral("LiberationMono-Bold")), qPrintable(fonts));
    QVERIFY2(fonts.contains(QRegularExpression(QStringLiteral("LiberationMono\\s"))),
             qPrintable(fonts));
}

void tst_FindingsPrintout::pdfPlacesTextInTwips()
{
    TestWorkspace ws;
    Session &s = ws.session();
    s.gsArchMens = s.gsRutaSistema + QStringLiteral("Mens.txt");
    writeFindings(s.gsArchMens, {"Primero", "Segundo"});
    ReportPrinter printer(ReportPrinter::Output::PdfFile, s.gsRutaRpt);
    printer.setPdfName(QStringLiteral("posiciones.pdf"));
    const QString pdf = printer.pdfPath();
    QVERIFY(ImprimeInconsistencias(s, printer, kNow));

    // Word boxes in points (20 twips); the top of a text stands at its y.
    const QString html =
        poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // The bbox output gives each word's box in points. wordBox turns the box's top-left corner
    // into twips and gives (-1,-1) for a word not found, which near always rejects.
    const auto wordBox = [&html](const QString &word) {
        const QRegularExpression re(QStringLiteral("xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
                                                   "xMax=\"[\\d.]+\" yMax=\"[\\d.]+\">") +
                                    QRegularExpression::escape(word) + u'<');
        const QRegularExpressionMatch m = re.match(html);
        return m.hasMatch() ? QPointF(m.captured(1).toDouble() * 20, m.captured(2).toDouble() * 20)
                            : QPointF(-1, -1);
    };
    // 40 twips is two points of slack either way.
    const auto near = [](QPointF actual, QPointF expected) {
        return qAbs(actual.x() - expected.x()) <= 40 && qAbs(actual.y() - expected.y()) <= 40;
    };
    // " 1. Primero": the digit stands one character (8 points x 0.6) after x.
    const QPointF one = wordBox(QStringLiteral("1."));
    QVERIFY2(near(one, QPointF(400 + 96, 1000)), qPrintable(html));
    const QPointF two = wordBox(QStringLiteral("2."));
    QVERIFY2(near(two, QPointF(400 + 96, 1270)), qPrintable(html));
    const QPointF title = wordBox(QStringLiteral("INCONSISTENCIAS"));
    QVERIFY2(near(title, QPointF(4500, 300)), qPrintable(html));
    const QPointF count = wordBox(QStringLiteral("Inconsistencias"));
    // With two findings the count line takes the third slot, 1000 + 2 x 270 = 1540, at x 500.
    QVERIFY2(near(count, QPointF(500 + 96, 1540)), qPrintable(html));
}

void tst_FindingsPrintout::noPrinterPrintsIntoReportFolder()
{
    TestWorkspace ws;
    Session &s = ws.session();
    s.gsArchMens = s.gsRutaSistema + QStringLiteral("Mens.txt");
    writeFindings(s.gsArchMens, {"Primero"});
    // With no printer handed in, the PDF goes into gsRutaRpt under a name built from the
    // timestamp.
    QVERIFY(ImprimeInconsistencias(s, kNow));
    const QString expected =
        QDir(s.gsRutaRpt).filePath(QStringLiteral("Inconsistencias-20020315-102030.pdf"));
    QCOMPARE(pageCount(expected), 1);

    // A second printout in the same second keeps the first.
    QCOMPARE(findingsPdfName(s.gsRutaRpt, kNow),
             QStringLiteral("Inconsistencias-20020315-102030-2.pdf"));
    QVERIFY(ImprimeInconsistencias(s, kNow));
    QCOMPARE(
        pageCount(
            QDir(s.gsRutaRpt).filePath(QStringLiteral("Inconsistencias-20020315-102030-2.pdf"))),
        1);
}

void tst_FindingsPrintout::missingFindingsFile()
{
    TestWorkspace ws;
    Session &s = ws.session();
    s.gsArchMens = s.gsRutaSistema + QStringLiteral("Mens.txt");
    ReportPrinter printer(ReportPrinter::Output::PdfFile, s.gsRutaRpt);
    printer.setPdfName(QStringLiteral("nada.pdf"));
    const QString pdf = printer.pdfPath();
    // With no findings file, the printout is refused with the nothing-to-print message as
    // critical, the busy indicator is not left on, and no PDF is made.
    QVERIFY(!ImprimeInconsistencias(s, printer, kNow));
    QCOMPARE(ws.messages.shown.size(), 1);
    QCOMPARE(ws.messages.shown.first().text,
             QStringLiteral("No Existe Información a Imprimir.Verifique."));
    QCOMPARE(ws.messages.shown.first().title, QStringLiteral("Impresión"));
    QCOMPARE(ws.messages.shown.first().icon, MessageSink::Icon::Critical);
    QVERIFY(!ws.busy.busy);
    QVERIFY(!QFile::exists(pdf));
}

void tst_FindingsPrintout::unwritablePdf()
{
    TestWorkspace ws;
    Session &s = ws.session();
    s.gsArchMens = s.gsRutaSistema + QStringLiteral("Mens.txt");
    writeFindings(s.gsArchMens, {"Primero"});
    // A folder stands where the PDF should go: the message names the PDF by
    // its whole path and says why it cannot be written.
    ReportPrinter printer(ReportPrinter::Output::PdfFile, s.gsRutaRpt);
    printer.setPdfName(QStringLiteral("ocupado.pdf"));
    // The folder is made at the PDF's own path.
    QVERIFY(QDir().mkpath(printer.pdfPath()));
    QVERIFY(!ImprimeInconsistencias(s, printer, kNow));
    QCOMPARE(ws.messages.shown.size(), 1);
    QCOMPARE(ws.messages.lastText(),
             QStringLiteral("Error Técnico : ( 484) No se pudo escribir el archivo PDF \"") +
                 QDir(s.gsRutaRpt).absoluteFilePath(QStringLiteral("ocupado.pdf")) +
                 QStringLiteral("\": Es una carpeta"));
    QCOMPARE(ws.messages.shown.first().title, QStringLiteral("Impresión"));
    QVERIFY(!ws.busy.busy);
}

// A FIFO or a device where the findings are read, or where the PDF goes,
// is refused at once with the usual failure message and left as it is: a
// FIFO kept the printout waiting for ever. The check runs in a child an
// alarm ends.
void tst_FindingsPrintout::whatIsNoRegularFileIsRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("atPdf"); // else at the findings file
    QTest::addColumn<QString>("message");
    // The findings-file rows check only this prefix, since the system's reason follows it.
    const QString unreadable = QStringLiteral("Error Técnico : ( 57) ");
    const QString unwritable = QStringLiteral("Error Técnico : ( 484) No se pudo escribir el "
                                              "archivo PDF \"<pdf>\": No es un archivo común");
    for (const char *kind : {"fifo", "device"}) {
        QTest::addRow("%s as the findings file", kind) << kind << false << unreadable;
        QTest::addRow("%s as the PDF", kind) << kind << true << unwritable;
    }
}

void tst_FindingsPrintout::whatIsNoRegularFileIsRefused()
{
    QFETCH(QString, kind);
    QFETCH(bool, atPdf);
    QFETCH(QString, message);
    TestWorkspace ws;
    Session &s = ws.session();
    s.gsArchMens = s.gsRutaSistema + QStringLiteral("Mens.txt");
    ReportPrinter printer(ReportPrinter::Output::PdfFile, s.gsRutaRpt);
    printer.setPdfName(QStringLiteral("ocupado.pdf"));
    QVERIFY(QDir().mkpath(s.gsRutaRpt));
    const QString path = atPdf ? printer.pdfPath() : s.gsArchMens;
    // In the findings-file rows the message has no placeholder and stays as it is.
    message.replace(QStringLiteral("<pdf>"), QFileInfo(path).absoluteFilePath());
    // The PDF rows need a real findings file so that the printout gets as far as the PDF.
    if (atPdf)
        writeFindings(s.gsArchMens, {"Primero"});
    // A kind that cannot be made on this machine skips its row instead of failing it.
    if (!makeNonRegularFile(kind, path))
        QSKIP("this kind of file cannot be made here");
    QVERIFY(passesInChild([&] {
        return !ImprimeInconsistencias(s, printer, kNow) && ws.messages.shown.size() == 1 &&
               ws.messages.lastText().startsWith(message) && !ws.busy.busy;
    }));
    // The item is still there and still not a regular file: the printout refused it without
    // removing or replacing it.
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(!QFileInfo(path).isFile());
}

// The disk errs partway through the findings file: the printout is
// refused with the system's reason, never printed with the findings read
// before the failure as if they were all of them.
void tst_FindingsPrintout::findingsFileThatFailsMidwayIsNotPrinted_data()
{
    QTest::addColumn<int>("bytes"); // read before the failure
    // "Primero\r\n" is 9 bytes: the first finding whole, the second lost.
    QTest::addRow("right after the first finding's line end") << 9;
    // Read on, the second finding would be printed cut short ("Seg").
    QTest::addRow("within the second finding") << 12;
}

void tst_FindingsPrintout::findingsFileThatFailsMidwayIsNotPrinted()
{
    QFETCH(int, bytes);
    TestWorkspace ws;
    Session &s = ws.session();
    s.gsArchMens = s.gsRutaSistema + QStringLiteral("Mens.txt");
    writeFindings(s.gsArchMens, {"Primero", "Segundo", "Tercero"});
    ReportPrinter printer(ReportPrinter::Output::PdfFile, s.gsRutaRpt);
    printer.setPdfName(QStringLiteral("parcial.pdf"));
    const QString pdf = printer.pdfPath();

    // In a child, whose count of opens starts here: only the printout's
    // reading of the findings file fails.
    QCOMPARE(qvSystemFaults(), 1);
    const QString said = answerOfChild([&] {
        failFirstReadOf("/Mens.txt", bytes);
        const bool printed = ImprimeInconsistencias(s, printer, kNow);
        QStringList answer{printed ? QStringLiteral("printed") : QStringLiteral("refused"),
                           ws.busy.busy ? QStringLiteral("busy") : QStringLiteral("not busy")};
        // Outcome, busy state and every shown message are joined into one string, so one
        // comparison shows the child's whole result.
        return (answer + ws.messages.lines()).join(u'\n');
    });
    QCOMPARE(said,
             QStringLiteral("refused\nnot busy\ncritical Impresión: Error Técnico : ( 57) Error de "
                            "entrada/salida"));
    // Nothing was printed, not even the finding read whole before the failure.
    QVERIFY(!QFileInfo::exists(pdf));
}

void tst_FindingsPrintout::longFindingWrapsUnderItsText()
{
    const QList<PrintCommand> commands =
        FindingsPrintout::layout({QStringLiteral("Primero"), kLongFinding}, kNow);
    QList<PrintCommand> expected = header();
    // The long finding breaks at a blank, and its continuation, indented by four blanks (the width
    // of " 2. "), takes the next slot at 1540, which moves the count line to 1810.
    expected << text(400, 1000, " 1. Primero", false)
             << text(400, 1270,
                     " 2. Estados Financieros-Pasivo y Patrimonio : El monto a ingresar en las "
                     "casillas de Reinversión (",
                     false)
             << text(400, 1540, "    cas. 348 y cas. 448 ) debe ser mayor a 0. ", false)
             << text(500, 1810, " Inconsistencias Detectadas :  2", false) << frame(2080);
    QCOMPARE(describe(commands), describe(expected));
}

void tst_FindingsPrintout::wrappedLines_data()
{
    QTest::addColumn<QString>("numbered");
    QTest::addColumn<int>("numberWidth");
    QTest::addColumn<QStringList>("lines");

    // The rows put the line at 98 characters: " 7. " and 94 more fill it exactly.
    const QString ninetyEight = QStringLiteral(" 7. ") + QString(94, u'x');
    QTest::addRow("a full line stays whole") << ninetyEight << 4 << QStringList{ninetyEight};
    QTest::addRow("trailing blanks past the line are not printed")
        << ninetyEight + QStringLiteral("   ") << 4 << QStringList{ninetyEight};
    // The blanks at the break are dropped, and the rest starts on the next line indented by the
    // number's width.
    QTest::addRow("a blank run at the break")
        << QStringLiteral(" 7. ") + QString(90, u'a') + QStringLiteral("   bbbbbbbbbb") << 4
        << QStringList{QStringLiteral(" 7. ") + QString(90, u'a'),
                       QStringLiteral("    bbbbbbbbbb")};
    // A word with no blank to break at is cut every 93 characters after the five-character number:
    // 93 + 93 + 14 = 200.
    QTest::addRow("a word longer than a line is cut")
        << QStringLiteral(" 12. ") + QString(200, u'w') << 5
        << QStringList{QStringLiteral(" 12. ") + QString(93, u'w'),
                       QStringLiteral("     ") + QString(93, u'w'),
                       QStringLiteral("     ") + QString(14, u'w')};
    // The break never falls inside " 3. ": the first line takes 94 of the 100 letters and the next
    // line the remaining 6.
    QTest::addRow("no break inside the number")
        << QStringLiteral(" 3. ") + QString(100, u'z') << 4
        << QStringList{QStringLiteral(" 3. ") + QString(94, u'z'),
                       QStringLiteral("    ") + QString(6, u'z')};
    QTest::addRow("an empty finding")
        << QStringLiteral(" 1. ") << 4 << QStringList{QStringLiteral(" 1. ")};
}

void tst_FindingsPrintout::wrappedLines()
{
    QFETCH(QString, numbered);
    QFETCH(int, numberWidth);
    QFETCH(QStringList, lines);
    // The second argument is the width of the number prefix, used as the indent of every
    // continuation line.
    const QStringList printed = FindingsPrintout::lines(numbered, numberWidth);
    QCOMPARE(printed, lines);
    for (const QString &line : printed)
        QVERIFY(line.size() <= FindingsPrintout::LineChars);
}

void tst_FindingsPrintout::wrappedFindingsFillPages_data()
{
    QTest::addColumn<int>("shortOnes");
    QTest::addColumn<int>("longOnes");
    QTest::addColumn<QList<int>>("linesPerPage");

    // The long finding takes two lines, so 20 of them fill the 40 lines of a page and the count
    // line opens a second, while 25 take 40 and 10. After 39 short findings, a long one does not
    // fit the one slot left and moves whole to the next page; after 38 it just fits.
    QTest::addRow("twenty long findings fill a page") << 0 << 20 << QList<int>{40, 0};
    QTest::addRow("twenty-five long findings take two pages") << 0 << 25 << QList<int>{40, 10};
    QTest::addRow("a long finding that does not fit begins the next page")
        << 39 << 1 << QList<int>{39, 2};
    QTest::addRow("a long finding that just fits") << 38 << 1 << QList<int>{40, 0};
}

// Every finding whole, in order, on as many pages as its lines need; each
// page is framed down to the line below its last line, and the count line
// follows the last finding.
void tst_FindingsPrintout::wrappedFindingsFillPages()
{
    QFETCH(int, shortOnes);
    QFETCH(int, longOnes);
    QFETCH(QList<int>, linesPerPage);

    QStringList input = findings(shortOnes);
    for (int i = 0; i < longOnes; ++i)
        input.append(kLongFinding);
    const QList<PrintCommand> commands = FindingsPrintout::layout(input, kNow);

    // The commands are split into pages at each NewPage marker.
    QList<QList<PrintCommand>> pages{{}};
    for (const PrintCommand &c : commands) {
        if (c.kind == PrintCommand::Kind::NewPage)
            pages.append(QList<PrintCommand>());
        else
            pages.last().append(c);
    }
    QCOMPARE(pages.size(), linesPerPage.size());
    QString printed;
    for (int p = 0; p < pages.size(); ++p) {
        const QList<PrintCommand> lines = findingLines(pages.at(p));
        QCOMPARE(lines.size(), linesPerPage.at(p));
        for (int i = 0; i < lines.size(); ++i) {
            QCOMPARE(lines.at(i).y, 1000 + 270 * i);
            QVERIFY(lines.at(i).text.size() <= FindingsPrintout::LineChars);
            printed += lines.at(i).text + u'\n';
        }
        const bool last = p == pages.size() - 1;
        // A page's frame closes one slot below its last finding line, and the last page's one slot
        // lower still, below the count line. A page of 39 lines that is not the last closes at
        // 1000 + 39 x 270 = 11530.
        const int bottom = 1000 + 270 * (lines.size() + (last ? 1 : 0));
        QCOMPARE(describe(pages.at(p).mid(pages.at(p).size() - 4)), describe(frame(bottom)));
        // The count line takes the slot right after the last finding line.
        if (last)
            QCOMPARE(pages.at(p).at(pages.at(p).size() - 5).y, 1000 + 270 * lines.size());
    }
    // Nothing of any finding is lost: the lines, read on, are the findings'
    // texts, numbered, in order (blanks aside).
    QString expected;
    for (int n = 1; n <= input.size(); ++n)
        expected += QStringLiteral(" %1. ").arg(n) + input.at(n - 1) + u' ';
    // Blank runs are collapsed because wrapping drops the blanks at a break and adds indentation
    // to continuations.
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QCOMPARE(printed.replace(blanks, QStringLiteral(" ")).trimmed(),
             expected.replace(blanks, QStringLiteral(" ")).trimmed());
    // The closing words of the long finding appear once for each long finding, so no wrapped part
    // is lost or doubled.
    QCOMPARE(printed.count(QStringLiteral("( cas. 348 y cas. 448 ) debe ser mayor a 0.")),
             longOnes);
}

// On paper: the long finding is printed whole, every word of it inside the
// frame (x 300 to 10000 twips), and the findings run onto a second page.
void tst_FindingsPrintout::pdfKeepsLongFindingsInsideTheFrame()
{
    TestWorkspace ws;
    Session &s = ws.session();
    s.gsArchMens = s.gsRutaSistema + QStringLiteral("Mens.txt");
    writeFindings(s.gsArchMens, QStringList(25, kLongFinding));
    ReportPrinter printer(ReportPrinter::Output::PdfFile, s.gsRutaRpt);
    printer.setPdfName(QStringLiteral("largas.pdf"));
    const QString pdf = printer.pdfPath();
    QVERIFY(ImprimeInconsistencias(s, printer, kNow));
    QCOMPARE(pageCount(pdf), 2);

    // kLongFinding ends in a blank, hence it is trimmed before being searched for in the flattened
    // text.
    const QString all = poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QString flat = all;
    flat.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    for (int n = 1; n <= 25; ++n)
        QVERIFY2(flat.contains(QStringLiteral(" %1. ").arg(n) + kLongFinding.trimmed()),
                 qPrintable(all));
    // At two lines each, 20 long findings fill the first page, so the 21st opens the second.
    QVERIFY2(all.split(u'\f').value(1).contains(QStringLiteral("21. Estados Financieros")),
             qPrintable(all));

    // Word boxes in points: 20 twips each.
    const QString boxes =
        poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // Captures the left and right edges of every word box, in points.
    static const QRegularExpression word(
        QStringLiteral("xMin=\"([\\d.]+)\" yMin=\"[\\d.]+\" xMax=\"([\\d.]+)\""));
    int words = 0;
    for (auto it = word.globalMatch(boxes); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        ++words;
        QVERIFY2(m.captured(1).toDouble() * 20 >= 300, qPrintable(m.captured(0)));
        QVERIFY2(m.captured(2).toDouble() * 20 <= 10000, qPrintable(m.captured(0)));
    }
    // Each long finding has more than 20 words, so this guards against an extraction that found
    // nothing and let the loop pass vacuously.
    QVERIFY(words > 25 * 20);
}

// The findings file's disk fills while it is written: the failure says the
// disk is full, in the system's words, never an unknown error.
void tst_FindingsPrintout::findingsFileOnADiskThatFills_data()
{
    QTest::addColumn<int>("kilobytes"); // free when the file is written
    QTest::addColumn<bool>("fits");     // the 10 KB of findings
    QTest::addRow("nothing free") << 0 << false;
    QTest::addRow("4 KB free") << 4 << false;
    QTest::addRow("8 KB free") << 8 << false;
    QTest::addRow("16 KB free") << 16 << true;
}

void tst_FindingsPrintout::findingsFileOnADiskThatFills()
{
    QFETCH(int, kilobytes);
    QFETCH(bool, fits);
    SmallDisk disk(1);
    if (!disk.isMounted())
        QSKIP("a full disk needs a tmpfs mount (run as root)");
    const QString path = disk.path() + QStringLiteral("/Mens.txt");
    const QStringList lines(100, kLongFinding); // about 10 KB
    // Leaves that many bytes free on the small disk before the file is written.
    QVERIFY(disk.leave(qint64(kilobytes) * 1024));
    FindingsFile file;
    QVERIFY(file.open(path));
    for (const QString &line : lines)
        file.write(line);
    // The test expects a lack of space to surface as a failing close.
    QCOMPARE(file.close(), fits);
    if (fits) {
        QStringList read;
        QString error;
        QVERIFY(FindingsFile::readLines(path, &read, &error));
        QCOMPARE(read, lines);
    } else {
        QCOMPARE(file.errorString(), QStringLiteral("No queda espacio en el dispositivo"));
    }
}

// The report folder's disk fills while the findings print into a PDF: the
// printout either ends, its PDF whole, or says that the disk is full and
// names the PDF by its whole path; never a printer's fault.
void tst_FindingsPrintout::printoutOntoADiskThatFills_data()
{
    QTest::addColumn<int>("kilobytes"); // free when the printout starts
    // The rows run from 0 to 48 KB in steps of 4, and each accepts either outcome, so the test
    // does not depend on the amount at which the PDF fits.
    for (int kb = 0; kb <= 48; kb += 4)
        QTest::addRow("%d KB free", kb) << kb;
}

void tst_FindingsPrintout::printoutOntoADiskThatFills()
{
    QFETCH(int, kilobytes);
    // Declared first: the disk goes after the workspace has let go of it.
    SmallDisk disk(1);
    if (!disk.isMounted())
        QSKIP("a full disk needs a tmpfs mount (run as root)");
    TestWorkspace ws;
    Session &s = ws.session();
    s.gsArchMens = s.gsRutaSistema + QStringLiteral("Mens.txt");
    writeFindings(s.gsArchMens, QStringList(100, kLongFinding));
    // Only the PDF goes onto the small disk; the findings file stays in the workspace.
    ReportPrinter printer(ReportPrinter::Output::PdfFile, disk.path());
    printer.setPdfName(QStringLiteral("Inconsistencias.pdf"));
    const QString pdf = printer.pdfPath();
    QVERIFY(disk.leave(qint64(kilobytes) * 1024));

    const bool printed = ImprimeInconsistencias(s, printer, kNow);
    // One message either way, whether the printout finished or failed.
    QCOMPARE(ws.messages.shown.size(), 1);
    if (printed) {
        // 100 long findings take 200 lines, five full pages of 40, so the count line opens a
        // sixth.
        QCOMPARE(pageCount(pdf), 6);
    } else {
        QCOMPARE(ws.messages.lastText(),
                 QStringLiteral("Error Técnico : ( 484) No se pudo escribir el archivo PDF \"") +
                     QFileInfo(pdf).absoluteFilePath() +
                     QStringLiteral("\": No queda espacio en el dispositivo"));
        QVERIFY(!QFileInfo::exists(pdf));
    }
    // Hidden files are listed too, so a partial PDF or leftover temporary file would make the list
    // differ; the file named filler is expected in every row.
    QStringList left = QDir(disk.path()).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    QCOMPARE(left,
             printed ? QStringList({"Inconsistencias.pdf", "filler"}) : QStringList{"filler"});
}

QTEST_MAIN(tst_FindingsPrintout)
#include "tst_findingsprintout.moc"
