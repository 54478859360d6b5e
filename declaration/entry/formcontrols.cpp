/*
 * Holds the form's named non-box controls in a hash, with optional item lists and one change
 * handler per name. Setters act only on declared names and signal the views. Text and scroll-value
 * changes then run that name's handler synchronously, as box texts do. Lists are created once per
 * name and kept across redeclaration, while add resets the control's state.
 */
#include "formcontrols.h"

namespace {
const FormControls::Control noControl;
}

FormControls::FormControls(QObject *parent) : QObject(parent) {}

void FormControls::add(const QString &name, const Control &design)
{
    // Insert replaces an existing entry, so redeclaring resets the state but leaves the name's
    // handler and list in place.
    m_controls.insert(name, design);
}

void FormControls::add(const QString &name)
{
    add(name, Control());
}

void FormControls::addList(const QString &name)
{
    add(name);
    // An existing ItemList is kept, so redeclaring a list resets only its control state and not
    // its items or choice.
    if (!m_lists.contains(name))
        m_lists.insert(name, std::make_shared<ItemList>());
}

QStringList FormControls::names() const
{
    // Hash order is arbitrary; sorting gives callers and tests a stable order.
    QStringList list = m_controls.keys();
    list.sort();
    return list;
}

FormControls::Control *FormControls::find(const QString &name)
{
    const auto it = m_controls.find(name);
    Q_ASSERT_X(it != m_controls.end(), "FormControls", qPrintable(name));
    // In release builds an undeclared name yields null, and each setter then does nothing.
    return it == m_controls.end() ? nullptr : &*it;
}

const FormControls::Control &FormControls::control(const QString &name) const
{
    const auto it = m_controls.constFind(name);
    Q_ASSERT_X(it != m_controls.constEnd(), "FormControls", qPrintable(name));
    return it == m_controls.constEnd() ? noControl : *it;
}

void FormControls::changed(const QString &name)
{
    const auto handler = m_handlers.constFind(name);
    // A handler registered empty is skipped, since calling an empty std::function throws.
    if (handler != m_handlers.constEnd() && *handler) {
        // A copy: the handler may replace itself.
        const std::function<void()> run = *handler;
        run();
    }
}

void FormControls::setText(const QString &name, const QString &text)
{
    Control *c = find(name);
    if (!c || c->text == text)
        return;
    c->text = text;
    // The views are told first, then the handler runs with the new text already stored.
    emit textChanged(name);
    changed(name);
}

void FormControls::setEnabled(const QString &name, bool enabled)
{
    Control *c = find(name);
    if (!c || c->enabled == enabled)
        return;
    c->enabled = enabled;
    // Enabled, visible, locked, colour and length changes only signal; they never run the handler.
    emit stateChanged(name);
}

void FormControls::setVisible(const QString &name, bool visible)
{
    Control *c = find(name);
    if (!c || c->visible == visible)
        return;
    c->visible = visible;
    emit stateChanged(name);
}

void FormControls::setLocked(const QString &name, bool locked)
{
    Control *c = find(name);
    if (!c || c->locked == locked)
        return;
    c->locked = locked;
    emit stateChanged(name);
}

void FormControls::setBackColor(const QString &name, quint32 color)
{
    Control *c = find(name);
    if (!c || c->backColor == color)
        return;
    c->backColor = color;
    emit stateChanged(name);
}

void FormControls::setForeColor(const QString &name, quint32 color)
{
    Control *c = find(name);
    if (!c || c->foreColor == color)
        return;
    c->foreColor = color;
    emit stateChanged(name);
}

void FormControls::setMaxLength(const QString &name, int length)
{
    Control *c = find(name);
    if (!c || c->maxLength == length)
        return;
    c->maxLength = length;
    emit stateChanged(name);
}

void FormControls::setValue(const QString &name, int value)
{
    Control *c = find(name);
    if (!c || c->value == value)
        return;
    c->value = value;
    emit stateChanged(name);
    // A scroll value both signals its new state and runs its handler, which pages the frames.
    changed(name);
}

void FormControls::open(const QString &name)
{
    // Two separate setters, so opening can emit up to two stateChanged signals.
    setEnabled(name, true);
    setBackColor(name, BoxColor::White);
}

void FormControls::close(const QString &name)
{
    setEnabled(name, false);
    setBackColor(name, BoxColor::LightGrey);
}

ItemList *FormControls::list(const QString &name) const
{
    const auto it = m_lists.constFind(name);
    // The raw pointer stays valid as long as the hash keeps this entry's shared pointer.
    return it == m_lists.constEnd() ? nullptr : it->get();
}

void FormControls::setChangeHandler(const QString &name, std::function<void()> handler)
{
    // One handler per name: a later one replaces the earlier.
    m_handlers.insert(name, std::move(handler));
}
