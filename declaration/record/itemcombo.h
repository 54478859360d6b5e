#pragma once

#include "listcombo.h"

// A pick list of the declaration form. It shows the list's shown texts
// (ItemList), never the codes an item carries behind its name; on screen
// the runs of blanks that pad them are shown as one blank, a document type
// as its code and name, and a list whose name is shown beside it (the
// contributor, a country) shows only its code when closed.
class ItemCombo : public ListCombo
{
    Q_OBJECT

  public:
    enum class Display
    {
        Text,         // the item with its padding reduced
        DocumentType, // "06 - REG. UNICO DE CONTRIBUYENTES"
        Code          // closed: the code before the padding; open: the text
    };

    ItemCombo(ItemList *list, Display display, QWidget *parent = nullptr);

    // What the list shows for an item: `closed` for the box, else for the
    // drop-down.
    static QString shown(const QString &item, Display display, bool closed);
    // What the closed box shows of the chosen item.
    QString boxText() const { return shown(currentText(), m_display, true); }

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    Display m_display;
};
