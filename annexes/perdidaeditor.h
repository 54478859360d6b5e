#pragma once

#include <QString>
#include <optional>

struct Session;

// The rules of the editor frmPerdidaEjercAnt, without a screen: one row of
// F935PTCEA (a prior-year tax loss) added or its amount changed. Its mode
// and row come from the hand-over values of the session (gsRucAnexo,
// gsAccionAnexo, gsDatoAnexo1 the year, gsDatoAnexo2 the amount), read when
// it is created; it writes the table itself and returns nothing.
//
// The year box is a masked box of four digits with the prompt character
// "_": the rules take its text with the prompts ("19__" while two digits
// are typed).
class PerdidaEditor
{
  public:
    enum Input
    {
        MkeAnho,
        TxtImporte
    };

    struct Outcome
    {
        bool close = false;
        std::optional<Input> focus;
    };

    // What the editor shows when it is activated.
    struct Initial
    {
        QString anho;    // the year box's text; empty in new mode
        QString importe; // the amount box's text; empty in new mode
        Input focus = MkeAnho;
    };

    static QString caption();
    static constexpr int HelpContext = 1038;
    static constexpr QChar Prompt = u'_';
    static constexpr int AmountLength = 12;
    static constexpr int AmountLengthAfterLeave = 15;

    explicit PerdidaEditor(Session &s);

    // gsAccionAnexo was "1": the row of the year gsDatoAnexo1 is changed and
    // the year box is disabled.
    bool modifyMode() const { return m_modify; }

    Initial activation() const;

    // The numeric value of the year box's text: its leading digits ("19__"
    // is 19, an empty box 0).
    static int yearValue(const QString &maskText);
    // Leaving the year box: an incomplete year passes; a complete one must
    // lie from 1950 to 2001, else its message is shown and false returned
    // (the focus goes back to the year box).
    bool leaveYear(const QString &maskText);

    // The amount box getting the focus: plain digits (a zero stays "0").
    static QString amountOnFocus(const QString &text);
    // The amount box losing the focus: digits grouped by thousands.
    static QString amountOnLeave(const QString &text);

    // Aceptar: the year from 1950 to 2000, an amount, then the row written
    // (new mode: refused when the declaration already has the year; modify
    // mode: the amount of the year's row, nothing when it has vanished).
    Outcome aceptar(const QString &maskText, const QString &importe);

  private:
    void refuse(const QString &text);
    Outcome agregar(const QString &anho, double importe);
    Outcome modificar(double importe);

    Session &m_s;
    bool m_modify;
};
