#pragma once

#include "runerror.h"
#include "spoolwriter.h"

#include <QString>

// The summary writer's text files (page-description file, plain-text
// summary, ".txt" conversion, trace) go through the system's one line-file
// writer, opened the summary's way: an existing file whose name differs only
// in letter case is the one written (FileNames), and a missing folder is a
// failure, never made. Every failure comes back as the run-time error the
// summary's handlers act on.
namespace SummaryFile {

RunError open(SpoolWriter &file, const QString &path, SpoolWriter::Mode mode);
RunError writeLine(SpoolWriter &file, const QString &line);
// Writes what is buffered and closes; an error when the data did not reach
// the disk. Closing a closed file does nothing.
RunError close(SpoolWriter &file);
// Closes, and puts a file written aside (SpoolWriter::Mode::Replace) in its
// place; an error when it did not get there.
RunError commit(SpoolWriter &file);

} // namespace SummaryFile
