#include "declarationbuilders.h"

#include "reportform.h"

ReportBuilders declarationBuilders()
{
    ReportBuilders b;
    // Sheet 1: title block, assets and liabilities. Until it is drawn, its
    // entry still opens the report as sheet 1 does ("Cabecera", 4), so that
    // a print registers and writes its spool file.
    b.pHoja1 = [](ReportForm &f) { f.pImpritext({QStringLiteral("Cabecera"), 4}); };
    // Sheet 2: equity and income statement.
    b.pHoja2 = {};
    // Sheet 3: tax determination, credits, debt and payment.
    b.pHoja3 = {};
    // Sheet 4: identification and complementary information.
    b.pHoja4 = {};
    // Sheet 5: partners, losses, non-domiciled expenses and their overflow
    // sheets.
    b.pHoja5 = {};
    // Annexes I and II (boxes 103 and 105).
    b.ReporteAnexos1 = {};
    // Annex IV ("112", reinvestment suppliers) and annex V ("128", monthly
    // advance payments).
    b.ReporteAnexos = {};
    return b;
}
