#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

// One page-description (spool) file: single-byte Windows-1252 text, every
// line ended by CR LF, the last one included. The declaration's report and
// the submission summary both write through it, each with its own header
// lines; nothing in the system reads these files back.
//
// The command lines share one form: the command name, then every field
// followed by "|" ("pPos|300|350|KESTA|TRUE|16|0|"); "pNuevaHoja" stands
// alone. Numbers are 16-bit integers in plain decimal digits with a leading
// minus when negative; texts are written exactly as given, "|" included.
class SpoolWriter
{
  public:
    SpoolWriter() = default;
    ~SpoolWriter();
    SpoolWriter(const SpoolWriter &) = delete;
    SpoolWriter &operator=(const SpoolWriter &) = delete;

    // Creates the file (an existing one is emptied; other programs may read
    // it meanwhile) and writes the header lines. False with *error when it
    // cannot be opened or written; the file is then closed.
    bool open(const QString &path, const QStringList &headerLines, QString *error = nullptr);
    // Appends one line and its CR LF.
    bool writeLine(QStringView line, QString *error = nullptr);
    // Flushes and closes; what was written stays. Closing a closed writer
    // does nothing.
    bool close(QString *error = nullptr);

    bool isOpen() const { return m_file.isOpen(); }
    QString path() const { return m_file.fileName(); }

    // The three header lines of the declaration's report, with the sheet
    // count of its "Cabecera" command.
    static QStringList declarationHeader(qint16 nHojas);
    // Command lines.
    static QString posLine(qint16 x, qint16 y, const QString &text, bool bold, qint16 size,
                           qint16 sheet);
    static QString cuadroLine(qint16 x1, qint16 y1, qint16 x2, qint16 y2, qint16 sheet);
    static QString nuevaHojaLine();
    // The bold flag as written: "TRUE" or "False".
    static QString boldFlag(bool bold);

  private:
    QFile m_file;
};
