#pragma once

#include <QLineEdit>

class DeclarationForm;

// One element of the box array TxtValor: a text box bound to its box of the
// model. It shows the box's text and state and forwards its events to the
// box-entry rules: the focus (the editing and display forms, whichever way
// the focus came and went: Tab, a click, the rules, the window's
// activation), each key
// (Enter, the annex dialogs, the key filter), the mouse (the clipboard rule
// and the formula help).
//
// Nothing reaches the box but typed keys the rules keep: every way of
// pasting is closed (Ctrl+V, Shift+Insert, the context menu, the middle
// button's selection, dropping, composed input). The typing limit is the
// box's maximum length, applied to typed keys only; a text set by the rules
// is shown whole.
class BoxEdit : public QLineEdit
{
    Q_OBJECT

  public:
    BoxEdit(DeclarationForm &form, int box, QWidget *parent = nullptr);

    int box() const { return m_box; }

    // Shows the box's text (only when it differs, so the cursor and the
    // undo history of an unchanged box stay).
    void showText();
    // Shows the box's state: enabled, locked, colours.
    void showState();

  protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    bool event(QEvent *event) override;

  private:
    // The entering and leaving rules, each once between the other.
    void enter();
    void leave();

    DeclarationForm &m_form;
    int m_box;
    // Entered and not left since.
    bool m_editing = false;
};

// Whether a focus loss moves the focus to another control of the form, not
// to another window (a message box or a dialog shown over the form) or a
// popup: only such a loss leaves a box. The focus enters a box however it
// arrives, the window's activation included: after a dialog over the form
// closes, the box the focus moved to meanwhile gets it only that way.
bool leavesForAnotherControl(Qt::FocusReason reason);

// The character code the rules see for a key: 13 Enter, 8 Backspace, the
// character of a printable key; 0 for a key that types nothing (arrows,
// Delete, function keys).
int keyAsciiOf(const QKeyEvent *event);
