#include "filteredlineedit.h"

#include "windowhelpers.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

constexpr int Backspace = 8;
constexpr int Enter = 13;
constexpr int Escape = 27;

// The character code a key event types, as the key filters take it; -1 for
// a key that types nothing, which edits or moves as usual.
int keyAscii(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Enter;
    case Qt::Key_Backspace:
        return Backspace;
    case Qt::Key_Escape:
        return Escape;
    default:
        break;
    }
    const Qt::KeyboardModifiers held =
        event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (held == Qt::ControlModifier && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z)
        return event->key() - Qt::Key_A + 1;
    if (held != Qt::NoModifier)
        return -1;
    const QString text = event->text();
    if (text.size() != 1 || !text.at(0).isPrint())
        return -1;
    return text.at(0).unicode();
}

void emptyClipboardText()
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(QString());
}

// Focus that comes and goes with another window or a menu leaves the box
// as it is.
bool movesBetweenControls(const QFocusEvent *event)
{
    return event->reason() != Qt::ActiveWindowFocusReason &&
           event->reason() != Qt::PopupFocusReason;
}

} // namespace

FilteredLineEdit::FilteredLineEdit(QWidget *parent) : QLineEdit(parent)
{
    setAcceptDrops(false);
    setDragEnabled(false);
    connect(this, &QLineEdit::textEdited, this, &FilteredLineEdit::typed);
}

bool FilteredLineEdit::emptiesClipboard(int key, Qt::KeyboardModifiers modifiers)
{
    return key == Qt::Key_Insert && (modifiers & ~Qt::KeypadModifier) == Qt::ShiftModifier;
}

void FilteredLineEdit::showText(const QString &text)
{
    if (this->text() != text)
        setText(text);
}

void FilteredLineEdit::keyPressEvent(QKeyEvent *event)
{
    if (emptiesClipboard(event->key(), event->modifiers()))
        emptyClipboardText();
    if (event->matches(QKeySequence::Paste) || emptiesClipboard(event->key(), event->modifiers())) {
        event->accept();
        return;
    }
    const int ascii = keyAscii(event);
    if (ascii < 0) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // A typed key is this box's alone: Enter and Escape never reach the
    // dialog's buttons.
    event->accept();
    if (ascii == Enter)
        emit enterPressed();
    filterKey(ascii);
}

void FilteredLineEdit::inputMethodEvent(QInputMethodEvent *event)
{
    // Text composed through an input method is typed key by key, through
    // the filter like any other key.
    const QString committed = event->commitString();
    event->accept();
    for (QChar c : committed)
        filterKey(c.unicode());
}

void FilteredLineEdit::filterKey(int keyAscii)
{
    const Filtered result = m_filter ? m_filter(keyAscii) : Filtered{keyAscii, false};
    if (result.tab)
        EnviaTab(QStringLiteral("TAB"));
    if (result.keyAscii <= 0 || result.keyAscii == Enter || result.keyAscii == Escape)
        return;
    if (isReadOnly())
        return;
    if (result.keyAscii == Backspace) {
        backspace();
        return;
    }
    if (result.keyAscii < u' ')
        return;
    typeCharacter(QChar(result.keyAscii));
}

void FilteredLineEdit::typeCharacter(QChar c)
{
    const qsizetype length = text().size() - selectedText().size() + 1;
    if (m_limit > 0 && length > m_limit)
        return;
    insert(QString(c));
}

void FilteredLineEdit::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        emptyClipboardText();
        event->accept();
        return;
    }
    // The middle button would paste the selection.
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void FilteredLineEdit::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void FilteredLineEdit::contextMenuEvent(QContextMenuEvent *event)
{
    // The menu would offer to paste.
    event->accept();
}

void FilteredLineEdit::enter()
{
    if (m_editing)
        return;
    m_editing = true;
    emit entered();
}

void FilteredLineEdit::leave()
{
    if (!m_editing)
        return;
    m_editing = false;
    emit left();
}

void FilteredLineEdit::focusInEvent(QFocusEvent *event)
{
    // Whatever the reason: the box that a dialog focuses before it is shown
    // gets the focus only from the window's activation.
    enter();
    QLineEdit::focusInEvent(event);
}

void FilteredLineEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (movesBetweenControls(event))
        leave();
}

bool FilteredLineEdit::event(QEvent *event)
{
    // The focus moved on while the window was inactive (a dialog over it
    // closed and the program focused another control): that move reaches
    // this box only now, before the new box is entered.
    if (event->type() == QEvent::WindowActivate && m_editing && window()->focusWidget() != this)
        leave();
    return QLineEdit::event(event);
}
