#include "accessrules.h"
#include "childcheck.h"
#include "filemode.h"
#include "heldprogram.h"
#include "nonregularfile.h"
#include "privatefile.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Files with a taxpayer's data: created for their owner only, existing
// files left with their mode, a copy that replaces an older one included.
class TestPrivateFile : public QObject
{
    Q_OBJECT

  private slots:
    void openCreatesForTheOwnerOnly_data();
    void openCreatesForTheOwnerOnly();
    void openKeepsTheModeOfAnExistingFile();
    void replaceWritesANewFile();
    void replaceKeepsTheModeOfTheOldFile();
    void failedReplaceLeavesNothingAside();
    void openRefusesWhatIsNoRegularFile_data();
    void openRefusesWhatIsNoRegularFile();
    void replaceRefusesWhatIsNoRegularFile_data();
    void replaceRefusesWhatIsNoRegularFile();
    void replaceNeverTakesTheModeOfALinksTarget();
    void openInPlaceOfALinkMakesAFileOfItsOwn_data();
    void openInPlaceOfALinkMakesAFileOfItsOwn();
    void replaceRemovesOnlyWhatKilledWritersLeft_data();
    void replaceRemovesOnlyWhatKilledWritersLeft();
    void hiddenNameTooLongSaysSo();
    void replaceWritableKeepsTheOwner_data();
    void replaceWritableKeepsTheOwner();
    void replaceWritableKeepsTheAccessRules_data();
    void replaceWritableKeepsTheAccessRules();
    void replaceWritableThatCannotCarryARule_data();
    void replaceWritableThatCannotCarryARule();
    void writerHeldAtItsRenameKeepsItsFile();
    void createTakesOnlyAFreeName_data();
    void createTakesOnlyAFreeName();
    void buildFolderClearedBeforeItsLockTakesAnother_data();
    void buildFolderClearedBeforeItsLockTakesAnother();
    void cleanupTakesOnlyWhatABuildLeft_data();
    void cleanupTakesOnlyWhatABuildLeft();
    void killedBuildClearedInAnyProgramFolder_data();
    void killedBuildClearedInAnyProgramFolder();
    void buildFolderOnlyForTheDatabase();
};

// The faults that systemfaults.cpp makes on demand, linked in.
extern "C" int qvSystemFaults();

namespace {

QByteArray read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

constexpr uid_t Nobody = 65534;

// A folder of nobody's that everyone may enter, in `dir`, with the
// settings file `QV000.INI` of nobody's holding "antes", mode 0644.
QString nobodysFile(const QTemporaryDir &dir)
{
    const QString folder = dir.filePath("zel");
    const QString path = folder + "/QV000.INI";
    if (!setFileMode(dir.path(), 0755) || !QDir().mkdir(folder) ||
        ::chown(QFile::encodeName(folder).constData(), Nobody, Nobody) != 0 ||
        !makeFile(path, 0644, "antes\r\n") ||
        ::chown(QFile::encodeName(path).constData(), Nobody, Nobody) != 0)
        return {};
    return path;
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// Ends the forked child `child`, where it still runs, when the test
// leaves the scope: a failed check never leaves it held.
auto endedOnLeaving(pid_t child)
{
    return qScopeGuard([child] {
        if (::waitpid(child, nullptr, WNOHANG) == 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
    });
}

} // namespace

void TestPrivateFile::openCreatesForTheOwnerOnly_data()
{
    QTest::addColumn<int>("mode");
    QTest::addRow("written anew") << int(QIODevice::WriteOnly | QIODevice::Truncate);
    QTest::addRow("appended to") << int(QIODevice::WriteOnly | QIODevice::Append);
}

void TestPrivateFile::openCreatesForTheOwnerOnly()
{
    QFETCH(int, mode);
    QTemporaryDir dir;
    const QString path = dir.filePath("Mens.txt");
    QFile file(path);
    QVERIFY(PrivateFile::open(file, QIODevice::OpenMode(mode)));
    QCOMPARE(fileMode(path), 0600);
    QVERIFY(file.write("hallazgo\r\n") == 10);
    file.close();
    QCOMPARE(read(path), QByteArray("hallazgo\r\n"));
}

void TestPrivateFile::openKeepsTheModeOfAnExistingFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Trace.txt");
    QVERIFY(makeFile(path, 0644, "uno\r\n"));
    QFile file(path);
    QVERIFY(PrivateFile::open(file, QIODevice::WriteOnly | QIODevice::Append));
    file.write("dos\r\n");
    file.close();
    QCOMPARE(fileMode(path), 0644);
    QCOMPARE(read(path), QByteArray("uno\r\ndos\r\n"));
}

void TestPrivateFile::replaceWritesANewFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("0935200100100012345.TXT");
    QString error;
    QVERIFY2(PrivateFile::replace(path, "resumen\r\n", &error), qPrintable(error));
    QCOMPARE(read(path), QByteArray("resumen\r\n"));
    QCOMPARE(fileMode(path), 0600);
    // Nothing is left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"0935200100100012345.TXT"});
}

void TestPrivateFile::replaceKeepsTheModeOfTheOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("0935200100100012345.TXT");
    QVERIFY(makeFile(path, 0644, "copia anterior\r\n"));
    QVERIFY(PrivateFile::replace(path, "copia nueva\r\n"));
    QCOMPARE(read(path), QByteArray("copia nueva\r\n"));
    QCOMPARE(fileMode(path), 0644);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"0935200100100012345.TXT"});
}

