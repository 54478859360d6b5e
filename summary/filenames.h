#pragma once

#include <QString>
#include <QStringList>

// File names of the summary writer's folders match without regard to letter
// case, so that a name finds its file in whatever case either is written:
// "BASE.txt" and "base.TXT" name one file.
class FileNames
{
  public:
    // `folder` and `name` joined; when the folder holds a file whose name
    // differs from `name` only in letter case, that file's path instead.
    static QString resolve(const QString &folder, const QString &name);
    // The names in `folder` that differ from `name` only in letter case
    // (`name` itself excluded).
    static QStringList otherCases(const QString &folder, const QString &name);
    // The path split after its last "/": folder (with the "/") and name.
    static void split(const QString &path, QString *folder, QString *name);
};
