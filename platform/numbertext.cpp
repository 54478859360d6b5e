/*
 * Reads numbers out of text. leadingValue takes the numeric prefix of a text, skipping spaces,
 * tabs and newlines, and reads "&H", "&O" or bare "&" as hex or octal. It returns 0 when there is
 * no digit. toInt16 rounds a double and keeps it only inside the 16-bit range. currency reads a
 * whole text as a signed amount scaled by 10000 and rejects any stray character.
 */
#include "numbertext.h"

#include <cmath>
#include <limits>

namespace {

bool isSkipped(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The text without the characters the numeric reading skips.
QString packed(const QString &text)
{
    QString out;
    for (QChar c : text) {
        if (!isSkipped(c))
            out.append(c);
    }
    return out;
}

double radixValue(const QString &s, qsizetype i, int radix)
{
    double v = 0;
    for (; i < s.size(); ++i) {
        bool ok = false;
        // Each character is read as one digit of the radix; the first non-digit ends the value, so
        // "&H1G" gives 1.
        const int d = QStringView(s).mid(i, 1).toInt(&ok, radix);
        if (!ok)
            break;
        v = v * radix + d;
    }
    return v;
}

} // namespace

double NumberText::leadingValue(const QString &text)
{
    const QString s = packed(text);
    if (s.startsWith(u'&')) {
        if (s.size() > 1 && (s[1] == u'H' || s[1] == u'h'))
            return radixValue(s, 2, 16);
        if (s.size() > 1 && (s[1] == u'O' || s[1] == u'o'))
            return radixValue(s, 2, 8);
        // A bare "&" is octal: "&17" gives 15.
        return radixValue(s, 1, 8);
    }
    qsizetype i = 0;
    QString number;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        number.append(s[i++]);
    bool digits = false;
    while (i < s.size() && isDigit(s[i])) {
        number.append(s[i++]);
        digits = true;
    }
    if (i < s.size() && s[i] == u'.') {
        number.append(s[i++]);
        while (i < s.size() && isDigit(s[i])) {
            number.append(s[i++]);
            digits = true;
        }
    }
    // A lone sign or point, or no digit at all, reads as 0.
    if (!digits)
        return 0;
    if (i < s.size() && (s[i] == u'E' || s[i] == u'e' || s[i] == u'D' || s[i] == u'd')) {
        QString exponent = QStringLiteral("e");
        qsizetype j = i + 1;
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-'))
            exponent.append(s[j++]);
        bool any = false;
        while (j < s.size() && isDigit(s[j])) {
            exponent.append(s[j++]);
            any = true;
        }
        if (any)
            number += exponent;
    }
    bool ok = false;
    const double v = number.toDouble(&ok);
    return ok ? v : 0;
}

std::optional<int> NumberText::toInt16(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // With the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    const double r = std::nearbyint(value); // the default rounding: halves to even
    if (r < -32768 || r > 32767)
        return std::nullopt;
    return int(r);
}

std::optional<qint64> NumberText::currency(const QString &text)
{
    QString s = text.trimmed();
    bool negative = false;
    // "(12.5)" reads as -12.5.
    if (s.startsWith(u'(') && s.endsWith(u')')) {
        negative = true;
        s = s.mid(1, s.size() - 2).trimmed();
    } else if (s.startsWith(u'-') || s.startsWith(u'+')) {
        negative = s.startsWith(u'-');
        s = s.mid(1).trimmed();
    }
    using Wide = __int128;
    Wide units = 0; // the digits read so far, as a whole number
    int decimals = 0;
    bool any = false;
    bool inFraction = false;
    // Decimals past the fourth decide the rounding: the first of them and
    // whether any later one is not zero.
    int firstDropped = -1;
    bool restNonZero = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (isDigit(c)) {
            const int d = c.unicode() - u'0';
            any = true;
            // Past four decimals, digits no longer enter units; they are only noted for rounding.
            if (inFraction && decimals == 4) {
                if (firstDropped < 0)
                    firstDropped = d;
                else if (d != 0)
                    restNonZero = true;
                continue;
            }
            units = units * 10 + d;
            if (inFraction)
                ++decimals;
            // Bounding units at ten times the qint64 limit keeps the later scaling by up to 10^4
            // far inside 128 bits; the range check below gives the final answer.
            if (units > Wide(std::numeric_limits<qint64>::max()) * 10)
                return std::nullopt;
        } else if (c == u',' && !inFraction && any && i + 1 < s.size() && isDigit(s[i + 1])) {
            continue;
        } else if (c == u'.' && !inFraction) {
            inFraction = true;
        } else {
            return std::nullopt;
        }
    }
    if (!any)
        return std::nullopt;
    // Scales to four decimals: "12.5" has units 125 and one decimal, which becomes 125000.
    for (; decimals < 4; ++decimals)
        units *= 10;
    // Halves round to even: "0.00005" stays 0, "0.00015" becomes 2, and "0.000051" becomes 1.
    if (firstDropped > 5 || (firstDropped == 5 && (restNonZero || units % 2 != 0)))
        ++units;
    if (negative)
        units = -units;
    if (units > Wide(std::numeric_limits<qint64>::max()) ||
        units < Wide(std::numeric_limits<qint64>::min()))
        return std::nullopt;
    return qint64(units);
}
