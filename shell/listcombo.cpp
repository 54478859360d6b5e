#include "listcombo.h"

#include "itemlist.h"

#include <QSignalBlocker>

ListCombo::ListCombo(QWidget *parent) : ListCombo(nullptr, parent) {}

ListCombo::ListCombo(ItemList *list, QWidget *parent)
    : QComboBox(parent), m_list(list ? list : new ItemList(this))
{
    bind();
}

void ListCombo::bind()
{
    setModel(m_list);
    // QComboBox selects its first row when rows arrive in an empty combo;
    // these connections come after the combo's own, so the list's "no
    // selection" is shown again afterwards.
    connect(m_list, &QAbstractItemModel::rowsInserted, this, &ListCombo::showListSelection);
    connect(m_list, &QAbstractItemModel::modelReset, this, &ListCombo::showListSelection);
    connect(m_list, &QAbstractItemModel::rowsRemoved, this, &ListCombo::showListSelection);
    connect(m_list, &ItemList::selected, this, &ListCombo::showListSelection);
    connect(this, &QComboBox::activated, m_list, &ItemList::setCurrentIndex);
    showListSelection();
}

void ListCombo::showListSelection()
{
    if (currentIndex() == m_list->currentIndex())
        return;
    const QSignalBlocker block(this);
    setCurrentIndex(m_list->currentIndex());
}
