#pragma once

#include <QStringListModel>

// The items of a pick list and its selection, without a widget: the list
// fillers write here, rules read the chosen item's text, and a combo box on
// screen binds to it (ListCombo). A new list has no selection (-1).
class ItemList : public QStringListModel
{
    Q_OBJECT

  public:
    explicit ItemList(QObject *parent = nullptr);

    int count() const { return rowCount(); }
    QString item(int index) const;
    QStringList items() const { return stringList(); }

    // Removes every item; the list then has no selection.
    void clear();
    void addItem(const QString &text);

    int currentIndex() const { return m_current; }
    // The chosen item's text; empty without a selection.
    QString currentText() const;
    // Chooses an item (-1 for none). Every choice, by code or by the user,
    // is an ordinary selection of the list: selected() is emitted even when
    // the same item is chosen again, as the list's click handler ran then.
    // An index outside the list changes nothing.
    void setCurrentIndex(int index);

  signals:
    void selected(int index);

  private:
    int m_current = -1;
};
