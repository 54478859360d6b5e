#pragma once

#include "dberror.h"

#include <QList>
#include <QString>
#include <QStringList>

class DeclarationForm;
struct OptionPair;

// "&Grabar" of the declaration form: a sent copy records its order number
// (OrderNumber); a declaration being prepared is checked (SaveChecks),
// labelled complete or incomplete (the completeness check), and written in
// one transaction: its header in CAB with the payment columns, its box rows
// in DET (the annex boxes 520-554 and 560-592 stay), the further boxes of
// the identification and complementary pages, its reinvestment suppliers
// copied from the working table, and the removal of its prior-year losses
// when their page is hidden. Either every row of a save is stored or none
// is: a failure is shown and the form stays marked changed, so the user
// can save again once its cause is gone.
class DeclarationSave
{
  public:
    enum class Result
    {
        Saved,   // written (or, for a sent copy, its order number recorded)
        Refused, // a check stopped it before anything was written
        Failed   // the database refused a write; nothing of it is stored
    };

    // The payment columns of the header.
    struct Payment
    {
        QString bcolibrad;
        QString nrocheque;
        QString cheque;
        QString efectivo;
    };
    // Cheque ("C") takes the bank, the cheque number and the amount of box
    // 180 in cheque (the empty text when 180 is blank); anything else is
    // cash: the amount in efectivo (one blank when 180 is blank). Columns
    // that do not apply hold one blank.
    static Payment paymentColumns(const QString &formapago, const QString &banco,
                                  const QString &numcheque, const QString &box180);

    // A box written after the save list, with the value handed to
    // GrabaCasilla (which skips a blank one).
    struct FurtherBox
    {
        QString box; // three digits
        QString value;
    };

    // An answer as its box stores it: "1", "0" or the empty text.
    static QString answerText(const OptionPair &pair);
    // A "dd/mm/yyyy" date mask as "yyyymmdd"; an untouched mask gives
    // "________", which is not stored.
    static QString maskDate(const QString &mask);
    // The information notices on the amount to pay (P, box 180) against
    // the final balance (S, box 146).
    static QStringList paymentNotices(qint64 amountToPay, qint64 finalBalance);

    explicit DeclarationSave(DeclarationForm &form);

    // The further boxes in the order they are written. The Amazonía
    // answers and fields are empty while their page is hidden; box 015
    // only comes with a cheque.
    QList<FurtherBox> furtherBoxes() const;

    // The click of "&Grabar".
    Result CmdGrabar_Click();

  private:
    DbError write(bool complete);
    void clearAmazonAnswers();

    DeclarationForm &m_form;
};
