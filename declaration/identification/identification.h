#pragma once

#include "identificationanswers.h"
#include "partnertable.h"
#include "textfields.h"

#include <QString>

class BoxModel;

// The identification and complementary-data rules of the declaration form
// that the form's own handling calls: the effects of each answer, the
// agrarian date, the partners' rows and dates, the key filters of the
// single text boxes, and the identification check when the user changes
// the main tab. Plain code on the box model and the form's controls; the
// widgets only forward their events.
class Identification
{
  public:
    Identification(BoxModel &model, IdentificationAnswers::Selection selection);
    Identification(const Identification &) = delete;
    Identification &operator=(const Identification &) = delete;

    IdentificationAnswers &answers() { return m_answers; }
    PartnerTable &partners() { return m_partners; }

    // A key pressed in a text box, a date box or a list of this tab. `key`
    // is the character code (8 Backspace, 13 Enter); the result is the code
    // to type, 0 to drop it, and whether the focus moves on (Enter).
    struct Key
    {
        int key;
        bool moveOn;
    };
    Key keyPress(const QString &control, int key);
    // A right button press in the control empties the clipboard.
    static bool rightButtonEmptiesClipboard(const QString &control);
    // The focus enters a control: a partner's names take 30 characters.
    void gotFocus(const QString &control);

    // The user chose a tab of SSTab1 (never a move made by code or by the
    // load): the box pages are hidden, and tabs 1 to 5 open only past the
    // identification check, which otherwise moves the user back. True when
    // the chosen tab may show; its pages are then shown again.
    bool SSTab1_Click(int tab);

  private:
    void showBoxPages(bool visible);

    BoxModel &m_model;
    IdentificationAnswers m_answers;
    PartnerTable m_partners;
};
