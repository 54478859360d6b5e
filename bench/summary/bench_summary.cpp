// One run of 0935REP on the demo declaration beside its floor, alternately
// in one run: a bare process that does the same logon (the account's
// 100,000 PBKDF2 rounds, computed by libcrypto) and the same first read (a
// SQLite open and the declaration's header row), the plainest way.
#include "benchpair.h"
#include "benchworkspace.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTextStream>

namespace {

// Runs a program to its end; false when it failed.
bool runToEnd(const QString &program, const QStringList &args, const QProcessEnvironment &env,
              QString *why)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *why = QStringLiteral("%1 failed (exit %2): %3")
                   .arg(program)
                   .arg(p.exitCode())
                   .arg(QString::fromLocal8Bit(p.readAllStandardError()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const BenchWorkspace workspace;
    if (!workspace.isValid()) {
        err << "the demo workspace could not be created: " << workspace.why() << Qt::endl;
        return 1;
    }
    const Workspace &paths = workspace.paths();
    const WorkspaceOptions &options = workspace.options();
    QString why;
    QProcessEnvironment env = workspace.environment();
    env.insert(QStringLiteral("QV_MESSAGES"), QStringLiteral("stderr"));

    const QString summary = QStringLiteral(QV_0935REP);
    const QStringList commandLine{QStringLiteral("0620451872363    0935200100100012345")};
    const QString floor = QStringLiteral(QV_BARE_OPEN);
    const QStringList floorArgs{paths.programFolder + QStringLiteral("QV000.MDW"),
                                options.workgroupUser, options.workgroupPassword,
                                paths.databaseFile, QStringLiteral("20451872363")};
    // One run of each before timing, so that a failure shows at once.
    if (!runToEnd(summary, commandLine, env, &why) || !runToEnd(floor, floorArgs, env, &why)) {
        err << why << Qt::endl;
        return 1;
    }

    bool failed = false;
    const auto round = [&](const QString &program, const QStringList &args) {
        return [&, program, args] {
            return bench::timed([&] {
                if (!failed && !runToEnd(program, args, env, &why))
                    failed = true;
            });
        };
    };
    bench::Pair pair;
    pair.name = QStringLiteral("0935REP, one run on the demo declaration");
    pair.subjectName = QStringLiteral("0935REP: logon, summary files, conversion, copy");
    pair.subject = round(summary, commandLine);
    pair.floorName = QStringLiteral("bare process: libcrypto PBKDF2 of the account, SQLite "
                                    "open, header row");
    pair.floor = round(floor, floorArgs);
    pair.target = 2;
    bench::run(pair);
    if (failed) {
        err << why << Qt::endl;
        return 1;
    }
    return 0;
}
