#pragma once

class ReportForm;

// Sheet 5 of the declaration (sheet index 4) and its overflow sheets: the
// principal partners (identity, then residence and participation), the
// partner types of list 978, up to ten prior-year tax losses in two columns
// and the expenses with non-domiciled beneficiaries with their totals.
//
// Six expenses fit on sheet 5; the 7th, 31st, 55th and 79th begin an
// overflow sheet (indexes 5 to 8) of 24 more, so at most 102 are printed;
// past that the rows are only counted and the totals line is left out.
// f.iUltHoja ends as the index of the last sheet begun (4 to 8), where the
// annex sheets take over. The expense rows are the report form's
// gastosNoDomiciliados(), the same rows the preview's page total counts.
//
// A sent copy (f.bHistorico) reads its losses and expenses from the
// history tables of its CORREL. A Null in a loss or expense row ends the
// run with "Uso no válido de Null" naming the column.
void pHoja5(ReportForm &f);
