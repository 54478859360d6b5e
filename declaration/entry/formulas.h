#pragma once

#include <QString>
#include <functional>

class BoxModel;

// The box formulas that the change dispatch runs, by the form's names. A
// formula reads and writes boxes through the BoxModel it is given; each of
// its writes runs the dispatch for the written box before it goes on.
//
// A formula that is not built yet stays empty: the dispatch and the
// BoxModel wrappers skip it. Formulas::standard() (formulas.cpp) is the one
// place where each formula is registered, one line each.
struct Formulas
{
    using Formula = std::function<void(BoxModel &)>;

    // Financial statements.
    Formula Calcular330;
    Formula Calcular430;
    Formula Calcular342;
    Formula Calcular442;
    Formula Calcular356;
    Formula Calcular456;
    Formula Calcular358;
    Formula Calcular458;
    Formula Calcular463;
    Formula Calcular466y467;
    Formula Calcular470y471;
    Formula Calcular484y485;
    Formula Calcular487y489;
    Formula Calcular492y493;

    // Tax computation, credits and debt.
    Formula Calcular106y107;
    Formula Calcular110y111;
    Formula Calcular113;
    Formula Calcular151;
    Formula Calcular152;
    Formula Calcular153;
    Formula Calcular500;
    Formula Calcular504;
    Formula CalcularMax124;
    Formula Calcular505_138y139;
    Formula Calcular146;

    // Advance payments and annex sums: the box to write (128), and "103" or
    // "105".
    std::function<void(BoxModel &, int)> Calcular128_131;
    std::function<void(BoxModel &, const QString &)> Calcular103105;

    // Every formula built so far.
    static Formulas standard();
};
