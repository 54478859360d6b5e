#pragma once

#include "messagesink.h"

#include <QList>
#include <QQueue>

// Records every message box and answers from a queue (default: the
// default button).
class RecordingMessageSink : public MessageSink
{
public:
    struct Shown
    {
        QString text;
        QString title;
        Icon icon;
        Buttons buttons;
        Answer defaultButton;
    };

    Answer show(const QString &text, const QString &title, Icon icon, Buttons buttons,
                Answer defaultButton) override
    {
        shown.append({text, title, icon, buttons, defaultButton});
        return answers.isEmpty() ? defaultButton : answers.dequeue();
    }

    QString lastText() const { return shown.isEmpty() ? QString() : shown.last().text; }

    QList<Shown> shown;
    QQueue<Answer> answers;
};

class RecordingBusyPointer : public BusyPointer
{
public:
    void setBusy(bool b) override
    {
        busy = b;
        changes.append(b);
    }
    bool busy = false;
    QList<bool> changes;
};
