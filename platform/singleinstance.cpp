#include "singleinstance.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Opens the lock file, made owner-only when missing. Never blocks (a FIFO
// at the path) and never follows a symbolic link.
int openLockFile(const QByteArray &path)
{
    const int fd =
        ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, 0600);
    if (fd < 0)
        return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

// A lock file that cannot be opened (no permission left on it, or a FIFO,
// a link or a device in its place) holds no lock of a running instance:
// every instance holds an open regular file. Its permissions are given back
// when it is ours, else it is removed, so that the start can go on.
bool takeOver(const QByteArray &path)
{
    struct stat st;
    if (::lstat(path.constData(), &st) != 0 || S_ISDIR(st.st_mode))
        return false;
    if (S_ISREG(st.st_mode) && ::chmod(path.constData(), 0600) == 0)
        return true;
    return ::unlink(path.constData()) == 0;
}

} // namespace

SingleInstance::SingleInstance(const QString &programName, const QString &folder)
{
    QString dir = folder;
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    QDir().mkpath(dir);
    m_path = QDir(dir).filePath(programName + QStringLiteral(".lock"));
}

SingleInstance::~SingleInstance()
{
    // The file stays: removing it would let a start that opened it just
    // before lock a file no longer in the folder, while the next start
    // makes a new one and locks that too.
    if (m_fd >= 0)
        ::close(m_fd);
}

bool SingleInstance::tryLock()
{
    if (m_fd >= 0)
        return true;
    const QByteArray path = QFile::encodeName(m_path);
    int fd = openLockFile(path);
    if (fd < 0 && takeOver(path))
        fd = openLockFile(path);
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    // The holder's process number, for whoever looks; nothing reads it.
    const QByteArray owner = QByteArray::number(qint64(::getpid())) + '\n';
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const auto written = ::write(fd, owner.constData(), owner.size());
    }
    m_fd = fd;
    return true;
}
