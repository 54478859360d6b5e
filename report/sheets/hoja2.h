#pragma once

class ReportForm;

// Sheet 2 of the printed declaration (sheet index 1), begun with a page
// break: the balance sheet's equity at historical and adjusted values, then
// the income statement at historical values down to the result of the year.
void pHoja2(ReportForm &f);
