#include "formulas.h"

#include "statementformulas.h"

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
    return f;
}
