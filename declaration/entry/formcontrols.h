#pragma once

#include "boxstore.h"
#include "itemlist.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// The declaration form's controls other than the box array, by the form's
// own names: text boxes ("TxtTelefono", "TxtAccion(10)", "MkePeriodo"),
// labels ("Label1(9)"), frames and pages ("Frame17", "frame1(4)"), buttons
// ("CmdGrabar", "CmdZona1"), option buttons ("OptRectifica(1)"), lists
// ("CmbRuc", "cboPais260") and scroll bars ("VScroll1"). The rules set
// their state here; the widget binds each screen control to its entry;
// tests read them by name.
//
// A text write that changes the text tells the views (textChanged) and then
// runs the control's change handler, if it has one, like the box array's
// change events. A list's items and choice live in its ItemList.
class FormControls : public QObject
{
    Q_OBJECT

  public:
    struct Control
    {
        QString text;
        bool enabled = true;
        bool visible = true;
        bool locked = false;
        quint32 backColor = BoxColor::White;
        quint32 foreColor = BoxColor::Black;
        int maxLength = 0; // typing limit; 0 none
        int value = 0;     // a scroll bar's position
    };

    explicit FormControls(QObject *parent = nullptr);

    // Declares a control with its design state (again: resets it).
    void add(const QString &name, const Control &design);
    void add(const QString &name);
    // Declares a list: a control with an ItemList.
    void addList(const QString &name);
    bool contains(const QString &name) const { return m_controls.contains(name); }
    QStringList names() const;

    // The state of a declared control. Naming an undeclared control is a
    // programming error: it asserts in debug builds and reads a default
    // control otherwise.
    const Control &control(const QString &name) const;
    QString text(const QString &name) const { return control(name).text; }
    bool isEnabled(const QString &name) const { return control(name).enabled; }
    bool isVisible(const QString &name) const { return control(name).visible; }
    bool isLocked(const QString &name) const { return control(name).locked; }
    int value(const QString &name) const { return control(name).value; }

    // Sets the text; runs the change handler when it changed.
    void setText(const QString &name, const QString &text);
    void setEnabled(const QString &name, bool enabled);
    void setVisible(const QString &name, bool visible);
    void setLocked(const QString &name, bool locked);
    void setBackColor(const QString &name, quint32 color);
    void setForeColor(const QString &name, quint32 color);
    void setMaxLength(const QString &name, int length);
    // A scroll bar's position; runs its change handler when it changed.
    void setValue(const QString &name, int value);
    // Enabled and white, or disabled and light grey, as an answer opens or
    // closes a text box.
    void open(const QString &name);
    void close(const QString &name);

    // The items and choice of a declared list; null for a name that is no
    // list.
    ItemList *list(const QString &name) const;

    // Run after every change of the control's text (or scroll value).
    void setChangeHandler(const QString &name, std::function<void()> handler);

  signals:
    void textChanged(const QString &name);
    // Enabled, visible, locked, colours, maximum length or value changed.
    void stateChanged(const QString &name);

  private:
    Control *find(const QString &name);
    void changed(const QString &name);

    QHash<QString, Control> m_controls;
    QHash<QString, std::shared_ptr<ItemList>> m_lists;
    QHash<QString, std::function<void()>> m_handlers;
};
