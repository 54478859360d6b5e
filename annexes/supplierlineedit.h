#pragma once

#include <QLineEdit>
#include <functional>

// A text box of the supplier editor whose typed keys go through the
// family's key filters. Each key that types a character (and Backspace and
// Enter) is handed to the filter as its character code (8 Backspace, 13
// Enter); the filter gives the key to type instead (0 drops it) and
// whether the focus moves on first. Navigation and editing keys that type
// nothing (arrows, Home, Delete, Tab) work as usual.
//
// Nothing reaches the box but through the filter: pasting (keys, middle
// button, dropping) is refused, and a right button press or Shift+Insert
// empties the clipboard's text, so nothing can be pasted from it. The typing limit limits typing
// only: a text set by the program is never cut to it.
class SupplierLineEdit : public QLineEdit
{
    Q_OBJECT

  public:
    struct Filtered
    {
        int keyAscii = 0;
        bool tab = false;
    };
    using KeyFilter = std::function<Filtered(int keyAscii)>;

    explicit SupplierLineEdit(QWidget *parent = nullptr);

    void setKeyFilter(KeyFilter filter) { m_filter = std::move(filter); }
    // 0: no limit.
    void setTypingLimit(int characters) { m_limit = characters; }
    int typingLimit() const { return m_limit; }
    // Shows a text set by the program, whole, when it differs.
    void showText(const QString &text);

  signals:
    // The user changed the text.
    void typed(const QString &text);
    // The user moved the focus into or out of the box (not a switch to
    // another window, such as a message box).
    void entered();
    void left();

  protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

  private:
    void filterKey(int keyAscii);
    void typeCharacter(QChar c);

    KeyFilter m_filter;
    int m_limit = 0;
};
