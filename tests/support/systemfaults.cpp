// Put before the C library of a program a test starts (LD_PRELOAD), or
// linked into a test: the faults of a file system or a system that a sound
// machine never shows, each asked for by a variable of the environment
// (read at each call, so a forked child may ask for them on its own).
// Every call that asks for none is the library's own.
//
// QV_FAIL_RENAME_TO: a rename whose new name ends so fails with the number
// in QV_FAIL_RENAME_ERRNO (EIO when unset), as a disk that errs or fills
// makes it fail. With QV_KILL_AT_RENAME set the program is killed there
// instead, as a kill between writing a file aside and renaming it leaves
// it; with QV_HOLD_AT_RENAME set to a descriptor the program inherited (a
// pipe or socket of the test's) it is held there: it writes one byte to
// that descriptor, waits for a byte or its end from the other side, and
// then renames as asked. A held program is only blocked in a read, never
// stopped, so nothing the system does to stopped jobs (the hang-up and
// continue sent to a process group left without its parent) reaches it.
//
// QV_HOLD_AT_FOLDER_OPEN: the first open of a folder (O_DIRECTORY) whose
// name holds the text in QV_HOLD_FOLDER_OF is held before it is carried
// out, on the descriptor QV_HOLD_AT_FOLDER_OPEN names, as QV_HOLD_AT_RENAME
// holds a rename: as a busy machine leaves a process between making a
// folder and opening it while others run. Only the first, so that a test
// lets it go once.
//
// QV_FAIL_OPEN_OF: an open of a file whose name ends so fails with the
// number in QV_FAIL_OPEN_ERRNO (EIO when unset); with QV_FAIL_OPEN_AT=N
// only the Nth such open of the process does.
//
// QV_FAIL_READ_OF: the file opened under a name that ends so gives its
// first 16 bytes (or as many as QV_FAIL_READ_AFTER names: 0 fails the
// first read) to its reads, never more to one read than it asks, and
// fails the next read with EIO, as a disk that errs midway through a
// file; with QV_FAIL_READ_AT=N only the file of the Nth such open of the
// process does. A file shorter than that is read whole.
//
// QV_FAIL_LSTAT_OF: a look at a name that ends so, without following a
// symbolic link (lstat), fails with the number in QV_FAIL_LSTAT_ERRNO (EIO
// when unset), as a disk that errs makes it fail; with QV_FAIL_LSTAT_AT=N
// only the Nth such look of the process does.
//
// QV_FAIL_STAT_OF: the same for a look that follows a symbolic link
// (stat), with QV_FAIL_STAT_ERRNO and QV_FAIL_STAT_AT=N.
//
// The counts of QV_FAIL_OPEN_AT, QV_FAIL_READ_AT, QV_FAIL_LSTAT_AT and
// QV_FAIL_STAT_AT are the process's own, from its start (a forked child's
// from its parent's): a test asks for them only in the program or child
// whose opens it counts.
//
// QV_REFUSE_UNNAMED: a file without a name (O_TMPFILE) cannot be made, as
// on a file system that makes none (EOPNOTSUPP).
//
// QV_REFUSE_NOREPLACE: a rename that must not replace what stands at its
// new name (renameat2's RENAME_NOREPLACE) fails with EINVAL, as on a file
// system that has no such rename (NFS).
//
// QV_REFUSE_HARD_LINKS: a second name cannot be given to a file (link),
// as on a file system that keeps one name per file (EPERM).
//
// QV_REFUSE_LINK_IN: such a file cannot be linked in under a name: not
// through /proc/self/fd (a confined process has no /proc), nor by its
// descriptor (AT_EMPTY_PATH, which older systems allow the privileged
// only); both say ENOENT, as they then do.
//
// QV_REFUSE_XATTR: an extended attribute whose name starts so cannot be
// set on a file (fsetxattr, through which an ACL is set too), as on a file
// system that keeps none (EOPNOTSUPP).
//
// QV_REFUSE_LOCKS: no file can be locked (flock), as on a file system that
// keeps no locks (ENOLCK).
//
// QV_FLOCK_AS_NFS: flock is carried out as NFS carries it out, as a lock of
// the whole file of the kind fcntl takes (here of the open file, as flock's
// own are): an exclusive lock needs a descriptor open for writing, a
// shared one a descriptor open for reading, else EBADF.
//
// No <cstdio>: its declarations of rename() would clash with these, as
// <sys/xattr.h> and <sys/file.h> would with theirs, and <unistd.h> with
// read(). Nor the headers' inline checking versions of open(): open() and
// open64() are defined here.
#undef _FORTIFY_SOURCE
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

