#include "nodomicpanel.h"

#include "expenselossgrid.h"
#include "expenselosshost.h"
#include "modobjetos.h"
#include "windowhelpers.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

QLineEdit *totalBox(QWidget *parent, const char *name)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // On the dialog's own background: a total is read, never typed.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    box->setPalette(palette);
    // Wide enough for the largest sum of fifteen-digit amounts.
    box->setFixedWidth(
        box->fontMetrics().horizontalAdvance(QStringLiteral("9,999,999,999,999,999")) + 12);
    return box;
}

} // namespace

NoDomicPanel::NoDomicPanel(Session &s, ModObjetos &objetos, ExpenseLossHost &host, QWidget *parent)
    : QWidget(parent), m_s(s), m_host(host),
      m_rules(s, host, [&objetos] { objetos.abreDialogo(QStringLiteral("frmNoDomic")); }),
      m_heading(new QLabel(QStringLiteral("Ingresar datos de los no domiciliados :"), this)),
      m_grid(new QTableView(this)),
      m_label24(new QLabel(QStringLiteral("Total no sujeto a Retención :"), this)),
      m_totalNoSujeto(totalBox(this, "txtTotalNoSujeto")),
      m_label23(new QLabel(QStringLiteral("Total sujeto a Retención :"), this)),
      m_totalSujeto(totalBox(this, "txtTotalSujeto"))
{
    setObjectName(QStringLiteral("NoDomicPanel"));
    m_heading->setObjectName(QStringLiteral("lblCab_0"));
    m_label24->setObjectName(QStringLiteral("Label24"));
    m_label23->setObjectName(QStringLiteral("Label23"));
    m_grid->setObjectName(QStringLiteral("grdGastos"));

    // The amounts show as stored: digits without separators.
    m_display = new ExpenseLossGridModel(
        [](int, const QVariant &value) { return value.isNull() ? QString() : value.toString(); },
        {}, this);
    m_display->setSourceModel(m_rules.model());
    setUpExpenseLossGrid(m_grid, 3);
    m_grid->setModel(m_display);
    m_grid->setFixedWidth(Twips::toPixels(8475));
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &NoDomicPanel::currentChanged);

    QHBoxLayout *buttons = addListButtons(this, QStringLiteral("cmdNoDomic"), m_buttons,
                                          [this](int index) { click(index); });

    auto *totals = new QGridLayout;
    totals->addWidget(m_label24, 0, 0, Qt::AlignRight);
    totals->addWidget(m_totalNoSujeto, 0, 1);
    totals->addWidget(m_label23, 1, 0, Qt::AlignRight);
    totals->addWidget(m_totalSujeto, 1, 1);

    auto *bottom = new QHBoxLayout;
    bottom->addLayout(buttons);
    bottom->addLayout(totals);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(m_grid, 1, Qt::AlignLeft);
    layout->addLayout(bottom);
    refreshView();
}

void NoDomicPanel::load()
{
    const bool enabled = !m_host.bHistorico();
    for (QPushButton *button : m_buttons)
        button->setEnabled(enabled);
}

void NoDomicPanel::consulta()
{
    m_rules.consulta();
    refreshView();
}

void NoDomicPanel::setDefaultButton(bool isDefault)
{
    m_buttons[0]->setDefault(isDefault);
}

void NoDomicPanel::click(int index)
{
    m_rules.cmdNoDomicClick(index);
    refreshView();
}

void NoDomicPanel::refreshView()
{
    const QList<NoDomicList::GridColumn> columns = NoDomicList::columns();
    for (int i = 0; i < columns.size(); ++i) {
        m_grid->setColumnHidden(i, columns.at(i).hidden);
        if (!columns.at(i).hidden)
            m_grid->setColumnWidth(i, Twips::toPixels(columns.at(i).widthTwips));
    }
    const int row = m_rules.currentRow();
    m_syncing = true;
    if (row >= 0) {
        const int column = m_grid->currentIndex().isValid() ? m_grid->currentIndex().column() : 0;
        m_grid->setCurrentIndex(m_display->index(row, column));
    } else {
        m_grid->setCurrentIndex({});
    }
    m_syncing = false;
    m_display->setCurrentRow(row);
    m_totalNoSujeto->setText(m_rules.txtTotalNoSujeto());
    m_totalSujeto->setText(m_rules.txtTotalSujeto());
}

void NoDomicPanel::currentChanged(const QModelIndex &current, const QModelIndex &)
{
    if (m_syncing)
        return;
    // A move to another row or column is the grid's row-change event.
    m_rules.rowColChange(current.isValid() ? current.row() : -1);
    m_display->setCurrentRow(m_rules.currentRow());
    m_totalNoSujeto->setText(m_rules.txtTotalNoSujeto());
    m_totalSujeto->setText(m_rules.txtTotalSujeto());
}
