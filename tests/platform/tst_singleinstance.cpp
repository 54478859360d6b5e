#include "singleinstance.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Two starts at once over the same lock name, again and again: whatever
// stands at the name, they never both run.
class TestSingleInstance : public QObject
{
    Q_OBJECT

  private slots:
    void racingStartsNeverBothRun_data();
    void racingStartsNeverBothRun();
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

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