void TestPrivateFile::failedReplaceLeavesNothingAside()
{
    QTemporaryDir dir;
    // A folder where the copy should go cannot be replaced by a file.
    const QString path = dir.filePath("0935200100100012345.TXT");
    QVERIFY(QDir().mkpath(path + "/dentro"));
    QString error;
    int number = 0;
    QVERIFY(!PrivateFile::replace(path, "copia nueva\r\n", &error, &number));
    // The system's reason in Spanish, and its number for callers that tell
    // a full disk from any other failure.
    QCOMPARE(error, QStringLiteral("Es una carpeta"));
    QCOMPARE(number, EISDIR);
    QVERIFY(QFileInfo(path + "/dentro").isDir());
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"0935200100100012345.TXT"});

    // Without its folder nothing is written at all.
    QVERIFY(!PrivateFile::replace(dir.filePath("TMP/x.TXT"), "x", &error, &number));
    QCOMPARE(error, QStringLiteral("No existe el archivo o la carpeta"));
    QCOMPARE(number, ENOENT);
    QVERIFY(!QFileInfo::exists(dir.filePath("TMP")));
}

namespace {

// The kind of what stands at a path itself (S_IFIFO, S_IFCHR, S_IFDIR...).
mode_t kindAt(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

} // namespace

// Something that is no regular file at the name: refused at once, in every
// way a file of ours is opened, and left as it was. A FIFO would otherwise
// keep the open waiting for ever: the check runs in a child process that an
// alarm ends.
void TestPrivateFile::openRefusesWhatIsNoRegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("mode");
    for (const char *kind : {"fifo", "device", "folder"}) {
        QTest::addRow("%s read", kind) << kind << int(QIODevice::ReadOnly);
        QTest::addRow("%s written anew", kind)
            << kind << int(QIODevice::WriteOnly | QIODevice::Truncate);
        QTest::addRow("%s appended to", kind)
            << kind << int(QIODevice::WriteOnly | QIODevice::Append);
    }
}

void TestPrivateFile::openRefusesWhatIsNoRegularFile()
{
    QFETCH(QString, kind);
    QFETCH(int, mode);
    QTemporaryDir dir;
    const QString path = dir.filePath("Trace.txt");
    if (!makeNonRegularFile(kind, path))
        QSKIP("this kind of file cannot be made here");
    const mode_t before = kindAt(path);
    QVERIFY(passesInChild([&] {
        QFile file(path);
        QString error;
        return !PrivateFile::open(file, QIODevice::OpenMode(mode), &error) && !file.isOpen() &&
               !error.isEmpty();
    }));
    QCOMPARE(kindAt(path), before);
    QCOMPARE(QDir(dir.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System),
             QStringList{"Trace.txt"});
}

void TestPrivateFile::replaceRefusesWhatIsNoRegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addRow("fifo") << "fifo";
    QTest::addRow("device") << "device";
}

void TestPrivateFile::replaceRefusesWhatIsNoRegularFile()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath("0935200100100012345.TXT");
    if (!makeNonRegularFile(kind, path))
        QSKIP("this kind of file cannot be made here");
    const mode_t before = kindAt(path);
    QVERIFY(passesInChild([&] {
        QString error;
        return !PrivateFile::replace(path, "copia nueva\r\n", &error) && !error.isEmpty();
    }));
    QCOMPARE(kindAt(path), before);
    QCOMPARE(QDir(dir.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System),
             QStringList{"0935200100100012345.TXT"});
}

// A symbolic link at the name is replaced by the copy; the copy never takes
// the mode of the file the link points at, and that file stays as it was.
void TestPrivateFile::replaceNeverTakesTheModeOfALinksTarget()
{
    QTemporaryDir dir;
    const QString elsewhere = dir.filePath("publico.txt");
    QVERIFY(makeFile(elsewhere, 0644, "de otro\r\n"));
    const QString path = dir.filePath("0935200100100012345.TXT");
    QVERIFY(QFile::link(elsewhere, path));
    QVERIFY(PrivateFile::replace(path, "copia nueva\r\n"));
    QCOMPARE(kindAt(path), mode_t(S_IFREG));
    QCOMPARE(fileMode(path), 0600);
    QCOMPARE(read(path), QByteArray("copia nueva\r\n"));
    QCOMPARE(fileMode(elsewhere), 0644);
    QCOMPARE(read(elsewhere), QByteArray("de otro\r\n"));
}

// A symbolic link at the name of a file opened for writing is never written
// through: the link goes and a new owner-only file takes its name, holding
// only what is written now. The file the link points at keeps every byte,
// and a link to nothing makes nothing where it points.
void TestPrivateFile::openInPlaceOfALinkMakesAFileOfItsOwn_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("dangling");
    for (const bool dangling : {false, true}) {
        const char *link = dangling ? "linked to nothing" : "linked to a file elsewhere";
        QTest::addRow("written anew, %s", link)
            << int(QIODevice::WriteOnly | QIODevice::Truncate) << dangling;
        QTest::addRow("appended to, %s", link)
            << int(QIODevice::WriteOnly | QIODevice::Append) << dangling;
    }
}

