#pragma once

#include "dberror.h"

#include <QString>
#include <QVariant>

class Database;

// Registers a new spool file in SPOOL and returns its name ("00000001.PRN").
// The maxima are read and the row appended under the write lock, so two
// programs registering at once never get the same file or sequence number.
// On failure (including a number that would pass its width) the result is
// empty and *error says why; no row is added.
QString RegistraSpool(Database &db, const QString &sCodRep, const QVariant &iTipDoc,
                      const QString &sNumDoc, const QString &usuario, DbError *error = nullptr);
