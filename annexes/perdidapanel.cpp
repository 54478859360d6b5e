#include "perdidapanel.h"

#include "expenselossgrid.h"
#include "expenselosshost.h"
#include "modobjetos.h"
#include "windowhelpers.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

PerdidaPanel::PerdidaPanel(Session &s, ModObjetos &objetos, ExpenseLossHost &host, QWidget *parent)
    : QWidget(parent), m_host(host),
      m_rules(s, host, [&objetos] { objetos.abreDialogo(QStringLiteral("frmPerdidaEjercAnt")); }),
      m_grid(new QTableView(this))
{
    setObjectName(QStringLiteral("PerdidaPanel"));
    m_grid->setObjectName(QStringLiteral("grdPerdidaTributaria"));

    m_display = new ExpenseLossGridModel(&PerdidaList::display, {PerdidaList::Importe}, this);
    m_display->setSourceModel(m_rules.model());
    setUpExpenseLossGrid(m_grid, 2);
    m_grid->setModel(m_display);
    // The two shown columns, the record selectors and a vertical scroll bar.
    int width = m_grid->verticalHeader()->width() + 2 * m_grid->frameWidth() + 18;
    for (const PerdidaList::GridColumn &column : PerdidaList::columns()) {
        if (!column.hidden)
            width += Twips::toPixels(column.widthTwips);
    }
    m_grid->setFixedWidth(width);
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &PerdidaPanel::currentChanged);

    QHBoxLayout *buttons = addListButtons(this, QStringLiteral("cmdPerdida"), m_buttons,
                                          [this](int index) { click(index); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1, Qt::AlignLeft);
    layout->addLayout(buttons);
    refreshView();
}

void PerdidaPanel::load()
{
    const bool enabled = !m_host.bHistorico();
    for (QPushButton *button : m_buttons)
        button->setEnabled(enabled);
}

void PerdidaPanel::consulta()
{
    m_rules.consulta();
    refreshView();
}

void PerdidaPanel::reRead()
{
    m_rules.reRead();
    refreshView();
}

void PerdidaPanel::setDefaultButton(bool isDefault)
{
    m_buttons[0]->setDefault(isDefault);
}

void PerdidaPanel::click(int index)
{
    m_rules.cmdPerdidaClick(index);
    refreshView();
}

void PerdidaPanel::refreshView()
{
    const QList<PerdidaList::GridColumn> columns = PerdidaList::columns();
    for (int i = 0; i < columns.size(); ++i) {
        m_grid->setColumnHidden(i, columns.at(i).hidden);
        if (!columns.at(i).hidden)
            m_grid->setColumnWidth(i, Twips::toPixels(columns.at(i).widthTwips));
    }
    const int row = m_rules.currentRow();
    m_syncing = true;
    if (row >= 0) {
        const QModelIndex current = m_grid->currentIndex();
        const int column = current.isValid() ? current.column() : int(PerdidaList::Anho);
        m_grid->setCurrentIndex(m_display->index(row, column));
    } else {
        m_grid->setCurrentIndex({});
    }
    m_syncing = false;
    m_display->setCurrentRow(row);
}

void PerdidaPanel::currentChanged(const QModelIndex &current, const QModelIndex &)
{
    if (m_syncing)
        return;
    // A move to another row or column is the grid's row-change event.
    m_rules.rowColChange(current.isValid() ? current.row() : -1);
    m_display->setCurrentRow(m_rules.currentRow());
}
