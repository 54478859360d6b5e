/*
 * Converts QVariant command elements and query values into the 16-bit integers, booleans and text
 * the report engine works with, and throws a ReportError when a value cannot be converted. An
 * invalid (empty) variant reads as 0, false or empty text, but a typed null is an InvalidNull
 * error. A number outside the qint16 range is an Overflow, and unparseable text is a TypeMismatch
 * that carries the text. element and add apply the same range checks to list access and to sums.
 */
#include "reportvalue.h"

#include "numbertext.h"
#include "reporterror.h"

#include <limits>

namespace {

// An invalid QVariant does not count as null here; only a value that has a type but no content,
// such as a database NULL, does.
bool isNull(const QVariant &value)
{
    return value.isValid() && value.isNull();
}

// Whatever NumberText::toInt16 cannot give as a 16-bit whole number becomes an Overflow error
// rather than a truncated value.
qint16 fromDouble(double d)
{
    const std::optional<int> whole = NumberText::toInt16(d);
    if (!whole)
        throw ReportError::of(ReportError::Overflow);
    return qint16(*whole);
}

// out is written only on success, so the caller's default stays when the text is not a number;
// surrounding spaces are ignored.
bool numberOf(const QString &text, double *out)
{
    bool ok = false;
    const double d = text.trimmed().toDouble(&ok);
    if (ok)
        *out = d;
    return ok;
}

} // namespace

qint16 ReportValue::toInteger(const QVariant &value)
{
    if (!value.isValid())
        return 0;
    if (isNull(value))
        throw ReportError::of(ReportError::InvalidNull);
    switch (value.typeId()) {
    case QMetaType::Bool:
        // True maps to -1 and false to 0.
        return value.toBool() ? -1 : 0;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: {
        bool ok = false;
        const qlonglong n = value.toLongLong(&ok);
        // The check is made on the 64-bit value, so 40000 is an Overflow instead of wrapping to a
        // negative qint16.
        if (!ok || n < std::numeric_limits<qint16>::min() || n > std::numeric_limits<qint16>::max())
            throw ReportError::of(ReportError::Overflow);
        return qint16(n);
    }
    case QMetaType::Double:
    case QMetaType::Float:
        return fromDouble(value.toDouble());
    // Text goes through the double path, so " 12 " gives 12.
    case QMetaType::QString: {
        double d = 0;
        if (!numberOf(value.toString(), &d))
            throw ReportError::of(ReportError::TypeMismatch, value.toString());
        return fromDouble(d);
    }
    default:
        throw ReportError::of(ReportError::TypeMismatch);
    }
}

bool ReportValue::toBoolean(const QVariant &value)
{
    if (!value.isValid())
        return false;
    if (isNull(value))
        throw ReportError::of(ReportError::InvalidNull);
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::QString: {
        const QString t = value.toString().trimmed();
        // Words are tried before numbers, case-insensitively after trimming: "true" is true, "0.0"
        // is false and "yes" is a TypeMismatch.
        if (t.compare(u"True", Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(u"False", Qt::CaseInsensitive) == 0)
            return false;
        double d = 0;
        if (!numberOf(t, &d))
            throw ReportError::of(ReportError::TypeMismatch, value.toString());
        return d != 0;
    }
    // Any other type is true when it converts to a nonzero double.
    default: {
        bool ok = false;
        const double d = value.toDouble(&ok);
        if (!ok)
            throw ReportError::of(ReportError::TypeMismatch);
        return d != 0;
    }
    }
}

QString ReportValue::toText(const QVariant &value)
{
    if (!value.isValid())
        return {};
    if (isNull(value))
        throw ReportError::of(ReportError::InvalidNull);
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float:
        // Fifteen significant digits in general format: 0.1 gives "0.1" and 1e20 gives "1e+20".
        return QString::number(value.toDouble(), 'g', 15);
    default:
        if (!value.canConvert<QString>())
            throw ReportError::of(ReportError::TypeMismatch);
        return value.toString();
    }
}

const QVariant &ReportValue::element(const QVariantList &command, int index)
{
    // A missing command argument is an OutOfRange error, for example index 7 of a seven-element
    // pPos list.
    if (index < 0 || index >= command.size())
        throw ReportError::of(ReportError::OutOfRange);
    return command.at(index);
}

qint16 ReportValue::add(qint16 a, int b)
{
    // The sum is formed in int so it cannot wrap, which makes 32767 + 1 an Overflow.
    const int sum = int(a) + b;
    if (sum < std::numeric_limits<qint16>::min() || sum > std::numeric_limits<qint16>::max())
        throw ReportError::of(ReportError::Overflow);
    return qint16(sum);
}
