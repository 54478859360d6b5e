#pragma once

#include "runerror.h"

#include <QString>

// The printer as the summary writer's reader uses it: lines of text one
// under the other in the current font, empty lines, page breaks and the
// end of the print job. Failures carry the printer's run-time numbers
// (482 no printer, 380 a font the printer refuses, 20545 cancelled).
class LinePrinter
{
  public:
    virtual ~LinePrinter() = default;
    virtual RunError setFont(const QString &name, double points, bool bold, bool italic,
                             bool underline) = 0;
    // Prints the text at the current line and moves to the next one.
    virtual RunError printLine(const QString &text) = 0;
    virtual RunError printEmptyLine() = 0;
    virtual RunError newPage() = 0;
    // Ends the print job; nothing when nothing was printed.
    virtual RunError endDocument() = 0;
};
