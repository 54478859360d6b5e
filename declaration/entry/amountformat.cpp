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

// An unsigned number: digits with "," among them, an optional "." part.
std::optional<double> parseUnsigned(QStringView s)
{
    QString digits;
    qsizetype i = 0;
    bool any = false;
    while (i < s.size() && (isDigit(s[i]) || (any && s[i] == u','))) {
        if (s[i] != u',')
            digits.append(s[i]);
        any = true;
        ++i;
    }
    if (i < s.size() && s[i] == u'.') {
        digits.append(u'.');
        ++i;
        while (i < s.size() && isDigit(s[i])) {
            digits.append(s[i]);
            any = true;
            ++i;
        }
    }
    if (!any || i != s.size())
        return std::nullopt;
    bool ok = false;
    const double v = digits.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

qint64 toWhole(double v)
{
    const double r = std::round(v); // halves away from zero
    if (r >= 9.2e18)
        return std::numeric_limits<qint64>::max();
    if (r <= -9.2e18)
        return std::numeric_limits<qint64>::min();
    return qint64(r);
}

// The decimal digits of a non-negative value rounded to `decimals` places,
// halves away from zero, taken from its 15 significant digits (the precision
// the original worked to): integer digits (no leading zeros, may be empty)
// and exactly `decimals` fraction digits.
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
    // value = 0.mantissa * 10^(exponent + 1)
    int intCount = exponent + 1;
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
    if (roundUp) {
        qsizetype i = kept.size() - 1;
        while (i >= 0 && kept[i] == u'9') {
            kept[i] = u'0';
            --i;
        }
        if (i >= 0)
            kept[i] = QChar(kept[i].unicode() + 1);
        else {
            kept.prepend(u'1');
            ++intCount;
        }
    }
    QString ip = kept.left(intCount);
    while (!ip.isEmpty() && ip[0] == u'0')
        ip.remove(0, 1);
    *intPart = ip;
    *fracPart = kept.mid(intCount);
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
    return std::clamp(toWhole(leadingNumber(normalize(text))), -MaxAmount, MaxAmount);
}

qint64 AmountFormat::magnitude(const QString &text)
{
    const qint64 a = amount(text);
    return a < 0 ? -a : a;
}

QString AmountFormat::format(qint64 value, const QString &pattern)
{
    const bool negative = value < 0;
    // The magnitude as digits; careful with the smallest qint64.
    QString digits = QString::number(value);
    if (negative)
        digits.remove(0, 1);
    if (digits == u"0")
        digits.clear();
    return applyPattern(pattern, negative, digits, QString(decimalsOf(pattern, negative), u'0'));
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
    // Stored amounts are plain digits. Up to 15 of them a double holds
    // exactly, so their digits are the rounded digits of the number and the
    // way through the number can be skipped: long reports format thousands.
    if (text.size() <= 15 && std::all_of(text.cbegin(), text.cend(), isDigit)) {
        qsizetype first = 0;
        while (first < text.size() && text[first] == u'0')
            ++first;
        return applyPattern(pattern, false, text.mid(first),
                            QString(decimalsOf(pattern, false), u'0'));
    }
    const auto v = parseNumber(text);
    return v ? format(*v, pattern) : text;
}

QString AmountFormat::loss(qint64 value)
{
    return format(value < 0 ? -value : value, Loss);
}
