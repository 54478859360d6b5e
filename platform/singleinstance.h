#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// Refuses a second running instance of a program: a lock file per program
// in the user's runtime folder, held for the life of the process. A lock
// left by a process that died is taken over.
class SingleInstance
{
public:
    // `folder` empty: the runtime folder of the user.
    explicit SingleInstance(const QString &programName, const QString &folder = {});
    ~SingleInstance();

    // True when this process now holds the lock.
    bool tryLock();
    QString lockPath() const { return m_path; }

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};
