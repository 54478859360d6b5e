#pragma once

#include "expenselossgrid.h"

#include <QWidget>
#include <functional>

class ExpenseLossHost;
class ExpenseLossList;
class QHBoxLayout;
class QPushButton;
class QTableView;

// What the sub-tabs of non-domiciled expenses and prior-year losses on the
// declaration form share: a grid over their list's rows that follows the
// list's current row, and the buttons "&Nuevo", "&Modificar", "&Eliminar"
// under it. The rules live in the list; the panel binds and forwards.
class ExpenseLossPanel : public QWidget
{
  public:
    // The form's Load: in a sent copy the three buttons are disabled.
    void load();
    // The form's SSTab4 GotFocus with this sub-tab current: reads the
    // declaration's rows into the grid.
    void consulta();
    // "&Nuevo" as the form's default button (Enter anywhere on the form).
    void setDefaultButton(bool isDefault);

  protected:
    ExpenseLossPanel(ExpenseLossHost &host, QWidget *parent);

    // Builds the grid `gridName` over `list` (kept by the caller, which
    // outlives the panel's use of it) as `display` shows it, with column
    // headings of `headingLines` lines, and the buttons `buttonsName`_0 to
    // _2, whose click runs `click` and then shows the list again. Returns
    // the buttons' row for the caller's layout. A row becomes current in
    // `firstColumn` when no cell of the grid was current.
    QHBoxLayout *setUpGrid(ExpenseLossList &list, ExpenseLossGridModel *display,
                           const QString &gridName, int headingLines, const QString &buttonsName,
                           int firstColumn, const std::function<void(int index)> &click);
    // Shows the list as it stands: columns, current row and what
    // showRowDetails() adds.
    void refreshView();
    // Hides the columns the list hides and sizes the others: each as wide as
    // its caption and cells need, the grid's room beyond that shared out in
    // proportion to the columns' design widths.
    void fitColumns();
    bool eventFilter(QObject *watched, QEvent *event) override;
    // What the panel shows besides the grid after every row change.
    virtual void showRowDetails() {}

    ExpenseLossHost &m_host;
    ExpenseLossGridModel *m_display = nullptr;
    QTableView *m_grid = nullptr;
    QPushButton *m_buttons[3] = {};

  private:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous);

    ExpenseLossList *m_list = nullptr;
    int m_firstColumn = 0;
    int m_headingLines = 1;
    bool m_syncing = false;
};
