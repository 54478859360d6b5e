/*
 * Prints report lines one under the other through a ReportPrinter made on the first call of each
 * job. The job goes to the system printer when there is one, and otherwise to a PDF file named by
 * the callback. Each print call runs begin, then nextLine to break the page when needed, then
 * prints and reads back the new y. The font is kept in m_font and applied when a job begins and on
 * each later setFont. endDocument drops the printer, so the next line starts a new job and asks
 * for a new PDF name.
 */
#include "reportlineprinter.h"

#include "reportprinter.h"

#include <QFileInfo>

ReportLinePrinter::ReportLinePrinter(std::function<QString()> pdfPath)
    : m_pdfPath(std::move(pdfPath))
{}

ReportLinePrinter::~ReportLinePrinter()
{
    // A job still open when the object goes is ended here, so its pages are kept.
    if (m_printer && m_printer->hasBegun())
        m_printer->endDoc();
}

RunError ReportLinePrinter::failure() const
{
    // The reader knows a printer that cannot be reached by the number of a
    // printer error.
    const int number = m_printer ? m_printer->lastError().number : RunError::PrinterError;
    // Any other printer number passes through unchanged; with no printer at all the error is
    // PrinterError.
    return RunError::of(number == 484 ? RunError::PrinterError : number);
}

RunError ReportLinePrinter::begin()
{
    // Once a job has begun, every later call reuses it.
    if (m_printer && m_printer->hasBegun())
        return {};
    if (!m_printer) {
        if (ReportPrinter::hasSystemPrinter()) {
            m_pdfFile.clear();
            m_printer =
                std::make_unique<ReportPrinter>(ReportPrinter::Output::SystemPrinter, QString());
        } else {
            m_pdfFile = m_pdfPath ? m_pdfPath() : QString();
            if (m_pdfFile.isEmpty())
                return RunError::of(RunError::PrinterError);
            const QFileInfo pdf(m_pdfFile);
            m_printer =
                std::make_unique<ReportPrinter>(ReportPrinter::Output::PdfFile, pdf.absolutePath());
            m_printer->setPdfName(pdf.fileName());
        }
        m_printer->setDocName(QStringLiteral("0935REP"));
    }
    if (!m_printer->beginDoc()) {
        // The error is read before the reset because failure takes its number from the printer;
        // dropping the printer makes the next call build a new one.
        const RunError e = failure();
        m_printer.reset();
        return e;
    }
    m_y = m_printer->printableArea().top();
    return applyFont();
}

RunError ReportLinePrinter::applyFont()
{
    if (!m_printer->setFont(m_font.name, m_font.points, m_font.bold, m_font.italic,
                            m_font.underline))
        return failure();
    return {};
}

RunError ReportLinePrinter::setFont(const QString &name, double points, bool bold, bool italic,
                                    bool underline)
{
    // A font of no size is one the printer cannot take; the font stays.
    if (!(points > 0))
        return RunError::of(RunError::InvalidPropertyValue);
    m_font = {name, points, bold, italic, underline};
    if (m_printer && m_printer->hasBegun())
        return applyFont();
    return {};
}

RunError ReportLinePrinter::nextLine()
{
    const QRect area = m_printer->printableArea();
    // The m_y > top test lets the first line of a page print even when it is taller than the page,
    // instead of breaking pages without end. Example: top 720, height 14000, m_y 14500, text
    // height 240: 14740 passes 14720, so a new page starts.
    if (m_y > area.top() && m_y + m_printer->textHeight() > area.top() + area.height()) {
        const RunError e = newPage();
        if (e.isError())
            return e;
    }
    m_printer->setCurrentPosition(area.left(), m_y);
    return {};
}

RunError ReportLinePrinter::printLine(const QString &text)
{
    RunError e = begin();
    if (!e.isError())
        e = nextLine();
    if (e.isError())
        return e;
    if (!m_printer->print(text))
        return failure();
    m_y = m_printer->currentY();
    return {};
}

RunError ReportLinePrinter::printEmptyLine()
{
    RunError e = begin();
    if (!e.isError())
        e = nextLine();
    if (e.isError())
        return e;
    if (!m_printer->printEmptyLine())
        return failure();
    m_y = m_printer->currentY();
    return {};
}

RunError ReportLinePrinter::newPage()
{
    // A job is started here if none is open, so a new page can be asked for before any line.
    const RunError e = begin();
    if (e.isError())
        return e;
    if (!m_printer->newPage())
        return failure();
    m_y = m_printer->printableArea().top();
    return {};
}

RunError ReportLinePrinter::endDocument()
{
    if (!m_printer)
        return {};
    // The printer is dropped even when ending fails, so the next line starts a new job.
    const RunError e = m_printer->endDoc() ? RunError() : failure();
    m_printer.reset();
    return e;
}
