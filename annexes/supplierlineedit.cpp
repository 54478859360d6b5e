/*
 * A text box that hands each typed character, Backspace and Enter to a key filter before anything
 * reaches the text, and refuses every way of pasting. The filter can replace or drop the key and
 * ask for the focus to move on, and only the key it returns is applied. Focus changes caused by
 * switching windows or opening popups are not reported through entered() and left().
 */
#include "supplierlineedit.h"

#include "windowhelpers.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

constexpr int Backspace = 8;
constexpr int Enter = 13;

void emptyClipboardText()
{
    if (QClipboard *clipboard = QApplication::clipboard())
        clipboard->clear(QClipboard::Clipboard);
}

bool switchesWindow(const QFocusEvent *event)
{
    // Focus lost to a message box or popup, and regained from it, is not a move the user made
    // inside the form.
    return event->reason() == Qt::ActiveWindowFocusReason ||
           event->reason() == Qt::PopupFocusReason;
}

} // namespace

SupplierLineEdit::SupplierLineEdit(QWidget *parent) : QLineEdit(parent)
{
    setAcceptDrops(false);
    setDragEnabled(false);
    // Edits that QLineEdit performs itself, such as Backspace, Delete or a cut, are reported as
    // typed through textEdited.
    connect(this, &QLineEdit::textEdited, this, &SupplierLineEdit::typed);
}

void SupplierLineEdit::showText(const QString &text)
{
    if (this->text() != text)
        setText(text);
}

void SupplierLineEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste)) {
        if (event->key() == Qt::Key_Insert)
            emptyClipboardText();
        event->accept();
        return;
    }
    int keyAscii = 0;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        keyAscii = Enter;
    } else if (event->key() == Qt::Key_Backspace) {
        keyAscii = Backspace;
    } else {
        const QString text = event->text();
        const bool command =
            event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        // Keys with a command modifier, keys that produce no text or several characters, and
        // non-printable keys go to QLineEdit unchanged. This is how arrows, Home, Delete and Tab
        // keep their usual behaviour.
        if (command || text.size() != 1 || !text.at(0).isPrint()) {
            QLineEdit::keyPressEvent(event);
            return;
        }
        keyAscii = text.at(0).unicode();
    }
    event->accept();
    filterKey(keyAscii);
}

void SupplierLineEdit::inputMethodEvent(QInputMethodEvent *event)
{
    // Text composed through an input method is typed key by key, through
    // the filter like any other key.
    const QString committed = event->commitString();
    event->accept();
    for (QChar c : committed)
        filterKey(c.unicode());
}

void SupplierLineEdit::filterKey(int keyAscii)
{
    // With no filter set, the key passes through unchanged and the focus stays.
    const Filtered result = m_filter ? m_filter(keyAscii) : Filtered{keyAscii, false};
    if (result.tab)
        EnviaTab(QStringLiteral("TAB"));
    // A filter result of {13, true} moves the focus and types nothing. A result of {'A', true}
    // moves the focus and still inserts 'A' into this box.
    if (result.keyAscii == 0 || result.keyAscii == Enter)
        return;
    if (result.keyAscii == Backspace) {
        // The Backspace is replayed through QLineEdit, so it removes the selection or the
        // character before the cursor.
        QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QLineEdit::keyPressEvent(&backspace);
        return;
    }
    typeCharacter(QChar(result.keyAscii));
}

void SupplierLineEdit::typeCharacter(QChar c)
{
    if (isReadOnly())
        return;
    // The length the text would have once the character replaces the selection. For "1234" with
    // "34" selected and a limit of 3, the result is 4-2+1=3, so the character is typed. With
    // nothing selected the result is 5, so the character is dropped.
    const qsizetype length = text().size() - selectedText().size() + 1;
    if (m_limit > 0 && length > m_limit)
        return;
    insert(QString(c));
    emit typed(text());
}

void SupplierLineEdit::mousePressEvent(QMouseEvent *event)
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

void SupplierLineEdit::contextMenuEvent(QContextMenuEvent *event)
{
    // The menu would offer to paste.
    event->accept();
}

void SupplierLineEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (!switchesWindow(event))
        emit entered();
}

void SupplierLineEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (!switchesWindow(event))
        emit left();
}
