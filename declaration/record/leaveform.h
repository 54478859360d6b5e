#pragma once

#include "dberror.h"

#include <QString>

class DeclarationForm;
struct FormState;

// "&Salir" of the declaration form: it offers to save changes, discards a
// new declaration that no save of this opening has written, and closes the
// form.
//
// A new declaration whose contributor was accepted and that this opening of
// the form never saved loses its provisional header (control code "0", left
// by an annex dialog) with its DET and ACTA rows; a new declaration opened
// from the menu that has no header at all loses its prior-year losses. The
// discard runs in one transaction. A declaration saved before or during
// this opening is never discarded, and its non-domiciled expenses always
// stay.
class LeaveForm
{
  public:
    // What leaving looks for, decided by the form's state alone.
    struct DiscardPlan
    {
        // The provisional header of this RUC (and with it its DET and
        // ACTA rows) goes when the header's control code is "0".
        QString provisionalRuc;
        bool checkProvisional = false;
        // The prior-year losses of this RUC go when it has no header.
        QString lossRuc;
        bool checkLosses = false;
    };
    // giOpcion 0 is a form opened by the menu's new declaration; cmbRucText
    // the contributor list's text.
    static DiscardPlan discardPlan(const FormState &st, int giOpcion, const QString &cmbRucText);

    explicit LeaveForm(DeclarationForm &form);

    // The click of "&Salir". True when the form was closed. It stays open
    // when the user chose to save and the save stopped (at a check or a
    // failure), so the entry can be put right, and when the discard
    // failed (shown as an SQL failure; nothing was deleted).
    bool cmdCancelar_Click();

    // Runs the plan in one transaction; *lossesDeleted tells whether the
    // loss rows went.
    DbError discard(const DiscardPlan &plan, bool *lossesDeleted = nullptr);

  private:
    DeclarationForm &m_form;
};
