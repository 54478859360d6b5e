/*
 * Sends the report's annex requests to their builders, each built at once on a fresh instance.
 */
#include "annexbuilders.h"

#include "advancepaymentannex.h"
#include "conceptannexes.h"
#include "supplierannex.h"

void ReporteAnexos1(ReportForm &f)
{
    ConceptAnnexes(f).build();
}

void ReporteAnexos(ReportForm &f, const QString &xAnexos)
{
    if (xAnexos == u"112")
        SupplierAnnex(f).build();
    else if (xAnexos == u"128")
        AdvancePaymentAnnex(f).build();
}
