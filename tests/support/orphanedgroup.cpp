// orphaned-group COMMAND [ARGUMENT...]
//
// Runs a test as the tests run when they are started in the background
// from a shell that then ends (`nohup ./test &` and a logout): the test
// leads a process group of its own whose only parent in its session, a
// middle process, ends while the test runs, at the moment the test asks
// (heldprogram.h, orphanGroupIfAsked()). The system then looks for stopped
// jobs in the group and sends them a hang-up and a continue. The runner
// stays the test's parent (a subreaper) and exits as the test did; a test
// ended by a signal gives 128 and the signal's number.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The middle process: leads a session of its own, starts the test in a
// process group of its own within it, tells the runner its number on
// `told`, and ends once the test asks (or ends).
[[noreturn]] void middle(char **command, int told)
{
    int ask[2];
    if (::setsid() < 0 || ::pipe(ask) != 0)
        ::_exit(1);
    const pid_t test = ::fork();
    if (test < 0)
        ::_exit(1);
    if (test == 0) {
        ::close(ask[0]);
        ::close(told);
        if (::setpgid(0, 0) != 0)
            ::_exit(126);
        ::setenv("QV_ORPHAN_GROUP", std::to_string(ask[1]).c_str(), 1);
        ::execvp(command[0], command);
        std::perror(command[0]);
        ::_exit(127);
    }
    ::setpgid(test, test);
    ::close(ask[1]);
    const bool said = ::write(told, &test, sizeof test) == sizeof test;
    ::close(told);
    char asked;
    while (said && ::read(ask[0], &asked, 1) < 0 && errno == EINTR) {
    }
    ::_exit(said ? 0 : 1);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: orphaned-group COMMAND [ARGUMENT...]\n");
        return 2;
    }
    if (::prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) {
        std::perror("orphaned-group: prctl");
        return 1;
    }
    int told[2];
    if (::pipe(told) != 0)
        return 1;
    const pid_t mid = ::fork();
    if (mid < 0)
        return 1;
    if (mid == 0) {
        ::close(told[0]);
        middle(argv + 1, told[1]);
    }
    ::close(told[1]);
    pid_t test = -1;
    if (::read(told[0], &test, sizeof test) != sizeof test) {
        std::fprintf(stderr, "orphaned-group: the test did not start\n");
        return 1;
    }
    ::close(told[0]);
    // The test comes to this process once the middle one has ended.
    int status = 0;
    for (;;) {
        const pid_t ended = ::waitpid(-1, &status, 0);
        if (ended < 0 && errno == EINTR)
            continue;
        if (ended < 0) {
            std::fprintf(stderr, "orphaned-group: the test was lost\n");
            return 1;
        }
        if (ended == test)
            break;
    }
    while (::waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    if (WIFSIGNALED(status)) {
        std::fprintf(stderr, "orphaned-group: the test ended by signal %d\n", WTERMSIG(status));
        return 128 + WTERMSIG(status);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
