#pragma once

#include "childcheck.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <acl/libacl.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/acl.h>
#include <sys/xattr.h>
#include <unistd.h>

// Two colleagues of a file's owner, and an ACL that lets the one read and
// keeps the other out though the mode lets others read.
constexpr uid_t LetIn = 4243;
constexpr uid_t KeptOut = 4242;
constexpr char ColleaguesAcl[] = "u::rw-,u:4242:---,u:4243:r--,g::r--,o::r--";

// A file's access rules in words a comparison shows: its ACL as getfacl
// prints it, then each of its user attributes as "name=value", by name;
// "(none)" when the file cannot be looked at.
inline QString accessRules(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    acl_t acl = ::acl_get_file(name.constData(), ACL_TYPE_ACCESS);
    if (!acl)
        return QStringLiteral("(none)");
    char *text = ::acl_to_any_text(acl, nullptr, '\n', 0);
    QString rules = QString::fromUtf8(text ? text : "(no text)");
    ::acl_free(text);
    ::acl_free(acl);
    QByteArray names(4096, '\0');
    const ssize_t listed = ::llistxattr(name.constData(), names.data(), size_t(names.size()));
    QStringList attributes;
    for (const QByteArray &attribute : names.left(qMax<ssize_t>(listed, 0)).split('\0')) {
        if (!attribute.startsWith("user."))
            continue;
        QByteArray value(4096, '\0');
        const ssize_t size = ::lgetxattr(name.constData(), attribute.constData(), value.data(),
                                         size_t(value.size()));
        attributes << QString::fromUtf8(attribute + '=' + value.left(qMax<ssize_t>(size, 0)));
    }
    attributes.sort();
    return rules + u'\n' + attributes.join(u'\n');
}

// Gives `path` the ACL `acl` (as setfacl takes it, "u:4242:---,...") and
// the user attribute `attribute` ("user.name") holding `value`.
inline bool setAccessRules(const QString &path, const char *acl, const char *attribute,
                           const QByteArray &value)
{
    const QByteArray name = QFile::encodeName(path);
    acl_t parsed = ::acl_from_text(acl);
    if (!parsed)
        return false;
    const bool set = ::acl_calc_mask(&parsed) == 0 &&
                     ::acl_set_file(name.constData(), ACL_TYPE_ACCESS, parsed) == 0;
    ::acl_free(parsed);
    return set && ::lsetxattr(name.constData(), attribute, value.constData(), size_t(value.size()),
                              0) == 0;
}

// Whether `user` may open `path` for reading, tried in a child process run
// as that user (and that user's group alone); root's tests only.
inline bool readableBy(const QString &path, uid_t user)
{
    return passesInChild([&] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid_t(user)) != 0 || ::setuid(user) != 0)
            return false;
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        return fd >= 0;
    });
}
