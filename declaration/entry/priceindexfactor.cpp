/*
 * Converts between price-index texts, monthly update factors and the factors' stored text, all as
 * integer counts of ten-thousandths worked through ExactDecimal. indexOf and factor read index
 * texts, and adjust applies a factor to payments. toText writes the stored form, and fromText and
 * tenThousandthsOf read it back. tenThousandthsOf relies on fromText keeping the scale at four or
 * less.
 */
#include "priceindexfactor.h"

#include "exactdecimal.h"

using Wide = ExactDecimal::Wide;

qint64 PriceIndexFactor::indexOf(const QString &funcion)
{
    const std::optional<ExactDecimal> d = ExactDecimal::leadingNumber(funcion.trimmed());
    if (!d)
        return 0;
    // A scale of four or less is scaled up exactly: "98.5" (mantissa 985, scale 1) gives 985 ×
    // 10^3 = 985000. A longer scale is divided down, with ties to even.
    if (d->scale() <= 4)
        return ExactDecimal::clampAmount(d->mantissa() * ExactDecimal::pow10(4 - d->scale()));
    return ExactDecimal::clampAmount(
        ExactDecimal::divideHalfEven(d->mantissa(), ExactDecimal::pow10(d->scale() - 4)));
}

qint64 PriceIndexFactor::factor(qint64 indiceDic, const QString &funcionMes)
{
    const std::optional<ExactDecimal> p = ExactDecimal::leadingNumber(funcionMes);
    // Zero is tested first because the month mantissa is the divisor. Example: indiceDic 1050000
    // over "102.5" (1025, scale 1) gives 10500000 / 1025 = 10243.9, held as 10244. Rounded to
    // three decimals, that becomes 10240, that is 1.024.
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
    // Example: factor 10240 × payments 500 = 5120000, divided by 10000 gives 512.
    return ExactDecimal::clampAmount(
        ExactDecimal::divideHalfAway(Wide(factor) * payments, PriceIndexFactor::One));
}

namespace {

// Whole digits beyond these are no factor, and would not fit in
// ten-thousandths.
constexpr int MaxFactorDigits = 14;

} // namespace

QString PriceIndexFactor::toText(qint64 factor)
{
    const bool negative = factor < 0;
    // Negating in unsigned arithmetic keeps even the most negative qint64 from overflowing.
    const quint64 magnitude = negative ? 0 - quint64(factor) : quint64(factor);
    QString text = QString::number(magnitude / One);
    // The remainder is zero-padded to four digits, so 10006 gives "0006" and keeps its place value
    // before trailing zeros are chopped.
    QString decimals = QStringLiteral("%1").arg(magnitude % One, 4, 10, QLatin1Char('0'));
    while (decimals.endsWith(u'0'))
        decimals.chop(1);
    if (!decimals.isEmpty())
        text += u'.' + decimals;
    return negative ? u'-' + text : text;
}

std::optional<ExactDecimal> PriceIndexFactor::fromText(const QString &text)
{
    const qsizetype point = text.indexOf(u'.');
    const QStringView whole = QStringView(text).left(point < 0 ? text.size() : point);
    // Without a point the whole text is the integer part and the fraction is empty, so "7" reads
    // as scale 0.
    QStringView fraction = point < 0 ? QStringView() : QStringView(text).mid(point + 1);
    const auto allDigits = [](QStringView s) {
        for (QChar c : s)
            if (c < u'0' || c > u'9')
                return false;
        return true;
    };
    if (whole.isEmpty() || whole.size() > MaxFactorDigits || !allDigits(whole))
        return std::nullopt;
    if (point >= 0 && (fraction.isEmpty() || !allDigits(fraction)))
        return std::nullopt;
    // Trailing zeros go before the four-decimal limit is checked, so "1.02400" is accepted, at
    // scale 3.
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    if (fraction.size() > 4)
        return std::nullopt;
    ExactDecimal::Wide mantissa = 0;
    for (QChar c : whole)
        mantissa = mantissa * 10 + (c.unicode() - u'0');
    for (QChar c : fraction)
        mantissa = mantissa * 10 + (c.unicode() - u'0');
    return ExactDecimal(mantissa, int(fraction.size()));
}

std::optional<qint64> PriceIndexFactor::tenThousandthsOf(const QString &text)
{
    const std::optional<ExactDecimal> d = fromText(text);
    if (!d)
        return std::nullopt;
    // fromText keeps the scale at 4 or less, so the multiplier is always a whole power of ten and
    // nothing is rounded.
    return qint64(d->mantissa() * ExactDecimal::pow10(4 - d->scale()));
}
