#pragma once

class FormBuilder;
class QWidget;

// The pages of the declaration form that hold amount boxes, laid out from
// the printed sheets' captions and order: each box with its number and
// caption, the historical and adjusted boxes of a balance-sheet row side by
// side.
namespace BoxPages {

// SSTab3 tab 0 "A&ctivo" (frame1(1)): Frame26 and Frame34 paged by VScroll1.
QWidget *assets(FormBuilder &b);
// SSTab3 tab 1 "&Pasivo y Patrimonio" (frame1(6)): Frame35 and Frame36
// paged by VScroll2.
QWidget *liabilitiesAndEquity(FormBuilder &b);
// SSTab3 tab 2 (frame1(7)): the income statement.
QWidget *incomeStatement(FormBuilder &b);
// SSTab1 tab 2 (frame1(2)): the tax determination.
QWidget *tax(FormBuilder &b);
// SSTab1 tab 3 (frame1(3)): the credits against the tax.
QWidget *credits(FormBuilder &b);
// SSTab1 tab 4 (frame1(4)): the tax debt; the payment control is placed by
// the form.
QWidget *debt(FormBuilder &b, QWidget *paymentControl);

} // namespace BoxPages
