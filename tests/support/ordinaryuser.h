#pragma once

#include <QDirIterator>
#include <QFile>
#include <QString>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

// Tests run as root, whom no file mode binds; a check of what an ordinary
// user meets runs as nobody instead (in a forked child, or as the child
// process of a QProcess).
constexpr uid_t OrdinaryUser = 65534;
constexpr gid_t OrdinaryGroup = 65534;

// Makes the calling process the ordinary user when it runs as root; false
// when it could not. Meant for a forked child: there is no way back.
inline bool becomeOrdinaryUser()
{
    if (::geteuid() != 0)
        return true;
    return ::setgroups(0, nullptr) == 0 && ::setgid(OrdinaryGroup) == 0 &&
           ::setuid(OrdinaryUser) == 0;
}

// Gives `path` and everything in it to the ordinary user (links themselves,
// never what they point at). A test's temporary folders only.
inline bool giveToOrdinaryUser(const QString &path)
{
    if (::geteuid() != 0)
        return true;
    bool given = ::lchown(QFile::encodeName(path).constData(), OrdinaryUser, OrdinaryGroup) == 0;
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QByteArray name = QFile::encodeName(it.next());
        given = ::lchown(name.constData(), OrdinaryUser, OrdinaryGroup) == 0 && given;
    }
    return given;
}
