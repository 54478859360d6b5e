#pragma once

#include <QString>

// Reads and writes a Windows-style profile file (sections, key=value lines).
// Section and key names match without case; a value is trimmed and cut to
// 254 characters, as the profile functions of the original platform did.
// A missing file or key reads as the empty text.
class IniFile
{
public:
    explicit IniFile(QString path);

    // The folder that holds QV000.INI: $WINDIR when set, else ~/.config/zel/.
    static QString windowsFolder();
    // QV000.INI (or another name) inside windowsFolder().
    static IniFile inWindowsFolder(const QString &fileName);

    const QString &path() const { return m_path; }
    QString value(const QString &section, const QString &key) const;
    // The value as stored, without trimming (only the 254-character cut).
    QString rawValue(const QString &section, const QString &key) const;
    // Replaces the key's value, adding section and key when missing; keeps
    // every other line of the file as it was.
    bool setValue(const QString &section, const QString &key, const QString &value);

private:
    QString m_path;
};
