#pragma once

#include "dberror.h"
#include "declarationrules.h"
#include "findingsfile.h"
#include "validationform.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

class BoxModel;
struct Session;

// The full validation behind the "Validar" button (ValidaDeclaracion).
//
// The first phase runs every check over the whole declaration and writes
// each inconsistency, prefixed with the tab that holds it, as one line of
// the findings file; each finding raises giHayError. It never stops and
// shows nothing, except when a new declaration has no contributor yet.
//
// The second phase then checks document numbers, the Amazon investment,
// dates and the partner rows one by one; the first failure shows its
// message, brings its page forward, focuses the entry and ends the
// validation with False. The findings of the first phase never make the
// result False: the caller reads giHayError.
class FullValidation
{
  public:
    FullValidation(BoxModel &m, ValidationForm &form);

    // The clock the partners' dates are checked against; today by default.
    void setToday(std::function<QDate()> today) { m_today = std::move(today); }

    // Runs both phases. False after the no-contributor exit, after a
    // findings file that could not be written or a failed read of the
    // database (each told to the user), and at the second phase's first
    // failure; True otherwise.
    bool ValidaDeclaracion();

  private:
    // Writes one finding: gsMensaje, the next line, giHayError.
    void hallazgo(const QString &text);
    // First phase; false when a read of the database failed (already shown).
    bool firstPhase();
    bool secondPhase();

    // One stop of the second phase: the page switches, the message, the
    // focus; always false.
    struct Stop
    {
        bool showFrame5 = false;
        int tab1 = 5;
        int tab4 = -1; // -1: SSTab4 left as it is
        QString message;
        int focusBox = -1;
        std::optional<ControlRef> focusControl;
    };
    bool stop(const Stop &s);
    // A failed read: shown, then the validation ends.
    bool databaseFailure(const DbError &e);
    // A findings file that could not be written: shown, then the
    // validation ends.
    bool fileFailure();

    BoxModel &m_model;
    ValidationForm &m_form;
    Session &m_session;
    DeclarationRules m_rules;
    FindingsFile m_file;
    QString m_sRucContribuyente;
    std::function<QDate()> m_today;
};
