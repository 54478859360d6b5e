#pragma once

#include <QString>

// Refuses a second running instance of a program: a lock file per program
// in the user's runtime folder, held for the life of the process. The hold
// is an advisory lock on the open file, which the system lets go of when
// the holder ends however it ends (a kill included), so a lock file left
// behind, whatever it holds (nothing, another build's owner line), never
// stops a start; only a running holder does. Nothing at the lock's name is
// ever removed: what is no regular file there (a folder, a link, a FIFO, a
// device) makes the start fail, never the "already running" message.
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
        // Unusable: what is wrong, in Spanish, naming the lock file's
        // absolute path and what the user can do about it.
        QString problem;

        explicit operator bool() const { return outcome == Locked; }
    };

    // `folder` empty: the runtime folder of the user.
    explicit SingleInstance(const QString &programName, const QString &folder = {});
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    Attempt tryLock();
    QString lockPath() const { return m_path; }

  private:
    QString m_path;
    int m_fd = -1;
};