// flock(2)'s operations, from <sys/file.h>.
constexpr int LockShared = 1;
constexpr int LockExclusive = 2;
constexpr int LockNonBlocking = 4;
constexpr int LockUnlock = 8;

// The bytes a file that fails midway gives before its failure, unless
// QV_FAIL_READ_AFTER names another count.
constexpr long BytesBeforeAFailure = 16;

// Descriptors below this number can be made to fail midway.
constexpr int TrackedFiles = 4096;

// Per descriptor: 0 reads as it is; else one more than the bytes its reads
// still give before they fail (1: every read fails).
std::atomic<long> failingReads[TrackedFiles];

// Whether QV_HOLD_AT_FOLDER_OPEN's open has been held.
std::atomic<bool> folderOpenHeld{false};

// The opens of QV_FAIL_OPEN_OF's and QV_FAIL_READ_OF's files so far.
std::atomic<int> opensToFail{0};
std::atomic<int> opensToReadBadly{0};
// The looks at QV_FAIL_LSTAT_OF's and QV_FAIL_STAT_OF's names so far.
std::atomic<int> looksToFail{0};
std::atomic<int> followingLooksToFail{0};

bool asked(const char *name)
{
    const char *value = std::getenv(name);
    return value && *value;
}

// Whether `name` ends with what the variable `variable` holds.
bool endsAsAsked(const char *name, const char *variable)
{
    const char *suffix = std::getenv(variable);
    if (!suffix || !*suffix || !name)
        return false;
    const std::size_t n = std::strlen(name);
    const std::size_t m = std::strlen(suffix);
    return n >= m && std::strcmp(name + n - m, suffix) == 0;
}

// Whether this one of the opens `count` counts is the one the variable
// `at` names; every one when it names none.
bool isTheOne(std::atomic<int> &count, const char *at)
{
    const char *which = std::getenv(at);
    const int number = ++count;
    return !which || !*which || number == std::atoi(which);
}

// The number a variable names, or `otherwise`.
int numberIn(const char *variable, int otherwise)
{
    const char *value = std::getenv(variable);
    const int number = value ? std::atoi(value) : 0;
    return number > 0 ? number : otherwise;
}

template <typename Function> Function next(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

using Read = ssize_t (*)(int, void *, std::size_t);
using Write = ssize_t (*)(int, const void *, std::size_t);

ssize_t realRead(int fd, void *buffer, std::size_t size)
{
    static const Read real = next<Read>("read");
    return real(fd, buffer, size);
}

// Says on `fd` that the program is held, and waits until the other side
// writes or closes it.
void holdOn(int fd)
{
    static const Write realWrite = next<Write>("write");
    char byte = 'h';
    while (realWrite(fd, &byte, 1) < 0 && errno == EINTR) {
    }
    while (realRead(fd, &byte, 1) < 0 && errno == EINTR) {
    }
}

// What a rename to `to` comes to before the library's own: 0 to go on,
// else the number it fails with.
int atRename(const char *to)
{
    if (!endsAsAsked(to, "QV_FAIL_RENAME_TO"))
        return 0;
    if (asked("QV_KILL_AT_RENAME"))
        std::raise(SIGKILL);
    if (asked("QV_HOLD_AT_RENAME")) {
        holdOn(numberIn("QV_HOLD_AT_RENAME", -1));
        return 0;
    }
    return numberIn("QV_FAIL_RENAME_ERRNO", EIO);
}

bool unnamedRefused(int flags)
{
    return (flags & O_TMPFILE) == O_TMPFILE && asked("QV_REFUSE_UNNAMED");
}

// The mode argument of open(2), there only when the flags create a file.
mode_t modeOf(int flags, va_list args)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? mode_t(va_arg(args, int)) : 0;
}

