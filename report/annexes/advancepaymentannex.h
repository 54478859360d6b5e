#pragma once

#include <QString>
#include <QVariant>
#include <array>

class ReportForm;

// Annex V of the printed declaration, its last sheet: the monthly advance
// payments behind box 128 (ACTA, or HACTA of the sent copy's CORREL), one
// row for each month from January of the year to March 2002 with its four
// amounts, their total and that total updated by the month's stored factor,
// then the sum of the updated amounts. It goes on iUltHoja + 4, the sheet
// after annex IV's last.
//
// The updated amount is the month's total times the factor as stored (four
// decimals), worked exactly and rounded to the nearest sol, halves away
// from zero; the sum adds the whole amounts printed and is never shown
// below 0.
class AdvancePaymentAnnex
{
  public:
    static constexpr int Months = 15;

    // One month as it prints.
    struct Month
    {
        std::array<QString, 4> amounts; // saluti, compen, otrcre, pago_r
        qint64 total = 0;
        qint64 updated = 0;
    };

    explicit AdvancePaymentAnnex(ReportForm &f);

    void build();

    // The factor of a FACTOR value in ten-thousandths (1.035 is 10350), as
    // the box-128 assistant stored it. A Null factor is the run's "invalid
    // use of Null" error, a text that is no stored factor its "type
    // mismatch".
    static qint64 factorOf(const QVariant &stored);
    // "01-2001" .. "12-2001", "01-2002" .. "03-2002".
    static QString monthLabel(int n);

  private:
    Month readMonth(int n);

    ReportForm &m_f;
};
