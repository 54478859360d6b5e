#pragma once

#include <QByteArray>
#include <QString>

// The Windows-1252 code page of the original platform's text files: the
// settings file, the spool files and the summary writer's files are 8-bit
// texts in it.
namespace Cp1252 {

// The byte of a character; '?' for a character the code page lacks.
quint8 code(QChar c);
QByteArray encode(QStringView text);
// The bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no character in the code
// page; they read as the control characters of the same number and those
// write back as the same bytes, as on the original platform.
QString decode(QByteArrayView bytes);

} // namespace Cp1252
