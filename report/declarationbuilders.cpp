#include "declarationbuilders.h"

#include "annexbuilders.h"
#include "hoja1.h"
#include "hoja2.h"
#include "hoja3.h"
#include "hoja4.h"
#include "hoja5.h"

ReportBuilders declarationBuilders()
{
    ReportBuilders b;
    // Sheet 1: title block, assets and liabilities; it opens the report
    // ("Cabecera", 4).
    b.pHoja1 = pHoja1;
    // Sheet 2: equity and income statement.
    b.pHoja2 = pHoja2;
    // Sheet 3: tax determination, credits, debt and payment.
    b.pHoja3 = pHoja3;
    // Sheet 4: identification and complementary information.
    b.pHoja4 = pHoja4;
    // Sheet 5: partners, losses, non-domiciled expenses and their overflow
    // sheets.
    b.pHoja5 = pHoja5;
    // Annexes I and II (boxes 103 and 105).
    b.ReporteAnexos1 = ReporteAnexos1;
    // Annex IV ("112", reinvestment suppliers) and annex V ("128", monthly
    // advance payments).
    b.ReporteAnexos = ReporteAnexos;
    return b;
}
