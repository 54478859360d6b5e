#pragma once

#include <QLineEdit>
#include <functional>

// A text box of the annex dialogs whose typed keys go through the family's
// key filters. Each key that types a character, Enter, Backspace, Escape
// and the control letters is handed to the filter as its character code
// (13 Enter, 8 Backspace, 27 Escape, 1 to 26 Ctrl+A to Ctrl+Z); the filter
// gives the key to type instead (0 drops it) and whether the focus moves on
// first. Navigation and editing keys that type nothing (arrows, Home,
// Delete, Tab) and Alt combinations (the buttons' access keys) work as
// usual.
//
// Nothing reaches the box but through the filter: pasting (keys, middle
// button, dropping) is refused, and a right button press or Shift+Insert
// empties the clipboard's text, so nothing can be pasted from it. The
// typing limit limits typing only: a text set by the program is never cut
// to it.
class FilteredLineEdit : public QLineEdit
{
    Q_OBJECT

  public:
    struct Filtered
    {
        int keyAscii = 0;
        bool tab = false;
    };
    using KeyFilter = std::function<Filtered(int keyAscii)>;

    explicit FilteredLineEdit(QWidget *parent = nullptr);

    // Without a filter every key types itself.
    void setKeyFilter(KeyFilter filter) { m_filter = std::move(filter); }
    // 0: no limit.
    void setTypingLimit(int characters) { m_limit = characters; }
    int typingLimit() const { return m_limit; }
    // Shows a text set by the program, whole, when it differs.
    void showText(const QString &text);

    // Shift alone with Insert (the keypad's too): the paste key whose
    // clipboard is emptied first.
    static bool emptiesClipboard(int key, Qt::KeyboardModifiers modifiers);

  signals:
    // Enter was typed, before the filter had its say; a locked box reports
    // it too, so that Enter moves on from it.
    void enterPressed();
    // The user changed the text.
    void typed(const QString &text);
    // The box was entered (emitted before the box takes the focus, so a
    // text shown for editing is selected as usual) or left (after). The
    // focus enters it however it arrives: Tab, a click, the program, the
    // window's activation (the box that holds the focus when a dialog
    // opens, or when the window comes back after another one closed).
    // Focus that only goes to another window, such as a message box, or to
    // a menu and comes back leaves nothing; a box that lost the focus that
    // way and finds another box focused when its window is active again is
    // left then.
    void entered();
    void left();

  protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool event(QEvent *event) override;

  private:
    void filterKey(int keyAscii);
    void typeCharacter(QChar c);
    void enter();
    void leave();

    KeyFilter m_filter;
    int m_limit = 0;
    // Entered and not left since: the box shows what entering shows.
    bool m_editing = false;
};
