#include "accessrules.h"
#include "childcheck.h"
#include "claseutil.h"
#include "filemode.h"
#include "heldprogram.h"
#include "modfuncionesgenerales.h"
#include "nonregularfile.h"
#include "ordinaryuser.h"
#include "recordingmessagesink.h"
#include "smalldisk.h"
#include "testworkspace.h"
#include "workgroup.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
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
    void secondAccountWaitsForTheFirst_data();
    void secondAccountWaitsForTheFirst();
    void manyAccountsAtOnceAreAllKept_data();
    void manyAccountsAtOnceAreAllKept();
    void accountThatCannotBeLockedSaysSo_data();
    void accountThatCannotBeLockedSaysSo();
    void accountWhileAReaderHoldsALock_data();
    void accountWhileAReaderHoldsALock();
    void accountOnALeasedWorkgroupFile_data();
    void accountOnALeasedWorkgroupFile();
    void accountOnALinkToNothingMakesTheFile();
    void accountWhoseLookAtTheFileFailsKeepsIt_data();
    void accountWhoseLookAtTheFileFailsKeepsIt();
    void accountInAFolderThatCannotBeMadeSaysWhy();
    void accountWhoseReadFailsMidwayKeepsTheFile_data();
    void accountWhoseReadFailsMidwayKeepsTheFile();
    void workspaceThatFailsLeavesNoSettingsFile_data();
    void workspaceThatFailsLeavesNoSettingsFile();
    void workspaceKeepsSettingsTheProgramsStartFrom_data();
    void workspaceKeepsSettingsTheProgramsStartFrom();
    void workspaceNamesSettingsNoStartCanUse_data();
    void workspaceNamesSettingsNoStartCanUse();
    void workspaceTellsWhatStandsAtAFilesName_data();
    void workspaceTellsWhatStandsAtAFilesName();
    void workspaceSaysThatItKeptTheUserOfTheSettings();
    void workspacesMadeAtOnceHaveTheirTables();
    void workspaceHeldBeforeItsBuildFolderIsLocked();
    void workspaceThatFailsLeavesNoDatabase_data();
    void workspaceThatFailsLeavesNoDatabase();
    void workspaceNamesADatabaseWithoutTables_data();
    void workspaceNamesADatabaseWithoutTables();
    void workspaceSaysWhatALogonSaysOfTheDatabase_data();
    void workspaceSaysWhatALogonSaysOfTheDatabase();
    void workspaceKeepsADatabaseAnotherProgramHolds();
    void workspaceIsMadeWhateverTheTemporaryFolder_data();
    void workspaceIsMadeWhateverTheTemporaryFolder();
    void workspaceOnAFullDiskMakesNoDatabase();
    void commandLineIsChecked_data();
    void commandLineIsChecked();
    void accountKeepsTheAccessRules_data();
    void accountKeepsTheAccessRules();
    void accountThatCannotKeepTheAccessRulesSaysSo();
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

// Makes `p` start its program as nobody.
void runAsNobody(QProcess &p)
{
    p.setChildProcessModifier([] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)
            ::_exit(99);
    });
}

// Makes `p` start its program with the faults of systemfaults.cpp that
// `faults` asks for (variable, value).
void withSystemFaults(QProcess &p, const QList<std::pair<QString, QString>> &faults)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LD_PRELOAD", QStringLiteral(QV_SYSTEM_FAULTS));
    for (const auto &[name, value] : faults)
        env.insert(name, value);
    p.setProcessEnvironment(env);
}

// Starts zel-admin workspace `root` --empty with the faults `faults` asks
// for: variable, value, variable, value...
void startWorkspaceWithFaults(QProcess &p, const QString &root, const QStringList &faults)
{
    QList<std::pair<QString, QString>> asked;
    for (qsizetype i = 0; i + 1 < faults.size(); i += 2)
        asked.append({faults[i], faults[i + 1]});
    withSystemFaults(p, asked);
    p.start(QStringLiteral(QV_ZELADMIN), {"workspace", root, "--empty"});
}

// Runs zel-admin workspace `root` with `more` arguments after it, as the
// ordinary user where `ordinary` (root's test runs it as nobody), with the
// variables `env` adds; its exit code, or -1 when it did not end normally.
// What it said on standard error goes into *said.
int runWorkspace(const QString &root, const QStringList &more, QString *said, bool ordinary = false,
                 const QProcessEnvironment &env = {})
{
    QProcess p;
    if (ordinary && ::geteuid() == 0)
        runAsNobody(p);
    if (!env.isEmpty()) {
        QProcessEnvironment all = QProcessEnvironment::systemEnvironment();
        all.insert(env);
        p.setProcessEnvironment(all);
    }
    p.start(QStringLiteral(QV_ZELADMIN), QStringList{"workspace", root} + more);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit)
        return -1;
    *said = QString::fromUtf8(p.readAllStandardError());
    return p.exitCode();
}

// Whether `file` holds `user`'s account as startAccount() sets it.
bool holds(const QString &file, const QString &user)
{
    return !Workgroup::verify(file, user, user + "2001").isError();
}

// What zel-admin says on standard error while it waits for `file`.
QString waitingFor(const QString &file)
{
    return "zel-admin: " + file +
           " is locked by another program; waiting up to 15 seconds for it\n";
}

// Waits until `p` has said `words` on standard error (all it said goes
// into *said), or has ended; bounded only against a hang, since a busy
// machine may keep a program from its first words for seconds.
bool says(QProcess &p, const QString &words, QString *said)
{
    const auto heard = [&] {
        *said += QString::fromUtf8(p.readAllStandardError());
        return said->contains(words);
    };
    return QTest::qWaitFor([&] { return heard() || p.state() == QProcess::NotRunning; }, 120000) &&
           heard();
}

// What zel-admin says when `file` stayed held all its patience.
QString timedOut(const QString &file)
{
    return "zel-admin: " + file +
           " cannot be locked: another program has held it for 15 seconds; nothing was "
           "written\n";
}

// Everything a folder holds, hidden files too.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Another process that holds a read lease on a file, as a file server on
// the machine holds one for a client that has the file open: an open of
// the file for writing asks it to let go (a signal), and is refused until
// it does. It lets go when asked, or keeps the lease until the test ends.
// It says each step on its end of a HeldProgram.
class LeaseHolder
{
  public:
    LeaseHolder(const QString &path, bool letsGo)
    {
        if (!m_said.isValid())
            return;
        const QByteArray name = QFile::encodeName(path);
        const int channel = m_said.descriptor().toInt();
        m_pid = ::fork();
        if (m_pid == 0) {
            m_said.inChild();
            alarm(120);
            // The lease's holder is told by SIGIO that it is asked to let go.
            sigset_t asked;
            sigemptyset(&asked);
            sigaddset(&asked, SIGIO);
            const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
            if (::sigprocmask(SIG_BLOCK, &asked, nullptr) != 0 || fd < 0 ||
                ::fcntl(fd, F_SETLEASE, F_RDLCK) != 0 || ::write(channel, "h", 1) != 1)
                ::_exit(1);
            siginfo_t info;
            while (::sigwaitinfo(&asked, &info) < 0) {
            }
            if (letsGo && ::fcntl(fd, F_SETLEASE, F_UNLCK) != 0)
                ::_exit(1);
            const bool told = ::write(channel, "h", 1) == 1;
            char end;
            while (::read(channel, &end, 1) < 0 && errno == EINTR) {
            }
            ::_exit(told ? 0 : 1);
        }
        m_said.started();
    }
    ~LeaseHolder()
    {
        m_said.release();
        if (m_pid > 0)
            ::waitpid(m_pid, nullptr, 0);
    }
    LeaseHolder(const LeaseHolder &) = delete;
    LeaseHolder &operator=(const LeaseHolder &) = delete;

