#include "childcheck.h"
#include "filemode.h"
#include "ordinaryuser.h"
#include "singleinstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Two starts at once over the same lock name, again and again: whatever
// stands at the name, they never both run. The user's lock folder: only one
// of the user's own, wherever another user puts something.
class TestSingleInstance : public QObject
{
    Q_OBJECT

  private slots:
    void racingStartsNeverBothRun_data();
    void racingStartsNeverBothRun();
    void lockFolderIsTheUsersOwn_data();
    void lockFolderIsTheUsersOwn();
    void lockFolderOfAnotherIsRefused_data();
    void lockFolderOfAnotherIsRefused();
};

namespace {

// One start in a child process: it waits for `go` to close, tries to take
// the lock, says what came of it on `answer` ('L' locked, 'R' another
// instance runs, 'U' the lock file cannot be used), and holds what it got
// until `release` closes, so that both starts of a pair hold at once.
pid_t startOne(const QString &folder, const int go[2], const int answer[2], const int release[2])
{
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    ::alarm(60); // a start that hangs fails the test instead
    // Only the test holds the ends that it closes to signal.
    ::close(go[1]);
    ::close(release[1]);
    ::close(answer[0]);
    char byte = 0;
    [[maybe_unused]] const auto started = ::read(go[0], &byte, 1);
    SingleInstance instance(QStringLiteral("Qv935"), folder);
    const SingleInstance::Attempt attempt = instance.tryLock();
    const char said = attempt.outcome == SingleInstance::Attempt::Locked    ? 'L'
                      : attempt.outcome == SingleInstance::Attempt::Running ? 'R'
                                                                            : 'U';
    [[maybe_unused]] const auto written = ::write(answer[1], &said, 1);
    [[maybe_unused]] const auto released = ::read(release[0], &byte, 1);
    ::_exit(0);
}

// Puts `kind` at `path` afresh ("link": a symbolic link to a file of its
// own; "nothing": no file at all).
bool prepare(const QString &kind, const QString &path, const QString &target)
{
    const QByteArray name = QFile::encodeName(path);
    if (::unlink(name.constData()) != 0 && errno != ENOENT)
        return false;
    if (kind == u"link")
        return ::symlink(QFile::encodeName(target).constData(), name.constData()) == 0;
    return kind == u"nothing";
}

} // namespace

// Before, a start that found a link at the name removed it and made the
// file anew; the other start of the pair could remove that file just after
// the first had locked it, make its own and lock it too: both ran.
void TestSingleInstance::racingStartsNeverBothRun_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("answers"); // of each pair, in order
    QTest::addRow("a symbolic link at the name") << "link"
                                                 << "UU";
    QTest::addRow("nothing at the name") << "nothing"
                                         << "LR";
}

void TestSingleInstance::racingStartsNeverBothRun()
{
    QFETCH(QString, kind);
    QFETCH(QString, answers);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString lock = dir.filePath(QStringLiteral("Qv935.lock"));
    const QString target = dir.filePath(QStringLiteral("elsewhere"));
    QFile file(target);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("keep\n");
    file.close();

    constexpr int Pairs = 1000;
    int bothRan = 0;
    QStringList unexpected;
    for (int pair = 0; pair < Pairs; ++pair) {
        QVERIFY(prepare(kind, lock, target));
        int go[2], answer[2], release[2];
        QVERIFY(::pipe(go) == 0 && ::pipe(answer) == 0 && ::pipe(release) == 0);
        const pid_t first = startOne(dir.path(), go, answer, release);
        const pid_t second = startOne(dir.path(), go, answer, release);
        QVERIFY(first > 0 && second > 0);
        ::close(go[0]);
        ::close(answer[1]);
        ::close(release[0]);
        ::close(go[1]); // both starts go at once
        char said[2] = {0, 0};
        const bool heard =
            ::read(answer[0], &said[0], 1) == 1 && ::read(answer[0], &said[1], 1) == 1;
        ::close(release[1]);
        ::close(answer[0]);
        for (const pid_t child : {first, second}) {
            int status = 0;
            QCOMPARE(::waitpid(child, &status, 0), child);
            QVERIFY(WIFEXITED(status));
        }
        QVERIFY(heard);
        std::sort(said, said + 2);
        const QString pairSaid = QString::fromLatin1(said, 2);
        if (pairSaid == u"LL")
            ++bothRan;
        if (pairSaid != answers && unexpected.size() < 5)
            unexpected << QStringLiteral("pair %1: %2").arg(pair).arg(pairSaid);
    }
    QCOMPARE(bothRan, 0);
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u", ")));
    if (kind == u"link") {
        // The link stays as it was, and so does the file it points at.
        QVERIFY(QFileInfo(lock).isSymLink());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("keep\n"));
    }
}

