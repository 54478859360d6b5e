#pragma once

#include "dberror.h"
#include "validationform.h"

#include <QString>
#include <QStringList>
#include <array>

class BoxModel;
struct FormState;

// A historical balance-sheet box and its adjusted twin (A + 100).
struct BoxPair
{
    int historical;
    int adjusted;
};

// The conditions of a declaration that the full validation, the silent
// completeness check and the save's checks have in common, each written
// once. Each reads the declaration form as it stands: the boxes through the
// box model, the option pairs, document types, payment control and tabs
// through the form state, every other control through the form.
//
// Readings: a text is empty when it has no character, blank when nothing
// is left once leading and trailing blanks are removed; the amount of a box
// is its text through "###########0" read as a number (AmountFormat).
class DeclarationRules
{
  public:
    DeclarationRules(BoxModel &m, ValidationForm &form);

    // Box groups of the balance sheet (historical column; the adjusted
    // column is each box + 100) and of the income statement.
    static const std::array<int, 26> kAssetBoxes;
    static const std::array<int, 10> kLiabilityBoxes;
    static const std::array<int, 11> kEquityBoxes;
    // The income statement's entry boxes (its computed boxes excluded).
    static const std::array<int, 16> kIncomeStatementBoxes;
    // The 43 balance-sheet pairs in the order the validations check them
    // (327 and 328 before 326).
    static const std::array<BoxPair, 43> kBalancePairs;
    // The public-registry and fixed-asset fields of the Amazon regime, in
    // the order they are checked.
    static const std::array<FormControl, 5> kRegistryFields;

    // Contributor.
    // The declaration's RUC as the contributor controls show it: the first
    // 11 characters of TxtNumRuc for an opened declaration, of CmbRuc for a
    // new one, blanks removed.
    QString contributorRuc() const;
    // A new declaration whose contributor list has nothing chosen.
    bool contributorMissing() const;
    // A new declaration whose chosen contributor already has one saved.
    bool declarationExists() const;

    // Identification.
    bool telephoneTooShort() const; // 1 to 5 characters, blanks counted
    bool agrarianUnanswered() const;
    bool agrarianDateMissing() const;  // "Si" with nothing typed in the date
    bool agrarianDateRejected() const; // "Si" and a date out of 2001 or no calendar date
    bool exonerationUnanswered() const;
    bool legalBasisMissing() const;
    bool exonerationOrderInvalid() const; // blank or not 8 characters
    bool agreementUnanswered() const;
    bool agreementOrderInvalid() const;
    bool domicileUnanswered() const;
    bool locationMissing() const; // a zone chosen, no location code
    bool amazonLocationUnanswered() const;
    bool amazonLawUnanswered() const;
    bool fiscalDomicileUnanswered() const;
    // The registry fields are required: the Amazon page shown, one of its
    // questions answered "Si", and the fiscal domicile not answered "No".
    bool registryRequired() const;
    bool blank(FormControl control) const;

    // Box 150 (the Amazon investment deduction) and its cap: 20 % of
    // |106| - |108|, never below 0, kept with its decimals.
    bool box150AboveCap() const;
    // The cap in ten-thousandths of a sol.
    qint64 cap150() const;
    // The cap as plain decimal text: "199.8", "0".
    QString cap150Text() const;

    // Balance sheet.
    template <size_t N> bool allEmpty(const std::array<int, N> &boxes, int offset = 0) const
    {
        for (int b : boxes)
            if (!boxEmpty(b + offset))
                return false;
        return true;
    }
    template <size_t N> bool allBlank(const std::array<int, N> &boxes, int offset = 0) const
    {
        for (int b : boxes)
            if (!boxBlank(b + offset))
                return false;
        return true;
    }
    bool boxEmpty(int box) const;
    bool boxBlank(int box) const;
    bool totalsDifferHistorical() const; // 330 against 358
    bool totalsDifferAdjusted() const;   // 430 against 458
    // Box 354 or 355 filled while no income-statement entry is.
    bool resultWithoutStatement() const;
    bool incomeStatementMissing() const;

