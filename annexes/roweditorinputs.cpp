#include "roweditorinputs.h"

#include "windowhelpers.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

namespace {

constexpr int Enter = 13;
constexpr int Backspace = 8;

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// A focus change the user or the program made inside the window, not one
// that only comes from another window (a message box) taking or giving
// back the activation.
bool isOwnFocusChange(const QFocusEvent *event)
{
    return event->reason() != Qt::ActiveWindowFocusReason &&
           event->reason() != Qt::PopupFocusReason;
}

class KeyFilterObject : public QObject
{
  public:
    KeyFilterObject(QLineEdit *box, RowEditorInputs::KeyFilter filter)
        : QObject(box), m_box(box), m_filter(std::move(filter))
    {}

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_box)
            return false;
        if (event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
            QApplication::clipboard()->clear();
            return false;
        }
        // The middle button would paste the selection past the key rules.
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton)
            return true;
        if (event->type() == QEvent::ContextMenu) {
            // The standard menu without its entries that insert characters
            // of their own (Unicode control characters).
            std::unique_ptr<QMenu> menu(m_box->createStandardContextMenu());
            const QList<QAction *> actions = menu->actions();
            for (QAction *action : actions) {
                if (action->menu())
                    menu->removeAction(action);
            }
            menu->exec(static_cast<QContextMenuEvent *>(event)->globalPos());
            return true;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Insert && key->modifiers() == Qt::ShiftModifier) {
            QApplication::clipboard()->clear();
            return true;
        }
        const int code = RowEditorInputs::keyAscii(key->key(), key->modifiers(), key->text());
        if (code < 0)
            return false;
        if (code == Enter)
            EnviaTab(QStringLiteral("TAB"));
        const int result = m_filter ? m_filter(code) : code;
        if (result == Backspace)
            m_box->backspace();
        else if (result > 0 && result != Enter)
            m_box->insert(QString(QChar(result)));
        return true;
    }

  private:
    QLineEdit *m_box;
    RowEditorInputs::KeyFilter m_filter;
};

class EnterObject : public QObject
{
  public:
    explicit EnterObject(QWidget *control) : QObject(control), m_control(control) {}

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_control && event->type() == QEvent::KeyPress &&
            isEnter(static_cast<QKeyEvent *>(event)->key())) {
            EnviaTab(QStringLiteral("TAB"));
            return true;
        }
        return false;
    }

  private:
    QWidget *m_control;
};

class AmountObject : public QObject
{
  public:
    AmountObject(QLineEdit *box, std::function<QString(const QString &)> onFocus,
                 std::function<QString(const QString &)> onLeave, int lengthAfterLeave)
        : QObject(box), m_box(box), m_onFocus(std::move(onFocus)), m_onLeave(std::move(onLeave)),
          m_lengthAfterLeave(lengthAfterLeave)
    {}

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_box)
            return false;
        if (event->type() == QEvent::FocusIn &&
            isOwnFocusChange(static_cast<QFocusEvent *>(event))) {
            RowEditorInputs::setTexto(m_box, m_onFocus(m_box->text()));
        } else if (event->type() == QEvent::FocusOut &&
                   isOwnFocusChange(static_cast<QFocusEvent *>(event))) {
            // Once left, the box takes the grouped form's length for good.
            if (m_box->maxLength() < m_lengthAfterLeave)
                m_box->setMaxLength(m_lengthAfterLeave);
            RowEditorInputs::setTexto(m_box, m_onLeave(m_box->text()));
        }
        return false;
    }

  private:
    QLineEdit *m_box;
    std::function<QString(const QString &)> m_onFocus;
    std::function<QString(const QString &)> m_onLeave;
    int m_lengthAfterLeave;
};

} // namespace

int RowEditorInputs::keyAscii(int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    if (isEnter(key))
        return Enter;
    if (key == Qt::Key_Backspace)
        return Backspace;
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Delete)
        return -1;
    // Ctrl with a letter types its control character (Ctrl+V is 22), which
    // no key rule lets through: the box's own copy and paste keys are off.
    if ((modifiers & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return key - Qt::Key_A + 1;
    if (text.size() != 1)
        return -1;
    const char16_t c = text.at(0).unicode();
    // Control characters that a key gives on its own (Escape) are typed
    // keys too, and dropped by every rule.
    return c;
}

void RowEditorInputs::filtraTeclas(QLineEdit *box, KeyFilter filter)
{
    // Only typed keys reach the text: no drops, no composed input.
    box->setAcceptDrops(false);
    box->setAttribute(Qt::WA_InputMethodEnabled, false);
    box->installEventFilter(new KeyFilterObject(box, std::move(filter)));
}

void RowEditorInputs::enterMueve(QWidget *control)
{
    control->installEventFilter(new EnterObject(control));
}

void RowEditorInputs::cajaImporte(QLineEdit *box, std::function<QString(const QString &)> onFocus,
                                  std::function<QString(const QString &)> onLeave,
                                  int lengthAfterLeave)
{
    box->installEventFilter(
        new AmountObject(box, std::move(onFocus), std::move(onLeave), lengthAfterLeave));
}

void RowEditorInputs::setTexto(QLineEdit *box, const QString &text)
{
    if (text.size() > box->maxLength())
        box->setMaxLength(int(text.size()));
    box->setText(text);
}
