#pragma once

class BoxModel;

// The boxes as entry fields: the editing form a box takes when it receives
// the focus, the display form when it loses it, and the keys it accepts.
// Every text rewritten here is a change of the box and runs the dispatch.
// Enter, the annex dialogs, the help lines and the balance-sheet pages are
// the form's.
class BoxEntry
{
  public:
    explicit BoxEntry(BoxModel &model) : m_model(model) {}

    // Deduction, loss and credit boxes, shown in parentheses.
    static bool isBracketed(int box);
    static bool isRucBox(int box);            // 208, 231, 232
    static bool isRegistrationBox(int box);   // 211, 212, 225: free text
    static bool isDocumentNumberBox(int box); // 226, 250..254
    static bool isPercentageBox(int box);     // 265..269

    // Focus received: maximum typing length and editing form (plain digits).
    // A locked box is left alone.
    void TxtValor_GotFocus(int box);
    // Focus lost: display form. A locked box is left alone.
    void TxtValor_LostFocus(int box);
    // The key filter of a box: the character code to type, 0 to drop it
    // (8 is Backspace). Marks the declaration as changed either way.
    int filterKey(int box, int keyAscii);

  private:
    // Maximum number length and data-type flag of the document type chosen
    // for a document-number box.
    int documentLength(int box) const;
    bool documentAllowsLetters(int box) const;
    void setDocumentLengths();

    BoxModel &m_model;
};
