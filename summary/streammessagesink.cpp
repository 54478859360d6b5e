/*
 * Writes each message to its stream in the local 8-bit encoding and flushes it at once; icon and
 * buttons are not used.
 */
#include "streammessagesink.h"

MessageSink::Answer StreamMessageSink::show(const QString &text, const QString &title, Icon,
                                            Buttons, Answer defaultButton)
{
    const QByteArray line = (title + QStringLiteral(": ") + text).toLocal8Bit();
    std::fprintf(m_stream, "%s\n", line.constData());
    std::fflush(m_stream);
    return defaultButton;
}
