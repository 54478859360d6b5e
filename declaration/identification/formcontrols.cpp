/*
 * Keeps each registered control's kind and change handler here and its state in the shared
 * FormState, and compares every write with the stored value so that only a real change is
 * announced. Text writes differ from the other setters: they emit textChanged and then call the
 * control's handler inside the same call, so a handler that writes text again runs nested before
 * setText returns.
 */
#include "formcontrols.h"

#include "formstate.h"

FormControls::FormControls(FormState &state, QObject *parent) : QObject(parent), m_state(state) {}

void FormControls::add(const QString &name, Kind kind, const ControlState &design)
{
    // Re-adding a name keeps its first place in names() but replaces its kind and its design
    // state.
    if (!m_kinds.contains(name))
        m_order.append(name);
    m_kinds.insert(name, kind);
    m_state.controls.insert(name, design);
}

const ControlState &FormControls::state(const QString &name) const
{
    Q_ASSERT_X(m_kinds.contains(name), "FormControls", qPrintable(name));
    // Where assertions are compiled out, an unregistered name reads as a default state instead of
    // stopping.
    static const ControlState none;
    const auto it = m_state.controls.constFind(name);
    return it == m_state.controls.constEnd() ? none : *it;
}

ControlState &FormControls::at(const QString &name)
{
    Q_ASSERT_X(m_kinds.contains(name), "FormControls", qPrintable(name));
    // operator[] inserts a default state for a name missing from the form state, so a write always
    // has a target.
    return m_state.controls[name];
}

template <typename T>
void FormControls::assign(const QString &name, T ControlState::*member, T value)
{
    ControlState &c = at(name);
    if (c.*member == value)
        return;
    c.*member = std::move(value);
    emit stateChanged(name);
}

void FormControls::setText(const QString &name, const QString &text)
{
    ControlState &c = at(name);
    if (c.text == text)
        return;
    c.text = text;
    emit textChanged(name);
    // A control with no handler, or an empty one, gets only the signal.
    const auto handler = m_handlers.constFind(name);
    if (handler != m_handlers.constEnd() && *handler)
        (*handler)();
}

void FormControls::setEnabled(const QString &name, bool enabled)
{
    assign(name, &ControlState::enabled, enabled);
}

void FormControls::setVisible(const QString &name, bool visible)
{
    assign(name, &ControlState::visible, visible);
}

void FormControls::setLocked(const QString &name, bool locked)
{
    assign(name, &ControlState::locked, locked);
}

void FormControls::setBackColor(const QString &name, quint32 color)
{
    assign(name, &ControlState::backColor, color);
}

void FormControls::setMaxLength(const QString &name, int length)
{
    assign(name, &ControlState::maxLength, length);
}

void FormControls::setValue(const QString &name, int value)
{
    assign(name, &ControlState::value, value);
}

void FormControls::setLeft(const QString &name, int left)
{
    assign(name, &ControlState::left, left);
}

void FormControls::setWidth(const QString &name, int width)
{
    assign(name, &ControlState::width, width);
}

void FormControls::setDropDownChars(const QString &name, int chars)
{
    assign(name, &ControlState::dropDownChars, chars);
}

void FormControls::enable(const QString &name)
{
    setEnabled(name, true);
    // kind() answers Label for an unregistered name, so such a name is never recoloured.
    const Kind k = kind(name);
    if (k == Kind::Text || k == Kind::Date)
        setBackColor(name, BoxColor::White);
}

void FormControls::disable(const QString &name)
{
    setEnabled(name, false);
    const Kind k = kind(name);
    if (k == Kind::Text || k == Kind::Date)
        setBackColor(name, BoxColor::LightGrey);
}

void FormControls::setChangeHandler(const QString &name, std::function<void()> handler)
{
    m_handlers.insert(name, std::move(handler));
}
