/*
 * A FormView that does nothing to a form and only writes each call into `events` as a line of
 * text, so a test can compare the whole sequence of calls with what it expects.
 */
#pragma once

#include "formview.h"

#include <QStringList>

// Records what the box rules do to the form, one line per call:
// "tab SSTab1 5", "visible SSTab4 2 1", "focus 352", "payment",
// "focus TxtTelefono", "next", "events", "clipboard".
class RecordingFormView : public FormView
{
  public:
    // Gives an empty name for a value outside the four tab controls, so its line still appears, as
    // "tab  5".
    static QString name(TabControl control)
    {
        switch (control) {
        case TabControl::SSTab1:
            return QStringLiteral("SSTab1");
        case TabControl::SSTab2:
            return QStringLiteral("SSTab2");
        case TabControl::SSTab3:
            return QStringLiteral("SSTab3");
        case TabControl::SSTab4:
            return QStringLiteral("SSTab4");
        }
        return QString();
    }

    void tabChanged(TabControl control, int index) override
    {
        events.append(QStringLiteral("tab %1 %2").arg(name(control)).arg(index));
    }
    void tabVisibilityChanged(TabControl control, int index, bool visible) override
    {
        events.append(
            QStringLiteral("visible %1 %2 %3").arg(name(control)).arg(index).arg(int(visible)));
    }
    void focusBox(int box) override { events.append(QStringLiteral("focus %1").arg(box)); }
    void paymentControlChanged() override { events.append(QStringLiteral("payment")); }
    void focusControl(const QString &name) override
    {
        events.append(QStringLiteral("focus ") + name);
    }
    void nextControl() override { events.append(QStringLiteral("next")); }
    void processEvents() override { events.append(QStringLiteral("events")); }
    void clearClipboard() override { events.append(QStringLiteral("clipboard")); }

    // The calls in the order they were made; nothing empties it, so a test clears it itself
    // between steps.
    QStringList events;
};
