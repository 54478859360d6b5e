#pragma once

#include "itemlist.h"

#include <QString>
#include <optional>

class ClaseUtil;
struct Session;

// The rules of the editor frmNoDomic, without a screen: one row of
// F935NODOMIC (an expense with a non-domiciled beneficiary) added or
// changed. Its mode and row come from the hand-over values of the session
// (gsRucAnexo, gsAccionAnexo, gsDatoAnexo1..8), read when it is created;
// it writes the table itself and returns nothing.
class NoDomicEditor
{
  public:
    // The inputs in tab order.
    enum Input
    {
        TxtBeneficiario,
        CboPais,
        TxtDireccion,
        TxtTipoDoc,
        TxtNumDoc,
        TxtSinRetencion,
        TxtConRetencion,
        TxtMontoRetenido
    };

    // What the inputs hold; cboPais is the chosen country item's text.
    struct Fields
    {
        QString TxtBeneficiario;
        QString cboPais;
        QString txtDireccion;
        QString txtTipoDoc;
        QString txtNumDoc;
        QString txtSinRetencion;
        QString txtConRetencion;
        QString txtMontoRetenido;
    };

    // What Aceptar leaves: the editor closes, or it stays open with the
    // focus on an input.
    struct Outcome
    {
        bool close = false;
        std::optional<Input> focus;
    };

    static QString caption();
    // The length limit of a text input when the editor opens (0: none).
    static int maxLength(Input input);
    // The limit of an amount box once it has been left.
    static constexpr int AmountLengthAfterLeave = 15;
    static bool isAmount(Input input);

    explicit NoDomicEditor(Session &s);

    // gsAccionAnexo was "1": the row of gsDatoAnexo1/2 is changed and its
    // document type and number cannot be edited.
    bool modifyMode() const { return m_modify; }

    // The editor's load: the country list (list 976 without the home
    // country, 40 characters of name). A failed read is shown.
    void load();
    ItemList &paises() { return m_paises; }
    const ItemList &paises() const { return m_paises; }
    // lblPais: the chosen country item's text from its 5th character on,
    // blanks removed.
    static QString nombrePais(const QString &item);

    // The editor's activation: in modify mode the hand-over values (amounts
    // as stored) and the country item whose code is gsDatoAnexo4 selected
    // in paises() (none when no item has it); in new mode every input empty
    // and no country chosen.
    Fields activation();

    // A typed key (character code, 13 Enter, 8 Backspace) after the Enter
    // step: the code that reaches the input, 0 when it is dropped.
    static int filtraTecla(const ClaseUtil &util, Input input, int keyAscii);
    // An amount box getting the focus: plain digits, a zero empty.
    static QString amountOnFocus(const QString &text);
    // An amount box losing the focus: digits grouped by thousands.
    static QString amountOnLeave(const QString &text);

    // Valida: the first empty input in tab order gets its message and is
    // returned for the focus; nothing when every input is filled.
    std::optional<Input> valida(const Fields &f);
    // Aceptar: checks, then adds the row (new mode, refused when the
    // declaration already has the document type and number in any letter
    // case) or changes it (modify mode; a vanished row is left alone).
    Outcome aceptar(const Fields &f);

  private:
    void refuse(const QString &text);
    Outcome agregar(const Fields &f);
    Outcome modificar(const Fields &f);

    Session &m_s;
    bool m_modify;
    ItemList m_paises;
};
