#include "summaryreader.h"

#include "existearchivo.h"
#include "filenames.h"
#include "lineprinter.h"
#include "literalline.h"
#include "messagesink.h"
#include "numbertext.h"
#include "privatefile.h"
#include "summaryfile.h"
#include "summaryoutput.h"
#include "systemerror.h"
#include "windows1252.h"

#include <QDir>
#include <QFile>

namespace {

const QString Title = QStringLiteral("Impresión");

// The source's lines: each ends at CR LF, CR or LF; a last line without an
// end counts too.
QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n') {
            lines << text.mid(start, i - start);
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < text.size())
        lines << text.mid(start);
    return lines;
}

// The text between `from` and the next `closing` on the line; nothing when
// the closing mark is missing.
std::optional<QString> valueUpTo(const QString &line, qsizetype from, const QString &closing)
{
    const qsizetype end = line.indexOf(closing, from);
    if (end < 0)
        return std::nullopt;
    return line.mid(from, end - from);
}

} // namespace

SummaryReader::SummaryReader(SummaryOutput &output, MessageSink *messages, QString reportFolder)
    : m_out(output), m_messages(messages), m_reportFolder(std::move(reportFolder))
{}

void SummaryReader::report(const RunError &e)
{
    QString text;
    switch (e.number) {
    case RunError::FileNotFound:
    case 2055:
    case RunError::FileAlreadyOpen:
        return;
    case RunError::PrintCancelled:
        text = QStringLiteral("La Impresión ha sido Cancelada.");
        break;
    case RunError::PrinterError:
        text = QStringLiteral("No existe una impresora seleccionada.Verifique.");
        break;
    case RunError::InvalidPropertyValue:
        text = QStringLiteral("No Existe Información a Imprimir.Verifique.");
        break;
    default: {
        const QString number =
            e.number < 0 ? QString::number(e.number) : u' ' + QString::number(e.number);
        text = QStringLiteral("Error Técnico : (") + number + QStringLiteral(") ") + e.description;
        break;
    }
    }
    if (m_messages)
        m_messages->show(text, Title, MessageSink::Icon::Critical);
}

void SummaryReader::applyTag(const QString &line, qsizetype tagStart, qsizetype afterTag)
{
    const QString tag = line.mid(tagStart, afterTag - tagStart);
    if (tag == u"<!font!>") {
        if (const auto name = valueUpTo(line, afterTag, QStringLiteral("<!/font!>")))
            m_out.sFuente = *name;
    } else if (tag == u"<!fontsize!>") {
        if (const auto value = valueUpTo(line, afterTag, QStringLiteral("<!/fontsize!>"))) {
            if (const auto size = NumberText::toInt16(NumberText::leadingValue(*value)))
                m_out.iTamaFuente = *size;
        }
    } else if (tag == u"<!bold!>") {
        m_out.bNegrita = true;
    } else if (tag == u"<!/bold!>") {
        m_out.bNegrita = false;
    } else if (tag == u"<!underline!>") {
        m_out.bSubrayado = true;
    } else if (tag == u"<!/underline!>") {
        m_out.bSubrayado = false;
    } else if (tag == u"<!italic!>") {
        m_out.bCursiva = true;
    } else if (tag == u"<!/italic!>") {
        m_out.bCursiva = false;
    } else if (tag == u"<!np!>") {
        m_out.bNuevaPagina = true;
    }
}

bool SummaryReader::ImprimirArchivo(const QString &sArchivo, const QString &sModo)
{
    m_out.sFuente = QStringLiteral("Courier New");
    m_out.iTamaFuente = 8;
    m_out.bNegrita = false;
    m_out.bSubrayado = false;
    m_out.bCursiva = false;

    SpoolWriter output;
    // Every way out after a failure: report it, close what this run opened
    // and answer False.
    auto leave = [&](const RunError &e) {
        report(e);
        output.close();
        m_out.iArchivoSalida = nullptr;
        return false;
    };

    // The report folder by its whole path, once "/" (it may end with one):
    // the messages name the files so.
    const QString folder = QDir(m_reportFolder).absolutePath() + u'/';
    if (sModo == u"PRINTER") {
        m_out.sModoSalida = QStringLiteral("PRINTER");
    } else {
        m_out.sModoSalida = QStringLiteral("ARCHIVO");
        const qsizetype dot = sArchivo.indexOf(u'.');
        if (dot < 0)
            return leave(RunError::of(RunError::InvalidArgument, sArchivo));
        m_sArchivoSalida = folder + sArchivo.left(dot) + QStringLiteral(".txt");
        m_out.iArchivoSalida = &output;
        // Written aside: a conversion that fails leaves an earlier ".txt"
        // of the name as it was.
        const RunError e = SummaryFile::open(output, m_sArchivoSalida, SpoolWriter::Mode::Replace);
        if (e.isError())
            return leave(e);
    }

    // The composer may have written into an older file whose name differs
    // only in letter case; it is the same file.
    const QString source = FileNames::resolve(folder, sArchivo);
    if (!ExisteArchivo(source, m_messages)) {
        if (m_messages) {
            m_messages->show(QStringLiteral("Archivo Físico del Reporte no Existe"),
                             QStringLiteral("Error al Imprimir"), MessageSink::Icon::Critical);
        }
        output.close();
        m_out.iArchivoSalida = nullptr;
        return false;
    }

    QFile file(source);
    if (!PrivateFile::open(file, QIODevice::ReadOnly))
        return leave(RunError::of(RunError::FileNotFound, source));
    // A read that fails midway converts nothing: part of the summary never
    // stands for all of it.
    QByteArray bytes;
    int number = 0;
    if (!PrivateFile::readAll(file.handle(), &bytes, &number))
        return leave(RunError::of(RunError::PathFileAccess, source + QStringLiteral(" (") +
                                                                SystemError::text(number) + u')'));
    file.close();

    for (const QString &line : splitLines(Windows1252::decode(bytes))) {
        // A line the composer marked is data, whatever it holds.
        if (const std::optional<QString> text = LiteralLine::unescape(line)) {
            const RunError e = m_out.ImprimirLinea(*text);
            if (e.isError())
                return leave(e);
            continue;
        }
        const qsizetype tagStart = line.indexOf(QStringLiteral("<!"));
        // The "!" of "<!" may close the tag too: "<!>" is a whole tag.
        const qsizetype tagEnd =
            tagStart < 0 ? -1 : line.indexOf(QStringLiteral("!>"), tagStart + 1);
        if (tagEnd < 0) {
            const RunError e = m_out.ImprimirLinea(line);
            if (e.isError())
                return leave(e);
            continue;
        }
        applyTag(line, tagStart, tagEnd + 2);
    }

    RunError e = SummaryFile::close(output);
    m_out.iArchivoSalida = nullptr;
    if (e.isError())
        return leave(e);
    if (m_out.printer) {
        e = m_out.printer->endDocument();
        if (e.isError())
            return leave(e);
    }
    // The whole conversion takes the place of the earlier one.
    e = SummaryFile::commit(output);
    if (e.isError())
        return leave(e);
    return true;
}
