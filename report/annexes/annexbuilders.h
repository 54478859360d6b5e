#pragma once

#include <QString>

class ReportForm;

// The report's annex builders, as the report run calls them after the
// declaration's sheets when the annexes are asked for (see ReportBuilders).

// Annexes I and II (boxes 103 and 105) on iUltHoja + 1 and + 2.
void ReporteAnexos1(ReportForm &f);

// One annex by its box: "112" annex IV (reinvestment suppliers, from
// iUltHoja + 3), "128" annex V (advance payments, on iUltHoja + 4). Any
// other text, compared exactly, sends nothing and reads nothing.
void ReporteAnexos(ReportForm &f, const QString &xAnexos);
