#include "amountformat.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// A number read exactly from its text: its sign, the digits before the
// point and the digits after it. Amount texts are never read through a
// binary floating-point number, which would turn a long text into another
// number ("99999999999999999999" into 1e20).
struct Digits
{
    bool negative = false;
    QString whole;
    QString fraction;
};

// An unsigned number: digits with "," among them, an optional "." part.
std::optional<Digits> parseUnsignedDigits(QStringView s)
{
    Digits n;
    qsizetype i = 0;
    bool any = false;
    while (i < s.size() && (isDigit(s[i]) || (any && s[i] == u','))) {
        if (s[i] != u',')
            n.whole.append(s[i]);
        any = true;
        ++i;
    }
    if (i < s.size() && s[i] == u'.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) {
            n.fraction.append(s[i]);
            any = true;
            ++i;
        }
    }
    if (!any || i != s.size())
        return std::nullopt;
    return n;
}

// The grammar of AmountFormat::parseNumber.
std::optional<Digits> parseDigits(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    std::optional<Digits> n;
    if (t.startsWith(u'(') && t.endsWith(u')') && t.size() > 2) {
        n = parseUnsignedDigits(QStringView(t).mid(1, t.size() - 2).trimmed());
        if (n)
            n->negative = true;
    } else if (t[0] == u'-' || t[0] == u'+') {
        n = parseUnsignedDigits(QStringView(t).mid(1));
        if (n)
            n->negative = t[0] == u'-';
    } else {
        n = parseUnsignedDigits(t);
    }
    return n;
}

// The grammar of AmountFormat::leadingNumber; nothing when no digit leads.
std::optional<Digits> scanDigits(const QString &text)
{
    Digits n;
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        n.negative = text[i++] == u'-';
    while (i < text.size() && isDigit(text[i]))
        n.whole.append(text[i++]);
    if (i < text.size() && text[i] == u'.') {
        ++i;
        while (i < text.size() && isDigit(text[i]))
            n.fraction.append(text[i++]);
    }
    if (n.whole.isEmpty() && n.fraction.isEmpty())
        return std::nullopt;
    return n;
}

// Digits without leading zeros, grouped by threes with ",": what the
// pattern "###,###,###,##0" makes of them ("0" for none).
QString grouped(QStringView digits)
{
    if (digits.isEmpty())
        return QStringLiteral("0");
    QString out;
    out.reserve(digits.size() + digits.size() / 3);
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out.append(u',');
        out.append(digits[i]);
    }
    return out;
}

bool isZero(const Digits &n)
{
    for (QChar c : n.whole + n.fraction)
        if (c != u'0')
            return false;
    return true;
}

// An unsigned number: digits with "," among them, an optional "." part.
// One too long for a double is a number all the same, an infinite one.
std::optional<double> parseUnsigned(QStringView s)
{
    const std::optional<Digits> n = parseUnsignedDigits(s);
    if (!n)
        return std::nullopt;
    bool ok = false;
    const double v = (n->whole + u'.' + n->fraction + u'0').toDouble(&ok);
    return ok ? v : std::numeric_limits<double>::infinity();
}

// Adds one unit in the last place of a string of digits; false when the
// carry runs out of the first digit (all nines became zeros).
bool incremented(QString &digits)
{
    qsizetype i = digits.size() - 1;
    while (i >= 0 && digits[i] == u'9') {
        digits[i] = u'0';
        --i;
    }
    if (i < 0)
        return false;
    digits[i] = QChar(digits[i].unicode() + 1);
    return true;
}

// value = 0.mantissa × 10^intCount, rounded to `decimals` places, halves
// away from zero: integer digits (no leading zeros, may be empty) and
// exactly `decimals` fraction digits.
void roundMantissa(const QString &mantissa, int intCount, int decimals, QString *intPart,
                   QString *fracPart)
{
    QString all; // digits of the value with `decimals` fraction digits, then the rest
    if (intCount <= 0) {
        all = QString(-intCount, u'0') + mantissa;
        intCount = 0;
    } else {
        all = mantissa;
        if (all.size() < intCount)
            all.append(QString(intCount - all.size(), u'0'));
    }
    const qsizetype keep = intCount + decimals;
    if (all.size() < keep)
        all.append(QString(keep - all.size(), u'0'));
    const bool roundUp = all.size() > keep && all[keep] >= u'5';
    QString kept = all.left(keep);
    if (roundUp && !incremented(kept)) {
        kept.prepend(u'1');
        ++intCount;
    }
    QString ip = kept.left(intCount);
    while (!ip.isEmpty() && ip[0] == u'0')
        ip.remove(0, 1);
    *intPart = ip;
    *fracPart = kept.mid(intCount);
}

