#pragma once

#include "dberror.h"

#include <QString>
#include <QVariant>

class BoxModel;
class BoxRowWriter;

// Box values between the declaration's rows and the form: one box written
// as a DET row (GrabaCasilla), one stored value put into the control that
// shows it (pMuestraCasilla), and a whole saved declaration or sent copy
// loaded into the form (pCargaCasillas).
class BoxRows
{
  public:
    // How a stored value is shown.
    enum class Display
    {
        Ignored, // the row changes nothing on the form
        Amount,  // "###,###,###,##0"
        Loss,    // "(###,###,###,##0)" of the magnitude, "(0)" for zero
        Signed,  // "###,###,###,##0;(###,###,###,##0)"
        Ruc,     // "########" of the magnitude
        Date,    // "yyyymmdd" as "dd/mm/yyyy"
        Plain    // as stored
    };

    explicit BoxRows(BoxModel &model) : m_model(model) {}

    // Whether a value is stored at all: not Null, not empty or blanks, not
    // a lone tab, line feed or carriage return, not an empty date mask.
    static bool isStored(const QVariant &value);
    // The text stored for a box: unchanged for the boxes that hold codes,
    // numbers typed with their leading zeros, dates and names; otherwise a
    // number becomes whole plain digits ("###########0") and any other text
    // stays as it is.
    static QString storedValue(int box, const QString &value);
    // "05" for box 180, "01" for every other box.
    static QString idCasilla(int box);

    // The display form of a stored box, and its text in that form.
    static Display display(int box);
    static QString displayText(Display form, const QString &value);

    // Writes one box as the declaration's DET row (added or updated) with
    // its control code. False when the value is not stored; a database
    // failure also gives false and fills *error.
    bool GrabaCasilla(const QString &sCasilla, const QVariant &vValor, const QString &sRuc,
                      const QString &sPeriodo, DbError *error = nullptr);
    // The same through a writer that serves every box of one save, leaving
    // the pointer to the save.
    bool GrabaCasilla(BoxRowWriter &writer, const QString &sCasilla, const QVariant &vValor,
                      const QString &sRuc, const QString &sPeriodo, DbError *error = nullptr);

    // Puts one stored box (its three-digit number and its value) into the
    // control or field that shows it.
    void pMuestraCasilla(const QString &sCasilla, const QString &sValor);

    // Loads the declaration named by the form's state (sRuc, the RUC box,
    // the sent-copy flag and copy number): its box rows, the cheque data of
    // its header and its reinvestment suppliers into the working table
    // (replaced in one transaction). True when it has box rows. A failed
    // read or copy stops the load before anything shows, fills *error and
    // gives false.
    bool pCargaCasillas(DbError *error = nullptr);

  private:
    BoxModel &m_model;
};
