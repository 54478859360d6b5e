#pragma once

#include <QByteArray>
#include <QString>

// The Windows-1252 code page of the family's files and control codes: the
// Latin-1 characters plus the printable characters of 0x80..0x9F (euro sign,
// curly quotes, dashes, ...).
namespace Windows1252 {

// The byte of a character; false when the code page has none for it.
bool encode(QChar c, char *byte);
// A text as bytes; false (and *ok false) when a character has no byte.
QByteArray fromUnicode(const QString &text, bool *ok = nullptr);
// Bytes as a text; the five bytes without a character (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) stand for the control characters of the same number, as
// Windows maps them.
QString toUnicode(const QByteArray &bytes);

} // namespace Windows1252
