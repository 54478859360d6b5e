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
    : ExpenseLossPanel(host, parent),
      m_rules(s, host, [&objetos] { objetos.abreDialogo(QStringLiteral("frmPerdidaEjercAnt")); })
{
    setObjectName(QStringLiteral("PerdidaPanel"));

    QHBoxLayout *buttons = setUpGrid(
        m_rules, new ExpenseLossGridModel(&PerdidaList::display, {PerdidaList::Importe}, this),
        QStringLiteral("grdPerdidaTributaria"), 2, QStringLiteral("cmdPerdida"), PerdidaList::Anho,
        [this](int index) { m_rules.cmdPerdidaClick(index); });
    // The two shown columns, the record selectors and a vertical scroll bar.
    int width = m_grid->verticalHeader()->width() + 2 * m_grid->frameWidth() + 18;
    for (const PerdidaList::GridColumn &column : PerdidaList::columns()) {
        if (!column.hidden)
            width += Twips::toPixels(column.widthTwips);
    }
    m_grid->setFixedWidth(width);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1, Qt::AlignLeft);
    layout->addLayout(buttons);
    refreshView();
}

void PerdidaPanel::reRead()
{
    m_rules.reRead();
    refreshView();
}
