#pragma once

#include <QString>
#include <QVariant>

// Conversions of a command element, as the command interface applies them
// before it draws: coordinates, sizes and sheet indexes become signed 16-bit
// integers, the bold flag a boolean, the text a string. Each throws a
// ReportError when the value cannot be converted.
//
// An invalid QVariant (an element left empty) converts as an empty value:
// 0, false, "". A typed null (a Null read from the database) is the
// "invalid use of Null" error.
namespace ReportValue {

// Whole numbers as they are; decimals to the nearest whole number, halves
// to even; numeric texts likewise; true is -1. Outside -32768..32767:
// overflow. A text that is no number: type mismatch.
qint16 toInteger(const QVariant &value);
// Numbers: not zero; texts "True"/"False" in any case, or a number.
bool toBoolean(const QVariant &value);
// Texts unchanged; numbers in plain decimal; booleans "True"/"False".
QString toText(const QVariant &value);

// Element `index` of a command list: out-of-range error when it is missing.
const QVariant &element(const QVariantList &command, int index);

// a + b in the 16-bit range, as the builders' running positions add up.
qint16 add(qint16 a, int b);

} // namespace ReportValue
