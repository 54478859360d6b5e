/*
 * Builds the payment-method control over a FormaDePago state object, and the widgets only show
 * that state. Input goes one way: the radio buttons and the cheque field write into the state, and
 * the bank combo writes through the shared bank list. Every changed() from the state calls
 * refresh, which redraws all widgets from the state.
 */
#include "formadepagozel.h"

#include "listcombo.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

FormaDePagoZEL::FormaDePagoZEL(QWidget *parent)
    : QWidget(parent), m_efectivo(new QRadioButton(QStringLiteral("Efectivo"), this)),
      m_cheque(new QRadioButton(QStringLiteral("Cheque"), this)),
      m_banco(new ListCombo(&m_estado.bancos(), this)), m_numcheque(new QLineEdit(this)),
      m_importe(new QLabel(this))
{
    // Neither button is checked while the payment type is "X" (none).
    auto *group = new QButtonGroup(this);
    // Non-exclusive so that both buttons can be unchecked at once for "X". A click that unchecks a
    // button still sets its type, and refresh then checks it again.
    group->setExclusive(false);
    group->addButton(m_efectivo);
    group->addButton(m_cheque);

    auto *tipos = new QHBoxLayout;
    tipos->addWidget(m_efectivo);
    tipos->addWidget(m_cheque);
    tipos->addStretch();
    auto *form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(QStringLiteral("Forma de pago:"), tipos);
    form->addRow(QStringLiteral("Banco:"), m_banco);
    form->addRow(QStringLiteral("Número de cheque:"), m_numcheque);
    form->addRow(QStringLiteral("Importe:"), m_importe);
    m_importe->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    connect(m_efectivo, &QRadioButton::clicked, this, [this] { m_estado.setFormapago("E"); });
    connect(m_cheque, &QRadioButton::clicked, this, [this] { m_estado.setFormapago("C"); });
    connect(m_numcheque, &QLineEdit::textEdited, &m_estado, &FormaDePago::setNumcheque);
    connect(&m_estado, &FormaDePago::changed, this, &FormaDePagoZEL::refresh);
    refresh();
}

DbError FormaDePagoZEL::cargaBancos(Session &s)
{
    return m_estado.cargaBancos(s);
}

void FormaDePagoZEL::refresh()
{
    // Signals are blocked while the check marks are set from the state, so redrawing sends no
    // button signals.
    const QSignalBlocker blockCash(m_efectivo);
    const QSignalBlocker blockCheque(m_cheque);
    m_efectivo->setChecked(m_estado.formapago() == u"E");
    m_cheque->setChecked(m_estado.esCheque());
    // Bank and number stay as they are when the type changes; they only
    // apply to a cheque.
    m_banco->setEnabled(m_estado.esCheque());
    m_numcheque->setEnabled(m_estado.esCheque());
    // The text is replaced only when it differs, so a refresh caused by the user's own typing does
    // not move the edit's cursor.
    if (m_numcheque->text() != m_estado.numcheque())
        m_numcheque->setText(m_estado.numcheque());
    m_importe->setText(m_estado.importe());
    setEnabled(m_estado.habilitado());
}
