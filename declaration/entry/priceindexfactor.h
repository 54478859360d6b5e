#pragma once

#include <QString>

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
};
