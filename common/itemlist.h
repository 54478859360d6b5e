#pragma once

#include <QHash>
#include <QStringListModel>

// The items of a pick list and its selection, without a widget: the list
// fillers write here, rules read the chosen item's text, and a combo box on
// screen binds to it (ListCombo). A new list has no selection (-1).
//
// An item is the fixed-width text the rules cut apart by position, codes
// included; that text is the item's data (ItemRole, and what item() and
// currentText() return). What the list shows of it (the display role) is
// the item's shown text: the item itself, or the part a filler gives when
// the item carries codes after its name that the user must not see.
class ItemList : public QStringListModel
{
    Q_OBJECT

  public:
    // The role that holds an item's whole text (the display role holds the
    // shown text).
    static constexpr int ItemRole = Qt::UserRole;

    explicit ItemList(QObject *parent = nullptr);

    int count() const { return rowCount(); }
    QString item(int index) const;
    QStringList items() const { return stringList(); }
    // What the list shows for an item; empty outside the list.
    QString shownText(int index) const;

    // Removes every item; the list then has no selection.
    void clear();
    // Adds an item that shows `shown`, or itself when `shown` is null.
    void addItem(const QString &text, const QString &shown = QString());

    int currentIndex() const { return m_current; }
    // The chosen item's text; empty without a selection.
    QString currentText() const;
    // Chooses an item (-1 for none). Every choice, by code or by the user,
    // is an ordinary selection of the list: selected() is emitted even when
    // the same item is chosen again, so the list's handlers run on every
    // choice.
    // An index outside the list changes nothing.
    void setCurrentIndex(int index);

    QVariant data(const QModelIndex &index, int role) const override;

  signals:
    void selected(int index);

  private:
    int m_current = -1;
    // Shown texts by item text: the same text always shows the same way, so
    // items moved or replaced through the model interface keep theirs.
    QHash<QString, QString> m_shown;
};
