#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Files that hold a taxpayer's data (spool files, the summary's files and
// its copy, the trace, the findings file, printed PDFs) are readable and
// writable by their owner only, like the database and the settings file.
// They are created so: there is no moment in which another user could open
// a file of ours with wider permissions and read what is written after. A
// file that already exists keeps its mode; its owner chose it.
class PrivateFile
{
  public:
    static constexpr QFileDevice::Permissions Permissions =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner;

    // QFile::open; a file the open creates is owner-only from the start.
    static bool open(QFile &file, QIODevice::OpenMode mode);

    // Creates `path` empty and owner-only when it does not exist, for a
    // writer that opens the file itself afterwards (the PDF printer). True
    // when the file exists afterwards; *created says whether this call made
    // it, so that a writer that fails can take its own file away again.
    static bool create(const QString &path, bool *created = nullptr, QString *error = nullptr);

    // Writes `bytes` as a new owner-only file at `path`: written aside in
    // the same folder and renamed over an older file, so a failure leaves
    // the old file or none, never half of one. A new file is owner-only; an
    // older file's mode is kept.
    static bool replace(const QString &path, const QByteArray &bytes, QString *error = nullptr);
};
