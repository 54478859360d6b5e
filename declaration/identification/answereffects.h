#pragma once

#include <QList>
#include <QString>

// One thing an identification answer does to the rest of the form, on a
// control or on another question named by `target` (its option pair's name,
// "OptZona"). The rate and the Amazonía sub-tab are the answer's own
// handling, run before these.
struct AnswerEffect
{
    enum class Act
    {
        Enable,         // the control; a text or date box also turns white
        Disable,        // the control; a text or date box also turns light grey
        Clear,          // empties a text box (its own change handling runs)
        SelectNo,       // selects button 0 of the question; its handling runs
        Deselect,       // leaves both buttons of the question unselected; runs nothing
        EnableButtons,  // both buttons of the question
        DisableButtons, // both buttons of the question
        // Box 113 is typed by hand under a stability agreement, so it is
        // emptied, unless the form is loading: on exoneration "No" while the
        // agreement holds, and on agreement "Si" while not exonerated.
        Empty113UnderAgreement,
        Empty113UnlessExonerated,
        EmptyLocation,              // gsUbigeo and TxtUbigeo
        ClearLocationUnlessLoading, // TxtUbigeo, unless the form is loading
        ResetDate,                  // the date box back to "__/__/____"
        RemindRectifying,           // the reminder message, unless loading
        // From the other zone the location code is emptied (a first choice
        // keeps it); then TxtUbigeo shows gsUbigeo.
        SwitchZone,
    };
    Act act;
    QString target;
};

// Everything one answer does, in order, after its flag is set and before
// the tax formulas run.
struct AnswerEffects
{
    QString option;    // the option pair, "OptTipoCont"
    int index;         // the button clicked
    bool marksChanged; // sets AlgunCambio
    QList<AnswerEffect> effects;
};

class AnswerEffectsTable
{
  public:
    // The eighteen answers, in the order of the questions and buttons.
    static const QList<AnswerEffects> &all();
    // The effects of a button; null for a name that is no option pair.
    static const AnswerEffects *of(const QString &option, int index);
};
