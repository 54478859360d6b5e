#pragma once

#include <QString>
#include <array>

// The declaration form's tab controls: SSTab1 the main tabs (0
// identification, 1 statements, 2 income tax, 3 credits, 4 tax debt, 5
// complementary information), SSTab2 the identification sub-tabs (2: the
// Amazonía questions), SSTab3 the statements' sub-tabs, SSTab4 the
// complementary sub-tabs (0 general, 1 partners, 2 prior-year losses, 3
// non-domiciled expenses).
enum class TabControl
{
    SSTab1,
    SSTab2,
    SSTab3,
    SSTab4
};

// One identification question: a pair of option buttons. -1 unanswered,
// else the index of the selected button (0 "No" / 1 "Si"; for
// OptDomiciliado 0 "No Domiciliado", 1 "Domiciliado"; for OptZona 0 "Zona 1",
// 1 "Zona 2").
struct OptionPair
{
    int selected = -1;
    bool is(int index) const { return selected == index; }
    bool answered() const { return selected >= 0; }
};

// The family's payment-method control (FormaDePagoZEL1).
struct PaymentControl
{
    QString formapago = QStringLiteral("X"); // "X" none, "C" cheque, "E" cash
    QString banco;                           // bank code, "XX" when none
    QString numcheque;
    QString importe; // amount paid, the text of box 180
};

// State of the declaration form that the box rules and formulas read, under
// the form's own names. The form (declaration/record) owns the lifecycle:
// it sets bCargando while it loads and clears AlgunCambio after the load and
// after a save. The identification answers are held twice: the flag
// carries the answer loaded from a saved declaration ("0", "1" or empty),
// the option pair the answer being given; a regime test holds when either
// says so.
struct FormState
{
    bool bCargando = false;   // the form is loading a declaration
    bool AlgunCambio = false; // the user changed the declaration

    int iAccion = 0;         // 0 new declaration, 1 saved or sent one
    QString sRuc;            // RUC of the declaration
    bool bHistorico = false; // a sent copy is shown
    QString sCorrel;         // copy number of a sent copy

    // Answer flags: boxes 803, 802, 804, 805, 807, 809, 810, 860, 811.
    QString sExonerado;
    QString sAgrario;
    QString sConvenio;
    QString sRectifica;
    QString sDomiciliado;
    QString sUbicAmazonia;
    QString sLeyAmazonia;
    QString sDomFiscal;
    QString sZona;

    OptionPair OptTipoCont;     // exoneration
    OptionPair OptConvEstab;    // stability agreement
    OptionPair OptAgraria;      // agrarian promotion
    OptionPair OptDomiciliado;  // 0 not domiciled, 1 domiciled
    OptionPair OptUbicAmazonia; // located in the Amazon
    OptionPair OptLeyAmazonia;  // Amazon-law activities
    OptionPair OptDomFiscal;    // fiscal domicile in the Amazon
    OptionPair OptZona;         // 0 zone 1, 1 zone 2
    OptionPair OptRectifica;    // rectifying declaration

    QString cboTipDocRepLegal; // text of the legal representative's document-type item
    // Texts of the partners' document-type items (CmbTipDoc245..249, for the
    // number boxes 250..254). ItemText reads their parts: the maximum number
    // length in characters 68-69, the data-type flag in character 71.
    std::array<QString, 5> CmbTipDoc;
    PaymentControl FormaDePagoZEL1;

    // Selected tab and tab visibility of each tab control (indexes 0..7).
    std::array<int, 4> tab{};
    std::array<std::array<bool, 8>, 4> tabVisible = allVisible();

    int currentTab(TabControl control) const { return tab[size_t(control)]; }
    bool isTabVisible(TabControl control, int index) const
    {
        return index >= 0 && index < 8 && tabVisible[size_t(control)][size_t(index)];
    }
    // SSTab2 tab 2, the Amazonía questions; decides the 30 % rate of box 113.
    bool amazonTabVisible() const { return isTabVisible(TabControl::SSTab2, 2); }
    // SSTab4 tab 2, the prior-year-loss grid.
    bool lossTabVisible() const { return isTabVisible(TabControl::SSTab4, 2); }

    // Box that last received the focus from a rule; -1 none.
    int focusBox = -1;

    // The form as a whole: its mode, what its load set up and what the
    // rules ask of the window beyond the boxes. The non-box controls
    // themselves are BoxModel::controls().
    QString sRazon;      // contributor's name of a stored declaration
    QString sNumControl; // control number of a sent copy
    // "S" when the contributor chosen for a new declaration has no saved
    // declaration, "N" when it has one and was refused; empty before.
    QString sNuevaDecl;
    // Boxes 113 and 140 exactly as stored in the loaded declaration.
    QString sCasilla113;
    QString sCasilla140;
    // False when a new declaration finds no December price index.
    bool bIndiceOk = true;
    int iTabActual = 0; // tab last handled by the tab handlers
    // RUC whose header a save of this form has written; empty until then.
    QString sRucGrabado;
    // Control (by name) that last received the focus from a rule.
    QString focusControl;
    // The button that Enter presses when no other control takes it.
    QString defaultButton;
    int helpContextId = 0; // the help topic F1 opens

  private:
    static std::array<std::array<bool, 8>, 4> allVisible()
    {
        std::array<std::array<bool, 8>, 4> v{};
        for (auto &row : v)
            row.fill(true);
        return v;
    }
};
