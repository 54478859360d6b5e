#include "summarytrace.h"

#include "summaryfile.h"

#include <QDir>

RunError GrabaTraza(const QString &text)
{
    SpoolWriter trace;
    // By its whole path, so that a message about it says where it is.
    RunError e =
        SummaryFile::open(trace, QDir::current().absoluteFilePath(QStringLiteral("Trace.txt")),
                          SpoolWriter::Mode::Append);
    if (e.isError())
        return e;
    e = SummaryFile::writeLine(trace, text);
    const RunError closed = SummaryFile::close(trace);
    return e.isError() ? e : closed;
}
