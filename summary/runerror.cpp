/*
 * Builds RunError values: a number with the standard text for it, optionally followed by a detail,
 * or one converted from a database error or a spool file failure.
 */
#include "runerror.h"

#include "runtimeerrors.h"
#include "systemerror.h"

namespace {

QString standardDescription(int number)
{
    const QString text = RuntimeErrors::description(number);
    // A number with no text in the table still gets a general description.
    return text.isEmpty() ? QStringLiteral("Error definido por la aplicación o el objeto") : text;
}

} // namespace

RunError RunError::of(int number)
{
    return {number, standardDescription(number)};
}

RunError RunError::of(int number, const QString &detail)
{
    return {number, standardDescription(number) + QStringLiteral(": ") + detail};
}

RunError RunError::fromDb(const DbError &e)
{
    if (!e.isError())
        return {};
    // Example: an engine error numbered 42 with text T becomes Database with the description "T
    // (42)".
    return {Database, e.description + QStringLiteral(" (") + QString::number(e.number) + u')'};
}

RunError RunError::fromFile(const SpoolWriter::Failure &f)
{
    const QString withText = f.path + QStringLiteral(" (") + f.systemText + u')';
    switch (f.kind) {
    case SpoolWriter::Failure::None:
        return {};
    case SpoolWriter::Failure::NotOpen:
        return of(BadFileNumber);
    case SpoolWriter::Failure::NoFolder:
        return of(PathNotFound, f.path);
    case SpoolWriter::Failure::NotAFile:
        return of(PathFileAccess, f.path);
    case SpoolWriter::Failure::OpenFailed:
    case SpoolWriter::Failure::WriteFailed:
    case SpoolWriter::Failure::FlushFailed:
        // Only the system's own number says the disk is full: a rename or
        // a write that failed for another reason is no full disk.
        return of(SystemError::isDiskFull(f.systemError) ? DiskFull : PathFileAccess, withText);
    }
    // Reached only for a kind outside the values the switch lists.
    return of(PathFileAccess, withText);
}
