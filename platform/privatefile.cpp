#include "privatefile.h"

#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

// The refusal of what stands at a name, by its kind: a folder in the
// system's words (as its open would fail), anything else ours.
QString refusalOf(mode_t kind)
{
    return S_ISDIR(kind) ? qt_error_string(EISDIR) : PrivateFile::notARegularFileText();
}

// The open(2) flags of a QFile open mode, by QFile's own rules.
int openFlags(QIODevice::OpenMode mode)
{
    int flags = O_CLOEXEC;
    if ((mode & QIODevice::ReadWrite) == QIODevice::ReadWrite)
        flags |= O_RDWR;
    else if (mode & QIODevice::WriteOnly)
        flags |= O_WRONLY;
    else
        flags |= O_RDONLY;
    if ((mode & QIODevice::WriteOnly) && !(mode & QIODevice::ExistingOnly))
        flags |= O_CREAT;
    if (mode & QIODevice::NewOnly)
        flags |= O_EXCL;
    if (mode & QIODevice::Append)
        flags |= O_APPEND;
    return flags;
}

} // namespace

QString PrivateFile::notARegularFileText()
{
    return QStringLiteral("No es un archivo común");
}

bool PrivateFile::open(QFile &file, QIODevice::OpenMode mode, QString *error)
{
    // QFile's rules: appending writes; writing alone empties the file.
    if (mode & QIODevice::Append)
        mode |= QIODevice::WriteOnly;
    if ((mode & QIODevice::WriteOnly) &&
        !(mode & (QIODevice::ReadOnly | QIODevice::Append | QIODevice::NewOnly)))
        mode |= QIODevice::Truncate;

    // O_NONBLOCK: a FIFO opened for reading answers at once instead of
    // waiting for a writer, one opened for writing without a reader fails
    // (ENXIO) instead of waiting for one. The file is emptied only once it
    // is known to be a regular one.
    const QByteArray name = QFile::encodeName(file.fileName());
    int fd;
    do {
        fd = ::open(name.constData(), openFlags(mode) | O_NONBLOCK, S_IRUSR | S_IWUSR);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return fail(error, errno == ENXIO ? notARegularFileText() : qt_error_string(errno));
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        const QString text = qt_error_string(errno);
        ::close(fd);
        return fail(error, text);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        // A folder opened for reading is refused in QFile's own words.
        if (S_ISDIR(st.st_mode) && !(mode & QIODevice::WriteOnly))
            return fail(error, QIODevice::tr("file to open is a directory"));
        return fail(error, refusalOf(st.st_mode));
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 ||
        ((mode & QIODevice::Truncate) && ::ftruncate(fd, 0) != 0)) {
        const QString text = qt_error_string(errno);
        ::close(fd);
        return fail(error, text);
    }
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(error, file.errorString());
    }
    return true;
}

bool PrivateFile::create(const QString &path, bool *created, QString *error)
{
    if (created)
        *created = false;
    QFile file(path);
    // NewOnly: made by this call or not at all, so an existing file is never
    // emptied or changed here.
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly, Permissions)) {
        file.close();
        if (created)
            *created = true;
        return true;
    }
    const QFileInfo info(path);
    if (info.isFile())
        return true;
    if (info.isDir())
        return fail(error, qt_error_string(EISDIR));
    return fail(error, info.exists() ? notARegularFileText() : file.errorString());
}

bool PrivateFile::replace(const QString &path, const QByteArray &bytes, QString *error)
{
    const QFileInfo target(path);
    const QByteArray native = QFile::encodeName(target.absoluteFilePath());
    // What stands at the name itself: a symbolic link is not followed, so
    // a link never lends the copy its target's mode.
    mode_t keptMode = S_IRUSR | S_IWUSR;
    struct stat st;
    if (::lstat(native.constData(), &st) == 0) {
        if (S_ISREG(st.st_mode))
            keptMode = st.st_mode & 0777;
        else if (!S_ISLNK(st.st_mode))
            return fail(error, refusalOf(st.st_mode));
    }
    // A temporary file is created readable and writable by its owner only.
    QTemporaryFile aside(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                         QStringLiteral(".XXXXXX"));
    if (!aside.open())
        return fail(error, aside.errorString());
    if (aside.write(bytes) != bytes.size() || !aside.flush())
        return fail(error, aside.errorString());
    // The copy takes the place of the old file: an old file keeps its mode,
    // as every other file of ours does.
    if (keptMode != (S_IRUSR | S_IWUSR) && ::fchmod(aside.handle(), keptMode) != 0)
        return fail(error, qt_error_string(errno));
    if (::fsync(aside.handle()) != 0)
        return fail(error, qt_error_string(errno));
    aside.close();
    // rename(2) replaces the old file in one step, which QFile::rename does
    // not do.
    if (std::rename(QFile::encodeName(aside.fileName()).constData(), native.constData()) != 0)
        return fail(error, qt_error_string(errno));
    aside.setAutoRemove(false);
    return true;
}
