#pragma once

#include "declarationlistdialog.h"

// The sent copies of the period: register the order number the agency gave
// one (giOpcion 1) or delete one copy with all its rows (giOpcion 3). The
// mode is the session's giOpcion when the window loads.
class FrmContAbrirEnv : public DeclarationListDialog
{
    Q_OBJECT

  public:
    FrmContAbrirEnv(Session &s, DeclarationListRules::Launchers launchers,
                    QWidget *parent = nullptr);

  protected:
    QSize sizeTwips() const override { return {9195, 4530}; }
};
