/*
 * Answers yes/no questions about the form as it stands, where true means the gap or conflict
 * exists. The rules read boxes through BoxModel, controls through ValidationForm and option
 * answers through FormState, and keep no state of their own. The two annex rules query the session
 * database, overwrite the session's gsSql and report read failures through DbError. The box 150
 * cap and the share total are compared as fixed-point ten-thousandths rather than as doubles.
 */
#include "declarationrules.h"

#include "amountformat.h"
#include "boxmodel.h"
#include "claseutil.h"
#include "declarationchecks.h"
#include "itemtext.h"
#include "lookups.h"
#include "session.h"

#include <QSqlQuery>
#include <cmath>

namespace {

using Wide = __int128;

// Ten-thousandths in a sol: the fixed-point amounts of the checks keep four
// decimal places.
constexpr qint64 kFixedPoint = 10000;

// A fixed-point amount as plain decimal text: no grouping, a point only
// before a fraction, no trailing zeros.
QString fixedPointText(qint64 value)
{
    const bool negative = value < 0;
    // Building the magnitude as -(value + 1) + 1 in unsigned arithmetic avoids negating the lowest
    // qint64 directly.
    const quint64 magnitude = negative ? quint64(-(value + 1)) + 1 : quint64(value);
    QString text = QString::number(magnitude / quint64(kFixedPoint));
    quint64 fraction = magnitude % quint64(kFixedPoint);
    if (fraction != 0) {
        // For example, 123450 gives 12 and a fraction of 3450, whose digits "3450" chop to "345",
        // giving "12.345". -5000 gives "-0.5".
        QString digits = QStringLiteral("%1").arg(fraction, 4, 10, QLatin1Char('0'));
        while (digits.endsWith(u'0'))
            digits.chop(1);
        text += u'.' + digits;
    }
    return negative ? u'-' + text : text;
}

} // namespace

const std::array<int, 26> DeclarationRules::kAssetBoxes = {
    300, 301, 302, 304, 305, 306, 307, 308, 310, 311, 313, 314, 315,
    316, 318, 319, 321, 322, 323, 324, 325, 327, 328, 329, 303, 326};

const std::array<int, 10> DeclarationRules::kLiabilityBoxes = {331, 332, 333, 335, 336,
                                                               337, 338, 339, 340, 341};

const std::array<int, 11> DeclarationRules::kEquityBoxes = {344, 345, 346, 347, 349, 348,
                                                            350, 352, 353, 354, 355};

const std::array<int, 16> DeclarationRules::kIncomeStatementBoxes = {
    461, 462, 464, 468, 469, 472, 473, 475, 476, 477, 478, 480, 481, 483, 486, 490};

// In each pair, the adjusted box is the historical box plus 100, and ValidaPar checks each pair in
// this order.
const std::array<BoxPair, 43> DeclarationRules::kBalancePairs = {{
    {300, 400}, {301, 401}, {302, 402}, {303, 403}, {304, 404}, {305, 405}, {306, 406}, {307, 407},
    {308, 408}, {310, 410}, {311, 411}, {313, 413}, {314, 414}, {315, 415}, {316, 416}, {318, 418},
    {319, 419}, {321, 421}, {322, 422}, {323, 423}, {324, 424}, {325, 425}, {327, 427}, {328, 428},
    {326, 426}, {329, 429}, {331, 431}, {332, 432}, {333, 433}, {335, 435}, {336, 436}, {337, 437},
    {338, 438}, {339, 439}, {340, 440}, {341, 441}, {344, 444}, {345, 445}, {346, 446}, {347, 447},
    {348, 448}, {349, 449}, {350, 450},
}};

const std::array<FormControl, 5> DeclarationRules::kRegistryFields = {
    FormControl::TxtOfReg, FormControl::TxtFicha, FormControl::TxtFolio, FormControl::TxtAsiento,
    FormControl::TxtActFijAmazonia};

DeclarationRules::DeclarationRules(BoxModel &m, ValidationForm &form) : m_model(m), m_form(form) {}

const FormState &DeclarationRules::state() const
{
    return m_model.state();
}

QString DeclarationRules::controlText(FormControl control, int index) const
{
    return m_form.text({control, index});
}

bool DeclarationRules::blank(FormControl control) const
{
    // blank and boxBlank follow ItemText::isBlank, while boxEmpty accepts only the exact empty
    // string.
    return ItemText::isBlank(controlText(control));
}

