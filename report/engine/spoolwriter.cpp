#include "spoolwriter.h"

#include "privatefile.h"
#include "systemerror.h"
#include "windows1252.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>

namespace {

const QByteArray LineEnd = QByteArrayLiteral("\r\n");
// How much a file written in place gathers before it is handed to the
// system, as a file library's buffer would.
constexpr qsizetype BufferSize = 16 * 1024;

bool isLink(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

} // namespace

SpoolWriter::~SpoolWriter()
{
    close();
}

bool SpoolWriter::open(const QString &path, const QStringList &headerLines, QString *error)
{
    // The report folder belongs to the program; a missing one is made
    // rather than failing every print.
    return open(path, Mode::Create, Folder::Make, headerLines, error);
}

bool SpoolWriter::open(const QString &path, Mode mode, Folder folder,
                       const QStringList &headerLines, QString *error)
{
    close();
    m_buffer.clear();
    m_asidePending = false;
    if (folder == Folder::Make)
        QDir().mkpath(QFileInfo(path).absolutePath());
    m_path = path;
    m_file.setFileName(path);
    QString systemText;
    int systemError = 0;
    if (mode == Mode::Replace) {
        // The file at the path is opened for writing as it would be by
        // Create, without emptying or making it, so that one that could not
        // be written fails here, as it always did; a missing one is made
        // on commit. A symbolic link is replaced on commit, never opened.
        if (!isLink(path) &&
            !PrivateFile::open(m_file,
                               QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly,
                               &systemText, &systemError)) {
            const Failure::Kind kind = openFailureKind(path);
            if (kind != Failure::OpenFailed || QFileInfo::exists(path))
                return fail(kind, path, systemText, error, systemError);
        }
        m_file.close();
        m_asidePending = true;
    } else {
        const QIODevice::OpenMode how = mode == Mode::Create
                                            ? QIODevice::WriteOnly | QIODevice::Truncate
                                            : QIODevice::WriteOnly | QIODevice::Append;
        if (!PrivateFile::open(m_file, how, &systemText, &systemError))
            return fail(openFailureKind(path), path, systemText, error, systemError);
    }
    m_open = true;
    for (const QString &line : headerLines) {
        if (!writeLine(line, error)) {
            const Failure failure = m_failure;
            close();
            m_failure = failure;
            return false;
        }
    }
    return true;
}

SpoolWriter::Failure::Kind SpoolWriter::openFailureKind(const QString &path) const
{
    const QFileInfo info(path);
    if (!info.absoluteDir().exists())
        return Failure::NoFolder;
    if (info.exists() && !info.isFile())
        return Failure::NotAFile;
    return Failure::OpenFailed;
}

bool SpoolWriter::fail(Failure::Kind kind, const QString &path, const QString &systemText,
                       QString *error, int systemError)
{
    m_failure = {kind, path, systemText, systemError};
    if (error)
        *error = systemText;
    return false;
}

bool SpoolWriter::writeLine(QStringView line, QString *error)
{
    if (!isOpen())
        return fail(Failure::NotOpen, QString(), QStringLiteral("no spool file is open"), error);
    m_buffer += Windows1252::encode(line) + LineEnd;
    if (m_asidePending || m_buffer.size() < BufferSize)
        return true;
    return writeBuffer(Failure::WriteFailed, error);
}

bool SpoolWriter::writeBuffer(Failure::Kind kind, QString *error)
{
    // Our own write(2): a write cut short by a full disk keeps the
    // system's number (ENOSPC), which a file library words as an unknown
    // error.
    int number = 0;
    const bool written = PrivateFile::writeAll(m_file.handle(), m_buffer, &number);
    m_buffer.clear();
    return written || fail(kind, m_path, SystemError::text(number), error, number);
}

bool SpoolWriter::close(QString *error)
{
    if (!m_open)
        return true;
    m_open = false;
    if (m_asidePending)
        return true;
    const bool written = writeBuffer(Failure::FlushFailed, error);
    m_file.close();
    return written;
}

bool SpoolWriter::commit(QString *error)
{
    if (!close(error))
        return false;
    if (!m_asidePending)
        return true;
    m_asidePending = false;
    QString systemText;
    int systemError = 0;
    const bool replaced = PrivateFile::replace(m_path, m_buffer, &systemText, &systemError);
    m_buffer.clear();
    return replaced || fail(Failure::FlushFailed, m_path, systemText, error, systemError);
}

QStringList SpoolWriter::declarationHeader(qint16 nHojas)
{
    return {QStringLiteral("<!nHojas!>%1<!/nHojas!>").arg(nHojas),
            QStringLiteral("<!Color!> &H00FFFFC0&<!/Color!>"),
            QStringLiteral("<!Orientacion!> V<!/Orientacion!>")};
}

QString SpoolWriter::boldFlag(bool bold)
{
    return bold ? QStringLiteral("TRUE") : QStringLiteral("False");
}

QString SpoolWriter::posLine(qint16 x, qint16 y, const QString &text, bool bold, qint16 size,
                             qint16 sheet)
{
    return posLineWithFlag(x, y, text, boldFlag(bold), size, sheet);
}

QString SpoolWriter::posLineWithFlag(qint16 x, qint16 y, const QString &text, QStringView boldFlag,
                                     qint16 size, qint16 sheet)
{
    return QStringLiteral("pPos|%1|%2|%3|%4|%5|%6|")
        .arg(QString::number(x), QString::number(y), text, boldFlag, QString::number(size),
             QString::number(sheet));
}

QString SpoolWriter::cuadroLine(qint16 x1, qint16 y1, qint16 x2, qint16 y2, qint16 sheet)
{
    return QStringLiteral("pCuadro|%1|%2|%3|%4|%5|")
        .arg(QString::number(x1), QString::number(y1), QString::number(x2), QString::number(y2),
             QString::number(sheet));
}

QString SpoolWriter::nuevaHojaLine()
{
    return QStringLiteral("pNuevaHoja");
}
