#include "claseutil.h"
#include "filemode.h"
#include "smalldisk.h"
#include "testworkspace.h"
#include "workgroup.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

// The demo workspace: what it creates, that it never overwrites a database,
// and that its demo rows satisfy the program's own checks.
class TestWorkspaceCreation : public QObject
{
    Q_OBJECT

  private slots:
    void createsEverything();
    void privateFilesAreTheOwners_data();
    void privateFilesAreTheOwners();
    void keepsAnExistingDatabase();
    void demoRucsAreValid();
    void demoOrderNumberPasses();
    void accountOnAFullDiskKeepsTheWorkgroupFile();
    void accountLeavesTheUsersHiddenFiles();
    void accountKeepsAProtectedWorkgroupFile_data();
    void accountKeepsAProtectedWorkgroupFile();
    void twoAccountsAtOnceBothSucceed();
};

namespace {

// The user a root test runs zel-admin as, so that file modes bind.
constexpr uid_t Nobody = 65534;

// Starts zel-admin account for `user` on `file`, its password on standard
// input.
void startAccount(QProcess &p, const QString &file, const QString &user)
{
    p.start(QStringLiteral(QV_ZELADMIN), {"account", file, user});
    p.write(user.toUtf8() + "2001\n");
    p.closeWriteChannel();
}

// Whether `file` holds `user`'s account as startAccount() sets it.
bool holds(const QString &file, const QString &user)
{
    return !Workgroup::verify(file, user, user + "2001").isError();
}

// Everything a folder holds, hidden files too.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

void TestWorkspaceCreation::createsEverything()
{
    TestWorkspace ws;
    QVERIFY2(ws.isValid(), qPrintable(ws.error()));
    const Workspace &w = ws.paths();
    QVERIFY(QFileInfo(w.programFolder + "QV000.MDW").isFile());
    QVERIFY(QFileInfo(w.programFolder + "RPT").isDir());
    QVERIFY(QFileInfo(w.programFolder + "TMP").isDir());
    QVERIFY(QFileInfo(w.databaseFile).isFile());
    QCOMPARE(IniFile(w.settingsFile).value("Options", "SysPath"), w.programFolder);
    Session &s = ws.session();
    QVERIFY(s.gdbBase.isOpen());
    QCOMPARE(s.gdbBase.scalar("PRAGMA user_version").toInt(), Database::SchemaVersion);
    // Created in WAL mode: readers never wait for a writer, and the logon
    // need not switch it.
    QCOMPARE(s.gdbBase.scalar("PRAGMA journal_mode").toString(), QString("wal"));
    QVERIFY(s.gdbBase.scalar("SELECT count(*) FROM PARAM").toInt() > 0);
    QCOMPARE(s.gdbBase.scalar("SELECT count(*) FROM SPOOL").toInt(), 0);
}

// The settings file holds the workgroup password: it, the workgroup file
// and the database are readable by their owner only.
void TestWorkspaceCreation::privateFilesAreTheOwners_data()
{
    QTest::addColumn<QString>("which");
    QTest::addRow("settings file") << "settings";
    QTest::addRow("workgroup file") << "workgroup";
    QTest::addRow("database") << "database";
}

void TestWorkspaceCreation::privateFilesAreTheOwners()
{
    QFETCH(QString, which);
    QTemporaryDir dir;
    WorkspaceOptions options;
    options.root = dir.path();
    options.iterations = Workgroup::MinIterations;
    Workspace w;
    QString why;
    QVERIFY2(createWorkspace(options, &w, &why), qPrintable(why));
    const QString file = which == u"settings"    ? w.settingsFile
                         : which == u"workgroup" ? w.programFolder + "QV000.MDW"
                                                 : w.databaseFile;
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    const QFile::Permissions p = QFileInfo(file).permissions();
    QVERIFY2(!(p & others), qPrintable(QString::number(int(p), 16)));
    QVERIFY(p & QFile::ReadOwner);
    QVERIFY(p & QFile::WriteOwner);
}

void TestWorkspaceCreation::keepsAnExistingDatabase()
{
    TestWorkspace ws;
    QVERIFY(ws.isValid());
    QVERIFY_DB(ws.session().gdbBase.exec("DELETE FROM CONT"));
    WorkspaceOptions again = ws.options();
    QVERIFY(createWorkspace(again, nullptr));
    QCOMPARE(ws.session().gdbBase.scalar("SELECT count(*) FROM CONT").toInt(), 0);
}

void TestWorkspaceCreation::demoRucsAreValid()
{
    TestWorkspace ws;
    ClaseUtil util;
    QSqlQuery q = ws.session().gdbBase.select("SELECT Doc_id_d FROM CONT WHERE Tip_doc_d = 6");
    int n = 0;
    while (q.next()) {
        QVERIFY2(util.ValidaRuc(q.value(0).toString()), qPrintable(q.value(0).toString()));
        ++n;
    }
    QVERIFY(n >= 4);
}

void TestWorkspaceCreation::demoOrderNumberPasses()
{
    TestWorkspace ws;
    const QString control =
        ws.session().gdbBase.scalar("SELECT CONTROL FROM HCAB WHERE CORREL = '01'").toString();
    QCOMPARE(control, QString("4820017356"));
    QVERIFY(ClaseUtil().ValidaNumeroOrden(control, "2150348", "40"));
    QVERIFY(!ClaseUtil().ValidaNumeroOrden(control, "2150348", "41"));
}

// zel-admin account on a full disk says so and fails, and the workgroup
// file keeps every account byte for byte; with room again it adds the
// account.
void TestWorkspaceCreation::accountOnAFullDiskKeepsTheWorkgroupFile()
{
    SmallDisk disk(1);
    if (!disk.isMounted())
        QSKIP("a full disk needs a tmpfs mount (run as root)");
    const QString file = disk.path() + QStringLiteral("/QV000.MDW");
    QVERIFY(Workgroup::setAccount(file, "zeladmin", "Qv2001zl", Workgroup::MinIterations));
    const auto bytes = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
    };
    const QByteArray before = bytes();
    const auto addAccount = [&](QProcess &p) {
        p.start(QStringLiteral(QV_ZELADMIN), {"account", file, "otro"});
        p.write("Otra2001\n");
        p.closeWriteChannel();
        return p.waitForFinished(60000);
    };
    QVERIFY(disk.fill());

