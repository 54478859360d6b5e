#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

// The findings file (Mens.txt in the program folder): plain UTF-8 text, one
// finding per line, each line ended by carriage return and line feed. Each
// run of the full validation empties it and writes its findings; the
// findings dialog and its printout read it back.
//
// A file that cannot be created or written is an error the caller reports:
// an unwritten file never stands for "no findings". Only a regular file is
// written or read (PrivateFile): a FIFO, device or folder at the name is
// such an error, told at once. A symbolic link at the name is replaced by
// a findings file of our own; the file it points at is never written.
class FindingsFile
{
  public:
    FindingsFile() = default;
    FindingsFile(const FindingsFile &) = delete;
    FindingsFile &operator=(const FindingsFile &) = delete;

    // Creates or empties the file. False when it cannot be opened for
    // writing; errorString() says why.
    bool open(const QString &path);
    // Appends one finding as a line. A failure is remembered for close().
    void write(const QString &finding);
    // Closes the file; false when any write or the close failed.
    bool close();
    bool isOpen() const { return m_file.isOpen(); }
    QString errorString() const { return m_error; }

    // The whole text of a findings file as written.
    static bool readText(const QString &path, QString *text, QString *error);
    // Its findings, one per line, line ends removed.
    static bool readLines(const QString &path, QStringList *lines, QString *error);

  private:
    QFile m_file;
    // The findings not yet handed to the system: all of them, written
    // with our own calls on closing so that a write cut short by a full
    // disk keeps the system's reason.
    QByteArray m_buffer;
    QString m_error;
};
