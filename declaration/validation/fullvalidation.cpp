/*
 * Runs the full validation of a declaration in two phases. The first phase tests the
 * DeclarationRules conditions and the shared pair and exclusion checks. It writes each failure as
 * one line of the findings file through hallazgo, which also sets giHayError, and only a database
 * error stops it early. The file is closed before the second phase, so its findings stand whatever
 * follows. The second phase tests document numbers and dates and stops at the first failure, with
 * a message box, the right tab and the focus set through stop. The result is true when the second
 * phase passes, even when findings were written and giHayError is 1.
 */
#include "fullvalidation.h"

#include "boxmodel.h"
#include "creditsdebt.h"
#include "declarationchecks.h"
#include "itemtext.h"
#include "modfuncionesgenerales.h"
#include "session.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Tab prefixes of the findings.
const QString kDatosGenerales = QStringLiteral("Identificación-Datos Generales : ");
// Each finding begins with the tab it concerns, so the user can find the control from the findings
// text alone.
const QString kExoneracion = QStringLiteral("Identificación-Exoneración, Convenios, Otros : ");
const QString kAmazonia = QStringLiteral("Identificación-Régimen de la Amazonía y Frontera : ");
const QString kImpuesto = QStringLiteral("Impuesto a la Renta : ");
const QString kPasivo = QStringLiteral("Estados Financieros-Pasivo y Patrimonio : ");
const QString kDeuda = QStringLiteral("Determinación de la Deuda : ");
const QString kInversion = QStringLiteral("Información Complementaria-Inversión en la Amazonía : ");
const QString kComplementaria = QStringLiteral("Información Complementaria : ");

// Shared by the partners' RUC checks and the legal representative's.
const QString kNoRucValido = QStringLiteral("El RUC no es Válido.");
const QString kRucIgual = QStringLiteral("El RUC no puede ser igual al RUC del Contribuyente.");

} // namespace

// The day is read through m_today when the partners' dates are checked, not fixed at construction.
FullValidation::FullValidation(BoxModel &m, ValidationForm &form)
    : m_model(m), m_form(form), m_session(m.session()), m_rules(m, form),
      m_today([] { return QDate::currentDate(); })
{}

// The text passes through gsMensaje. A finding that a shared check left there is written back
// unchanged, and gsMensaje ends holding the last finding. After a write failure, m_file ignores
// further writes and close reports the failure.
void FullValidation::hallazgo(const QString &text)
{
    m_session.gsMensaje = text;
    m_file.write(m_session.gsMensaje);
    m_session.giHayError = 1;
}

bool FullValidation::ValidaDeclaracion()
{
    // Cleared first, so a run with no findings leaves 0.
    m_session.giHayError = 0;
    // Read once here; secondPhase compares the RUC boxes against this value.
    m_sRucContribuyente = m_rules.contributorRuc();
    // The path is set in the session before the open. The findings dialog, the printout and
    // fileFailure's message then all name the same file.
    m_session.gsArchMens = m_session.gsRutaSistema + QStringLiteral("Mens.txt");
    // Opening empties the file, so findings of an earlier run never remain.
    if (!m_file.open(m_session.gsArchMens))
        return fileFailure();

    // With no contributor chosen, nothing is checked: the emptied file is closed with no findings,
    // the busy pointer is released and the focus goes to the contributor list.
    if (m_rules.contributorMissing()) {
        m_model.setTab(TabControl::SSTab1, 0);
        m_model.message(QStringLiteral("Debe seleccionar un Contribuyente."),
                        MessageSink::Icon::Critical);
        m_form.setFocus({FormControl::CmbRuc});
        if (m_session.busy)
            m_session.busy->setBusy(false);
        m_file.close();
        return false;
    }

    // A false first phase means a database error that has already been shown. The file is still
    // closed first, and a failed close is reported instead.
    const bool read = firstPhase();
    // The findings are final once the file is closed, whatever comes next.
    if (!m_file.close())
        return fileFailure();
    if (!read)
        return false;
    return secondPhase();
}

