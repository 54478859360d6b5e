#pragma once

#include "findingsprintout.h"

#include <QDateTime>
#include <QList>
#include <QString>

class QPrinter;
struct Session;

// Prints the findings file named by gsArchMens (ImprimeInconsistencias) on
// the default printer, or, when no printer is configured, into a PDF file
// in the report folder (findingsPdfPath). `pdfFile` forces a PDF file.
// A failure is told in a message box titled "Impresión" and the printout
// ends, releasing the file, the job and the busy pointer. True when the
// job went out.
bool ImprimeInconsistencias(Session &s, const QString &pdfFile = {},
                            const QDateTime &now = QDateTime::currentDateTime());

// The PDF file a printout goes to when no printer is configured: the report
// folder, "Inconsistencias-" and the moment, ".pdf" (a printout in the same
// second adds "-2", "-3", ... rather than replace it).
QString findingsPdfPath(const Session &s, const QDateTime &now);

// Paints printout commands on a printer that has begun a job: twips from
// the page's top left corner, "Courier new" shown as Liberation Mono. False
// when a new page could not be started.
bool paintPrintout(QPrinter &printer, const QList<PrintCommand> &commands);