// What an open of `path` comes to before the library's own: 0 to go on,
// else the number it fails with.
int atOpen(const char *path, int flags)
{
    const char *held = std::getenv("QV_HOLD_FOLDER_OF");
    if ((flags & O_DIRECTORY) && held && *held && path && std::strstr(path, held) &&
        asked("QV_HOLD_AT_FOLDER_OPEN") && !folderOpenHeld.exchange(true))
        holdOn(numberIn("QV_HOLD_AT_FOLDER_OPEN", -1));
    if (unnamedRefused(flags))
        return EOPNOTSUPP;
    if (endsAsAsked(path, "QV_FAIL_OPEN_OF") && isTheOne(opensToFail, "QV_FAIL_OPEN_AT"))
        return numberIn("QV_FAIL_OPEN_ERRNO", EIO);
    return 0;
}

// Whether a look at `path` fails as asked, with errno set.
bool lookFails(const char *path)
{
    if (!endsAsAsked(path, "QV_FAIL_LSTAT_OF") || !isTheOne(looksToFail, "QV_FAIL_LSTAT_AT"))
        return false;
    errno = numberIn("QV_FAIL_LSTAT_ERRNO", EIO);
    return true;
}

// The same for a look that follows a symbolic link.
bool followingLookFails(const char *path)
{
    if (!endsAsAsked(path, "QV_FAIL_STAT_OF") || !isTheOne(followingLooksToFail, "QV_FAIL_STAT_AT"))
        return false;
    errno = numberIn("QV_FAIL_STAT_ERRNO", EIO);
    return true;
}

// Marks the file just opened at `fd` to fail midway when asked.
void opened(const char *path, int fd)
{
    if (fd >= 0 && fd < TrackedFiles && endsAsAsked(path, "QV_FAIL_READ_OF") &&
        isTheOne(opensToReadBadly, "QV_FAIL_READ_AT")) {
        const char *after = std::getenv("QV_FAIL_READ_AFTER");
        const long bytes = after && *after ? std::atol(after) : BytesBeforeAFailure;
        failingReads[fd] = 1 + (bytes > 0 ? bytes : 0);
    }
}

} // namespace

// Tells a test that links this library that its calls go through it.
extern "C" int qvSystemFaults()
{
    return 1;
}

extern "C" int rename(const char *from, const char *to)
{
    if (const int number = atRename(to)) {
        errno = number;
        return -1;
    }
    using Rename = int (*)(const char *, const char *);
    static const Rename real = next<Rename>("rename");
    return real(from, to);
}

extern "C" int renameat(int fromFolder, const char *from, int toFolder, const char *to)
{
    if (const int number = atRename(to)) {
        errno = number;
        return -1;
    }
    using RenameAt = int (*)(int, const char *, int, const char *);
    static const RenameAt real = next<RenameAt>("renameat");
    return real(fromFolder, from, toFolder, to);
}

extern "C" int renameat2(int fromFolder, const char *from, int toFolder, const char *to,
                         unsigned int flags)
{
    if (const int number = atRename(to)) {
        errno = number;
        return -1;
    }
    if (flags != 0 && asked("QV_REFUSE_NOREPLACE")) {
        errno = EINVAL;
        return -1;
    }
    using RenameAt2 = int (*)(int, const char *, int, const char *, unsigned int);
    static const RenameAt2 real = next<RenameAt2>("renameat2");
    return real(fromFolder, from, toFolder, to, flags);
}

extern "C" int linkat(int fromFolder, const char *from, int toFolder, const char *to, int flags)
{
    if (asked("QV_REFUSE_LINK_IN") &&
        ((flags & AT_EMPTY_PATH) || std::strncmp(from, "/proc/", 6) == 0)) {
        errno = ENOENT;
        return -1;
    }
    using LinkAt = int (*)(int, const char *, int, const char *, int);
    static const LinkAt real = next<LinkAt>("linkat");
    return real(fromFolder, from, toFolder, to, flags);
}

extern "C" int link(const char *from, const char *to)
{
    if (asked("QV_REFUSE_HARD_LINKS")) {
        errno = EPERM;
        return -1;
    }
    using Link = int (*)(const char *, const char *);
    static const Link real = next<Link>("link");
    return real(from, to);
}

