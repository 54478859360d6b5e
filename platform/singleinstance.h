#pragma once

#include <QString>

// Refuses a second running instance of a program: a lock file per program
// in a folder of the user's own, held for the life of the process. The hold
// is an advisory lock on the open file, which the system lets go of when
// the holder ends however it ends (a kill included), so a lock file left
// behind, whatever it holds (nothing, another build's owner line), never
// stops a start; only a running holder does. Nothing at the lock's name is
// ever removed: what is no regular file there (a folder, a link, a FIFO, a
// device) makes the start fail, never the "already running" message.
//
// Another user can neither hold nor make the lock of this one: the folder
// is the user's own and no one else may write in it, and a lock file that
// belongs to another user is refused, never taken as "already running".
class SingleInstance
{
  public:
    // What a try to take the lock came to.
    struct Attempt
    {
        enum Outcome
        {
            Locked,  // this process holds the lock
            Running, // another running instance holds it
            Unusable // the lock file cannot be made, opened or locked
        };
        Outcome outcome = Unusable;
        // Unusable: what is wrong, in Spanish, naming the lock file's (or
        // its folder's) absolute path and what the user can do about it.
        QString problem;

        explicit operator bool() const { return outcome == Locked; }
    };

    // `folder` empty: userFolder(), checked as the lock is taken. A folder
    // given is used as it stands (made when missing).
    explicit SingleInstance(const QString &programName, const QString &folder = {});
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    Attempt tryLock();
    QString lockPath() const { return m_path; }

    // The folder of the user's lock files: the session's runtime folder
    // (XDG_RUNTIME_DIR) when it is a folder of the user's own that no one
    // else may write in; else "zel" in the user's cache folder
    // ($XDG_CACHE_HOME, or ~/.cache), made owner-only when missing. Never
    // the shared temporary folder, where another user could hold the lock.
    static QString userFolder();

  private:
    // The lock taken in the open folder `dirFd`.
    Attempt lockIn(int dirFd);

    QString m_path;
    bool m_checked = false; // the folder must be the user's own
    int m_fd = -1;
};
