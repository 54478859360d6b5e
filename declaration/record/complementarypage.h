#pragma once

class FormBuilder;
class QTabWidget;
class QWidget;

// The complementary-information tab of the declaration form (SSTab4):
// "Información Genera&l" (accountant, legal representative, investment in
// the Amazon region, attributed income), "Información principales
// s&ocios" (the five partner rows), and the pages of the prior-year losses
// and of the expenses with non-domiciled beneficiaries, which are left with
// an empty layout for their panels.
namespace ComplementaryPage {

// Adds the four sub-tabs; returns the pages of sub-tabs 2 and 3 through
// the two pointers.
void build(FormBuilder &b, QTabWidget *SSTab4, QWidget **lossPage, QWidget **nonDomiciledPage);

} // namespace ComplementaryPage
