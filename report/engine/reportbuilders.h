#pragma once

#include <QString>
#include <functional>

class ReportForm;

// The sheet builders of the printed declaration, in the order the report
// run calls them. Each gets the report form: it reads the box values and
// the form's state there and sends its commands with f.pImpritext(...)
// (or through a SheetWriter). An empty entry draws nothing.
//
// What the run relies on (the preview's page total and the annex sheets
// depend on it):
//  - pHoja1: sheet index 0; its first command is "Cabecera", 4 (it opens
//    the spool file when printing); no "pNuevaHoja".
//  - pHoja2, pHoja3, pHoja4: each begins with "pNuevaHoja" and draws on
//    sheet index 1, 2, 3.
//  - pHoja5: begins with "pNuevaHoja", sets f.iUltHoja = 4 and draws on
//    sheet 4; before expense rows 7, 31, 55 and 79 it sends "pNuevaHoja"
//    and moves to the next sheet index, setting f.iUltHoja to it (5 to 8).
//  - with annexes the run then sends one "pNuevaHoja" itself, and:
//    ReporteAnexos1 draws on f.iUltHoja + 1, sends one "pNuevaHoja", goes
//    on at f.iUltHoja + 2; ReporteAnexos(f, "112") begins with
//    "pNuevaHoja" on f.iUltHoja + 3 and, for each further sheet, sends
//    "pNuevaHoja", takes the next index and raises f.iUltHoja by 1;
//    ReporteAnexos(f, "128") begins with "pNuevaHoja" on f.iUltHoja + 4;
//    any other key draws nothing.
//  - the first command on a new sheet index is a text ("pPos"): a text
//    makes the sheet's preview picture, a frame needs it.
//  - in a preview (f.defersSheets()) a builder may leave a sheet's commands
//    to f.deferSheet, which sends them when the page is first shown; its
//    page breaks and f.iUltHoja still come at the run, as without it.
//
// A builder sets no error handling: a failure (a ReportError thrown by the
// form, the utility object or a query) ends the whole run, which reports it.
struct ReportBuilders
{
    using Sheet = std::function<void(ReportForm &f)>;
    using Annex = std::function<void(ReportForm &f, const QString &xAnexos)>;

    Sheet pHoja1;
    Sheet pHoja2;
    Sheet pHoja3;
    Sheet pHoja4;
    Sheet pHoja5;
    Sheet ReporteAnexos1;
    Annex ReporteAnexos;
};
