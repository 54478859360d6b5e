/*
 * Writes a text file line by line through one QFile and reports each failure as a RunError. open
 * resolves the name's letter case through FileNames before opening. writeLine encodes each line to
 * Windows-1252 and adds CR LF. close flushes before closing, so a failed flush becomes a disk-full
 * error; the destructor closes too and drops that error.
 */
#include "linefile.h"

#include "windows1252.h"
#include "filenames.h"

#include <QDir>
#include <QFileInfo>

LineFile::~LineFile()
{
    close();
}

RunError LineFile::openError(const QString &path, const QFile &file)
{
    const QFileInfo info(path);
    // Checks run from the most to the least specific cause: a missing folder, a folder at the
    // path, missing permission; anything else carries Qt's message.
    if (!info.absoluteDir().exists())
        return RunError::of(RunError::PathNotFound, path);
    if (info.isDir())
        return RunError::of(RunError::PathFileAccess, path);
    if (file.error() == QFileDevice::PermissionsError)
        return RunError::of(RunError::PermissionDenied, path);
    return RunError::of(RunError::PathFileAccess,
                        path + QStringLiteral(" (") + file.errorString() + u')');
}

RunError LineFile::open(const QString &path, Mode mode)
{
    // Opening again first flushes and closes any file already open.
    close();
    QString folder, name;
    FileNames::split(path, &folder, &name);
    // A path ending in "/" names no file.
    if (name.isEmpty())
        return RunError::of(RunError::BadFileNumber, path);
    m_file.setFileName(FileNames::resolve(folder, name));
    const QIODevice::OpenMode how = mode == Mode::Create
                                        ? QIODevice::WriteOnly | QIODevice::Truncate
                                        : QIODevice::WriteOnly | QIODevice::Append;
    if (!m_file.open(how))
        return openError(m_file.fileName(), m_file);
    return {};
}

RunError LineFile::writeLine(const QString &line)
{
    if (!m_file.isOpen())
        return RunError::of(RunError::BadFileNumber);
    const QByteArray bytes = Windows1252::encode(line) + "\r\n";
    // A short write counts as a failure.
    if (m_file.write(bytes) != bytes.size())
        return RunError::of(RunError::PathFileAccess,
                            m_file.fileName() + QStringLiteral(" (") + m_file.errorString() + u')');
    return {};
}

RunError LineFile::close()
{
    if (!m_file.isOpen())
        return {};
    const bool flushed = m_file.flush();
    // The message is taken while the file is still open.
    const QString error = m_file.errorString();
    m_file.close();
    if (!flushed)
        return RunError::of(RunError::DiskFull,
                            m_file.fileName() + QStringLiteral(" (") + error + u')');
    return {};
}
