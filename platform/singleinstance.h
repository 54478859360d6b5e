#pragma once

#include <QString>

// Refuses a second running instance of a program: a lock file per program
// in the user's runtime folder, held for the life of the process. The hold
// is an advisory lock on the open file, which the system lets go of when
// the holder ends however it ends (a kill included), so a lock file left
// behind, whatever it holds (nothing, another build's owner line), never
// stops a start; only a running holder does.
class SingleInstance
{
  public:
    // `folder` empty: the runtime folder of the user.
    explicit SingleInstance(const QString &programName, const QString &folder = {});
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // True when this process now holds the lock.
    bool tryLock();
    QString lockPath() const { return m_path; }

  private:
    QString m_path;
    int m_fd = -1;
};
