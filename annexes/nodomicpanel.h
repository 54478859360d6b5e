#pragma once

#include "expenselosspanel.h"
#include "nodomiclist.h"

class ExpenseLossHost;
class ModObjetos;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
struct Session;

// The expenses with non-domiciled beneficiaries as they stand on the
// declaration form's sub-tab 3 of SSTab4: the heading lblCab(0), the grid
// grdGastos, the buttons cmdNoDomic(0..2) and the two totals with their
// labels. The rules live in NoDomicList; the editor frmNoDomic opens
// through the dialog registry.
class NoDomicPanel : public ExpenseLossPanel
{
    Q_OBJECT

  public:
    NoDomicPanel(Session &s, ModObjetos &objetos, ExpenseLossHost &host, QWidget *parent = nullptr);

    NoDomicList &rules() { return m_rules; }
    QTableView *grdGastos() const { return m_grid; }
    QPushButton *cmdNoDomic(int index) const { return m_buttons[index]; }
    QLineEdit *txtTotalNoSujeto() const { return m_totalNoSujeto; }
    QLineEdit *txtTotalSujeto() const { return m_totalSujeto; }

  protected:
    // The two totals, computed again by every row change.
    void showRowDetails() override;

  private:
    NoDomicList m_rules;
    QLabel *m_heading;
    QLabel *m_label24;
    QLineEdit *m_totalNoSujeto;
    QLabel *m_label23;
    QLineEdit *m_totalSujeto;
};