// The decimal digits of a non-negative value rounded to `decimals` places,
// halves away from zero, taken from its 15 significant digits (all that a
// double holds for certain, so that 2.675 rounds to 2.68 as written).
void roundedDigits(double v, int decimals, QString *intPart, QString *fracPart)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", v);
    QString mantissa;
    int exponent = 0;
    {
        const QString s = QString::fromLatin1(buf);
        const qsizetype e = s.indexOf(u'e');
        for (QChar c : s.left(e))
            if (isDigit(c))
                mantissa.append(c);
        exponent = s.mid(e + 1).toInt();
    }
    roundMantissa(mantissa, exponent + 1, decimals, intPart, fracPart);
}

// The most digits the whole part of an amount can have.
constexpr int MaxWholeDigits = 15;
const QString LargestWhole = QString(MaxWholeDigits, u'9');

// The magnitude of a number read exactly, rounded as a value is (from its
// 15 significant digits, then to `decimals` places, halves away from zero).
// A whole part of more than 15 digits, before or after rounding, reads as
// the largest amount, 999,999,999,999,999.
void roundedDigits(const Digits &n, int decimals, QString *intPart, QString *fracPart)
{
    QString mantissa = n.whole + n.fraction;
    int intCount = int(n.whole.size());
    while (!mantissa.isEmpty() && mantissa[0] == u'0') {
        mantissa.remove(0, 1);
        --intCount;
    }
    if (intCount > MaxWholeDigits) {
        *intPart = LargestWhole;
        *fracPart = QString(decimals, u'0');
        return;
    }
    if (mantissa.size() > MaxWholeDigits) {
        const bool roundUp = mantissa[MaxWholeDigits] >= u'5';
        mantissa.truncate(MaxWholeDigits);
        if (roundUp && !incremented(mantissa)) {
            mantissa.prepend(u'1');
            ++intCount;
        }
    }
    if (mantissa.isEmpty())
        intCount = 0;
    roundMantissa(mantissa, intCount, decimals, intPart, fracPart);
    if (intPart->size() > MaxWholeDigits) {
        *intPart = LargestWhole;
        *fracPart = QString(decimals, u'0');
    }
}

// The whole amount a number stands for, held to ±MaxAmount.
qint64 wholeAmount(const Digits &n)
{
    QString intPart, fracPart;
    roundedDigits(n, 0, &intPart, &fracPart);
    const qint64 magnitude = intPart.isEmpty() ? 0 : intPart.toLongLong();
    return n.negative ? -magnitude : magnitude;
}

// The digits of a whole value's magnitude, empty for zero; taken from its
// text, as the smallest qint64 has no positive counterpart.
QString magnitudeDigits(qint64 value)
{
    QString digits = QString::number(value);
    if (value < 0)
        digits.remove(0, 1);
    if (digits == u"0")
        digits.clear();
    return digits;
}

struct Section
{
    QString prefix;
    QString suffix;
    bool grouping = false;
    bool hasPoint = false;
    int minInt = 0;
    int decimals = 0;
    int minDecimals = 0;
};

Section parseSection(const QString &pattern)
{
    Section s;
    const auto isPlace = [](QChar c) { return c == u'#' || c == u'0'; };
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (isPlace(pattern[i])) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0) {
        s.prefix = pattern;
        return s;
    }
    s.prefix = pattern.left(first);
    s.suffix = pattern.mid(last + 1);
    const QString core = pattern.mid(first, last - first + 1);
    const qsizetype point = core.indexOf(u'.');
    const QString intCore = point < 0 ? core : core.left(point);
    const QString fracCore = point < 0 ? QString() : core.mid(point + 1);
    s.hasPoint = point >= 0;
    s.grouping = intCore.contains(u',');
    bool seenZero = false;
    for (QChar c : intCore) {
        if (c == u'0')
            seenZero = true;
        if (seenZero && isPlace(c))
            ++s.minInt;
    }
    for (qsizetype i = 0; i < fracCore.size(); ++i) {
        if (isPlace(fracCore[i])) {
            ++s.decimals;
            if (fracCore[i] == u'0')
                s.minDecimals = s.decimals;
        }
    }
    return s;
}

QString group(const QString &digits)
{
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out.append(u',');
        out.append(digits[i]);
    }
    return out;
}

QString layout(const Section &s, QString intPart, QString fracPart)
{
    if (intPart.size() < s.minInt)
        intPart.prepend(QString(s.minInt - intPart.size(), u'0'));
    while (fracPart.size() > s.minDecimals && fracPart.endsWith(u'0'))
        fracPart.chop(1);
    QString body = s.grouping ? group(intPart) : intPart;
    if (s.hasPoint)
        body += u'.' + fracPart;
    return s.prefix + body + s.suffix;
}

// value's digits are given unsigned; `negative` picks the section.
QString applyPattern(const QString &pattern, bool negative, const QString &intPart,
                     const QString &fracPart)
{
    const QStringList sections = pattern.split(u';');
    if (negative && sections.size() > 1)
        return layout(parseSection(sections[1]), intPart, fracPart);
    const QString text = layout(parseSection(sections[0]), intPart, fracPart);
    return negative ? u'-' + text : text;
}

