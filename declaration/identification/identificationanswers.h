#pragma once

#include "answereffects.h"

#include <QString>
#include <functional>

class BoxModel;

// What the identification answers do to the rest of the form once the
// answer's own handling (flag, rate, Amazonía sub-tab) has run: the effects
// table of each answer, and the agrarian date box with its check.
class IdentificationAnswers
{
  public:
    // Selecting a button of another question runs that question's whole
    // handling, as a click does; deselecting runs nothing.
    struct Selection
    {
        std::function<void(const QString &option, int index)> select;
        std::function<void(const QString &option)> deselect;
    };

    IdentificationAnswers(BoxModel &model, Selection selection);

    // The effects of a button of an option pair ("OptZona", 1); the flag
    // held before the click decides whether the zone changed.
    void applyEffects(const QString &option, int index, const QString &previousFlag);

    // The text of the agrarian date changed (typed or set by code).
    void MkePeriodo_Change();

  private:
    void apply(const AnswerEffect &effect, int index, const QString &previousFlag);

    BoxModel &m_model;
    Selection m_selection;
};
