#pragma once

#include "dberror.h"

#include <QString>
#include <QVariant>

class Database;

// How long a registration waits its turn while other programs hold the
// database's write lock, before it reports the lock.
constexpr int SpoolLockPatienceMs = 30000;

// Registers a new spool file in SPOOL and returns its name ("00000001.PRN").
// The maxima are read and the row appended under the write lock, so two
// programs registering at once never get the same file or sequence number.
// While other programs hold the lock the registration tries again, after a
// short random pause, for `patienceMs` in all (the connection's own busy
// wait does not apply meanwhile; it is the same afterwards). On failure (including a
// number that would pass its width, or the lock still held) the result is
// empty and *error says why; no row is added.
QString RegistraSpool(Database &db, const QString &sCodRep, const QVariant &iTipDoc,
                      const QString &sNumDoc, const QString &usuario, DbError *error = nullptr,
                      int patienceMs = SpoolLockPatienceMs);