// The order of the hallazgo calls is the order of the findings in the file. No failed condition
// stops the later ones; only the two database reads at the end can end the phase early.
bool FullValidation::firstPhase()
{
    const DeclarationRules &r = m_rules;

    if (r.telephoneTooShort())
        hallazgo(kDatosGenerales +
                 QStringLiteral("Ingrese su número de teléfono o un número de referencia"));
    if (r.agrarianUnanswered())
        hallazgo(kExoneracion +
                 QStringLiteral("Indique si esta acogido o no a la ley de prom. agraria"));
    if (r.agrarianDateMissing())
        hallazgo(kExoneracion + QStringLiteral("Registre la fecha de presentación del formulario "
                                               "de acogimiento al Sector Agrario"));
    if (r.exonerationUnanswered())
        hallazgo(kExoneracion +
                 QStringLiteral("Indique si esta exonerado totalmente del impuesto a la renta."));
    if (r.legalBasisMissing())
        hallazgo(kExoneracion + QStringLiteral("Registre la base legal."));
    if (r.exonerationOrderInvalid())
        hallazgo(kExoneracion + QStringLiteral("Registre correctamente el número de orden del "
                                               "formulario de Exoneración al Imp. a la Renta."));
    if (r.agreementUnanswered())
        hallazgo(kExoneracion + QStringLiteral("Especifique si tiene convenio de estabilidad."));
    if (r.agreementOrderInvalid())
        hallazgo(kExoneracion + QStringLiteral("Registre correctamente el número de orden del "
                                               "formulario del Convenio de Estabilidad."));
    if (r.domicileUnanswered())
        hallazgo(kExoneracion + QStringLiteral("Indique la condición de domicilio."));
    // ValidarMax124 leaves its own finding text in gsMensaje.
    if (!ValidarMax124(m_model))
        hallazgo(m_session.gsMensaje);
    if (r.locationMissing())
        hallazgo(kAmazonia + QStringLiteral("Registre el Ubigeo"));
    if (r.amazonLocationUnanswered())
        hallazgo(kAmazonia + QStringLiteral("Señale si esta ubicado en la amazonía"));
    if (r.amazonLawUnanswered())
        hallazgo(kAmazonia + QStringLiteral("Señale si esta ubicado en la amazonia"));
    if (r.fiscalDomicileUnanswered())
        hallazgo(kAmazonia +
                 QStringLiteral("Indique si su domicilio fiscal se encuentra ubicado en la "
                                "Amazonia y coincide con el lugar donde tiene su administración y "
                                "contabilidad."));
    if (r.registryRequired()) {
        static const std::array<QString, 5> texts = {
            QStringLiteral("Ingrese la oficina registral de registros publicos"),
            QStringLiteral("Ingrese el tomo o ficha de registros publicos"),
            QStringLiteral("Ingrese el folio de registros publicos"),
            QStringLiteral("Ingrese el asiento de registros publicos"),
            QStringLiteral("Ingrese el monto de activos fijos ubicados en la amazonía"),
        };
        // The texts line up by index with kRegistryFields, so each blank field gets its own
        // finding.
        for (size_t i = 0; i < texts.size(); ++i)
            if (r.blank(DeclarationRules::kRegistryFields[i]))
                hallazgo(kAmazonia + texts[i]);
    }
    // The finding ends with the cap as plain decimals, for example "monto = 199.8".
    if (r.box150AboveCap())
        hallazgo(kImpuesto +
                 QStringLiteral("El valor de la casilla 150 no podra ser mayor al 20% "
                                "de la casilla 106 - casilla 108 : monto = ") +
                 r.cap150Text());
    if (r.resultWithoutStatement())
        hallazgo(kPasivo + QStringLiteral("Si existe la casilla 354 ó 355 debe existir "
                                          "información en el Estado de Ganancias y Perdidas"));
    // The offset of 100 tests the adjusted column. Assets are tested with empty, so a box of
    // blanks counts as filled. Liabilities and equity are tested with blank, and either group all
    // blank gives the finding.
    if (r.allEmpty(DeclarationRules::kAssetBoxes, 100))
        hallazgo(QStringLiteral("Estados Financieros-Activo : Ingrese información en el Activo"));
    if (r.allBlank(DeclarationRules::kLiabilityBoxes, 100) ||
        r.allBlank(DeclarationRules::kEquityBoxes, 100))
        hallazgo(kPasivo + QStringLiteral("Ingrese información en el Pasivo y/o Patrimonio"));
    if (r.totalsDifferHistorical())
        hallazgo(kPasivo + QStringLiteral("El Total Activo debe ser igual a Total Pasivo + "
                                          "Patrimonio  (Histórico)"));
    if (r.totalsDifferAdjusted())
        hallazgo(kPasivo + QStringLiteral("El Total Activo debe ser igual a Total Pasivo + "
                                          "Patrimonio  (Ajustado)"));
    // Two loops, so both special-regime findings come before either reinvestment finding.
    for (int box : {348, 448})
        if (r.profitsUnderSpecialRegime(box))
            hallazgo(kPasivo + QStringLiteral("No debe existir información en la Casilla ") +
                     QString::number(box));
    for (int box : {348, 448})
        if (r.reinvestmentWithoutProfits(box))
            hallazgo(kPasivo + QStringLiteral("El monto a ingresar en las casillas de Reinversión "
                                              "( cas. 348 y cas. 448 ) debe ser mayor a 0. "));
    const QString box112Missing =
        kImpuesto + QStringLiteral("Debe ingresar información en la casilla 112");
    // The same box-112 text can appear twice, once for 348 and once for 448, with the
    // taxable-income finding between them.
    if (r.profitsWithoutReinvestment(348))
        hallazgo(box112Missing);
    if (r.reinvestmentAboveTaxableIncome())
        hallazgo(kImpuesto + QStringLiteral("El monto de reinversión (Cas. 112) no puede ser "
                                            "mayor a la Renta Neta Imponible (Cas. 110)."));
    if (r.profitsWithoutReinvestment(448))
        hallazgo(box112Missing);

    // The shared checks leave their finding in gsMensaje and raise the flag.
    DeclarationChecks checks(m_model);
    // Pairs are checked in kBalancePairs order; each failing pair adds the message the check left
    // in gsMensaje.
    for (const BoxPair &pair : DeclarationRules::kBalancePairs)
        if (!checks.ValidaPar(pair.historical, pair.adjusted, true))
            hallazgo(m_session.gsMensaje);
    for (const ExclusiveTriple &t : DeclarationChecks::kEquityTriples)
        if (!checks.ValidaExcluyentes(t.a, t.b, true, t.c))
            hallazgo(m_session.gsMensaje);

    if (r.incomeStatementMissing())
        hallazgo(QStringLiteral("Debe ingresar algun valor en Estado de Ganancias y Pérdidas"));
    if (r.taxMissing())
        hallazgo(kImpuesto + QStringLiteral("Debe ingresar valor en la casilla 113"));
    if (r.paymentMethodMissing())
        hallazgo(kDeuda + QStringLiteral("Indique la forma de pago."));
    if (r.amountToPayMissing())
        hallazgo(kDeuda + QStringLiteral("Ingrese el importe a pagar (casilla 180)"));
    if (r.beneficiary1RucMissing())
        hallazgo(kInversion + QStringLiteral("Ingrese el número de RUC de Principales "
                                             "Beneficiarios (casilla 231)"));
    if (r.beneficiary1AmountMissing() || r.beneficiary2AmountMissing())
        hallazgo(kInversion + QStringLiteral("Ingrese el Monto Invertido"));
    if (r.beneficiary2RucMissing())
        hallazgo(kInversion + QStringLiteral("Ingrese el número de RUC (casilla 232)"));
    if (r.legalRepresentativeMissing())
        hallazgo(kComplementaria + QStringLiteral("Ingrese los datos del Representante Legal"));
    if (r.refundChoiceMissing())
        hallazgo(kDeuda +
                 QStringLiteral("Tiene saldo a favor, indique la opción en la casilla 137"));
    if (r.accountantZoneMissing())
        hallazgo(kComplementaria + QStringLiteral("Debe ingresar el código de la zona de "
                                                  "colegiatura del contador"));
    if (r.accountantNumberMissing())
        hallazgo(kComplementaria +
                 QStringLiteral("Debe Ingresar el Nro. C.P.C. o el Nro. I.C.P. del contador"));
    if (r.sharesAbove100())
        hallazgo(QStringLiteral("Información Complementaria-Información Principales Socios : La "
                                "suma de porcentajes de participación de los socios no puede ser "
                                "mayor a 100%"));
    if (r.profitSplitMismatch())
        hallazgo(kImpuesto + QStringLiteral("La sumatoria de las casillas 151 y 112 no es igual a "
                                            "la información de la casilla 110."));
    if (r.box478WithoutBox477())
        hallazgo(QStringLiteral("Estados Financieros-Estado de Ganancias y Pérdidas : Si ingresa "
                                "información en las casilla 478 debe ingresar también la casilla "
                                "477."));

    // One DbError serves both reads. An error returns false after the findings written so far, and
    // ValidaDeclaracion still closes the file.
    DbError e;
    const bool lossGap = r.lossRowsMissing(&e);
    if (e.isError())
        return databaseFailure(e);
    if (lossGap)
        hallazgo(kComplementaria + QStringLiteral("Debe ingresar información de pérdida "
                                                  "tributaria compensable de ejercicios "
                                                  "anteriores"));
    // No limit is given, so every supplier row without benefit adds its own finding.
    const QStringList suppliers = r.suppliersWithoutBenefit(&e);
    if (e.isError())
        return databaseFailure(e);
    for (const QString &name : suppliers)
        hallazgo(QStringLiteral("El Monto total de reinversión del proveedor ") + name +
                 QStringLiteral(" no puede ser 0."));
    return true;
}

