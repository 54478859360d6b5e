/*
 * Prints the findings file through a ReportPrinter. The file's lines are read, turned into drawing
 * commands by FindingsPrintout::layout and played on the printer one at a time, and then the job
 * is ended. Every failure goes through fail, which releases the busy pointer and shows the message
 * for its error number, so a caller only sees false. The overload without a printer builds one on
 * the report folder. When that printer writes a PDF file, the overload names the file so that an
 * earlier printout is kept.
 */
#include "findingsprinter.h"

#include "findingsfile.h"
#include "reportprinter.h"
#include "session.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Always returns false, so each failure path can end with "return fail(...)". The busy pointer and
// the message sink may each be null; a null one is skipped.
bool fail(Session &s, int number, const QString &description)
{
    if (s.busy)
        s.busy->setBusy(false);
    if (s.messages)
        s.messages->show(FindingsPrintout::failureMessage(number, description),
                         FindingsPrintout::FailureTitle, MessageSink::Icon::Critical);
    return false;
}

// Each Text command carries its own size and boldness, so the font is set before the position and
// the text. The false after the switch is reached only by a kind outside the three listed.
bool draw(ReportPrinter &printer, const PrintCommand &c)
{
    switch (c.kind) {
    case PrintCommand::Kind::Text:
        printer.setFont(FindingsPrintout::FontName, c.size, c.bold);
        printer.setCurrentPosition(c.x, c.y);
        return printer.print(c.text);
    case PrintCommand::Kind::Line:
        return printer.line(c.x, c.y, c.x2, c.y2);
    case PrintCommand::Kind::NewPage:
        return printer.newPage();
    }
    return false;
}

} // namespace

QString findingsPdfName(const QString &folder, const QDateTime &now)
{
    const QString base =
        QStringLiteral("Inconsistencias-") + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = base + QStringLiteral(".pdf");
    // Tries names until none exists in the folder: with "Inconsistencias-20240101-120000.pdf"
    // taken, the next try is "...-120000-2.pdf", then "-3", and so on.
    for (int n = 2; QFileInfo::exists(QDir(folder).filePath(name)); ++n)
        name = base + u'-' + QString::number(n) + QStringLiteral(".pdf");
    return name;
}

bool ImprimeInconsistencias(Session &s, ReportPrinter &printer, const QDateTime &now)
{
    if (s.busy)
        s.busy->setBusy(true);
    // A missing file is told as 380, "nothing to print", before any read is tried; a read that
    // fails on an existing file is told as 57 with its reason.
    if (!QFileInfo::exists(s.gsArchMens))
        return fail(s, 380, QString());
    QStringList findings;
    QString error;
    if (!FindingsFile::readLines(s.gsArchMens, &findings, &error))
        return fail(s, 57, error);

    for (const PrintCommand &c : FindingsPrintout::layout(findings, now)) {
        if (!draw(printer, c)) {
            // The printer's error is taken before abortDoc, so the message tells the failure of
            // the drawing step.
            const ReportPrinter::Error e = printer.lastError();
            printer.abortDoc();
            return fail(s, e.number, e.description);
        }
    }
    if (!printer.endDoc()) {
        const ReportPrinter::Error e = printer.lastError();
        return fail(s, e.number, e.description);
    }
    if (s.busy)
        s.busy->setBusy(false);
    // Lets the busy pointer's release reach the screen before the information message opens.
    QCoreApplication::processEvents();
    // Without a printer the printout went into a file: say which.
    const QString pdf = printer.savedPdf();
    if (!pdf.isEmpty() && s.messages)
        s.messages->show(FindingsPrintout::savedMessage(ReportPrinter::shownPath(pdf)),
                         FindingsPrintout::FailureTitle, MessageSink::Icon::Information);
    return true;
}

bool ImprimeInconsistencias(Session &s, const QDateTime &now)
{
    ReportPrinter printer(s.gsRutaRpt);
    if (printer.output() == ReportPrinter::Output::PdfFile)
        printer.setPdfName(findingsPdfName(s.gsRutaRpt, now));
    return ImprimeInconsistencias(s, printer, now);
}
