/*
 * Builds the box-128 window: a header row of seven captions, then one row per month holding a
 * month label, four filtered amount boxes, a row total and an updated amount, then a grand total
 * and the Aceptar and Cancelar buttons. AdvancePaymentAssistant does all the arithmetic. Each
 * change to an input box is passed to it with its row and column, and that row's computed boxes
 * and the grand total are then redrawn. Form_Load copies the dialog's properties into the rules,
 * loads them and fills the boxes. Form_Activate focuses the first amount, and Aceptar saves
 * through grabar with the rules' accept.
 */
#include "frmanexo128.h"

#include "dberror.h"
#include "filteredinputs.h"
#include "filteredlineedit.h"
#include "messagesink.h"
#include "session.h"
#include "windowhelpers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Tops of the 15 month rows, in twips.
constexpr std::array<int, 15> RowTops{860,  1140, 1415, 1690, 1970, 2245, 2525, 2800,
                                      3075, 3345, 3625, 3900, 4180, 4450, 4730};
// Same twips as RowTops; the month column is narrower, at 1260.
constexpr int RowHeight = 285;
constexpr int ColumnWidth = 1335;

// One grid column: its left edge, its header caption and the object-name stem of its boxes. The
// month column has no stem because it holds labels, not boxes.
struct Column
{
    int left;
    const char *head;
    const char *boxName;
};
// Month, the four amounts, the total and the updated amount.
constexpr std::array<Column, 7> Columns{{
    {135, "Mes de Pago", nullptr},
    {1395, "Utilización del saldo a favor", "TxtUtilSaldo"},
    {2730, "compensación  SFMB", "TxtCompen"},
    {4065, "Otros créditos ", "TxtOtrosCred"},
    {5400, "       Monto       Pagado", "TxtPagos"},
    {6735, "Total", "TxtTotal"},
    {8070, "Actualizado al  31/12/2001", "TxtActual"},
}};

// A boxed, centred, word-wrapped cell, used for both the header captions and the month labels.
QLabel *gridLabel(QWidget *parent, const QString &name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

} // namespace

