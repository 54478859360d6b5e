#include "accessrules.h"
#include "filemode.h"
#include "hostwindows.h"
#include "ordinaryuser.h"
#include "testworkspace.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

// Qv935 as a program, on the test's virtual screen beside the host window
// stand-in: what an ordinary user on a shared computer meets at its start.
class TestQv935Process : public QObject
{
    Q_OBJECT

  private slots:
    void anotherUsersLocksNeverStopTheStart();
    void settingsThatCannotBeReadAgainAreKept_data();
    void settingsThatCannotBeReadAgainAreKept();
    void settingsWhoseLookFailsKeepTheirOwnerAndRules_data();
    void settingsWhoseLookFailsKeepTheirOwnerAndRules();
    void settingsFileLargerThanAnyIsNamed();
};

namespace {

const QString MainTitle =
    QStringLiteral("935 Declaración Pago Anual Impuesto a la Renta 3ra. Categoría 2001 - v 1.1");
// The title of the "already running" message.
const QString RunningTitle = QStringLiteral("Declaración Pago Anual Impuesto a la Renta");

// A process ended on every way out of the test.
class Started : public QProcess
{
  public:
    ~Started() override
    {
        if (state() != NotRunning) {
            kill();
            waitForFinished(10000);
        }
    }
};

// Whether a window titled `title` shows on the screen before `process`
// ends (or a generous while passes).
bool shows(const QString &title, const QProcess &process)
{
    cWindows screen;
    return QTest::qWaitFor(
               [&] { return screen.CorreApp(title) || process.state() == QProcess::NotRunning; },
               60000) &&
           screen.CorreApp(title);
}

// Starts the host window stand-in as the test's user, with the runtime
// folder `runtime` (made owner-only) of its own, so that Qt makes none in
// the machine's temporary folder; whether its window shows.
bool startHost(Started &host, const QString &runtime)
{
    if (!QDir().mkpath(runtime) || !setFileMode(runtime, 0700))
        return false;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", runtime);
    host.setProcessEnvironment(env);
    host.setStandardOutputFile(QProcess::nullDevice());
    host.setStandardErrorFile(QProcess::nullDevice());
    host.start(QStringLiteral(QV_ZEL_HOST), {});
    return shows(QStringLiteral("Programa Zel"), host);
}

// Whether the process `pid` holds the file `path` open: Qv935 logged on
// once it holds the database.
bool holdsOpen(qint64 pid, const QString &path)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QFileInfo &fd :
         descriptors.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        if (fd.symLinkTarget() == target)
            return true;
    }
    return false;
}

// Starts Qv935 on the workspace `ws` as the test's user, beside the host
// window stand-in, with the home and runtime folder of `computer` and the
// faults of systemfaults.cpp that `faults` asks for (variable, value);
// whether the host's window showed.
bool startBesideHost(Started &host, Started &qv935, const TestWorkspace &ws,
                     const QTemporaryDir &computer,
                     const QList<std::pair<QString, QString>> &faults = {})
{
    if (!startHost(host, computer.filePath("host runtime")))
        return false;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("WINDIR", ws.paths().windowsFolder);
    env.insert("HOME", computer.filePath("home"));
    env.insert("XDG_RUNTIME_DIR", computer.filePath("host runtime"));
    if (!faults.isEmpty())
        env.insert("LD_PRELOAD", QStringLiteral(QV_SYSTEM_FAULTS));
    for (const auto &[name, value] : faults)
        env.insert(name, value);
    qv935.setProcessEnvironment(env);
    qv935.setStandardOutputFile(QProcess::nullDevice());
    qv935.setStandardErrorFile(QProcess::nullDevice());
    qv935.start(QStringLiteral(QV_QV935), {});
    return true;
}

// Whether the start of Qv935 in `qv935` went as a sound one goes: its main
// window showed, and it logged on to `database` (holds it open) without an
// error box. The main window shows before the settings are read, so the
// start is waited for until it holds the database, says why not, or ends.
bool loggedOn(const QProcess &qv935, const QString &database)
{
    if (!shows(MainTitle, qv935))
        return false;
    cWindows screen;
    const auto failed = [&] {
        return screen.CorreApp(QStringLiteral("Error al ejecutar el módulo")) ||
               screen.CorreApp(QStringLiteral("Error de Conección")) ||
               qv935.state() == QProcess::NotRunning;
    };
    return QTest::qWaitFor([&] { return holdsOpen(qv935.processId(), database) || failed(); },
                           60000) &&
           !failed();
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

} // namespace

