#pragma once

#include <QString>
#include <optional>

// Numbers read out of texts, and brought to 16 bits: a text's number ends
// at the first character that cannot be part of it (blanks are skipped
// wherever they stand), and a value becomes a 16-bit whole number rounded
// halves to even. The summary writer reads its markup and its stored
// amounts with them; the report's command elements take their 16-bit
// rounding from toInt16().
class NumberText
{
  public:
    // The number a text starts with: blanks, tabs and line feeds are
    // skipped wherever they stand; an optional sign, digits, an optional
    // "." and decimals, an optional exponent ("E" or "D"); "&H" and "&O"
    // start a hexadecimal or octal whole number. No number gives 0.
    static double leadingValue(const QString &text);

    // A value to the nearest 16-bit whole number, halves to the even
    // neighbour; nothing when it lies outside -32,768 .. 32,767.
    static std::optional<int> toInt16(double value);

    // A text as a currency amount in ten-thousandths: blanks around it, an
    // optional sign or a pair of parentheses (negative), digits with ","
    // between them, an optional "." and decimals (rounded to four, halves
    // to even). Nothing when the text is no such number or lies outside the
    // currency range (±922,337,203,685,477.5807).
    static std::optional<qint64> currency(const QString &text);
};
