#pragma once

#include <QtGlobal>

class ReportForm;

// Sheet 1 of the printed declaration (sheet index 0): the report's first
// command ("Cabecera", 4), the title block with the taxpayer's RUC, name and
// telephone, the control and order numbers of a sent copy, the heading of
// the financial statements and the balance sheet's assets; pHoja1 ends by
// calling pHoja1_1 for the liabilities.
void pHoja1(ReportForm &f);

// The liabilities of sheet 1 from the running text line `xLinea` and frame
// top `xCuadro` (11180 and 11130 when pHoja1 calls it), which it takes as
// its own running positions.
void pHoja1_1(ReportForm &f, qint16 xLinea, qint16 xCuadro);
