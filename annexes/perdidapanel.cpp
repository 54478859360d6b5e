/*
 * Lays out the prior-year losses sub-tab over a PerdidaList that holds its rules and rows.
 * setUpGrid joins the grid model and the buttons to those rules, and each reload goes through the
 * rules before refreshView shows the grid again.
 */
#include "perdidapanel.h"

#include "expenselossgrid.h"
#include "expenselosshost.h"
#include "modobjetos.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

PerdidaPanel::PerdidaPanel(Session &s, ModObjetos &objetos, ExpenseLossHost &host, QWidget *parent)
    : ExpenseLossPanel(host, parent),
      m_rules(s, host, [&objetos] { objetos.abreDialogo(QStringLiteral("frmPerdidaEjercAnt")); })
{
    setObjectName(QStringLiteral("PerdidaPanel"));

    // Cells are drawn through PerdidaList::display, and each button press calls cmdPerdidaClick
    // with that button's index.
    QHBoxLayout *buttons = setUpGrid(
        m_rules, new ExpenseLossGridModel(&PerdidaList::display, {PerdidaList::Importe}, this),
        QStringLiteral("grdPerdidaTributaria"), 2, QStringLiteral("cmdPerdida"), PerdidaList::Anho,
        [this](int index) { m_rules.cmdPerdidaClick(index); });
    // The grid takes the page's room.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
    refreshView();
}

void PerdidaPanel::reRead()
{
    m_rules.reRead();
    refreshView();
}
