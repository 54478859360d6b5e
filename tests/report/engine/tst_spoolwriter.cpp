/*
 * Tests SpoolWriter: static builders of pipe-separated command lines and of the declaration
 * header, and a writer that opens a file in Create, Append or Replace mode, writes the given
 * header lines and then each line in Windows-1252 ending with CR LF, and closes. Each call reports
 * a bool, can fill an error text, and sets lastFailure with a kind, the path and the system's
 * error. In Replace mode lines go aside and only commit puts them at the path. Cases that could
 * block on a FIFO or need a file-size limit run in a child process through passesInChild, and
 * helpers make FIFOs, devices and folders at a path and read file modes.
 */
#include "childcheck.h"
#include "filemode.h"
#include "nonregularfile.h"
#include "spoolwriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

class tst_SpoolWriter : public QObject
{
    Q_OBJECT

  private slots:
    void commandLines_data();
    void commandLines();
    void declarationHeader();
    void callerHeaderAndCodePage();
    void reopeningEmptiesTheFile();
    void failures();
    void appendKeepsWhatTheFileHolds();
    void folderMustExist();
    void failureCauses();
    void accessRefused();
    void whatIsNoRegularFileIsRefused_data();
    void whatIsNoRegularFileIsRefused();
    void replaceWaitsForItsCommit();
    void linkAtThePathIsReplaced_data();
    void linkAtThePathIsReplaced();
};

// posLine writes x, y, the text, the bold flag as "TRUE" or "False", a size and a last number,
// each field followed by '|' including the last. The text goes in unchanged: a '|' in it adds a
// field and "%1" is not replaced. posLineWithFlag writes its flag text as given; cuadroLine writes
// four coordinates and a number; nuevaHojaLine has no fields and no trailing '|'.
void tst_SpoolWriter::commandLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");

    QTest::addRow("bold title") << SpoolWriter::posLine(300, 350, QStringLiteral("KESTA"), true, 16,
                                                        0)
                                << QStringLiteral("pPos|300|350|KESTA|TRUE|16|0|");
    QTest::addRow("plain caption")
        << SpoolWriter::posLine(300, 750, QStringLiteral("DECLARACION"), false, 8, 0)
        << QStringLiteral("pPos|300|750|DECLARACION|False|8|0|");
    QTest::addRow("empty text leaves an empty field")
        << SpoolWriter::posLine(9000, 1450, QString(), false, 8, 0)
        << QStringLiteral("pPos|9000|1450||False|8|0|");
    QTest::addRow("text with the separator is written as it is")
        << SpoolWriter::posLine(300, 350, QStringLiteral("A|B"), false, 8, 2)
        << QStringLiteral("pPos|300|350|A|B|False|8|2|");
    QTest::addRow("text with a placeholder-like percent")
        << SpoolWriter::posLine(300, 350, QStringLiteral("%1 %2"), false, 8, 0)
        << QStringLiteral("pPos|300|350|%1 %2|False|8|0|");
    QTest::addRow("bold field as given")
        << SpoolWriter::posLineWithFlag(300, 600, QStringLiteral("09:05:07"), u"false", 10, 0)
        << QStringLiteral("pPos|300|600|09:05:07|false|10|0|");
    QTest::addRow("frame") << SpoolWriter::cuadroLine(150, 300, 1700, 1640, 0)
                           << QStringLiteral("pCuadro|150|300|1700|1640|0|");
    QTest::addRow("negative coordinates") << SpoolWriter::cuadroLine(-150, -32768, 32767, 0, 8)
                                          << QStringLiteral("pCuadro|-150|-32768|32767|0|8|");
    QTest::addRow("page break") << SpoolWriter::nuevaHojaLine() << QStringLiteral("pNuevaHoja");
}

void tst_SpoolWriter::commandLines()
{
    QFETCH(QString, line);
    QFETCH(QString, expected);
    QCOMPARE(line, expected);
}

// The page count given fills the first tag; the colour and orientation lines are the same for
// every call.
void tst_SpoolWriter::declarationHeader()
{
    QCOMPARE(SpoolWriter::declarationHeader(4),
             QStringList({QStringLiteral("<!nHojas!>4<!/nHojas!>"),
                          QStringLiteral("<!Color!> &H00FFFFC0&<!/Color!>"),
                          QStringLiteral("<!Orientacion!> V<!/Orientacion!>")}));
}

