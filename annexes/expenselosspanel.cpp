/*
 * Binds an ExpenseLossList to a QTableView through an ExpenseLossGridModel and keeps the two in
 * step. refreshView pushes the list's state to the view, and currentChanged reports the user's
 * moves back as the list's row-change event. setUpGrid must run first, since the other methods use
 * the list, grid and buttons it sets. Column widths are fitted again on every model reset, grid
 * resize and refresh.
 */
#include "expenselosspanel.h"

#include "expenselosshost.h"
#include "expenselosslist.h"
#include "windowhelpers.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableView>

ExpenseLossPanel::ExpenseLossPanel(ExpenseLossHost &host, QWidget *parent)
    : QWidget(parent), m_host(host)
{}

QHBoxLayout *ExpenseLossPanel::setUpGrid(ExpenseLossList &list, ExpenseLossGridModel *display,
                                         const QString &gridName, int headingLines,
                                         const QString &buttonsName, int firstColumn,
                                         const std::function<void(int index)> &click)
{
    m_list = &list;
    m_firstColumn = firstColumn;
    m_display = display;
    // The proxy reads the list's own model, so each re-read of the list reaches the grid.
    m_display->setSourceModel(list.model());
    m_headingLines = headingLines;
    m_grid = new QTableView(this);
    m_grid->setObjectName(gridName);
    setUpExpenseLossGrid(m_grid, headingLines);
    m_grid->setModel(m_display);
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &ExpenseLossPanel::currentChanged);
    // A re-read resets the grid's columns (all shown again) and may bring
    // wider values; a grid that changes size shares out its new room.
    connect(m_display, &QAbstractItemModel::modelReset, this, &ExpenseLossPanel::fitColumns);
    m_grid->installEventFilter(this);
    // Each button click is followed by refreshView, so the grid shows the list after whatever the
    // click changed.
    return addListButtons(this, buttonsName, m_buttons, [this, click](int index) {
        click(index);
        refreshView();
    });
}

void ExpenseLossPanel::load()
{
    const bool enabled = !m_host.bHistorico();
    for (QPushButton *button : m_buttons)
        button->setEnabled(enabled);
}

void ExpenseLossPanel::consulta()
{
    m_list->consulta();
    refreshView();
}

void ExpenseLossPanel::setDefaultButton(bool isDefault)
{
    m_buttons[0]->setDefault(isDefault);
}

void ExpenseLossPanel::fitColumns()
{
    const QList<ExpenseLossList::GridColumn> &columns = m_list->gridColumns();
    QHash<int, int> weights;
    // Hidden columns get no weight, so spreadGridColumns shares room only among the shown ones.
    for (int i = 0; i < columns.size(); ++i) {
        m_grid->setColumnHidden(i, columns.at(i).hidden);
        if (!columns.at(i).hidden)
            weights.insert(i, columns.at(i).widthTwips);
    }
    spreadGridColumns(m_grid, weights, m_headingLines);
}

bool ExpenseLossPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid && event->type() == QEvent::Resize)
        fitColumns();
    return QWidget::eventFilter(watched, event);
}

void ExpenseLossPanel::refreshView()
{
    fitColumns();
    const int row = m_list->currentRow();
    // m_syncing stops currentChanged from reporting this programmatic move back to the list as a
    // row change.
    m_syncing = true;
    if (row >= 0) {
        const QModelIndex current = m_grid->currentIndex();
        // The focused column is kept when moving to the list's row; with no valid index the row
        // opens in m_firstColumn.
        const int column = current.isValid() ? current.column() : m_firstColumn;
        m_grid->setCurrentIndex(m_display->index(row, column));
    } else {
        m_grid->setCurrentIndex({});
    }
    m_syncing = false;
    m_display->setCurrentRow(row);
    showRowDetails();
}

void ExpenseLossPanel::currentChanged(const QModelIndex &current, const QModelIndex &)
{
    if (m_syncing)
        return;
    // A move to another row or column is the grid's row-change event.
    m_list->rowColChange(current.isValid() ? current.row() : -1);
    m_display->setCurrentRow(m_list->currentRow());
    showRowDetails();
}
