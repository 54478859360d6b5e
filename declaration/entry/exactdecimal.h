#pragma once

#include <QString>
#include <optional>

// A decimal number held exactly, mantissa / 10^scale, for the few places
// where the declaration multiplies or divides amounts (tax rates, price
// indexes): never binary floating point, so halves are really halves.
class ExactDecimal
{
  public:
    using Wide = __int128;

    ExactDecimal() = default;
    ExactDecimal(Wide mantissa, int scale) : m_mantissa(mantissa), m_scale(scale) {}

    Wide mantissa() const { return m_mantissa; }
    int scale() const { return m_scale; }
    bool isZero() const { return m_mantissa == 0; }

    // The number at the start of a text: optional blanks, an optional sign,
    // digits, an optional "." decimal part; the scan stops at the first
    // other character. Nothing when the text does not begin with a number,
    // or when its whole part is too long to be any amount or index.
    static std::optional<ExactDecimal> leadingNumber(const QString &text);

    static Wide pow10(int n);
    // num / den to the nearest whole number, ties to the even neighbour.
    static Wide divideHalfEven(Wide num, Wide den);
    // num / den to the nearest whole number, halves away from zero.
    static Wide divideHalfAway(Wide num, Wide den);
    // A whole amount as the boxes can show it (at most 15 digits): only
    // nonsense inputs reach the limits.
    static qint64 clampAmount(Wide value);

    // rate % of amount, to the nearest unit, halves away from zero:
    // the rate text "15" gives 15 % (10 → 1.5 → 2); a rate text that does not
    // begin with a number counts 0.
    static qint64 percentOf(qint64 amount, const QString &rateText);

  private:
    Wide m_mantissa = 0;
    int m_scale = 0;
};
