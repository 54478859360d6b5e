#pragma once

#include "runerror.h"

#include <QFile>
#include <QString>

// One text file that the summary writer writes: Windows-1252, a CR LF after
// every line. A new file empties an existing one of that name; an appended
// file is created when missing. The name matches an existing file whatever
// its letter case (FileNames).
class LineFile
{
  public:
    enum class Mode
    {
        Create,
        Append
    };

    LineFile() = default;
    ~LineFile();
    LineFile(const LineFile &) = delete;
    LineFile &operator=(const LineFile &) = delete;

    RunError open(const QString &path, Mode mode);
    bool isOpen() const { return m_file.isOpen(); }
    QString path() const { return m_file.fileName(); }
    RunError writeLine(const QString &line);
    // Writes what is buffered and closes; an error when the data did not
    // reach the disk. Closing a closed file does nothing.
    RunError close();

    // Why opening `path` failed, as the run-time error numbers say it.
    static RunError openError(const QString &path, const QFile &file);

  private:
    QFile m_file;
};