bool DeclarationRules::boxEmpty(int box) const
{
    return m_model.text(box).isEmpty();
}

bool DeclarationRules::boxBlank(int box) const
{
    return ItemText::isBlank(m_model.text(box));
}

// Contributor.

QString DeclarationRules::contributorRuc() const
{
    // When iAccion is non-zero, TxtNumRuc is read; otherwise CmbRuc is. Only its first 11
    // characters are kept, then trimmed.
    const FormControl source = state().iAccion != 0 ? FormControl::TxtNumRuc : FormControl::CmbRuc;
    return ItemText::trim(controlText(source).left(11));
}

bool DeclarationRules::contributorMissing() const
{
    return state().iAccion == 0 &&
           ItemText::trim(controlText(FormControl::CmbRuc).left(11)).isEmpty();
}

bool DeclarationRules::declarationExists() const
{
    return state().iAccion == 0 && m_form.sNuevaDecl() == u"N";
}

// Identification.

bool DeclarationRules::telephoneTooShort() const
{
    // An empty telephone passes, 1 to 5 characters fail, and 6 or more pass. For example, "12345"
    // fails.
    const qsizetype length = controlText(FormControl::TxtTelefono).size();
    return length >= 1 && length <= 5;
}

bool DeclarationRules::agrarianUnanswered() const
{
    // An unanswered option counts as a gap only while the option's first control is enabled.
    return !state().OptAgraria.answered() && m_form.isEnabled({FormControl::OptAgraria, 0});
}

bool DeclarationRules::agrarianDateMissing() const
{
    // Missing means the mask is untouched. A partly typed or impossible date is caught by
    // agrarianDateRejected instead.
    return state().OptAgraria.is(1) &&
           controlText(FormControl::MkePeriodo) == DeclarationChecks::NoDate;
}

bool DeclarationRules::agrarianDateRejected() const
{
    return state().OptAgraria.is(1) &&
           !DeclarationChecks::agrarianDateAccepted(controlText(FormControl::MkePeriodo));
}

bool DeclarationRules::exonerationUnanswered() const
{
    return !state().OptTipoCont.answered() && m_form.isEnabled({FormControl::OptTipoCont, 0});
}

bool DeclarationRules::legalBasisMissing() const
{
    return state().OptTipoCont.is(1) && blank(FormControl::TxtBaseLegal);
}

bool DeclarationRules::exonerationOrderInvalid() const
{
    // The order number must be non-blank and exactly 8 characters long, counted untrimmed.
    return state().OptTipoCont.is(1) && (blank(FormControl::TxtNumOrdenF2119) ||
                                         controlText(FormControl::TxtNumOrdenF2119).size() != 8);
}

bool DeclarationRules::agreementUnanswered() const
{
    return !state().OptConvEstab.answered() && m_form.isEnabled({FormControl::OptConvEstab, 0});
}

bool DeclarationRules::agreementOrderInvalid() const
{
    return state().OptConvEstab.is(1) && (blank(FormControl::TxtNumOrdenF2305) ||
                                          controlText(FormControl::TxtNumOrdenF2305).size() != 8);
}

bool DeclarationRules::domicileUnanswered() const
{
    // Unlike the other options, this one is demanded whether or not it is enabled.
    return !state().OptDomiciliado.answered();
}

bool DeclarationRules::locationMissing() const
{
    // The location is demanded only once a zone has been answered.
    return state().OptZona.answered() && blank(FormControl::TxtUbigeo);
}

bool DeclarationRules::amazonLocationUnanswered() const
{
    return state().amazonTabVisible() && m_form.isEnabled({FormControl::Frame21}) &&
           !state().OptUbicAmazonia.answered();
}

bool DeclarationRules::amazonLawUnanswered() const
{
    return state().amazonTabVisible() && !state().OptLeyAmazonia.answered() &&
           state().OptUbicAmazonia.is(0);
}

bool DeclarationRules::fiscalDomicileUnanswered() const
{
    return state().amazonTabVisible() &&
           (state().OptLeyAmazonia.is(1) || state().OptUbicAmazonia.is(1)) &&
           !state().OptDomFiscal.answered();
}

bool DeclarationRules::registryRequired() const
{
    // Only an OptDomFiscal answer of 0 excuses the registry, so an unanswered OptDomFiscal still
    // demands it.
    return state().amazonTabVisible() &&
           (state().OptUbicAmazonia.is(1) || state().OptLeyAmazonia.is(1)) &&
           !state().OptDomFiscal.is(0);
}