// Always false, so each check can end with "return stop(...)". Frame 5 is shown first, then the
// tabs are set (tab4 only when not -1) and the message shown. The focus goes to focusBox when it
// is 0 or more, else to focusControl when given, else it stays where it is.
bool FullValidation::stop(const Stop &s)
{
    if (s.showFrame5)
        m_form.showFrame(5);
    m_model.setTab(TabControl::SSTab1, s.tab1);
    if (s.tab4 >= 0)
        m_model.setTab(TabControl::SSTab4, s.tab4);
    m_model.message(s.message, MessageSink::Icon::Critical);
    if (s.focusBox >= 0)
        m_model.setFocus(s.focusBox);
    else if (s.focusControl)
        m_form.setFocus(*s.focusControl);
    return false;
}

bool FullValidation::databaseFailure(const DbError &e)
{
    showSqlError(m_session, e);
    return false;
}

// The reason is read before the close and shown with the file's absolute path in native
// separators.
bool FullValidation::fileFailure()
{
    const QString reason = m_file.errorString();
    m_file.close();
    m_model.message(
        QStringLiteral("No se pudo grabar el archivo de inconsistencias ") +
            QDir::toNativeSeparators(QFileInfo(m_session.gsArchMens).absoluteFilePath()) +
            QStringLiteral(".\n") + reason,
        MessageSink::Icon::Critical);
    return false;
}

