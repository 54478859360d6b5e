#include "findingsfile.h"

#include "privatefile.h"
#include "systemerror.h"

bool FindingsFile::open(const QString &path)
{
    m_error.clear();
    m_buffer.clear();
    m_file.setFileName(path);
    return PrivateFile::open(m_file, QIODevice::WriteOnly | QIODevice::Truncate, &m_error);
}

void FindingsFile::write(const QString &finding)
{
    if (!m_file.isOpen() || !m_error.isEmpty())
        return;
    m_buffer += finding.toUtf8() + "\r\n";
}

bool FindingsFile::close()
{
    if (m_file.isOpen()) {
        int number = 0;
        if (m_error.isEmpty() && !PrivateFile::writeAll(m_file.handle(), m_buffer, &number))
            m_error = SystemError::text(number);
        m_buffer.clear();
        m_file.close();
    }
    return m_error.isEmpty();
}

bool FindingsFile::readText(const QString &path, QString *text, QString *error)
{
    // Never waits: a FIFO at the name is refused like a folder. A read
    // that fails midway gives no text: fewer findings would read as all of
    // them.
    QByteArray bytes;
    if (!PrivateFile::read(path, &bytes, error))
        return false;
    *text = QString::fromUtf8(bytes);
    return true;
}

bool FindingsFile::readLines(const QString &path, QStringList *lines, QString *error)
{
    QString text;
    if (!readText(path, &text, error))
        return false;
    lines->clear();
    // Lines end with CR LF; a last line without its end still counts.
    QStringList parts = text.split(QStringLiteral("\r\n"));
    if (!parts.isEmpty() && parts.last().isEmpty())
        parts.removeLast();
    *lines = parts;
    return true;
}