    // Whether it holds its lease; then whether it was asked to let go.
    bool holds() { return m_pid > 0 && m_said.waitHeld(120000); }
    bool wasAsked() { return m_pid > 0 && m_said.waitHeld(120000); }

  private:
    HeldProgram m_said;
    pid_t m_pid = -1;
};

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
// So is a symbolic link at the name to a file the user may only read: the
// file is opened for writing to be locked. (Before that, the link was
// replaced by a file of the user's.) Root runs zel-admin as nobody, so
// that the modes bind.
void TestWorkspaceCreation::accountKeepsAProtectedWorkgroupFile_data()
{
    QTest::addColumn<bool>("others"); // another user's (root's), else the user's own
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("linked"); // the name is a link to the file
    QTest::addRow("0400") << false << 0400 << false;
    QTest::addRow("read-only for everyone") << false << 0444 << false;
    QTest::addRow("another user's") << true << 0644 << false;
    QTest::addRow("a link to a file the user may only read") << false << 0444 << true;
}

void TestWorkspaceCreation::accountKeepsAProtectedWorkgroupFile()
{
    QFETCH(bool, others);
    QFETCH(int, mode);
    QFETCH(bool, linked);
    const bool root = ::geteuid() == 0;
    if (others && !root)
        QSKIP("another user's file needs root to make");
    QTemporaryDir dir;
    QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
    const QString folder = dir.filePath("zel");
    QVERIFY(QDir().mkdir(folder));
    const QString file = folder + "/QV000.MDW";
    const QString target = linked ? folder + "/compartido.MDW" : file;
    QVERIFY(Workgroup::setAccount(target, "zeladmin", "Qv2001zl", Workgroup::MinIterations));
    if (linked)
        QVERIFY(QFile::link(target, file));
    for (const QString &path : {folder, target}) {
        if (root)
            QVERIFY(::lchown(QFile::encodeName(path).constData(), Nobody, Nobody) == 0);
    }
    if (others)
        QVERIFY(::chown(QFile::encodeName(file).constData(), 0, 0) == 0);
    QVERIFY(setFileMode(target, mode));
    const QString before = fileState(file) + u'\n' + fileState(target);

    QProcess p;
    if (root) {
        runAsNobody(p);
    }
    startAccount(p, file, "otro");
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(p.readAllStandardError()),
             "zel-admin: " + file + ": Permiso denegado\n");
    QCOMPARE(fileState(file) + u'\n' + fileState(target), before);
    QCOMPARE(QFileInfo(file).isSymLink(), linked);
    QCOMPARE(entries(folder),
             linked ? QStringList({"QV000.MDW", "compartido.MDW"}) : QStringList{"QV000.MDW"});
}

// Two accounts set at once on one workgroup file, the first held at the
// rename that puts its file in place: the second waits its turn, saying
// for what, then reads what the first wrote, and both accounts stay.
// Before, the second wrote its own account into what it had read and the
// first's rename dropped it, or its cleanup removed the first's hidden
// file; both said they succeeded. A first run killed there lets the second
// go on, with what stood before. The first is held blocked, not stopped:
// the test also passes where its process group loses its parent meanwhile
// (the orphaned run of this test).
void TestWorkspaceCreation::secondAccountWaitsForTheFirst_data()
{
    QTest::addColumn<bool>("killed");
    QTest::addRow("the first goes on") << false;
    QTest::addRow("the first is killed") << true;
}

void TestWorkspaceCreation::secondAccountWaitsForTheFirst()
{
    QFETCH(bool, killed);
    QTemporaryDir dir;
    const QString file = dir.filePath("QV000.MDW");
    QVERIFY(Workgroup::setAccount(file, "zeladmin", "Qv2001zl", Workgroup::MinIterations));
    HeldProgram held;
    QVERIFY(held.isValid());
    QProcess first;
    withSystemFaults(first, {{"QV_FAIL_RENAME_TO", "/QV000.MDW"},
                             {"QV_HOLD_AT_RENAME", QString::fromLatin1(held.descriptor())}});
    startAccount(first, file, "primero");
    QVERIFY(first.waitForStarted());
    held.started();
    // Its password goes out before the test waits outside the event loop.
    QVERIFY(first.waitForBytesWritten(60000) || first.bytesToWrite() == 0);
    QProcess second;
    const auto endBoth = qScopeGuard([&] {
        for (QProcess *p : {&first, &second}) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished();
            }
        }
    });
    QVERIFY(held.waitHeld(60000));
    QVERIFY(orphanGroupIfAsked());
    startAccount(second, file, "segundo");
    QString said;
    QVERIFY2(says(second, waitingFor(file), &said), qPrintable(said));
    QCOMPARE(said, waitingFor(file));
    QVERIFY(!holds(file, "segundo"));

    if (killed)
        first.kill();
    else
        QVERIFY(held.release());
    QVERIFY(first.waitForFinished(60000));
    QVERIFY(second.waitForFinished(60000));
    QCOMPARE(QString::fromUtf8(second.readAllStandardError()), QString());
    QCOMPARE(second.exitCode(), 0);
    QVERIFY(holds(file, "segundo"));
    if (!killed) {
        QCOMPARE(QString::fromUtf8(first.readAllStandardError()), QString());
        QCOMPARE(first.exitStatus(), QProcess::NormalExit);
        QCOMPARE(first.exitCode(), 0);
    }
    QCOMPARE(holds(file, "primero"), !killed);
    QVERIFY(!Workgroup::verify(file, "zeladmin", "Qv2001zl").isError());
    QCOMPARE(entries(dir.path()), QStringList{"QV000.MDW"});
}

// Pairs of zel-admin account started together on one workgroup file, as a
// script that adds users in the background starts them, and pairs that
// make the file together: every run succeeds and every account stays.
// Before, one account of nearly every pair was lost, and both runs said
// they had succeeded. Also where locks are carried out as NFS carries them
// out (flock as a lock of the whole file of fcntl's kind, which an
// exclusive lock may hold only on a descriptor open for writing), with no
// rename that refuses to replace: before, every run there said "cannot be
// locked: Descriptor de archivo no válido" and exited 1.
void TestWorkspaceCreation::manyAccountsAtOnceAreAllKept_data()
{
    QTest::addColumn<bool>("existing");
    QTest::addColumn<bool>("nfs");
    for (const bool nfs : {false, true}) {
        const char *where = nfs ? ", locks as on NFS" : "";
        QTest::addRow("on one workgroup file%s", where) << true << nfs;
        QTest::addRow("making the workgroup file%s", where) << false << nfs;
    }
}

void TestWorkspaceCreation::manyAccountsAtOnceAreAllKept()
{
    QFETCH(bool, existing);
    QFETCH(bool, nfs);
    constexpr int Pairs = 12;
    QTemporaryDir dir;
    QString file = dir.filePath("QV000.MDW");
    if (existing)
        QVERIFY(Workgroup::setAccount(file, "zeladmin", "Qv2001zl", Workgroup::MinIterations));
    QStringList lost;
    for (int pair = 0; pair < Pairs; ++pair) {
        if (!existing)
            file = dir.filePath(QStringLiteral("%1/QV000.MDW").arg(pair));
        QProcess runs[2];
        const QStringList users = {QStringLiteral("uno%1").arg(pair),
                                   QStringLiteral("dos%1").arg(pair)};
        // Both wait for their password on standard input, then get it at
        // once: each starts its work as the other does.
        for (int i = 0; i < 2; ++i) {
            if (nfs)
                withSystemFaults(runs[i], {{"QV_FLOCK_AS_NFS", "1"}, {"QV_REFUSE_NOREPLACE", "1"}});
            runs[i].start(QStringLiteral(QV_ZELADMIN), {"account", file, users[i]});
            QVERIFY(runs[i].waitForStarted());
        }
        for (int i = 0; i < 2; ++i) {
            runs[i].write(users[i].toUtf8() + "2001\n");
            runs[i].closeWriteChannel();
        }
        for (int i = 0; i < 2; ++i)
            QVERIFY(runs[i].waitForBytesWritten() || runs[i].bytesToWrite() == 0);
        for (int i = 0; i < 2; ++i) {
            QVERIFY(runs[i].waitForFinished(60000));
            // A run kept waiting over a second by the other (a busy
            // machine's slow sync) says so, and that is all it says.
            const QString said = QString::fromUtf8(runs[i].readAllStandardError());
            QVERIFY2(said.isEmpty() || said == waitingFor(file), qPrintable(said));
            QCOMPARE(runs[i].exitCode(), 0);
        }
        for (const QString &user : users) {
            if (!holds(file, user))
                lost << user;
        }
        QCOMPARE(entries(QFileInfo(file).absolutePath()), QStringList{"QV000.MDW"});
    }
    QCOMPARE(lost, QStringList());
    QCOMPARE(fileMode(file), 0600);
    if (existing)
        QVERIFY(!Workgroup::verify(file, "zeladmin", "Qv2001zl").isError());
}