    QProcess full;
    QVERIFY(addAccount(full));
    QCOMPARE(full.exitStatus(), QProcess::NormalExit);
    QCOMPARE(full.exitCode(), 1);
    const QString said = QString::fromUtf8(full.readAllStandardError());
    QVERIFY2(said.contains(file + ": No queda espacio en el dispositivo"), qPrintable(said));
    QCOMPARE(bytes(), before);
    QVERIFY(!Workgroup::verify(file, "zeladmin", "Qv2001zl").isError());
    QStringList left = QDir(disk.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    left.sort();
    QCOMPARE(left, QStringList({"QV000.MDW", "filler"}));

    QVERIFY(disk.free());
    QProcess room;
    QVERIFY(addAccount(room));
    QCOMPARE(room.exitCode(), 0);
    QVERIFY(!Workgroup::verify(file, "otro", "Otra2001").isError());
    QVERIFY(!Workgroup::verify(file, "zeladmin", "Qv2001zl").isError());
}

// Hidden files of the user's beside the workgroup file that look like the
// copies a write makes (a copy of every account) stay byte for byte.
// Before, any ".QV000.MDW." and six letters or digits was removed.
void TestWorkspaceCreation::accountLeavesTheUsersHiddenFiles()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("QV000.MDW");
    QVERIFY(Workgroup::setAccount(file, "zeladmin", "Qv2001zl", Workgroup::MinIterations));
    const QStringList copies = {dir.filePath(".QV000.MDW.backup"),
                                dir.filePath(".QV000.MDW.a1B2c3")};
    QStringList before;
    for (const QString &copy : copies) {
        QVERIFY(QFile::copy(file, copy));
        before << fileState(copy);
    }
    QProcess p;
    startAccount(p, file, "otro");
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 0);
    QVERIFY(holds(file, "otro"));
    for (qsizetype i = 0; i < copies.size(); ++i)
        QCOMPARE(fileState(copies[i]), before[i]);
}

