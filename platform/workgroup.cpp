#include "workgroup.h"

#include "privatefile.h"
#include "systemerror.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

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

bool parseAccounts(const QByteArray &bytes, QList<Account> *accounts)
{
    const QList<QByteArray> lines = bytes.split('\n');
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

// What a reading of the accounts came to.
enum class Reading
{
    Read,
    Failed,      // a read failed, after the first bytes too: *errnum says why
    NotWorkgroup // no workgroup file, or one larger than any could be
};

// The accounts of the open file `fd`, read from where it stands to its
// end. A read that fails midway fails the whole: the accounts after it
// would be lost with the next write of the file.
Reading readAccounts(int fd, QList<Account> *accounts, int *errnum)
{
    QByteArray bytes;
    if (!PrivateFile::readAll(fd, &bytes, errnum, Workgroup::MaxFileSize))
        return *errnum == EFBIG ? Reading::NotWorkgroup : Reading::Failed;
    return parseAccounts(bytes, accounts) ? Reading::Read : Reading::NotWorkgroup;
}

bool readAccounts(const QString &path, QList<Account> *accounts)
{
    // Only a regular file is opened: a FIFO would keep the logon waiting
    // for ever, a device could feed it without end.
    QByteArray bytes;
    return PrivateFile::read(path, &bytes, nullptr, nullptr, Workgroup::MaxFileSize) &&
           parseAccounts(bytes, accounts);
}

// A descriptor that is closed, and so lets its lock go, when it goes.
struct Held
{
    int fd = -1;
    explicit Held(int d) : fd(d) {}
    Held(const Held &) = delete;
    Held &operator=(const Held &) = delete;
    ~Held()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// What a run's wait for its turn came to.
enum class Turn
{
    Taken,   // the run holds the lock
    Refused, // the file system keeps no such lock: errno says why
    TimedOut // another program held it all the while
};

// A run's wait for another program that holds the workgroup file, a lock
// or a lease: Workgroup::LockPatienceMs at most, said once through
// `notice` after Workgroup::LockNoticeMs.
class Patience
{
  public:
    Patience(const QString &path, const Workgroup::Notice &notice) : m_path(path), m_notice(notice)
    {
        m_waited.start();
    }

    // Waits a moment before the next look; false when the wait ran out.
    bool pause()
    {
        if (m_waited.elapsed() >= Workgroup::LockPatienceMs)
            return false;
        if (!m_noticed && m_waited.elapsed() >= Workgroup::LockNoticeMs) {
            m_noticed = true;
            if (m_notice) {
                m_notice(QStringLiteral("%1 is locked by another program; waiting up to %2 "
                                        "seconds for it")
                             .arg(m_path)
                             .arg(Workgroup::LockPatienceMs / 1000));
            }
        }
        // A pause of 1 to 20 ms, unlike every other run's: runs started
        // together do not all look again at the same instant.
        std::this_thread::sleep_for(
            std::chrono::milliseconds(QRandomGenerator::global()->bounded(1, 21)));
        return true;
    }

    // Another run got its turn and replaced the file: the queue moves, so
    // the wait starts again (what was said stays said).
    void restart() { m_waited.restart(); }

  private:
    QString m_path;
    Workgroup::Notice m_notice;
    QElapsedTimer m_waited;
    bool m_noticed = false;
};

// Opens the workgroup file `name` for reading and writing, waiting while
// another program holds a read lease on it: a file server on this machine
// takes one for a client that has the file open (oplocks, NFS
// delegations), and an open for writing is refused at once (EWOULDBLOCK)
// while it asks the holder to let go. -1 with errno, EWOULDBLOCK when the
// wait ran out.
int openForTurn(const QByteArray &name, Patience &patience)
{
    for (;;) {
        const int fd = ::open(name.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd >= 0 || (errno != EWOULDBLOCK && errno != EINTR))
            return fd;
        if (errno == EWOULDBLOCK && !patience.pause()) {
            errno = EWOULDBLOCK;
            return -1;
        }
    }
}

// Takes an exclusive lock on `fd`, waiting while another program holds it
// as long as `patience` lasts. A run killed while it holds the lock lets
// it go.
Turn takeTurn(int fd, Patience &patience)
{
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return Turn::Taken;
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return Turn::Refused;
        if (!patience.pause())
            return Turn::TimedOut;
    }
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

// The file's bytes: `accounts` with `account` in place of any of its name.
QByteArray fileOf(QList<Account> accounts, const Account &account)
{
    accounts.removeIf(
        [&](const Account &a) { return a.user.compare(account.user, Qt::CaseInsensitive) == 0; });
    accounts.append(account);
    QByteArray bytes = Magic + '\n';
    for (const Account &a : std::as_const(accounts)) {
        bytes += a.user.toUtf8() + ':' + QByteArray::number(a.iterations) + ':' + a.salt.toHex() +
                 ':' + a.hash.toHex() + '\n';
    }
    return bytes;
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
                           int iterations, QString *error, const Notice &notice)
{
    if (user.isEmpty() || user.contains(u':') || user.contains(u'\n'))
        return fail(error, QStringLiteral("invalid user name"));
    if (iterations < MinIterations || iterations > MaxIterations) {
        return fail(error, QStringLiteral("iterations must lie between %1 and %2")
                               .arg(MinIterations)
                               .arg(MaxIterations));
    }
    // The hash takes its time before the file is locked: runs queued
    // behind one another wait only for each other's reading and writing.
    Account account;
    account.user = user;
    account.iterations = iterations;
    account.salt.resize(16);
    for (auto &c : account.salt)
        c = char(QRandomGenerator::system()->bounded(256));
    account.hash = pbkdf2Sha256(password.toUtf8(), account.salt, iterations, HashLength);
    if (account.hash.size() != HashLength)
        return fail(error, QStringLiteral("the password could not be hashed"));

    const QString notWorkgroup = QStringLiteral("%1 is not a workgroup file").arg(path);
    const auto failed = [&](int number) {
        return fail(error, path + QStringLiteral(": ") + SystemError::text(number));
    };
    const auto timedOut = [&] {
        return fail(error, QStringLiteral("%1 cannot be locked: another program has held it for "
                                          "%2 seconds; nothing was written")
                               .arg(path)
                               .arg(LockPatienceMs / 1000));
    };
    const QString folder = QFileInfo(path).absolutePath();
    QString reason;
    if (!PrivateFile::makeFolder(folder, &reason))
        return fail(error, QStringLiteral("cannot create the folder %1: %2").arg(folder, reason));
    const QByteArray name = QFile::encodeName(path);
    Patience patience(path, notice);
    // Runs at once (a script that adds users in the background) take turns
    // from the reading of the accounts to the replacement of the file, so
    // that each one's file holds what the one before it wrote. The lock is
    // on the file read; the replacement puts another file at the name, so a
    // run that got its lock on a file replaced meanwhile reads again what
    // now stands there. While there is no file yet, the first run to make
    // one takes the name and the others go back to the file it made.
    for (;;) {
        struct stat named;
        if (::stat(name.constData(), &named) == 0) {
            // Only a regular file is opened: a FIFO would keep the run
            // waiting, a device could feed it without end.
            if (!S_ISREG(named.st_mode))
                return fail(error, notWorkgroup);
            // Open for writing too: where the file system carries out this
            // lock as a lock of the whole file of fcntl's kind (NFS), only a
            // descriptor open for writing may hold it exclusively. The file
            // is written anyway: one the user may not write is refused here
            // as at its replacement.
            const Held file(openForTurn(name, patience));
            struct stat locked;
            if (file.fd < 0) {
                if (errno == EWOULDBLOCK)
                    return timedOut();
                if (errno == ENOENT) {
                    patience.restart();
                    continue; // replaced or removed meanwhile
                }
                return failed(errno);
            }
            if (::fstat(file.fd, &locked) != 0)
                return failed(errno);
            if (!S_ISREG(locked.st_mode))
                return fail(error, notWorkgroup);
            const Turn turn = takeTurn(file.fd, patience);
            const int number = errno;
            switch (turn) {
            case Turn::Taken:
                break;
            case Turn::Refused:
                return fail(
                    error,
                    QStringLiteral("%1 cannot be locked: %2").arg(path, SystemError::text(number)));
            case Turn::TimedOut:
                return timedOut();
            }
            // Another run replaced it (or removed it) while this one waited
            // when nothing or another file stands at the name now. A look
            // that fails for any other reason tells nothing: the run ends
            // there, as a look before a replacement does, rather than take
            // its turn again at once and for ever.
            if (::stat(name.constData(), &named) != 0) {
                if (errno != ENOENT)
                    return failed(errno);
                patience.restart();
                continue;
            }
            if (!sameFile(named, locked)) {
                patience.restart();
                continue;
            }
            QList<Account> accounts;
            int readError = 0;
            switch (readAccounts(file.fd, &accounts, &readError)) {
            case Reading::Read:
                break;
            case Reading::Failed:
                return failed(readError);
            case Reading::NotWorkgroup:
                return fail(error, notWorkgroup);
            }
            // The whole file replaces the old one only once written and
            // synced: a full disk leaves every account as it was. It keeps
            // the owner, permissions and access rules its administrator
            // gave the old one, and one the user may not write is refused.
            if (!PrivateFile::replaceWritable(path, fileOf(accounts, account), &reason))
                return fail(error, path + QStringLiteral(": ") + reason);
            return true;
        }
        if (errno != ENOENT)
            return failed(errno);
        // A symbolic link to nothing gives way to the new file, as a link
        // at the name of any file written aside does; the file it points
        // at is never made.
        if (::lstat(name.constData(), &named) == 0) {
            if (S_ISLNK(named.st_mode) && ::unlink(name.constData()) != 0 && errno != ENOENT)
                return failed(errno);
            continue;
        }
        // The first file: owner-only, made only where nothing stands yet,
        // so nothing a reader can hold keeps its making waiting, and of
        // runs that make it at once one takes the name and the others add
        // their accounts to its file.
        int number = 0;
        if (PrivateFile::create(path, fileOf({}, account), &reason, &number))
            return true;
        if (number != EEXIST)
            return fail(error, path + QStringLiteral(": ") + reason);
    }
}
