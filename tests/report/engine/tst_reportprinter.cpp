#include "reportprinter.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class tst_ReportPrinter : public QObject
{
    Q_OBJECT

  private slots:
    void pdfHasOnePagePerBreak();
    void documentBeginsWithTheFirstDrawing();
    void aNameCanBeSetUntilTheDocumentBegins();
    void abortedDocumentLeavesNoFile();
    void lineMovesDown();
    void printableAreaOnceBegun();
    void savedPdfOnceHandedOut();
    void shownPath_data();
    void shownPath();
};

namespace {

int pdfPages(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray pdf = file.readAll();
    if (!pdf.startsWith("%PDF"))
        return -1;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    return int(QString::fromLatin1(pdf).count(page));
}

} // namespace

void tst_ReportPrinter::pdfHasOnePagePerBreak()
{
    QTemporaryDir dir;
    ReportPrinter printer(ReportPrinter::Output::PdfFile, dir.path());
    QCOMPARE(printer.output(), ReportPrinter::Output::PdfFile);
    QVERIFY(printer.setFont(QStringLiteral("Courier new"), 16, true));
    printer.setCurrentPosition(300, 350);
    QVERIFY(printer.print(QStringLiteral("KESTA")));
    QVERIFY(printer.line(150, 300, 150, 1640));
    QVERIFY(printer.newPage());
    QVERIFY(printer.print(QStringLiteral("PATRIMONIO")));
    QVERIFY(printer.newPage());
    QCOMPARE(printer.pageCount(), 3);
    QVERIFY(printer.endDoc());
    QCOMPARE(pdfPages(printer.pdfPath()), 3);
}

void tst_ReportPrinter::documentBeginsWithTheFirstDrawing()
{
    QTemporaryDir dir;
    ReportPrinter printer(ReportPrinter::Output::PdfFile, dir.path());
    printer.setPdfName(QStringLiteral("vacio.pdf"));
    QVERIFY(!printer.hasBegun());
    QCOMPARE(printer.pageCount(), 0);
    // A document with nothing in it prints nothing.
    QVERIFY(printer.endDoc());
    QVERIFY(!QFileInfo::exists(printer.pdfPath()));
}

void tst_ReportPrinter::aNameCanBeSetUntilTheDocumentBegins()
{
    QTemporaryDir dir;
    ReportPrinter printer(ReportPrinter::Output::PdfFile, dir.path());
    printer.setPdfName(QStringLiteral("00000012.pdf"));
    QVERIFY(printer.print(QStringLiteral("x")));
    printer.setPdfName(QStringLiteral("otro.pdf"));
    QCOMPARE(printer.pdfPath(), dir.filePath(QStringLiteral("00000012.pdf")));
    QVERIFY(printer.endDoc());
    QCOMPARE(pdfPages(dir.filePath(QStringLiteral("00000012.pdf"))), 1);
}

void tst_ReportPrinter::abortedDocumentLeavesNoFile()
{
    QTemporaryDir dir;
    ReportPrinter printer(ReportPrinter::Output::PdfFile, dir.path());
    QVERIFY(printer.print(QStringLiteral("x")));
    QVERIFY(printer.newPage());
    printer.abortDoc();
    QVERIFY(!printer.hasBegun());
    QVERIFY(!QFileInfo::exists(printer.pdfPath()));
    // Nothing more can be drawn on an ended job.
    QVERIFY(!printer.print(QStringLiteral("y")));
    QCOMPARE(printer.lastError().number, 482);
}

void tst_ReportPrinter::lineMovesDown()
{
    QTemporaryDir dir;
    ReportPrinter printer(ReportPrinter::Output::PdfFile, dir.path());
    QVERIFY(printer.setFont(QStringLiteral("Courier New"), 10, false));
    printer.setCurrentPosition(500, 4000);
    QVERIFY(printer.print(QStringLiteral("TRIBUTO")));
    QCOMPARE(printer.currentX(), 0);
    // A 10-point line is a little more than 10 points (200 twips) high.
    QVERIFY2(printer.currentY() > 4000 + 200 && printer.currentY() < 4000 + 320,
             qPrintable(QString::number(printer.currentY())));
    const int afterText = printer.currentY();
    QVERIFY(printer.printEmptyLine());
    QCOMPARE(printer.currentY() - afterText, afterText - 4000);
    // A size the printer cannot take is refused; the font keeps its size.
    QVERIFY(!printer.setFont(QStringLiteral("Courier New"), 0, true));
    QCOMPARE(printer.lastError().number, 380);
    QCOMPARE(printer.font().pointSizeF(), 10.0);
    QVERIFY(printer.font().bold());
    printer.endDoc();
}

