#pragma once

#include <QtGlobal>

class BoxModel;
struct FormState;

// The tax page: from the result before tax (100/101) and the annex sums
// (103/105) to the net result (106/107), the taxable income and tax loss
// (110/111), the non-reinvested income (151), the partial taxes (152, 153)
// and the total income tax (113) by the taxpayer's regime.
void Calcular106y107(BoxModel &m);
void Calcular110y111(BoxModel &m);
void Calcular113(BoxModel &m);
void Calcular151(BoxModel &m);
void Calcular152(BoxModel &m);
void Calcular153(BoxModel &m);

// Which rule decides box 113, tested in this order: exoneration, stability
// agreement, not domiciled, agrarian promotion, then the Amazonía page
// while it is shown.
enum class TaxRegime
{
    Exonerated,         // 113 "0", closed
    StabilityAgreement, // 113 typed by the user
    NotDomiciled,       // as the stability agreement
    Agrarian,           // 15 % of 110
    General,            // 30 %: 113 = 152 + 153
    AmazonZone1,        // 10 % of 110
    AmazonZone2,        // 5 % of 110
    AmazonNoZone,       // Amazon rate with no zone chosen: 112 closed, nothing else
    Undecided,          // Amazonía page hidden or unanswered: 113 from t = 0
};

TaxRegime decideTaxRegime(const FormState &state);

// Whether the stability agreement holds (box 152 stays empty under it).
bool stabilityAgreement(const FormState &state);
