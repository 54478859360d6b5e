#pragma once

#include <QString>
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

// Runs `answer` in a child process and gives what it said; empty when the
// child ended without a word (a crash, the alarm).
inline QString answerOfChild(const std::function<QString()> &answer)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return {};
    const pid_t pid = fork();
    if (pid == 0) {
        ::close(channel[0]);
        alarm(60);
        const QByteArray said = answer().toUtf8();
        _exit(::write(channel[1], said.constData(), size_t(said.size())) == said.size() ? 0 : 1);
    }
    ::close(channel[1]);
    QByteArray said;
    char buffer[4096];
    for (ssize_t n; pid > 0 && (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, n);
    ::close(channel[0]);
    if (pid > 0)
        ::waitpid(pid, nullptr, 0);
    return QString::fromUtf8(said);
}
