/*
 * Matches file names against a folder's listing without regard to case, so resolve and otherCases
 * find a file whatever case it is written in; split gives them their folder and name.
 */
#include "filenames.h"

#include <QDir>
#include <QFileInfo>

QString FileNames::resolve(const QString &folder, const QString &name)
{
    const QString joined = folder + name;
    // An exact hit needs no listing, and an empty name returns the folder alone.
    if (QFileInfo::exists(joined) || name.isEmpty())
        return joined;
    // An empty folder lists the current directory, while the returned path keeps the folder as
    // given.
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Dirs | QDir::Hidden |
                                              QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return folder + entry;
    }
    return joined;
}

QStringList FileNames::otherCases(const QString &folder, const QString &name)
{
    QStringList found;
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    for (const QString &entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (entry != name && entry.compare(name, Qt::CaseInsensitive) == 0)
            found << entry;
    }
    return found;
}

void FileNames::split(const QString &path, QString *folder, QString *name)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    *folder = path.left(slash + 1);
    *name = path.mid(slash + 1);
}