// A run that cannot lock the workgroup file says so and fails; the file
// stays as it was. The first file of a folder needs no lock: it is made
// only where none stands yet, so a file system that keeps no locks gets it.
void TestWorkspaceCreation::accountThatCannotBeLockedSaysSo_data()
{
    QTest::addColumn<bool>("existing");
    QTest::addRow("a workgroup file") << true;
    QTest::addRow("no workgroup file yet") << false;
}

void TestWorkspaceCreation::accountThatCannotBeLockedSaysSo()
{
    QFETCH(bool, existing);
    QTemporaryDir dir;
    const QString file = dir.filePath("QV000.MDW");
    if (existing)
        QVERIFY(Workgroup::setAccount(file, "zeladmin", "Qv2001zl", Workgroup::MinIterations));
    const QString before = fileState(file);
    QProcess p;
    withSystemFaults(p, {{"QV_REFUSE_LOCKS", "1"}});
    startAccount(p, file, "otro");
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(entries(dir.path()), QStringList{"QV000.MDW"});
    if (!existing) {
        QCOMPARE(QString::fromUtf8(p.readAllStandardError()), QString());
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(holds(file, "otro"));
        return;
    }
    QCOMPARE(p.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(p.readAllStandardError()),
             "zel-admin: " + file + " cannot be locked: No quedan bloqueos disponibles\n");
    QCOMPARE(fileState(file), before);
}

// Another program that holds a shared lock on the workgroup file (anyone
// whom its mode or ACL lets read it may) keeps zel-admin account waiting
// only for a while: the run says what it waits for, then gives up within
// its patience, exit 1, naming the file, and writes nothing. Also where
// the holder's lock is one of fcntl's kind (a reader's flock on NFS). The
// folder of a file not yet made is locked by nobody: a reader holding it
// keeps no run waiting. Before, root's run waited silently until killed.
void TestWorkspaceCreation::accountWhileAReaderHoldsALock_data()
{
    QTest::addColumn<bool>("existing"); // the lock is on the file, else its folder
    QTest::addColumn<bool>("nfs");      // the reader's lock is of fcntl's kind
    QTest::addRow("on the workgroup file") << true << false;
    QTest::addRow("on the workgroup file, as on NFS") << true << true;
    QTest::addRow("on the folder of a file not yet made") << false << false;
}

void TestWorkspaceCreation::accountWhileAReaderHoldsALock()
{
    QFETCH(bool, existing);
    QFETCH(bool, nfs);
    QTemporaryDir dir;
    const QString file = dir.filePath("QV000.MDW");
    if (existing)
        QVERIFY(Workgroup::setAccount(file, "zeladmin", "Qv2001zl", Workgroup::MinIterations));
    const QString before = fileState(file);
    const QString held = existing ? file : dir.path();
    const int reader = ::open(QFile::encodeName(held).constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(reader >= 0);
    const auto letGo = qScopeGuard([reader] { ::close(reader); });
    if (nfs) {
        struct flock shared = {};
        shared.l_type = F_RDLCK;
        shared.l_whence = SEEK_SET;
        QCOMPARE(::fcntl(reader, F_OFD_SETLK, &shared), 0);
    } else {
        QCOMPARE(::flock(reader, LOCK_SH | LOCK_NB), 0);
    }

    QProcess p;
    if (nfs)
        withSystemFaults(p, {{"QV_FLOCK_AS_NFS", "1"}});
    QElapsedTimer took;
    took.start();
    startAccount(p, file, "otro");
    if (!existing) {
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(QString::fromUtf8(p.readAllStandardError()), QString());
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(holds(file, "otro"));
        return;
    }
    QString said;
    QVERIFY2(says(p, waitingFor(file), &said), qPrintable(said));
    QVERIFY(p.waitForFinished(120000));
    QVERIFY(took.elapsed() >= Workgroup::LockPatienceMs);
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 1);
    QCOMPARE(said + QString::fromUtf8(p.readAllStandardError()), waitingFor(file) + timedOut(file));
    QCOMPARE(fileState(file), before);
    QCOMPARE(entries(dir.path()), QStringList{"QV000.MDW"});
}

// A workgroup file under another process's read lease (what a file server
// on the machine takes for a client that has the file open): zel-admin
// account asks the holder to let go and waits for it as for a lock. A
// holder that lets go lets the account in; one that keeps its lease all
// the patience long makes the run say so and give up, naming the file,
// writing nothing. Before, the run said "Recurso no disponible
// temporalmente" and gave up at once, as soon as it had asked.
void TestWorkspaceCreation::accountOnALeasedWorkgroupFile_data()
{
    QTest::addColumn<bool>("letsGo");
    QTest::addRow("its holder lets go when asked") << true;
    QTest::addRow("its holder keeps it") << false;
}

