#include "summarytrace.h"

#include "summaryfile.h"

RunError GrabaTraza(const QString &text)
{
    SpoolWriter trace;
    RunError e = SummaryFile::open(trace, QStringLiteral("Trace.txt"), SpoolWriter::Mode::Append);
    if (e.isError())
        return e;
    e = SummaryFile::writeLine(trace, text);
    const RunError closed = SummaryFile::close(trace);
    return e.isError() ? e : closed;
}