// A workgroup file the user may not write (mode 0400, or another user's),
// in a folder the user may write, is never replaced: zel-admin account
// exits 1 naming the file and the reason, and the file keeps its bytes,
// inode, owner and mode. Before, it was replaced by a file of the user's.
// Root runs zel-admin as nobody, so that the modes bind.
void TestWorkspaceCreation::accountKeepsAProtectedWorkgroupFile_data()
{
    QTest::addColumn<bool>("others"); // another user's (root's), else the user's own
    QTest::addColumn<int>("mode");
    QTest::addRow("0400") << false << 0400;
    QTest::addRow("read-only for everyone") << false << 0444;
    QTest::addRow("another user's") << true << 0644;
}

void TestWorkspaceCreation::accountKeepsAProtectedWorkgroupFile()
{
    QFETCH(bool, others);
    QFETCH(int, mode);
    const bool root = ::geteuid() == 0;
    if (others && !root)
        QSKIP("another user's file needs root to make");
    QTemporaryDir dir;
    QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
    const QString folder = dir.filePath("zel");
    QVERIFY(QDir().mkdir(folder));
    const QString file = folder + "/QV000.MDW";
    QVERIFY(Workgroup::setAccount(file, "zeladmin", "Qv2001zl", Workgroup::MinIterations));
    for (const QString &path : {folder, file}) {
        if (root)
            QVERIFY(::chown(QFile::encodeName(path).constData(), Nobody, Nobody) == 0);
    }
    if (others)
        QVERIFY(::chown(QFile::encodeName(file).constData(), 0, 0) == 0);
    QVERIFY(setFileMode(file, mode));
    const QString before = fileState(file);

    QProcess p;
    if (root) {
        p.setChildProcessModifier([] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)
                ::_exit(99);
        });
    }
    startAccount(p, file, "otro");
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(p.readAllStandardError()),
             "zel-admin: " + file + ": Permiso denegado\n");
    QCOMPARE(fileState(file), before);
    QCOMPARE(entries(folder), QStringList{"QV000.MDW"});
}

// Two accounts set at once on one workgroup file, the first held at the
// rename that puts its file in place while the second writes its own: both
// succeed, and the first's file is the one that stays. Before, the second
// took the first's hidden file, whose lock its close had dropped, for one
// a killed writer left and removed it, and the first failed with "No
// existe el archivo o la carpeta".
void TestWorkspaceCreation::twoAccountsAtOnceBothSucceed()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("QV000.MDW");
    QVERIFY(Workgroup::setAccount(file, "zeladmin", "Qv2001zl", Workgroup::MinIterations));
    QProcess first;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LD_PRELOAD", QStringLiteral(QV_SYSTEM_FAULTS));
    env.insert("QV_FAIL_RENAME_TO", "/QV000.MDW");
    env.insert("QV_STOP_AT_RENAME", "1");
    first.setProcessEnvironment(env);
    startAccount(first, file, "primero");
    QVERIFY(first.waitForStarted());
    // Stopped at its rename: "T" in its state.
    const auto stopped = [pid = first.processId()] {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return false;
        const QByteArray line = stat.readAll();
        return line.mid(line.lastIndexOf(')') + 2, 1) == "T";
    };
    QVERIFY(QTest::qWaitFor(stopped, 60000));

    QProcess second;
    startAccount(second, file, "segundo");
    QVERIFY(second.waitForFinished(60000));
    QCOMPARE(second.exitCode(), 0);
    QVERIFY(holds(file, "segundo"));

    QCOMPARE(::kill(pid_t(first.processId()), SIGCONT), 0);
    QVERIFY(first.waitForFinished(60000));
    QCOMPARE(QString::fromUtf8(first.readAllStandardError()), QString());
    QCOMPARE(first.exitCode(), 0);
    QVERIFY(holds(file, "primero"));
    QVERIFY(!Workgroup::verify(file, "zeladmin", "Qv2001zl").isError());
    QCOMPARE(entries(dir.path()), QStringList{"QV000.MDW"});
}

QTEST_GUILESS_MAIN(TestWorkspaceCreation)
#include "tst_workspace.moc"
