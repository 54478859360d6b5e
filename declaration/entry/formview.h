#pragma once

#include "formstate.h"

// What the box rules do to the form beyond the boxes, told to whoever shows
// it: the declaration widget mirrors these on its controls, tests record
// them. FormState already holds the new values when a call comes. A tab
// moved by a rule runs none of the tab's click or focus handling (the
// identification gate in particular): it only shows the page.
class FormView
{
  public:
    virtual ~FormView() = default;
    virtual void tabChanged(TabControl control, int index)
    {
        Q_UNUSED(control);
        Q_UNUSED(index);
    }
    virtual void tabVisibilityChanged(TabControl control, int index, bool visible)
    {
        Q_UNUSED(control);
        Q_UNUSED(index);
        Q_UNUSED(visible);
    }
    // The box receives the focus (the widget runs its focus events).
    virtual void focusBox(int box) { Q_UNUSED(box); }
    // formapago or importe of the payment control changed.
    virtual void paymentControlChanged() {}

    // A control other than a box receives the focus (by its form name).
    virtual void focusControl(const QString &name) { Q_UNUSED(name); }
    // Enter as Tab: the focus moves to the next control once the current
    // key has been handled.
    virtual void nextControl() {}
    // Pending window events are let run.
    virtual void processEvents() {}
    // The clipboard's text is emptied, so nothing can be pasted.
    virtual void clearClipboard() {}
};
