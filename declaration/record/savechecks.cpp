/*
 * Runs the pre-save checks in a fixed order and stops at the first that fails. firstRefusal walks
 * these checks through a DeclarationRules over the model and form: the contributor, the dates,
 * joining before birth, partner documents, and the RUCs of boxes 231, 232, 208 and 226. It returns
 * a Refusal numbered by its place in that order. ValidaGrabacion turns the refusal into tab
 * changes, a critical message and a focus move, or into an SQL failure when a RUC read failed. The
 * day comes from m_today, so partner dates can be checked against a fixed date.
 */
#include "savechecks.h"

#include "boxmodel.h"
#include "declarationchecks.h"
#include "declarationrules.h"
#include "itemtext.h"
#include "modfuncionesgenerales.h"
#include "session.h"

namespace {

const QString kNoContributor = QStringLiteral("Debe seleccionar un Contribuyente.");
const QString kAlreadyDeclared =
    QStringLiteral("La declaración que desea registrar ya existe, elija la opción modificar "
                   "declaración o elija otro contribuyente.");
const QString kBadDate = QStringLiteral("La Fecha no es Válida.");
const QString kJoinedBeforeBirth = QStringLiteral(
    "La Fecha en que se constituye como socio no puede ser menor que la fecha de nacimiento.");
const QString kBadRuc = QStringLiteral("El RUC no es Válido.");
const QString kOwnRuc = QStringLiteral("El RUC no puede ser igual al RUC del Contribuyente.");
const QString kBadDni = QStringLiteral("El DNI o LE debe ser de 8 digitos.");
const QString kSameBeneficiary =
    QStringLiteral("Los RUC de los principales beneficiarios deben ser distintos.");
const QString kInvestmentAboveTotal =
    QStringLiteral("La casilla 230 no puede ser menor que la suma de las casillas 234 y 235.");

// Fields are packed in Refusal order; a focusBox of -1 and no control mean nothing is focused.
SaveChecks::Refusal refusal(int check, const QString &message, SaveChecks::Page page,
                            int focusBox = -1, std::optional<ControlRef> focusOn = std::nullopt)
{
    return {check, message, page, focusBox, focusOn};
}

} // namespace

SaveChecks::SaveChecks(BoxModel &m, ValidationForm &form, std::function<QDate()> today)
    : m_model(m), m_form(form), m_today(std::move(today))
{}