void TestPrivateFile::openInPlaceOfALinkMakesAFileOfItsOwn()
{
    QFETCH(int, mode);
    QFETCH(bool, dangling);
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath("ajeno.txt");
    if (!dangling)
        QVERIFY(makeFile(target, 0644, "de otro\r\n"));
    const QString path = dir.filePath("Trace.txt");
    QVERIFY(QFile::link(target, path));

    QFile file(path);
    QString error;
    QVERIFY2(PrivateFile::open(file, QIODevice::OpenMode(mode), &error), qPrintable(error));
    QVERIFY(file.write("traza\r\n") == 7);
    file.close();
    QCOMPARE(kindAt(path), mode_t(S_IFREG));
    QCOMPARE(fileMode(path), 0600);
    QCOMPARE(read(path), QByteArray("traza\r\n"));
    const QStringList left =
        QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    if (dangling) {
        QCOMPARE(left, QStringList());
    } else {
        QCOMPARE(left, QStringList{"ajeno.txt"});
        QCOMPARE(read(target), QByteArray("de otro\r\n"));
        QCOMPARE(fileMode(target), 0644);
    }
}

// A writer killed before its rename leaves its hidden copy, which carries
// the programs' mark, or its hidden folder with what it made there; the
// next write into the folder, of whatever name, removes every such copy
// and folder that no living writer holds, and nothing else: not a file of
// the user's that only looks like a copy (before, any ".NAME." and six
// letters or digits went), not a link, not another user's file, not one a
// writer holds locked, not a folder that holds a folder. Also where locks
// are carried out as on NFS, which grants an exclusive one only to a
// descriptor open for writing: before, the cleanup's lock on a copy opened
// for reading was refused there, and every copy stayed. A folder cannot be
// opened for writing: there, its lock is refused and it stays.
void TestPrivateFile::replaceRemovesOnlyWhatKilledWritersLeft_data()
{
    QTest::addColumn<bool>("nfs"); // locks as NFS carries them out
    QTest::addRow("local locks") << false;
    QTest::addRow("locks as on NFS") << true;
}

void TestPrivateFile::replaceRemovesOnlyWhatKilledWritersLeft()
{
    QFETCH(bool, nfs);
    QCOMPARE(qvSystemFaults(), 1);
    if (nfs)
        qputenv("QV_FLOCK_AS_NFS", "1");
    const auto localLocks = qScopeGuard([] { qunsetenv("QV_FLOCK_AS_NFS"); });
    QTemporaryDir dir;
    const QString name = QStringLiteral("0935200100100012345.TXT");
    const QString mark = QStringLiteral(".~qv935aside~");
    const auto at = [&](const QString &entry) { return dir.filePath(entry); };
    const QStringList left = {
        "." + name + mark + "a1B2c3",
        ".00000013.pdf" + mark + "ZZZZZZ", // another name's, never written again
    };
    const QStringList kept = {
        "." + name + ".a1B2c3",            // no mark
        ".QV000.INI.backup",               // the user's own copies
        ".QV000.INI.2026v1",               //
        "." + name + mark + "a1B2c",       // five letters
        "." + name + mark + "a1B2c3d",     // seven
        "." + name + mark + "a1-2c3",      // not mkstemp's letters
        mark.mid(1) + "a1B2c3",            // no name
        name + mark + "a1B2c3",            // not hidden
        "." + name + ".~qv935asid~a1B2c3", // not the mark
    };
    for (const QString &entry : left + kept)
        QVERIFY(makeFile(at(entry), 0600, "parcial"));
    const QString held = "." + name + mark + "Held00";
    QVERIFY(makeFile(at(held), 0600, "escribiendo"));
    // A writer's own file is open for writing, as its lock needs on NFS.
    const int holder = ::open(QFile::encodeName(at(held)).constData(), O_RDWR | O_CLOEXEC);
    QVERIFY(holder >= 0);
    QCOMPARE(::flock(holder, LOCK_EX | LOCK_NB), 0);
    // A database builder's folder with the database and its log in it; one
    // that holds a folder; one a living builder holds.
    const QString folder = ".QV935.db" + mark + "Dir000";
    QVERIFY(QDir().mkpath(at(folder)));
    QVERIFY(setFileMode(at(folder), 0700)); // as a builder makes it
    for (const char *file : {"QV935.db", "QV935.db-wal"})
        QVERIFY(makeFile(at(folder + u'/' + file), 0600, "parcial"));
    const QString nested = ".QV935.db" + mark + "Dir001";
    QVERIFY(QDir().mkpath(at(nested + "/sub")));
    QVERIFY(setFileMode(at(nested), 0700));
    const QString heldFolder = ".QV935.db" + mark + "Dir002";
    QVERIFY(QDir().mkpath(at(heldFolder)));
    QVERIFY(setFileMode(at(heldFolder), 0700));
    const int builder =
        ::open(QFile::encodeName(at(heldFolder)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    QVERIFY(builder >= 0);
    const auto letGo = qScopeGuard([builder] { ::close(builder); });
    if (!nfs)
        QCOMPARE(::flock(builder, LOCK_EX | LOCK_NB), 0);
    const QString link = "." + name + mark + "Link00";
    QVERIFY(QFile::link(at("ajeno"), at(link)));
    QVERIFY(makeFile(at("ajeno"), 0644, "de otro"));
    QStringList expected = kept;
    if (::geteuid() == 0) {
        const QString others = "." + name + mark + "Other0";
        QVERIFY(makeFile(at(others), 0600, "de otro usuario"));
        QCOMPARE(::chown(QFile::encodeName(at(others)).constData(), 65534, 65534), 0);
        expected << others;
    }

    QVERIFY(PrivateFile::replace(at(name), "copia\r\n"));
    ::close(holder);
    QCOMPARE(read(at(name)), QByteArray("copia\r\n"));
    expected << name << held << nested << heldFolder << link << "ajeno";
    if (nfs)
        expected << folder;
    expected.sort();
    QStringList found =
        QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
    found.sort();
    QCOMPARE(found, expected);
    for (const QString &entry : kept)
        QCOMPARE(read(at(entry)), QByteArray("parcial"));
    QCOMPARE(read(at("ajeno")), QByteArray("de otro"));
}

// A name so long that its hidden copy's name cannot be made fails with the
// system's reason for that, and leaves the file of the name as it was.
void TestPrivateFile::hiddenNameTooLongSaysSo()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QString(250, u'A') + QStringLiteral(".TXT"));
    QVERIFY(makeFile(path, 0600, "antes"));
    QString error;
    int number = 0;
    QVERIFY(!PrivateFile::replace(path, "después", &error, &number));
    QCOMPARE(error, QStringLiteral("Nombre de archivo demasiado largo"));
    QCOMPARE(number, ENAMETOOLONG);
    QCOMPARE(read(path), QByteArray("antes"));
}

