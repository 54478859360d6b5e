// A burst of spool registrations: N programs registering M spool files each
// at the same moment on one demo database (by default 16 x 1,000), as the
// two programs register. It tells the registrations that got no name, the
// names given twice, the numbers missing, the time the burst took and the
// slowest single registration.
//   bench_spool_burst [PROCESSES [COUNT]]
#include "registrationburst.h"
#include "testworkspace.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

bool report(const char *name, const RegistrationBurst &burst)
{
    TestWorkspace ws;
    if (!ws.isValid()) {
        std::printf("%s: the demo workspace could not be made: %s\n", name, qPrintable(ws.error()));
        return false;
    }
    const RegistrationBurst::Outcome o =
        burst.run(QStringLiteral(QV_SPOOLBURST), ws.paths().databaseFile);
    if (!o.ran) {
        std::printf("%s: %s\n", name, qPrintable(o.problem));
        return false;
    }
    const int total = burst.processes * burst.count;
    std::printf("%-28s %2d x %4d: %5d failures, %d duplicates, %d gaps; %.1f s in all, "
                "%.0f registrations/s, slowest %.2f s\n",
                name, burst.processes, burst.count, o.failures, o.duplicates, o.gaps,
                o.elapsedMs / 1000.0, o.elapsedMs > 0 ? total * 1000.0 / o.elapsedMs : 0.0,
                o.slowestMs / 1000.0);
    for (const QString &text : o.failureTexts)
        std::printf("    %s\n", qPrintable(text));
    std::fflush(stdout);
    return o.failures == 0 && o.duplicates == 0 && o.gaps == 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    RegistrationBurst burst;
    burst.processes = args.size() > 1 ? args[1].toInt() : 16;
    burst.count = args.size() > 2 ? args[2].toInt() : 1000;
    if (burst.processes < 1 || burst.count < 1) {
        std::fprintf(stderr, "usage: bench_spool_burst [PROCESSES [COUNT]]\n");
        return 2;
    }
    return report("spool registrations", burst) ? 0 : 1;
}
