/*
 * Decides whether a path names an existing ordinary file by calling stat() first on its folder,
 * then on the path itself. statPath sorts each outcome into found, missing or failed, and fills
 * the RunError only for a failure. report turns that error into a critical message, and only when
 * a sink is given. A missing entry stays silent, so only unexpected failures reach the user.
 */
#include "existearchivo.h"

#include "itemtext.h"
#include "messagesink.h"
#include "runerror.h"

#include <QFile>
#include <cerrno>
#include <sys/stat.h>

namespace {

// Outcome of one stat() call; only Failed has an error for report to show.
enum class Lookup
{
    Found,
    Missing,
    Failed
};

// stat() of a path; a missing entry is no error, anything else is.
Lookup statPath(const QString &path, struct stat *st, RunError *error)
{
    const QByteArray native = QFile::encodeName(path);
    if (::stat(native.constData(), st) == 0)
        return Lookup::Found;
    switch (errno) {
    case ENOENT:
    case ENOTDIR:
        return Lookup::Missing;
    case EACCES:
        *error = RunError::of(RunError::PermissionDenied);
        return Lookup::Failed;
    case ENAMETOOLONG:
        *error = RunError::of(RunError::BadFileNumber);
        return Lookup::Failed;
    default:
        *error = RunError::of(RunError::PathFileAccess);
        return Lookup::Failed;
    }
}

void report(MessageSink *messages, const RunError &e)
{
    if (!messages)
        return;
    messages->show(QStringLiteral("Error ") + QString::number(e.number) + u'\n' + e.description,
                   QStringLiteral("Error de Ejecución"), MessageSink::Icon::Critical);
}

} // namespace

bool ExisteArchivo(const QString &path, MessageSink *messages)
{
    // The folder is what precedes the last "/" within the path's length
    // without its surrounding blanks.
    const qsizetype n = ItemText::trim(path).size();
    // The search runs backward from index n - 1, so a slash after the trimmed length is ignored;
    // "a/b " trims to 3 characters, the search starts at index 2 and finds the slash at 1, so the
    // folder tested is "a/". An empty or all-blank path gives -1 and skips the folder test.
    const qsizetype slash = n > 0 ? path.lastIndexOf(u'/', n - 1) : -1;
    struct stat st;
    RunError error;
    if (slash >= 0) {
        // The folder keeps its trailing "/", so a file at that place gives ENOTDIR, which counts
        // as missing.
        switch (statPath(path.left(slash + 1), &st, &error)) {
        case Lookup::Found:
            if (!S_ISDIR(st.st_mode))
                return false;
            break;
        case Lookup::Missing:
            return false;
        case Lookup::Failed:
            report(messages, error);
            return false;
        }
    }

    const qsizetype nameStart = path.lastIndexOf(u'/') + 1;
    // Only the last part of the untrimmed path is tested for a leading dot.
    if (path.mid(nameStart).startsWith(u'.'))
        return false; // hidden
    switch (statPath(path, &st, &error)) {
    case Lookup::Found:
        // A folder, device or other non-regular entry at the path gives false.
        return S_ISREG(st.st_mode);
    case Lookup::Missing:
        return false;
    case Lookup::Failed:
        report(messages, error);
        return false;
    }
    return false;
}
