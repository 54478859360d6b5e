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
// it; with QV_STOP_AT_RENAME set it is stopped there (SIGSTOP) and, once
// continued, renames as asked.
//
// QV_REFUSE_UNNAMED: a file without a name (O_TMPFILE) cannot be made, as
// on a file system that makes none (EOPNOTSUPP).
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
// No <cstdio>: its declarations of rename() would clash with these, as
// <sys/xattr.h> and <sys/file.h> would with theirs. Nor the headers' inline
// checking versions of open(): open() and open64() are
// defined here.
#undef _FORTIFY_SOURCE
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>

namespace {

bool asked(const char *name)
{
    const char *value = std::getenv(name);
    return value && *value;
}

bool refused(const char *to)
{
    const char *suffix = std::getenv("QV_FAIL_RENAME_TO");
    if (!suffix || !*suffix || !to)
        return false;
    const std::size_t n = std::strlen(to);
    const std::size_t m = std::strlen(suffix);
    return n >= m && std::strcmp(to + n - m, suffix) == 0;
}

// What a rename to `to` comes to before the library's own: 0 to go on,
// else the number it fails with.
int atRename(const char *to)
{
    if (!refused(to))
        return 0;
    if (asked("QV_KILL_AT_RENAME"))
        std::raise(SIGKILL);
    if (asked("QV_STOP_AT_RENAME")) {
        std::raise(SIGSTOP);
        return 0;
    }
    const char *number = std::getenv("QV_FAIL_RENAME_ERRNO");
    const int value = number ? std::atoi(number) : 0;
    return value > 0 ? value : EIO;
}

bool unnamedRefused(int flags)
{
    return (flags & O_TMPFILE) == O_TMPFILE && asked("QV_REFUSE_UNNAMED");
}

template <typename Function> Function next(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// The mode argument of open(2), there only when the flags create a file.
mode_t modeOf(int flags, va_list args)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? mode_t(va_arg(args, int)) : 0;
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

#define QV_OPEN(name)                                                                              \
    extern "C" int name(const char *path, int flags, ...)                                          \
    {                                                                                              \
        va_list args;                                                                              \
        va_start(args, flags);                                                                     \
        const mode_t mode = modeOf(flags, args);                                                   \
        va_end(args);                                                                              \
        if (unnamedRefused(flags)) {                                                               \
            errno = EOPNOTSUPP;                                                                    \
            return -1;                                                                             \
        }                                                                                          \
        using Open = int (*)(const char *, int, ...);                                              \
        static const Open real = next<Open>(#name);                                                \
        return real(path, flags, mode);                                                            \
    }
QV_OPEN(open)
QV_OPEN(open64)
#undef QV_OPEN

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
    using Flock = int (*)(int, int);
    static const Flock real = next<Flock>("flock");
    return real(fd, operation);
}
