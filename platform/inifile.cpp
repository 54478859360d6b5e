#include "inifile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

namespace {

constexpr int MaxValueLength = 254;

QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines;
    QTextStream in(&file);
    while (!in.atEnd())
        lines << in.readLine();
    return lines;
}

bool isSection(const QString &line, QString *name)
{
    const QString t = line.trimmed();
    if (!t.startsWith(u'[') || !t.endsWith(u']'))
        return false;
    *name = t.mid(1, t.size() - 2).trimmed();
    return true;
}

// Splits "key = value"; false for comments and lines without "=".
bool isEntry(const QString &line, QString *key, QString *value)
{
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(u';'))
        return false;
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
        return false;
    *key = line.left(eq).trimmed();
    *value = line.mid(eq + 1);
    return true;
}

} // namespace

IniFile::IniFile(QString path) : m_path(std::move(path)) {}

QString IniFile::windowsFolder()
{
    const QString windir = qEnvironmentVariable("WINDIR");
    if (!windir.isEmpty())
        return QDir(windir).absolutePath() + u'/';
    return QDir::homePath() + QStringLiteral("/.config/zel/");
}

IniFile IniFile::inWindowsFolder(const QString &fileName)
{
    return IniFile(windowsFolder() + fileName);
}

QString IniFile::rawValue(const QString &section, const QString &key) const
{
    QString current;
    bool inSection = false;
    for (const QString &line : readLines(m_path)) {
        if (isSection(line, &current)) {
            inSection = current.compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        QString k, v;
        if (inSection && isEntry(line, &k, &v) && k.compare(key, Qt::CaseInsensitive) == 0)
            return v.left(MaxValueLength);
    }
    return {};
}

QString IniFile::value(const QString &section, const QString &key) const
{
    return rawValue(section, key).trimmed();
}

bool IniFile::setValue(const QString &section, const QString &key, const QString &value)
{
    QStringList lines = readLines(m_path);
    const QString entry = key + u'=' + value;
    qsizetype sectionStart = -1;
    qsizetype sectionEnd = lines.size();
    QString current;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (isSection(lines[i], &current)) {
            if (sectionStart >= 0) {
                sectionEnd = i;
                break;
            }
            if (current.compare(section, Qt::CaseInsensitive) == 0)
                sectionStart = i;
            continue;
        }
        QString k, v;
        if (sectionStart >= 0 && isEntry(lines[i], &k, &v)
            && k.compare(key, Qt::CaseInsensitive) == 0) {
            lines[i] = entry;
            sectionStart = -2; // replaced
            break;
        }
    }
    if (sectionStart == -1) {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines << QString();
        lines << u'[' + section + u']' << entry;
    } else if (sectionStart >= 0) {
        qsizetype at = sectionEnd;
        while (at > sectionStart + 1 && lines[at - 1].trimmed().isEmpty())
            --at;
        lines.insert(at, entry);
    }

    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    for (const QString &line : lines)
        out << line << '\n';
    out.flush();
    return file.commit();
}
