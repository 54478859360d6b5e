#include "priceindexfactor.h"

#include "exactdecimal.h"

using Wide = ExactDecimal::Wide;

qint64 PriceIndexFactor::indexOf(const QString &funcion)
{
    const std::optional<ExactDecimal> d = ExactDecimal::leadingNumber(funcion.trimmed());
    if (!d)
        return 0;
    if (d->scale() <= 4)
        return ExactDecimal::clampAmount(d->mantissa() * ExactDecimal::pow10(4 - d->scale()));
    return ExactDecimal::clampAmount(
        ExactDecimal::divideHalfEven(d->mantissa(), ExactDecimal::pow10(d->scale() - 4)));
}

qint64 PriceIndexFactor::factor(qint64 indiceDic, const QString &funcionMes)
{
    const std::optional<ExactDecimal> p = ExactDecimal::leadingNumber(funcionMes);
    if (!p || p->isZero())
        return 0;
    // q in ten-thousandths: (indiceDic / 10^4) / (mantissa / 10^scale) × 10^4.
    const Wide q4 = ExactDecimal::divideHalfEven(Wide(indiceDic) * ExactDecimal::pow10(p->scale()),
                                                 p->mantissa());
    // "####.##0": three decimals, halves away from zero; the fourth stays 0.
    return ExactDecimal::clampAmount(ExactDecimal::divideHalfAway(q4, 10) * 10);
}

qint64 PriceIndexFactor::adjust(qint64 factor, qint64 payments)
{
    return ExactDecimal::clampAmount(
        ExactDecimal::divideHalfAway(Wide(factor) * payments, PriceIndexFactor::One));
}