// Box 150.

qint64 DeclarationRules::cap150() const
{
    // |106| - |108| and its fifth are both exact in ten-thousandths.
    const qint64 cap = (m_model.magnitude(106) - m_model.magnitude(108)) * (kFixedPoint / 5);
    // When |108| exceeds |106|, the cap is 0. For example, 106 = 1000 and 108 = 500 give 500 ×
    // 2000 = 1,000,000 ten-thousandths, that is 100.
    return cap < 0 ? 0 : cap;
}

QString DeclarationRules::cap150Text() const
{
    return fixedPointText(cap150());
}

bool DeclarationRules::box150AboveCap() const
{
    // The widening keeps a large box 150 from overflowing. For example, with the cap above, 150 =
    // 101 gives 1,010,000 > 1,000,000, so it is above the cap.
    return Wide(m_model.magnitude(150)) * kFixedPoint > Wide(cap150());
}

// Balance sheet.

bool DeclarationRules::totalsDifferHistorical() const
{
    return m_model.amount(330) != m_model.amount(358);
}

bool DeclarationRules::totalsDifferAdjusted() const
{
    return m_model.amount(430) != m_model.amount(458);
}

bool DeclarationRules::incomeStatementMissing() const
{
    return allBlank(kIncomeStatementBoxes);
}

bool DeclarationRules::resultWithoutStatement() const
{
    // A value in 354 or 355 demands at least one non-blank income statement box.
    return (!boxBlank(354) || !boxBlank(355)) && incomeStatementMissing();
}

// Reinvestment.

bool DeclarationRules::specialRegime() const
{
    // Any one of these four answers puts the declaration under the special regime.
    return state().OptTipoCont.is(1) || state().OptConvEstab.is(1) || state().OptAgraria.is(1) ||
           state().OptDomiciliado.is(0);
}

namespace {
bool zeroOrEmpty(const QString &text)
{
    // Only the exact text "0" counts as zero, so "0.00" does not.
    return text.isEmpty() || text == u"0";
}
} // namespace

bool DeclarationRules::profitsUnderSpecialRegime(int box) const
{
    return specialRegime() && !zeroOrEmpty(m_model.text(box));
}

bool DeclarationRules::reinvestmentWithoutProfits(int box) const
{
    return m_model.amount(112) > 0 && zeroOrEmpty(m_model.text(box));
}

bool DeclarationRules::profitsWithoutReinvestment(int box) const
{
    return m_model.amount(box) > 0 && zeroOrEmpty(m_model.text(112));
}

bool DeclarationRules::reinvestmentAboveTaxableIncome() const
{
    return m_model.amount(112) > m_model.amount(110);
}

bool DeclarationRules::profitSplitMismatch() const
{
    // A locked box 151 skips the sum. For example, 151 = 60, 112 = 40 and 110 = 100 pass.
    return !m_model.boxes().isLocked(151) &&
           m_model.amount(151) + m_model.amount(112) != m_model.amount(110);
}

// Tax, debt and payment.

bool DeclarationRules::taxMissing() const
{
    return boxBlank(113);
}

bool DeclarationRules::paymentMethodMissing() const
{
    const QString &forma = state().FormaDePagoZEL1.formapago;
    // Any value other than "C" or "E", including an empty one, is missing.
    return forma != u"C" && forma != u"E";
}

bool DeclarationRules::amountToPayMissing() const
{
    return boxBlank(180);
}

bool DeclarationRules::chequeDataMissing() const
{
    const PaymentControl &p = state().FormaDePagoZEL1;
    // A cheque needs a bank other than "XX" or empty, and a cheque number other than "0" or empty.
    return p.formapago == u"C" &&
           (p.banco == u"XX" || p.banco.isEmpty() || p.numcheque == u"0" || p.numcheque.isEmpty());
}

bool DeclarationRules::refundChoiceMissing() const
{
    // A positive box 138 demands a choice in box 137.
    return m_model.magnitude(138) > 0 && boxBlank(137);
}

bool DeclarationRules::box478WithoutBox477() const
{
    // This rule tests for empty text, not blank text, so a 478 of spaces counts as filled.
    return !boxEmpty(478) && boxEmpty(477);
}

// Amazon investment.

