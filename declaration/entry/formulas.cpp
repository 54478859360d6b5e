/*
 * Fills one Formulas value with the free functions of the statement, tax, credit and
 * advance-payment files, each assigned to the field of the same name, and hands it back ready for
 * the change dispatch.
 */
#include "formulas.h"

#include "advancepayments.h"
#include "creditsdebt.h"
#include "statementformulas.h"
#include "taxcomputation.h"

// The two fields with an extra argument take functions matching their own signatures:
// Calcular128_131 takes the box as an int, and Calcular103105 takes the box name as text.
Formulas Formulas::standard()
{
    Formulas f;
    f.Calcular330 = ::Calcular330;
    f.Calcular430 = ::Calcular430;
    f.Calcular342 = ::Calcular342;
    f.Calcular442 = ::Calcular442;
    f.Calcular356 = ::Calcular356;
    f.Calcular456 = ::Calcular456;
    f.Calcular358 = ::Calcular358;
    f.Calcular458 = ::Calcular458;
    f.Calcular463 = ::Calcular463;
    f.Calcular466y467 = ::Calcular466y467;
    f.Calcular470y471 = ::Calcular470y471;
    f.Calcular484y485 = ::Calcular484y485;
    f.Calcular487y489 = ::Calcular487y489;
    f.Calcular492y493 = ::Calcular492y493;
    f.Calcular106y107 = ::Calcular106y107;
    f.Calcular110y111 = ::Calcular110y111;
    f.Calcular113 = ::Calcular113;
    f.Calcular151 = ::Calcular151;
    f.Calcular152 = ::Calcular152;
    f.Calcular153 = ::Calcular153;
    f.Calcular500 = ::Calcular500;
    f.Calcular504 = ::Calcular504;
    f.CalcularMax124 = ::CalcularMax124;
    f.Calcular505_138y139 = ::Calcular505_138y139;
    f.Calcular146 = ::Calcular146;
    f.Calcular128_131 = ::Calcular128_131;
    f.Calcular103105 = ::Calcular103105;
    return f;
}
