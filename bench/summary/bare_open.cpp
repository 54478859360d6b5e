// The floor under a run of 0935REP: the least a process must do for the
// same logon and the same first read, done the plainest way. It starts, takes
// the account's salt and rounds from the workgroup file, hashes the password
// with one libcrypto call, opens the database with SQLite and reads the
// declaration's header row.
//   bench_bare_open WORKGROUP-FILE USER PASSWORD DATABASE RUC
#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace {

bool logsOn(const QString &workgroupFile, const QString &user, const QByteArray &password)
{
    QFile file(workgroupFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> f = line.trimmed().split(':');
        if (f.size() != 4 || QString::fromUtf8(f[0]).compare(user, Qt::CaseInsensitive) != 0)
            continue;
        const QByteArray salt = QByteArray::fromHex(f[2]);
        const QByteArray stored = QByteArray::fromHex(f[3]);
        QByteArray key(stored.size(), Qt::Uninitialized);
        return !stored.isEmpty() &&
               PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()),
                                 reinterpret_cast<const unsigned char *>(salt.constData()),
                                 int(salt.size()), f[1].toInt(), EVP_sha256(), int(key.size()),
                                 reinterpret_cast<unsigned char *>(key.data())) == 1 &&
               CRYPTO_memcmp(key.constData(), stored.constData(), size_t(key.size())) == 0;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 6)
        return 2;
    if (!logsOn(args[1], args[2], args[3].toUtf8()))
        return 3;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(args[4]);
    if (!db.open())
        return 4;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT * FROM CAB WHERE Tip_doc_d = ? AND Doc_id_d = ? AND "
                             "periodo = ? AND Formulario = ?"));
    q.addBindValue(6);
    q.addBindValue(args[5]);
    q.addBindValue(QStringLiteral("2001"));
    q.addBindValue(QStringLiteral("0935"));
    return q.exec() && q.next() ? 0 : 5;
}
