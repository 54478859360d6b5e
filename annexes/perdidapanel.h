#pragma once

#include "perdidalist.h"

#include <QWidget>

class ExpenseLossGridModel;
class ExpenseLossHost;
class ModObjetos;
class QPushButton;
class QTableView;
struct Session;

// The prior-year tax losses as they stand on the declaration form's
// sub-tab 2 of SSTab4: the grid grdPerdidaTributaria and the buttons
// cmdPerdida(0..2). The rules live in PerdidaList; the editor
// frmPerdidaEjercAnt opens through the dialog registry.
class PerdidaPanel : public QWidget
{
    Q_OBJECT

  public:
    PerdidaPanel(Session &s, ModObjetos &objetos, ExpenseLossHost &host, QWidget *parent = nullptr);

    // The form's Load: in a sent copy the three buttons are disabled.
    void load();
    // The form's SSTab4 GotFocus with this sub-tab current: reads the
    // declaration's rows into the grid.
    void consulta();
    // Reads the grid again as it stands (the form's refresh of
    // dtaPerdidaTributaria after it deleted the rows).
    void reRead();
    // "&Nuevo" as the form's default button (Enter anywhere on the form).
    void setDefaultButton(bool isDefault);

    PerdidaList &rules() { return m_rules; }
    QTableView *grdPerdidaTributaria() const { return m_grid; }
    QPushButton *cmdPerdida(int index) const { return m_buttons[index]; }

  private:
    void click(int index);
    void refreshView();
    void currentChanged(const QModelIndex &current, const QModelIndex &previous);

    ExpenseLossHost &m_host;
    PerdidaList m_rules;
    ExpenseLossGridModel *m_display;
    QTableView *m_grid;
    QPushButton *m_buttons[3];
    bool m_syncing = false;
};
