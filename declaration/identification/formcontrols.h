#pragma once

#include "controlstate.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

struct FormState;

// The declaration form's controls outside the box array, kept in the form
// state (FormState::controls) under their names. Every write goes through
// here: a change of state is announced (stateChanged) so that the widget
// mirrors it, and a change of text is announced (textChanged) and then runs
// the control's change handler at once, nested, as the original change
// events did. A write that leaves the text as it was runs nothing.
class FormControls : public QObject
{
    Q_OBJECT

  public:
    enum class Kind
    {
        Text, // text box: enabling also whitens it, disabling greys it
        Date, // masked date box "dd/mm/yyyy": coloured like a text box
        Label,
        Frame,
        Option, // one option button of a question ("OptZona(1)")
        Button,
        List, // pick list; its items live in an ItemList
        Scroll,
    };

    explicit FormControls(FormState &state, QObject *parent = nullptr);

    // Registers a control with its design state; the state is written into
    // the form state at once.
    void add(const QString &name, Kind kind, const ControlState &design = {});
    bool contains(const QString &name) const { return m_kinds.contains(name); }
    Kind kind(const QString &name) const { return m_kinds.value(name, Kind::Label); }
    QStringList names() const { return m_order; }

    const ControlState &state(const QString &name) const;
    QString text(const QString &name) const { return state(name).text; }
    bool isEnabled(const QString &name) const { return state(name).enabled; }

    void setText(const QString &name, const QString &text);
    void setEnabled(const QString &name, bool enabled);
    void setVisible(const QString &name, bool visible);
    void setLocked(const QString &name, bool locked);
    void setBackColor(const QString &name, quint32 color);
    void setMaxLength(const QString &name, int length);
    void setValue(const QString &name, int value);
    void setLeft(const QString &name, int left);
    void setWidth(const QString &name, int width);
    void setDropDownChars(const QString &name, int chars);

    // Enables a control; a text or date box also turns white.
    void enable(const QString &name);
    // Disables a control; a text or date box also turns light grey.
    void disable(const QString &name);

    void setChangeHandler(const QString &name, std::function<void()> handler);

  signals:
    void textChanged(const QString &name);
    void stateChanged(const QString &name);

  private:
    ControlState &at(const QString &name);
    template <typename T> void assign(const QString &name, T ControlState::*member, T value);

    FormState &m_state;
    QHash<QString, Kind> m_kinds;
    QStringList m_order;
    QHash<QString, std::function<void()>> m_handlers;
};
