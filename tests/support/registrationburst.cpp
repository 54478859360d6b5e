/*
 * Starts `processes` helper programs on one database file, waits until each says "ready", then
 * sends all of them "go" at once. Once they have finished, it counts their output lines as
 * registrations, failures and timings. It then reads the spool table back to find file numbers and
 * per-code sequence numbers given twice or skipped. `ran` is set only when every step succeeded
 * and the counts add up.
 */
#include "registrationburst.h"

#include "database.h"

#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <memory>
#include <vector>

namespace {

// Process i gets Codes[i % 3]: with 8 processes, 0, 3 and 6 get TQD001, 1, 4 and 7 get TQD003, and
// 2 and 5 get TQD005.
const QString Codes[] = {QStringLiteral("TQD001"), QStringLiteral("TQD003"),
                         QStringLiteral("TQD005")};

} // namespace

RegistrationBurst::Outcome RegistrationBurst::run(const QString &helper,
                                                  const QString &databaseFile) const
{
    Outcome out;
    std::vector<std::unique_ptr<QProcess>> programs;
    for (int i = 0; i < processes; ++i) {
        auto p = std::make_unique<QProcess>();
        p->start(helper, {databaseFile, Codes[i % 3], QString::number(count)});
        programs.push_back(std::move(p));
    }
    for (auto &p : programs) {
        // Each says "ready" once its database is open.
        while (p->state() != QProcess::NotRunning && !p->canReadLine())
            p->waitForReadyRead(1000);
        // A helper that ends or answers otherwise stops the burst before any "go": all programs
        // are killed and awaited.
        if (!p->canReadLine() || p->readLine() != "ready\n") {
            out.problem = QStringLiteral("a registrar did not start: ") +
                          QString::fromLocal8Bit(p->readAllStandardError());
            for (auto &q : programs)
                q->kill();
            for (auto &q : programs)
                q->waitForFinished();
            return out;
        }
    }
    QElapsedTimer clock;
    clock.start();
    // The signal must reach every process now, not when its end is awaited.
    for (auto &p : programs) {
        p->write("go\n");
        p->waitForBytesWritten(5000);
    }
    for (auto &p : programs)
        p->closeWriteChannel();

    QHash<QString, int> names;
    for (auto &p : programs) {
        // Ten minutes each; a helper that does not end is killed and the rest are still read, but
        // the problem returns before the database checks.
        if (!p->waitForFinished(600000) || p->exitStatus() != QProcess::NormalExit) {
            out.problem = QStringLiteral("a registrar did not finish");
            p->kill();
            continue;
        }
        // Overwritten by each helper in turn, so it ends as the time at which the last one was
        // found finished.
        out.elapsedMs = clock.elapsed();
        const QList<QByteArray> lines = p->readAllStandardOutput().split('\n');
        for (const QByteArray &raw : lines) {
            const QString line = QString::fromLocal8Bit(raw);
            if (line.isEmpty())
                continue;
            if (line.startsWith(QStringLiteral("failed: "))) {
                ++out.failures;
                if (out.failureTexts.size() < 5)
                    out.failureTexts << line;
            } else if (line.startsWith(QStringLiteral("slowest "))) {
                // "slowest 42" gives 42 (the text after its eight-character prefix); the largest
                // over all helpers is kept.
                out.slowestMs = qMax(out.slowestMs, line.mid(8).toLongLong());
            } else {
                ++names[line];
                ++out.registered;
            }
        }
    }
    if (!out.problem.isEmpty())
        return out;
    // A name printed three times adds 2.
    for (const int n : std::as_const(names))
        out.duplicates += n - 1;

    Database db;
    if (db.openUnchecked(databaseFile, false).isError()) {
        out.problem = QStringLiteral("the database cannot be read back");
        return out;
    }
    // Every number from 1 to the largest given once: over all rows for the
    // file names, within each code for the sequences.
    QSqlQuery files = db.select(QStringLiteral(
        "SELECT count(*) - count(DISTINCT Archivo), max(CAST(substr(Archivo, 1, 8) AS INTEGER)) - "
        "count(DISTINCT Archivo) FROM SPOOL"));
    // The first value counts rows beyond the distinct names; the second counts skipped numbers,
    // e.g. names numbered 1, 2 and 4 give max 4 less 3 distinct, which is 1 gap.
    if (files.next()) {
        out.duplicates += files.value(0).toInt();
        out.gaps += files.value(1).toInt();
    }
    for (const QString &code : Codes) {
        QSqlQuery q = db.select(QStringLiteral("SELECT count(*) - count(DISTINCT Secuencia), "
                                               "max(CAST(Secuencia AS INTEGER)) - count(DISTINCT "
                                               "Secuencia) FROM SPOOL WHERE CodRep = ?"),
                                {code});
        if (q.next()) {
            out.duplicates += q.value(0).toInt();
            out.gaps += q.value(1).toInt();
        }
    }
    // Every helper must account for each of its registrations, e.g. 8 × 50 = 400 lines of name or
    // failure.
    if (out.registered + out.failures != processes * count) {
        out.problem = QStringLiteral("%1 registrations reported of %2")
                          .arg(out.registered + out.failures)
                          .arg(processes * count);
        return out;
    }
    out.ran = true;
    return out;
}