FrmAnexo128::FrmAnexo128(Session &s, QWidget *parent)
    : AnnexAssistantDialog(s, QStringLiteral("FrmAnexo128"),
                           QStringLiteral("Asistente de Cálculo de Casilla 128"), 9495, 5925,
                           parent),
      m_rules(s)
{
    addLabel(QStringLiteral("Label1_5"),
             QStringLiteral("Pagos a cuenta del Impuesto a la Renta del ejercicio 2001 :"), 165,
             90);
    // Headers are named lblA131_15 to lblA131_21, so they never clash with the month labels, which
    // start at lblA131_0.
    for (int c = 0; c < int(Columns.size()); ++c) {
        QLabel *head = gridLabel(this, QStringLiteral("lblA131_%1").arg(15 + c),
                                 QString::fromUtf8(Columns[c].head));
        place(head, Columns[c].left, 370, c == 0 ? 1260 : ColumnWidth, 495);
    }

    // Chains the tab order row by row and left to right, so Tab walks a month's four amounts
    // before moving to the next month.
    QWidget *previous = nullptr;
    for (int row = 1; row <= AdvancePaymentAssistant::Months; ++row) {
        const int top = RowTops[row - 1];
        QLabel *month =
            gridLabel(this, QStringLiteral("lblA131_%1").arg(row - 1), m_rules.monthCaption(row));
        place(month, Columns[0].left, top, 1260, RowHeight);
        for (int column = 0; column < AdvancePaymentAssistant::Columns; ++column) {
            auto *box = new FilteredLineEdit(this);
            FilteredInputs::cajaAsistente(box, *s.goUtil);
            // Columns[column + 1] skips the month column. For example, row 3, column 2 is named
            // TxtOtrosCred_3.
            box->setObjectName(
                QStringLiteral("%1_%2").arg(QLatin1String(Columns[column + 1].boxName)).arg(row));
            place(box, Columns[column + 1].left, top, ColumnWidth, RowHeight);
            // textChanged, unlike typed, also fires on program-set text, so the values filled in
            // by Form_Load reach the rules as well.
            connect(box, &QLineEdit::textChanged, this, [this, row, column](const QString &text) {
                m_rules.setInput(row, column, text);
                showComputed(row);
            });
            // Enter moves on to the next control, as Tab does.
            connect(box, &FilteredLineEdit::enterPressed, this,
                    [] { EnviaTab(QStringLiteral("TAB")); });
            // The first box has no predecessor to chain from.
            if (previous)
                setTabOrder(previous, box);
            previous = box;
            m_input[row - 1][column] = box;
        }
        // The computed boxes are left out of the tab chain.
        m_total[row - 1] = addComputedBox(QStringLiteral("TxtTotal_%1").arg(row), Columns[5].left,
                                          top, ColumnWidth, RowHeight);
        m_actual[row - 1] = addComputedBox(QStringLiteral("TxtActual_%1").arg(row), Columns[6].left,
                                           top, ColumnWidth, RowHeight);
    }

    addLabel(QStringLiteral("Label1_0"), QStringLiteral("Total importe actualizado :"), 5685, 5115);
    m_totalImp = addComputedBox(QStringLiteral("TxtTotalImp"), 8070, 5070, ColumnWidth, RowHeight);
    m_cmdGrabar = addButton(QStringLiteral("CmdGrabar"), QStringLiteral("&Aceptar"), 6765, 5505);
    m_cmdCerrar = addButton(QStringLiteral("cmdCerrar"), QStringLiteral("&Cancelar"), 8080, 5505);
    // After the last amount box, Tab goes to Aceptar and then Cancelar.
    setTabOrder(previous, m_cmdGrabar);
    setTabOrder(m_cmdGrabar, m_cmdCerrar);
    connect(m_cmdGrabar, &QPushButton::clicked, this, [this] { CmdGrabar_Click(); });
    connect(m_cmdCerrar, &QPushButton::clicked, this, [this] { reject(); });
}

DbError FrmAnexo128::Form_Load()
{
    // These are copied before load(), so load() runs with this dialog's values.
    m_rules.sRuc = m_sRuc;
    m_rules.iAccion = m_iAccion;
    m_rules.sCasilla481 = m_sCasilla481;
    m_rules.sCasilla483 = m_sCasilla483;
    m_rules.bHistorico = m_bHistorico;
    m_rules.sCorrel = m_sCorrel;
    DbError e;
    // The boxes are filled even when loading fails; the result and the error are judged in
    // endLoad.
    const bool loaded = m_rules.load(&e);
    for (int row = 1; row <= AdvancePaymentAssistant::Months; ++row) {
        for (int column = 0; column < AdvancePaymentAssistant::Columns; ++column)
            m_input[row - 1][column]->setText(m_rules.input(row, column));
        showComputed(row);
    }
    // Only the input boxes are handed to endLoad, never the computed ones.
    QList<QLineEdit *> boxes;
    for (const auto &row : m_input) {
        for (FilteredLineEdit *box : row)
            boxes.append(box);
    }
    return endLoad(loaded, e, boxes, m_cmdGrabar);
}

void FrmAnexo128::Form_Activate()
{
    m_input[0][0]->setFocus(Qt::OtherFocusReason);
}

// The grand total depends on every row, so it is redrawn on each change, along with the edited
// row's own total and updated amount.
void FrmAnexo128::showComputed(int row)
{
    m_total[row - 1]->setText(m_rules.rowTotal(row));
    m_actual[row - 1]->setText(m_rules.updated(row));
    m_totalImp->setText(m_rules.grandTotal());
}

void FrmAnexo128::CmdGrabar_Click()
{
    // grabar gets a callable that runs the rules' accept and reports any failure through the
    // DbError pointer.
    grabar([this](DbError *error) { return m_rules.accept(error); });
}