#define QV_OPEN(name)                                                                              \
    extern "C" int name(const char *path, int flags, ...)                                          \
    {                                                                                              \
        va_list args;                                                                              \
        va_start(args, flags);                                                                     \
        const mode_t mode = modeOf(flags, args);                                                   \
        va_end(args);                                                                              \
        if (const int number = atOpen(path, flags)) {                                              \
            errno = number;                                                                        \
            return -1;                                                                             \
        }                                                                                          \
        using Open = int (*)(const char *, int, ...);                                              \
        static const Open real = next<Open>(#name);                                                \
        const int fd = real(path, flags, mode);                                                    \
        opened(path, fd);                                                                          \
        return fd;                                                                                 \
    }
QV_OPEN(open)
QV_OPEN(open64)
#undef QV_OPEN

extern "C" ssize_t read(int fd, void *buffer, std::size_t size)
{
    const long marked = fd >= 0 && fd < TrackedFiles ? failingReads[fd].load() : 0;
    if (marked == 0)
        return realRead(fd, buffer, size);
    const std::size_t left = std::size_t(marked - 1);
    if (left == 0) {
        errno = EIO;
        return -1;
    }
    const ssize_t got = realRead(fd, buffer, size < left ? size : left);
    if (got > 0)
        failingReads[fd] -= got;
    return got;
}

extern "C" ssize_t __read_chk(int fd, void *buffer, std::size_t size, std::size_t)
{
    return read(fd, buffer, size);
}

extern "C" int close(int fd)
{
    if (fd >= 0 && fd < TrackedFiles)
        failingReads[fd] = 0;
    using Close = int (*)(int);
    static const Close real = next<Close>("close");
    return real(fd);
}

extern "C" int lstat(const char *path, struct stat *st) noexcept
{
    if (lookFails(path))
        return -1;
    using Lstat = int (*)(const char *, struct stat *);
    static const Lstat real = next<Lstat>("lstat");
    return real(path, st);
}

extern "C" int lstat64(const char *path, struct stat64 *st) noexcept
{
    if (lookFails(path))
        return -1;
    using Lstat64 = int (*)(const char *, struct stat64 *);
    static const Lstat64 real = next<Lstat64>("lstat64");
    return real(path, st);
}

extern "C" int stat(const char *path, struct stat *st) noexcept
{
    if (followingLookFails(path))
        return -1;
    using Stat = int (*)(const char *, struct stat *);
    static const Stat real = next<Stat>("stat");
    return real(path, st);
}

extern "C" int stat64(const char *path, struct stat64 *st) noexcept
{
    if (followingLookFails(path))
        return -1;
    using Stat64 = int (*)(const char *, struct stat64 *);
    static const Stat64 real = next<Stat64>("stat64");
    return real(path, st);
}

extern "C" int fsetxattr(int fd, const char *name, const void *value, std::size_t size, int flags)
{
    const char *refused = std::getenv("QV_REFUSE_XATTR");
    if (refused && *refused && std::strncmp(name, refused, std::strlen(refused)) == 0) {
        errno = EOPNOTSUPP;
        return -1;
    }
    using SetXattr = int (*)(int, const char *, const void *, std::size_t, int);
    static const SetXattr real = next<SetXattr>("fsetxattr");
    return real(fd, name, value, size, flags);
}

extern "C" int flock(int fd, int operation)
{
    if (asked("QV_REFUSE_LOCKS")) {
        errno = ENOLCK;
        return -1;
    }
    if (asked("QV_FLOCK_AS_NFS")) {
        struct flock lock = {};
        if (operation & LockUnlock) {
            lock.l_type = F_UNLCK;
        } else if (operation & LockExclusive) {
            lock.l_type = F_WRLCK;
        } else if (operation & LockShared) {
            lock.l_type = F_RDLCK;
        } else {
            errno = EINVAL;
            return -1;
        }
        lock.l_whence = SEEK_SET;
        const int done =
            ::fcntl(fd, (operation & LockNonBlocking) ? F_OFD_SETLK : F_OFD_SETLKW, &lock);
        if (done != 0 && errno == EACCES)
            errno = EWOULDBLOCK;
        return done;
    }
    using Flock = int (*)(int, int);
    static const Flock real = next<Flock>("flock");
    return real(fd, operation);
}
