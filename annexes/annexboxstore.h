#pragma once

#include "advancepayments.h"
#include "annexconcepts.h"
#include "dberror.h"

#include <QStringList>
#include <optional>

class Database;

// The DET box rows of the annex lists of boxes 103 and 105 (HDET with the
// copy number for a sent copy, read only). Each list alone writes its own
// two ranges; a box without amount has no row.
class AnnexBoxStore
{
  public:
    AnnexBoxStore(Database &db, AnnexKind kind, StoredDeclaration key)
        : m_db(db), m_boxes(annexBoxes(kind)), m_key(std::move(key))
    {}

    // The stored values (i_valor as stored) by amount box index: the year
    // 2000 first, then 2001; empty where a box has no row. A later row of
    // the same box number replaces an earlier one. Nothing when a read
    // failed.
    std::optional<QStringList> load(DbError *error = nullptr);

    // Rewrites both years from the amount boxes' texts, in one transaction:
    // first the provisional header when the declaration may never have been
    // saved, then for each year the removal of its range and a row for each
    // box that holds an amount. On failure nothing is written.
    DbError save(const QStringList &values, bool newDeclaration);

    // Writes one box row, added or changed: its value as plain digits (a
    // text that is no number as it stands), its kind and control code.
    // False, and nothing written, for an empty value or an empty date mask;
    // false also on failure, with *error set.
    bool GrabaCasilla(const QString &casilla, const QString &valor, DbError *error);

  private:
    DbError removeRange(int from, int to);

    Database &m_db;
    AnnexBoxes m_boxes;
    StoredDeclaration m_key;
};
