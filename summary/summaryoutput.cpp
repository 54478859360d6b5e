/*
 * Sends one line to the file or the printer, chosen by sModoSalida, after any pending page break;
 * the flag clears only once the break went out, so a failed break stays pending.
 */
#include "summaryoutput.h"

#include "itemtext.h"
#include "lineprinter.h"
#include "summaryfile.h"

namespace {

const QString FileMode = QStringLiteral("ARCHIVO");

} // namespace

RunError SummaryOutput::ImprimirLinea(const QString &sLinea)
{
    const bool toFile = sModoSalida == FileMode;
    // A missing destination for the chosen mode fails: BadFileNumber for the file, PrinterError
    // for the printer.
    if (toFile ? !iArchivoSalida : !printer)
        return RunError::of(toFile ? RunError::BadFileNumber : RunError::PrinterError);

    if (bNuevaPagina) {
        const RunError e = toFile ? SummaryFile::writeLine(*iArchivoSalida, QString(QChar(15)))
                                  : printer->newPage();
        if (e.isError())
            return e;
        bNuevaPagina = false;
    }
    if (ItemText::isBlank(sLinea))
        return toFile ? SummaryFile::writeLine(*iArchivoSalida, QStringLiteral(" "))
                      : printer->printEmptyLine();
    if (toFile)
        return SummaryFile::writeLine(*iArchivoSalida, sLinea);
    // The font is set before each printed line, since tags read between lines may have changed it.
    const RunError e = printer->setFont(sFuente, iTamaFuente, bNegrita, bCursiva, bSubrayado);
    if (e.isError())
        return e;
    return printer->printLine(sLinea);
}
