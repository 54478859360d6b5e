#pragma once

#include "advancepayments.h"
#include "dberror.h"

#include <QString>
#include <QVariant>
#include <array>

struct Session;

// The rules of the box-128 assistant: the monthly advance payments of the
// year, January of the year to March of the next, with four amounts a
// month (use of the balance in favour, compensation, other credits, amount
// paid), each month's total, that total brought up to date by the month's
// factor, and the grand total of the updated amounts that goes into box
// 128. The rows live in ACTA (HACTA for a sent copy, read only).
//
// Rows are numbered 1 to 15 and the four amount columns 0 to 3. The texts
// are what the boxes show; the computed ones stay empty until an amount of
// their month changes, as a month without stored row opens empty.
class AdvancePaymentAssistant
{
  public:
    static constexpr int Months = 15;
    static constexpr int Columns = 4;

    explicit AdvancePaymentAssistant(Session &s);

    // What the launcher hands over.
    QString sRuc;
    int iAccion = 0; // 0: the declaration may not have been saved yet
    QString sCasilla481;
    QString sCasilla483;
    bool bHistorico = false;
    QString sCorrel;

    // The year has a result from exposure to inflation when box 481 shows
    // more than 0 or box 483 anything but 0 (it shows a loss in
    // parentheses).
    bool hasInflationAdjustment() const;
    StoredDeclaration declaration() const;

    // Works out the factors and fills the months from the stored rows.
    // False when a read failed (the error in *error): the months read so
    // far stay, and accepting is refused, so that a partial view never
    // overwrites the stored months.
    bool load(DbError *error = nullptr);
    bool loaded() const { return m_loaded; }

    // "01 - 2001" … "12 - 2001", "01 - 2002" … "03 - 2002".
    QString monthCaption(int row) const;
    QString perPag(int row) const;
    // In ten-thousandths: 1.035 is 10350.
    qint64 factor(int row) const { return m_factor.at(row - 1); }

    const QString &input(int row, int column) const { return m_input.at(row - 1).at(column); }
    // A box's new text. A text that differs from the one held recomputes
    // its month and, through the month's updated amount, the grand total.
    void setInput(int row, int column, const QString &text);
    const QString &rowTotal(int row) const { return m_total.at(row - 1); }
    const QString &updated(int row) const { return m_actual.at(row - 1); }
    const QString &grandTotal() const { return m_totalImp; }

    // One month's total and updated amount from its four boxes.
    void CalcularTotal(int row);

    // Stores the 15 months in one transaction: the provisional header of a
    // new declaration, the removal of the declaration's rows of any other
    // assistant type, then every month with its factor and control code.
    // False when a statement failed (the error in *error): nothing is
    // written and dTotal stays 0. A sent copy is never written.
    bool accept(DbError *error = nullptr);
    // The grand total once accepted; 0 before and after a cancel.
    double dTotal() const { return m_dTotal; }

    // The FACTOR column's value for a factor held in ten-thousandths.
    static QVariant storedFactor(qint64 factor);
    // The shortest decimal form of a factor: 10350 is "1.035", 10000 "1".
    static QString factorText(qint64 factor);

  private:
    void computeGrandTotal();
    bool writeMonths(DbError *error);

    Session &m_s;
    bool m_loaded = false;
    std::array<qint64, Months> m_factor{};
    std::array<std::array<QString, Columns>, Months> m_input;
    std::array<QString, Months> m_total;
    std::array<QString, Months> m_actual;
    QString m_totalImp;
    double m_dTotal = 0;
};
