#pragma once

#include <QString>
#include <functional>

class ClaseUtil;
class FilteredLineEdit;
class QWidget;

// How the text boxes of the annex dialogs take keys and the focus, on the
// one filtered text box.
namespace FilteredInputs {

// Gives a typed key's code (13 Enter, 8 Backspace) the code that reaches
// the box; 0 drops the key.
using KeyFilter = std::function<int(int keyAscii)>;

// Enter moves the focus to the next control (EnviaTab), then every typed
// key goes through `filter`. `typingLimit` limits typing only.
void filtraTeclas(FilteredLineEdit *box, KeyFilter filter, int typingLimit);

// Enter moves the focus to the next control; other keys keep their
// behaviour (a list box, or the masked year box whose mask takes the rest).
void enterMueve(QWidget *control);

// An amount box: when the user moves the focus into it its text becomes
// onFocus(text); when the focus leaves it, its typing limit becomes
// `lengthAfterLeave` for good and its text onLeave(text). Focus that only
// comes and goes with another window (a message box) changes nothing.
void cajaImporte(FilteredLineEdit *box, std::function<QString(const QString &)> onFocus,
                 std::function<QString(const QString &)> onLeave, int lengthAfterLeave);

// An amount box of the assistants of boxes 103, 105 and 128: right-aligned;
// plain digits and at most ten typed characters while it has the focus,
// the amount grouped by thousands (thirteen characters) once it loses it;
// every key through the number filter. Enter is only reported
// (enterPressed): where it leads is the dialog's business.
void cajaAsistente(FilteredLineEdit *box, const ClaseUtil &util);

} // namespace FilteredInputs