// A writer that is not the declaration's (the summary) gives its own header;
// every line is Windows-1252 and ends with CR LF.
void tst_SpoolWriter::callerHeaderAndCodePage()
{
    // The RPT folder does not exist yet; this open, with no mode or folder rule given, still
    // succeeds, so this way of opening makes the folder.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("RPT/00000007.PRN"));
    SpoolWriter writer;
    QString error;
    QVERIFY2(writer.open(path,
                         {QStringLiteral("<!font!>Courier New<!/font!>"),
                          QStringLiteral("<!nHojas!>1<!/nHojas!>")},
                         &error),
             qPrintable(error));
    QVERIFY(writer.isOpen());
    // í, ñ and € become the single Windows-1252 bytes ED, F1 and 80; 日 has no Windows-1252 form
    // and is written as '?'.
    QVERIFY(writer.writeLine(QStringLiteral("Resumen de envío ñ €")));
    QVERIFY(writer.writeLine(QStringLiteral("日")));
    QVERIFY(writer.close());
    QVERIFY(!writer.isOpen());

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("<!font!>Courier New<!/font!>\r\n"
                                        "<!nHojas!>1<!/nHojas!>\r\n"
                                        "Resumen de env\xEDo \xF1 \x80\r\n"
                                        "?\r\n"));
}

// The first writer is dropped after its open; the second open empties the file, so only its own
// header line remains.
void tst_SpoolWriter::reopeningEmptiesTheFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("00000001.PRN"));
    {
        SpoolWriter writer;
        QVERIFY(writer.open(path, {QStringLiteral("uno"), QStringLiteral("dos")}));
    }
    SpoolWriter writer;
    QVERIFY(writer.open(path, {QStringLiteral("tres")}));
    writer.close();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("tres\r\n"));
}

// With a folder at the path, open fails with an error text and the writer stays closed; a write on
// a closed writer fails with an error text too, while closing it returns true.
void tst_SpoolWriter::failures()
{
    QTemporaryDir dir;
    // A folder where the file should be cannot be opened as one.
    const QString folder = dir.filePath(QStringLiteral("00000002.PRN"));
    QVERIFY(QDir().mkpath(folder));
    SpoolWriter writer;
    QString error;
    QVERIFY(!writer.open(folder, {QStringLiteral("x")}, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!writer.isOpen());

    error.clear();
    QVERIFY(!writer.writeLine(QStringLiteral("pNuevaHoja"), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(writer.close()); // closing a closed writer is no failure
}

// Each pass opens in Append mode, writes one line and closes, so the lines collect in order; the
// last open appends its header line "tres" with no further write. A successful close leaves
// lastFailure at None.
void tst_SpoolWriter::appendKeepsWhatTheFileHolds()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Trace.txt"));
    for (const QString &text : {QStringLiteral("uno"), QStringLiteral("dos")}) {
        SpoolWriter writer;
        QVERIFY(writer.open(path, SpoolWriter::Mode::Append, SpoolWriter::Folder::MustExist));
        QVERIFY(writer.writeLine(text));
        QVERIFY(writer.close());
    }
    SpoolWriter writer;
    QVERIFY(writer.open(path, SpoolWriter::Mode::Append, SpoolWriter::Folder::MustExist,
                        {QStringLiteral("tres")}));
    QVERIFY(writer.close());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("uno\r\ndos\r\ntres\r\n"));
    QCOMPARE(writer.lastFailure().kind, SpoolWriter::Failure::None);
}

// With Folder::MustExist a missing RPT folder fails in both Create and Append mode, reports
// NoFolder with the full file path, and makes no folder. Folder::Make creates the folder and the
// file.
void tst_SpoolWriter::folderMustExist()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("RPT/A.PRN"));
    for (SpoolWriter::Mode mode : {SpoolWriter::Mode::Create, SpoolWriter::Mode::Append}) {
        SpoolWriter writer;
        QString error;
        QVERIFY(!writer.open(path, mode, SpoolWriter::Folder::MustExist, {}, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(writer.lastFailure().kind, SpoolWriter::Failure::NoFolder);
        QCOMPARE(writer.lastFailure().path, path);
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("RPT"))));
    }
    // The declaration's way makes it.
    SpoolWriter writer;
    QVERIFY(writer.open(path, SpoolWriter::Mode::Create, SpoolWriter::Folder::Make));
    QVERIFY(QFileInfo::exists(path));
}

