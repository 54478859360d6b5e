// Put before the C library (LD_PRELOAD) of a program a test starts: a
// rename whose new name ends with QV_FAIL_RENAME_TO fails with the number in
// QV_FAIL_RENAME_ERRNO (EIO when unset), as a disk that errs or fills makes
// it fail; every other rename is the library's own. A failing rename cannot
// be made on a sound file system otherwise. With QV_KILL_AT_RENAME set, the
// program is killed there instead, as a kill between writing a file aside
// and renaming it leaves it.
//
// No <cstdio>: its declarations of rename() would clash with these.
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>

namespace {

bool refused(const char *to)
{
    const char *suffix = std::getenv("QV_FAIL_RENAME_TO");
    if (!suffix || !*suffix || !to)
        return false;
    const std::size_t n = std::strlen(to);
    const std::size_t m = std::strlen(suffix);
    return n >= m && std::strcmp(to + n - m, suffix) == 0;
}

int failure()
{
    if (std::getenv("QV_KILL_AT_RENAME"))
        std::raise(SIGKILL);
    const char *number = std::getenv("QV_FAIL_RENAME_ERRNO");
    const int value = number ? std::atoi(number) : 0;
    return value > 0 ? value : EIO;
}

template <typename Function> Function next(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int rename(const char *from, const char *to)
{
    if (refused(to)) {
        errno = failure();
        return -1;
    }
    using Rename = int (*)(const char *, const char *);
    static const Rename real = next<Rename>("rename");
    return real(from, to);
}

extern "C" int renameat(int fromFolder, const char *from, int toFolder, const char *to)
{
    if (refused(to)) {
        errno = failure();
        return -1;
    }
    using RenameAt = int (*)(int, const char *, int, const char *);
    static const RenameAt real = next<RenameAt>("renameat");
    return real(fromFolder, from, toFolder, to);
}
