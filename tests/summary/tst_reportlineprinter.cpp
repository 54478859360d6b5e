/*
 * Checks ReportLinePrinter with the same cases as QtLinePrinter, plus three more. The extra cases
 * cover the default font filling a page before it breaks, a PDF path whose folder cannot be made,
 * and a job still open when the printer is destroyed. Where no default printer exists, the job
 * goes into the PDF named by the constructor's callback, and that file's page count is the main
 * measure. Errors are numbered results: 380 for the refused font sizes and 482 when the printer
 * cannot start.
 */
#include "reportlineprinter.h"

#include <QFile>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The system printer of the reader's printer mode, printing into a PDF file
// where no printer is configured.
class TestReportLinePrinter : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void pagesOfAJob();
    void longTextBreaksPages();
    void fontWithoutSizeIsRefused();
    void nothingPrintedNothingEnded();
    void linesFillThePageFirst();
    void printerThatCannotStart();
    void unendedJobEndsWithThePrinter();
};

namespace {

// Pages of a PDF file: the count of its page tree.
int pdfPages(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // Takes the Count of the first /Type /Pages dictionary in the file read as Latin-1, or -1 when
    // the file cannot be opened or has no such entry.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("/Type\\s*/Pages[^>]*/Count\\s+(\\d+)"))
            .match(QString::fromLatin1(f.readAll()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace

void TestReportLinePrinter::init()
{
    // Runs before every test function, so a machine with a default printer skips them all.
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("a printer is configured here: jobs would go to paper");
}

void TestReportLinePrinter::pagesOfAJob()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("job.pdf");
    // The callback captures pdf by reference; pdf outlives the printer here.
    ReportLinePrinter printer([&] { return pdf; });
    QVERIFY(!printer.setFont("Courier New", 10, true, false, false).isError());
    QVERIFY(!printer.printLine("DOCUMENTO      : RUC  20451872363").isError());
    QVERIFY(!printer.printEmptyLine().isError());
    QVERIFY(!printer.newPage().isError());
    QVERIFY(!printer.printLine("NC 00012345").isError());
    QVERIFY(!printer.endDocument().isError());
    QCOMPARE(printer.pdfFile(), pdf);
    // One newPage between lines gives two pages, and pdfFile() names the callback's path.
    QCOMPARE(pdfPages(pdf), 2);
}

void TestReportLinePrinter::longTextBreaksPages()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("long.pdf");
    ReportLinePrinter printer([&] { return pdf; });
    // Sixty 36-point lines cannot fit on one page, so the printer breaks pages on its own.
    QVERIFY(!printer.setFont("Courier New", 36, false, false, false).isError());
    for (int i = 0; i < 60; ++i)
        QVERIFY(!printer.printLine(QString::number(i)).isError());
    QVERIFY(!printer.endDocument().isError());
    QVERIFY(pdfPages(pdf) > 1);
}

void TestReportLinePrinter::fontWithoutSizeIsRefused()
{
    ReportLinePrinter printer([] { return QString(); });
    // Both zero and a negative size are refused with 380. The empty name from the callback then
    // leaves printLine without a printer.
    QCOMPARE(printer.setFont("Courier New", 0, false, false, false).number, 380);
    QCOMPARE(printer.setFont("Courier New", -2, false, false, false).number, 380);
    // Without a printer or a file to print into there is no printer.
    QCOMPARE(printer.printLine("x").number, 482);
}

void TestReportLinePrinter::nothingPrintedNothingEnded()
{
    QTemporaryDir dir;
    ReportLinePrinter printer([&] { return dir.filePath("none.pdf"); });
    // With no output there is no job: endDocument succeeds and the file is never made.
    QVERIFY(!printer.endDocument().isError());
    QVERIFY(!QFile::exists(dir.filePath("none.pdf")));
}

void TestReportLinePrinter::linesFillThePageFirst()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("full.pdf");
    // No setFont call is made, so the printer's default font applies to every line.
    ReportLinePrinter printer([&] { return pdf; });
    // Sixty 8-point lines take some 560 points of the A4 page's 842.
    for (int i = 0; i < 60; ++i)
        QVERIFY(!printer.printLine(QString::number(i)).isError());
    QVERIFY(!printer.endDocument().isError());
    // All sixty lines stay on the first page, so no break is made before the page is full.
    QCOMPARE(pdfPages(pdf), 1);
}

void TestReportLinePrinter::printerThatCannotStart()
{
    QTemporaryDir dir;
    // A regular file named RPT stands where the PDF's folder would have to be created.
    QFile blocker(dir.filePath("RPT"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The PDF's folder cannot be made where a file stands.
    ReportLinePrinter printer([&] { return dir.filePath("RPT/0935REP.pdf"); });
    // printLine fails with 482, and newPage fails the same way after it. endDocument still
    // succeeds, since no job was ever started.
    QCOMPARE(printer.printLine("x").number, 482);
    QCOMPARE(printer.newPage().number, 482);
    QVERIFY(!printer.endDocument().isError());
}

void TestReportLinePrinter::unendedJobEndsWithThePrinter()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("open.pdf");
    {
        // The block ends without endDocument; the printer's destructor finishes the open job, so
        // both pages are in the PDF once the block is left.
        ReportLinePrinter printer([&] { return pdf; });
        QVERIFY(!printer.printLine("a").isError());
        QVERIFY(!printer.newPage().isError());
        QVERIFY(!printer.printLine("b").isError());
    }
    QCOMPARE(pdfPages(pdf), 2);
}

QTEST_MAIN(TestReportLinePrinter)
#include "tst_reportlineprinter.moc"
