/*
 * Checks ExisteArchivo, which says whether a path names an existing regular file that is not
 * hidden, and which reports some lookup failures through a MessageSink. The data-driven cases
 * build a small tree in a temporary folder. They make that folder the current one so that relative
 * names resolve inside it, and they expect no message for any ordinary found or not-found outcome.
 * Two further cases force the system lookup itself to fail. Each then checks the single critical
 * message shown, with its error number, text and title.
 */
#include "existearchivo.h"
#include "recordingmessagesink.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

// The file test the reader makes before it reads.
class TestExisteArchivo : public QObject
{
    Q_OBJECT

  private slots:
    void paths_data();
    void paths();
    void folderThatCannotBeRead();
    void nameTooLong();
};

namespace {

// Creates an empty file, or empties an existing one. QVERIFY in a void helper returns only from
// the helper, so the calling test carries on after a failed open.
void touch(const QString &path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

} // namespace

void TestExisteArchivo::paths_data()
{
    QTest::addColumn<QString>("path"); // below the test folder, "@" standing for it
    QTest::addColumn<bool>("exists");
    QTest::addRow("ordinary file") << "@/RPT/A.PRN" << true;
    QTest::addRow("missing file") << "@/RPT/B.PRN" << false;
    QTest::addRow("missing folder") << "@/NADA/A.PRN" << false;
    QTest::addRow("doubled separator") << "@/RPT//A.PRN" << true;
    QTest::addRow("hidden file") << "@/RPT/.oculto" << false;
    QTest::addRow("a folder is no file") << "@/RPT" << false;
    QTest::addRow("folder ending in its separator") << "@/RPT/" << false;
    // A name without a separator is resolved against the current folder, which paths() has set to
    // the test folder.
    QTest::addRow("no separator: file in the current folder") << "A.PRN" << true;
    QTest::addRow("no separator: missing") << "B.PRN" << false;
    QTest::addRow("empty path") << "" << false;
    // Using a regular file as a folder gives plain false, and the shared check in paths() requires
    // that no message is shown for it either.
    QTest::addRow("file where a folder should be") << "@/RPT/A.PRN/x" << false;
}

void TestExisteArchivo::paths()
{
    QFETCH(QString, path);
    QFETCH(bool, exists);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("RPT"));
    touch(dir.filePath("RPT/A.PRN"));
    touch(dir.filePath("RPT/.oculto"));
    touch(dir.filePath("A.PRN"));
    // The current folder is restored before any comparison, because a failing QCOMPARE returns at
    // once and would otherwise leave the process in a folder that QTemporaryDir is about to
    // remove.
    const QString old = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    RecordingMessageSink messages;
    // QString::replace works in place, so every "@" in the row's path becomes the temporary
    // folder's path before the call.
    const bool result = ExisteArchivo(path.replace("@", dir.path()), &messages);
    QDir::setCurrent(old);
    QCOMPARE(result, exists);
    QVERIFY(messages.shown.isEmpty());
}

void TestExisteArchivo::folderThatCannotBeRead()
{
    // The superuser ignores permission bits, so the lookup below would succeed and the expected
    // error would never happen.
    if (::geteuid() == 0)
        QSKIP("permissions do not bind the superuser");
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("cerrada/RPT"));
    // With no permissions at all on "cerrada", nothing beneath it can be reached, so the lookup
    // fails with a permission error rather than finding nothing.
    QFile::setPermissions(dir.filePath("cerrada"), QFile::Permissions());
    RecordingMessageSink messages;
    QVERIFY(!ExisteArchivo(dir.filePath("cerrada/RPT/A.PRN"), &messages));
    // Permissions are given back before the comparisons so that QTemporaryDir can still remove the
    // tree when a comparison fails and returns early.
    QFile::setPermissions(dir.filePath("cerrada"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].text, QString("Error 70\nPermiso denegado"));
    QCOMPARE(messages.shown[0].title, QString("Error de Ejecución"));
    QCOMPARE(messages.shown[0].icon, MessageSink::Icon::Critical);
}

void TestExisteArchivo::nameTooLong()
{
    QTemporaryDir dir;
    RecordingMessageSink messages;
    // A folder name of 300 characters is longer than the 255-byte limit that common file systems
    // set on one name, so the lookup fails and ExisteArchivo reports error 52 instead of answering
    // plain false.
    QVERIFY(!ExisteArchivo(dir.path() + u'/' + QString(300, 'A') + "/A.PRN", &messages));
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].text, QString("Error 52\nNombre o número de archivo incorrecto"));
    QCOMPARE(messages.shown[0].title, QString("Error de Ejecución"));
}

QTEST_GUILESS_MAIN(TestExisteArchivo)
#include "tst_existearchivo.moc"
