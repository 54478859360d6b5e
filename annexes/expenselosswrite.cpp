/*
 * Wraps one transaction opened at construction. find reads rows under it, and insert and update
 * commit it only after their statement succeeds. Each error is shown through showSqlError and
 * returned as nullopt or false.
 */
#include "expenselosswrite.h"

#include "modfuncionesgenerales.h"
#include "session.h"

ExpenseLossWrite::ExpenseLossWrite(Session &s) : m_s(s), m_t(s.gdbBase) {}

std::optional<QList<TableRow>> ExpenseLossWrite::find(const QString &table, const QString &where,
                                                      const QVariantList &params)
{
    // A transaction that failed to begin stops the read before any query runs.
    if (m_t.error().isError()) {
        showSqlError(m_s, m_t.error());
        return std::nullopt;
    }
    DbError e;
    QList<TableRow> found = m_s.gdbBase.rows(table, where, params, {}, &e);
    if (e.isError()) {
        showSqlError(m_s, e);
        return std::nullopt;
    }
    return found;
}

bool ExpenseLossWrite::insert(TableRow &row)
{
    return commitAfter(m_s.gdbBase.insert(row));
}

bool ExpenseLossWrite::update(const TableRow &row)
{
    return commitAfter(m_s.gdbBase.update(row));
}

bool ExpenseLossWrite::commitAfter(DbError e)
{
    if (!e.isError())
        e = m_t.commit();
    if (e.isError()) {
        showSqlError(m_s, e);
        return false;
    }
    return true;
}
