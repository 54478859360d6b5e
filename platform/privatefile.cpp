#include "privatefile.h"

#include "systemerror.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How many times a written file's name is looked at afresh after a
// symbolic link stood there, before the open gives up: each further time,
// something put a new link or file there between the removal and the
// creation.
constexpr int LinkAttempts = 5;

// The letters or digits that end the name of a file written aside, as
// mkstemp() makes them.
constexpr int AsideLetters = 6;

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

// Whether `entry` is a hidden file that an AsideFile of the name whose
// hidden prefix (".NAME.") is `prefix` made: the prefix and mkstemp's six
// letters or digits.
bool isAsideOf(const QByteArray &entry, const QByteArray &prefix)
{
    if (entry.size() != prefix.size() + AsideLetters || !entry.startsWith(prefix))
        return false;
    for (qsizetype i = prefix.size(); i < entry.size(); ++i) {
        const char c = entry.at(i);
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

// Removes the hidden files that writers of the name killed before their
// rename left in `folder`: only regular files of this user that no living
// writer holds locked, and only while the name still stands for the file
// that was looked at. Nothing else in the folder is opened or touched.
void removeLeftAside(const QByteArray &folder, const QByteArray &prefix)
{
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return;
    const int dfd = ::dirfd(dir);
    while (const dirent *e = ::readdir(dir)) {
        if (!isAsideOf(QByteArray(e->d_name), prefix))
            continue;
        struct stat named;
        if (::fstatat(dfd, e->d_name, &named, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(named.st_mode) || named.st_uid != ::geteuid())
            continue;
        const int fd = ::openat(dfd, e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat held;
        if (::fstat(fd, &held) == 0 && held.st_dev == named.st_dev && held.st_ino == named.st_ino &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(dfd, e->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            held.st_dev == named.st_dev && held.st_ino == named.st_ino)
            ::unlinkat(dfd, e->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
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

bool PrivateFile::writeAll(int fd, const QByteArray &bytes, int *errnum)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            *errnum = errno;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

bool PrivateFile::replace(const QString &path, const QByteArray &bytes, QString *error, int *errnum)
{
    AsideFile file(path);
    if (!file.open(error, errnum))
        return false;
    file.write(bytes);
    return file.commit(error, errnum);
}

// AsideFile ------------------------------------------------------------------

AsideFile::AsideFile(QString path) : m_path(std::move(path)) {}

AsideFile::~AsideFile()
{
    discard();
}

bool AsideFile::open(QString *error, int *errnum)
{
    discard();
    const QFileInfo target(m_path);
    // What stands at the name itself: a symbolic link is not followed, so
    // a link never lends the new file its target's mode.
    mode_t mode;
    if (!PrivateFile::mayReplace(target.absoluteFilePath(), &mode, error, errnum))
        return false;
    const QByteArray prefix = '.' + QFile::encodeName(target.fileName()) + '.';
    const QByteArray folder = QFile::encodeName(target.absolutePath());
    // The hidden name must fit, whether the file gets it now or only when
    // it is whole: a name too long says so before anything is written.
    const long nameMax = ::pathconf(folder.constData(), _PC_NAME_MAX);
    if (prefix.size() + AsideLetters > (nameMax > 0 ? nameMax : NAME_MAX))
        return failWith(error, errnum, ENAMETOOLONG);
    removeLeftAside(folder, prefix);
    m_hiddenPrefix = folder + '/' + prefix;
    // A file without a name where the file system makes one: a writer
    // killed before it is whole leaves nothing at all. Elsewhere mkostemp()
    // makes it under its hidden name. Either is readable and writable by
    // its owner only, and every system call is ours, so a failure keeps
    // its own number.
    int fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        QByteArray aside = m_hiddenPrefix + QByteArray(AsideLetters, 'X');
        fd = ::mkostemp(aside.data(), O_CLOEXEC);
        if (fd >= 0)
            m_aside = aside;
    }
    if (fd < 0)
        return failWith(error, errnum, errno);
    // Held while it is written, so that no other writer of the name takes
    // it for one left by a killed run. A file system without such locks
    // still writes.
    ::flock(fd, LOCK_EX | LOCK_NB);
    m_fd = fd;
    m_writeError = 0;
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    return true;
}

bool AsideFile::giveHiddenName()
{
    if (!m_aside.isEmpty())
        return true;
    // Linked in under a hidden name of mkostemp()'s kind, still locked.
    static const char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray name = m_hiddenPrefix;
        for (int i = 0; i < AsideLetters; ++i)
            name += Letters[QRandomGenerator::system()->bounded(int(sizeof Letters) - 1)];
        int linked =
            ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW);
        if (linked != 0 && errno == ENOENT) // no /proc: only some users may do this
            linked = ::linkat(m_fd, "", AT_FDCWD, name.constData(), AT_EMPTY_PATH);
        if (linked == 0) {
            m_aside = name;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

qint64 AsideFile::readData(char *, qint64)
{
    return -1;
}

qint64 AsideFile::writeData(const char *data, qint64 size)
{
    if (m_fd < 0 || m_writeError != 0)
        return -1;
    int number = 0;
    if (!PrivateFile::writeAll(m_fd, QByteArray::fromRawData(data, size), &number)) {
        m_writeError = number;
        setErrorString(SystemError::text(number));
        return -1;
    }
    return size;
}

bool AsideFile::commit(QString *error, int *errnum)
{
    if (m_fd < 0)
        return failWith(error, errnum, EBADF);
    const auto giveUp = [&](int number) {
        discard();
        return failWith(error, errnum, number);
    };
    if (m_writeError != 0)
        return giveUp(m_writeError);
    // The name is looked at again: what stands there now decides the mode.
    const QString target = QFileInfo(m_path).absoluteFilePath();
    mode_t keptMode;
    if (!PrivateFile::mayReplace(target, &keptMode, error, errnum)) {
        discard();
        return false;
    }
    if (keptMode != (S_IRUSR | S_IWUSR) && ::fchmod(m_fd, keptMode) != 0)
        return giveUp(errno);
    if (::fsync(m_fd) != 0 || !giveHiddenName())
        return giveUp(errno);
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0)
        return giveUp(errno);
    // rename(2) replaces the old file in one step, over a symbolic link
    // too (never the file it points at); QFile::rename does not.
    if (std::rename(m_aside.constData(), QFile::encodeName(target).constData()) != 0)
        return giveUp(errno);
    m_aside.clear();
    QIODevice::close();
    return true;
}

void AsideFile::discard()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_aside.isEmpty())
        ::unlink(m_aside.constData());
    m_aside.clear();
    if (isOpen())
        QIODevice::close();
}
