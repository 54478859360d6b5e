#pragma once

#include "runerror.h"

#include <QString>

// Appends one line to the trace file "Trace.txt" of the current folder (the
// program folder), creating it when missing; the file is closed again at
// once, so nothing ever shortens it. The text is written as it is; it is a
// record for people and never run.
RunError GrabaTraza(const QString &text);
