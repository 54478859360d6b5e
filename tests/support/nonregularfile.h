#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <sys/stat.h>
#include <sys/sysmacros.h>

// Puts something that is no regular file at `path`: "fifo" a named pipe,
// "folder" a folder, "device" a character device of its own (a private
// copy of the null device, never a link to the system's, so that code that
// wrongly writes through it cannot harm the machine). A device needs the
// right to make device nodes (root); false when it could not be made.
inline bool makeNonRegularFile(const QString &kind, const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    if (kind == u"fifo")
        return mkfifo(name.constData(), 0600) == 0;
    if (kind == u"folder")
        return QDir().mkdir(path);
    if (kind == u"device")
        return mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    return false;
}