namespace {

// A temporary folder with the places a start of the ordinary user looks at:
// its home, a temporary folder that every user may write (as /tmp) and the
// folder named as its runtime folder. Root owns them unless given away.
struct UserFolders
{
    QTemporaryDir dir;
    QString home = dir.filePath(QStringLiteral("home"));
    QString tmp = dir.filePath(QStringLiteral("tmp"));
    QString runtime = dir.filePath(QStringLiteral("runtime"));
    QString locks = home + QStringLiteral("/.cache/zel");

    bool make()
    {
        return dir.isValid() && ::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0 &&
               QDir().mkdir(home) && giveToOrdinaryUser(home) && QDir().mkdir(tmp) &&
               ::chmod(QFile::encodeName(tmp).constData(), 01777) == 0;
    }
    // A folder at `path` with `mode`, the user's own or root's.
    static bool folder(const QString &path, int mode, bool own)
    {
        const QByteArray name = QFile::encodeName(path);
        return QDir().mkpath(path) && ::chmod(name.constData(), mode_t(mode)) == 0 &&
               (!own || giveToOrdinaryUser(path));
    }
    // The environment of a start without a desktop session (or with the
    // runtime folder `runtime` names), set in the child that starts.
    void enter(const QString &runtimeFolder) const
    {
        qputenv("HOME", QFile::encodeName(home));
        qputenv("TMPDIR", QFile::encodeName(tmp));
        qunsetenv("XDG_CACHE_HOME");
        if (runtimeFolder.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder));
    }
};

// What a start as the ordinary user came to: "<outcome letter> <lock path>"
// and the problem, if any; then whether a second start of the same user is
// refused as running.
QString startAsOrdinaryUser(const UserFolders &f, const QString &runtime)
{
    return answerOfChild([&] {
        if (!becomeOrdinaryUser())
            return QStringLiteral("could not become the ordinary user");
        f.enter(runtime);
        SingleInstance first(QStringLiteral("Qv935"));
        const SingleInstance::Attempt attempt = first.tryLock();
        QString said = QStringLiteral("LRU").at(int(attempt.outcome)) + u' ' + first.lockPath();
        if (!attempt)
            return said + u' ' + attempt.problem;
        SingleInstance second(QStringLiteral("Qv935"));
        if (second.tryLock().outcome != SingleInstance::Attempt::Running)
            said += QStringLiteral(" and a second start was not refused");
        return said;
    });
}

} // namespace

// The lock lives in the runtime folder only when it is the user's own and
// no one else may write in it; else in the user's home, never in the
// shared temporary folder. Before, a start without a runtime folder, or
// with one another user made, locked in the temporary folder.
void TestSingleInstance::lockFolderIsTheUsersOwn_data()
{
    QTest::addColumn<QString>("runtime"); // what stands at XDG_RUNTIME_DIR
    QTest::addColumn<bool>("usedAsIs");
    QTest::addRow("no runtime folder") << "" << false;
    QTest::addRow("a runtime folder of the user's own") << "own" << true;
    QTest::addRow("another user's runtime folder") << "another's" << false;
    QTest::addRow("a runtime folder others may write in") << "open" << false;
    QTest::addRow("a link to a folder of the user's own") << "link" << false;
}

void TestSingleInstance::lockFolderIsTheUsersOwn()
{
    QFETCH(QString, runtime);
    QFETCH(bool, usedAsIs);
    if (runtime == u"another's" && ::geteuid() != 0)
        QSKIP("another user's folder needs root to make");
    UserFolders f;
    QVERIFY(f.make());
    // Another user's folder where Qt would make the runtime folder.
    QVERIFY(UserFolders::folder(f.tmp + QStringLiteral("/runtime-nobody"), 0700, false));
    if (runtime == u"own")
        QVERIFY(UserFolders::folder(f.runtime, 0700, true));
    else if (runtime == u"another's")
        QVERIFY(UserFolders::folder(f.runtime, 0700, false));
    else if (runtime == u"open")
        QVERIFY(UserFolders::folder(f.runtime, 0777, true));
    else if (runtime == u"link")
        QVERIFY(UserFolders::folder(f.runtime + QStringLiteral("-real"), 0700, true) &&
                QFile::link(f.runtime + QStringLiteral("-real"), f.runtime));

    const QString folder = usedAsIs ? f.runtime : f.locks;
    QCOMPARE(startAsOrdinaryUser(f, runtime.isEmpty() ? QString() : f.runtime),
             QStringLiteral("L ") + folder + QStringLiteral("/Qv935.lock"));
    QCOMPARE(QDir(f.tmp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"runtime-nobody"});
    if (!usedAsIs) {
        // Made for the user only.
        for (const QString &made : {f.home + QStringLiteral("/.cache"), f.locks}) {
            QCOMPARE(QFileInfo(made).ownerId(), ::geteuid() == 0 ? OrdinaryUser : ::geteuid());
            QCOMPARE(fileMode(made), 0700);
        }
    }
}

