#pragma once

#include <QString>
#include <functional>
#include <qnamespace.h>

class QLineEdit;
class QWidget;

// How the text boxes of the expense and loss editors take keys and the
// focus. Each installer adds an event filter owned by the box.
namespace RowEditorInputs {

// The key code a typed key stands for in the editors' key rules: 13 Enter,
// 8 Backspace, a control key (Ctrl with a letter) as its control character,
// otherwise the typed character's code. -1 for a key that types nothing
// (arrows, Delete, Tab, function keys): those keep their usual behaviour.
int keyAscii(int key, Qt::KeyboardModifiers modifiers, const QString &text);

// Gives a key code (after the Enter step) the code that reaches the box; 0
// drops the key.
using KeyFilter = std::function<int(int keyAscii)>;

// Enter moves the focus to the next control (EnviaTab), then every typed
// key goes through `filter`: a dropped key types nothing, another code
// types its character instead (within the box's length limit). A right
// button press or Shift+Insert empties the clipboard, and dropping, the
// middle button's paste and composed input are off, so nothing reaches the
// text around the key rules.
void filtraTeclas(QLineEdit *box, KeyFilter filter);

// Enter moves the focus to the next control; other keys keep their
// behaviour (a list box, or the masked year box whose mask takes the rest).
void enterMueve(QWidget *control);

// An amount box: getting the focus from a user's move or the program's,
// its text becomes onFocus(text); losing it, the length limit becomes
// `lengthAfterLeave` for good and the text onLeave(text). Focus changes
// that only come from switching windows (a message box) change nothing.
void cajaImporte(QLineEdit *box, std::function<QString(const QString &)> onFocus,
                 std::function<QString(const QString &)> onLeave, int lengthAfterLeave);

// Sets a box's text as the program sees it: a text longer than the box's
// length limit is kept whole (the limit only restricts typing).
void setTexto(QLineEdit *box, const QString &text);

} // namespace RowEditorInputs
