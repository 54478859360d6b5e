#pragma once

#include <QString>
#include <optional>

// A line of the plain-text summary that the reader must pass on as it
// stands, tags and all. The summary's lines carry values read from the
// database and the command line (a company name, a bank name, a cheque
// number, the NC number); a value holding "<!" would otherwise make its
// line a tag line, dropped by the conversion or turned into a page break.
//
// Such a line is written with the mark (the character 16, "data link
// escape") before it; the reader takes the mark off and outputs the rest
// without looking for tags. A line without "<!" is written unchanged, so
// ordinary summaries keep every byte; a line that begins with the mark
// itself is marked too, so the mark always means the same thing.
class LiteralLine
{
  public:
    static constexpr QChar Mark = QChar(0x10);

    // The text as the composer writes it. A line break inside a value
    // starts a new line of the file: each such line is marked on its own.
    static QString escape(const QString &text);
    // The text of a marked line, without its mark; nothing for any other
    // line (it is read as usual).
    static std::optional<QString> unescape(const QString &line);
};
