#pragma once

#include "database.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <optional>

struct Session;

// One write of an expense or loss editor: the check of the row's key and
// the insert or update that follows are one step against other users of
// the database. Any database error is shown to the user and ends the
// write; what was not committed is rolled back when the object goes.
class ExpenseLossWrite
{
  public:
    explicit ExpenseLossWrite(Session &s);

    // The rows of `table` that `where` selects; nothing after an error.
    std::optional<QList<TableRow>> find(const QString &table, const QString &where,
                                        const QVariantList &params);
    // Inserts or updates the row and commits; false after an error.
    bool insert(TableRow &row);
    bool update(const TableRow &row);

  private:
    bool commitAfter(DbError e);

    Session &m_s;
    Transaction m_t;
};