void TestWorkspaceCreation::accountOnALeasedWorkgroupFile()
{
    QFETCH(bool, letsGo);
    QTemporaryDir dir;
    const QString file = dir.filePath("QV000.MDW");
    QVERIFY(Workgroup::setAccount(file, "zeladmin", "Qv2001zl", Workgroup::MinIterations));
    const QString before = fileState(file);
    LeaseHolder holder(file, letsGo);
    QVERIFY(holder.holds());

    QProcess p;
    QElapsedTimer took;
    took.start();
    startAccount(p, file, "otro");
    // Its password goes out before the test waits outside the event loop.
    QVERIFY(p.waitForStarted(60000));
    QVERIFY(p.waitForBytesWritten(60000) || p.bytesToWrite() == 0);
    QVERIFY(holder.wasAsked());
    QVERIFY(p.waitForFinished(120000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    const QString said = QString::fromUtf8(p.readAllStandardError());
    if (letsGo) {
        // Said only where a busy machine kept the holder over a second.
        QVERIFY2(said.isEmpty() || said == waitingFor(file), qPrintable(said));
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(holds(file, "otro"));
        QVERIFY(!Workgroup::verify(file, "zeladmin", "Qv2001zl").isError());
    } else {
        QCOMPARE(said, waitingFor(file) + timedOut(file));
        QCOMPARE(p.exitCode(), 1);
        QVERIFY(took.elapsed() >= Workgroup::LockPatienceMs);
        QCOMPARE(fileState(file), before);
    }
    QCOMPARE(entries(dir.path()), QStringList{"QV000.MDW"});
}

// A symbolic link to nothing at the workgroup file's name gives way to a
// new file of the user's, as a link at the name of any replaced file does;
// nothing is made where it points.
void TestWorkspaceCreation::accountOnALinkToNothingMakesTheFile()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("QV000.MDW");
    QVERIFY(QFile::link(dir.filePath("ninguno"), file));
    QProcess p;
    startAccount(p, file, "otro");
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(QString::fromUtf8(p.readAllStandardError()), QString());
    QCOMPARE(p.exitCode(), 0);
    QVERIFY(!QFileInfo(file).isSymLink());
    QVERIFY(holds(file, "otro"));
    QCOMPARE(fileMode(file), 0600);
    QCOMPARE(entries(dir.path()), QStringList{"QV000.MDW"});
}

// zel-admin account, by the workgroup file's owner or by root, keeps the
// file's ACL and user attribute as they were, and a colleague the ACL keeps
// out still cannot read the accounts' hashes. Before, the new file took the
// old owner, group and mode only.
void TestWorkspaceCreation::accountKeepsTheAccessRules_data()
{
    QTest::addColumn<bool>("asOwner");
    QTest::addRow("the owner's run") << true;
    QTest::addRow("root's run") << false;
}

void TestWorkspaceCreation::accountKeepsTheAccessRules()
{
    QFETCH(bool, asOwner);
    if (::geteuid() != 0)
        QSKIP("the colleagues of the ACL need root");
    QTemporaryDir dir;
    QVERIFY(setFileMode(dir.path(), 0755));
    const QString folder = dir.filePath("zel");
    QVERIFY(QDir().mkdir(folder));
    const QString file = folder + "/QV000.MDW";
    QVERIFY(Workgroup::setAccount(file, "zeladmin", "Qv2001zl", Workgroup::MinIterations));
    for (const QString &path : {folder, file})
        QVERIFY(::chown(QFile::encodeName(path).constData(), Nobody, Nobody) == 0);
    QVERIFY(setFileMode(file, 0644));
    QVERIFY(setAccessRules(file, ColleaguesAcl, "user.origen", "contabilidad"));
    const QString before = accessRules(file);

    QProcess p;
    if (asOwner) {
        runAsNobody(p);
    }
    startAccount(p, file, "otro");
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(QString::fromUtf8(p.readAllStandardError()), QString());
    QCOMPARE(p.exitCode(), 0);
    QVERIFY(holds(file, "otro"));
    QCOMPARE(accessRules(file), before);
    QCOMPARE(QFileInfo(file).ownerId(), Nobody);
    QVERIFY(readableBy(file, LetIn));
    QVERIFY(!readableBy(file, KeptOut));
    QCOMPARE(entries(folder), QStringList{"QV000.MDW"});
}

// A workgroup file whose access rules cannot be carried to its new file
// (an attribute the file system refuses to set) is not replaced, and
// zel-admin says that its access rules could not be kept, with the reason.
// Before, it gave the reason alone, which read as a file the administrator
// may not write.
void TestWorkspaceCreation::accountThatCannotKeepTheAccessRulesSaysSo()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("QV000.MDW");
    QVERIFY(Workgroup::setAccount(file, "zeladmin", "Qv2001zl", Workgroup::MinIterations));
    QVERIFY(setAccessRules(file, ColleaguesAcl, "user.origen", "contabilidad"));
    const QString before = fileState(file) + u'\n' + accessRules(file);
    QProcess p;
    withSystemFaults(p, {{"QV_REFUSE_XATTR", "user."}});
    startAccount(p, file, "otro");
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(p.readAllStandardError()),
             "zel-admin: " + file +
                 ": no se pudieron conservar las reglas de acceso del archivo: Operación no "
                 "soportada\n");
    QCOMPARE(fileState(file) + u'\n' + accessRules(file), before);
    QCOMPARE(entries(dir.path()), QStringList{"QV000.MDW"});
}

// A look at the workgroup file about to be replaced that fails (an
// input/output error) leaves it as it was: its bytes, owner, mode, ACL
// and user attribute, and zel-admin says why and exits 1. Before, the
// failed look was taken for "nothing there": root's run made the file
// root's, owner-only, without its ACL entries or attribute, and its owner
// could no longer read it. The looks are the one when the new file is
// made and the one just before its rename, which see a link as a link
// (lstat), and the looks that follow one (stat): before the lock, and
// after it, to see whether another run replaced the file meanwhile. Before,
// a failed look after the lock was taken for "replaced": the run took its
// turn again at once, and where the look kept failing, for ever.
void TestWorkspaceCreation::accountWhoseLookAtTheFileFailsKeepsIt_data()
{
    QTest::addColumn<QString>("look"); // LSTAT or STAT
    QTest::addColumn<QString>("at");   // which look fails; every one when empty
    QTest::addRow("the look when the new file is made") << "LSTAT"
                                                        << "1";
    QTest::addRow("the look just before its rename") << "LSTAT"
                                                     << "2";
    QTest::addRow("every look at a link") << "LSTAT"
                                          << "";
    QTest::addRow("the look before the lock") << "STAT"
                                              << "1";
    QTest::addRow("the look after the lock") << "STAT"
                                             << "2";
}

void TestWorkspaceCreation::accountWhoseLookAtTheFileFailsKeepsIt()
{
    QFETCH(QString, look);
    QFETCH(QString, at);
    QTemporaryDir dir;
    QVERIFY(setFileMode(dir.path(), 0755));
    const QString folder = dir.filePath("zel");
    QVERIFY(QDir().mkdir(folder));
    const QString file = folder + "/QV000.MDW";
    QVERIFY(Workgroup::setAccount(file, "zeladmin", "Qv2001zl", Workgroup::MinIterations));
    if (::geteuid() == 0) {
        for (const QString &path : {folder, file})
            QVERIFY(::chown(QFile::encodeName(path).constData(), Nobody, Nobody) == 0);
    }
    QVERIFY(setFileMode(file, 0640));
    QVERIFY(setAccessRules(file, ColleaguesAcl, "user.origen", "contabilidad"));
    const QString before = fileState(file) + u'\n' + accessRules(file);

    QProcess p;
    withSystemFaults(p,
                     {{"QV_FAIL_" + look + "_OF", "/QV000.MDW"}, {"QV_FAIL_" + look + "_AT", at}});
    startAccount(p, file, "otro");
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromUtf8(p.readAllStandardError()),
             "zel-admin: " + file + ": Error de entrada/salida\n");
    QCOMPARE(p.exitCode(), 1);
    QCOMPARE(fileState(file) + u'\n' + accessRules(file), before);
    QCOMPARE(entries(folder), QStringList{"QV000.MDW"});
}

// zel-admin account whose workgroup file's folder cannot be made says
// why. Before, it said "No existe el archivo o la carpeta" of the file.
void TestWorkspaceCreation::accountInAFolderThatCannotBeMadeSaysWhy()
{
    QTemporaryDir dir;
    QVERIFY(setFileMode(dir.path(), 0555));
    const QString folder = dir.filePath("zel");
    const QString file = folder + "/QV000.MDW";
    QProcess p;
    if (::geteuid() == 0)
        runAsNobody(p);
    startAccount(p, file, "otro");
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromUtf8(p.readAllStandardError()),
             "zel-admin: cannot create the folder " + folder + ": Permiso denegado\n");
    QCOMPARE(p.exitCode(), 1);
    QCOMPARE(entries(dir.path()), QStringList());
}

// A workgroup file whose read fails midway (an input/output error after
// some bytes, at a line's end or within a line) is left byte for byte, and
// zel-admin account says why and exits 1. Before, erring at a line's end
// exited 0 and wrote the file back with the accounts read before the
// error alone: erring right after the header line, every account was gone
// but the new one. A read that gives the whole file before it errs has
// read it all.
void TestWorkspaceCreation::accountWhoseReadFailsMidwayKeepsTheFile_data()
{
    QTest::addColumn<int>("line"); // the error comes after so many whole lines
    QTest::addColumn<int>("more"); // and so many bytes of the next
    QTest::addRow("at the first byte") << 0 << 0;
    QTest::addRow("right after the header line") << 1 << 0;
    QTest::addRow("right after the first account") << 2 << 0;
    QTest::addRow("right after the fourth account") << 5 << 0;
    QTest::addRow("within the third account") << 3 << 20;
}

