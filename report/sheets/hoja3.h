#pragma once

class ReportForm;

// Sheet 3 of the declaration (sheet index 2): the determination of the
// income tax (section 2), the credits against it (section 3), the tax debt
// with its balance block (section 4), the amount to pay and the payment
// form with the cheque's number and bank. One fixed run of commands with a
// single choice, cash or cheque: 235 commands paid in cash, 249 by cheque.
void pHoja3(ReportForm &f);
