#pragma once

#include "answereffects.h"
#include "questions.h"

#include <QObject>
#include <functional>

class BoxModel;
class FormControls;
class ItemList;

// The identification answers: the click handling of the nine option pairs
// (flag, effects on the rest of the form, rate and tax formulas), the
// agrarian date, the location code of the fiscal domicile and the
// accountant's registration zone. Option buttons only forward their clicks
// here; a selection made by code runs the same handling.
class IdentificationAnswers : public QObject
{
    Q_OBJECT

  public:
    // Shows the location dialog modally with its caption; the code chosen
    // there comes back in the session's gsUbigeo.
    using LocationDialog = std::function<void(const QString &caption)>;

    IdentificationAnswers(BoxModel &model, FormControls &controls, QObject *parent = nullptr);

    void setLocationDialog(LocationDialog dialog) { m_locationDialog = std::move(dialog); }

    // A button of a question is selected, by the user or by code: the
    // question's whole handling runs, also when it was selected already.
    void click(Question question, int index);
    // Neither button stays selected; nothing else runs.
    void deselect(Question question);

    // The answers the form shows before anything is chosen: "No" to the
    // rectifying, exoneration, agreement and agrarian questions,
    // "Domiciliado", and the four Amazon questions unanswered. No handling
    // runs and the flags stay empty.
    void applyDesignAnswers();
    // Loading a declaration: selects in each question the button its flag
    // ("0" or "1") names, in the fixed load order; a flag that is neither
    // selects nothing. The rectifying "No" of a declaration whose agrarian
    // question shows no answer also closes the agrarian date.
    void restoreAnswers();

    // The location button: the dialog for the chosen zone; afterwards
    // TxtUbigeo shows the code it left in gsUbigeo.
    void CmdZona1_Click();
    // The form is activated again: TxtUbigeo shows gsUbigeo.
    void Form_Activate();

    // Whether the answers that let the Amazonía page show hold:
    // "Domiciliado" and "No" to exoneration, agreement and agrarian promotion.
    bool regularAnswers() const;

  signals:
    // The buttons of a question show a new selection.
    void selectionChanged(Question question);

  private:
    void apply(const AnswerEffect &effect, int index, const QString &oldFlag);
    void setButtonsEnabled(const QString &control, bool enabled);
    void setSelection(Question question, int selected);
    void MkePeriodo_Change();
    void TxtUbigeo_Change();

    BoxModel &m_model;
    FormControls &m_controls;
    LocationDialog m_locationDialog;
};
