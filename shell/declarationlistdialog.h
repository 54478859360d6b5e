#pragma once

#include "declarationlistrules.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableView;

// The window shared by the three declaration lists: a frame with a label
// and the grid grdContrib, the action buttons and "&Salir". The rules live
// in DeclarationListRules; this class only shows them. A list has no close
// box: "&Salir" is the only way out.
class DeclarationListDialog : public QDialog
{
    Q_OBJECT

  public:
    QTableView *grdContrib() const { return m_grid; }
    // The action buttons followed by "&Salir" (CmdOpciones / CmdImprimir).
    QList<QPushButton *> buttons() const { return m_buttons; }
    QLabel *label() const { return m_label; }
    QGroupBox *frame() const { return m_frame; }
    DeclarationListRules &rules() { return m_rules; }
    const DeclarationListRules &rules() const { return m_rules; }

    // Showing the window runs its load the first time, then its
    // activation.
    void setVisible(bool visible) override;

  public slots:
    // Escape does not close a list; "&Salir" does.
    void reject() override;

  protected:
    void keyPressEvent(QKeyEvent *event) override;
    DeclarationListDialog(Session &s, DeclarationListRules::Window window,
                          DeclarationListRules::Launchers launchers, QWidget *parent);

    // The window's size in twips, by its mode.
    virtual QSize sizeTwips() const = 0;
    // The annex check box of the print list, shown left of the buttons.
    void setExtra(QWidget *extra) { m_extra = extra; }

    // Shows the rules' state: columns fitted to the rows (the window grown
    // where they lack room), grid enabled, window enabled, current row.
    void refreshView();
    // Widths (pixels) that columns keep at least, by column.
    QHash<int, int> columnMinimum() const;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    Session &m_s;

  private:
    void load();
    void activate();
    void buttonClicked(int index);
    void gridAction();
    void salir();
    void currentRowChanged(int row);
    DeclarationListRules::Launchers wrap(DeclarationListRules::Launchers launchers);

    DeclarationListRules m_rules;
    QGroupBox *m_frame;
    QLabel *m_label;
    QTableView *m_grid;
    QWidget *m_extra = nullptr;
    QList<QPushButton *> m_buttons;
    bool m_loaded = false;
    bool m_syncing = false;
    bool m_closing = false;
};
