#include "annexamountedit.h"

#include "annexamountbox.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

namespace {

// The character code a key event types, as the key filters take it (13
// Enter, 8 Backspace, control letters 1 to 26); -1 for a key that types
// nothing (arrows, Delete, Home, Insert, …), which edits or moves as usual.
int keyAscii(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Escape:
        return 27;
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
    if (text.isEmpty() || text.at(0) < u' ' || text.at(0) == QChar(0x7f))
        return -1;
    return text.at(0).unicode();
}

void emptyClipboard()
{
    QGuiApplication::clipboard()->setText(QString());
}

// Focus that comes and goes with another window or a menu leaves the text
// as it is.
bool movesBetweenControls(const QFocusEvent *event)
{
    return event->reason() != Qt::ActiveWindowFocusReason &&
           event->reason() != Qt::PopupFocusReason;
}

} // namespace

AnnexAmountEdit::AnnexAmountEdit(const ClaseUtil &util, QWidget *parent)
    : QLineEdit(parent), m_util(util), m_limit(AnnexAmountBox::DisplayLength)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Only typed keys reach the text: no drops, no composed input.
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

void AnnexAmountEdit::focusInEvent(QFocusEvent *event)
{
    if (movesBetweenControls(event)) {
        m_limit = AnnexAmountBox::EditingLength;
        const QString editing = AnnexAmountBox::editingText(text());
        if (editing != text())
            setText(editing);
    }
    QLineEdit::focusInEvent(event);
}

void AnnexAmountEdit::focusOutEvent(QFocusEvent *event)
{
    if (movesBetweenControls(event)) {
        m_limit = AnnexAmountBox::DisplayLength;
        const QString display = AnnexAmountBox::displayText(text());
        if (display != text())
            setText(display);
    }
    QLineEdit::focusOutEvent(event);
}

void AnnexAmountEdit::keyPressEvent(QKeyEvent *event)
{
    if (AnnexAmountBox::emptiesClipboard(event->key(), event->modifiers()))
        emptyClipboard();
    const int ascii = keyAscii(event);
    if (ascii < 0) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // A typed key is this box's alone: Enter and Escape never reach the
    // dialog's buttons.
    event->accept();
    if (ascii == 13)
        emit enterPressed();
    const int key = AnnexAmountBox::filterKey(m_util, ascii);
    if (key != 0)
        typeKey(key);
}

void AnnexAmountEdit::typeKey(int keyAscii)
{
    if (isReadOnly())
        return;
    if (keyAscii == 8) {
        backspace();
        return;
    }
    if (text().size() - selectedText().size() >= m_limit)
        return;
    insert(QString(QChar(keyAscii)));
}

void AnnexAmountEdit::mousePressEvent(QMouseEvent *event)
{
    if (AnnexAmountBox::emptiesClipboard(event->button()))
        emptyClipboard();
    QLineEdit::mousePressEvent(event);
}

void AnnexAmountEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button would paste the selection past the key filter.
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void AnnexAmountEdit::contextMenuEvent(QContextMenuEvent *event)
{
    // The standard menu, without the entries that insert characters of
    // their own (Unicode control characters).
    std::unique_ptr<QMenu> menu(createStandardContextMenu());
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        if (action->menu())
            menu->removeAction(action);
    }
    menu->exec(event->globalPos());
}
