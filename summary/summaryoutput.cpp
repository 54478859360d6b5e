#include "summaryoutput.h"

#include "itemtext.h"
#include "linefile.h"
#include "lineprinter.h"

namespace {

const QString FileMode = QStringLiteral("ARCHIVO");

} // namespace

RunError SummaryOutput::ImprimirLinea(const QString &sLinea)
{
    const bool toFile = sModoSalida == FileMode;
    if (toFile ? !iArchivoSalida : !printer)
        return RunError::of(toFile ? RunError::BadFileNumber : RunError::PrinterError);

    if (bNuevaPagina) {
        const RunError e =
            toFile ? iArchivoSalida->writeLine(QString(QChar(15))) : printer->newPage();
        if (e.isError())
            return e;
        bNuevaPagina = false;
    }
    if (ItemText::isBlank(sLinea))
        return toFile ? iArchivoSalida->writeLine(QStringLiteral(" ")) : printer->printEmptyLine();
    if (toFile)
        return iArchivoSalida->writeLine(sLinea);
    const RunError e = printer->setFont(sFuente, iTamaFuente, bNegrita, bCursiva, bSubrayado);
    if (e.isError())
        return e;
    return printer->printLine(sLinea);
}