std::optional<SaveChecks::Refusal> SaveChecks::firstRefusal(DbError *error) const
{
    // Cleared first so that a pass or a plain refusal never leaves a stale error behind.
    if (error)
        *error = {};
    const DeclarationRules r(m_model, m_form);
    const FormState &st = m_model.state();
    const ControlRef cmbRuc{FormControl::CmbRuc};

    if (r.contributorMissing())
        return refusal(1, kNoContributor, Page::Identification, -1, cmbRuc);
    if (r.declarationExists())
        return refusal(2, kAlreadyDeclared, Page::Identification, -1, cmbRuc);

    const ControlRef periodo{FormControl::MkePeriodo};
    const QString filing = m_form.text(periodo);
    // The filing date is checked only when it is not the empty mask NoDate.
    if (filing != DeclarationChecks::NoDate && !DeclarationChecks::agrarianDateAccepted(filing))
        return refusal(3, kBadDate, Page::Identification, -1, periodo);

    const QDate today = m_today();
    // The ten partner dates, MaskEdBox 1 to 10, take checks 4 to 13; e.g. index 1 is check 4 and
    // index 10 is check 13.
    for (int index = 1; index <= 10; ++index) {
        const ControlRef date{FormControl::MaskEdBox, index};
        const QString text = m_form.text(date);
        if (text != DeclarationChecks::NoDate &&
            !DeclarationChecks::partnerDateAccepted(text, today))
            return refusal(3 + index, kBadDate, Page::Partners, -1, date);
    }

    // One check per partner row, 14 to 18; these refusals focus nothing.
    for (int row = 0; row < 5; ++row)
        if (r.joiningBeforeBirth(row))
            return refusal(14 + row, kJoinedBeforeBirth, Page::Complementary);

    const QString ruc = r.contributorRuc();
    DbError e;
    // A failed RUC read becomes check 0 on the identification page with no message;
    // ValidaGrabacion sees the error and shows it instead.
    const auto failed = [&]() -> std::optional<Refusal> {
        if (error)
            *error = e;
        return refusal(0, QString(), Page::Identification);
    };

    for (int row = 0; row < 5; ++row) {
        const QString type = r.partner(row).documentType;
        const int box = DeclarationRules::numberBox(row);
        // The number box takes the focus only while the document columns
        // are in view.
        const int focus = m_form.HScrollSocios() == 1 ? box : -1;
        // Three checks per row (invalid RUC, own RUC, DNI length): row 0 gets 19 to 21, row 4 gets
        // 31 to 33.
        const int first = 19 + 3 * row;
        if (type == u"06" && r.rucInvalid(box, &e)) {
            if (e.isError())
                return failed();
            return refusal(first, kBadRuc, Page::PartnersWithFrame, focus);
        }
        if (type == u"06" && r.equalsContributor(box, ruc))
            return refusal(first + 1, kOwnRuc, Page::PartnersWithFrame, focus);
        // Type "01" needs exactly eight characters in the number box; only the length is tested.
        if (type == u"01" && m_model.text(box).size() != 8)
            return refusal(first + 2, kBadDni, Page::PartnersWithFrame, focus);
    }

    // Box 231 takes checks 34 and 35, box 232 checks 36 and 37, the number rising by two per box.
    int check = 34;
    for (int box : {231, 232}) {
        if (r.rucInvalid(box, &e)) {
            if (e.isError())
                return failed();
            return refusal(check, kBadRuc, Page::GeneralInformation, box);
        }
        if (r.equalsContributor(box, ruc))
            return refusal(check + 1, kOwnRuc, Page::GeneralInformation, box);
        check += 2;
    }
    if (r.beneficiaryRucsEqual())
        return refusal(38, kSameBeneficiary, Page::GeneralInformation, 231);
    if (r.investmentAboveTotal())
        return refusal(39, kInvestmentAboveTotal, Page::GeneralInformationNoFrame, 230);

    if (r.rucInvalid(208, &e)) {
        if (e.isError())
            return failed();
        return refusal(40, kBadRuc, Page::GeneralInformation, 208);
    }
    if (r.equalsContributor(208, ruc))
        return refusal(41, kOwnRuc, Page::GeneralInformation, 208);

    // Only a representative whose trimmed document code from the state is "06" has box 226 checked
    // as a RUC.
    if (ItemText::trim(ItemText::documentCode(st.cboTipDocRepLegal)) == u"06" &&
        r.rucInvalid(226, &e)) {
        if (e.isError())
            return failed();
        return refusal(42, kBadRuc, Page::GeneralInformation, 226);
    }
    // Whatever the document type: a representative is never the declarant.
    if (r.equalsContributor(226, ruc))
        return refusal(43, kOwnRuc, Page::GeneralInformation, 226);
    return std::nullopt;
}

bool SaveChecks::ValidaGrabacion()
{
    Session &s = m_model.session();
    DbError e;
    const std::optional<Refusal> found = firstRefusal(&e);
    if (!found)
        return true;

    // A failed read wins: no tab changes or focus, just the SQL failure and the pointer released.
    if (e.isError()) {
        if (s.busy)
            s.busy->setBusy(false);
        showSqlError(s, e);
        return false;
    }

    // The frame variants make frame1(5) visible and fall through to the tab changes of their plain
    // page.
    switch (found->page) {
    case Page::Identification:
        m_model.setTab(TabControl::SSTab1, 0);
        break;
    case Page::PartnersWithFrame:
        m_form.showFrame(5);
        [[fallthrough]];
    case Page::Partners:
        m_model.setTab(TabControl::SSTab1, 5);
        m_model.setTab(TabControl::SSTab4, 1);
        break;
    case Page::GeneralInformation:
        m_form.showFrame(5);
        [[fallthrough]];
    case Page::GeneralInformationNoFrame:
        m_model.setTab(TabControl::SSTab1, 5);
        m_model.setTab(TabControl::SSTab4, 0);
        break;
    case Page::Complementary:
        m_model.setTab(TabControl::SSTab1, 5);
        break;
    }
    m_model.message(found->message, MessageSink::Icon::Critical);
    // A box to focus takes precedence over a control to focus.
    if (found->focusBox >= 0)
        m_model.setFocus(found->focusBox);
    else if (found->focusOn)
        m_form.setFocus(*found->focusOn);
    if (s.busy)
        s.busy->setBusy(false);
    return false;
}