void TestWorkspaceCreation::accountWhoseReadFailsMidwayKeepsTheFile()
{
    QFETCH(int, line);
    QFETCH(int, more);
    QTemporaryDir dir;
    const QString file = dir.filePath("QV000.MDW");
    const QStringList users = {"zeladmin", "ana", "beto", "carla", "dora"};
    for (const QString &user : users)
        QVERIFY(Workgroup::setAccount(file, user, user + "2001", Workgroup::MinIterations));
    QFile bytes(file);
    QVERIFY(bytes.open(QIODevice::ReadOnly));
    const QByteArray whole = bytes.readAll();
    qsizetype after = 0;
    for (int i = 0; i < line; ++i)
        after = whole.indexOf('\n', after) + 1;
    after += more;
    QVERIFY(after > 0 || line == 0);
    QVERIFY(after < whole.size());
    const QString before = fileState(file);

    QProcess p;
    withSystemFaults(
        p, {{"QV_FAIL_READ_OF", "/QV000.MDW"}, {"QV_FAIL_READ_AFTER", QString::number(after)}});
    startAccount(p, file, "nuevo");
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromUtf8(p.readAllStandardError()),
             "zel-admin: " + file + ": Error de entrada/salida\n");
    QCOMPARE(p.exitCode(), 1);
    QCOMPARE(fileState(file), before);
    QCOMPARE(entries(dir.path()), QStringList{"QV000.MDW"});
    for (const QString &user : users)
        QVERIFY2(holds(file, user), qPrintable(user));
}

namespace {

// What zel-admin workspace writes into a workspace's settings file.
QStringList settingsOf(const QString &root)
{
    const IniFile ini(root + "/windows/QV000.INI");
    QStringList keys;
    for (const char *key :
         {"SysPath", "DBPath", "DBName", "SysUser", "WorkgroupUser", "WorkgroupPassword"})
        keys << QString::fromLatin1(key) + u'=' + ini.value("Options", QString::fromLatin1(key));
    return keys;
}

QStringList wholeSettings(const QString &root)
{
    const QString program = QDir(root).absoluteFilePath("program") + u'/';
    return {"SysPath=" + program, "DBPath=" + program,      "DBName=QV935.db",
            "SysUser=ADMIN",      "WorkgroupUser=zeladmin", "WorkgroupPassword=Qv2001zl"};
}

} // namespace

// zel-admin workspace that fails or is killed while it makes the settings
// file leaves none (it exits non-zero) or a whole one (it exits 0), and
// the next run makes a workspace that can be used, every key written.
// Before, the file was made empty and then written key by key: a write
// that failed (its reading of the file again, its rename) or a kill left
// an empty file or one with some keys, and the next run kept it and said
// it had made the workspace; Qv935 then stopped at every start.
void TestWorkspaceCreation::workspaceThatFailsLeavesNoSettingsFile_data()
{
    QTest::addColumn<QStringList>("faults"); // variable, value, ...
    QTest::addRow("its rename fails")
        << QStringList{"QV_FAIL_RENAME_TO", "/QV000.INI", "QV_FAIL_RENAME_ERRNO", "5"};
    QTest::addRow("killed at its rename")
        << QStringList{"QV_FAIL_RENAME_TO", "/QV000.INI", "QV_KILL_AT_RENAME", "1"};
    QTest::addRow("its reading before a key is written fails")
        << QStringList{"QV_FAIL_OPEN_OF", "/QV000.INI", "QV_FAIL_OPEN_AT", "2"};
}

void TestWorkspaceCreation::workspaceThatFailsLeavesNoSettingsFile()
{
    QFETCH(QStringList, faults);
    QTemporaryDir dir;
    const QString root = dir.filePath("ws");
    const QString settings = root + "/windows/QV000.INI";
    QProcess failing;
    startWorkspaceWithFaults(failing, root, faults);
    QVERIFY(failing.waitForFinished(60000));
    const bool made = failing.exitStatus() == QProcess::NormalExit && failing.exitCode() == 0;
    if (made)
        QCOMPARE(settingsOf(root), wholeSettings(root));
    else
        QVERIFY2(!QFileInfo::exists(settings), qPrintable(fileState(settings)));

    QString next;
    QCOMPARE(runWorkspace(root, {"--empty"}, &next), 0);
    QCOMPARE(next, QString());
    QCOMPARE(settingsOf(root), wholeSettings(root));
    QCOMPARE(fileMode(settings), 0600);
    QCOMPARE(entries(root + "/windows"), QStringList{"QV000.INI"});
}

namespace {

// The bytes of a settings file holding the whole settings of a workspace
// in `root`, but with `key` set to `value` ("(none)": no line for it).
QByteArray settingsWith(const QString &root, const QString &key, const QString &value)
{
    QByteArray bytes = "[Options]\n";
    for (const QString &line : wholeSettings(root)) {
        const QString name = line.section(u'=', 0, 0);
        if (name != key)
            bytes += line.toUtf8() + '\n';
        else if (value != u"(none)")
            bytes += (name + u'=' + value).toUtf8() + '\n';
    }
    return bytes;
}

// Whether the summary writer's start (which writes nothing into the
// settings file) reads `settings` and logs on without a word.
bool logsOn(const QString &settings)
{
    const QString here = QDir::currentPath();
    const auto back = qScopeGuard([&] { QDir::setCurrent(here); });
    RecordingMessageSink messages;
    Session s{IniFile(settings)};
    s.messages = &messages;
    return LeerConfiguracion(s, SettingsReader::Summary) && AbrirBase(s, SettingsReader::Summary) &&
           messages.shown.isEmpty();
}

// Whether the database `file` holds the program's tables.
bool hasTheTables(const QString &file)
{
    Database db;
    return !db.openUnchecked(file, false).isError() && !db.checkSchema().isError();
}

} // namespace

// A settings file that stands there is the user's, and is kept byte for
// byte whenever the programs can start from it: an empty DBPath leaves
// DBName alone, taken in the program folder; an empty SysUser leaves the
// user empty; an empty WorkgroupPassword matches an account made with an
// empty password, and the workgroup file made beside it holds the account
// it names. Before, any of them empty was named as missing, the run exited
// 1 and ./run stopped before Qv935 started.
void TestWorkspaceCreation::workspaceKeepsSettingsTheProgramsStartFrom_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addRow("an empty DBPath") << "DBPath"
                                     << "";
    QTest::addRow("no DBPath") << "DBPath"
                               << "(none)";
    QTest::addRow("an empty SysUser") << "SysUser"
                                      << "";
    QTest::addRow("an empty WorkgroupPassword") << "WorkgroupPassword"
                                                << "";
    QTest::addRow("another workgroup account") << "WorkgroupUser"
                                               << "contador";
}

void TestWorkspaceCreation::workspaceKeepsSettingsTheProgramsStartFrom()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QTemporaryDir dir;
    const QString root = dir.filePath("ws");
    const QString settings = root + "/windows/QV000.INI";
    QVERIFY(QDir().mkpath(root + "/windows"));
    QVERIFY(makeFile(settings, 0600, settingsWith(root, key, value)));
    const QString before = fileState(settings);
    QString said;
    QCOMPARE(runWorkspace(root, {"--empty"}, &said), 0);
    QCOMPARE(said, QString());
    QCOMPARE(fileState(settings), before);
    QVERIFY(logsOn(settings));
    // Once more, on the whole workspace.
    QCOMPARE(runWorkspace(root, {"--empty"}, &said), 0);
    QCOMPARE(said, QString());
    QCOMPARE(fileState(settings), before);
}

