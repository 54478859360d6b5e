#pragma once

#include <QStringList>
#include <QVariant>

// One row of a table with its columns in the table's own order: the
// control code of a row is computed over column positions, so the order
// matters.
class TableRow
{
public:
    TableRow() = default;
    TableRow(QString table, QStringList columns);

    const QString &table() const { return m_table; }
    const QStringList &columns() const { return m_columns; }
    int count() const { return int(m_columns.size()); }

    // Column index by name, without case; -1 when the table has no such column.
    int indexOf(const QString &column) const;
    QVariant value(int index) const { return m_values.value(index); }
    QVariant value(const QString &column) const;
    void setValue(int index, const QVariant &value);
    // Asserts in debug builds that the column exists: a misspelt column
    // name is a programming error, never a user's.
    void setValue(const QString &column, const QVariant &value);

    // The row's identity in the database; -1 for a row not stored yet.
    qint64 rowId() const { return m_rowId; }
    void setRowId(qint64 id) { m_rowId = id; }

private:
    QString m_table;
    QStringList m_columns;
    QVariantList m_values;
    qint64 m_rowId = -1;
};
