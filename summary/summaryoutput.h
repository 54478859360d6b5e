#pragma once

#include "runerror.h"

#include <QString>

class LinePrinter;
class SpoolWriter;

// The summary writer's current output, shared by the composer and the
// reader for the whole run: where ImprimirLinea sends a line (a text file
// or the printer), the pending page break and the printer's font.
class SummaryOutput
{
  public:
    // "ARCHIVO" writes to `iArchivoSalida`; any other value prints.
    QString sModoSalida;
    SpoolWriter *iArchivoSalida = nullptr;
    LinePrinter *printer = nullptr;
    // A "<!np!>" waits for the next line; it outlives each conversion.
    bool bNuevaPagina = false;

    QString sFuente = QStringLiteral("Courier New");
    int iTamaFuente = 8;
    bool bNegrita = false;
    bool bSubrayado = false;
    bool bCursiva = false;

    // The page break that is pending, then the line. A file gets the
    // character 15 for the break and one blank for an empty or blank line;
    // the printer gets a new page, an empty line, or the line in the
    // current font. A failure is returned to the caller's handler.
    RunError ImprimirLinea(const QString &sLinea);
};
