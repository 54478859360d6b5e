/*
 * Reads decimal numbers exactly from text as an __int128 mantissa with a scale, rounds quotients
 * to whole numbers by two tie rules, and clamps results to the largest amount a box shows.
 * percentOf chains these steps: it parses the rate, multiplies, divides by 10^scale × 100 with
 * halves away from zero, then clamps.
 */
#include "exactdecimal.h"

#include "amountformat.h"

namespace {

// Digits beyond these cannot change a four-decimal result and would only
// overflow the arithmetic.
constexpr int MaxIntegerDigits = 18;
constexpr int MaxFractionDigits = 18;

constexpr ExactDecimal::Wide Largest = AmountFormat::MaxAmount;

} // namespace

std::optional<ExactDecimal> ExactDecimal::leadingNumber(const QString &text)
{
    int i = 0;
    const int n = int(text.size());
    while (i < n && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    Wide mantissa = 0;
    int integerDigits = 0;
    int fractionDigits = 0;
    bool any = false;
    while (i < n && text[i] >= u'0' && text[i] <= u'9') {
        // Leading zeros leave the mantissa at 0 and are not counted, so "007" counts one digit; a
        // nineteenth significant whole digit gives nothing.
        if (mantissa != 0 && ++integerDigits > MaxIntegerDigits)
            return std::nullopt;
        mantissa = mantissa * 10 + (text[i].unicode() - u'0');
        any = true;
        ++i;
    }
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && text[i] >= u'0' && text[i] <= u'9') {
            // Fraction digits past the eighteenth are consumed but dropped, a truncation without
            // rounding.
            if (fractionDigits < MaxFractionDigits) {
                mantissa = mantissa * 10 + (text[i].unicode() - u'0');
                ++fractionDigits;
            }
            any = true;
            ++i;
        }
    }
    // A lone sign or "." gives nothing, while "-.5" gives mantissa -5, scale 1.
    if (!any)
        return std::nullopt;
    return ExactDecimal(negative ? -mantissa : mantissa, fractionDigits);
}

ExactDecimal::Wide ExactDecimal::pow10(int n)
{
    Wide p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

namespace {

// The quotient rounded to a whole number; a remainder of exactly one half
// goes to the even neighbour or away from zero.
ExactDecimal::Wide divideRounded(ExactDecimal::Wide num, ExactDecimal::Wide den, bool halfEven)
{
    // Both signs are moved onto a positive magnitude so one rule rounds them: 5/2 gives 2
    // half-even but 3 half-away, 7/2 gives 4 either way, and -5/2 half-away gives -3.
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const bool negative = num < 0;
    if (negative)
        num = -num;
    ExactDecimal::Wide q = num / den;
    const ExactDecimal::Wide twice = (num % den) * 2;
    if (twice > den || (twice == den && (!halfEven || q % 2 != 0)))
        ++q;
    return negative ? -q : q;
}

} // namespace

ExactDecimal::Wide ExactDecimal::divideHalfEven(Wide num, Wide den)
{
    return divideRounded(num, den, true);
}

ExactDecimal::Wide ExactDecimal::divideHalfAway(Wide num, Wide den)
{
    return divideRounded(num, den, false);
}

qint64 ExactDecimal::clampAmount(Wide value)
{
    return qint64(value > Largest ? Largest : value < -Largest ? -Largest : value);
}

qint64 ExactDecimal::percentOf(qint64 amount, const QString &rateText)
{
    const std::optional<ExactDecimal> rate = leadingNumber(rateText);
    if (!rate)
        return 0;
    Wide product = 0;
    // On overflow of the product the result is the largest amount with the product's sign.
    if (__builtin_mul_overflow(rate->mantissa(), Wide(amount), &product))
        return (rate->mantissa() < 0) != (amount < 0) ? -clampAmount(Largest)
                                                      : clampAmount(Largest);
    // Rate "12.5" on amount 4: mantissa 125, scale 1, so 500 / 1000 = 0.5, rounded away from zero
    // to 1.
    return clampAmount(divideHalfAway(product, pow10(rate->scale()) * Wide(100)));
}
