#pragma once

#include "findingsprintout.h"

#include <QDateTime>
#include <QString>

class ReportPrinter;
struct Session;

// Prints the findings file named by gsArchMens (ImprimeInconsistencias) on
// `printer`. A failure is told in a message box titled "Impresión" with the
// message of its number (FindingsPrintout::failureMessage) and the printout
// ends, releasing the file, the job and the busy pointer. True when the job
// went out; when it went into a PDF file, the user is told where.
bool ImprimeInconsistencias(Session &s, ReportPrinter &printer,
                            const QDateTime &now = QDateTime::currentDateTime());

// The same on the default printer, or, when no printer is configured, into
// a PDF file in the report folder (findingsPdfName).
bool ImprimeInconsistencias(Session &s, const QDateTime &now = QDateTime::currentDateTime());

// The name of the PDF file of a printout in `folder`: "Inconsistencias-",
// the moment, ".pdf"; a printout in the same second adds "-2", "-3", ...
// rather than replace the earlier one.
QString findingsPdfName(const QString &folder, const QDateTime &now);
