#pragma once

#include "messagesink.h"

#include <cstdio>

// Messages written as lines on a stream (standard error) instead of boxes,
// for a run without a screen or one started by a script: "title: text",
// answered with the default button.
class StreamMessageSink : public MessageSink
{
  public:
    explicit StreamMessageSink(std::FILE *stream = stderr) : m_stream(stream) {}
    Answer show(const QString &text, const QString &title, Icon icon, Buttons buttons,
                Answer defaultButton) override;

  private:
    std::FILE *m_stream;
};
