#include "controlcode.h"

#include "windows1252.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <cmath>

namespace {

// Constants of the code; they never change, or stored codes would no
// longer match what the program writes.
constexpr quint64 PositionWeights = 7; // weights cycle 1..7 by position
constexpr quint64 Reduction = 997;     // a prime below 1000 spreads the sums

// A text column's value without its leading and trailing blanks. Only the
// blank counts: a tab or line break is part of the text and weighs in.
QString trimBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    return text.mid(first, last - first);
}

// The value of a text of at most 15 ASCII digits, read without the
// general number reader: keys and amounts are such texts, and a double
// holds every one of them exactly, just as the reader would give it.
bool plainDigits(const QString &text, double *value)
{
    if (text.isEmpty() || text.size() > 15)
        return false;
    qint64 n = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
        n = n * 10 + (c.unicode() - u'0');
    }
    *value = double(n);
    return true;
}

QString threeDigits(quint64 value)
{
    return QStringLiteral("%1").arg(value % Reduction, 3, 10, QLatin1Char('0'));
}

} // namespace

QString controlText(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return {};
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::Long:
    case QMetaType::ULong:
        return QString::number(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(value.toDouble(), 'g', 15);
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("yyyyMMdd"));
    case QMetaType::QDateTime:
        return value.toDateTime().date().toString(QStringLiteral("yyyyMMdd"));
    case QMetaType::QString:
        return trimBlanks(value.toString());
    default:
        return {};
    }
}

QString CalculaNumeroControl(const TableRow &rsRegistro, int iCampos)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));

    // Half 1: the leading columns as numbers. Rounded to four decimals
    // before the reduction so that price factors count, exactly.
    double sum1 = 0;
    const int n = std::min(iCampos, rsRegistro.count());
    for (int i = 0; i < n; ++i) {
        const QString text = controlText(rsRegistro.value(i));
        double value = 0;
        if (plainDigits(text, &value))
            sum1 += value;
        else if (number.match(text).hasMatch())
            sum1 += text.toDouble();
    }
    const quint64 units = quint64(std::llround(std::fabs(sum1) * 10000.0));

    // Half 2: every later column but the last (cNumero itself); each column's
    // text starts again at position 1.
    quint64 sum2 = 0;
    for (int i = n; i < rsRegistro.count() - 1; ++i) {
        const QString text = controlText(rsRegistro.value(i));
        for (qsizetype p = 0; p < text.size(); ++p)
            sum2 += Windows1252::code(text[p]) * (quint64(p) % PositionWeights + 1);
    }
    return threeDigits(units) + threeDigits(sum2);
}
