#include "privatefile.h"

#include "systemerror.h"

#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How many times a written file's name is looked at afresh after a
// symbolic link stood there, before the open gives up: each further time,
// something put a new link or file there between the removal and the
// creation.
constexpr int LinkAttempts = 5;

bool fail(QString *error, const QString &text, int *errnum = nullptr, int number = 0)
{
    if (error)
        *error = text;
    if (errnum)
        *errnum = number;
    return false;
}

// A failed system call: its reason in Spanish, and its number.
bool failWith(QString *error, int *errnum, int number)
{
    return fail(error, SystemError::text(number), errnum, number);
}

// The refusal of what stands at a name, by its kind: a folder in the
// system's words (as its open would fail), anything else ours.
bool refuse(QString *error, int *errnum, mode_t kind)
{
    if (S_ISDIR(kind))
        return failWith(error, errnum, EISDIR);
    return fail(error, PrivateFile::notARegularFileText(), errnum);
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

// open(2), again when a signal interrupts it. O_NONBLOCK: a FIFO opened for
// reading answers at once instead of waiting for a writer, one opened for
// writing without a reader fails (ENXIO) instead of waiting for one.
int openNow(const QByteArray &name, int flags)
{
    int fd;
    do {
        fd = ::open(name.constData(), flags | O_NONBLOCK, S_IRUSR | S_IWUSR);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Opens a file to be written without ever following a symbolic link at its
// own name (the folders on the way are followed): such a link is removed,
// only the link, and a new file made in its place, so the file it points at
// is never opened, and a link to nothing makes nothing where it points.
// Something that takes the name again between the removal and the creation
// is looked at afresh, a few times at most. -1 with errno on failure.
int openWritten(const QByteArray &name, int flags)
{
    for (int attempt = 0;; ++attempt) {
        const int fd = openNow(name, flags | O_NOFOLLOW);
        if (fd >= 0 || errno != ELOOP || !(flags & O_CREAT) || attempt == LinkAttempts)
            return fd;
        // ELOOP with O_NOFOLLOW: a link at the name, or too many links among
        // the folders on the way, which lstat() meets too.
        struct stat st;
        if (::lstat(name.constData(), &st) != 0)
            return -1;
        if (!S_ISLNK(st.st_mode))
            continue; // no link any more: opened as it now is
        if (::unlink(name.constData()) != 0 && errno != ENOENT)
            return -1;
        const int made = openNow(name, flags | O_CREAT | O_EXCL | O_NOFOLLOW);
        if (made >= 0 || (errno != EEXIST && errno != ELOOP))
            return made;
    }
}

// Writes all of `bytes` to `fd`; false with errno when a write failed.
bool writeAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

} // namespace

QString PrivateFile::notARegularFileText()
{
    return QStringLiteral("No es un archivo común");
}

bool PrivateFile::open(QFile &file, QIODevice::OpenMode mode, QString *error, int *errnum)
{
    // QFile's rules: appending writes; writing alone empties the file.
    if (mode & QIODevice::Append)
        mode |= QIODevice::WriteOnly;
    if ((mode & QIODevice::WriteOnly) &&
        !(mode & (QIODevice::ReadOnly | QIODevice::Append | QIODevice::NewOnly)))
        mode |= QIODevice::Truncate;

    // The file is emptied only once it is known to be a regular one.
    const QByteArray name = QFile::encodeName(file.fileName());
    const int fd = (mode & QIODevice::WriteOnly) ? openWritten(name, openFlags(mode))
                                                 : openNow(name, openFlags(mode));
    if (fd < 0) {
        if (errno == ENXIO)
            return fail(error, notARegularFileText(), errnum);
        return failWith(error, errnum, errno);
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        const int number = errno;
        ::close(fd);
        return failWith(error, errnum, number);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return refuse(error, errnum, st.st_mode);
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 ||
        ((mode & QIODevice::Truncate) && ::ftruncate(fd, 0) != 0)) {
        const int number = errno;
        ::close(fd);
        return failWith(error, errnum, number);
    }
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(error, SystemError::fromQt(file.errorString()), errnum);
    }
    return true;
}

bool PrivateFile::mayReplace(const QString &path, mode_t *mode, QString *error, int *errnum)
{
    *mode = S_IRUSR | S_IWUSR;
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return true; // nothing there; a name that cannot be reached fails its rename
    if (S_ISREG(st.st_mode))
        *mode = st.st_mode & 0777;
    else if (!S_ISLNK(st.st_mode))
        return refuse(error, errnum, st.st_mode);
    return true;
}

bool PrivateFile::replace(const QString &path, const QByteArray &bytes, QString *error, int *errnum)
{
    const QFileInfo target(path);
    const QByteArray native = QFile::encodeName(target.absoluteFilePath());
    // What stands at the name itself: a symbolic link is not followed, so
    // a link never lends the copy its target's mode.
    mode_t keptMode;
    if (!mayReplace(target.absoluteFilePath(), &keptMode, error, errnum))
        return false;
    // mkostemp() makes the file aside readable and writable by its owner
    // only. Every system call is ours, so a failure keeps its own number.
    QByteArray aside = QFile::encodeName(target.absolutePath() + QStringLiteral("/.") +
                                         target.fileName() + QStringLiteral(".XXXXXX"));
    const int fd = ::mkostemp(aside.data(), O_CLOEXEC);
    if (fd < 0)
        return failWith(error, errnum, errno);
    auto giveUp = [&](int number) {
        ::close(fd);
        ::unlink(aside.constData());
        return failWith(error, errnum, number);
    };
    if (!writeAll(fd, bytes))
        return giveUp(errno);
    // The copy takes the place of the old file: an old file keeps its mode,
    // as every other file of ours does.
    if (keptMode != (S_IRUSR | S_IWUSR) && ::fchmod(fd, keptMode) != 0)
        return giveUp(errno);
    if (::fsync(fd) != 0)
        return giveUp(errno);
    ::close(fd);
    // rename(2) replaces the old file in one step, which QFile::rename does
    // not do.
    if (std::rename(aside.constData(), native.constData()) != 0) {
        const int number = errno;
        ::unlink(aside.constData());
        return failWith(error, errnum, number);
    }
    return true;
}
