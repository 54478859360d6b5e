#include "workgroup.h"

#include "privatefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <openssl/evp.h>

namespace {

const QByteArray Magic = "QV000-WORKGROUP 1";

struct Account
{
    QString user;
    int iterations = 0;
    QByteArray salt;
    QByteArray hash;
};

bool saneAccount(const Account &a)
{
    return a.iterations >= Workgroup::MinIterations && a.iterations <= Workgroup::MaxIterations &&
           a.salt.size() >= Workgroup::MinSaltLength && a.salt.size() <= Workgroup::MaxSaltLength &&
           a.hash.size() == Workgroup::HashLength;
}

bool readAccounts(const QString &path, QList<Account> *accounts)
{
    // Only a regular file is opened: a FIFO would keep the logon waiting
    // for ever, a device could feed it without end.
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > Workgroup::MaxFileSize)
        return false;
    const QList<QByteArray> lines = file.read(Workgroup::MaxFileSize + 1).split('\n');
    if (lines.isEmpty() || lines.first().trimmed() != Magic)
        return false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        if (line.isEmpty())
            continue;
        const QList<QByteArray> f = line.split(':');
        if (f.size() != 4)
            return false;
        Account a;
        a.user = QString::fromUtf8(f[0]);
        bool ok = false;
        a.iterations = f[1].toInt(&ok);
        a.salt = QByteArray::fromHex(f[2]);
        a.hash = QByteArray::fromHex(f[3]);
        if (!ok || !saneAccount(a))
            return false;
        accounts->append(a);
    }
    return true;
}

// Compares without leaking where the first difference lies.
bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

} // namespace

QByteArray Workgroup::pbkdf2Sha256(const QByteArray &password, const QByteArray &salt,
                                   int iterations, int length)
{
    // libcrypto's PBKDF2 keeps the HMAC's inner and outer states between
    // rounds: the logon's 100,000 rounds take a few tens of milliseconds.
    if (iterations < 1 || length < 1)
        return {};
    QByteArray key(length, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()),
                          reinterpret_cast<const unsigned char *>(salt.constData()),
                          int(salt.size()), iterations, EVP_sha256(), length,
                          reinterpret_cast<unsigned char *>(key.data())) != 1)
        return {};
    return key;
}

DbError Workgroup::verify(const QString &path, const QString &user, const QString &password)
{
    QList<Account> accounts;
    if (!readAccounts(path, &accounts)) {
        return {DbError::WorkgroupMissing,
                QStringLiteral("No se puede abrir el archivo de información del grupo de trabajo "
                               "'%1': falta o no es válido.")
                    .arg(QDir::toNativeSeparators(path))};
    }
    for (const Account &a : std::as_const(accounts)) {
        if (a.user.compare(user, Qt::CaseInsensitive) != 0)
            continue;
        const QByteArray hash =
            pbkdf2Sha256(password.toUtf8(), a.salt, a.iterations, int(a.hash.size()));
        if (sameBytes(hash, a.hash))
            return {};
        break;
    }
    return {DbError::BadAccount,
            QStringLiteral("No es un nombre de cuenta o una contraseña válidos.")};
}

bool Workgroup::setAccount(const QString &path, const QString &user, const QString &password,
                           int iterations, QString *error)
{
    QList<Account> accounts;
    if (QFileInfo::exists(path) && !readAccounts(path, &accounts)) {
        if (error)
            *error = QStringLiteral("%1 is not a workgroup file").arg(path);
        return false;
    }
    if (user.isEmpty() || user.contains(u':') || user.contains(u'\n')) {
        if (error)
            *error = QStringLiteral("invalid user name");
        return false;
    }
    if (iterations < MinIterations || iterations > MaxIterations) {
        if (error)
            *error = QStringLiteral("iterations must lie between %1 and %2")
                         .arg(MinIterations)
                         .arg(MaxIterations);
        return false;
    }
    Account account;
    account.user = user;
    account.iterations = iterations;
    account.salt.resize(16);
    for (auto &c : account.salt)
        c = char(QRandomGenerator::system()->bounded(256));
    account.hash = pbkdf2Sha256(password.toUtf8(), account.salt, iterations, HashLength);
    if (account.hash.size() != HashLength) {
        if (error)
            *error = QStringLiteral("the password could not be hashed");
        return false;
    }
    accounts.removeIf(
        [&](const Account &a) { return a.user.compare(user, Qt::CaseInsensitive) == 0; });
    accounts.append(account);

    QByteArray bytes = Magic + '\n';
    for (const Account &a : std::as_const(accounts)) {
        bytes += a.user.toUtf8() + ':' + QByteArray::number(a.iterations) + ':' + a.salt.toHex() +
                 ':' + a.hash.toHex() + '\n';
    }
    // The whole file replaces the old one only once written and synced: a
    // full disk leaves every account as it was. A new file is its owner's
    // alone; an existing one keeps the owner and permissions its
    // administrator gave it, and one the user may not write is refused.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString reason;
    if (!PrivateFile::replaceWritable(path, bytes, &reason)) {
        if (error)
            *error = path + QStringLiteral(": ") + reason;
        return false;
    }
    return true;
}