// An ordinary user without a desktop session (no runtime folder named) on a
// computer where another user made the folder Qt would take as the user's
// runtime folder and holds both programs' lock files in the shared
// temporary folder: the program shows its main window, and a second start
// of the user's own is refused as "already running". Before, the lock went
// to the temporary folder and the first start was refused.
void TestQv935Process::anotherUsersLocksNeverStopTheStart()
{
    TestWorkspace ws;
    QVERIFY2(ws.isValid(), qPrintable(ws.error()));
    QVERIFY(setFileMode(ws.options().root, 0755));
    QVERIFY(giveToOrdinaryUser(ws.options().root));
    QTemporaryDir computer;
    QVERIFY(setFileMode(computer.path(), 0755));
    const QString home = computer.filePath("home");
    const QString tmp = computer.filePath("tmp");
    QVERIFY(QDir().mkdir(home) && giveToOrdinaryUser(home));
    QVERIFY(QDir().mkdir(tmp) && setFileMode(tmp, 01777));
    QVERIFY(QDir().mkdir(tmp + "/runtime-nobody") && setFileMode(tmp + "/runtime-nobody", 0700));
    QList<int> held;
    for (const QString name : {"Qv935.lock", "0935REP.lock"}) {
        const int fd = ::open(QFile::encodeName(tmp + u'/' + name).constData(),
                              O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        QVERIFY(fd >= 0);
        held << fd;
        QVERIFY(::fchmod(fd, 0666) == 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0);
    }
    const auto letGo = qScopeGuard([&] {
        for (int fd : held)
            ::close(fd);
    });

    // The host stand-in runs as root, with a runtime folder of its own, so
    // that Qt makes none in the machine's temporary folder.
    Started host;
    QVERIFY(startHost(host, computer.filePath("host runtime")));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("WINDIR", ws.paths().windowsFolder);
    env.insert("HOME", home);
    env.insert("TMPDIR", tmp);
    env.remove("XDG_RUNTIME_DIR");
    Started first, second;
    for (Started *start : {&first, &second}) {
        start->setProcessEnvironment(env);
        start->setStandardOutputFile(QProcess::nullDevice());
        start->setStandardErrorFile(QProcess::nullDevice());
        start->setChildProcessModifier([] {
            if (!becomeOrdinaryUser())
                ::_exit(99);
        });
    }
    first.start(QStringLiteral(QV_QV935), {});
    QVERIFY(shows(MainTitle, first));
    second.start(QStringLiteral(QV_QV935), {});
    QVERIFY(shows(RunningTitle, second));
    // The first start goes on: it read the settings and logged on.
    QVERIFY(loggedOn(first, ws.paths().databaseFile));
    QCOMPARE(QDir(tmp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             (QStringList{"0935REP.lock", "Qv935.lock", "runtime-nobody"}));
}

// A start whose second reading of QV000.INI, made just before it writes
// the workgroup file's name there, fails (its open, with an input/output
// error; or its read, after the first bytes) leaves every byte of the file
// as it was, and goes on as it does whenever that write is not made: it
// logs on and shows its main window. Before, the file was replaced by the
// one key alone: the user saw a logon error, and every later start stopped
// with the program-folder message.
void TestQv935Process::settingsThatCannotBeReadAgainAreKept_data()
{
    QTest::addColumn<QString>("fault"); // the variable of the fault library
    QTest::addColumn<QString>("at");    // the variable that counts its opens
    QTest::addRow("its open fails") << "QV_FAIL_OPEN_OF"
                                    << "QV_FAIL_OPEN_AT";
    QTest::addRow("its read fails midway") << "QV_FAIL_READ_OF"
                                           << "QV_FAIL_READ_AT";
}

void TestQv935Process::settingsThatCannotBeReadAgainAreKept()
{
    QFETCH(QString, fault);
    QFETCH(QString, at);
    TestWorkspace ws;
    QVERIFY2(ws.isValid(), qPrintable(ws.error()));
    const QString settings = ws.paths().settingsFile;
    const QByteArray before = bytesOf(settings);
    QVERIFY(before.contains("WorkgroupPassword="));
    QTemporaryDir computer;
    Started host, qv935;
    QVERIFY(startBesideHost(host, qv935, ws, computer, {{fault, "/QV000.INI"}, {at, "2"}}));
    QVERIFY(loggedOn(qv935, ws.paths().databaseFile));
    QCOMPARE(bytesOf(settings), before);
    QCOMPARE(QDir(ws.paths().windowsFolder)
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"QV000.INI"});
}

// Root's start over a user's QV000.INI (the user's, 0640, an ACL entry and
// a user attribute) whose look just before the write fails once (an
// input/output error) leaves the file as it was: its bytes, owner, mode,
// ACL and attribute, and its owner can read it; the start goes on as it
// does whenever that write is not made. Before, the failed look was taken
// for "nothing there", and the file became root's and owner-only, without
// its ACL entry or attribute. The looks are the one that finds where a
// symbolic link at the name leads, the one when the new file is made and
// the one just before its rename.
void TestQv935Process::settingsWhoseLookFailsKeepTheirOwnerAndRules_data()
{
    QTest::addColumn<QString>("at"); // which look fails; every one when empty
    QTest::addRow("the look for a link") << "1";
    QTest::addRow("the look when the new file is made") << "2";
    QTest::addRow("the look just before its rename") << "3";
    QTest::addRow("every look") << "";
}

void TestQv935Process::settingsWhoseLookFailsKeepTheirOwnerAndRules()
{
    QFETCH(QString, at);
    if (::geteuid() != 0)
        QSKIP("another user's settings file needs root to make");
    TestWorkspace ws;
    QVERIFY2(ws.isValid(), qPrintable(ws.error()));
    const QString settings = ws.paths().settingsFile;
    // What the start writes is there already: a write made reads the same.
    QVERIFY(
        IniFile(settings).setValue("Options", "SystemDB", ws.paths().programFolder + "QV000.MDW"));
    QVERIFY(setFileMode(ws.options().root, 0755));
    QVERIFY(giveToOrdinaryUser(ws.options().root));
    QVERIFY(setFileMode(settings, 0640));
    QVERIFY(setAccessRules(settings, ColleaguesAcl, "user.origen", "contabilidad"));
    const QString before = fileState(settings) + u'\n' + accessRules(settings);
    QTemporaryDir computer;
    Started host, qv935;
    QVERIFY(startBesideHost(host, qv935, ws, computer,
                            {{"QV_FAIL_LSTAT_OF", "/QV000.INI"}, {"QV_FAIL_LSTAT_AT", at}}));
    QVERIFY(loggedOn(qv935, ws.paths().databaseFile));
    QCOMPARE(fileState(settings) + u'\n' + accessRules(settings), before);
    QVERIFY(readableBy(settings, OrdinaryUser));
    QCOMPARE(QDir(ws.paths().windowsFolder)
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"QV000.INI"});
}

// A QV000.INI larger than any settings file (a sparse file of a terabyte)
// stops the start with the box that names the file, as one the user cannot
// read does, and the program waits at the box. Before, the file was read
// whole: it took all the memory, and the program aborted without a word.
void TestQv935Process::settingsFileLargerThanAnyIsNamed()
{
    TestWorkspace ws;
    QVERIFY2(ws.isValid(), qPrintable(ws.error()));
    QVERIFY(QFile::resize(ws.paths().settingsFile, qint64(1) << 40));
    QTemporaryDir computer;
    Started host, qv935;
    QVERIFY(startBesideHost(host, qv935, ws, computer));
    QVERIFY(shows(QStringLiteral("Error al ejecutar el módulo"), qv935));
    QCOMPARE(qv935.state(), QProcess::Running);
}

QTEST_GUILESS_MAIN(TestQv935Process)
#include "tst_qv935process.moc"
