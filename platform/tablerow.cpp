/*
 * Holds one row's values in a list that runs alongside its column names, so a value's index is its
 * column's position. Names are matched to columns by a linear search that ignores case.
 */
#include "tablerow.h"

TableRow::TableRow(QString table, QStringList columns)
    : m_table(std::move(table)), m_columns(std::move(columns))
{
    // Every column gets a slot at once, so each index below count() exists and reads as an empty
    // QVariant until it is set.
    m_values.resize(m_columns.size());
}

int TableRow::indexOf(const QString &column) const
{
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].compare(column, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant TableRow::value(const QString &column) const
{
    // An unknown column gives -1, which QList::value turns into a default QVariant, so reading a
    // misspelt name yields a null value instead of failing.
    return m_values.value(indexOf(column));
}

void TableRow::setValue(int index, const QVariant &value)
{
    Q_ASSERT(index >= 0 && index < m_values.size());
    m_values[index] = value;
}

void TableRow::setValue(const QString &column, const QVariant &value)
{
    const int i = indexOf(column);
    Q_ASSERT_X(i >= 0, "TableRow::setValue", qPrintable(m_table + u'.' + column));
    // In release builds an unknown column is ignored and nothing is stored.
    if (i >= 0)
        m_values[i] = value;
}
