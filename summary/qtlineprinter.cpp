/*
 * Prints lines of text with a QPainter on a QPrinter that is created only when needed: the first
 * printLine, printEmptyLine or newPage calls begin, which opens the job on the default printer or,
 * when there is none, on a PDF file named by the callback. m_y is the vertical position in device
 * pixels from the top of the printable area, and advance breaks the page when the next line would
 * pass its bottom. endDocument ends the painter and drops the printer, so the next line starts a
 * new job. The font is 8-point Courier New until setFont stores another.
 */
#include "qtlineprinter.h"

#include <QFontMetricsF>
#include <QPrinter>
#include <QPrinterInfo>

QtLinePrinter::QtLinePrinter(std::function<QString()> pdfPath)
    : m_pdfPath(std::move(pdfPath)), m_font(QStringLiteral("Courier New"))
{
    m_font.setPointSizeF(8);
}

QtLinePrinter::~QtLinePrinter()
{
    if (m_painter.isActive())
        m_painter.end();
}

RunError QtLinePrinter::begin()
{
    // An active painter means a job is already open, so the later calls within it do nothing here.
    if (m_painter.isActive())
        return {};
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull()) {
        // With no callback, or an empty name from it, the job fails with the printer error.
        m_pdfFile = m_pdfPath ? m_pdfPath() : QString();
        if (m_pdfFile.isEmpty())
            return RunError::of(RunError::PrinterError);
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        m_printer->setOutputFileName(m_pdfFile);
    } else {
        m_pdfFile.clear();
        m_printer->setPrinterName(printer.printerName());
    }
    m_printer->setDocName(QStringLiteral("0935REP"));
    if (!m_painter.begin(m_printer.get()))
        return RunError::of(RunError::PrinterError);
    m_y = 0;
    return {};
}

RunError QtLinePrinter::setFont(const QString &name, double points, bool bold, bool italic,
                                bool underline)
{
    // A font of no size is one the printer cannot take.
    if (!(points > 0))
        return RunError::of(RunError::InvalidPropertyValue);
    QFont font(name);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    m_font = font;
    return {};
}

RunError QtLinePrinter::advance(qreal height)
{
    const qreal bottom = m_printer->pageLayout().paintRectPixels(m_printer->resolution()).height();
    // At the top of a page (m_y 0) a line is always drawn, even one taller than the page, so the
    // page never breaks endlessly.
    if (m_y > 0 && m_y + height > bottom)
        return newPage();
    return {};
}

RunError QtLinePrinter::printLine(const QString &text)
{
    RunError e = begin();
    if (e.isError())
        return e;
    m_painter.setFont(m_font);
    const QFontMetricsF metrics(m_font, m_printer.get());
    e = advance(metrics.lineSpacing());
    if (e.isError())
        return e;
    // drawText places the baseline, so the ascent is added to the line's top.
    m_painter.drawText(QPointF(0, m_y + metrics.ascent()), text);
    m_y += metrics.lineSpacing();
    return {};
}

RunError QtLinePrinter::printEmptyLine()
{
    RunError e = begin();
    if (e.isError())
        return e;
    const QFontMetricsF metrics(m_font, m_printer.get());
    e = advance(metrics.lineSpacing());
    if (e.isError())
        return e;
    m_y += metrics.lineSpacing();
    return {};
}

RunError QtLinePrinter::newPage()
{
    RunError e = begin();
    if (e.isError())
        return e;
    // begin has already run, so this only breaks the page on an open job.
    if (!m_printer->newPage())
        return RunError::of(RunError::PrinterError);
    m_y = 0;
    return {};
}

RunError QtLinePrinter::endDocument()
{
    if (!m_painter.isActive())
        return {};
    const bool ended = m_painter.end();
    m_printer.reset();
    return ended ? RunError() : RunError::of(RunError::PrinterError);
}
