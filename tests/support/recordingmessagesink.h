#pragma once

#include "messagesink.h"

#include <QList>
#include <QQueue>
#include <QStringList>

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
    // Each message shown as one line: "critical <title>: <text>", or
    // "other ..." for any other icon.
    QStringList lines() const
    {
        QStringList all;
        for (const Shown &m : shown) {
            all << (m.icon == Icon::Critical ? QStringLiteral("critical ")
                                             : QStringLiteral("other ")) +
                       m.title + QStringLiteral(": ") + m.text;
        }
        return all;
    }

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
