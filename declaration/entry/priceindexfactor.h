#pragma once

#include "exactdecimal.h"

#include <QString>
#include <optional>

// The monthly update factor of the advance payments: the December price
// index over the month's index, held with four decimals (nearest, ties to
// even) and then rounded to three decimals (halves away from zero), as the
// declaration form and the box-128 assistant both give it. Everything is
// exact decimal arithmetic: indexes and factors are counts of
// ten-thousandths, so 1.024 is 10240.
class PriceIndexFactor
{
  public:
    static constexpr qint64 One = 10000;

    // The price index a PARAM 975 text stands for (its leading number after
    // trimming) in ten-thousandths, ties to even; 0 when the text does not
    // begin with a number.
    static qint64 indexOf(const QString &funcion);

    // gcIndiceDic (ten-thousandths) over the month's index text. A month
    // index that reads 0, or is no number, gives the factor 0: the month's
    // payments then do not count, as for a month without an index.
    static qint64 factor(qint64 indiceDic, const QString &funcionMes);

    // factor × payments to the nearest unit, halves away from zero
    // (1.001 × 500 = 500.5 gives 501).
    static qint64 adjust(qint64 factor, qint64 payments);

    // The stored text of a factor (ACTA.FACTOR, HACTA.FACTOR): the exact
    // decimal in its shortest form, "." as the separator, at most four
    // decimals, no trailing zeros: 10350 is "1.035", 10006 "1.0006", 10000
    // "1", 0 "0". The row control code weighs this text.
    static QString toText(qint64 factor);
    // A stored factor text back as the exact decimal (scale 0 to 4, trailing
    // zeros dropped). Nothing when the text is no such number: digits with
    // an optional "." and decimals, nothing around them, no sign, and no
    // non-zero digit past the fourth decimal. "1.0240" reads as 1.024.
    static std::optional<ExactDecimal> fromText(const QString &text);
    // The same in ten-thousandths (1.024 is 10240).
    static std::optional<qint64> tenThousandthsOf(const QString &text);
};
