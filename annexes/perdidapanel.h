#pragma once

#include "expenselosspanel.h"
#include "perdidalist.h"

class ExpenseLossHost;
class ModObjetos;
class QPushButton;
class QTableView;
struct Session;

// The prior-year tax losses as they stand on the declaration form's
// sub-tab 2 of SSTab4: the grid grdPerdidaTributaria and the buttons
// cmdPerdida(0..2). The rules live in PerdidaList; the editor
// frmPerdidaEjercAnt opens through the dialog registry.
class PerdidaPanel : public ExpenseLossPanel
{
    Q_OBJECT

  public:
    PerdidaPanel(Session &s, ModObjetos &objetos, ExpenseLossHost &host, QWidget *parent = nullptr);

    // Reads the grid again as it stands (the form's refresh of
    // dtaPerdidaTributaria after it deleted the rows).
    void reRead();

    PerdidaList &rules() { return m_rules; }
    QTableView *grdPerdidaTributaria() const { return m_grid; }
    QPushButton *cmdPerdida(int index) const { return m_buttons[index]; }

  private:
    PerdidaList m_rules;
};
