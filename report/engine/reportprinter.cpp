#include "reportprinter.h"

#include "privatefile.h"
#include "reportfonts.h"
#include "runtimeerrors.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

constexpr double TwipsPerInch = 1440.0;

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

bool ReportPrinter::begin()
{
    if (m_painter)
        return true;
    if (m_finished)
        return fail(482, RuntimeErrors::description(482));
    bool pdfCreated = false;
    if (m_output == Output::SystemPrinter) {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull())
            return fail(484, QStringLiteral("No hay una impresora predeterminada."));
        m_printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    } else {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        m_printer->setPageSize(QPageSize(QPageSize::A4));
        QDir().mkpath(m_pdfFolder);
        // The PDF holds the taxpayer's data: it is made owner-only before
        // the PDF engine opens it (an existing file keeps its mode). A FIFO,
        // device or folder at its name is never handed to the engine, which
        // would wait for ever on a FIFO: the printer fails as it does for
        // any file it cannot open, and leaves the thing as it is.
        if (!PrivateFile::create(pdfPath(), &pdfCreated) && QFileInfo::exists(pdfPath())) {
            m_printer.reset();
            return fail(484, QStringLiteral("Problema al obtener información de la impresora."));
        }
        m_printer->setOutputFileName(pdfPath());
    }
    m_printer->setPageOrientation(QPageLayout::Portrait);
    // Coordinates run from the corner of the paper, not of a margin.
    m_printer->setFullPage(true);
    m_printer->setDocName(m_docName);
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(m_printer.get())) {
        m_printer.reset();
        if (pdfCreated)
            QFile::remove(pdfPath());
        return fail(484, QStringLiteral("Problema al obtener información de la impresora."));
    }
    m_painter = std::move(painter);
    m_painter->setPen(QPen(Qt::black, 0)); // cosmetic: one device pixel
    m_painter->setFont(m_font);
    m_pages = 1;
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
    QPageLayout layout = m_printer->pageLayout();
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
    return toTwips(QFontMetricsF(m_painter->font(), m_printer.get()).height());
}

double ReportPrinter::toDevice(int twips) const
{
    return twips * m_printer->resolution() / TwipsPerInch;
}

int ReportPrinter::toTwips(double device) const
{
    return qRound(device * TwipsPerInch / m_printer->resolution());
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
    const QFontMetricsF metrics(m_painter->font(), m_printer.get());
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
    if (!m_printer->newPage())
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
    if (!ended || m_printer->printerState() == QPrinter::Error)
        return fail(482, RuntimeErrors::description(482));
    m_saved = m_output == Output::PdfFile;
    return true;
}

void ReportPrinter::abortDoc()
{
    if (m_painter) {
        m_printer->abort();
        m_painter->end();
        m_painter.reset();
    }
    if (m_output == Output::PdfFile && m_printer)
        QFile::remove(pdfPath());
    m_finished = true;
}