bool DeclarationRules::beneficiary1RucMissing() const
{
    // Each beneficiary needs both its document box and its amount box or neither, tested in both
    // directions for each.
    return boxBlank(231) && !boxBlank(234);
}

bool DeclarationRules::beneficiary1AmountMissing() const
{
    return !boxBlank(231) && boxBlank(234);
}

bool DeclarationRules::beneficiary2AmountMissing() const
{
    return !boxBlank(232) && boxBlank(235);
}

bool DeclarationRules::beneficiary2RucMissing() const
{
    return boxBlank(232) && !boxBlank(235);
}

bool DeclarationRules::beneficiaryRucsEqual() const
{
    const QString ruc = ItemText::trim(m_model.text(231));
    // The two texts are trimmed before comparing, and two empty texts never count as equal.
    return !ruc.isEmpty() && ruc == ItemText::trim(m_model.text(232));
}

bool DeclarationRules::investmentAboveTotal() const
{
    return m_model.amount(234) + m_model.amount(235) > m_model.amount(230);
}

// Complementary information.

bool DeclarationRules::legalRepresentativeMissing() const
{
    return boxBlank(225) || boxBlank(226);
}

// The accountant block counts as started by a zone other than "26", by box 208, or by both 211 and
// 212.
bool DeclarationRules::accountantBlock() const
{
    // A college zone "26" alone asks for nothing.
    return (!boxBlank(209) && ItemText::trim(m_model.text(209)) != u"26") || !boxBlank(208) ||
           (!boxBlank(211) && !boxBlank(212));
}

bool DeclarationRules::accountantZoneMissing() const
{
    return accountantBlock() && boxBlank(209);
}

bool DeclarationRules::accountantNumberMissing() const
{
    // Either box 211 or box 212 satisfies the number.
    return accountantBlock() && boxBlank(211) && boxBlank(212);
}

bool DeclarationRules::sharesAbove100() const
{
    double sum = 0;
    for (int row = 0; row < 5; ++row)
        sum += AmountFormat::leadingNumber(m_model.text(shareBox(row)));
    // Rounding to ten-thousandths absorbs floating excess. For example, 33.33333 + 66.66667 rounds
    // to 1,000,000, which is not above the limit.
    return std::llround(sum * kFixedPoint) > 100 * kFixedPoint;
}

// Document numbers.

bool DeclarationRules::rucInvalid(int box, DbError *error) const
{
    const QString text = m_model.text(box);
    // A blank box is never reported as invalid.
    if (ItemText::isBlank(text))
        return false;
    Session &s = m_model.session();
    DbError e;
    const bool document = ValidaDocumento(s, QStringLiteral("06"), text, &e);
    if (error)
        *error = e;
    // A failed read counts as invalid and is handed back through *error.
    if (e.isError())
        return true;
    // Without goUtil, a non-blank number counts as invalid.
    return !document || !s.goUtil || !s.goUtil->ValidaRuc(ItemText::trim(text));
}

bool DeclarationRules::equalsContributor(int box, const QString &ruc) const
{
    const QString text = ItemText::trim(m_model.text(box));
    return !text.isEmpty() && text == ruc;
}

// Principal partners.

DeclarationRules::Partner DeclarationRules::partner(int row) const
{
    Partner p;
    // Each control is addressed by its own base index plus the row.
    p.type = ItemText::trim(controlText(FormControl::cboTipoSocio, 240 + row).left(2));
    p.name = ItemText::trim(controlText(FormControl::TxtAccion, 10 + row));
    p.documentType = ItemText::trim(ItemText::documentCode(state().CmbTipDoc[size_t(row)]));
    p.number = m_model.text(numberBox(row));
    p.country = ItemText::trim(controlText(FormControl::cboPais, 260 + row).left(4));
    p.share = m_model.text(shareBox(row));
    p.birth = controlText(FormControl::MaskEdBox, 1 + row);
    p.joining = controlText(FormControl::MaskEdBox, 6 + row);
    p.documentTypeEnabled = m_form.isEnabled({FormControl::CmbTipDoc, 245 + row});
    p.numberEnabled = m_model.boxes().isEnabled(numberBox(row));
    p.countryEnabled = m_form.isEnabled({FormControl::cboPais, 260 + row});
    p.birthEnabled = m_form.isEnabled({FormControl::MaskEdBox, 1 + row});
    return p;
}

