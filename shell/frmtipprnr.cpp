/*
 * Binds the print-list window to its rules and adds the annex check box as the dialog's extra
 * control.
 */
#include "frmtipprnr.h"

#include <QCheckBox>

FrmTipPrnR::FrmTipPrnR(Session &s, DeclarationListRules::Launchers launchers, QWidget *parent)
    : DeclarationListDialog(s, DeclarationListRules::Window::TipPrnR, std::move(launchers), parent),
      m_chkAnexo(new QCheckBox(QStringLiteral("Con Anexos"), this))
{
    m_chkAnexo->setObjectName(QStringLiteral("ChkAnexo"));
    // Each toggle is copied into the rules, so they always hold the box's current state.
    connect(m_chkAnexo, &QCheckBox::toggled, this, [this](bool on) { rules().setAnexo(on); });
    setExtra(m_chkAnexo);
}

QSize FrmTipPrnR::sizeTwips() const
{
    // The saved declarations have fewer columns: a narrower window.
    return {bHistorico() ? 8985 : 7000, 4530};
}
