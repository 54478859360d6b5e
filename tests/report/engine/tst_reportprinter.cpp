#include "childcheck.h"
#include "filemode.h"
#include "nonregularfile.h"
#include "reportprinter.h"
#include "smalldisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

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
    void earlierPdfStaysUntilThePrintIsWhole_data();
    void earlierPdfStaysUntilThePrintIsWhole();
    void linkAtTheNameIsReplaced_data();
    void linkAtTheNameIsReplaced();
    void unwritablePdfIsNamed_data();
    void unwritablePdfIsNamed();
    void fifoSwappedInNeverHangsAPrint();
    void printKilledIsClearedByTheNext_data();
    void printKilledIsClearedByTheNext();
};

// The library of the system's faults linked into this test answers.
extern "C" int qvSystemFaults();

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

QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Everything a folder holds, hidden files too.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A one-page document, printed and ended; false when the printer refused
// any step of it.
bool printOnePage(ReportPrinter &printer)
{
    return printer.print(QStringLiteral("KESTA")) && printer.line(150, 300, 150, 1640) &&
           printer.endDoc();
}

QString unwritable(const QString &pdf, const QString &reason)
{
    return QStringLiteral("No se pudo escribir el archivo PDF \"%1\": %2")
        .arg(ReportPrinter::shownPath(pdf), reason);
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

// A print is written aside and takes the PDF's name only when whole: until
// then, and for good when it is dropped, the earlier PDF of that name stays
// as it was. A new PDF keeps the earlier one's mode.
void tst_ReportPrinter::earlierPdfStaysUntilThePrintIsWhole_data()
{
    QTest::addColumn<bool>("ended");
    QTest::addRow("print ended") << true;
    QTest::addRow("print dropped") << false;
}

void tst_ReportPrinter::earlierPdfStaysUntilThePrintIsWhole()
{
    QFETCH(bool, ended);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("00000012.pdf"));
    const QByteArray earlier("%PDF-1.4 earlier");
    QVERIFY(makeFile(pdf, 0640, earlier));
    ReportPrinter printer(ReportPrinter::Output::PdfFile, dir.path());
    printer.setPdfName(QStringLiteral("00000012.pdf"));
    QVERIFY(printer.print(QStringLiteral("KESTA")));
    QVERIFY(printer.newPage());
    QCOMPARE(read(pdf), earlier);
    if (ended) {
        QVERIFY(printer.endDoc());
        QCOMPARE(pdfPages(pdf), 2);
    } else {
        printer.abortDoc();
        QCOMPARE(read(pdf), earlier);
    }
    QCOMPARE(fileMode(pdf), 0640);
    QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("00000012.pdf")});
}

// A symbolic link at the PDF's name is replaced by the print's own
// owner-only file: the file it points at is never opened or changed, and a
// link to nothing makes nothing outside the report folder.
void tst_ReportPrinter::linkAtTheNameIsReplaced_data()
{
    QTest::addColumn<bool>("targetExists");
    QTest::addRow("a link to an outside file") << true;
    QTest::addRow("a link to nothing") << false;
}

void tst_ReportPrinter::linkAtTheNameIsReplaced()
{
    QFETCH(bool, targetExists);
    QTemporaryDir dir;
    QTemporaryDir outside;
    const QString target = outside.filePath(QStringLiteral("ajeno.pdf"));
    const QByteArray theirs("%PDF-1.4 someone else's");
    if (targetExists)
        QVERIFY(makeFile(target, 0644, theirs));
    const QString pdf = dir.filePath(QStringLiteral("00000012.pdf"));
    QVERIFY(QFile::link(target, pdf));
    ReportPrinter printer(ReportPrinter::Output::PdfFile, dir.path());
    printer.setPdfName(QStringLiteral("00000012.pdf"));
    QVERIFY(printOnePage(printer));
    QCOMPARE(printer.savedPdf(), pdf);
    QVERIFY(!QFileInfo(pdf).isSymLink());
    QCOMPARE(fileMode(pdf), 0600);
    QCOMPARE(pdfPages(pdf), 1);
    QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("00000012.pdf")});
    if (targetExists) {
        QCOMPARE(entries(outside.path()), QStringList{QStringLiteral("ajeno.pdf")});
        QCOMPARE(read(target), theirs);
        QCOMPARE(fileMode(target), 0644);
    } else {
        QCOMPARE(entries(outside.path()), QStringList());
    }
}