void tst_SpoolWriter::failureCauses()
{
    QTemporaryDir dir;
    SpoolWriter writer;
    // A write before any open reports NotOpen.
    QVERIFY(!writer.writeLine(QStringLiteral("x")));
    QCOMPARE(writer.lastFailure().kind, SpoolWriter::Failure::NotOpen);

    const QString folder = dir.filePath(QStringLiteral("A.txt"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(!writer.open(folder, SpoolWriter::Mode::Create, SpoolWriter::Folder::MustExist));
    QCOMPARE(writer.lastFailure().kind, SpoolWriter::Failure::NotAFile);
    QCOMPARE(writer.lastFailure().path, folder);

    // Lines written to a file that may not grow fail on their way (a child
    // process bound to files of no size: a device is no file to write).
    const QString full = dir.filePath(QStringLiteral("B.txt"));
    // The file is opened before the limit is set, so only writing is hit. RLIMIT_FSIZE of 0 makes
    // any write that grows the file fail with EFBIG, and ignoring SIGXFSZ keeps the child alive so
    // the write returns that error. The line may be held in a buffer, so the failure may surface
    // at writeLine (WriteFailed) or at close (FlushFailed); either passes, but the kind must match
    // where it failed, and the error text must equal systemText.
    QVERIFY(passesInChild([&] {
        SpoolWriter child;
        if (!child.open(full, SpoolWriter::Mode::Create, SpoolWriter::Folder::MustExist))
            return false;
        const rlimit none{0, 0};
        ::signal(SIGXFSZ, SIG_IGN);
        if (::setrlimit(RLIMIT_FSIZE, &none) != 0)
            return false;
        QString error;
        const bool written = child.writeLine(QStringLiteral("x"), &error);
        const bool closed = child.close(&error);
        return (!written || !closed) &&
               child.lastFailure().kind == (written ? SpoolWriter::Failure::FlushFailed
                                                    : SpoolWriter::Failure::WriteFailed) &&
               child.lastFailure().path == full &&
               // The system's number of the failing write, and its words in
               // Spanish.
               child.lastFailure().systemError == EFBIG &&
               child.lastFailure().systemText == QStringLiteral("Archivo demasiado grande") &&
               error == child.lastFailure().systemText;
    }));
}

// A FIFO, a device or a folder at the name is refused at once in every
// mode, as a folder always was, and left as it is. A FIFO would keep the
// open waiting for ever: the check runs in a child process an alarm ends.
void tst_SpoolWriter::whatIsNoRegularFileIsRefused_data()
{
    // Three kinds times three modes make nine rows; the mode travels as an int and is cast back in
    // the test.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("mode");
    for (const char *kind : {"fifo", "device", "folder"}) {
        QTest::addRow("%s emptied", kind) << kind << int(SpoolWriter::Mode::Create);
        QTest::addRow("%s appended to", kind) << kind << int(SpoolWriter::Mode::Append);
        QTest::addRow("%s replaced", kind) << kind << int(SpoolWriter::Mode::Replace);
    }
}

void tst_SpoolWriter::whatIsNoRegularFileIsRefused()
{
    QFETCH(QString, kind);
    QFETCH(int, mode);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("00000001.PRN"));
    // Skips when the helper cannot make this kind of entry.
    if (!makeNonRegularFile(kind, path))
        QSKIP("this kind of file cannot be made here");
    const QFileInfo before(path);
    QVERIFY(passesInChild([&] {
        SpoolWriter writer;
        QString error;
        // commit after a refused open must still return true.
        return !writer.open(path, SpoolWriter::Mode(mode), SpoolWriter::Folder::MustExist,
                            {QStringLiteral("x")}, &error) &&
               !writer.isOpen() && !error.isEmpty() &&
               writer.lastFailure().kind == SpoolWriter::Failure::NotAFile &&
               writer.lastFailure().path == path && writer.commit();
    }));
    // The entry is still there, is still no regular file, and is a folder only if it was one
    // before, so nothing took its place.
    const QFileInfo after(path);
    QCOMPARE(after.isDir(), before.isDir());
    QVERIFY(!after.isFile());
    QVERIFY(after.exists());
}

// Written aside: the file at the name stays as it was until the commit,
// and a writer dropped without one leaves it so.
void tst_SpoolWriter::replaceWaitsForItsCommit()
{
    // The old file has mode 0640 and one line. close does not publish what was written, and
    // dropping the writer without commit leaves the old content. commit, even without close, puts
    // header and lines at the name, keeps the old file's mode 0640 and leaves no other entry,
    // hidden ones included, in the folder. The same writer is then opened again for a new name.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("0935200100100012345.PRN"));
    QVERIFY(makeFile(path, 0640, "anterior\r\n"));
    // Gives "<missing>" when the file cannot be opened, so a file that vanished fails the
    // comparison visibly.
    auto read = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    };
    {
        SpoolWriter writer;
        QVERIFY(writer.open(path, SpoolWriter::Mode::Replace, SpoolWriter::Folder::MustExist,
                            {QStringLiteral("uno")}));
        QVERIFY(writer.writeLine(QStringLiteral("dos")));
        QVERIFY(writer.close());
        QCOMPARE(read(), QByteArray("anterior\r\n"));
    }
    QCOMPARE(read(), QByteArray("anterior\r\n"));

    SpoolWriter writer;
    QVERIFY(writer.open(path, SpoolWriter::Mode::Replace, SpoolWriter::Folder::MustExist,
                        {QStringLiteral("uno")}));
    QVERIFY(writer.writeLine(QStringLiteral("dos")));
    QCOMPARE(read(), QByteArray("anterior\r\n"));
    QVERIFY(writer.commit());
    QCOMPARE(read(), QByteArray("uno\r\ndos\r\n"));
    QCOMPARE(fileMode(path), 0640);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("0935200100100012345.PRN")});

    // A new file appears only with its commit, owner-only.
    const QString fresh = dir.filePath(QStringLiteral("nuevo.txt"));
    QVERIFY(writer.open(fresh, SpoolWriter::Mode::Replace, SpoolWriter::Folder::MustExist));
    QVERIFY(writer.writeLine(QStringLiteral("tres")));
    QVERIFY(writer.close());
    QVERIFY(!QFileInfo::exists(fresh));
    QVERIFY(writer.commit());
    QCOMPARE(fileMode(fresh), 0600);
}

