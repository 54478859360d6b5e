#include "reportprinter.h"

#include "privatefile.h"
#include "reportfonts.h"
#include "runtimeerrors.h"
#include "systemerror.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <cerrno>

namespace {

constexpr double TwipsPerInch = 1440.0;
// A PDF is drawn as on a high-resolution printer.
constexpr int PdfResolution = 1200;

} // namespace

ReportPrinter::ReportPrinter(const QString &pdfFolder)
    : ReportPrinter(hasSystemPrinter() ? Output::SystemPrinter : Output::PdfFile, pdfFolder)
{}

ReportPrinter::ReportPrinter(Output output, const QString &pdfFolder)
    : m_output(output), m_pdfFolder(pdfFolder),
      m_pdfName(QStringLiteral("Reporte-%1.pdf")
                    .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")))),
      m_docName(QStringLiteral("Declaración Pago Anual Impuesto a la Renta")),
      m_font(ReportFonts::font(ReportFonts::Family, 8, false))
{}

ReportPrinter::~ReportPrinter()
{
    if (m_painter && !m_finished)
        abortDoc();
}

bool ReportPrinter::hasSystemPrinter()
{
    return !QPrinterInfo::defaultPrinter().isNull();
}

void ReportPrinter::setPdfName(const QString &fileName)
{
    if (!m_painter)
        m_pdfName = fileName;
}

void ReportPrinter::setDocName(const QString &name)
{
    if (!m_painter)
        m_docName = name;
}

QString ReportPrinter::pdfPath() const
{
    return m_output == Output::PdfFile ? QDir(m_pdfFolder).filePath(m_pdfName) : QString();
}

QString ReportPrinter::shownPath(const QString &file)
{
    return QDir::toNativeSeparators(QDir::cleanPath(QDir::current().absoluteFilePath(file)));
}

bool ReportPrinter::fail(int number, const QString &description)
{
    m_error = {number, description};
    return false;
}

bool ReportPrinter::pdfFailure(const QString &reason)
{
    return fail(484, QStringLiteral("No se pudo escribir el archivo PDF \"%1\": %2")
                         .arg(shownPath(pdfPath()), reason));
}

bool ReportPrinter::failPdf(const QString &reason)
{
    dropPdfFile();
    return pdfFailure(reason);
}

int ReportPrinter::pdfWriteError() const
{
    return m_pdfFile ? m_pdfFile->systemError() : 0;
}

void ReportPrinter::dropPdfFile()
{
    if (m_pdfWriter)
        m_device = nullptr;
    m_pdfWriter.reset();
    m_pdfFile.reset(); // removes the file written aside
}

bool ReportPrinter::begin()
{
    if (m_painter)
        return true;
    if (m_finished)
        return fail(482, RuntimeErrors::description(482));
    if (m_output == Output::SystemPrinter) {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull())
            return fail(484, QStringLiteral("No hay una impresora predeterminada."));
        m_printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        m_printer->setPageOrientation(QPageLayout::Portrait);
        // Coordinates run from the corner of the paper, not of a margin.
        m_printer->setFullPage(true);
        m_printer->setDocName(m_docName);
        m_device = m_printer.get();
    } else if (!beginPdf()) {
        return false;
    }
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(m_device)) {
        if (m_output == Output::PdfFile)
            return failPdf(SystemError::text(pdfWriteError() != 0 ? pdfWriteError() : EIO));
        m_device = nullptr;
        m_printer.reset();
        return fail(484, QStringLiteral("Problema al obtener información de la impresora."));
    }
    m_painter = std::move(painter);
    m_painter->setPen(QPen(Qt::black, 0)); // cosmetic: one device pixel
    m_painter->setFont(m_font);
    m_pages = 1;
    return true;
}

bool ReportPrinter::beginPdf()
{
    QDir().mkpath(m_pdfFolder);
    // The PDF holds the taxpayer's data. It is written into a new file of
    // the print's own, made exclusively and owner-only beside it, which the
    // PDF engine paints into as an open file: nothing opens the PDF by its
    // name, which something else could take meanwhile (a FIFO there kept
    // the print waiting for ever). Something at the name that is no file
    // is refused before anything is drawn.
    m_pdfFile = std::make_unique<AsideFile>(pdfPath());
    QString refusal;
    if (!m_pdfFile->open(&refusal))
        return failPdf(refusal);
    m_pdfWriter = std::make_unique<QPdfWriter>(m_pdfFile.get());
    m_pdfWriter->setPageSize(QPageSize(QPageSize::A4));
    m_pdfWriter->setPageOrientation(QPageLayout::Portrait);
    // Coordinates run from the corner of the paper, not of a margin.
    QPageLayout layout = m_pdfWriter->pageLayout();
    layout.setMode(QPageLayout::FullPageMode);
    m_pdfWriter->setPageLayout(layout);
    m_pdfWriter->setResolution(PdfResolution);
    m_pdfWriter->setTitle(m_docName);
    m_device = m_pdfWriter.get();
    return true;
}

