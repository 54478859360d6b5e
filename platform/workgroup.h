#pragma once

#include "dberror.h"

#include <QString>
#include <functional>

// The workgroup file (QV000.MDW) holds the accounts that may log on to the
// declaration database: one line per account with a salted PBKDF2-SHA256
// hash of its password, never the password itself.
//
//   QV000-WORKGROUP 1
//   <user>:<iterations>:<salt hex>:<hash hex>
class Workgroup
{
  public:
    static constexpr int DefaultIterations = 100000;
    // The range a stored iteration count must lie in. The file is outside
    // input: a count beyond it would keep the logon busy for hours.
    static constexpr int MinIterations = 1000;
    static constexpr int MaxIterations = 1000000;
    static constexpr int HashLength = 32;
    static constexpr int MinSaltLength = 8;
    static constexpr int MaxSaltLength = 64;
    static constexpr qint64 MaxFileSize = 1 << 20;

    // Checks an account: None, WorkgroupMissing (file missing, unreadable,
    // not a workgroup file, or holding an account outside the bounds above)
    // or BadAccount. User names compare without case.
    static DbError verify(const QString &path, const QString &user, const QString &password);

    // How long a run waits for the lock of the workgroup file while
    // another program holds it, as the system's own lock of its password
    // files waits; and after how long it says what it waits for.
    static constexpr int LockPatienceMs = 15000;
    static constexpr int LockNoticeMs = 1000;

    // What a run says while it waits (the text names the file).
    using Notice = std::function<void(const QString &)>;

    // Adds the account, or replaces its password, writing the file anew.
    // An iteration count outside the bounds is refused. A new file is
    // created readable and writable by its owner only, and only where none
    // stands yet. Runs at once take turns, each holding an exclusive lock
    // of the file from its reading of the accounts to its replacement of
    // the file, so none loses another's account. A run waits for its turn
    // LockPatienceMs at most, telling `notice` once it has waited
    // LockNoticeMs; one that cannot get the lock (none kept, or held by
    // another all that while) fails, says so and writes nothing.
    // So does one that cannot read every account the file holds (a read
    // that fails, after the first bytes too): the file stays byte for
    // byte, never written back with the accounts read before the failure
    // alone.
    static bool setAccount(const QString &path, const QString &user, const QString &password,
                           int iterations = DefaultIterations, QString *error = nullptr,
                           const Notice &notice = {});

    // The one password hash of the workgroup file, for the logon and for
    // the accounts zel-admin writes: PBKDF2-HMAC-SHA256 (RFC 8018) of
    // `length` bytes. Empty when it cannot be computed (no rounds, no length).
    static QByteArray pbkdf2Sha256(const QByteArray &password, const QByteArray &salt,
                                   int iterations, int length = 32);
};
