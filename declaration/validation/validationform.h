#pragma once

#include <QString>

// Controls of the declaration form that the validations read or act on
// beyond the boxes (BoxModel) and the state the box rules share
// (FormState: the option pairs, the document-type items, the payment
// control, the tabs). Indexed controls carry their form index.
enum class FormControl
{
    CmbRuc,            // contributor list of a new declaration (items begin with the RUC)
    TxtNumRuc,         // RUC of an opened declaration
    TxtTelefono,       // telephone
    MkePeriodo,        // agrarian filing date, mask "dd/mm/yyyy"
    TxtBaseLegal,      // legal basis of the exoneration
    TxtNumOrdenF2119,  // order number of the exoneration form
    TxtNumOrdenF2305,  // order number of the stability-agreement form
    TxtUbigeo,         // location code of the fiscal domicile
    TxtOfReg,          // public registry: office
    TxtFicha,          // public registry: volume or card
    TxtFolio,          // public registry: folio
    TxtAsiento,        // public registry: entry
    TxtActFijAmazonia, // fixed assets in the Amazon region
    OptAgraria,        // option buttons, index 0 or 1 (enabled state)
    OptTipoCont,
    OptConvEstab,
    Frame21,      // frame of the question "located in the Amazon" (enabled state)
    cboTipoSocio, // partner type lists, index 240..244
    TxtAccion,    // partner names, index 10..14
    CmbTipDoc,    // partner document-type lists, index 245..249 (enabled state)
    cboPais,      // partner country lists, index 260..264
    MaskEdBox,    // partner dates, index 1..5 birth, 6..10 joining
};

// One control of the form: its kind and, for arrays and numbered controls,
// its index.
struct ControlRef
{
    FormControl control;
    int index = -1;

    // The form's name of the control: "TxtTelefono", "MaskEdBox3",
    // "cboTipoSocio241", "TxtAccion(12)", "OptAgraria(0)".
    QString name() const;
    // The control of a form name; false when the name is none of them.
    static bool fromName(const QString &name, ControlRef *ref);

    friend bool operator==(const ControlRef &a, const ControlRef &b)
    {
        return a.control == b.control && a.index == b.index;
    }
};

// What the validations need of the declaration form Frm935 besides its box
// model. The form implements it over its widgets; tests implement it with
// a recorder. Every call is made on the user-interface thread while the
// form is open.
class ValidationForm
{
  public:
    virtual ~ValidationForm() = default;

    // The text a control shows (a list: its selected item's text, the empty
    // text when nothing is selected; a masked date: "__/__/____" while
    // nothing is typed).
    virtual QString text(ControlRef control) const = 0;
    virtual bool isEnabled(ControlRef control) const = 0;
    // Gives a control the focus. A control that cannot take it (disabled or
    // hidden) keeps the focus where it was.
    virtual void setFocus(ControlRef control) = 0;

    // "N" while the contributor chosen for a new declaration already has a
    // saved one, "S" when not.
    virtual QString sNuevaDecl() const = 0;
    // Position 1..4 of the partners table's horizontal scroll bar; setting
    // it shows that group of columns.
    virtual int HScrollSocios() const = 0;
    virtual void setHScrollSocios(int value) = 0;
    // Makes a page frame of the form visible: frame1(4) the tax debt,
    // frame1(5) the general information.
    virtual void showFrame(int frame) = 0;
    // The prior-year-loss grid shows the declaration's rows of F935PTCEA
    // again, read afresh.
    virtual void refreshLossGrid() = 0;
    // Shows the findings dialog FrmConsist modally; returns once it closed.
    virtual void showFindings() = 0;
};
