// One program of a burst of spool registrations:
//   spoolburst DATABASE CODE COUNT
// Opens the database the way both programs do (default busy wait), says
// "ready", then waits for a line on standard input, so that every process
// of a burst starts registering at the same moment. It then registers COUNT
// spool files one right after the other, as fast as it can, and prints the
// name of each, one a line, or "failed: <reason>" when a registration got
// none; last "slowest <ms>", the longest single registration. Exits 0 when
// every registration got a name.
#include "database.h"
#include "registraspool.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool ok = false;
    const int count = args.size() == 4 ? args[3].toInt(&ok) : 0;
    if (!ok || count < 1)
        return 2;
    Database db;
    if (db.openUnchecked(args[1], false).isError())
        return 3;
    std::printf("ready\n");
    std::fflush(stdout);
    char go[16];
    if (!std::fgets(go, sizeof go, stdin))
        return 4;

    int failures = 0;
    qint64 slowest = 0;
    QElapsedTimer clock;
    for (int i = 0; i < count; ++i) {
        clock.start();
        DbError e;
        const QString name = RegistraSpool(db, args[2], 6, QStringLiteral("20451872363"),
                                           QStringLiteral("ADMIN"), &e);
        slowest = qMax(slowest, clock.elapsed());
        if (name.isEmpty()) {
            std::printf("failed: %d %s\n", e.number, qPrintable(e.description));
            ++failures;
        } else {
            std::printf("%s\n", qPrintable(name));
        }
    }
    std::printf("slowest %lld\n", static_cast<long long>(slowest));
    return failures == 0 ? 0 : 1;
}
