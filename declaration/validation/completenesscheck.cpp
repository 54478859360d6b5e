/*
 * Decides whether the declaration is complete by running two groups of conditions in order: the
 * identification and balance group first, then the statements and annexes group only when the
 * first passes. Each group returns false at its first gap. Both groups build DeclarationRules over
 * the same model and form, and DeclarationChecks over the model, so the shared box checks raise
 * the session's giHayError. Only the two database reads at the very end can report a failure
 * through DbError; every other gap is a plain False.
 */
#include "completenesscheck.h"

#include "boxmodel.h"
#include "creditsdebt.h"
#include "declarationchecks.h"
#include "declarationrules.h"

CompletenessCheck::CompletenessCheck(BoxModel &m, ValidationForm &form) : m_model(m), m_form(form)
{}

bool CompletenessCheck::DeclaracionCompleta(DbError *error)
{
    // Clearing first means that a check ending before the database reads leaves *error empty, so
    // the caller can tell an ordinary gap from a read failure.
    if (error)
        *error = {};
    // The && short-circuits, so the supplier and loss queries run only when every identification
    // and balance condition holds.
    return identificationAndBalanceComplete() && statementsAndAnnexesComplete(error);
}

// Identification answers, the tax caps and the balance sheet, up to its
// 43 pairs.
bool CompletenessCheck::identificationAndBalanceComplete()
{
    const DeclarationRules r(m_model, m_form);
    // These are the identification answers: any one of these nine gaps makes the declaration
    // incomplete.
    if (r.telephoneTooShort() || r.agrarianUnanswered() || r.agrarianDateMissing() ||
        r.exonerationUnanswered() || r.legalBasisMissing() || r.exonerationOrderInvalid() ||
        r.agreementUnanswered() || r.agreementOrderInvalid() || r.domicileUnanswered())
        return false;
    if (!ValidarMax124(m_model))
        return false;
    if (r.locationMissing() || r.amazonLocationUnanswered() || r.amazonLawUnanswered() ||
        r.fiscalDomicileUnanswered())
        return false;
    // The registry fields are demanded only when registryRequired holds, and each of the five must
    // be non-blank.
    if (r.registryRequired()) {
        for (FormControl field : DeclarationRules::kRegistryFields)
            if (r.blank(field))
                return false;
    }
    if (r.reinvestmentAboveTaxableIncome() || r.box150AboveCap())
        return false;
    // Each column needs assets, and both liabilities and equity.
    if (r.allEmpty(DeclarationRules::kAssetBoxes) || r.allEmpty(DeclarationRules::kAssetBoxes, 100))
        return false;
    // The asset test asks for empty text, while liabilities and equity ask for blank text. The 100
    // offset reads the adjusted column.
    if (r.allBlank(DeclarationRules::kLiabilityBoxes) ||
        r.allBlank(DeclarationRules::kEquityBoxes) ||
        r.allBlank(DeclarationRules::kLiabilityBoxes, 100) ||
        r.allBlank(DeclarationRules::kEquityBoxes, 100))
        return false;
    if (r.totalsDifferHistorical() || r.totalsDifferAdjusted() || r.profitSplitMismatch())
        return false;
    DeclarationChecks checks(m_model);
    // Message mode is off, so gsMensaje is untouched, but a failing pair still raises giHayError.
    // For example, 300 filled with 400 empty ends the check here.
    for (const BoxPair &pair : DeclarationRules::kBalancePairs)
        if (!checks.ValidaPar(pair.historical, pair.adjusted, false))
            return false;
    return true;
}

// The equity triples, the statements, tax, payment, complementary data,
// partners and the annex rows.
bool CompletenessCheck::statementsAndAnnexesComplete(DbError *error)
{
    DeclarationChecks checks(m_model);
    // For example, the row {352, 452, 453}: when 352 is filled, exactly one of 452 and 453 must
    // be.
    for (const ExclusiveTriple &t : DeclarationChecks::kEquityTriples)
        if (!checks.ValidaExcluyentes(t.a, t.b, false, t.c))
            return false;
    const DeclarationRules r(m_model, m_form);
    if (r.incomeStatementMissing())
        return false;
    // 348 and 448 are a historical box and its adjusted twin. Under a special regime, any text
    // other than "" or "0" in either one is a gap.
    if (r.profitsUnderSpecialRegime(348) || r.profitsUnderSpecialRegime(448))
        return false;
    if (r.reinvestmentWithoutProfits(348) || r.reinvestmentWithoutProfits(448) ||
        r.profitsWithoutReinvestment(348) || r.profitsWithoutReinvestment(448))
        return false;
    if (r.taxMissing() || r.paymentMethodMissing() || r.box478WithoutBox477() ||
        r.refundChoiceMissing() || r.amountToPayMissing() || r.chequeDataMissing())
        return false;
    if (r.beneficiary1RucMissing() || r.beneficiary1AmountMissing() ||
        r.beneficiary2AmountMissing() || r.beneficiary2RucMissing())
        return false;
    if (r.legalRepresentativeMissing() || r.agrarianDateRejected())
        return false;
    // All five partner rows are checked with the number and the share counted as present only when
    // non-blank.
    for (int row = 0; row < 5; ++row)
        if (r.partnerIncomplete(row, true))
            return false;
    if (r.sharesAbove100())
        return false;
    DbError e;
    // A limit of 1 stops the query loop at the first supplier without a benefit, since only its
    // existence matters here.
    const bool supplierGap = !r.suppliersWithoutBenefit(&e, 1).isEmpty();
    if (e.isError() || supplierGap) {
        if (error)
            *error = e;
        return false;
    }
    // lossRowsMissing clears e before its own query, so nothing from the supplier read carries
    // over.
    const bool lossGap = r.lossRowsMissing(&e);
    // *error is written even on success, when it then holds an empty DbError.
    if (error)
        *error = e;
    return !e.isError() && !lossGap;
}