// A file whose protection is honoured (the settings and workgroup files)
// is replaced only by a file of its owner's, in its group: root gives the
// new file to them; a user whom the mode lets write another user's file
// cannot, so nothing is replaced and the file keeps its bytes, inode,
// owner and mode. The user's part runs as nobody in a child.
void TestPrivateFile::replaceWritableKeepsTheOwner_data()
{
    QTest::addColumn<bool>("asNobody");
    QTest::addColumn<uid_t>("owner");
    QTest::addColumn<int>("mode");
    QTest::addRow("root, another user's file") << false << uid_t(65534) << 0640;
    QTest::addRow("a user, another user's file everyone may write") << true << uid_t(0) << 0666;
}

void TestPrivateFile::replaceWritableKeepsTheOwner()
{
    QFETCH(bool, asNobody);
    QFETCH(uid_t, owner);
    QFETCH(int, mode);
    if (::geteuid() != 0)
        QSKIP("another user's file needs root to make");
    QTemporaryDir dir;
    QVERIFY(setFileMode(dir.path(), 0755));
    const QString folder = dir.filePath("zel");
    QVERIFY(QDir().mkdir(folder));
    QCOMPARE(::chown(QFile::encodeName(folder).constData(), Nobody, Nobody), 0);
    const QString path = folder + "/QV000.INI";
    QVERIFY(makeFile(path, mode, "antes\r\n"));
    QCOMPARE(::chown(QFile::encodeName(path).constData(), owner, owner), 0);
    const QString before = fileState(path);

    QVERIFY(passesInChild([&] {
        if (asNobody &&
            (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0))
            return false;
        QString error;
        const bool replaced = PrivateFile::replaceWritable(path, "después\r\n", &error);
        return asNobody ? !replaced && error == QStringLiteral("no se pudo conservar el dueño del "
                                                               "archivo: Operación no permitida")
                        : replaced;
    }));
    if (asNobody) {
        QCOMPARE(fileState(path), before);
    } else {
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        QCOMPARE(st.st_uid, owner);
        QCOMPARE(st.st_gid, gid_t(owner));
        QCOMPARE(fileMode(path), mode);
        QCOMPARE(read(path), QByteArray("después\r\n"));
    }
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"QV000.INI"});
}

// A file whose protection is honoured keeps its access rules when it is
// replaced, by its owner or by root: its ACL, with a colleague let in and
// one kept out, and its user attribute. Before, the new file took the old
// owner, group and mode only, so the colleague let in lost the file and the
// one kept out could read it.
void TestPrivateFile::replaceWritableKeepsTheAccessRules_data()
{
    QTest::addColumn<bool>("asNobody");
    QTest::addRow("replaced by its owner") << true;
    QTest::addRow("replaced by root") << false;
}

void TestPrivateFile::replaceWritableKeepsTheAccessRules()
{
    QFETCH(bool, asNobody);
    if (::geteuid() != 0)
        QSKIP("a file of another user's and its colleagues need root");
    QTemporaryDir dir;
    const QString path = nobodysFile(dir);
    QVERIFY(!path.isEmpty());
    QVERIFY(setAccessRules(path, ColleaguesAcl, "user.origen", "contabilidad"));
    const QString before = accessRules(path);
    QVERIFY2(before.contains("user:4242:---") && before.contains("user.origen=contabilidad"),
             qPrintable(before));

    QVERIFY(passesInChild([&] {
        if (asNobody &&
            (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0))
            return false;
        return PrivateFile::replaceWritable(path, "después\r\n");
    }));
    QCOMPARE(read(path), QByteArray("después\r\n"));
    QCOMPARE(accessRules(path), before);
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
    QCOMPARE(st.st_uid, Nobody);
    QVERIFY(readableBy(path, LetIn));
    QVERIFY(!readableBy(path, KeptOut));
    QCOMPARE(entries(QFileInfo(path).absolutePath()), QStringList{"QV000.INI"});
}