bool DeclarationRules::partnerIncomplete(int row, bool numberShareTrimmed) const
{
    const Partner p = partner(row);
    const auto present = [numberShareTrimmed](const QString &text) {
        // With numberShareTrimmed set, a number or share of spaces counts as absent; otherwise any
        // text counts as present.
        return numberShareTrimmed ? !ItemText::isBlank(text) : !text.isEmpty();
    };
    // Any single piece of data starts the row and makes the rest required.
    const bool hasData = !p.type.isEmpty() || !p.name.isEmpty() || !p.documentType.isEmpty() ||
                         present(p.number) || !p.country.isEmpty() || present(p.share) ||
                         p.birth != DeclarationChecks::NoDate ||
                         p.joining != DeclarationChecks::NoDate;
    if (!hasData)
        return false;
    // A disabled document type, number, country or birth date is excused. Type, name, share and
    // joining date are always required.
    const bool complete = !p.type.isEmpty() && !p.name.isEmpty() &&
                          (!p.documentType.isEmpty() || !p.documentTypeEnabled) &&
                          (!ItemText::isBlank(p.number) || !p.numberEnabled) &&
                          (!p.country.isEmpty() || !p.countryEnabled) &&
                          !ItemText::isBlank(p.share) &&
                          (p.birth != DeclarationChecks::NoDate || !p.birthEnabled) &&
                          p.joining != DeclarationChecks::NoDate;
    return !complete;
}

bool DeclarationRules::joiningBeforeBirth(int row) const
{
    const QString birth = DeclarationChecks::dateKey(controlText(FormControl::MaskEdBox, 1 + row));
    const QString joining =
        DeclarationChecks::dateKey(controlText(FormControl::MaskEdBox, 6 + row));
    // An untouched birth date is ignored. An untouched joining date gives "________", which sorts
    // after any digit key, so it never counts as earlier. For example, birth 01/01/1990 gives
    // "19900101" and joining 01/01/1985 gives "19850101", so the rule is true.
    return birth != QStringLiteral("________") && birth > joining;
}

// Annex rows.

QStringList DeclarationRules::suppliersWithoutBenefit(DbError *error, int limit) const
{
    Session &s = m_model.session();
    // The session's gsSql is overwritten with this query text.
    s.gsSql = QStringLiteral(
        "SELECT des_nom_razon, mto_acogim FROM TMPF935REPROV WHERE Tip_Doc_d = ? AND "
        "doc_id_d = ? AND periodo = ? AND Formulario = ? ORDER BY rowid");
    DbError e;
    QSqlQuery q = s.gdbBase.select(s.gsSql, {6, state().sRuc, s.gsPeriodo, s.gsFormulario}, &e);
    if (error)
        *error = e;
    QStringList names;
    // A failed read returns an empty list, so callers must check the error rather than the list.
    if (e.isError())
        return names;
    while (q.next()) {
        // A benefit that is missing, blank or reads as the number 0 is no
        // benefit at all.
        const QString benefit = q.value(1).toString();
        const std::optional<double> number = AmountFormat::parseNumber(benefit);
        // A benefit text that is not blank and does not parse as a number counts as a benefit.
        if (ItemText::isBlank(benefit) || (number && *number == 0)) {
            names.append(q.value(0).toString());
            // A limit of 0 or less collects every supplier without a benefit.
            if (limit > 0 && names.size() >= limit)
                break;
        }
    }
    return names;
}

bool DeclarationRules::lossRowsMissing(DbError *error) const
{
    // Clearing first means a hidden loss page reports neither a gap nor an error.
    if (error)
        *error = {};
    if (!state().lossTabVisible())
        return false;
    Session &s = m_model.session();
    s.gsSql = QStringLiteral("SELECT TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, Anho, Importe FROM "
                             "F935PTCEA WHERE DOC_ID_D = ? AND TIP_DOC_D = ? AND PERIODO = ? AND "
                             "FORMULARIO = ? ORDER BY Anho");
    DbError e;
    // The bind order follows this query's placeholders, with the contributor's number first, as
    // read by contributorRuc rather than from sRuc.
    QSqlQuery q = s.gdbBase.select(s.gsSql, {contributorRuc(), 6, s.gsPeriodo, s.gsFormulario}, &e);
    if (error)
        *error = e;
    if (e.isError())
        return false;
    // The row test is taken before the grid refresh, which happens only after a successful read.
    const bool hasRows = q.next();
    m_form.refreshLossGrid();
    return !hasRows;
}
