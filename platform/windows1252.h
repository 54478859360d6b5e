#pragma once

#include <QByteArray>
#include <QString>

// The single-byte code page of the original platform's text files (spool
// files, findings, summaries). Characters it lacks are written as "?", as
// the platform's own conversion did.
namespace Windows1252 {

// The code of one character; '?' for a character outside the code page.
quint8 code(QChar c);
QByteArray encode(QStringView text);
QString decode(QByteArrayView bytes);

} // namespace Windows1252