// Where a rule the old file carries cannot be set on the new one, nothing
// is replaced: the file keeps its bytes, inode, owner, mode and rules, and
// the failure says why. A file that carries none is replaced where no
// attribute can be set, as on a file system that keeps none.
void TestPrivateFile::replaceWritableThatCannotCarryARule_data()
{
    QTest::addColumn<QString>("refused"); // what fsetxattr refuses
    QTest::addColumn<bool>("carries");    // the file carries an ACL and an attribute
    QTest::addRow("an ACL") << "system.posix_acl_access" << true;
    QTest::addRow("a user attribute") << "user." << true;
    QTest::addRow("none to carry, nothing can be set") << "system." << false;
}

void TestPrivateFile::replaceWritableThatCannotCarryARule()
{
    QFETCH(QString, refused);
    QFETCH(bool, carries);
    if (::geteuid() != 0)
        QSKIP("the colleagues of the ACL need root");
    QTemporaryDir dir;
    const QString path = nobodysFile(dir);
    QVERIFY(!path.isEmpty());
    if (carries)
        QVERIFY(setAccessRules(path, ColleaguesAcl, "user.origen", "contabilidad"));
    const QString before = fileState(path) + u'\n' + accessRules(path);

    QString error;
    QCOMPARE(qvSystemFaults(), 1);
    qputenv("QV_REFUSE_XATTR", refused.toUtf8());
    const bool replaced = PrivateFile::replaceWritable(path, "después\r\n", &error);
    qunsetenv("QV_REFUSE_XATTR");
    QCOMPARE(replaced, !carries);
    if (carries) {
        QCOMPARE(error, QStringLiteral("no se pudieron conservar las reglas de acceso del archivo: "
                                       "Operación no soportada"));
        QCOMPARE(fileState(path) + u'\n' + accessRules(path), before);
    } else {
        QCOMPARE(read(path), QByteArray("después\r\n"));
    }
    QCOMPARE(entries(QFileInfo(path).absolutePath()), QStringList{"QV000.INI"});
}

// A writer held at its rename while another writes in the same folder keeps
// its file: the other's cleanup never takes it for one a killed writer
// left, as it stays locked until its rename is done, and its file is the
// one that stays.
void TestPrivateFile::writerHeldAtItsRenameKeepsItsFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("QV000.MDW");
    QVERIFY(makeFile(path, 0600, "antes"));
    HeldProgram held;
    QVERIFY(held.isValid());
    const pid_t first = ::fork();
    QVERIFY(first >= 0);
    if (first == 0) {
        ::alarm(60);
        held.inChild();
        ::setenv("QV_FAIL_RENAME_TO", "/QV000.MDW", 1);
        ::setenv("QV_HOLD_AT_RENAME", held.descriptor().constData(), 1);
        ::_exit(PrivateFile::replace(path, "primero") ? 0 : 1);
    }
    held.started();
    const auto endFirst = endedOnLeaving(first);
    QVERIFY(held.waitHeld(60000));
    QVERIFY(orphanGroupIfAsked());

    QString error;
    QVERIFY2(PrivateFile::replace(path, "segundo", &error), qPrintable(error));
    QCOMPARE(read(path), QByteArray("segundo"));
    QVERIFY(held.release());
    int status = 0;
    QCOMPARE(::waitpid(first, &status, 0), first);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(read(path), QByteArray("primero"));
    QCOMPARE(entries(dir.path()), QStringList{"QV000.MDW"});
}

// A file made only where nothing stands (the first workgroup file, which
// runs at once may make together) takes a free name, owner-only, and takes
// nothing else: a file or a link at the name, a link to nothing too,
// stays as it was, and the failure says EEXIST. The same where the file
// system has no rename that refuses to replace (NFS): the file is linked
// in under the name, and no hidden name stays; and where it has no hard
// links either: the file is renamed once the name is seen free.
// The same for a file another writer makes by its name in a hidden folder
// (AsideFolder): it takes the name, owner-only whatever mode its writer
// gave it, and the folder goes with what the writer left beside the file;
// where the name is taken, nothing is made and the folder goes too.
void TestPrivateFile::createTakesOnlyAFreeName_data()
{
    QTest::addColumn<bool>("inFolder");  // made in an AsideFolder, else by create()
    QTest::addColumn<QString>("there");  // what stands at the name
    QTest::addColumn<QStringList>("no"); // what the file system lacks
    const QList<std::pair<const char *, QStringList>> systems = {
        {"renamed", {}},
        {"without a rename that refuses", {"QV_REFUSE_NOREPLACE"}},
        {"without that rename nor hard links", {"QV_REFUSE_NOREPLACE", "QV_REFUSE_HARD_LINKS"}},
    };
    for (const bool inFolder : {false, true}) {
        const char *by = inFolder ? ", made in a hidden folder" : "";
        for (const auto &[how, lacks] : systems) {
            QTest::addRow("nothing, %s%s", how, by) << inFolder << "" << lacks;
            QTest::addRow("a file, %s%s", how, by) << inFolder << "file" << lacks;
            QTest::addRow("a link to nothing, %s%s", how, by) << inFolder << "link" << lacks;
        }
    }
}

