#include "registraspool.h"

#include "database.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>

namespace {

constexpr qint64 MaxSequence = 999999; // six digits
constexpr qint64 MaxFile = 99999999;   // eight digits
// While another program holds the write lock: how long one attempt waits
// inside the engine, and the longest pause before the next attempt.
constexpr int AttemptWaitMs = 10;
constexpr unsigned MaxPauseMs = 20;

// One attempt: the maxima read and the row appended in one immediate
// transaction, which holds the write lock from its first statement.
QString registerOnce(Database &db, const QString &sCodRep, const QVariant &iTipDoc,
                     const QString &sNumDoc, const QString &usuario, DbError *error)
{
    auto fail = [&](const DbError &e) {
        *error = e;
        return QString();
    };

    Transaction transaction(db);
    if (transaction.error().isError())
        return fail(transaction.error());

    DbError e;
    const QVariant seq = db.scalar(
        QStringLiteral("SELECT MAX(Secuencia) FROM SPOOL WHERE CodRep = ?"), {sCodRep}, &e);
    if (e.isError())
        return fail(e);
    const QVariant file =
        db.scalar(QStringLiteral("SELECT MAX(substr(Archivo, 1, 8)) FROM SPOOL"), {}, &e);
    if (e.isError())
        return fail(e);

    bool ok = true;
    const qint64 s = seq.isNull() ? 0 : seq.toString().trimmed().toLongLong(&ok);
    if (!ok)
        return fail({1, QStringLiteral("SPOOL.Secuencia no es un número: %1").arg(seq.toString())});
    const qint64 a = file.isNull() ? 0 : file.toString().trimmed().toLongLong(&ok);
    if (!ok)
        return fail({1, QStringLiteral("SPOOL.Archivo no es un número: %1").arg(file.toString())});
    if (s >= MaxSequence)
        return fail(
            {1,
             QStringLiteral("Se agotaron los números de secuencia del reporte %1.").arg(sCodRep)});
    if (a >= MaxFile)
        return fail({1, QStringLiteral("Se agotaron los números de archivo del spool.")});

    const QString archivo = QStringLiteral("%1.PRN").arg(a + 1, 8, 10, QLatin1Char('0'));
    e = db.exec(QStringLiteral("INSERT INTO SPOOL (CodRep, Secuencia, Archivo, Fecha, Usuario, "
                               "Tip_Doc_d, doc_id_d) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                {sCodRep, QStringLiteral("%1").arg(s + 1, 6, 10, QLatin1Char('0')), archivo,
                 QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                 usuario, iTipDoc, sNumDoc});
    if (e.isError())
        return fail(e);
    e = transaction.commit();
    if (e.isError())
        return fail(e);
    return archivo;
}

} // namespace

QString RegistraSpool(Database &db, const QString &sCodRep, const QVariant &iTipDoc,
                      const QString &sNumDoc, const QString &usuario, DbError *error,
                      int patienceMs)
{
    // Many programs printing at once queue for the write lock. The engine's
    // own wait polls ever more rarely and loses its turn again and again to
    // programs that came later (16 programs printing 1,000 reports each saw
    // waits past 5 s). So each attempt waits only a moment inside the
    // engine, and a short random pause and a fresh attempt give every
    // waiting program its chance, for a bounded time in all.
    const QVariant ownWait = db.scalar(QStringLiteral("PRAGMA busy_timeout"));
    const bool shortWait =
        ownWait.isValid() &&
        !db.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(AttemptWaitMs)).isError();
    QElapsedTimer waited;
    waited.start();
    DbError e;
    QString name;
    for (;;) {
        e = {};
        name = registerOnce(db, sCodRep, iTipDoc, sNumDoc, usuario, &e);
        if (!e.isError() || !e.isLock() || waited.elapsed() >= patienceMs)
            break;
        QThread::msleep(QRandomGenerator::global()->bounded(1u, MaxPauseMs + 1));
    }
    if (shortWait)
        db.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(ownWait.toInt()));
    if (e.isError() && error)
        *error = e;
    return name;
}