// A PDF that cannot be written fails the print with the printer's 484 and
// words that name the PDF by its whole path and say why. What stood at the
// name stays as it was, and nothing of the print's own is left behind.
void tst_ReportPrinter::unwritablePdfIsNamed_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("reason");
    QTest::addRow("a folder at the name") << "folder"
                                          << "Es una carpeta";
    QTest::addRow("a FIFO at the name") << "fifo"
                                        << "No es un archivo común";
    QTest::addRow("a device at the name") << "device"
                                          << "No es un archivo común";
    QTest::addRow("a folder that cannot be written") << "read-only"
                                                     << "Sistema de archivos de solo lectura";
    QTest::addRow("a full disk") << "full"
                                 << "No queda espacio en el dispositivo";
    QTest::addRow("a name too long for the file written aside")
        << "long"
        << "Nombre de archivo demasiado largo";
}

void tst_ReportPrinter::unwritablePdfIsNamed()
{
    QFETCH(QString, cause);
    QFETCH(QString, reason);
    const bool onDisk = cause == u"read-only" || cause == u"full";
    SmallDisk disk(1);
    QTemporaryDir dir;
    if (onDisk && !disk.isMounted())
        QSKIP("needs a tmpfs mount (run as root)");
    const QString folder = onDisk ? disk.path() : dir.path();
    // 255 bytes: the longest name a PDF can have, too long for its hidden name.
    const QString name = cause == u"long" ? QString(251, u'R') + QStringLiteral(".pdf")
                                          : QStringLiteral("00000012.pdf");
    const QString pdf = QDir(folder).filePath(name);
    const QByteArray earlier("%PDF-1.4 earlier");
    if (cause == u"long") {
        QVERIFY(makeFile(pdf, 0640, earlier));
    } else if (onDisk) {
        QVERIFY(makeFile(pdf, 0640, earlier));
        QVERIFY(cause == u"full" ? disk.fill() : disk.makeReadOnly());
    } else if (!makeNonRegularFile(cause, pdf)) {
        QSKIP("this kind of file cannot be made here");
    }
    const QStringList before = entries(folder);

    ReportPrinter printer(ReportPrinter::Output::PdfFile, folder);
    printer.setPdfName(name);
    QVERIFY(!printOnePage(printer));
    QCOMPARE(printer.lastError().number, 484);
    QCOMPARE(printer.lastError().description, unwritable(pdf, reason));
    QCOMPARE(printer.savedPdf(), QString());
    QCOMPARE(entries(folder), before);
    if (onDisk || cause == u"long") {
        QCOMPARE(read(pdf), earlier);
        QCOMPARE(fileMode(pdf), 0640);
    } else {
        QVERIFY(QFileInfo::exists(pdf) && !QFileInfo(pdf).isFile());
    }
}

// The PDF is never opened by its name: a FIFO that another program keeps
// putting at the name and taking away while the prints run never leaves a
// print waiting for a reader. A print either ends whole or is refused with
// the PDF named. The prints run in a child an alarm ends, should one wait.
void tst_ReportPrinter::fifoSwappedInNeverHangsAPrint()
{
    constexpr int Prints = 300;
    QTemporaryDir dir;
    const QString name = QStringLiteral("carrera.pdf");
    const QString pdf = dir.filePath(name);
    const QString refused = unwritable(pdf, QStringLiteral("No es un archivo común"));
    QVERIFY(passesInChild([&] {
        const QByteArray native = QFile::encodeName(pdf);
        std::atomic<bool> stop = false;
        std::thread swapper([&] {
            using namespace std::chrono_literals;
            while (!stop) {
                ::unlink(native.constData());
                ::mkfifo(native.constData(), 0600);
                std::this_thread::sleep_for(50us);
                ::unlink(native.constData());
                std::this_thread::sleep_for(50us);
            }
        });
        bool told = true;
        for (int i = 0; i < Prints; ++i) {
            ReportPrinter printer(ReportPrinter::Output::PdfFile, dir.path());
            printer.setPdfName(name);
            if (!printOnePage(printer) &&
                (printer.lastError().number != 484 || printer.lastError().description != refused)) {
                qWarning("%d %s", printer.lastError().number,
                         qPrintable(printer.lastError().description));
                told = false;
            }
        }
        stop = true;
        swapper.join();
        return told;
    }));
    QVERIFY(entries(dir.path()).isEmpty() || entries(dir.path()) == QStringList{name});
}

