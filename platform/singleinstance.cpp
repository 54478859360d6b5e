#include "singleinstance.h"

#include "systemerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Never blocks (a FIFO put at the name meanwhile), never follows a symbolic
// link, never makes a terminal the program's own; made owner-only when
// missing.
constexpr int OpenFlags = O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY;

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

SingleInstance::Attempt unusable(const QString &problem)
{
    return {SingleInstance::Attempt::Unusable, problem};
}

// What stands at the lock's name in place of a regular file, and what the
// user does with it.
SingleInstance::Attempt notAFile(const QString &path, mode_t mode)
{
    QString what = QStringLiteral("un archivo especial");
    QString remedy = QStringLiteral("Elimínelo");
    if (S_ISDIR(mode)) {
        what = QStringLiteral("una carpeta");
        remedy = QStringLiteral("Elimínela o cámbiele el nombre");
    } else if (S_ISLNK(mode)) {
        what = QStringLiteral("un enlace simbólico");
    } else if (S_ISFIFO(mode)) {
        what = QStringLiteral("una tubería con nombre (FIFO)");
        remedy = QStringLiteral("Elimínela");
    } else if (S_ISCHR(mode) || S_ISBLK(mode)) {
        what = QStringLiteral("un dispositivo");
    } else if (S_ISSOCK(mode)) {
        what = QStringLiteral("un socket");
    }
    return unusable(QStringLiteral("No se puede usar el archivo de bloqueo \"%1\": en su lugar hay "
                                   "%2. %3 y vuelva a ejecutar el programa.")
                        .arg(shown(path), what, remedy));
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
    m_path =
        QFileInfo(QDir(dir).filePath(programName + QStringLiteral(".lock"))).absoluteFilePath();
}

SingleInstance::~SingleInstance()
{
    // The file stays: removing it would let a start that opened it just
    // before lock a file no longer in the folder, while the next start
    // makes a new one and locks that too.
    if (m_fd >= 0)
        ::close(m_fd);
}

SingleInstance::Attempt SingleInstance::tryLock()
{
    if (m_fd >= 0)
        return {Attempt::Locked, {}};
    const QByteArray path = QFile::encodeName(m_path);
    const QString folder = QFileInfo(m_path).absolutePath();
    // What is no regular file at the name is refused before it is opened (a
    // device is never opened) and never removed: a start that removed it
    // could remove the file another start had just made and locked there,
    // and both ran. Every running instance holds an open regular file.
    struct stat st = {};
    if (::lstat(path.constData(), &st) == 0 && !S_ISREG(st.st_mode))
        return notAFile(m_path, st.st_mode);
    int fd = ::open(path.constData(), OpenFlags, 0600);
    if (fd < 0 && errno == EACCES) {
        // A lock file of ours left without permission gets it back (never
        // through a link put there meanwhile).
        if (::fchmodat(AT_FDCWD, path.constData(), 0600, AT_SYMLINK_NOFOLLOW) == 0)
            fd = ::open(path.constData(), OpenFlags, 0600);
        else
            errno = EACCES;
    }
    if (fd < 0) {
        const int error = errno;
        if (::lstat(path.constData(), &st) != 0) {
            return unusable(
                QStringLiteral("No se puede crear el archivo de bloqueo \"%1\": %2. Compruebe que "
                               "la carpeta \"%3\" exista y que el usuario pueda escribir en ella, "
                               "y vuelva a ejecutar el programa.")
                    .arg(shown(m_path), SystemError::text(error), shown(folder)));
        }
        if (!S_ISREG(st.st_mode))
            return notAFile(m_path, st.st_mode);
        return unusable(QStringLiteral("No se puede abrir el archivo de bloqueo \"%1\": %2. "
                                       "Elimínelo o permita al usuario leerlo y escribirlo, y "
                                       "vuelva a ejecutar el programa.")
                            .arg(shown(m_path), SystemError::text(error)));
    }
    // Something put at the name between the look and the opening.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return notAFile(m_path, st.st_mode);
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            return {Attempt::Running, {}};
        return unusable(QStringLiteral("No se puede bloquear el archivo \"%1\": %2. Compruebe que "
                                       "la carpeta \"%3\" admita bloqueos de archivos y vuelva a "
                                       "ejecutar el programa.")
                            .arg(shown(m_path), SystemError::text(error), shown(folder)));
    }
    // The holder's process number, for whoever looks; nothing reads it.
    const QByteArray owner = QByteArray::number(qint64(::getpid())) + '\n';
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const auto written = ::write(fd, owner.constData(), owner.size());
    }
    m_fd = fd;
    return {Attempt::Locked, {}};
}