// A lock folder in the home that is not the user's own alone, or a lock
// file of another user there, stops the start with what is wrong, never
// with "already running"; nothing there is removed.
void TestSingleInstance::lockFolderOfAnotherIsRefused_data()
{
    QTest::addColumn<QString>("found");
    QTest::addColumn<QString>("problem"); // %1 the lock folder
    QTest::addRow("a link") << "link"
                            << "No se puede usar la carpeta \"%1\" para el archivo de bloqueo: es "
                               "un enlace simbólico. Elimínelo y vuelva a ejecutar el programa.";
    QTest::addRow("another user's folder")
        << "another's"
        << "No se puede usar la carpeta \"%1\" para el archivo de bloqueo: pertenece a otro "
           "usuario. Elimínela o cámbiele el nombre y vuelva a ejecutar el programa.";
    QTest::addRow("a folder others may write in")
        << "open"
        << "No se puede usar la carpeta \"%1\" para el archivo de bloqueo: otros usuarios pueden "
           "escribir en ella. Permita escribir en ella solo a su dueño (chmod 700) y vuelva a "
           "ejecutar el programa.";
    QTest::addRow("another user's lock file, held")
        << "held"
        << "No se puede usar el archivo de bloqueo \"%1/Qv935.lock\": pertenece a otro usuario. "
           "Elimínelo y vuelva a ejecutar el programa.";
    QTest::addRow("a home the user cannot write in")
        << "home"
        << "No se puede crear el archivo de bloqueo \"%1/Qv935.lock\": Permiso denegado. "
           "Compruebe que la carpeta \"%1\" exista y que el usuario pueda escribir en ella, y "
           "vuelva a ejecutar el programa.";
}

void TestSingleInstance::lockFolderOfAnotherIsRefused()
{
    QFETCH(QString, found);
    QFETCH(QString, problem);
    if (::geteuid() != 0)
        QSKIP("another user's files need root to be made");
    UserFolders f;
    QVERIFY(f.make());
    const QString cache = f.home + QStringLiteral("/.cache");
    QVERIFY(UserFolders::folder(cache, 0700, true));
    int held = -1;
    if (found == u"link") {
        QVERIFY(UserFolders::folder(f.home + QStringLiteral("/elsewhere"), 0700, true));
        QVERIFY(QFile::link(f.home + QStringLiteral("/elsewhere"), f.locks));
    } else if (found == u"another's") {
        QVERIFY(UserFolders::folder(f.locks, 0755, false));
    } else if (found == u"open") {
        QVERIFY(UserFolders::folder(f.locks, 0777, true));
    } else if (found == u"held") {
        QVERIFY(UserFolders::folder(f.locks, 0700, true));
        held = ::open(QFile::encodeName(f.locks + QStringLiteral("/Qv935.lock")).constData(),
                      O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        QVERIFY(held >= 0 && ::fchmod(held, 0666) == 0 && ::flock(held, LOCK_EX) == 0);
    } else {
        QVERIFY(::chown(QFile::encodeName(f.home).constData(), 0, 0) == 0);
        QVERIFY(QDir(cache).removeRecursively());
    }

    const QString said = startAsOrdinaryUser(f, {});
    if (held >= 0)
        ::close(held);
    QCOMPARE(said, QStringLiteral("U %1/Qv935.lock ").arg(f.locks) + problem.arg(f.locks));
    if (found == u"link")
        QVERIFY(QFileInfo(f.locks).isSymLink());
    if (found == u"held")
        QVERIFY(QFileInfo(f.locks + QStringLiteral("/Qv935.lock")).isFile());
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