// A settings file without a value no start can use is named with what to
// fill in, the run exits 1, and nothing is written: no settings file, no
// workgroup file, no database.
void TestWorkspaceCreation::workspaceNamesSettingsNoStartCanUse_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("lacks");
    QTest::addRow("empty") << QByteArray() << "SysPath, DBName, WorkgroupUser";
    QTest::addRow("no section [Options]")
        << QByteArray("[Otras]\nSysPath=/x/\nDBName=QV935.db\nWorkgroupUser=zeladmin\n")
        << "SysPath, DBName, WorkgroupUser";
    QTest::addRow("with its first two keys")
        << QByteArray("[Options]\nSysPath=/x/\nDBPath=/x/\n") << "DBName, WorkgroupUser";
    QTest::addRow("blanks for a program folder")
        << QByteArray("[Options]\nSysPath=   \nDBName=QV935.db\nWorkgroupUser=zeladmin\n")
        << "SysPath";
    QTest::addRow("an empty database name")
        << QByteArray("[Options]\nSysPath=/x/\nDBPath=/x/\nDBName=\nWorkgroupUser=zeladmin\n")
        << "DBName";
}

void TestWorkspaceCreation::workspaceNamesSettingsNoStartCanUse()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, lacks);
    QTemporaryDir dir;
    const QString settings = dir.filePath("windows/QV000.INI");
    QVERIFY(QDir().mkpath(dir.filePath("windows")));
    QVERIFY(makeFile(settings, 0600, bytes));
    const QString before = fileState(settings);
    QString said;
    QCOMPARE(runWorkspace(dir.path(), {"--empty"}, &said), 1);
    QCOMPARE(said, "zel-admin: " + settings + " cannot be started from: it has no value for " +
                       lacks +
                       " in section [Options]; fill in what is missing, or remove the file and "
                       "run again to make a new one with the demo values\n");
    QCOMPARE(fileState(settings), before);
    QCOMPARE(entries(dir.filePath("program")), (QStringList{"RPT", "TMP"}));
}

// Something other than a regular file at the settings file's or the
// database's name is told as what it is, and left as it is. Before, a
// settings file of the kind read as a file without any key and was named
// as lacking all six, and the database's was told "No se encuentra el
// archivo", as if nothing stood there. Nothing is made where a link
// points: the workspace never spreads outside its folder.
void TestWorkspaceCreation::workspaceTellsWhatStandsAtAFilesName_data()
{
    QTest::addColumn<QString>("file"); // from the workspace's folder
    QTest::addColumn<QString>("as");   // what the programs want there
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    const QList<std::pair<QString, QString>> files = {{"windows/QV000.INI", "the settings file"},
                                                      {"program/QV935.db", "the database"}};
    for (const auto &[file, as] : files) {
        const QString which = QFileInfo(file).fileName();
        QTest::addRow("a FIFO at %s", qPrintable(which)) << file << as << "fifo"
                                                         << "No es un archivo común";
        QTest::addRow("a folder at %s", qPrintable(which)) << file << as << "folder"
                                                           << "Es una carpeta";
        QTest::addRow("a link to a device at %s", qPrintable(which))
            << file << as << "link to a device"
            << "No es un archivo común";
        QTest::addRow("a link to nothing at %s", qPrintable(which))
            << file << as << "link to nothing"
            << "it is a symbolic link to %1: No existe el archivo o la carpeta";
    }
}

void TestWorkspaceCreation::workspaceTellsWhatStandsAtAFilesName()
{
    QFETCH(QString, file);
    QFETCH(QString, as);
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(file);
    const QString target = dir.filePath("elsewhere");
    const bool settings = file.startsWith(u"windows/");
    QString said;
    // The database's name is looked at in a workspace that has the rest.
    if (!settings) {
        QCOMPARE(runWorkspace(dir.path(), {"--empty"}, &said), 0);
        QVERIFY(QFile::remove(path));
    }
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    if (kind == u"link to a device") {
        if (!makeNonRegularFile("device", target))
            QSKIP("a device needs the right to make one (run as root)");
        QVERIFY(QFile::link(target, path));
    } else if (kind == u"link to nothing") {
        QVERIFY(QFile::link(target, path));
    } else {
        QVERIFY(makeNonRegularFile(kind, path));
    }
    const QString before = fileState(path);
    QCOMPARE(runWorkspace(dir.path(), {"--empty"}, &said), 1);
    QCOMPARE(said, "zel-admin: cannot use " + path + " as " + as + ": " +
                       reason.replace("%1", target) + u'\n');
    QCOMPARE(fileState(path), before);
    QVERIFY(!QFileInfo::exists(target) || kind == u"link to a device");
    const QStringList program =
        settings ? QStringList{"RPT", "TMP"} : QStringList{"QV000.MDW", "QV935.db", "RPT", "TMP"};
    QCOMPARE(entries(dir.filePath("program")), program);
}

// --user on a workspace whose settings file stands changes nothing in it,
// and the run says so. Before, it exited 0 without a word.
void TestWorkspaceCreation::workspaceSaysThatItKeptTheUserOfTheSettings()
{
    QTemporaryDir dir;
    const QString settings = dir.filePath("windows/QV000.INI");
    QString said;
    QCOMPARE(runWorkspace(dir.path(), {"--empty"}, &said), 0);
    const QString before = fileState(settings);
    QCOMPARE(runWorkspace(dir.path(), {"--empty", "--user", "CONTADOR"}, &said), 0);
    QCOMPARE(said, "zel-admin: kept the settings file " + settings +
                       " as it stands; --user was not applied\n");
    QCOMPARE(fileState(settings), before);
    QCOMPARE(IniFile(settings).value("Options", "SysUser"), QString("ADMIN"));
}

// Runs started at once on a new folder each build the database under a
// name of their own; the first to finish names it and the others go on
// with it: every run exits 0 on a database with its tables, and so does a
// later one. Before, all built it under one name and removed each other's
// log, which still held the schema: one run named a bare file and exited
// 0, another failed without a reason, and every later run kept the bare
// file while Qv935 stopped at each start.
void TestWorkspaceCreation::workspacesMadeAtOnceHaveTheirTables()
{
    constexpr int Rounds = 4;
    constexpr int AtOnce = 3;
    for (int round = 0; round < Rounds; ++round) {
        QTemporaryDir dir;
        const QString root = dir.filePath("ws");
        QList<QProcess *> runs;
        const auto cleanup = qScopeGuard([&] { qDeleteAll(runs); });
        for (int i = 0; i < AtOnce; ++i) {
            runs << new QProcess;
            runs.last()->start(QStringLiteral(QV_ZELADMIN), {"workspace", root});
        }
        for (QProcess *run : std::as_const(runs)) {
            QVERIFY(run->waitForFinished(120000));
            QCOMPARE(QString::fromUtf8(run->readAllStandardError()), QString());
            QCOMPARE(run->exitCode(), 0);
        }
        const QString database = root + "/program/QV935.db";
        QVERIFY2(hasTheTables(database), qPrintable(QString("round %1").arg(round)));
        QString said;
        QCOMPARE(runWorkspace(root, {}, &said), 0);
        QVERIFY(hasTheTables(database));
        QVERIFY(logsOn(root + "/windows/QV000.INI"));
        QCOMPARE(entries(root + "/program"), (QStringList{"QV000.MDW", "QV935.db", "RPT", "TMP"}));
    }
}

