/*
 * Adapts DeclarationForm to the ExpenseLossHost interface the grids use: each call reads or writes
 * one item of the form's state, controls, tabs or caption, and keeps no state of its own.
 */
#include "formgridshost.h"

#include "declarationform.h"

int FormGridsHost::iAccion() const
{
    return m_form.state().iAccion;
}

QString FormGridsHost::cmbRucText() const
{
    const ItemList *rucs = m_form.controls().list(QStringLiteral("CmbRuc"));
    // Empty when the form has no CmbRuc list.
    return rucs ? rucs->currentText() : QString();
}

QString FormGridsHost::txtNumRucText() const
{
    return m_form.controls().text(QStringLiteral("TxtNumRuc"));
}

bool FormGridsHost::bHistorico() const
{
    return m_form.state().bHistorico;
}

void FormGridsHost::marcaCambio()
{
    m_form.state().AlgunCambio = true;
}

QString FormGridsHost::caption() const
{
    return DeclarationForm::caption();
}

void FormGridsHost::sstab4GotFocus()
{
    m_form.tabs().SSTab4_GotFocus();
}

void FormGridsHost::setHelpContext(int context)
{
    m_form.state().helpContextId = context;
}