// Each check returns at its first failure, so at most one message is shown per run.
bool FullValidation::secondPhase()
{
    const DeclarationRules &r = m_rules;
    const FormState &st = m_model.state();
    const QString &ruc = m_sRucContribuyente;
    DbError e;

    // A RUC box of the general-information page: invalid, then equal to the
    // contributor's. True when it passes.
    const auto rucBoxPasses = [&](int box, const QString &invalid, const QString &same) {
        // rucInvalid is also true when the document-type read fails, so e tells a database error
        // from an invalid RUC.
        if (r.rucInvalid(box, &e))
            return e.isError() ? databaseFailure(e) : stop({true, 5, 0, invalid, box, {}});
        if (r.equalsContributor(box, ruc))
            return stop({true, 5, 0, same, box, {}});
        return true;
    };

    const QString beneficiario =
        QStringLiteral("principal beneficiario de la reinversión en la Amazonía");
    if (!rucBoxPasses(
            231, QStringLiteral("El RUC del ") + beneficiario + QStringLiteral(" no es Válido."),
            QStringLiteral("El RUC del ") + beneficiario +
                QStringLiteral(" no puede ser igual al RUC del Contribuyente.")))
        return false;
    if (!rucBoxPasses(
            232, QStringLiteral("El del ") + beneficiario + QStringLiteral(" RUC no es Válido."),
            QStringLiteral("El del ") + beneficiario +
                QStringLiteral(" RUC no puede ser igual al RUC del Contribuyente.")))
        return false;
    // Every filled RUC is compared, whatever its length.
    if (r.beneficiaryRucsEqual())
        return stop(
            {true,
             5,
             0,
             QStringLiteral("Los RUC de los principales beneficiarios deben ser distintos."),
             231,
             {}});
    // Unlike the RUC checks, this stop leaves frame 5 as it is.
    if (r.investmentAboveTotal())
        return stop({false,
                     5,
                     0,
                     QStringLiteral("La casilla 230 (Inversión en la Amazonía)  no puede ser "
                                    "menor que la suma de las casillas 234 y 235."),
                     230,
                     {}});
    if (!rucBoxPasses(208, QStringLiteral("El RUC del Contador no es Válido."),
                      QStringLiteral("El RUC del Contador no puede ser igual al RUC del "
                                     "Contribuyente.")))
        return false;

    // The partners' document numbers, three checks per row. The number box
    // takes the focus only while the document columns are shown.
    for (int row = 0; row < 5; ++row) {
        // The document type comes from the combo state of each row; only "06" (a RUC) and "01" (8
        // characters) are tested.
        const QString type = ItemText::documentCode(st.CmbTipDoc[size_t(row)]);
        const int box = DeclarationRules::numberBox(row);
        // While the document columns are not scrolled into view, each stop passes -1 so the focus
        // stays where it is.
        const bool columnsShown = m_form.HScrollSocios() == 1;
        if (type == u"06" && r.rucInvalid(box, &e)) {
            if (e.isError())
                return databaseFailure(e);
            return stop({true, 5, 1, kNoRucValido, columnsShown ? box : -1, {}});
        }
        // Partner 1's own-RUC failure leaves the focus where it is.
        if (type == u"06" && r.equalsContributor(box, ruc))
            return stop({true, 5, 1, kRucIgual, columnsShown && row > 0 ? box : -1, {}});
        // The length counts the box text as typed, blanks included: "1234567", or an empty box,
        // fails for a type "01" row.
        if (type == u"01" && m_model.text(box).size() != 8)
            return stop({true,
                         5,
                         1,
                         QStringLiteral("El DNI o LE debe ser de 8 digitos."),
                         columnsShown ? box : -1,
                         {}});
    }

    // The RUC check runs only for document type "06", but the comparison with the contributor's
    // RUC below runs whatever the type.
    if (ItemText::documentCode(st.cboTipDocRepLegal) == u"06" && r.rucInvalid(226, &e)) {
        if (e.isError())
            return databaseFailure(e);
        return stop({true, 5, 0, kNoRucValido, 226, {}});
    }
    if (r.equalsContributor(226, ruc))
        return stop({true, 5, 0, kRucIgual, 226, {}});

    const QString periodo = m_form.text({FormControl::MkePeriodo});
    // A date still showing the mask's empty text is not tested.
    const bool dateTyped = periodo != DeclarationChecks::NoDate;
    // Index 1 of OptAgraria is tested with agrarianDateAccepted, index 0 with the general
    // ValidaPeriodo. The stop keeps the current tabs and focuses the period control.
    if ((st.OptAgraria.is(1) && dateTyped && !DeclarationChecks::agrarianDateAccepted(periodo)) ||
        (st.OptAgraria.is(0) && dateTyped && !DeclarationChecks::ValidaPeriodo(periodo)))
        return stop({false, 0, -1, QStringLiteral("La fecha no es Válida."), -1,
                     ControlRef{FormControl::MkePeriodo}});

    const QDate today = m_today();
    // Dates 1 to 5 and 6 to 10 are tested against today; an accepted or untouched date moves on to
    // the next.
    for (int index = 1; index <= 10; ++index) {
        const ControlRef date{FormControl::MaskEdBox, index};
        const QString text = m_form.text(date);
        if (text == DeclarationChecks::NoDate ||
            DeclarationChecks::partnerDateAccepted(text, today))
            continue;
        // The result of stop is not used, because the scroll and the focus still have to be set
        // after it.
        stop({false, 5, 1, QStringLiteral("La Fecha no es Válida."), -1, {}});
        // Birth dates show at scroll positions 1 and 2, joining dates at 4:
        // the column is brought into view so the date can take the focus.
        const int scroll = m_form.HScrollSocios();
        if (index <= 5 && scroll != 1 && scroll != 2)
            m_form.setHScrollSocios(1);
        else if (index > 5 && scroll != 4)
            m_form.setHScrollSocios(4);
        m_form.setFocus(date);
        return false;
    }

    // False counts a number or share of blanks as data. The focus goes to the row's partner-type
    // combo at index 240 + row.
    for (int row = 0; row < 5; ++row)
        if (r.partnerIncomplete(row, false))
            return stop(
                {false, 5, 1,
                 QStringLiteral("Debe consignar toda la información de los principales socios."),
                 -1, ControlRef{FormControl::cboTipoSocio, 240 + row}});

    // With -1 for tab4 and no focus, this stop leaves the sub-tab and the focus as they are.
    for (int row = 0; row < 5; ++row)
        if (r.joiningBeforeBirth(row))
            return stop({false,
                         5,
                         -1,
                         QStringLiteral("La Fecha en que se constituye como socio no puede ser "
                                        "menor que la fecha de nacimiento."),
                         -1,
                         {}});
    return true;
}
