#include "boxedit.h"

#include "declarationform.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>

bool leavesForAnotherControl(Qt::FocusReason reason)
{
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

int keyAsciiOf(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backspace:
        return 8;
    default:
        break;
    }
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return 0;
    const QString text = event->text();
    if (text.size() != 1 || !text[0].isPrint())
        return 0;
    return text[0].unicode();
}

BoxEdit::BoxEdit(DeclarationForm &form, int box, QWidget *parent)
    : QLineEdit(parent), m_form(form), m_box(box)
{
    setObjectName(QStringLiteral("TxtValor(%1)").arg(box));
    setAlignment(box == 137 ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignVCenter));
    setAcceptDrops(false);
    setDragEnabled(false);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setMouseTracking(true);
    // Typed keys are limited by the rules, never by the line edit, which
    // would cut a text set by the rules.
    setMaxLength(32767);
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!signalsBlocked())
            m_form.model().setText(m_box, text);
    });
    showText();
    showState();
}

void BoxEdit::showText()
{
    const QString text = m_form.model().text(m_box);
    if (this->text() == text)
        return;
    const QSignalBlocker quiet(this);
    setText(text);
}

void BoxEdit::showState()
{
    const BoxStore::Box &b = m_form.model().boxes().box(m_box);
    setEnabled(b.enabled);
    setReadOnly(b.locked);
    QPalette p = palette();
    // A disabled box keeps its colour; its text turns the system's grey,
    // readable on a grey box.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::Base, QColor::fromRgb(BoxColor::toRgb(b.backColor)));
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        p.setColor(group, QPalette::Text, QColor::fromRgb(BoxColor::toRgb(b.foreColor)));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor::fromRgb(0x808080));
    setPalette(p);
    // Result boxes are read with a click, not visited by Tab and Enter.
    setFocusPolicy(b.enabled && !b.locked ? Qt::StrongFocus : Qt::ClickFocus);
}

void BoxEdit::keyPressEvent(QKeyEvent *event)
{
    BoxNavigation &nav = m_form.navigation();
    const bool shiftInsert =
        event->key() == Qt::Key_Insert && event->modifiers() == Qt::ShiftModifier;
    if (shiftInsert || event->matches(QKeySequence::Paste)) {
        if (shiftInsert)
            nav.TxtValor_KeyDown(m_box, BoxNavigation::KeyInsert, BoxNavigation::ShiftMask);
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_F1 || event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    const int ascii = keyAsciiOf(event);
    if (ascii == 0) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    const int kept = nav.TxtValor_KeyPress(m_box, ascii);
    if (kept == 0)
        return;
    if (kept == BoxNavigation::Backspace) {
        QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QLineEdit::keyPressEvent(&backspace);
        return;
    }
    const int limit = m_form.model().boxes().maxLength(m_box);
    if (limit > 0 && !isReadOnly() && text().size() - selectedText().size() >= limit)
        return;
    QKeyEvent typed(QEvent::KeyPress, event->key(), Qt::NoModifier, QString(QChar(char16_t(kept))));
    QLineEdit::keyPressEvent(&typed);
}

void BoxEdit::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        m_form.navigation().TxtValor_MouseDown(m_box, BoxNavigation::RightButton);
        event->accept();
        return;
    }
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void BoxEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button would paste the selection.
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void BoxEdit::mouseMoveEvent(QMouseEvent *event)
{
    m_form.help().TxtValor_MouseMove(m_box);
    QLineEdit::mouseMoveEvent(event);
}

void BoxEdit::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
}

void BoxEdit::enter()
{
    if (m_editing)
        return;
    m_editing = true;
    m_form.entry().TxtValor_GotFocus(m_box);
}

void BoxEdit::leave()
{
    if (!m_editing)
        return;
    m_editing = false;
    m_form.entry().TxtValor_LostFocus(m_box);
}

void BoxEdit::focusInEvent(QFocusEvent *event)
{
    // A box given the focus while the form was inactive (behind an annex
    // dialog) receives it with the window's activation: it is entered all
    // the same. A box that only lost the focus to a message box is still
    // entered and is not entered again.
    enter();
    QLineEdit::focusInEvent(event);
}

void BoxEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (leavesForAnotherControl(event->reason()))
        leave();
}

bool BoxEdit::event(QEvent *event)
{
    // The focus moved on while the form was inactive (Enter's move after an
    // annex dialog): the box it left is left now, before the form's
    // activation enters the new one.
    if (event->type() == QEvent::WindowActivate && m_editing && window()->focusWidget() != this)
        leave();
    return QLineEdit::event(event);
}

void BoxEdit::dragEnterEvent(QDragEnterEvent *event)
{
    event->ignore();
}

void BoxEdit::dropEvent(QDropEvent *event)
{
    event->ignore();
}

void BoxEdit::inputMethodEvent(QInputMethodEvent *event)
{
    event->ignore();
}