void tst_SpoolWriter::accessRefused()
{
    // The superuser could open the read-only file, and the failure checked below would not happen.
    if (::geteuid() == 0)
        QSKIP("permissions do not bind the superuser");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("B.PRN"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // Only the owner may read, so the open for appending is refused by the system.
    QVERIFY(file.setPermissions(QFileDevice::ReadOwner));
    SpoolWriter writer;
    QVERIFY(!writer.open(path, SpoolWriter::Mode::Append, SpoolWriter::Folder::MustExist));
    // An open failure like any other; the system's words say why.
    QCOMPARE(writer.lastFailure().kind, SpoolWriter::Failure::OpenFailed);
    QCOMPARE(writer.lastFailure().path, path);
    QVERIFY(!writer.lastFailure().systemText.isEmpty());
}

// A symbolic link at the path is never opened through, in any mode: what
// it points at (here a FIFO, which was refused before) is left as it is and
// a file of ours, owner-only, takes the link's place.
void tst_SpoolWriter::linkAtThePathIsReplaced_data()
{
    // One row per mode; every mode must replace the link the same way.
    QTest::addColumn<int>("mode");
    QTest::addRow("emptied") << int(SpoolWriter::Mode::Create);
    QTest::addRow("appended to") << int(SpoolWriter::Mode::Append);
    QTest::addRow("replaced") << int(SpoolWriter::Mode::Replace);
}

void tst_SpoolWriter::linkAtThePathIsReplaced()
{
    QFETCH(int, mode);
    QTemporaryDir dir;
    // The FIFO lives in a second temporary folder, so the file written at the link's name and the
    // FIFO never share a folder.
    QTemporaryDir elsewhere;
    const QString fifo = elsewhere.filePath(QStringLiteral("tuberia"));
    QVERIFY(makeNonRegularFile(QStringLiteral("fifo"), fifo));
    const QString path = dir.filePath(QStringLiteral("00000001.PRN"));
    QVERIFY(QFile::link(fifo, path));
    // In Append mode too the result holds only "x\r\n": nothing is read through the link, and open
    // and commit both succeed.
    QVERIFY(passesInChild([&] {
        SpoolWriter writer;
        return writer.open(path, SpoolWriter::Mode(mode), SpoolWriter::Folder::MustExist,
                           {QStringLiteral("x")}) &&
               writer.commit();
    }));
    const QFileInfo written(path);
    QVERIFY(!written.isSymLink());
    QVERIFY(written.isFile());
    QCOMPARE(fileMode(path), 0600);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("x\r\n"));
    QVERIFY(!QFileInfo(fifo).isFile());
    QVERIFY(QFileInfo::exists(fifo));
}

QTEST_GUILESS_MAIN(tst_SpoolWriter)
#include "tst_spoolwriter.moc"