// A run held between making its build folder and locking it, while
// another run clears the program folder and makes the database, takes
// another folder and goes on with the database the other made: both exit
// 0 without a word, and the database is whole. Before, the other run took
// the held run's folder for one a killed run left and removed it, and the
// held run stopped with "cannot create …: No existe el archivo o la
// carpeta".
void TestWorkspaceCreation::workspaceHeldBeforeItsBuildFolderIsLocked()
{
    QTemporaryDir dir;
    const QString root = dir.filePath("ws");
    const QString database = root + "/program/QV935.db";
    HeldProgram held;
    QVERIFY(held.isValid());
    QProcess first;
    startWorkspaceWithFaults(first, root,
                             {"QV_HOLD_FOLDER_OF", ".QV935.db.~qv935aside~",
                              "QV_HOLD_AT_FOLDER_OPEN", QString::fromLatin1(held.descriptor())});
    QVERIFY(first.waitForStarted());
    held.started();
    const auto endFirst = qScopeGuard([&] {
        if (first.state() != QProcess::NotRunning) {
            first.kill();
            first.waitForFinished();
        }
    });
    QVERIFY(held.waitHeld(120000));

    QString said;
    QCOMPARE(runWorkspace(root, {"--empty"}, &said), 0);
    QCOMPARE(said, QString());
    const auto inode = [&] {
        struct stat st;
        return ::stat(QFile::encodeName(database).constData(), &st) == 0 ? st.st_ino : 0;
    };
    const ino_t made = inode();
    QVERIFY(made != 0);
    QVERIFY(held.release());
    QVERIFY(first.waitForFinished(120000));
    QCOMPARE(QString::fromUtf8(first.readAllStandardError()), QString());
    QCOMPARE(first.exitStatus(), QProcess::NormalExit);
    QCOMPARE(first.exitCode(), 0);
    QCOMPARE(inode(), made);
    QVERIFY(hasTheTables(database));
    QCOMPARE(entries(root + "/program"), (QStringList{"QV000.MDW", "QV935.db", "RPT", "TMP"}));
}

// A run that cannot make the database says why and leaves none at its
// name (or, where it was killed after naming it, a whole one); the next
// run makes it, and clears what a killed run left beside it. The database
// is never read back to be copied: a read that fails midway takes nothing
// from it. Before, a killed run left its build folder in the temporary
// folder for good, and a copy whose read failed after 16 bytes left a
// database of 16 bytes at the name that every later run stopped at.
void TestWorkspaceCreation::workspaceThatFailsLeavesNoDatabase_data()
{
    QTest::addColumn<QStringList>("faults"); // variable, value, ...
    QTest::addColumn<QString>("reason");     // what a run that fails says
    QTest::addRow("its naming fails")
        << QStringList{"QV_FAIL_RENAME_TO", "/QV935.db", "QV_FAIL_RENAME_ERRNO", "5"}
        << "Error de entrada/salida";
    QTest::addRow("killed at its naming")
        << QStringList{"QV_FAIL_RENAME_TO", "/QV935.db", "QV_KILL_AT_RENAME", "1"} << QString();
    QTest::addRow("a read of what was built fails midway")
        << QStringList{"QV_FAIL_READ_OF", "/QV935.db", "QV_FAIL_READ_AFTER", "16"} << QString();
}

void TestWorkspaceCreation::workspaceThatFailsLeavesNoDatabase()
{
    QFETCH(QStringList, faults);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString root = dir.filePath("ws");
    const QString database = root + "/program/QV935.db";
    // Nothing is made outside the workspace, in the temporary folder least.
    const QString temporary = dir.filePath("tmp");
    QVERIFY(QDir().mkdir(temporary));
    QProcess failing;
    startWorkspaceWithFaults(failing, root, faults + QStringList{"TMPDIR", temporary});
    QVERIFY(failing.waitForFinished(120000));
    QCOMPARE(entries(temporary), QStringList());
    const QString said = QString::fromUtf8(failing.readAllStandardError());
    if (failing.exitStatus() == QProcess::NormalExit && failing.exitCode() == 0) {
        QVERIFY(hasTheTables(database));
    } else {
        QVERIFY2(!QFileInfo::exists(database), qPrintable(fileState(database)));
        if (!reason.isEmpty()) {
            QCOMPARE(failing.exitCode(), 1);
            QCOMPARE(said, "zel-admin: cannot create " + database + ": " + reason + u'\n');
        }
    }

    QString next;
    QCOMPARE(runWorkspace(root, {"--empty"}, &next), 0);
    QCOMPARE(next, QString());
    QVERIFY(hasTheTables(database));
    QCOMPARE(fileMode(database), 0600);
    QCOMPARE(entries(root + "/program"), (QStringList{"QV000.MDW", "QV935.db", "RPT", "TMP"}));
}

// A database that stands without the program's tables (what two runs at
// once left before, or another program's file) is kept as it is but
// named, and the run exits 1: the programs cannot log on to it.
void TestWorkspaceCreation::workspaceNamesADatabaseWithoutTables_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addRow("an empty file") << "empty";
    QTest::addRow("a bare database in WAL mode") << "bare";
    QTest::addRow("another program's database") << "other";
    QTest::addRow("a text file") << "text";
}

void TestWorkspaceCreation::workspaceNamesADatabaseWithoutTables()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString root = dir.filePath("ws");
    const QString database = root + "/program/QV935.db";
    QVERIFY(QDir().mkpath(root + "/program"));
    if (kind == u"empty") {
        QVERIFY(makeFile(database, 0600));
    } else if (kind == u"text") {
        QVERIFY(makeFile(database, 0600, "Notas del contador sobre la declaración 2001\n"));
    } else {
        Database db;
        QVERIFY_DB(db.openUnchecked(database, true));
        QVERIFY_DB(db.exec("PRAGMA journal_mode = WAL"));
        if (kind == u"other")
            QVERIFY_DB(db.exec("CREATE TABLE otra (x)"));
    }
    const QString before = fileState(database);
    QString said;
    QCOMPARE(runWorkspace(root, {"--empty"}, &said), 1);
    QCOMPARE(said, "zel-admin: " + database +
                       " is kept as it is, but the programs cannot use it: El archivo '" +
                       database +
                       "' no es una base de datos de la declaración. Move it aside and run again "
                       "to make a new one\n");
    QCOMPARE(fileState(database), before);
}

namespace {

// What a start of the summary writer says of the workspace whose settings
// file is `settings` when it cannot log on, as the ordinary user where
// `ordinary`: the logon's message, or empty.
QString logonSays(const QString &settings, bool ordinary)
{
    return answerOfChild([&] {
        if (ordinary && !becomeOrdinaryUser())
            return QStringLiteral("(could not become the ordinary user)");
        RecordingMessageSink messages;
        Session s{IniFile(settings)};
        s.messages = &messages;
        if (LeerConfiguracion(s, SettingsReader::Summary))
            AbrirBase(s, SettingsReader::Summary);
        return messages.lastText();
    });
}

} // namespace

// A database the programs cannot use for what the user may do with it is
// named in the words a start of either program says of it, and the run
// exits 1; the advice to move it aside and make a new one is kept for what
// is no database of the program, since a user who follows it here would
// swap the declarations for the demo data. The check leaves nothing beside
// a database the user may only read. Before, the run said "No se puede
// abrir el archivo de la base de datos. Move it aside..." of a file of
// mode 000 or in a folder the user may not write, and said nothing of one
// of mode 0400 or with another user's log beside it, while every start
// refused it as read-only.
void TestWorkspaceCreation::workspaceSaysWhatALogonSaysOfTheDatabase_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addRow("mode 000") << "000";
    QTest::addRow("mode 0400") << "0400";
    QTest::addRow("a program folder the user may not write") << "folder";
    QTest::addRow("another user's log beside it") << "log";
}