bool ReportPrinter::endPdf()
{
    m_pdfWriter.reset();
    m_device = nullptr;
    // The PDF engine tells no failed write (a full disk): the file says
    // whether one failed, and puts the PDF in place, synced, only when
    // none did.
    QString reason;
    if (!m_pdfFile->commit(&reason))
        return failPdf(reason);
    m_pdfFile.reset();
    return true;
}

bool ReportPrinter::beginDoc()
{
    return begin();
}

QRect ReportPrinter::printableArea() const
{
    if (!m_painter)
        return {};
    // The layout paints over the whole paper; its margins still say what
    // the printer cannot reach.
    QPageLayout layout = m_device->pageLayout();
    layout.setMode(QPageLayout::StandardMode);
    const QRectF points = layout.paintRectPoints();
    constexpr double TwipsPerPoint = 20.0;
    return QRect(qRound(points.left() * TwipsPerPoint), qRound(points.top() * TwipsPerPoint),
                 qRound(points.width() * TwipsPerPoint), qRound(points.height() * TwipsPerPoint));
}

int ReportPrinter::textHeight() const
{
    if (!m_painter)
        return 0;
    return toTwips(QFontMetricsF(m_painter->font(), m_device).height());
}

int ReportPrinter::resolution() const
{
    return m_printer ? m_printer->resolution() : m_pdfWriter->resolution();
}

double ReportPrinter::toDevice(int twips) const
{
    return twips * resolution() / TwipsPerInch;
}

int ReportPrinter::toTwips(double device) const
{
    return qRound(device * TwipsPerInch / resolution());
}

bool ReportPrinter::setFont(const QString &family, double pointSize, bool bold, bool italic,
                            bool underline)
{
    // A size the printer cannot take keeps the current one; the other
    // settings still apply.
    const bool sizeOk = pointSize > 0;
    m_font = ReportFonts::font(family, sizeOk ? pointSize : m_font.pointSizeF(), bold, italic,
                               underline);
    if (m_painter)
        m_painter->setFont(m_font);
    return sizeOk || fail(380, RuntimeErrors::description(380));
}

void ReportPrinter::setCurrentPosition(int x, int y)
{
    m_x = x;
    m_y = y;
}

bool ReportPrinter::print(const QString &text)
{
    if (!begin())
        return false;
    const QFontMetricsF metrics(m_painter->font(), m_device);
    m_painter->drawText(QPointF(toDevice(m_x), toDevice(m_y) + metrics.ascent()), text);
    m_x = 0;
    m_y += textHeight();
    return true;
}

bool ReportPrinter::printEmptyLine()
{
    if (!begin())
        return false;
    m_x = 0;
    m_y += textHeight();
    return true;
}

bool ReportPrinter::line(int x1, int y1, int x2, int y2)
{
    if (!begin())
        return false;
    m_painter->drawLine(QPointF(toDevice(x1), toDevice(y1)), QPointF(toDevice(x2), toDevice(y2)));
    return true;
}

bool ReportPrinter::newPage()
{
    if (!begin())
        return false;
    const bool paged = m_device->newPage();
    // A page ends with the PDF engine writing it out: a write the disk had
    // no room for is the PDF's failure, not the printer's.
    if (pdfWriteError() != 0)
        return pdfFailure(SystemError::text(pdfWriteError()));
    if (!paged)
        return fail(482, RuntimeErrors::description(482));
    ++m_pages;
    m_x = 0;
    m_y = 0;
    return true;
}

bool ReportPrinter::endDoc()
{
    if (!m_painter) {
        m_finished = true;
        return true;
    }
    const bool ended = m_painter->end();
    m_painter.reset();
    m_finished = true;
    if (m_output == Output::PdfFile) {
        if (pdfWriteError() != 0)
            return failPdf(SystemError::text(pdfWriteError()));
        if (!ended) {
            dropPdfFile();
            return fail(482, RuntimeErrors::description(482));
        }
        if (!endPdf())
            return false;
        m_saved = true;
        return true;
    }
    if (!ended || m_printer->printerState() == QPrinter::Error)
        return fail(482, RuntimeErrors::description(482));
    return true;
}

void ReportPrinter::abortDoc()
{
    if (m_painter) {
        if (m_printer)
            m_printer->abort();
        m_painter->end();
        m_painter.reset();
    }
    // The print's own file goes; an earlier PDF of the name was never touched.
    dropPdfFile();
    m_finished = true;
}
