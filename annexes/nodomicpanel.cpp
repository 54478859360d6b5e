/*
 * Builds the widgets of the non-domiciled expenses page around a NoDomicList. setUpGrid creates
 * the grid and three buttons whose clicks go to the list's cmdNoDomicClick. Two read-only total
 * boxes sit beside the buttons. After a row change, showRowDetails copies the list's total texts
 * into those boxes. The opener given to the list asks ModObjetos for the dialog frmNoDomic.
 */
#include "nodomicpanel.h"

#include "expenselossgrid.h"
#include "expenselosshost.h"
#include "modobjetos.h"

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
    // NoFocus keeps tabbing from stopping on a box that cannot be edited.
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
    : ExpenseLossPanel(host, parent),
      m_rules(s, host, [&objetos] { objetos.abreDialogo(QStringLiteral("frmNoDomic")); }),
      m_heading(new QLabel(QStringLiteral("Ingresar datos de los no domiciliados :"), this)),
      m_label24(new QLabel(QStringLiteral("Total no sujeto a Retención :"), this)),
      m_totalNoSujeto(totalBox(this, "txtTotalNoSujeto")),
      m_label23(new QLabel(QStringLiteral("Total sujeto a Retención :"), this)),
      m_totalSujeto(totalBox(this, "txtTotalSujeto"))
{
    setObjectName(QStringLiteral("NoDomicPanel"));
    m_heading->setObjectName(QStringLiteral("lblCab_0"));
    m_label24->setObjectName(QStringLiteral("Label24"));
    m_label23->setObjectName(QStringLiteral("Label23"));

    // The amounts show as stored: digits without separators.
    auto *display = new ExpenseLossGridModel(
        [](int, const QVariant &value) { return value.isNull() ? QString() : value.toString(); },
        {}, this);
    // Three buttons share the name cmdNoDomic, and each click passes its index straight to the
    // list.
    QHBoxLayout *buttons =
        setUpGrid(m_rules, display, QStringLiteral("grdGastos"), 3, QStringLiteral("cmdNoDomic"), 0,
                  [this](int index) { m_rules.cmdNoDomicClick(index); });

    // The labels sit right-aligned in the first column, so each one ends next to its total box.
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
    // The grid takes the page's room.
    layout->addWidget(m_grid, 1);
    layout->addLayout(bottom);
    refreshView();
}

// Only copies texts; the sums themselves are computed by the list's rowChanged.
void NoDomicPanel::showRowDetails()
{
    m_totalNoSujeto->setText(m_rules.txtTotalNoSujeto());
    m_totalSujeto->setText(m_rules.txtTotalSujeto());
}
