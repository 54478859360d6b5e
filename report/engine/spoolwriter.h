#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

// One 8-bit line file: single-byte Windows-1252 text, every line ended by
// CR LF, the last one included. The declaration's page-description (spool)
// file and every text file of the submission summary (its page-description
// file, its plain-text summary, the ".txt" conversion and the trace) are
// written through it, each with its own header lines; nothing in the system
// reads the spool files back. They hold a taxpayer's data: a file it
// creates is readable and writable by its owner only (PrivateFile), an
// existing one keeps its mode. Only a regular file is written: a FIFO, a
// device or a folder at the path is refused at once (Failure::NotAFile). A
// symbolic link at the path is never written through: in every mode a new
// file of ours takes its place (see PrivateFile).
//
// The command lines share one form: the command name, then every field
// followed by "|" ("pPos|300|350|KESTA|TRUE|16|0|"); "pNuevaHoja" stands
// alone. Numbers are 16-bit integers in plain decimal digits with a leading
// minus when negative; texts are written exactly as given, "|" included.
class SpoolWriter
{
  public:
    enum class Mode
    {
        Create, // an existing file of the name is emptied
        Append, // written after what the file holds; created when missing
        // Written aside: the file at the path stays as it was until
        // commit() puts the whole new file in its place in one step
        // (PrivateFile::replace, which says what mode it takes). A file at
        // the path that could not be written fails the open, as with
        // Create; a writer closed or dropped without commit() changes
        // nothing at the path.
        Replace
    };
    enum class Folder
    {
        Make,     // a missing folder is made first
        MustExist // a missing folder is a failure (Failure::NoFolder)
    };

    // Why the last call failed, for callers that answer each cause in
    // their own terms.
    struct Failure
    {
        enum Kind
        {
            None,
            NotOpen,     // a line written while no file is open
            NoFolder,    // the file's folder does not exist
            NotAFile,    // a folder, FIFO or device stands at the path
            OpenFailed,  // any other reason it could not be opened (access
                         // refused included: see systemText)
            WriteFailed, // a line did not go through
            FlushFailed  // what was written did not reach the disk on closing
                         // (or, written aside, its place)
        };
        Kind kind = None;
        QString path;        // the file concerned
        QString systemText;  // the system's words for it, in Spanish (ours
                             // where it gave none)
        int systemError = 0; // the system's number of the failing call; 0
                             // where the refusal is ours
    };

    SpoolWriter() = default;
    ~SpoolWriter();
    SpoolWriter(const SpoolWriter &) = delete;
    SpoolWriter &operator=(const SpoolWriter &) = delete;

    // Creates the file (an existing one is emptied; other programs may read
    // it meanwhile; a missing folder is made) and writes the header lines.
    // False with *error when it cannot be opened or written; the file is
    // then closed.
    bool open(const QString &path, const QStringList &headerLines, QString *error = nullptr);
    // The same with the way of opening and the folder rule chosen.
    bool open(const QString &path, Mode mode, Folder folder, const QStringList &headerLines = {},
              QString *error = nullptr);
    // Appends one line and its CR LF.
    bool writeLine(QStringView line, QString *error = nullptr);
    // Flushes and closes; what was written stays (written aside, it waits
    // for commit()). Closing a closed writer does nothing.
    bool close(QString *error = nullptr);
    // Closes, and puts a file written aside in its path's place; for the
    // other modes the same as close(). After a commit, or after a new
    // open, there is nothing aside any more.
    bool commit(QString *error = nullptr);

    bool isOpen() const { return m_open; }
    QString path() const { return m_path; }
    // The cause of the last call that failed; kind None when none has since
    // the writer was made.
    const Failure &lastFailure() const { return m_failure; }

    // The three header lines of the declaration's report, with the sheet
    // count of its "Cabecera" command.
    static QStringList declarationHeader(qint16 nHojas);
    // Command lines.
    static QString posLine(qint16 x, qint16 y, const QString &text, bool bold, qint16 size,
                           qint16 sheet);
    // The same with the bold field written as given (the summary's header
    // writes some lines with "false").
    static QString posLineWithFlag(qint16 x, qint16 y, const QString &text, QStringView boldFlag,
                                   qint16 size, qint16 sheet);
    static QString cuadroLine(qint16 x1, qint16 y1, qint16 x2, qint16 y2, qint16 sheet);
    static QString nuevaHojaLine();
    // The bold flag as written: "TRUE" or "False".
    static QString boldFlag(bool bold);

  private:
    bool fail(Failure::Kind kind, const QString &path, const QString &systemText, QString *error,
              int systemError = 0);
    Failure::Kind openFailureKind(const QString &path) const;

    // Writes what waits in m_buffer to the open file; a failure is told as
    // `kind`.
    bool writeBuffer(Failure::Kind kind, QString *error);

    QFile m_file;
    bool m_open = false;
    // Lines not yet handed to the system: a few at a time for a file
    // written in place, the whole file for one written aside, which waits
    // for commit().
    QByteArray m_buffer;
    bool m_asidePending = false;
    QString m_path;
    Failure m_failure;
};
