/*
 * Attaches input behaviour to line edits and other controls: key filters, Enter moving focus, and
 * text switched between editing and display forms on entering and leaving. Enter is handled in two
 * ways: as a flag reported for each filtered key, or by an event filter that turns Enter into a
 * Tab through EnviaTab.
 */
#include "filteredinputs.h"

#include "annexamountbox.h"
#include "filteredlineedit.h"
#include "windowhelpers.h"

#include <QKeyEvent>

namespace {

constexpr int Enter = 13;

class EnterObject : public QObject
{
  public:
    // Parented to the control, so the filter object is deleted along with it.
    explicit EnterObject(QWidget *control) : QObject(control), m_control(control) {}

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_control && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                EnviaTab(QStringLiteral("TAB"));
                // Returning true consumes the key, so the control itself never receives Enter.
                return true;
            }
        }
        return false;
    }

  private:
    QWidget *m_control;
};

} // namespace

void FilteredInputs::filtraTeclas(FilteredLineEdit *box, KeyFilter filter, int typingLimit)
{
    box->setTypingLimit(typingLimit);
    box->setKeyFilter([filter = std::move(filter)](int keyAscii) {
        // Without a filter each key passes unchanged; the flag marks Enter (13) by the original
        // key, whatever the filter returns.
        return FilteredLineEdit::Filtered{filter ? filter(keyAscii) : keyAscii, keyAscii == Enter};
    });
}

void FilteredInputs::enterMueve(QWidget *control)
{
    control->installEventFilter(new EnterObject(control));
}

void FilteredInputs::cajaImporte(FilteredLineEdit *box,
                                 std::function<QString(const QString &)> onFocus,
                                 std::function<QString(const QString &)> onLeave,
                                 int lengthAfterLeave)
{
    QObject::connect(box, &FilteredLineEdit::entered, box,
                     [box, onFocus] { box->showText(onFocus(box->text())); });
    QObject::connect(box, &FilteredLineEdit::left, box, [box, onLeave, lengthAfterLeave] {
        // Once left, the box takes the grouped form's length for good.
        if (box->typingLimit() < lengthAfterLeave)
            box->setTypingLimit(lengthAfterLeave);
        box->showText(onLeave(box->text()));
    });
}

void FilteredInputs::cajaAsistente(FilteredLineEdit *box, const ClaseUtil &util)
{
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setTypingLimit(AnnexAmountBox::DisplayLength);
    // The lambda holds a reference to `util`, which must outlive the box's key filter.
    box->setKeyFilter([&util](int keyAscii) {
        return FilteredLineEdit::Filtered{AnnexAmountBox::filterKey(util, keyAscii), false};
    });
    QObject::connect(box, &FilteredLineEdit::entered, box, [box] {
        box->setTypingLimit(AnnexAmountBox::EditingLength);
        box->showText(AnnexAmountBox::editingText(box->text()));
    });
    QObject::connect(box, &FilteredLineEdit::left, box, [box] {
        box->setTypingLimit(AnnexAmountBox::DisplayLength);
        box->showText(AnnexAmountBox::displayText(box->text()));
    });
}