void TestPrivateFile::createTakesOnlyAFreeName()
{
    QFETCH(bool, inFolder);
    QFETCH(QString, there);
    QFETCH(QStringList, no);
    QTemporaryDir dir;
    const QString name = inFolder ? QStringLiteral("QV935.db") : QStringLiteral("QV000.MDW");
    const QString path = dir.filePath(name);
    if (there == u"file")
        QVERIFY(makeFile(path, 0644, "antes"));
    else if (there == u"link")
        QVERIFY(QFile::link(dir.filePath("ninguno"), path));
    const QStringList before = entries(dir.path());
    const QString state = there == u"file" ? fileState(path) : QString();

    QCOMPARE(qvSystemFaults(), 1);
    for (const QString &lack : no)
        qputenv(lack.toLatin1().constData(), "1");
    QString error;
    int number = 0;
    bool made = false;
    if (inFolder) {
        AsideFolder folder(path);
        QVERIFY(folder.open(&error, &number));
        QVERIFY(folder.filePath().startsWith(dir.path() + "/." + name + ".~qv935aside~"));
        QVERIFY(makeFile(folder.filePath(), 0644, "nuevo"));
        QVERIFY(makeFile(folder.filePath() + "-wal", 0644));
        made = folder.commit(&error, &number);
    } else {
        made = PrivateFile::create(path, "nuevo", &error, &number);
    }
    for (const QString &lack : no)
        qunsetenv(lack.toLatin1().constData());
    QCOMPARE(made, there.isEmpty());
    if (made) {
        QCOMPARE(read(path), QByteArray("nuevo"));
        QCOMPARE(fileMode(path), 0600);
        QCOMPARE(entries(dir.path()), QStringList{name});
        return;
    }
    QCOMPARE(number, EEXIST);
    QCOMPARE(error, QStringLiteral("El archivo ya existe"));
    QCOMPARE(entries(dir.path()), before);
    if (there == u"file")
        QCOMPARE(fileState(path), state);
    else
        QCOMPARE(QFileInfo(path).symLinkTarget(), dir.filePath("ninguno"));
}

// A hidden folder that another writer's cleanup removes in the instant
// between its making and its lock (it then stands unlocked, as one a
// killed writer left) is given up for another name: the file is made
// whole and takes its name. Before, the open of the removed folder failed
// with "No existe el archivo o la carpeta" while the other writer went on.
void TestPrivateFile::buildFolderClearedBeforeItsLockTakesAnother_data()
{
    QTest::addColumn<QString>("by"); // whose cleanup meets the window
    QTest::addRow("a run that writes nothing there") << "cleanup";
    QTest::addRow("another build folder beside it") << "folder";
    QTest::addRow("a file written beside it") << "file";
}

void TestPrivateFile::buildFolderClearedBeforeItsLockTakesAnother()
{
    QFETCH(QString, by);
    QCOMPARE(qvSystemFaults(), 1);
    QTemporaryDir dir;
    const QString path = dir.filePath("QV935.db");
    const QString mark = QStringLiteral(".~qv935aside~");
    HeldProgram held;
    QVERIFY(held.isValid());
    const pid_t builder = ::fork();
    QVERIFY(builder >= 0);
    if (builder == 0) {
        ::alarm(60);
        held.inChild();
        ::setenv("QV_HOLD_FOLDER_OF", mark.toLatin1().constData(), 1);
        ::setenv("QV_HOLD_AT_FOLDER_OPEN", held.descriptor().constData(), 1);
        AsideFolder folder(path);
        QString error;
        const bool made = folder.open(&error) && makeFile(folder.filePath(), 0600, "entera") &&
                          makeFile(folder.filePath() + "-wal", 0600) && folder.commit(&error);
        if (!made)
            std::fprintf(stderr, "%s\n", qPrintable(error));
        ::_exit(made ? 0 : 1);
    }
    held.started();
    const auto endBuilder = endedOnLeaving(builder);
    QVERIFY(held.waitHeld(60000));
    const QStringList made = entries(dir.path());
    QCOMPARE(made.size(), 1);
    QVERIFY2(made.first().startsWith(".QV935.db" + mark), qPrintable(made.first()));

    QStringList expected{"QV935.db"};
    if (by == u"cleanup") {
        PrivateFile::removeLeftAside(dir.path());
    } else if (by == u"folder") {
        AsideFolder other(path);
        QString error;
        QVERIFY2(other.open(&error), qPrintable(error));
    } else {
        QVERIFY(PrivateFile::replace(dir.filePath("QV000.INI"), "otro"));
        expected.prepend("QV000.INI");
    }
    QVERIFY(!entries(dir.path()).contains(made.first())); // the window was met
    QVERIFY(held.release());
    int status = 0;
    QCOMPARE(::waitpid(builder, &status, 0), builder);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(read(path), QByteArray("entera"));
    QCOMPARE(fileMode(path), 0600);
    QCOMPARE(entries(dir.path()), expected);
}

