/*
 * Handles leaving the declaration form. cmdCancelar_Click first offers to save a changed
 * declaration. Otherwise it asks the static discardPlan what to look for, deciding from the form
 * state, the menu option and the contributor list's text alone. discard then runs that plan inside
 * one transaction, and the status bar is reset and the form closed. The session's gsUbigeo is
 * cleared on both closing paths.
 */
#include "leaveform.h"

#include "barraestado.h"
#include "declarationform.h"
#include "declarationsave.h"
#include "itemtext.h"
#include "modfuncionesgenerales.h"
#include "session.h"

namespace {

// The header key shared by every query here, bound in this order: RUC, document type (always 6
// here), period and form.
const QString kHeaderCondition =
    QStringLiteral("DOC_ID_D = ? AND TIP_DOC_D = ? AND PERIODO = ? AND FORMULARIO = ?");

} // namespace

LeaveForm::DiscardPlan LeaveForm::discardPlan(const FormState &st, int giOpcion,
                                              const QString &cmbRucText)
{
    DiscardPlan plan;
    // Only a new declaration whose contributor was accepted, and whose
    // header no save of this opening wrote.
    if (st.iAccion == 0 && st.sNuevaDecl == u"S" && !st.sRuc.isEmpty() &&
        st.sRuc != st.sRucGrabado) {
        plan.checkProvisional = true;
        plan.provisionalRuc = st.sRuc;
    }
    if (giOpcion == 0) {
        plan.checkLosses = true;
        // The loss RUC is the eleven characters that ItemText::mid takes from position 1 of the
        // list text, trimmed.
        plan.lossRuc = ItemText::trim(ItemText::mid(cmbRucText, 1, 11));
    }
    return plan;
}

LeaveForm::LeaveForm(DeclarationForm &form) : m_form(form) {}

bool LeaveForm::cmdCancelar_Click()
{
    Session &s = m_form.session();
    FormState &st = m_form.state();
    // Set before any dialog, so the state stays 3 whether or not the form ends up closed.
    s.giEstadoDecl = 3;

    if (st.AlgunCambio) {
        const MessageSink::Answer answer = m_form.model().message(
            QStringLiteral("¿La declaración ha sido modificada, desea guardar los cambios?"),
            MessageSink::Icon::Question, MessageSink::Buttons::YesNo, MessageSink::Answer::Yes);
        if (answer == MessageSink::Answer::Yes) {
            // A save stopped by a check or a failure keeps the user on the
            // form with what was typed.
            if (DeclarationSave(m_form).CmdGrabar_Click() != DeclarationSave::Result::Saved)
                return false;
            s.gsUbigeo.clear();
            m_form.closeForm();
            return true;
        }
    }

    const ItemList *rucs = m_form.controls().list(QStringLiteral("CmbRuc"));
    // Without a CmbRuc list the text is empty, and so is the loss RUC.
    const DiscardPlan plan = discardPlan(st, s.giOpcion, rucs ? rucs->currentText() : QString());
    bool lossesDeleted = false;
    const DbError e = discard(plan, &lossesDeleted);
    if (e.isError()) {
        showSqlError(s, e);
        return false;
    }
    if (lossesDeleted)
        m_form.validationView().refreshLossGrid();

    ActualizaBarraEstado(s, QString(), QString(), s.gsPeriodo, s.gsFormulario);
    s.gsUbigeo.clear();
    m_form.closeForm();
    return true;
}

DbError LeaveForm::discard(const DiscardPlan &plan, bool *lossesDeleted)
{
    if (lossesDeleted)
        *lossesDeleted = false;
    // Nothing to look for: no transaction is opened, no error is returned and *lossesDeleted stays
    // false.
    if (!plan.checkProvisional && !plan.checkLosses)
        return {};
    Session &s = m_form.session();
    Database &db = s.gdbBase;

    Transaction transaction(db);
    // A transaction that fails to start ends the discard before any read or delete.
    if (transaction.error().isError())
        return transaction.error();
    DbError e;
    if (plan.checkProvisional) {
        const QVariantList key = {plan.provisionalRuc, 6, s.gsPeriodo, s.gsFormulario};
        const QVariant code =
            db.scalar(QStringLiteral("SELECT cNumero FROM CAB WHERE ") + kHeaderCondition, key, &e);
        if (e.isError())
            return e;
        // Only a header whose control code reads "0" goes; no header (an invalid value) or any
        // other code leaves CAB, DET and ACTA untouched.
        if (code.isValid() && code.toString() == u"0") {
            for (const char *table : {"CAB", "DET", "ACTA"}) {
                e = db.exec(QStringLiteral("DELETE FROM %1 WHERE ").arg(QLatin1String(table)) +
                                kHeaderCondition,
                            key);
                // A failed delete returns before the commit is reached.
                if (e.isError())
                    return e;
            }
        }
    }
    bool deleted = false;
    if (plan.checkLosses) {
        const QVariantList key = {plan.lossRuc, 6, s.gsPeriodo, s.gsFormulario};
        const QVariant headers = db.scalar(
            QStringLiteral("SELECT COUNT(*) FROM CAB WHERE ") + kHeaderCondition, key, &e);
        if (e.isError())
            return e;
        // The losses go only when no header exists for this key, so a declaration already stored
        // keeps them.
        if (headers.toInt() == 0) {
            e = db.exec(QStringLiteral("DELETE FROM F935PTCEA WHERE ") + kHeaderCondition, key);
            if (e.isError())
                return e;
            deleted = true;
        }
    }
    e = transaction.commit();
    // *lossesDeleted is set only after a successful commit, so a failed commit reports no deletion
    // and the grid is not refreshed.
    if (!e.isError() && lossesDeleted)
        *lossesDeleted = deleted;
    return e;
}
