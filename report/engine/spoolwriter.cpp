#include "spoolwriter.h"

#include "windows1252.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QByteArray LineEnd = QByteArrayLiteral("\r\n");

} // namespace

SpoolWriter::~SpoolWriter()
{
    close();
}

bool SpoolWriter::open(const QString &path, const QStringList &headerLines, QString *error)
{
    close();
    // The report folder belongs to the program; a missing one is made
    // rather than failing every print.
    QDir().mkpath(QFileInfo(path).absolutePath());
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (error)
            *error = m_file.errorString();
        return false;
    }
    for (const QString &line : headerLines) {
        if (!writeLine(line, error)) {
            close();
            return false;
        }
    }
    return true;
}

bool SpoolWriter::writeLine(QStringView line, QString *error)
{
    if (!m_file.isOpen()) {
        if (error)
            *error = QStringLiteral("no spool file is open");
        return false;
    }
    const QByteArray bytes = Windows1252::encode(line) + LineEnd;
    if (m_file.write(bytes) != bytes.size()) {
        if (error)
            *error = m_file.errorString();
        return false;
    }
    return true;
}

bool SpoolWriter::close(QString *error)
{
    if (!m_file.isOpen())
        return true;
    const bool flushed = m_file.flush();
    if (!flushed && error)
        *error = m_file.errorString();
    m_file.close();
    return flushed;
}

QStringList SpoolWriter::declarationHeader(qint16 nHojas)
{
    return {QStringLiteral("<!nHojas!>%1<!/nHojas!>").arg(nHojas),
            QStringLiteral("<!Color!> &H00FFFFC0&<!/Color!>"),
            QStringLiteral("<!Orientacion!> V<!/Orientacion!>")};
}

QString SpoolWriter::boldFlag(bool bold)
{
    return bold ? QStringLiteral("TRUE") : QStringLiteral("False");
}

QString SpoolWriter::posLine(qint16 x, qint16 y, const QString &text, bool bold, qint16 size,
                             qint16 sheet)
{
    return QStringLiteral("pPos|%1|%2|%3|%4|%5|%6|")
        .arg(QString::number(x), QString::number(y), text, boldFlag(bold), QString::number(size),
             QString::number(sheet));
}

QString SpoolWriter::cuadroLine(qint16 x1, qint16 y1, qint16 x2, qint16 y2, qint16 sheet)
{
    return QStringLiteral("pCuadro|%1|%2|%3|%4|%5|")
        .arg(QString::number(x1), QString::number(y1), QString::number(x2), QString::number(y2),
             QString::number(sheet));
}

QString SpoolWriter::nuevaHojaLine()
{
    return QStringLiteral("pNuevaHoja");
}