// The cleanup removes a hidden build folder only where it holds what a
// killed build leaves there, nothing else: the file it was making and that
// file's companions, regular files of the user's, in an owner-only folder
// (the set-group-ID and sticky bits it takes from where it is made aside),
// marked for the database's name. Anything else keeps all of it, untouched,
// whatever name it is marked for: a folder's name is anybody's to give.
// Before, every file in any folder with the mark went, and a folder holding
// a folder was left half emptied; later, a folder named for a file lost
// that file.
void TestPrivateFile::cleanupTakesOnlyWhatABuildLeft_data()
{
    QTest::addColumn<QString>("folder");     // the marked folder's name
    QTest::addColumn<int>("mode");           // its mode
    QTest::addColumn<QStringList>("inside"); // "name", "folder/", "name -> target"
    QTest::addColumn<QStringList>("others"); // of those, another user's (root only)
    QTest::addColumn<bool>("usersFolder");   // the program folder is another user's (root only)
    QTest::addColumn<bool>("cleared");
    const QString db = QStringLiteral(".QV935.db.~qv935aside~");
    const QStringList none;
    QTest::addRow("what a killed build left")
        << db + "Ab12Cd" << 0700
        << QStringList{"QV935.db", "QV935.db-wal", "QV935.db-shm", "QV935.db-journal"} << none
        << false << true;
    QTest::addRow("a killed build's empty folder")
        << db + "Ab12Cd" << 0700 << none << none << false << true;
    QTest::addRow("a killed build's folder, set-group-ID")
        << db + "Ab12Cd" << 02700 << QStringList{"QV935.db", "QV935.db-wal", "QV935.db-shm"} << none
        << false << true;
    QTest::addRow("a killed build's folder, set-group-ID and sticky")
        << db + "Ab12Cd" << 03700 << QStringList{"QV935.db", "QV935.db-journal"} << none << false
        << true;
    QTest::addRow("a folder marked for another name")
        << ".QV000.MDW.~qv935aside~Ab12Cd" << 0700 << QStringList{"QV000.MDW", "QV000.MDW-wal"}
        << none << false << false;
    QTest::addRow("a file of the user's in a folder named for it")
        << ".mydata.odt.~qv935aside~Zz9Yy7" << 0700
        << QStringList{"mydata.odt", "mydata.odt-journal"} << none << false << false;
    QTest::addRow("a file of the user's")
        << db + "abc123" << 0700 << QStringList{"mine.txt"} << none << false << false;
    QTest::addRow("a file beside a folder")
        << db + "def456" << 0700 << QStringList{"top.txt", "inner/", "inner/deep.txt"} << none
        << false << false;
    QTest::addRow("a file in another name's folder")
        << ".mydata.odt.~qv935aside~Zz9Yy8" << 0700 << QStringList{"report.odt"} << none << false
        << false;
    QTest::addRow("the database beside a file of the user's")
        << db + "Ghi789" << 0700 << QStringList{"QV935.db", "QV935.db-wal", "notas.txt"} << none
        << false << false;
    QTest::addRow("names like a companion's")
        << db + "Ghi789" << 0700 << QStringList{"QV935.db-wal.bak", "QV935.dbx", "QV935.db"} << none
        << false << false;
    QTest::addRow("a link at the database's name")
        << db + "Ghi789" << 0700 << QStringList{"QV935.db -> ../ajeno"} << none << false << false;
    QTest::addRow("a folder open to others")
        << db + "Ghi789" << 0755 << QStringList{"QV935.db"} << none << false << false;
    QTest::addRow("a set-group-ID folder open to its group")
        << db + "Ghi789" << 02770 << QStringList{"QV935.db"} << none << false << false;
    if (::geteuid() == 0) {
        QTest::addRow("root's secret in a folder a user named so")
            << db + "Root00" << 0700 << QStringList{"secret.dat"} << none << true << false;
        QTest::addRow("root's secret in a folder a user named for it")
            << ".secret.dat.~qv935aside~Ab12Cd" << 0700 << QStringList{"secret.dat"} << none << true
            << false;
        QTest::addRow("root's database in a folder open to others a user named so")
            << db + "Root02" << 0755 << QStringList{"QV935.db"} << none << true << false;
        QTest::addRow("a database of another user's")
            << db + "Root01" << 0700 << QStringList{"QV935.db", "QV935.db-wal"}
            << QStringList{"QV935.db"} << false << false;
    }
}

void TestPrivateFile::cleanupTakesOnlyWhatABuildLeft()
{
    QFETCH(QString, folder);
    QFETCH(int, mode);
    QFETCH(QStringList, inside);
    QFETCH(QStringList, others);
    QFETCH(bool, usersFolder);
    QFETCH(bool, cleared);
    QTemporaryDir dir;
    const QString program = dir.filePath("program");
    QVERIFY(QDir().mkdir(program));
    QVERIFY(makeFile(dir.filePath("ajeno"), 0644, "de otro"));
    const QString marked = program + u'/' + folder;
    QVERIFY(QDir().mkdir(marked));
    QStringList files;
    for (const QString &entry : inside) {
        const QString at = marked + u'/' + entry.section(" -> ", 0, 0);
        if (entry.contains(" -> ")) {
            QVERIFY(QFile::link(entry.section(" -> ", 1), at));
        } else if (entry.endsWith(u'/')) {
            QVERIFY(QDir().mkdir(at));
        } else {
            QVERIFY(makeFile(at, 0600, entry.toUtf8()));
            if (others.contains(entry))
                QCOMPARE(::chown(QFile::encodeName(at).constData(), Nobody, Nobody), 0);
        }
        files << at;
    }
    QVERIFY(setFileMode(marked, mode));
    if (usersFolder) {
        QVERIFY(setFileMode(dir.path(), 0755));
        QCOMPARE(::chown(QFile::encodeName(program).constData(), Nobody, Nobody), 0);
    }
    QStringList before;
    for (const QString &file : std::as_const(files))
        before << fileState(file);
    const QString folderBefore = fileState(marked);

    PrivateFile::removeLeftAside(program);
    if (cleared) {
        QCOMPARE(entries(program), QStringList());
        return;
    }
    QCOMPARE(entries(program), QStringList{folder});
    QCOMPARE(fileState(marked), folderBefore);
    QStringList after;
    for (const QString &file : std::as_const(files))
        after << fileState(file);
    QCOMPARE(after, before);
    QCOMPARE(read(dir.filePath("ajeno")), QByteArray("de otro"));
}