void tst_ReportPrinter::printableAreaOnceBegun()
{
    QTemporaryDir dir;
    ReportPrinter printer(ReportPrinter::Output::PdfFile, dir.path());
    QVERIFY(printer.printableArea().isEmpty());
    QCOMPARE(printer.textHeight(), 0);
    QVERIFY(printer.beginDoc());
    QVERIFY(printer.hasBegun());
    QCOMPARE(printer.pageCount(), 1);
    QVERIFY(printer.beginDoc()); // begun once only
    QCOMPARE(printer.pageCount(), 1);
    // Within the A4 paper (11,906 x 16,838 twips), most of it.
    const QRect area = printer.printableArea();
    QVERIFY(area.left() >= 0 && area.top() >= 0);
    QVERIFY(area.left() + area.width() <= 11906 && area.top() + area.height() <= 16838);
    QVERIFY2(area.width() > 10000 && area.height() > 15000,
             qPrintable(QStringLiteral("%1 x %2").arg(area.width()).arg(area.height())));
    // The line height is what a printed line moves down.
    QVERIFY(printer.setFont(QStringLiteral("Courier New"), 10, false));
    printer.setCurrentPosition(area.left(), area.top());
    const int height = printer.textHeight();
    QVERIFY(height > 200);
    QVERIFY(printer.print(QStringLiteral("x")));
    QCOMPARE(printer.currentY(), area.top() + height);
    QVERIFY(printer.endDoc());
    QCOMPARE(pdfPages(printer.pdfPath()), 1);
}

// The file a print went into is known only once the document was handed
// out; a dropped job, an empty one and a printer have none.
void tst_ReportPrinter::savedPdfOnceHandedOut()
{
    QTemporaryDir dir;
    ReportPrinter printed(ReportPrinter::Output::PdfFile, dir.path());
    printed.setPdfName(QStringLiteral("00000007.pdf"));
    QVERIFY(printed.print(QStringLiteral("KESTA")));
    QCOMPARE(printed.savedPdf(), QString());
    QVERIFY(printed.endDoc());
    QCOMPARE(printed.savedPdf(), dir.filePath(QStringLiteral("00000007.pdf")));

    ReportPrinter dropped(ReportPrinter::Output::PdfFile, dir.path());
    dropped.setPdfName(QStringLiteral("00000008.pdf"));
    QVERIFY(dropped.print(QStringLiteral("KESTA")));
    dropped.abortDoc();
    QCOMPARE(dropped.savedPdf(), QString());

    ReportPrinter empty(ReportPrinter::Output::PdfFile, dir.path());
    QVERIFY(empty.endDoc());
    QCOMPARE(empty.savedPdf(), QString());

    ReportPrinter printer(ReportPrinter::Output::SystemPrinter, dir.path());
    QCOMPARE(printer.savedPdf(), QString());
}

// The user is told of a file by its whole path, whatever folder it lies in.
void tst_ReportPrinter::shownPath_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("shown");
    QTest::addRow("in the report folder") << "/srv/zel/RPT/00000001.pdf"
                                          << "/srv/zel/RPT/00000001.pdf";
    QTest::addRow("outside the program folder") << "/tmp/RPT/00000001.pdf"
                                                << "/tmp/RPT/00000001.pdf";
    QTest::addRow("a name that begins with two dots") << "/srv/zel/..RPT/x.pdf"
                                                      << "/srv/zel/..RPT/x.pdf";
    QTest::addRow("redundant parts dropped") << "/srv/zel/./RPT//../RPT/x.pdf"
                                             << "/srv/zel/RPT/x.pdf";
    QTest::addRow("a relative path from the current folder")
        << "RPT/x.pdf" << QDir::current().absoluteFilePath(QStringLiteral("RPT/x.pdf"));
}

void tst_ReportPrinter::shownPath()
{
    QFETCH(QString, file);
    QFETCH(QString, shown);
    QCOMPARE(ReportPrinter::shownPath(file), shown);
}

QTEST_MAIN(tst_ReportPrinter)
#include "tst_reportprinter.moc"
