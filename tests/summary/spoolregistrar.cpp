// Registers spool files from a process of its own, as the declaration
// program does when it prints: spoolregistrar DATABASE CODE STOPFILE.
// Says "started" after its first registration and goes on until STOPFILE
// exists, a few milliseconds apart, as prints follow one another (a loop
// without a pause would starve every other program of the write lock).
// Exits 0 when every registration got a name.
#include "database.h"
#include "registraspool.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return 2;
    Database db;
    db.setBusyTimeout(20000);
    if (db.openUnchecked(args[1], false).isError())
        return 3;
    int failures = 0;
    for (int n = 0; n == 0 || !QFileInfo::exists(args[3]); ++n) {
        DbError e;
        if (RegistraSpool(db, args[2], 6, QStringLiteral("20451872363"), QStringLiteral("ADMIN"),
                          &e)
                .isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(e.description));
            ++failures;
        }
        if (n == 0) {
            std::printf("started\n");
            std::fflush(stdout);
        }
        QThread::msleep(5);
    }
    return failures == 0 ? 0 : 1;
}
