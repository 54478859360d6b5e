#pragma once

#include <QString>
#include <optional>

// How the declaration's boxes read and write their amount texts. Amounts are
// whole soles held as text; "," groups thousands and "." marks decimals
// whatever the locale. Every formula, the box entry rules and the printed
// sheets read and write amounts only through this class.
//
// Reading a box (its "amount"): the text is first normalised through the
// pattern "###########0" (a number, grouped or in parentheses, becomes plain
// digits with a leading minus when negative; an empty text stays empty; any
// other text is left as it is), then its leading number is scanned (empty or
// no leading number: 0). So "1,234" reads 1234, "(1,234)" reads -1234 and the
// editing form "1234" of a deduction box reads +1234.
//
// The "plain value" of a text is its leading number read from the raw text:
// "1,234" reads 1, "(1,234)" reads 0.
class AmountFormat
{
  public:
    // Patterns used by the declaration.
    static inline const QString Stored = QStringLiteral("###########0");
    static inline const QString Plain = QStringLiteral("###,###,###,##0");
    static inline const QString Signed = QStringLiteral("###,###,###,##0;(###,###,###,##0)");
    static inline const QString Loss = QStringLiteral("(###,###,###,##0)");

    // The number a text stands for, or nothing when it is not a number:
    // optional blanks around, an optional sign, digits with optional ","
    // between them and an optional "." decimal part, or such a number
    // enclosed in parentheses (negative). For telling numbers from other
    // texts and zero from other numbers; amounts are read with amount().
    static std::optional<double> parseNumber(const QString &text);

    // The text formatted with "###########0": a number becomes whole plain
    // digits (halves away from zero), "(0)" gives "0"; an empty text stays
    // empty; a text that is no number comes back unchanged.
    static QString normalize(const QString &text);

    // The leading number of a text: optional blanks, an optional sign,
    // digits, an optional "." decimal part; the scan stops at the first other
    // character. No number at the start gives 0.
    static double leadingNumber(const QString &text);

    // The largest amount a box can show: 15 digits.
    static constexpr qint64 MaxAmount = 999'999'999'999'999;

    // The amount of a box's text (normalise, then scan), as whole units,
    // held to ±MaxAmount: a text of more digits (only a damaged row can hold
    // one) reads as the largest amount, so that no sum of boxes overflows.
    // Read exactly from the text's digits, never through a floating-point
    // number.
    static qint64 amount(const QString &text);
    // The leading number of a text (the scan of leadingNumber) read exactly
    // as a whole amount: halves away from zero, held to ±MaxAmount.
    static qint64 leadingAmount(const QString &text);
    // |amount|.
    static qint64 magnitude(const QString &text);
    // The leading number of the unformatted text ("1,234" reads 1).
    static double plainValue(const QString &text) { return leadingNumber(text); }

    // A number through a number pattern: "#" and "0" digit places, ","
    // grouping by three, "." with decimal places, other characters literal;
    // up to two sections separated by ";" (the second for negative values,
    // written without minus). With one section a negative value gets a
    // leading minus. Rounds to the pattern's decimals, halves away from zero.
    // A zero value with no "0" place (pattern "###") gives the empty text.
    static QString format(qint64 value, const QString &pattern);
    static QString format(double value, const QString &pattern);
    // A text through a pattern: a number (as parseNumber reads one) is
    // formatted, an empty text stays empty, any other text comes back
    // unchanged. The number is read exactly from its digits; a whole
    // part of more than 15 digits reads as ±MaxAmount.
    static QString formatText(const QString &text, const QString &pattern);

    // The result forms of the formulas.
    static QString plain(qint64 value) { return format(value, Plain); }
    static QString signedForm(qint64 value) { return format(value, Signed); }
    // The magnitude in parentheses; "(0)" for zero. Every qint64 has one,
    // the smallest included.
    static QString loss(qint64 value);
};
