// From the start of the declaration program to its main window painted on
// the screen, beside a bare Qt program whose window carries the same size,
// menus, toolbar icons and status-bar texts, alternately in one run. Both
// are whole processes started the same way on one Xvfb screen, beside the
// host window stand-in, and both mark the end of their window's first paint
// on the monotonic clock ("painted <nanoseconds>" on standard error; the
// program does so when QV_PAINTED_CLOCK is set). A round is the time from
// just before the process starts to that mark; the process is then ended.
#include "benchpair.h"
#include "benchworkspace.h"
#include "hostwindows.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTextStream>
#include <QThread>
#include <chrono>

namespace {

qint64 monotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Milliseconds from the start of `program` to its paint mark; -1 (with
// *why) when it ended or stayed silent instead.
double startToPainted(const QString &program, const QProcessEnvironment &env, QString *why)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setReadChannel(QProcess::StandardError);
    const qint64 start = monotonicNs();
    p.start(program, {});
    QByteArray seen;
    qint64 mark = -1;
    while (mark < 0 && p.waitForReadyRead(30000)) {
        seen += p.readAllStandardError();
        const QList<QByteArray> lines = seen.split('\n');
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) { // whole lines only
            if (lines[i].startsWith("painted "))
                mark = lines[i].mid(8).trimmed().toLongLong();
        }
    }
    p.kill();
    p.waitForFinished(10000);
    if (mark < 0) {
        *why = QStringLiteral("%1 showed no painted window: %2")
                   .arg(program, QString::fromLocal8Bit(seen));
        return -1;
    }
    return (mark - start) / 1e6;
}

// A helper process (the screen, the host stand-in) ended on every way out.
class Helper : public QProcess
{
  public:
    ~Helper() override
    {
        if (state() != NotRunning) {
            terminate();
            if (!waitForFinished(5000)) {
                kill();
                waitForFinished();
            }
        }
    }
};

// A screen of our own, on a display far from the low numbers that test
// screens pick for themselves: the first that Xvfb gets to itself (it names
// it once it is ready, and ends at once when it is taken). Empty when none.
// It never resets: a server resets when its last client leaves, and drops
// whoever connects meanwhile (the host check's connections come and go).
QString startScreen(Helper &xvfb)
{
    xvfb.setStandardErrorFile(QProcess::nullDevice());
    for (int number = 170; number < 200; ++number) {
        xvfb.start(QStringLiteral("Xvfb"),
                   {u':' + QString::number(number), QStringLiteral("-displayfd"),
                    QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                    QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"),
                    QStringLiteral("tcp"), QStringLiteral("-noreset")});
        QByteArray named;
        while (!named.contains('\n') && xvfb.waitForReadyRead(10000))
            named += xvfb.readAllStandardOutput();
        if (named.trimmed() == QByteArray::number(number))
            return u':' + QString::number(number);
        xvfb.kill();
        xvfb.waitForFinished();
    }
    return {};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);

    Helper xvfb;
    const QString display = startScreen(xvfb);
    if (display.isEmpty()) {
        err << "Xvfb did not start" << Qt::endl;
        return 1;
    }

    const BenchWorkspace workspace;
    if (!workspace.isValid()) {
        err << "the demo workspace could not be created: " << workspace.why() << Qt::endl;
        return 1;
    }
    QString why;
    QProcessEnvironment env = workspace.environment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("QV_PAINTED_CLOCK"), QStringLiteral("1"));

    Helper host;
    host.setProcessEnvironment(env);
    host.setStandardOutputFile(QProcess::nullDevice());
    host.setStandardErrorFile(QProcess::nullDevice());
    host.start(QStringLiteral(QV_ZEL_HOST), {});
    cWindows windows(display);
    bool hostShown = false;
    for (int i = 0; i < 200 && !hostShown; ++i) {
        hostShown = windows.CorreApp(QStringLiteral("Programa Zel"));
        if (!hostShown)
            QThread::msleep(50);
    }
    if (!hostShown) {
        err << "the host window stand-in did not show on " << display << Qt::endl;
        return 1;
    }

    bool failed = false;
    const auto round = [&](const QString &program) {
        return [&, program] {
            if (failed)
                return 0.0;
            const double ms = startToPainted(program, env, &why);
            failed = ms < 0;
            return ms;
        };
    };
    bench::Pair pair;
    pair.name = QStringLiteral("start to main window painted (Xvfb, demo workspace)");
    pair.subjectName = QStringLiteral("qv935: checks, main window, first paint");
    pair.subject = round(QStringLiteral(QV_QV935));
    pair.floorName = QStringLiteral("bare Qt window: same size, menus, icons, status texts");
    pair.floor = round(QStringLiteral(QV_BARE_WINDOW));
    pair.target = 1.3;
    bench::run(pair);
    if (failed) {
        err << why << Qt::endl;
        return 1;
    }
    return 0;
}
