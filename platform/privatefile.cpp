#include "privatefile.h"

#include "systemerror.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QRandomGenerator>
#include <acl/libacl.h>
#include <algorithm>
#include <attr/error_context.h>
#include <attr/libattr.h>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <iterator>
#include <string_view>
#include <sys/acl.h>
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

// What every file written aside carries between the name it is written for
// and its letters: ".NAME.~qv935aside~XXXXXX". No file a person names by
// hand carries it by chance, so a file without it is never taken for one
// that a killed writer left, and never removed.
constexpr char AsideMark[] = ".~qv935aside~";
constexpr qsizetype AsideMarkSize = sizeof AsideMark - 1;

// How many hidden names a writer tries before it gives up: each further
// one, another writer took the name first or a cleanup took the file.
constexpr int NameAttempts = 100;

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

// What stands at `name`, looked at without following a symbolic link:
// *st, with st_mode 0 when nothing does. Only "no such file" means that
// nothing stands there: a look that fails otherwise (an input/output error,
// no memory, a folder on the way the user may not search) leaves it
// unknown, and a file made as if the name were free would drop the owner
// and access rules of the one it replaces. False with the reason then.
bool lookAt(const QByteArray &name, struct stat *st, QString *error, int *errnum)
{
    if (::lstat(name.constData(), st) == 0)
        return true;
    if (errno != ENOENT)
        return failWith(error, errnum, errno);
    st->st_mode = 0;
    return true;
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

// Whether `entry` is a hidden file that an AsideFile made, for whatever
// name: a dot, the name, the mark and mkstemp's six letters or digits.
bool isAside(const QByteArray &entry)
{
    const qsizetype letters = entry.size() - AsideLetters;
    const qsizetype mark = letters - AsideMarkSize;
    if (mark < 2 || !entry.startsWith('.') ||
        std::memcmp(entry.constData() + mark, AsideMark, AsideMarkSize) != 0)
        return false;
    for (qsizetype i = letters; i < entry.size(); ++i) {
        const char c = entry.at(i);
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

// Whether the descriptor `fd`, opened on the entry `name` of the folder
// `dfd`, may be removed as a leftover: it is what was looked at (`named`),
// no living writer holds it locked, and the name still stands for it. The
// lock taken here is held until `fd` is closed.
bool isLeftOver(int dfd, const char *name, int fd, const struct stat &named)
{
    struct stat held, again;
    return ::fstat(fd, &held) == 0 && held.st_dev == named.st_dev && held.st_ino == named.st_ino &&
           ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
           ::fstatat(dfd, name, &again, AT_SYMLINK_NOFOLLOW) == 0 && held.st_dev == again.st_dev &&
           held.st_ino == again.st_ino;
}

// The endings of the files a writer leaves beside the file it makes in
// its hidden folder: the database engine's journal, write-ahead log and
// its shared memory.
constexpr const char *CompanionEndings[] = {"-journal", "-wal", "-shm"};

// Whether `entry`, in a hidden build folder, is a name a build makes
// there: the database's, or the database's with one of its companions'
// endings.
bool isBuiltThere(const char *entry)
{
    constexpr std::string_view built = AsideFolder::BuiltName;
    const std::string_view name(entry);
    if (!name.starts_with(built))
        return false;
    const std::string_view ending = name.substr(built.size());
    return ending.empty() || std::find(std::begin(CompanionEndings), std::end(CompanionEndings),
                                       ending) != std::end(CompanionEndings);
}

// Whether the marked entry `entry` is a folder's name that a build of the
// database takes (".QV935.db.~qv935aside~XXXXXX"). A folder's name is
// anybody's to give: one marked for any other name is none of ours.
bool isDatabaseBuildFolder(const QByteArray &entry)
{
    const QByteArray prefix = QByteArray(".") + AsideFolder::BuiltName + AsideMark;
    return entry.size() == prefix.size() + AsideLetters && entry.startsWith(prefix);
}

// Removes what a build left in its hidden folder `fd`, the folder `name`
// of `dfd`, and then the folder. A build leaves only the database and its
// companions there, regular files of its user: a folder that holds
// anything else (a file of another name, a folder, a link, a file of
// another user's) is no build's alone, and keeps all it holds. What is in
// it is looked at, never opened.
void removeFolderOfOurs(int dfd, const char *name, int fd)
{
    const int listed = ::dup(fd);
    if (listed < 0)
        return;
    DIR *dir = ::fdopendir(listed);
    if (!dir) {
        ::close(listed);
        return;
    }
    QList<QByteArray> made;
    bool onlyMade = true;
    while (const dirent *e = ::readdir(dir)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
            continue;
        struct stat st;
        onlyMade = isBuiltThere(e->d_name) &&
                   ::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
                   st.st_uid == ::geteuid();
        if (!onlyMade)
            break;
        made.append(QByteArray(e->d_name));
    }
    ::closedir(dir);
    if (!onlyMade)
        return;
    for (const QByteArray &file : std::as_const(made))
        ::unlinkat(fd, file.constData(), 0);
    // Stays where anything came into it meanwhile.
    ::unlinkat(dfd, name, AT_REMOVEDIR);
}

// Removes the hidden files that writers killed before their rename left in
// `folder`, whatever name they were written for: a name written once (a
// PDF's carries its spool number) is never written again to clear them.
// Only files with the mark, regular files of this user that no living
// writer holds locked, and only while the name still stands for the file
// that was looked at. So too the hidden folders in which a killed build
// was making the database (AsideFolder), marked for its name alone and
// owner-only as the build made them, with what it left in them
// (removeFolderOfOurs: the database and its companions alone). The
// set-group-ID and sticky bits do not count, as neither lets anyone else
// in: a folder made in one shared by a group takes the first whatever its
// maker asks.
// Nothing else in the folder is opened or touched.
void removeLeftAside(const QByteArray &folder)
{
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return;
    const int dfd = ::dirfd(dir);
    while (const dirent *e = ::readdir(dir)) {
        if (!isAside(QByteArray(e->d_name)))
            continue;
        struct stat named;
        if (::fstatat(dfd, e->d_name, &named, AT_SYMLINK_NOFOLLOW) != 0 ||
            named.st_uid != ::geteuid())
            continue;
        constexpr int Flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
        if (S_ISDIR(named.st_mode)) {
            if ((named.st_mode & 07777 & ~(S_ISGID | S_ISVTX)) != S_IRWXU ||
                !isDatabaseBuildFolder(QByteArray(e->d_name)))
                continue;
            const int fd = ::openat(dfd, e->d_name, O_RDONLY | O_DIRECTORY | Flags);
            if (fd < 0)
                continue;
            if (isLeftOver(dfd, e->d_name, fd, named))
                removeFolderOfOurs(dfd, e->d_name, fd);
            ::close(fd); // the lock goes only once the folder has
            continue;
        }
        if (!S_ISREG(named.st_mode))
            continue;
        // Open for writing where the user may: a file system that carries
        // out these locks as whole-file locks of fcntl's kind (NFS) grants
        // an exclusive one only to a descriptor open for writing. A
        // leftover the user may only read (the mode of a read-only file it
        // was to replace) is opened for reading; where its lock is then
        // refused, it stays, as one a living writer holds.
        int fd = ::openat(dfd, e->d_name, O_RDWR | Flags);
        if (fd < 0 && errno == EACCES)
            fd = ::openat(dfd, e->d_name, O_RDONLY | Flags);
        if (fd < 0)
            continue;
        if (isLeftOver(dfd, e->d_name, fd, named))
            ::unlinkat(dfd, e->d_name, 0);
        ::close(fd); // the lock goes only once the file has
    }
    ::closedir(dir);
}

// Locks a hidden file just made under `name` and tells whether it is still
// ours: in the instant between its making and its lock, another writer's
// cleanup may have taken it for a leftover and removed it. Waits for such a
// cleanup, which holds the lock only while it removes the file. A file
// system without such locks keeps the file as it is.
bool lockMade(int fd, const QByteArray &name)
{
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR)
            return true;
    }
    struct stat held, named;
    return ::fstat(fd, &held) == 0 && ::lstat(name.constData(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// Makes a new owner-only file, or folder where `folder`, under a hidden
// name `prefix` + letters and locks it; its descriptor, and its name in
// *made; -1 with errno.
int makeHidden(const QByteArray &prefix, QByteArray *made, bool folder = false)
{
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        QByteArray name = prefix + QByteArray(AsideLetters, 'X');
        int fd;
        if (folder) {
            if (!::mkdtemp(name.data()))
                return -1;
            fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            // Gone before it could be opened: another writer's cleanup took
            // it, still unlocked, for one a killed writer left. Another name.
            if (fd < 0 && errno == ENOENT)
                continue;
            if (fd < 0) {
                const int number = errno;
                ::rmdir(name.constData());
                errno = number;
                return -1;
            }
        } else {
            fd = ::mkostemp(name.data(), O_CLOEXEC);
            if (fd < 0)
                return -1;
        }
        if (lockMade(fd, name)) {
            *made = name;
            return fd;
        }
        ::close(fd); // removed meanwhile: another name
    }
    errno = EEXIST;
    return -1;
}

// The folder of `path` and the start of the hidden names beside it
// (".NAME.~qv935aside~"). A hidden name must fit: false with
// ENAMETOOLONG where it would not, said before anything is written.
bool hiddenNamesOf(const QString &path, QByteArray *folder, QByteArray *prefix, QString *error,
                   int *errnum)
{
    const QFileInfo target(path);
    *prefix = '.' + QFile::encodeName(target.fileName()) + AsideMark;
    *folder = QFile::encodeName(target.absolutePath());
    const long nameMax = ::pathconf(folder->constData(), _PC_NAME_MAX);
    if (prefix->size() + AsideLetters > (nameMax > 0 ? nameMax : NAME_MAX))
        return failWith(error, errnum, ENAMETOOLONG);
    return true;
}

// Copies all that `from` holds into `to`, from the start; false with
// errno.
bool copyAll(int from, int to)
{
    char buffer[65536];
    for (off_t offset = 0;;) {
        const ssize_t got = ::pread(from, buffer, sizeof buffer, offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return got == 0;
        int number = 0;
        if (!PrivateFile::writeAll(to, QByteArray::fromRawData(buffer, got), &number)) {
            errno = number;
            return false;
        }
        offset += got;
    }
}

// For a file whose protection is honoured: whether the user may write the
// regular file at `name`, as the system would let it be written in place.
bool mayWrite(const QByteArray &name, QString *error, int *errnum)
{
    if (::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0)
        return failWith(error, errnum, errno);
    return true;
}

// Gives the new file `fd` the owner and group of the file `old` it
// replaces: a file of another user stays that user's (only root may give
// it so), and a group the mode lets in stays the file's group. False with
// errno when the system refuses.
bool keepOwner(int fd, const struct stat &old)
{
    struct stat mine;
    if (::fstat(fd, &mine) != 0)
        return false;
    uid_t owner = uid_t(-1);
    gid_t group = gid_t(-1);
    if (old.st_uid != mine.st_uid) {
        owner = old.st_uid;
        group = old.st_gid;
    } else if ((old.st_mode & S_IRWXG) && old.st_gid != mine.st_gid) {
        group = old.st_gid;
    }
    return (owner == uid_t(-1) && group == gid_t(-1)) || ::fchown(fd, owner, group) == 0;
}

// The attributes a replaced file carries over: the user's own (user.*).
// Security labels are the system's to give the new file, and the ACL goes
// through its own library.
int isUserAttribute(const char *name, struct error_context *)
{
    return std::strncmp(name, "user.", 5) == 0;
}

// What attr_copy_fd() reports: the number of its first failing call.
struct CopyFailure : error_context
{
    int number = 0;
};

void noteCopyFailure(struct error_context *context, const char *, ...)
{
    auto *failure = static_cast<CopyFailure *>(context);
    if (failure->number == 0)
        failure->number = errno != 0 ? errno : EIO;
}

bool unsupported(int number)
{
    return number == EOPNOTSUPP || number == ENOTSUP || number == ENOSYS;
}

// Gives the new file `to` the access rules of the file `from` it replaces:
// its ACL (a colleague let in, or kept out, stays so) and its user
// attributes. A file system that keeps neither has none to carry. False
// with errno when one that `from` carries cannot be set on `to`.
bool carryAccessRules(int from, int to)
{
    if (acl_t acl = acl_get_fd(from)) {
        // An ACL that says no more than the mode is set too, so that the
        // new file drops what the folder's default ACL gave it; only one
        // that says more is a rule that must not be lost.
        const bool extended = acl_equiv_mode(acl, nullptr) != 0;
        const int set = acl_set_fd(to, acl);
        const int number = errno;
        acl_free(acl);
        if (set != 0 && extended) {
            errno = number;
            return false;
        }
    } else if (!unsupported(errno)) {
        return false;
    }
    CopyFailure failure;
    failure.error = noteCopyFailure;
    failure.quote = nullptr;
    failure.quote_free = nullptr;
    errno = 0;
    if (attr_copy_fd("", from, "", to, isUserAttribute, &failure) != 0) {
        errno = failure.number != 0 ? failure.number : EIO;
        return false;
    }
    return true;
}

// Carries the access rules of the regular file `old`, which stands at
// `name`, to the new file `to`; false with errno when the file at the name
// is no longer the one looked at, or a rule cannot be carried.
bool keepAccessRules(const QByteArray &name, const struct stat &old, int to)
{
    const int from = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (from < 0)
        return false;
    struct stat held;
    bool kept = ::fstat(from, &held) == 0;
    if (kept && (held.st_dev != old.st_dev || held.st_ino != old.st_ino)) {
        errno = EAGAIN; // replaced meanwhile: what stands there now was not looked at
        kept = false;
    }
    kept = kept && carryAccessRules(from, to);
    const int number = errno;
    ::close(from);
    errno = number;
    return kept;
}

// Gives the file `from` the name `to` where nothing stands there; false
// with errno (EEXIST when something does).
bool takeFreeName(const QByteArray &from, const QByteArray &name)
{
    // In one step where the file system can, else (NFS keeps no such
    // rename) by a second link, which is as much one step there: either
    // fails when anything stands at the name, a link to nothing too.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, name.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && !unsupported(errno))
        return false;
    if (::link(from.constData(), name.constData()) != 0) {
        if (errno != EPERM && !unsupported(errno))
            return false;
        // A file system with neither (some FUSE or SMB mounts) still gets
        // the file, by a look and a rename, as before either was used:
        // there, two writers at once may both find the name free.
        struct stat st;
        if (::lstat(name.constData(), &st) == 0) {
            errno = EEXIST;
            return false;
        }
        return errno == ENOENT && std::rename(from.constData(), name.constData()) == 0;
    }
    // The first name goes; the file keeps the name it took. A process
    // killed in between leaves the first name, which the next cleanup
    // removes as any other leftover.
    ::unlink(from.constData());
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

bool PrivateFile::mayReplace(const QString &path, mode_t *mode, QString *error, int *errnum,
                             struct stat *found)
{
    *mode = S_IRUSR | S_IWUSR;
    struct stat st;
    if (!lookAt(QFile::encodeName(path), &st, error, errnum))
        return false;
    if (S_ISREG(st.st_mode))
        *mode = st.st_mode & 0777;
    else if (st.st_mode != 0 && !S_ISLNK(st.st_mode))
        return refuse(error, errnum, st.st_mode);
    if (found)
        *found = st;
    return true;
}

bool PrivateFile::makeFolder(const QString &folder, QString *error, int *errnum)
{
    const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    const QByteArray name = QFile::encodeName(clean);
    struct stat st;
    if (::stat(name.constData(), &st) == 0)
        return S_ISDIR(st.st_mode) || failWith(error, errnum, ENOTDIR);
    if (errno != ENOENT)
        return failWith(error, errnum, errno);
    const QString parent = QFileInfo(clean).path();
    if (parent != clean && !makeFolder(parent, error, errnum))
        return false;
    if (::mkdir(name.constData(), 0777) == 0)
        return true;
    // Another run may make it meanwhile: a folder there is all that is asked.
    const int number = errno;
    if (number == EEXIST && ::stat(name.constData(), &st) == 0 && S_ISDIR(st.st_mode))
        return true;
    return failWith(error, errnum, number == EEXIST ? ENOTDIR : number);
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

bool PrivateFile::readAll(int fd, QByteArray *bytes, int *errnum, qint64 limit)
{
    bytes->clear();
    const auto failed = [&](int number) {
        bytes->clear();
        *errnum = number;
        return false;
    };
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return failed(errno);
    if (limit >= 0 && st.st_size > limit)
        return failed(EFBIG);
    if (st.st_size > 0)
        bytes->reserve(qsizetype(st.st_size) + 1);
    char buffer[65536];
    for (;;) {
        size_t wanted = sizeof buffer;
        if (limit >= 0)
            wanted = std::min(wanted, size_t(limit + 1 - bytes->size()));
        const ssize_t n = ::read(fd, buffer, wanted);
        if (n < 0 && errno == EINTR)
            continue;
        // A regular file never asks to be read again later: a descriptor
        // left non-blocking that says so has failed to give its bytes.
        if (n < 0)
            return failed(errno == EAGAIN ? EIO : errno);
        if (n == 0)
            return true;
        bytes->append(buffer, n);
        if (limit >= 0 && bytes->size() > limit)
            return failed(EFBIG);
    }
}

bool PrivateFile::read(const QString &path, QByteArray *bytes, QString *error, int *errnum,
                       qint64 limit)
{
    bytes->clear();
    QFile file(path);
    if (!open(file, QIODevice::ReadOnly, error, errnum))
        return false;
    int number = 0;
    if (!readAll(file.handle(), bytes, &number, limit))
        return failWith(error, errnum, number);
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

bool PrivateFile::create(const QString &path, const QByteArray &bytes, QString *error, int *errnum)
{
    AsideFile file(path, AsideFile::Existing::Kept);
    if (!file.open(error, errnum))
        return false;
    file.write(bytes);
    return file.commit(error, errnum);
}

bool PrivateFile::replaceWritable(const QString &path, const QByteArray &bytes, QString *error,
                                  int *errnum)
{
    AsideFile file(path, AsideFile::Existing::Honoured);
    if (!file.open(error, errnum))
        return false;
    file.write(bytes);
    return file.commit(error, errnum);
}

// AsideFile ------------------------------------------------------------------

AsideFile::AsideFile(QString path, Existing existing)
    : m_path(std::move(path)), m_existing(existing)
{}

AsideFile::~AsideFile()
{
    discard();
}

bool AsideFile::mayTakeName(const QString &target, mode_t *mode, struct stat *old, QString *error,
                            int *errnum) const
{
    const QByteArray name = QFile::encodeName(target);
    old->st_mode = 0;
    if (m_existing == Existing::Kept) {
        *mode = S_IRUSR | S_IWUSR;
        struct stat st;
        if (!lookAt(name, &st, error, errnum))
            return false;
        return st.st_mode == 0 || failWith(error, errnum, EEXIST);
    }
    // One look decides both the mode and the owner and access rules that
    // the new file keeps: a second look could fail where the first did not.
    struct stat found;
    if (!PrivateFile::mayReplace(target, mode, error, errnum, &found))
        return false;
    if (m_existing == Existing::Honoured && S_ISREG(found.st_mode)) {
        *old = found;
        return mayWrite(name, error, errnum);
    }
    return true;
}

bool AsideFile::open(QString *error, int *errnum)
{
    discard();
    const QFileInfo target(m_path);
    // What stands at the name itself: a symbolic link is not followed, so
    // a link never lends the new file its target's mode.
    mode_t mode;
    struct stat old;
    if (!mayTakeName(target.absoluteFilePath(), &mode, &old, error, errnum))
        return false;
    // The hidden name must fit, whether the file gets it now or only when
    // it is whole.
    QByteArray folder, prefix;
    if (!hiddenNamesOf(m_path, &folder, &prefix, error, errnum))
        return false;
    removeLeftAside(folder);
    m_hiddenPrefix = folder + '/' + prefix;
    // A file without a name where the file system makes one: a writer
    // killed before it is whole leaves nothing at all. It is opened for
    // reading too, so that its bytes can be copied to a named file where
    // it cannot be linked in. Elsewhere mkostemp() makes it under its
    // hidden name. Either is readable and writable by its owner only, and
    // every system call is ours, so a failure keeps its own number.
    int fd = ::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd >= 0) {
        // Locked before it has a name: no other writer's cleanup ever
        // takes it for a leftover.
        while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
        }
    } else if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) {
        fd = makeHidden(m_hiddenPrefix, &m_aside);
    }
    if (fd < 0)
        return failWith(error, errnum, errno);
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
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        QByteArray name = m_hiddenPrefix;
        for (int i = 0; i < AsideLetters; ++i)
            name += Letters[QRandomGenerator::system()->bounded(int(sizeof Letters) - 1)];
        int linked =
            ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW);
        if (linked != 0 && errno != EEXIST) // no /proc: only some users may do this
            linked = ::linkat(m_fd, "", AT_FDCWD, name.constData(), AT_EMPTY_PATH);
        if (linked == 0) {
            m_aside = name;
            return true;
        }
        if (errno != EEXIST)
            return copyToHiddenFile();
    }
    return false;
}

bool AsideFile::copyToHiddenFile()
{
    // Neither way of linking a file without a name in is open to every
    // process (a confined one has no /proc, and older systems let only the
    // privileged link by descriptor): the bytes go to a file named from
    // the start, as where the file system makes no files without a name.
    QByteArray name;
    const int named = makeHidden(m_hiddenPrefix, &name);
    if (named < 0)
        return false;
    if (!copyAll(m_fd, named)) {
        const int number = errno;
        ::unlink(name.constData());
        ::close(named);
        errno = number;
        return false;
    }
    ::close(m_fd);
    m_fd = named;
    m_aside = name;
    return true;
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
    // The name is looked at again: what stands there now decides the mode
    // (and, for a file whose protection is honoured, whether it may go).
    const QString target = QFileInfo(m_path).absoluteFilePath();
    mode_t keptMode;
    struct stat old;
    if (!mayTakeName(target, &keptMode, &old, error, errnum)) {
        discard();
        return false;
    }
    if (!giveHiddenName())
        return giveUp(errno);
    // What could not be kept of the file replaced is told as such: the
    // system's reason alone ("Permiso denegado") would read as if the user
    // could not write the file.
    const auto notKept = [&](const QString &what, int number) {
        discard();
        return fail(error, what + QStringLiteral(": ") + SystemError::text(number), errnum, number);
    };
    if (S_ISREG(old.st_mode) && !keepOwner(m_fd, old))
        return notKept(QStringLiteral("no se pudo conservar el dueño del archivo"), errno);
    if (keptMode != (S_IRUSR | S_IWUSR) && ::fchmod(m_fd, keptMode) != 0)
        return giveUp(errno);
    if (S_ISREG(old.st_mode) && !keepAccessRules(QFile::encodeName(target), old, m_fd))
        return notKept(QStringLiteral("no se pudieron conservar las reglas de acceso del archivo"),
                       errno);
    if (::fsync(m_fd) != 0)
        return giveUp(errno);
    // rename(2) replaces the old file in one step, over a symbolic link
    // too (never the file it points at); QFile::rename does not. The
    // hidden file stays locked until it has taken the name: no other
    // writer's cleanup takes it for a leftover meanwhile.
    const QByteArray name = QFile::encodeName(target);
    if (m_existing == Existing::Kept) {
        if (!takeFreeName(m_aside, name))
            return giveUp(errno);
    } else if (std::rename(m_aside.constData(), name.constData()) != 0) {
        return giveUp(errno);
    }
    m_aside.clear();
    // Synced already: the close has nothing left to fail on, and the file
    // holds the name whatever it said.
    ::close(m_fd);
    m_fd = -1;
    QIODevice::close();
    return true;
}

void AsideFile::discard()
{
    // The hidden file goes before its lock does.
    if (!m_aside.isEmpty())
        ::unlink(m_aside.constData());
    m_aside.clear();
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (isOpen())
        QIODevice::close();
}

void PrivateFile::removeLeftAside(const QString &folder)
{
    ::removeLeftAside(QFile::encodeName(QDir(folder).absolutePath()));
}

// AsideFolder ----------------------------------------------------------------

AsideFolder::AsideFolder(QString path) : m_path(std::move(path)) {}

AsideFolder::~AsideFolder()
{
    discard();
}

bool AsideFolder::open(QString *error, int *errnum)
{
    discard();
    // Only the database's build folders are cleared when a build is
    // killed: one for any other name would stay for good.
    if (QFileInfo(m_path).fileName() != QLatin1StringView(BuiltName))
        return failWith(error, errnum, EINVAL);
    QByteArray folder, prefix;
    if (!hiddenNamesOf(m_path, &folder, &prefix, error, errnum))
        return false;
    ::removeLeftAside(folder);
    const int fd = makeHidden(folder + '/' + prefix, &m_folder, true);
    if (fd < 0)
        return failWith(error, errnum, errno);
    m_fd = fd;
    return true;
}

QString AsideFolder::filePath() const
{
    if (m_folder.isEmpty())
        return {};
    return QFile::decodeName(m_folder) + u'/' + QFileInfo(m_path).fileName();
}

bool AsideFolder::commit(QString *error, int *errnum)
{
    if (m_fd < 0)
        return failWith(error, errnum, EBADF);
    const auto giveUp = [&](int number) {
        discard();
        return failWith(error, errnum, number);
    };
    // Owner-only whatever mode its writer gave it, and on the disk before
    // it takes the name.
    const QByteArray made = QFile::encodeName(filePath());
    const int fd = ::open(made.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return giveUp(errno);
    struct stat st;
    int number = 0;
    if (::fstat(fd, &st) != 0)
        number = errno;
    else if (!S_ISREG(st.st_mode))
        number = EINVAL;
    else if ((st.st_mode & 07777) != (S_IRUSR | S_IWUSR) && ::fchmod(fd, S_IRUSR | S_IWUSR) != 0)
        number = errno;
    else if (::fsync(fd) != 0)
        number = errno;
    ::close(fd);
    if (number != 0)
        return giveUp(number);
    if (!takeFreeName(made, QFile::encodeName(QFileInfo(m_path).absoluteFilePath())))
        return giveUp(errno);
    discard();
    return true;
}

void AsideFolder::discard()
{
    // The folder goes before its lock does.
    if (m_fd >= 0) {
        removeFolderOfOurs(AT_FDCWD, m_folder.constData(), m_fd);
        ::close(m_fd);
    }
    m_fd = -1;
    m_folder.clear();
}
