#pragma once

#include "declarationlistdialog.h"

// The saved declarations of the period: modify one (iOpcion 1) or delete
// one with all its rows (iOpcion 3).
class FrmContAbrir : public DeclarationListDialog
{
    Q_OBJECT
    Q_PROPERTY(int iOpcion READ iOpcion WRITE setIOpcion)

  public:
    FrmContAbrir(Session &s, DeclarationListRules::Launchers launchers, QWidget *parent = nullptr);

    int iOpcion() const { return rules().mode(); }
    void setIOpcion(int iOpcion) { rules().setMode(iOpcion); }

    // Reloads the grid and makes the remembered row current.
    void pCargadatos();

  protected:
    QSize sizeTwips() const override { return {7755, 4530}; }
};