int decimalsOf(const QString &pattern, bool negative)
{
    const QStringList sections = pattern.split(u';');
    const QString &section = (negative && sections.size() > 1) ? sections[1] : sections[0];
    return parseSection(section).decimals;
}

} // namespace

std::optional<double> AmountFormat::parseNumber(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    if (t.startsWith(u'(') && t.endsWith(u')') && t.size() > 2) {
        const auto v = parseUnsigned(QStringView(t).mid(1, t.size() - 2).trimmed());
        return v ? std::optional<double>(-*v) : std::nullopt;
    }
    if (t[0] == u'-' || t[0] == u'+') {
        const auto v = parseUnsigned(QStringView(t).mid(1));
        return v ? std::optional<double>(t[0] == u'-' ? -*v : *v) : std::nullopt;
    }
    return parseUnsigned(t);
}

QString AmountFormat::normalize(const QString &text)
{
    return formatText(text, Stored);
}

double AmountFormat::leadingNumber(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    QString number;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        number.append(text[i++]);
    bool any = false;
    while (i < text.size() && isDigit(text[i])) {
        number.append(text[i++]);
        any = true;
    }
    if (i < text.size() && text[i] == u'.') {
        number.append(text[i++]);
        while (i < text.size() && isDigit(text[i])) {
            number.append(text[i++]);
            any = true;
        }
    }
    if (!any)
        return 0.0;
    return number.toDouble();
}

qint64 AmountFormat::amount(const QString &text)
{
    // As normalising and then scanning would read it, but exactly: a number
    // for what it stands for, any other text for its leading number.
    std::optional<Digits> n = parseDigits(text);
    if (!n)
        n = scanDigits(text);
    return n ? wholeAmount(*n) : 0;
}

qint64 AmountFormat::leadingAmount(const QString &text)
{
    const std::optional<Digits> n = scanDigits(text);
    return n ? wholeAmount(*n) : 0;
}

qint64 AmountFormat::magnitude(const QString &text)
{
    const qint64 a = amount(text);
    return a < 0 ? -a : a;
}

QString AmountFormat::format(qint64 value, const QString &pattern)
{
    const bool negative = value < 0;
    return applyPattern(pattern, negative, magnitudeDigits(value),
                        QString(decimalsOf(pattern, negative), u'0'));
}

QString AmountFormat::format(double value, const QString &pattern)
{
    if (!std::isfinite(value))
        return QString();
    const bool negativeValue = value < 0;
    const int decimals = decimalsOf(pattern, negativeValue);
    QString intPart, fracPart;
    roundedDigits(std::fabs(value), decimals, &intPart, &fracPart);
    // A value that rounds to zero shows as zero, without sign.
    bool zero = intPart.isEmpty();
    for (QChar c : fracPart)
        zero = zero && c == u'0';
    const bool negative = negativeValue && !zero;
    if (negative != negativeValue)
        roundedDigits(0.0, decimalsOf(pattern, false), &intPart, &fracPart);
    return applyPattern(pattern, negative, intPart, fracPart);
}

QString AmountFormat::formatText(const QString &text, const QString &pattern)
{
    if (text.isEmpty())
        return text;
    // Stored amounts are plain digits: up to 15 of them are already the
    // rounded digits of the amount, so reading them can be skipped (long
    // reports format thousands).
    if (text.size() <= 15 && std::all_of(text.cbegin(), text.cend(), isDigit)) {
        qsizetype first = 0;
        while (first < text.size() && text[first] == u'0')
            ++first;
        // The printed sheets' amount cells: grouped by threes, at least one
        // digit, as the pattern would lay them out.
        if (pattern == Plain)
            return grouped(QStringView(text).mid(first));
        return applyPattern(pattern, false, text.mid(first),
                            QString(decimalsOf(pattern, false), u'0'));
    }
    const std::optional<Digits> n = parseDigits(text);
    if (!n)
        return text;
    const bool negativeValue = n->negative && !isZero(*n);
    QString intPart, fracPart;
    roundedDigits(*n, decimalsOf(pattern, negativeValue), &intPart, &fracPart);
    // A value that rounds to zero shows as zero, without sign.
    bool zero = intPart.isEmpty();
    for (QChar c : fracPart)
        zero = zero && c == u'0';
    const bool negative = negativeValue && !zero;
    if (negative != negativeValue) {
        intPart.clear();
        fracPart = QString(decimalsOf(pattern, false), u'0');
    }
    return applyPattern(pattern, negative, intPart, fracPart);
}

QString AmountFormat::loss(qint64 value)
{
    return applyPattern(Loss, false, magnitudeDigits(value), QString());
}
