/*
 * A line edit for one named control of the declaration form, kept in step with FormControls both
 * ways: the user's edits are written to the control through textChanged, while showText and
 * showState copy the control's text and state back with the field's signals blocked. Keys that
 * carry a character go to the form's field_KeyPress, whose answer decides whether nothing, a
 * backspace or a possibly different character reaches the line edit. Focus and mouse presses are
 * reported to the form before QLineEdit handles them.
 */
#include "fieldedit.h"

#include "boxedit.h"
#include "declarationform.h"

#include <QKeyEvent>
#include <QMouseEvent>

FieldEdit::FieldEdit(DeclarationForm &form, const QString &name, Kind kind, QWidget *parent)
    : QLineEdit(parent), m_form(form), m_name(name), m_kind(kind)
{
    setObjectName(name);
    setAcceptDrops(false);
    // Nothing is pasted: a paste would pass the field's key filter by.
    setContextMenuPolicy(Qt::NoContextMenu);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setMaxLength(32767);
    if (kind == Kind::Date)
        setInputMask(QStringLiteral("00/00/0000;_"));
    // A change made while the field's signals are blocked is not written back to the control.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!signalsBlocked())
            m_form.controls().setText(m_name, fieldText());
    });
    showText();
    showState();
}

QString FieldEdit::fieldText() const
{
    // A date field is read through displayText, which keeps the mask's "_" places for each empty
    // position.
    return m_kind == Kind::Date ? displayText() : text();
}

void FieldEdit::showText()
{
    const QString text = m_form.controls().text(m_name);
    // When the shown text already matches, setText is skipped, so the cursor and selection stay
    // where the user left them.
    if (fieldText() == text)
        return;
    const QSignalBlocker quiet(this);
    setText(text);
}

void FieldEdit::showState()
{
    const FormControls::Control &c = m_form.controls().control(m_name);
    setEnabled(c.enabled);
    setVisible(c.visible);
    setReadOnly(c.locked);
    QPalette p = palette();
    // A disabled field keeps its colour; its text turns the system's grey,
    // readable on a grey box.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::Base, QColor::fromRgb(BoxColor::toRgb(c.backColor)));
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        p.setColor(group, QPalette::Text, QColor::fromRgb(BoxColor::toRgb(c.foreColor)));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor::fromRgb(0x808080));
    setPalette(p);
}

void FieldEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste) ||
        (event->key() == Qt::Key_Insert && event->modifiers() == Qt::ShiftModifier)) {
        // Pasting would pass the field's key handling by.
        event->accept();
        return;
    }
    // F1 and Escape are left unhandled so the form window receives them; it shows the help on F1
    // and swallows Escape.
    if (event->key() == Qt::Key_F1 || event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    // A key that keyAsciiOf maps to 0 goes to QLineEdit unchanged.
    const int ascii = keyAsciiOf(event);
    if (ascii == 0) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    // The form answers with the code to type: 0 drops the key, 8 acts as Backspace, and any other
    // value is typed as that character, which may differ from the key pressed.
    const int kept = m_form.field_KeyPress(m_name, ascii);
    if (kept == 0)
        return;
    if (kept == 8) {
        QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QLineEdit::keyPressEvent(&backspace);
        return;
    }
    // The limit counts the text left after the selection is replaced: with limit 5, text "ABCDE"
    // and "CD" selected, 5 - 2 = 3 is below 5, so the key is typed. A limit of 0 means no limit.
    const int limit = m_form.controls().control(m_name).maxLength;
    if (m_kind == Kind::Text && limit > 0 && !isReadOnly() &&
        text().size() - selectedText().size() >= limit)
        return;
    // The new event carries the kept character as its text, so QLineEdit inserts that character
    // and not the one pressed.
    QKeyEvent typed(QEvent::KeyPress, event->key(), Qt::NoModifier, QString(QChar(char16_t(kept))));
    QLineEdit::keyPressEvent(&typed);
}

void FieldEdit::focusInEvent(QFocusEvent *event)
{
    m_form.field_GotFocus(m_name);
    QLineEdit::focusInEvent(event);
}

void FieldEdit::mousePressEvent(QMouseEvent *event)
{
    m_form.field_MouseDown(m_name, event->button());
    // The middle button is reported to the form but swallowed, so QLineEdit never acts on a middle
    // click.
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}
