#pragma once

#include <functional>
#include <sys/wait.h>
#include <unistd.h>

// Runs `check` in a child process and gives its answer. A check that could
// block for ever when the code under test is wrong (a FIFO opened for
// reading waits for a writer) then fails the test instead of hanging it:
// the child is ended by an alarm long after any sound run has answered.
// The child shares nothing with the test but the files it looks at.
inline bool passesInChild(const std::function<bool()> &check)
{
    const pid_t pid = fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        alarm(60);
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