    // Reinvestment (box 112) and reinvested profits (348, 448).
    // Exonerated, under a stability agreement, in the agrarian regime or
    // not domiciled.
    bool specialRegime() const;
    // Box holds other than "0" or nothing while a special regime is chosen.
    bool profitsUnderSpecialRegime(int box) const;
    bool reinvestmentWithoutProfits(int box) const; // 112 above 0, box "0" or empty
    bool profitsWithoutReinvestment(int box) const; // box above 0, 112 "0" or empty
    bool reinvestmentAboveTaxableIncome() const;    // 112 above 110
    // Box 151 open and 151 + 112 differing from 110.
    bool profitSplitMismatch() const;

    // Tax, debt and payment.
    bool taxMissing() const; // 113 blank
    bool paymentMethodMissing() const;
    bool amountToPayMissing() const;  // 180 blank
    bool chequeDataMissing() const;   // cheque without bank or number
    bool refundChoiceMissing() const; // a balance in favour (138), 137 blank
    bool box478WithoutBox477() const;

    // Amazon investment: the principal beneficiaries' RUCs (231, 232) and
    // their amounts (234, 235).
    bool beneficiary1RucMissing() const;    // 231 blank, 234 filled
    bool beneficiary1AmountMissing() const; // 231 filled, 234 blank
    bool beneficiary2AmountMissing() const; // 232 filled, 235 blank
    bool beneficiary2RucMissing() const;    // 232 blank, 235 filled
    bool beneficiaryRucsEqual() const;      // 231 filled and equal to 232
    bool investmentAboveTotal() const;      // 234 + 235 above 230

    // Complementary information.
    bool legalRepresentativeMissing() const;
    // The accountant's data is asked for: a college zone other than "26",
    // the accountant's RUC, or both college numbers.
    bool accountantBlock() const;
    bool accountantZoneMissing() const;
    bool accountantNumberMissing() const;
    bool sharesAbove100() const;

    // Document numbers.
    // A box that is not blank and fails either RUC check (the document type
    // "06" or the utility object). A failed read of the document types
    // fills *error and counts as invalid.
    bool rucInvalid(int box, DbError *error) const;
    // A box that is not blank and holds the contributor's RUC.
    bool equalsContributor(int box, const QString &ruc) const;

    // Principal partners, rows 0..4 (partner 1..5).
    struct Partner
    {
        QString type;         // partner type code, blanks removed
        QString name;         // blanks removed
        QString documentType; // document type code, blanks removed
        QString number;       // number box as typed
        QString country;      // country code, blanks removed
        QString share;        // share box as typed
        QString birth;        // masked dates as shown
        QString joining;
        bool documentTypeEnabled;
        bool numberEnabled;
        bool countryEnabled;
        bool birthEnabled;
    };
    Partner partner(int row) const;
    // A row with data must be complete; the document type, number, country
    // and birth date are excused while their control is disabled. When
    // `numberShareTrimmed` is false, a number or share of blanks counts as
    // data (the full validation's reading); the completeness check reads
    // them trimmed.
    bool partnerIncomplete(int row, bool numberShareTrimmed) const;
    // The joining date lies before the birth date (a missing birth date
    // never does).
    bool joiningBeforeBirth(int row) const;

    // Annex rows.
    // The declaration's working supplier rows whose benefit is 0 or
    // nothing, by supplier name; up to `limit` of them (0: all). Rows of
    // other declarations are not read.
    QStringList suppliersWithoutBenefit(DbError *error, int limit = 0) const;
    // The prior-year-loss page is shown and the contributor has no loss row.
    // The form's loss grid is refreshed when the page is shown.
    bool lossRowsMissing(DbError *error) const;

    // Box numbers of a partner row.
    static int numberBox(int row) { return 250 + row; }
    static int shareBox(int row) { return 265 + row; }

  private:
    QString controlText(FormControl control, int index = -1) const;
    const FormState &state() const;

    BoxModel &m_model;
    ValidationForm &m_form;
};
