#include "summarytrace.h"

#include "linefile.h"

RunError GrabaTraza(const QString &text)
{
    LineFile trace;
    RunError e = trace.open(QStringLiteral("Trace.txt"), LineFile::Mode::Append);
    if (e.isError())
        return e;
    e = trace.writeLine(text);
    const RunError closed = trace.close();
    return e.isError() ? e : closed;
}
