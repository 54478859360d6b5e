#include "filemode.h"
#include "hostwindows.h"
#include "ordinaryuser.h"
#include "testworkspace.h"

#include <QDir>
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
    const QString hostRuntime = computer.filePath("host runtime");
    QVERIFY(QDir().mkdir(hostRuntime) && setFileMode(hostRuntime, 0700));
    QProcessEnvironment hostEnv = QProcessEnvironment::systemEnvironment();
    hostEnv.insert("XDG_RUNTIME_DIR", hostRuntime);
    Started host;
    host.setProcessEnvironment(hostEnv);
    host.setStandardOutputFile(QProcess::nullDevice());
    host.setStandardErrorFile(QProcess::nullDevice());
    host.start(QStringLiteral(QV_ZEL_HOST), {});
    QVERIFY(shows(QStringLiteral("Programa Zel"), host));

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
    QCOMPARE(first.state(), QProcess::Running);
    cWindows screen;
    QVERIFY(!screen.CorreApp(QStringLiteral("Error al ejecutar el módulo")));
    QVERIFY(!screen.CorreApp(QStringLiteral("Error de Conección")));
    QCOMPARE(QDir(tmp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             (QStringList{"0935REP.lock", "Qv935.lock", "runtime-nobody"}));
}

QTEST_GUILESS_MAIN(TestQv935Process)
#include "tst_qv935process.moc"