// A print killed while it paints leaves nothing where the file system
// makes files without a name, else the file it was painting into, hidden
// beside the PDF's name under the programs' mark; one killed at its rename
// leaves its whole file so everywhere. A PDF's name carries its spool
// number and is never printed again: the next print into the folder, of
// whatever name, removes what killed prints left, and leaves every other
// file alone. Before, only a print of the same name did, so the taxpayer's
// data stayed for good, and it also removed the user's look-alike files.
// The faults come from the library linked into this test (the killed
// children ask for them).
void tst_ReportPrinter::printKilledIsClearedByTheNext_data()
{
    QTest::addColumn<bool>("atRename"); // killed at its rename, else while it paints
    QTest::addColumn<bool>("unnamed");  // files without a name can be made
    QTest::addRow("killed while painting") << false << true;
    QTest::addRow("killed while painting, no files without a name") << false << false;
    QTest::addRow("killed at its rename") << true << true;
    QTest::addRow("killed at its rename, no files without a name") << true << false;
}

void tst_ReportPrinter::printKilledIsClearedByTheNext()
{
    QFETCH(bool, atRename);
    QFETCH(bool, unnamed);
    QCOMPARE(qvSystemFaults(), 1);
    QTemporaryDir dir;
    const QStringList users = {"00000099.pdf", ".00000012.pdf.AbC123", ".00000012.pdf.backup"};
    for (const QString &file : users)
        QVERIFY(makeFile(dir.filePath(file), 0600, "%PDF del usuario"));
    const QRegularExpression left(
        QStringLiteral("^\\.000000\\d\\d\\.pdf\\.~qv935aside~[A-Za-z0-9]{6}$"));
    for (int killed = 12; killed < 15; ++killed) {
        const QString name = QStringLiteral("%1.pdf").arg(killed, 8, 10, QChar(u'0'));
        const pid_t pid = ::fork();
        QVERIFY(pid >= 0);
        if (pid == 0) {
            if (!unnamed)
                qputenv("QV_REFUSE_UNNAMED", "1");
            if (atRename) {
                qputenv("QV_FAIL_RENAME_TO", QFile::encodeName(u'/' + name));
                qputenv("QV_KILL_AT_RENAME", "1");
            }
            ReportPrinter printer(ReportPrinter::Output::PdfFile, dir.path());
            printer.setPdfName(name);
            printer.print(QStringLiteral("KESTA"));
            printer.newPage();
            if (atRename)
                printer.endDoc();
            ::raise(SIGKILL);
        }
        int status = 0;
        QCOMPARE(::waitpid(pid, &status, 0), pid);
        QVERIFY(WIFSIGNALED(status));
        // Each print cleared what the one before it left, and left its own.
        const QStringList hidden = entries(dir.path()).filter(left);
        if (atRename || !unnamed) {
            QCOMPARE(hidden.size(), 1);
            QVERIFY(hidden[0].startsWith('.' + name + '.'));
        } else {
            QVERIFY(hidden.size() <= 1);
        }
    }

    ReportPrinter printer(ReportPrinter::Output::PdfFile, dir.path());
    printer.setPdfName(QStringLiteral("00000015.pdf"));
    QVERIFY(printOnePage(printer));
    QCOMPARE(pdfPages(dir.filePath(QStringLiteral("00000015.pdf"))), 1);
    QStringList expected = users;
    expected << "00000015.pdf";
    expected.sort();
    QCOMPARE(entries(dir.path()), expected);
    for (const QString &file : users)
        QCOMPARE(read(dir.filePath(file)), QByteArray("%PDF del usuario"));
}

QTEST_MAIN(tst_ReportPrinter)
#include "tst_reportprinter.moc"
