#include "singleinstance.h"

#include "systemerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Never blocks (a FIFO put at the name meanwhile), never follows a symbolic
// link, never makes a terminal the program's own; made owner-only when
// missing.
constexpr int OpenFlags = O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY;
constexpr int FolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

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

SingleInstance::Attempt cannotCreate(const QString &path, int error)
{
    return unusable(
        QStringLiteral("No se puede crear el archivo de bloqueo \"%1\": %2. Compruebe "
                       "que la carpeta \"%3\" exista y que el usuario pueda escribir "
                       "en ella, y vuelva a ejecutar el programa.")
            .arg(shown(path), SystemError::text(error), shown(QFileInfo(path).absolutePath())));
}

SingleInstance::Attempt folderRefused(const QString &folder, const QString &why,
                                      const QString &remedy)
{
    return unusable(QStringLiteral("No se puede usar la carpeta \"%1\" para el archivo de "
                                   "bloqueo: %2. %3 y vuelva a ejecutar el programa.")
                        .arg(shown(folder), why, remedy));
}

// A folder in which only the user can make, remove or rename a file: what
// stands there is the user's own doing.
bool isUsersOwn(const struct stat &st)
{
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

QString homeFolder()
{
    const QString home = qEnvironmentVariable("HOME");
    if (QDir::isAbsolutePath(home))
        return home;
    const passwd *entry = ::getpwuid(::geteuid());
    if (entry && entry->pw_dir && entry->pw_dir[0] == '/')
        return QFile::decodeName(entry->pw_dir);
    return {};
}

// Makes the folders of `path` that are missing, the last one included, each
// for its owner only (as "mkdir -p -m 700"); 0, or the number of the first
// failure.
int makeOwnerOnly(const QByteArray &path)
{
    for (qsizetype end = path.indexOf('/', 1);; end = path.indexOf('/', end + 1)) {
        const QByteArray folder = end < 0 ? path : path.left(end);
        if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
            return errno;
        if (end < 0)
            return 0;
    }
}

} // namespace

QString SingleInstance::userFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    struct stat st = {};
    if (QDir::isAbsolutePath(runtime) &&
        ::lstat(QFile::encodeName(runtime).constData(), &st) == 0 && isUsersOwn(st))
        return QDir::cleanPath(runtime);
    // No runtime folder of the user's own (none named, as in a login
    // without a desktop session, or one that another user made or may
    // write in): a folder in the user's home, which no other user reaches.
    QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (!QDir::isAbsolutePath(cache)) {
        const QString home = homeFolder();
        if (home.isEmpty())
            return {};
        cache = home + QStringLiteral("/.cache");
    }
    return QDir::cleanPath(cache + QStringLiteral("/zel"));
}

SingleInstance::SingleInstance(const QString &programName, const QString &folder)
    : m_checked(folder.isEmpty())
{
    const QString dir = m_checked ? userFolder() : QFileInfo(folder).absoluteFilePath();
    if (!dir.isEmpty())
        m_path = QDir::cleanPath(dir + u'/' + programName + QStringLiteral(".lock"));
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
    if (m_path.isEmpty()) {
        return unusable(
            QStringLiteral("No se puede crear el archivo de bloqueo: no se sabe cuál es "
                           "la carpeta personal del usuario. Defina la variable HOME "
                           "y vuelva a ejecutar el programa."));
    }
    const QString folder = QFileInfo(m_path).absolutePath();
    const QByteArray folderName = QFile::encodeName(folder);
    int made = 0;
    if (m_checked)
        made = makeOwnerOnly(folderName);
    else
        QDir().mkpath(folder);
    const int dirFd =
        made == 0 ? ::open(folderName.constData(), FolderFlags | (m_checked ? O_NOFOLLOW : 0)) : -1;
    // The folder is looked at once it is open, and the lock file is opened
    // in that open folder: a folder put at its name after the look is never
    // the one used.
    struct stat st = {};
    if (dirFd < 0) {
        const int error = made != 0 ? made : errno;
        if (m_checked && ::lstat(folderName.constData(), &st) == 0 && S_ISLNK(st.st_mode)) {
            return folderRefused(folder, QStringLiteral("es un enlace simbólico"),
                                 QStringLiteral("Elimínelo"));
        }
        return cannotCreate(m_path, error);
    }
    if (m_checked && (::fstat(dirFd, &st) != 0 || !isUsersOwn(st))) {
        ::close(dirFd);
        if (st.st_uid != ::geteuid()) {
            return folderRefused(folder, QStringLiteral("pertenece a otro usuario"),
                                 QStringLiteral("Elimínela o cámbiele el nombre"));
        }
        return folderRefused(
            folder, QStringLiteral("otros usuarios pueden escribir en ella"),
            QStringLiteral("Permita escribir en ella solo a su dueño (chmod 700)"));
    }
    const Attempt attempt = lockIn(dirFd);
    ::close(dirFd);
    return attempt;
}

SingleInstance::Attempt SingleInstance::lockIn(int dirFd)
{
    const QByteArray name = QFile::encodeName(QFileInfo(m_path).fileName());
    const QString folder = QFileInfo(m_path).absolutePath();
    // What is no regular file at the name is refused before it is opened (a
    // device is never opened) and never removed: a start that removed it
    // could remove the file another start had just made and locked there,
    // and both ran. Every running instance holds an open regular file.
    struct stat st = {};
    if (::fstatat(dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(st.st_mode))
        return notAFile(m_path, st.st_mode);
    int fd = ::openat(dirFd, name.constData(), OpenFlags, 0600);
    if (fd < 0 && errno == EACCES) {
        // A lock file of ours left without permission gets it back (never
        // through a link put there meanwhile).
        if (::fchmodat(dirFd, name.constData(), 0600, AT_SYMLINK_NOFOLLOW) == 0)
            fd = ::openat(dirFd, name.constData(), OpenFlags, 0600);
        else
            errno = EACCES;
    }
    if (fd < 0) {
        const int error = errno;
        if (::fstatat(dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            return cannotCreate(m_path, error);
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
    // Another user's file, opened because its owner let everyone write it:
    // its owner could hold it and so stop every start of this user.
    if (st.st_uid != ::geteuid()) {
        ::close(fd);
        return unusable(QStringLiteral("No se puede usar el archivo de bloqueo \"%1\": pertenece "
                                       "a otro usuario. Elimínelo y vuelva a ejecutar el "
                                       "programa.")
                            .arg(shown(m_path)));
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
