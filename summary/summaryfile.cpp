/*
 * Wraps the shared SpoolWriter in the summary's error type: each call forwards to the writer and
 * turns a false result into the RunError built from its last failure.
 */
#include "summaryfile.h"

#include "filenames.h"

RunError SummaryFile::open(SpoolWriter &file, const QString &path, SpoolWriter::Mode mode)
{
    // Closing first lets one writer be reused for another path.
    file.close();
    QString folder, name;
    FileNames::split(path, &folder, &name);
    // A path with no file name part is refused before any open.
    if (name.isEmpty())
        return RunError::of(RunError::BadFileNumber, path);
    if (!file.open(FileNames::resolve(folder, name), mode, SpoolWriter::Folder::MustExist))
        return RunError::fromFile(file.lastFailure());
    return {};
}

RunError SummaryFile::writeLine(SpoolWriter &file, const QString &line)
{
    return file.writeLine(line) ? RunError() : RunError::fromFile(file.lastFailure());
}

RunError SummaryFile::close(SpoolWriter &file)
{
    return file.close() ? RunError() : RunError::fromFile(file.lastFailure());
}

RunError SummaryFile::commit(SpoolWriter &file)
{
    return file.commit() ? RunError() : RunError::fromFile(file.lastFailure());
}
