#pragma once

#include "declarationlistdialog.h"

class QCheckBox;

// The print list: the saved declarations (bHistorico false) or the sent
// copies (true) of the period, to preview ("&Preliminar", a double click or
// Enter in the grid) or print at once ("&Imprimir"), with or without the
// annex sheets ("Con Anexos").
class FrmTipPrnR : public DeclarationListDialog
{
    Q_OBJECT
    Q_PROPERTY(bool bHistorico READ bHistorico WRITE setBHistorico)

  public:
    FrmTipPrnR(Session &s, DeclarationListRules::Launchers launchers, QWidget *parent = nullptr);

    bool bHistorico() const { return rules().mode() != 0; }
    void setBHistorico(bool bHistorico) { rules().setMode(bHistorico ? 1 : 0); }

    QCheckBox *chkAnexo() const { return m_chkAnexo; }

  protected:
    QSize sizeTwips() const override;

  private:
    QCheckBox *m_chkAnexo;
};
