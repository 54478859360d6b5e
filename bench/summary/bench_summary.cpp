// A run of 0935REP on the demo declaration, beside a bare process start
// with the same settings and logon, in one benchmark run so that the two
// can be compared on the same machine and load.
#include "workspace.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct BenchWorkspace
{
    QTemporaryDir dir;
    QTemporaryDir runtime;
    Workspace paths;
    bool valid = false;

    BenchWorkspace()
    {
        WorkspaceOptions options;
        options.root = dir.path();
        valid = dir.isValid() && runtime.isValid() && createWorkspace(options, &paths);
    }
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("WINDIR", paths.windowsFolder);
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        env.insert("QV_MESSAGES", "stderr");
        return env;
    }
};

BenchWorkspace &workspace()
{
    static BenchWorkspace w;
    return w;
}

void runProgram(benchmark::State &state, const QString &program, const QStringList &args)
{
    BenchWorkspace &w = workspace();
    if (!w.valid) {
        state.SkipWithError("the demo workspace could not be created");
        return;
    }
    for (auto _ : state) {
        QProcess p;
        p.setProcessEnvironment(w.environment());
        p.start(program, args);
        if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit ||
            p.exitCode() != 0) {
            state.SkipWithError(
                qPrintable(QStringLiteral("%1 failed: %2")
                               .arg(program, QString::fromLocal8Bit(p.readAllStandardError()))));
            return;
        }
    }
}

void BM_SummaryRun(benchmark::State &state)
{
    runProgram(state, QStringLiteral(QV_0935REP),
               {QStringLiteral("0620451872363    0935200100100012345")});
}

void BM_BareStartAndDatabaseOpen(benchmark::State &state)
{
    runProgram(state, QStringLiteral(QV_BARE_OPEN), {});
}

} // namespace

BENCHMARK(BM_BareStartAndDatabaseOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SummaryRun)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
