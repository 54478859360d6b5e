#pragma once

#include <QString>

// What the grids of non-domiciled expenses and prior-year losses need of the
// declaration form that holds them (Frm935). The form implements it; tests
// implement it with a recorder. Everything here is read when it is needed,
// never at construction: the launcher sets the form's properties after the
// form (and so the panels) exist.
class ExpenseLossHost
{
  public:
    virtual ~ExpenseLossHost() = default;

    // The form's mode: 0 new declaration (the contributor is chosen in
    // CmbRuc), 1 saved declaration or sent copy (the RUC in TxtNumRuc).
    virtual int iAccion() const = 0;
    // The text of the contributor list CmbRuc: the RUC in its first 11
    // characters.
    virtual QString cmbRucText() const = 0;
    // The text of TxtNumRuc.
    virtual QString txtNumRucText() const = 0;
    // A sent copy is shown: the grids' buttons are disabled.
    virtual bool bHistorico() const = 0;
    // AlgunCambio = True: leaving the form then asks whether to save.
    virtual void marcaCambio() = 0;
    // The form's caption, the title of the delete confirmations:
    // "935 Declaración Pago Anual Impuesto a la Renta".
    virtual QString caption() const = 0;
    // Runs the form's GotFocus event of SSTab4 (which, for the two grids,
    // calls complementaryGridsGotFocus). The loss buttons "&Nuevo" and
    // "&Modificar" run it when their editor has closed.
    virtual void sstab4GotFocus() = 0;
    // The help topic of the form (its "helpContextId"): 1038 on the losses
    // sub-tab, 1033 on the expenses sub-tab.
    virtual void setHelpContext(int context) = 0;
};

// The declaration's RUC as the form's mode tells: in a new declaration the
// first 11 characters of CmbRuc's text, otherwise TxtNumRuc's text; blanks
// removed in both cases.
QString rucDeclaracion(const ExpenseLossHost &host);
QString rucDeclaracion(int iAccion, const QString &cmbRucText, const QString &txtNumRucText);
