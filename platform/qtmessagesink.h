#pragma once

#include "messagesink.h"

class QWidget;

// Message boxes and the busy pointer on screen.
class QtMessageSink : public MessageSink
{
  public:
    explicit QtMessageSink(QWidget *parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget *parent) { m_parent = parent; }
    Answer show(const QString &text, const QString &title, Icon icon, Buttons buttons,
                Answer defaultButton) override;

    // The text as the box shows it: a line that wraps never breaks inside a
    // path ("RPT/00000001.pdf"), which the line breaker would otherwise cut
    // after a "/"; what the text says is unchanged.
    static QString shownText(const QString &text);

  private:
    QWidget *m_parent;
};

class QtBusyPointer : public BusyPointer
{
  public:
    void setBusy(bool busy) override;
};
