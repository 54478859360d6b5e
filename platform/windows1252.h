#pragma once

#include <QByteArray>
#include <QString>

// The single-byte code page the programs' text files are written in (spool
// files, findings, summaries). Each character it lacks is written as one
// "?", so that the text keeps its length.
namespace Windows1252 {

// The code of one character; '?' for a character outside the code page.
quint8 code(QChar c);
QByteArray encode(QStringView text);
QString decode(QByteArrayView bytes);

} // namespace Windows1252