// A build killed for real leaves its hidden folder as it made it, with
// the engine's files in it; the next build in that program folder clears
// it and makes the database whole. So too in a folder shared by a group,
// whose set-group-ID bit every folder made in it takes (and, where the
// program folder is sticky too, where only an entry's owner may remove
// it), with or without a default ACL, whatever the umask. Before, a build
// folder there (02700) was taken for one open to others and stayed for
// good.
void TestPrivateFile::killedBuildClearedInAnyProgramFolder_data()
{
    QTest::addColumn<int>("mode");    // the program folder's
    QTest::addColumn<bool>("shared"); // it has a default ACL letting a colleague in
    QTest::addColumn<int>("mask");    // the umask of the killed build
    for (const bool shared : {false, true}) {
        const char *acl = shared ? ", default ACL" : "";
        QTest::addRow("0755%s", acl) << 0755 << shared << 022;
        QTest::addRow("02775%s", acl) << 02775 << shared << 002;
        QTest::addRow("03777%s", acl) << 03777 << shared << 022;
    }
    QTest::addRow("02775, umask 077") << 02775 << false << 077;
    QTest::addRow("03777, umask 000") << 03777 << false << 0;
}

void TestPrivateFile::killedBuildClearedInAnyProgramFolder()
{
    QFETCH(int, mode);
    QFETCH(bool, shared);
    QFETCH(int, mask);
    QTemporaryDir dir;
    const QString program = dir.filePath("program");
    QVERIFY(QDir().mkdir(program));
    QVERIFY(setFileMode(program, mode));
    if (shared) {
        acl_t acl = ::acl_from_text("u::rwx,u:4242:rwx,g::rwx,m::rwx,o::r-x");
        QVERIFY(acl);
        const int set =
            ::acl_set_file(QFile::encodeName(program).constData(), ACL_TYPE_DEFAULT, acl);
        ::acl_free(acl);
        QCOMPARE(set, 0);
    }
    const QString path = program + "/QV935.db";
    const pid_t builder = ::fork();
    QVERIFY(builder >= 0);
    if (builder == 0) {
        ::alarm(60);
        ::umask(mode_t(mask));
        AsideFolder build(path);
        if (!build.open())
            ::_exit(1);
        // As the engine makes its files, then killed before the commit.
        for (const char *ending : {"", "-wal", "-shm"}) {
            const QByteArray name = QFile::encodeName(build.filePath()) + ending;
            const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
            if (fd < 0 || ::write(fd, "parcial", 7) != 7)
                ::_exit(1);
        }
        ::raise(SIGKILL);
        ::_exit(1);
    }
    const auto endBuilder = endedOnLeaving(builder);
    int status = 0;
    QCOMPARE(::waitpid(builder, &status, 0), builder);
    QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "the build was not killed");
    const QStringList left = entries(program);
    QCOMPARE(left.size(), 1);
    QVERIFY2(left.first().startsWith(".QV935.db.~qv935aside~"), qPrintable(left.first()));
    const QString folder = program + u'/' + left.first();
    QCOMPARE(entries(folder), (QStringList{"QV935.db", "QV935.db-shm", "QV935.db-wal"}));
    QCOMPARE(fileMode(folder), 0700 | (mode & S_ISGID)); // as the system makes it there

    AsideFolder next(path);
    QString error;
    QVERIFY2(next.open(&error), qPrintable(error));
    QVERIFY(makeFile(next.filePath(), 0644, "entera"));
    QVERIFY2(next.commit(&error), qPrintable(error));
    QCOMPARE(entries(program), QStringList{"QV935.db"});
    QCOMPARE(read(path), QByteArray("entera"));
}

// A hidden folder is made to build the database alone, the one name whose
// killed builds the cleanup clears: a build for any other name is refused
// before anything is made.
void TestPrivateFile::buildFolderOnlyForTheDatabase()
{
    QTemporaryDir dir;
    AsideFolder build(dir.filePath("QV000.MDW"));
    QString error;
    int number = 0;
    QVERIFY(!build.open(&error, &number));
    QCOMPARE(number, EINVAL);
    QCOMPARE(error, QStringLiteral("Argumento no válido"));
    QCOMPARE(build.filePath(), QString());
    QCOMPARE(entries(dir.path()), QStringList());
}

QTEST_GUILESS_MAIN(TestPrivateFile)
#include "tst_privatefile.moc"
