#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <sys/types.h>

// Files that hold a taxpayer's data (spool files, the summary's files and
// its copy, the trace, the findings file, printed PDFs) are readable and
// writable by their owner only, like the database and the settings file.
// They are created so: there is no moment in which another user could open
// a file of ours with wider permissions and read what is written after. A
// file that already exists keeps its mode; its owner chose it.
//
// Only regular files are opened. A FIFO would keep the program waiting for
// ever (for a reader, or for a writer), a device takes or gives anything,
// and a folder is no file: something of the kind at a file's name is
// refused at once, without waiting, and left as it is.
//
// A file opened here for writing, or replaced, never follows a symbolic
// link at its own name: the link is replaced by a file of ours, owner-only,
// and the file it points at is never opened, emptied or appended to; a
// link to nothing makes nothing where it points. Folders on the way are
// followed as always.
//
// A failure says why in the system's words put into Spanish (SystemError);
// *errnum, where asked for, gets the system's number of the failing call
// (0 for a refusal of ours), so that a caller can tell a full disk from any
// other cause.
class PrivateFile
{
  public:
    static constexpr QFileDevice::Permissions Permissions =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner;

    // QFile::open of the file named by `file`, for reading or writing; a
    // file the open creates is owner-only from the start. Never waits:
    // anything but a regular file is refused and left untouched. Reading
    // follows a symbolic link at the name; writing replaces it by a new
    // file (appending then starts that new file), unless the mode forbids
    // creating (ExistingOnly), which refuses it. False with *error (the
    // reason, or notARegularFileText()) when the file could not be opened.
    // The file is handed to `file` as an open handle, so `file` no longer
    // answers its name (fileName() is empty): callers keep the path
    // themselves.
    static bool open(QFile &file, QIODevice::OpenMode mode, QString *error = nullptr,
                     int *errnum = nullptr);

    // Whether a new file may take the name `path` (by rename), by what
    // stands there, looked at without following a symbolic link: nothing,
    // a regular file (whose mode the new file keeps: *mode) or a link
    // (replaced; the file it points at is left alone). A FIFO, device or
    // folder is refused and left as it is. *mode is owner-only unless a
    // regular file stands there.
    static bool mayReplace(const QString &path, mode_t *mode, QString *error = nullptr,
                           int *errnum = nullptr);

    // Writes `bytes` as a new owner-only file at `path`: written aside in
    // the same folder and renamed over an older file, so a failure leaves
    // the old file or none, never half of one. The new file takes the mode
    // of the old one when that was a regular file; in place of a symbolic
    // link (the link is replaced, its target left alone) or of nothing it
    // is owner-only. A FIFO, device or folder at `path` is refused.
    static bool replace(const QString &path, const QByteArray &bytes, QString *error = nullptr,
                        int *errnum = nullptr);

    // The words of a refusal of something that is no regular file (FIFO,
    // device); a folder is told with the system's reason ("Es una carpeta").
    static QString notARegularFileText();
};
