/*
 * Checks QtLinePrinter, a line printer that writes its job into the PDF file named by its
 * constructor's callback when the system has no default printer. The tests set a font, print
 * lines, break pages and end the document, then count the pages of the PDF. init skips every test
 * on a machine that has a default printer, so no job reaches paper. Errors come back as results
 * carrying a number: 380 for the zero and negative font sizes tried, and 482 when no printer can
 * be had.
 */
#include "qtlineprinter.h"

#include <QFile>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The system printer of the reader's printer mode, printing into a PDF file
// where no printer is configured.
class TestQtLinePrinter : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void pagesOfAJob();
    void longTextBreaksPages();
    void fontWithoutSizeIsRefused();
    void nothingPrintedNothingEnded();
};

namespace {

// Pages of a PDF file: the count of its page tree.
int pdfPages(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // Reads the whole file as Latin-1 and takes the Count of the first dictionary that declares
    // /Type /Pages; "[^>]*" keeps the match inside that one dictionary. The result is -1 when the
    // file cannot be opened or no such entry is found.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("/Type\\s*/Pages[^>]*/Count\\s+(\\d+)"))
            .match(QString::fromLatin1(f.readAll()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace

void TestQtLinePrinter::init()
{
    // init runs before each test function, so the skip covers all of them.
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("a printer is configured here: jobs would go to paper");
}

void TestQtLinePrinter::pagesOfAJob()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("job.pdf");
    // The callback captures pdf by reference, which holds only while pdf outlives the printer, as
    // it does within this function.
    QtLinePrinter printer([&] { return pdf; });
    QVERIFY(!printer.setFont("Courier New", 10, true, false, false).isError());
    QVERIFY(!printer.printLine("DOCUMENTO      : RUC  20451872363").isError());
    QVERIFY(!printer.printEmptyLine().isError());
    QVERIFY(!printer.newPage().isError());
    QVERIFY(!printer.printLine("NC 00012345").isError());
    QVERIFY(!printer.endDocument().isError());
    QCOMPARE(printer.pdfFile(), pdf);
    // One explicit newPage between the lines gives exactly two pages. pdfFile() reports the same
    // path the callback gave.
    QCOMPARE(pdfPages(pdf), 2);
}

void TestQtLinePrinter::longTextBreaksPages()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("long.pdf");
    QtLinePrinter printer([&] { return pdf; });
    // Sixty lines at 36 points are too tall for one page, so the printer has to start further
    // pages by itself.
    QVERIFY(!printer.setFont("Courier New", 36, false, false, false).isError());
    for (int i = 0; i < 60; ++i)
        QVERIFY(!printer.printLine(QString::number(i)).isError());
    QVERIFY(!printer.endDocument().isError());
    QVERIFY(pdfPages(pdf) > 1);
}

void TestQtLinePrinter::fontWithoutSizeIsRefused()
{
    // The callback returns an empty name, which leaves the printer with no file to print into.
    QtLinePrinter printer([] { return QString(); });
    QCOMPARE(printer.setFont("Courier New", 0, false, false, false).number, 380);
    QCOMPARE(printer.setFont("Courier New", -2, false, false, false).number, 380);
    // Without a printer or a file to print into there is no printer.
    QCOMPARE(printer.printLine("x").number, 482);
}

void TestQtLinePrinter::nothingPrintedNothingEnded()
{
    QTemporaryDir dir;
    QtLinePrinter printer([&] { return dir.filePath("none.pdf"); });
    // Ending a document in which nothing was printed succeeds and creates no file, so the job is
    // started only by the first output.
    QVERIFY(!printer.endDocument().isError());
    QVERIFY(!QFile::exists(dir.filePath("none.pdf")));
}

QTEST_MAIN(TestQtLinePrinter)
#include "tst_qtlineprinter.moc"
