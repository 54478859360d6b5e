#pragma once

#include <QString>
#include <functional>

class SupplierLineEdit;
class QWidget;

// How the boxes of the expense and loss editors take keys and the focus,
// on the annex dialogs' filtered text box.
namespace RowEditorInputs {

// Gives a typed key's code (13 Enter, 8 Backspace) the code that reaches
// the box; 0 drops the key.
using KeyFilter = std::function<int(int keyAscii)>;

// Enter moves the focus to the next control (EnviaTab), then every typed
// key goes through `filter`. `typingLimit` limits typing only.
void filtraTeclas(SupplierLineEdit *box, KeyFilter filter, int typingLimit);

// Enter moves the focus to the next control; other keys keep their
// behaviour (a list box, or the masked year box whose mask takes the rest).
void enterMueve(QWidget *control);

// An amount box: when the user moves the focus into it its text becomes
// onFocus(text); when the focus leaves it, its typing limit becomes
// `lengthAfterLeave` for good and its text onLeave(text). Focus that only
// comes and goes with another window (a message box) changes nothing.
void cajaImporte(SupplierLineEdit *box, std::function<QString(const QString &)> onFocus,
                 std::function<QString(const QString &)> onLeave, int lengthAfterLeave);

} // namespace RowEditorInputs
