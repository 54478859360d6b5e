/*
 * Wires the keys and focus of the row editors' boxes. filtraTeclas routes keys through the
 * SupplierLineEdit key filter. enterMueve gives other controls a child event filter that turns
 * Enter into a Tab. cajaImporte reformats an amount box's text as the focus enters and leaves it.
 */
#include "roweditorinputs.h"

#include "supplierlineedit.h"
#include "windowhelpers.h"

#include <QKeyEvent>

namespace {

constexpr int Enter = 13;

// The filter object is the control's child, so it is destroyed with the control.
class EnterObject : public QObject
{
  public:
    explicit EnterObject(QWidget *control) : QObject(control), m_control(control) {}

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_control && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Enter becomes a Tab sent through EnviaTab, and the key press is consumed, so the
                // control never sees it.
                EnviaTab(QStringLiteral("TAB"));
                return true;
            }
        }
        return false;
    }

  private:
    QWidget *m_control;
};

} // namespace

void RowEditorInputs::filtraTeclas(SupplierLineEdit *box, KeyFilter filter, int typingLimit)
{
    box->setTypingLimit(typingLimit);
    box->setKeyFilter([filter = std::move(filter)](int keyAscii) {
        // A null filter passes each key through unchanged; the second field flags Enter, whatever
        // code the filter returns for it.
        return SupplierLineEdit::Filtered{filter ? filter(keyAscii) : keyAscii, keyAscii == Enter};
    });
}

void RowEditorInputs::enterMueve(QWidget *control)
{
    control->installEventFilter(new EnterObject(control));
}

void RowEditorInputs::cajaImporte(SupplierLineEdit *box,
                                  std::function<QString(const QString &)> onFocus,
                                  std::function<QString(const QString &)> onLeave,
                                  int lengthAfterLeave)
{
    QObject::connect(box, &SupplierLineEdit::entered, box,
                     [box, onFocus] { box->showText(onFocus(box->text())); });
    QObject::connect(box, &SupplierLineEdit::left, box, [box, onLeave, lengthAfterLeave] {
        // Once left, the box takes the grouped form's length for good.
        if (box->typingLimit() < lengthAfterLeave)
            box->setTypingLimit(lengthAfterLeave);
        box->showText(onLeave(box->text()));
    });
}
