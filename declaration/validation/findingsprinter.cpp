#include "findingsprinter.h"

#include "findingsfile.h"
#include "session.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

constexpr double kTwipsPerInch = 1440.0;

// "Courier new" is not installed here: the printout's monospaced font is
// Liberation Mono, which has the same metrics.
void substituteCourier()
{
    static const bool done = [] {
        QFont::insertSubstitution(FindingsPrintout::FontName, QStringLiteral("Liberation Mono"));
        return true;
    }();
    Q_UNUSED(done);
}

bool fail(Session &s, int number, const QString &description)
{
    if (s.busy)
        s.busy->setBusy(false);
    if (s.messages)
        s.messages->show(FindingsPrintout::failureMessage(number, description),
                         FindingsPrintout::FailureTitle, MessageSink::Icon::Critical);
    return false;
}

} // namespace

QString findingsPdfPath(const Session &s, const QDateTime &now)
{
    return QDir(s.gsRutaRpt)
        .filePath(QStringLiteral("Inconsistencias-") +
                  now.toString(QStringLiteral("yyyyMMdd-HHmmss")) + QStringLiteral(".pdf"));
}

bool paintPrintout(QPrinter &printer, const QList<PrintCommand> &commands)
{
    substituteCourier();
    QPainter painter(&printer);
    if (!painter.isActive())
        return false;
    const double scale = printer.resolution() / kTwipsPerInch;
    painter.setPen(QPen(Qt::black, 0));
    for (const PrintCommand &c : commands) {
        switch (c.kind) {
        case PrintCommand::Kind::Text: {
            QFont font(FindingsPrintout::FontName);
            font.setPointSize(c.size);
            font.setBold(c.bold);
            painter.setFont(font);
            // The position is the text's top left corner, as the printer
            // placed it; QPainter draws from the baseline.
            const QFontMetricsF metrics(font, &printer);
            painter.drawText(QPointF(c.x * scale, c.y * scale + metrics.ascent()), c.text);
            break;
        }
        case PrintCommand::Kind::Line:
            painter.drawLine(QPointF(c.x * scale, c.y * scale),
                             QPointF(c.x2 * scale, c.y2 * scale));
            break;
        case PrintCommand::Kind::NewPage:
            if (!printer.newPage())
                return false;
            break;
        }
    }
    return painter.end();
}

bool ImprimeInconsistencias(Session &s, const QString &pdfFile, const QDateTime &now)
{
    if (s.busy)
        s.busy->setBusy(true);
    if (!QFileInfo::exists(s.gsArchMens))
        return fail(s, 380, QString());
    QStringList findings;
    QString error;
    if (!FindingsFile::readLines(s.gsArchMens, &findings, &error))
        return fail(s, 57, error);

    QPrinter printer(QPrinter::HighResolution);
    QString pdf = pdfFile;
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (pdf.isEmpty() && defaultPrinter.isNull()) {
        // A printout never replaces an earlier one.
        const QString first = findingsPdfPath(s, now);
        pdf = first;
        for (int n = 2; QFileInfo::exists(pdf); ++n)
            pdf = first.chopped(4) + u'-' + QString::number(n) + QStringLiteral(".pdf");
    }
    if (pdf.isEmpty()) {
        printer.setPrinterName(defaultPrinter.printerName());
    } else {
        QDir().mkpath(QFileInfo(pdf).absolutePath());
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    }
    printer.setFullPage(true);
    printer.setDocName(QStringLiteral("Inconsistencias detectadas"));
    if (!printer.isValid())
        return fail(s, 482, QString());

    const bool painted = paintPrintout(printer, FindingsPrintout::layout(findings, now));
    if (printer.printerState() == QPrinter::Aborted)
        return fail(s, 20545, QString());
    if (!painted || printer.printerState() == QPrinter::Error)
        return fail(s, 482, QString());
    if (s.busy)
        s.busy->setBusy(false);
    QCoreApplication::processEvents();
    return true;
}
