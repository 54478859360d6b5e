#pragma once

#include <QComboBox>

class ItemList;

// A drop-down list on screen showing an ItemList: the list's items are the
// combo's rows and the two selections follow each other. A choice by the
// user selects the item in the list (its selected() handlers run); a choice
// made by code on the list shows in the combo. It has no selection until
// one is made, even after items are added: no item counts as chosen that
// the user or the rules did not choose.
class ListCombo : public QComboBox
{
    Q_OBJECT

  public:
    // Shows its own, empty list.
    explicit ListCombo(QWidget *parent = nullptr);
    // Shows `list`, which must outlive the combo.
    explicit ListCombo(ItemList *list, QWidget *parent = nullptr);

    ItemList *list() const { return m_list; }

  private:
    void bind();
    void showListSelection();

    ItemList *m_list;
};
