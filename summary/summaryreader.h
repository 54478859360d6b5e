#pragma once

#include "runerror.h"

#include <QString>

class SummaryOutput;
class MessageSink;

// Passes a text file of the report folder on line by line, to the printer
// or into a ".txt" file beside it, reading the page-description markup on
// the way: a line holding "<!" and a later "!>" carries one tag, which may
// set the printer's font or ask for a page break, and is never output.
//
// | tag                               | effect                                  |
// | <!font!>name<!/font!>             | font name, blanks kept                  |
// | <!fontsize!>n<!/fontsize!>        | size: leading number, halves to even    |
// | <!bold!> <!/bold!>                | bold on / off                           |
// | <!underline!> <!/underline!>      | underline on / off                      |
// | <!italic!> <!/italic!>            | italic on / off                         |
// | <!np!>                            | page break before the next line         |
// | anything else                     | nothing (tags are compared exactly)     |
//
// A line that begins with LiteralLine's mark is data: the mark is taken
// off and the rest output as it stands, "<!" and tags included.
//
// Markup that cannot be applied (a font without its closing mark, a size
// that is no 16-bit number) changes nothing, and a "<!" without a later
// "!>" is text: whatever a data value holds, the lines after it are
// converted.
class SummaryReader
{
  public:
    SummaryReader(SummaryOutput &output, MessageSink *messages, QString reportFolder);

    // Converts `sArchivo` of the report folder: "PRINTER" (exactly) prints,
    // any other mode writes the file named like the source up to its first
    // "." followed by ".txt". True when every line went through; False when
    // the source is missing ("Archivo Físico del Reporte no Existe") or a
    // failure was reported, so a partial ".txt" is never taken for a result.
    bool ImprimirArchivo(const QString &sArchivo, const QString &sModo);

    // The output file of the last conversion in file mode.
    QString sArchivoSalida() const { return m_sArchivoSalida; }

  private:
    void applyTag(const QString &line, qsizetype tagStart, qsizetype afterTag);
    void report(const RunError &e);

    SummaryOutput &m_out;
    MessageSink *m_messages;
    QString m_reportFolder;
    QString m_sArchivoSalida;
};
