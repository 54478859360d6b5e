#pragma once

#include "nodomiclist.h"

#include <QWidget>

class ExpenseLossGridModel;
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
class NoDomicPanel : public QWidget
{
    Q_OBJECT

  public:
    NoDomicPanel(Session &s, ModObjetos &objetos, ExpenseLossHost &host, QWidget *parent = nullptr);

    // The form's Load: in a sent copy the three buttons are disabled.
    void load();
    // The form's SSTab4 GotFocus with this sub-tab current: reads the
    // declaration's rows into the grid.
    void consulta();
    // "&Nuevo" as the form's default button (Enter anywhere on the form).
    void setDefaultButton(bool isDefault);

    NoDomicList &rules() { return m_rules; }
    QTableView *grdGastos() const { return m_grid; }
    QPushButton *cmdNoDomic(int index) const { return m_buttons[index]; }
    QLineEdit *txtTotalNoSujeto() const { return m_totalNoSujeto; }
    QLineEdit *txtTotalSujeto() const { return m_totalSujeto; }

  private:
    void click(int index);
    void refreshView();
    void currentChanged(const QModelIndex &current, const QModelIndex &previous);

    Session &m_s;
    ExpenseLossHost &m_host;
    NoDomicList m_rules;
    ExpenseLossGridModel *m_display;
    QLabel *m_heading;
    QTableView *m_grid;
    QPushButton *m_buttons[3];
    QLabel *m_label24;
    QLineEdit *m_totalNoSujeto;
    QLabel *m_label23;
    QLineEdit *m_totalSujeto;
    bool m_syncing = false;
};
