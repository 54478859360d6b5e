#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <utility>

// Reads and writes a Windows-style profile file (sections, key=value lines).
// Section and key names match without case; a value is cut to its first
// 254 characters, the longest a profile value may be, and then trimmed.
// A missing file or key reads as the empty text; so does a file that is
// there but cannot be read (no permission, a folder on the way that the
// user cannot enter, a read that fails midway, or more than MaxFileSize
// bytes), and readError() says why.
//
// The file is shared with the family's Windows programs: it is read as
// UTF-8 when it starts with the UTF-8 byte-order mark or is valid UTF-8
// throughout, else as Windows-1252. A line ends at CR LF, LF or a lone CR.
// It is read once, at the first value asked for; later changes on disk are
// not seen (reload() forgets what was read). Copies of an IniFile share what
// was read, and see each other's writes. A write changes only the line of
// its key and keeps every other byte as it was. Something at the path that
// is not a regular file (a FIFO, a device, a folder) is never opened: it
// reads as a missing file and is not written.
class IniFile
{
  public:
    explicit IniFile(QString path);

    // The largest file read, in bytes. A real profile file holds a few
    // kilobytes; a larger one reads as a file that cannot be read ("Archivo
    // demasiado grande"): read whole, it could take all the memory, or
    // minutes.
    static constexpr qint64 MaxFileSize = 1 << 20;

    // The folder that holds QV000.INI: $WINDIR when set, else ~/.config/zel/.
    static QString windowsFolder();
    // QV000.INI (or another name) inside windowsFolder().
    static IniFile inWindowsFolder(const QString &fileName);

    const QString &path() const { return m_path; }
    QString value(const QString &section, const QString &key) const;
    // The value as stored, without trimming (only the 254-character cut).
    QString rawValue(const QString &section, const QString &key) const;
    // Why the file, which is there, could not be read (the system's reason
    // in Spanish, "Permiso denegado", "Archivo demasiado grande"), also
    // when a folder on the way keeps it from being looked at; empty when it
    // was read or is missing. Reads the file when nothing was read yet.
    QString readError() const;
    // Replaces the value of the key's line (what follows its "="), or adds
    // the key at the end of its section, or the section at the end of the
    // file; nothing else changes. New lines end as the file's lines do. The
    // value is written in the file's encoding. The whole new file is
    // written and synced beside the old one and takes its place in one step
    // (a symbolic link at the path: the file it leads to). False, and the
    // file left byte for byte, when the file is not a regular one, the new
    // one cannot be written whole (a full disk, a folder the user cannot
    // create files in), the file as it stands now cannot be read whole (an
    // input/output error, even after its first bytes; no permission; no
    // descriptor left; more than MaxFileSize bytes), a look at what stands
    // at its name (or on the way along a link) fails for any reason but
    // "no such file", or it would not read back as before with the one
    // change (a character Windows-1252 lacks, a line break in the value, a
    // change of encoding).
    bool setValue(const QString &section, const QString &key, const QString &value);
    // The next value() reads the file again.
    void reload();

    // Makes a new settings file at `path` holding `section` with `entries`
    // (key and value, in that order), UTF-8 with LF line ends, whole or not
    // at all: written aside and given the name only where nothing stands
    // there, so that a run that fails or is killed leaves no file, never
    // one with only some keys. False with *error, the reason ("El archivo
    // ya existe" and *errnum EEXIST where something stands at the name),
    // when a value would not read back as given (a line break, blanks at
    // either end, more than 254 characters) or the file cannot be made.
    static bool create(const QString &path, const QString &section,
                       const QList<std::pair<QString, QString>> &entries, QString *error = nullptr,
                       int *errnum = nullptr);

  private:
    struct Content;
    struct State;
    const Content &content() const;

    QString m_path;
    std::shared_ptr<State> m_state;
};
