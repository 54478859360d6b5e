#pragma once

#include <QFile>
#include <QString>
#include <sys/stat.h>

// A file's permission bits as the system keeps them (0600 for a file only
// its owner may read and write); -1 when the file cannot be looked at.
inline int fileMode(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 07777);
}

// Makes an existing file's permission bits `mode`; false when it cannot.
inline bool setFileMode(const QString &path, int mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0;
}

// Creates (or empties) `path` holding `bytes`, then gives it `mode`.
inline bool makeFile(const QString &path, int mode, const QByteArray &bytes = {})
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return false;
    f.close();
    return setFileMode(path, mode);
}

// What a file kept as it was keeps, in words a comparison shows: its inode,
// owner, group, type and mode, and its bytes. Only a regular file (or one a
// link leads to) is read: a FIFO would keep the test waiting for a writer.
inline QString fileState(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    if (::lstat(name.constData(), &st) != 0)
        return QStringLiteral("(missing)");
    struct stat target;
    QFile f(path);
    const QByteArray bytes = ::stat(name.constData(), &target) != 0 || !S_ISREG(target.st_mode)
                                 ? "(no regular file)"
                             : f.open(QIODevice::ReadOnly) ? f.readAll()
                                                           : "(unreadable)";
    return QStringLiteral("inode %1 owner %2:%3 mode %4 ")
               .arg(st.st_ino)
               .arg(st.st_uid)
               .arg(st.st_gid)
               .arg(st.st_mode, 0, 8) +
           QString::fromLatin1(bytes.toHex());
}
