#include "registraspool.h"

#include "database.h"

#include <QDateTime>

namespace {

constexpr qint64 MaxSequence = 999999;   // six digits
constexpr qint64 MaxFile = 99999999;     // eight digits

} // namespace

QString RegistraSpool(Database &db, const QString &sCodRep, const QVariant &iTipDoc,
                      const QString &sNumDoc, const QString &usuario, DbError *error)
{
    auto fail = [&](const DbError &e) {
        if (error)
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
    const QVariant file = db.scalar(
        QStringLiteral("SELECT MAX(substr(Archivo, 1, 8)) FROM SPOOL"), {}, &e);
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
        return fail({1, QStringLiteral("Se agotaron los números de secuencia del reporte %1.")
                            .arg(sCodRep)});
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
