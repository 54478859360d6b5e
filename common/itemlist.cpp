/*
 * Keeps the item texts in the string model's rows, a map from item text to shown text, and a
 * selection index that the reset and removal signals keep in range. ItemRole reads the stored text
 * and the display role reads the mapped text. setCurrentIndex emits selected for each index it
 * accepts.
 */
#include "itemlist.h"

ItemList::ItemList(QObject *parent) : QStringListModel(parent)
{
    // Rows removed or reset through the model interface drop a selection
    // that no longer exists.
    connect(this, &QAbstractItemModel::modelReset, this, [this] { m_current = -1; });
    connect(this, &QAbstractItemModel::rowsRemoved, this, [this] {
        // Only an index past the new end is reset; removing earlier rows leaves the index number
        // unchanged.
        if (m_current >= rowCount())
            m_current = -1;
    });
}

QString ItemList::item(int index) const
{
    return index >= 0 && index < rowCount() ? data(this->index(index), ItemRole).toString()
                                            : QString();
}

QString ItemList::shownText(int index) const
{
    return index >= 0 && index < rowCount() ? data(this->index(index), Qt::DisplayRole).toString()
                                            : QString();
}

void ItemList::clear()
{
    setStringList({});
    m_shown.clear();
    m_current = -1;
}

void ItemList::addItem(const QString &text, const QString &shown)
{
    // A null shown text adds no mapping, but an earlier mapping for the same text stays and still
    // applies.
    if (!shown.isNull())
        m_shown.insert(text, shown);
    const int row = rowCount();
    insertRows(row, 1);
    setData(index(row), text);
}

QString ItemList::currentText() const
{
    return item(m_current);
}

void ItemList::setCurrentIndex(int index)
{
    if (index < -1 || index >= rowCount())
        return;
    m_current = index;
    emit selected(index);
}

QVariant ItemList::data(const QModelIndex &index, int role) const
{
    if (role == ItemRole)
        return QStringListModel::data(index, Qt::EditRole);
    const QVariant value = QStringListModel::data(index, role);
    if (role == Qt::DisplayRole) {
        const QString text = value.toString();
        // An item with no mapping shows its own text.
        return m_shown.value(text, text);
    }
    return value;
}
