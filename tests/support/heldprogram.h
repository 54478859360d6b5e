#pragma once

#include <QByteArray>
#include <QString>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

// Holds a program of the test at a step of the fault library
// (QV_HOLD_AT_RENAME, QV_HOLD_AT_FOLDER_OPEN: systemfaults.cpp) without
// stopping it: the program says on its end of a socket pair that it is
// held, then waits in a read for a word from the test's end, or its end.
// A program blocked so is never a stopped job, so nothing the system does
// to those (the hang-up and continue sent to a process group left without
// its parent) reaches it; and a test that dies lets it go.
class HeldProgram
{
  public:
    HeldProgram()
    {
        int ends[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
            return;
        m_test = ends[0];
        m_program = ends[1];
        // The program's end outlives the program's exec.
        if (::fcntl(m_program, F_SETFD, 0) != 0)
            closeEnd(m_test);
    }
    ~HeldProgram()
    {
        closeEnd(m_test);
        closeEnd(m_program);
    }
    HeldProgram(const HeldProgram &) = delete;
    HeldProgram &operator=(const HeldProgram &) = delete;

    bool isValid() const { return m_test >= 0; }
    // What the hold's variable is set to: the program's end.
    QByteArray descriptor() const { return QByteArray::number(m_program); }
    // Once the program has started, the test keeps its own end alone, so
    // that no other program it starts inherits the program's.
    void started() { closeEnd(m_program); }
    // In a forked child that is the program: it keeps its own end alone.
    void inChild() { closeEnd(m_test); }
    // Whether the program says within `ms` that it is held.
    bool waitHeld(int ms)
    {
        pollfd ready{m_test, POLLIN, 0};
        int n;
        do {
            n = ::poll(&ready, 1, ms);
        } while (n < 0 && errno == EINTR);
        char said = 0;
        return n == 1 && ::recv(m_test, &said, 1, 0) == 1 && said == 'h';
    }
    // Lets the program go on.
    bool release()
    {
        const char go = 'g';
        return ::send(m_test, &go, 1, MSG_NOSIGNAL) == 1;
    }

  private:
    static void closeEnd(int &fd)
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }

    int m_test = -1;
    int m_program = -1;
};

// Under the orphaned-group runner (orphanedgroup.cpp), which names a
// descriptor in QV_ORPHAN_GROUP: asks the runner to end, so that the test's
// process group is left without a parent in its session, as when the shell
// that started the tests in the background ends; returns once it has ended.
// Elsewhere, and once the group has lost its parent, does nothing. False
// when the runner did not end.
inline bool orphanGroupIfAsked()
{
    static bool orphaned = false;
    const QByteArray channel = qgetenv("QV_ORPHAN_GROUP");
    if (channel.isEmpty() || orphaned)
        return true;
    orphaned = true;
    const pid_t parent = ::getppid();
    const char leave = 'o';
    if (::write(channel.toInt(), &leave, 1) != 1)
        return false;
    // A minute at most: the runner ends at once, however busy the machine.
    for (int i = 0; i < 6000 && ::getppid() == parent; ++i)
        ::usleep(10000);
    return ::getppid() != parent;
}
