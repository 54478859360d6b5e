#include "privatefile.h"

#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

bool PrivateFile::open(QFile &file, QIODevice::OpenMode mode)
{
    return file.open(mode, Permissions);
}

bool PrivateFile::create(const QString &path, bool *created, QString *error)
{
    if (created)
        *created = false;
    QFile file(path);
    // NewOnly: made by this call or not at all, so an existing file is never
    // emptied or changed here.
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly, Permissions)) {
        file.close();
        if (created)
            *created = true;
        return true;
    }
    if (QFileInfo(path).isFile())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

bool PrivateFile::replace(const QString &path, const QByteArray &bytes, QString *error)
{
    const QFileInfo target(path);
    // A temporary file is created readable and writable by its owner only.
    QTemporaryFile aside(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                         QStringLiteral(".XXXXXX"));
    auto fail = [&](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    if (!aside.open())
        return fail(aside.errorString());
    if (aside.write(bytes) != bytes.size() || !aside.flush())
        return fail(aside.errorString());
    if (::fsync(aside.handle()) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    // The copy takes the place of the old file: an old file keeps its mode,
    // as every other file of ours does.
    if (target.exists() && !aside.setPermissions(QFile::permissions(target.absoluteFilePath())))
        return fail(aside.errorString());
    aside.close();
    // rename(2) replaces the old file in one step, which QFile::rename does
    // not do.
    if (std::rename(QFile::encodeName(aside.fileName()).constData(),
                    QFile::encodeName(target.absoluteFilePath()).constData()) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    aside.setAutoRemove(false);
    return true;
}