void TestWorkspaceCreation::workspaceSaysWhatALogonSaysOfTheDatabase()
{
    QFETCH(QString, kind);
    if (kind == u"log" && ::geteuid() != 0)
        QSKIP("another user's file needs root to make");
    QTemporaryDir dir;
    QVERIFY(setFileMode(dir.path(), 0755));
    const QString root = dir.filePath("ws");
    const QString program = root + "/program";
    const QString database = program + "/QV935.db";
    QString said;
    QCOMPARE(runWorkspace(root, {"--empty"}, &said), 0);
    QVERIFY(giveToOrdinaryUser(root));
    // An ordinary user's test could not clear a closed folder after it.
    const auto reopen = qScopeGuard([&] { setFileMode(program, 0755); });
    if (kind == u"000")
        QVERIFY(setFileMode(database, 0));
    else if (kind == u"0400")
        QVERIFY(setFileMode(database, 0400));
    else if (kind == u"folder")
        QVERIFY(setFileMode(program, 0555));
    else
        QVERIFY(makeFile(database + "-wal", 0644)); // root's
    const QString before = fileState(database);
    const QStringList there = entries(program);

    const QString logon = logonSays(root + "/windows/QV000.INI", true);
    const qsizetype end = logon.lastIndexOf(u'\n');
    QVERIFY2(end > 0, qPrintable(logon));
    const QString words = logon.left(end);
    QCOMPARE(logon.mid(end), QStringLiteral("\n 8"));
    QVERIFY2(words.contains("solo lectura"), qPrintable(words));
    QCOMPARE(runWorkspace(root, {"--empty"}, &said, true), 1);
    QCOMPARE(said, "zel-admin: " + database +
                       " is kept as it is, but the programs cannot use it: " + words + u'\n');
    QCOMPARE(fileState(database), before);
    QCOMPARE(entries(program), there);
}

// A database another program holds for itself alone is in use, not
// faulty: the run keeps it without a word and exits 0.
void TestWorkspaceCreation::workspaceKeepsADatabaseAnotherProgramHolds()
{
    QTemporaryDir dir;
    const QString root = dir.filePath("ws");
    QString said;
    QCOMPARE(runWorkspace(root, {"--empty"}, &said), 0);
    Database holder;
    QVERIFY_DB(holder.openUnchecked(root + "/program/QV935.db", false));
    QVERIFY_DB(holder.exec("PRAGMA locking_mode = EXCLUSIVE"));
    QVERIFY_DB(holder.exec("CREATE TABLE retenida (x)"));
    QCOMPARE(runWorkspace(root, {"--empty"}, &said), 0);
    QCOMPARE(said, QString());
}

// The database is built in the program folder, under a hidden name of the
// run's own: the system's temporary folder plays no part. A TMPDIR that
// does not exist, is no folder, may not be written or lies on a full disk
// changes nothing, and nothing is made there or at the root of the file
// system. Before, the run failed in each ("Permiso denegado", "El disco de
// la base de datos está lleno" naming the program folder), or built it in
// "/zel-admin-XXXXXX".
void TestWorkspaceCreation::workspaceIsMadeWhateverTheTemporaryFolder_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addRow("a folder that does not exist") << "missing";
    QTest::addRow("a file") << "file";
    QTest::addRow("a folder the user may not write") << "closed";
    QTest::addRow("a folder on a full disk") << "full";
}

void TestWorkspaceCreation::workspaceIsMadeWhateverTheTemporaryFolder()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QVERIFY(setFileMode(dir.path(), 0755));
    const QString root = dir.filePath("ws");
    QString temporary = dir.filePath("tmp");
    std::unique_ptr<SmallDisk> disk;
    if (kind == u"file") {
        QVERIFY(makeFile(temporary, 0600, "no soy una carpeta"));
    } else if (kind == u"closed") {
        QVERIFY(QDir().mkdir(temporary));
        QVERIFY(setFileMode(temporary, 0555));
    } else if (kind == u"full") {
        disk = std::make_unique<SmallDisk>(1);
        if (!disk->isMounted())
            QSKIP("a full disk needs a tmpfs mount (run as root)");
        QVERIFY(setFileMode(disk->path(), 01777));
        QVERIFY(disk->fill());
        temporary = disk->path();
    }
    QVERIFY(QDir().mkdir(root));
    QVERIFY(giveToOrdinaryUser(root));
    const QStringList atTheRoot = entries("/");
    const QStringList inTemporary = entries(temporary);
    QProcessEnvironment env;
    env.insert("TMPDIR", temporary);
    QString said;
    QCOMPARE(runWorkspace(root, {"--empty"}, &said, true, env), 0);
    QCOMPARE(said, QString());
    QVERIFY(hasTheTables(root + "/program/QV935.db"));
    QCOMPARE(entries(root + "/program"), (QStringList{"QV000.MDW", "QV935.db", "RPT", "TMP"}));
    QCOMPARE(entries(temporary), inTemporary);
    QCOMPARE(entries("/"), atTheRoot);
}

// A program folder on a disk too full for the database: the run names the
// database and the reason, leaves none at its name and nothing hidden
// beside it, and the next run with room makes it. Before, it was built
// elsewhere and its copy failed midway, or it was made whole and then
// named as a database to move aside.
void TestWorkspaceCreation::workspaceOnAFullDiskMakesNoDatabase()
{
    SmallDisk disk(1);
    if (!disk.isMounted())
        QSKIP("a full disk needs a tmpfs mount (run as root)");
    const QString root = disk.path() + "/ws";
    const QString program = root + "/program";
    const QString database = program + "/QV935.db";
    QString said;
    QCOMPARE(runWorkspace(root, {"--empty"}, &said), 0);
    QVERIFY(QFile::remove(database));
    QVERIFY(disk.leave(16 * 1024));
    QCOMPARE(runWorkspace(root, {"--empty"}, &said), 1);
    QVERIFY2(said.startsWith("zel-admin: cannot create " + database + ": "), qPrintable(said));
    QVERIFY2(said.contains("lleno") || said.contains("No queda espacio"), qPrintable(said));
    QCOMPARE(entries(program), (QStringList{"QV000.MDW", "RPT", "TMP"}));

    QVERIFY(disk.free());
    QCOMPARE(runWorkspace(root, {"--empty"}, &said), 0);
    QCOMPARE(said, QString());
    QVERIFY(hasTheTables(database));
    QCOMPARE(entries(program), (QStringList{"QV000.MDW", "QV935.db", "RPT", "TMP"}));
}

// zel-admin refuses a word it does not know, with the usage, exit 2, and
// makes nothing; --help prints the usage and makes nothing. Before,
// "workspace --help" made a workspace in a folder named "--help", and a
// mistyped --empty was passed over (the demo data was loaded).
void TestWorkspaceCreation::commandLineIsChecked_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("error"); // the line before the usage
    QTest::addRow("--help") << QStringList{"--help"} << 0 << QString();
    QTest::addRow("workspace --help") << QStringList{"workspace", "--help"} << 0 << QString();
    QTest::addRow("a mistyped option")
        << QStringList{"workspace", "ws", "--empyt"} << 2 << "zel-admin: Unknown option 'empyt'.";
    QTest::addRow("an option of workspace given to account")
        << QStringList{"account", "QV000.MDW", "otro", "--empty"} << 2
        << "zel-admin: --user and --empty are options of workspace";
    QTest::addRow("a word too many") << QStringList{"workspace", "ws", "otra"} << 2 << QString();
    QTest::addRow("an empty user")
        << QStringList{"workspace", "ws", "--user", ""} << 2 << "zel-admin: --user needs a name";
    QTest::addRow("an empty workgroup file name")
        << QStringList{"account", "", "otro"} << 2 << "zel-admin: the workgroup file needs a name";
}

void TestWorkspaceCreation::commandLineIsChecked()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, error);
    const QString usage = "usage: zel-admin workspace DIR [--user NAME] [--empty]\n"
                          "       zel-admin account MDW-FILE USER   (password on stdin)\n";
    QTemporaryDir dir;
    QProcess p;
    p.setWorkingDirectory(dir.path());
    p.start(QStringLiteral(QV_ZELADMIN), arguments);
    p.closeWriteChannel();
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), exitCode);
    if (exitCode == 0) {
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()), usage);
        QCOMPARE(QString::fromUtf8(p.readAllStandardError()), QString());
    } else {
        QCOMPARE(QString::fromUtf8(p.readAllStandardError()),
                 (error.isEmpty() ? QString() : error + u'\n') + usage);
    }
    QCOMPARE(entries(dir.path()), QStringList());
}

QTEST_GUILESS_MAIN(TestWorkspaceCreation)
#include "tst_workspace.moc"
