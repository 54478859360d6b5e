#pragma once

#include "formstate.h"

#include <QList>
#include <QString>

// The identification questions: each a pair of option buttons on the form,
// a flag of the form state that is saved as a box, and a design answer.
enum class Question
{
    Rectifica,    // rectifies or replaces another declaration
    Domiciliado,  // domicile condition
    TipoCont,     // totally exonerated
    ConvEstab,    // stability agreement
    Agraria,      // agrarian promotion law
    LeyAmazonia,  // mainly the activities of the Amazon law
    UbicAmazonia, // located in the Amazon, trading and reinvesting there
    DomFiscal,    // fiscal domicile in the Amazon
    Zona,         // zone of that domicile
};

struct QuestionInfo
{
    Question question;
    QString control;             // "OptTipoCont"; its buttons "OptTipoCont(0)", "(1)"
    OptionPair FormState::*pair; // the buttons' selection
    QString FormState::*flag;    // "0", "1" or empty
    int box;                     // box the answer is saved as
    int designAnswer;            // selected in the form's design; -1 none
    QString caption0;
    QString caption1;
};

class Questions
{
  public:
    // Every question, in the order of the form's layout.
    static const QList<QuestionInfo> &all();
    static const QuestionInfo &info(Question question);
    // The question of an option pair by its control name; null for another name.
    static const QuestionInfo *find(const QString &control);
    // The order in which a loaded declaration's answers are selected.
    static const QList<Question> &loadOrder();
    // The name of one button: "OptZona(1)".
    static QString button(Question question, int index);
};
