#pragma once

#include "dberror.h"

#include <QString>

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

    // Checks an account: None, WorkgroupMissing (file missing, unreadable or
    // not a workgroup file) or BadAccount. User names compare without case.
    static DbError verify(const QString &path, const QString &user, const QString &password);

    // Adds the account, or replaces its password, writing the file anew.
    static bool setAccount(const QString &path, const QString &user, const QString &password,
                           int iterations = DefaultIterations, QString *error = nullptr);

    static QByteArray pbkdf2Sha256(const QByteArray &password, const QByteArray &salt,
                                   int iterations, int length = 32);
};
