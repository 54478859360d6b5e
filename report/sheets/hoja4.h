#pragma once

class ReportForm;

// Sheet 4 of the declaration (sheet index 3): the identification (section
// 5: the general answers, the Amazon regime with the fiscal domicile's
// place names, the public registry and the fixed assets in the Amazon
// region) and the complementary information (section 6: the accountant,
// the legal representative, the investment in the Amazon region and the
// attributed income). 212 commands whatever the declaration holds.
//
// A box 200 that is not empty and is no "yyyymmdd" date ends the run at
// its row, once the row's box number is drawn.
void pHoja4(ReportForm &f);
