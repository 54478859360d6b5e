/*
 * Handles the Validar button. It runs the full validation, then shows notices comparing box 180
 * with box 146, then rechecks the contributor, then runs the cheque checks when payment is by
 * cheque. It ends with the findings dialog or the no-inconsistencies message. gsAceptado is
 * cleared at the start and read at the end. Every early return leaves giEstadoDecl unchanged.
 */
#include "validatebutton.h"

#include "amountformat.h"
#include "boxmodel.h"
#include "declarationrules.h"
#include "fullvalidation.h"
#include "itemtext.h"
#include "session.h"

namespace {

void setBusy(Session &s, bool busy)
{
    if (s.busy)
        s.busy->setBusy(busy);
}

// An information notice, shown with the default pointer.
void notice(BoxModel &m, const QString &text)
{
    setBusy(m.session(), false);
    m.message(text, MessageSink::Icon::Information);
}

} // namespace

void CmdValidar_Click(BoxModel &m, ValidationForm &form, std::function<QDate()> today)
{
    Session &s = m.session();
    s.gsAceptado.clear();

    FullValidation validation(m, form);
    if (today)
        validation.setToday(std::move(today));
    if (!validation.ValidaDeclaracion())
        return;

    const qint64 paid = m.amount(180);
    const qint64 balance = m.amount(146);
    // No overpayment notice when nothing is paid against a negative balance. For example, paid 0
    // with balance -50 gives no notice, while paid 100 with balance 80 does.
    if (paid > balance && !(paid == 0 && balance < 0))
        notice(m, QStringLiteral("El importe a pagar es mayor que el saldo definitivo a pagar.") +
                      QStringLiteral(" Se generará un pago en exceso."));
    if (paid < balance)
        notice(m, QStringLiteral("El importe a pagar es menor que el saldo definitivo a pagar.") +
                      QStringLiteral("La KESTA emitirá una Orden de Pago."));

    // The busy pointer stays on until the end; each early return below clears it first.
    setBusy(s, true);

    const DeclarationRules rules(m, form);
    QString contributorError;
    if (rules.contributorMissing())
        contributorError = QStringLiteral("Debe seleccionar un Contribuyente.");
    else if (rules.declarationExists())
        contributorError =
            QStringLiteral("La declaración que desea registrar ya existe, elija la opción "
                           "modificar declaración o elija otro contribuyente.");
    if (!contributorError.isEmpty()) {
        m.setTab(TabControl::SSTab1, 0);
        m.message(contributorError, MessageSink::Icon::Critical);
        form.setFocus({FormControl::CmbRuc});
        setBusy(s, false);
        return;
    }

    const PaymentControl &payment = m.state().FormaDePagoZEL1;
    if (payment.formapago == u"C") {
        QString chequeError;
        // A cheque number that does not parse skips the zero test; "000" parses to 0 and is
        // refused.
        const std::optional<double> number = AmountFormat::parseNumber(payment.numcheque);
        // The bank is checked first, then the number; only the first failure is reported.
        if (ItemText::trim(payment.banco).isEmpty() || payment.banco == u"XX") {
            chequeError = QStringLiteral("Ingrese el banco.");
            form.showFrame(4);
        } else if (payment.numcheque.isEmpty() || payment.numcheque == u"0") {
            chequeError = QStringLiteral("Debe ingresar el número de cheque.");
        } else if (number && *number == 0) {
            chequeError = QStringLiteral("Número de cheque no es válido.");
        }
        if (!chequeError.isEmpty()) {
            setBusy(s, false);
            m.setTab(TabControl::SSTab1, 4);
            m.message(chequeError, MessageSink::Icon::Critical);
            return;
        }
    }

    // SSTab1 leaves tab 5 while the findings dialog shows, then returns to it.
    if (s.giHayError == 1) {
        // The findings dialog is not shown over the complementary page.
        const bool moved = m.state().currentTab(TabControl::SSTab1) == 5;
        if (moved)
            m.setTab(TabControl::SSTab1, 0);
        form.showFindings();
        if (moved)
            m.setTab(TabControl::SSTab1, 5);
    }
    setBusy(s, false);
    // However the findings dialog was closed, a run with findings never
    // ends with "no inconsistencies".
    if (s.gsAceptado != u"A" && s.giHayError != 1)
        m.message(QStringLiteral("La información de la declaración no presenta inconsistencias."),
                  MessageSink::Icon::Exclamation);
    // Reached with or without findings, once every check above has passed.
    s.giEstadoDecl = 2;
}
