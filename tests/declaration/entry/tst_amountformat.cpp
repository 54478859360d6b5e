/*
 * Table-driven Qt Test checks for the static AmountFormat helpers, which read money texts into
 * whole amounts and write amounts back through patterns. Each *_data slot fills a table of named
 * rows, and its partner slot fetches the columns by name and compares the helper's result against
 * them. The column names and types must therefore match the QFETCH lines. The rows fix the reading
 * rules: grouping commas, parentheses as negatives, halves rounded away from zero, and clamping to
 * fifteen nines. They also fix the writing rules for the named and custom patterns.
 */
#include "amountformat.h"

#include <QTest>
#include <limits>

// Q_OBJECT and the private slots let Qt Test find every slot as a test function; a slot ending in
// _data runs first and supplies rows to the slot of the same name without the suffix.
class TestAmountFormat : public QObject
{
    Q_OBJECT

  private slots:
    void reading_data();
    void reading();
    void leadingAmount_data();
    void leadingAmount();
    void writing_data();
    void writing();
    void roundingFractions_data();
    void roundingFractions();
    void formattingTexts_data();
    void formattingTexts();
    void digitTextsFormatAsTheirNumbers_data();
    void digitTextsFormatAsTheirNumbers();
    // resultForms and lossOfEveryWholeValue have no _data partner, so each runs once with its
    // checks written inline.
    void resultForms();
    void lossOfEveryWholeValue();
};

// A box's text, its normalised form ("###########0"), its amount and its
// plain value.
void TestAmountFormat::reading_data()
{
    // The plain value is not the amount: the rows show it reads only the leading number of the raw
    // text, so a comma ends it ("1,234,567" gives 1.0), an opening parenthesis gives 0.0, and it
    // is never clamped.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("normalized");
    QTest::addColumn<qint64>("amount");
    QTest::addColumn<double>("plainValue");

    QTest::addRow("empty text counts 0") << ""
                                         << "" << qint64(0) << 0.0;
    QTest::addRow("zero") << "0"
                          << "0" << qint64(0) << 0.0;
    QTest::addRow("editing form") << "1234"
                                  << "1234" << qint64(1234) << 1234.0;
    QTest::addRow("display form with grouping") << "1,234,567"
                                                << "1234567" << qint64(1234567) << 1.0;
    QTest::addRow("deduction in parentheses is negative") << "(1,234)"
                                                          << "-1234" << qint64(-1234) << 0.0;
    QTest::addRow("zero loss in parentheses") << "(0)"
                                              << "0" << qint64(0) << 0.0;
    QTest::addRow("leading minus") << "-1,234"
                                   << "-1234" << qint64(-1234) << -1.0;
    QTest::addRow("blanks around a number") << " 12 "
                                            << "12" << qint64(12) << 12.0;
    // Normalize returns text that holds no number unchanged, blanks included, while a number with
    // blanks around it is trimmed, as the row before shows.
    QTest::addRow("only blanks are no number") << "   "
                                               << "   " << qint64(0) << 0.0;
    // "1,234.5" reads as 1235 because the half rounds up, yet its plain value is 1.0 because the
    // comma stops the leading read.
    QTest::addRow("decimal rounds half away from zero") << "1,234.5"
                                                        << "1235" << qint64(1235) << 1.0;
    // The half moves the magnitude up whatever the sign, so -2.5 becomes -3, not -2.
    QTest::addRow("negative half rounds away from zero") << "-2.5"
                                                         << "-3" << qint64(-3) << -2.5;
    QTest::addRow("twelve digits exact") << "999,999,999,999"
                                         << "999999999999" << qint64(999999999999) << 999.0;
    QTest::addRow("fifteen digits exact")
        << "999999999999999"
        << "999999999999999" << qint64(999999999999999) << 999999999999999.0;
    // Amounts clamp to fifteen nines on both sides; twenty nines normalise to 999999999999999
    // while the plain value keeps 1e20.
    QTest::addRow("twenty digits read as the largest amount")
        << "99999999999999999999"
        << "999999999999999" << qint64(999999999999999) << 1e20;
    QTest::addRow("twenty digits negative read as the smallest amount")
        << "-99999999999999999999"
        << "-999999999999999" << qint64(-999999999999999) << -1e20;
    QTest::addRow("sixteen digits read as the largest amount")
        << "1234567890123456"
        << "999999999999999" << qint64(999999999999999) << 1234567890123456.0;
    // Leading zeros do not count toward the fifteen-digit limit: 21 characters carrying 15
    // significant digits read exactly.
    QTest::addRow("leading zeros are no digits of the amount")
        << "000000999999999999999"
        << "999999999999999" << qint64(999999999999999) << 999999999999999.0;
    // Rounding 999999999999999.5 up would give 1000000000000000, one past the largest amount, so
    // the result is clamped back to fifteen nines.
    QTest::addRow("fifteen nines and a half round past the largest")
        << "999999999999999.5"
        << "999999999999999" << qint64(999999999999999) << 999999999999999.5;
    // A magnitude past the signed 64-bit range reads as the smallest amount instead of
    // overflowing.
    QTest::addRow("past the 64-bit range in parentheses")
        << "(9,223,372,036,854,775,808)"
        << "-999999999999999" << qint64(-999999999999999) << 0.0;
    // Trailing letters stop normalize from rewriting the text, but the amount still takes the
    // clamped leading number.
    QTest::addRow("twenty digits before letters read as the largest")
        << "99999999999999999999x"
        << "99999999999999999999x" << qint64(999999999999999) << 1e20;
    QTest::addRow("letters stay and count 0") << "abc"
                                              << "abc" << qint64(0) << 0.0;
    QTest::addRow("leading number before letters") << "12abc"
                                                   << "12abc" << qint64(12) << 12.0;
    // A comma before any digit means no number at all, so the text stays and counts 0.
    QTest::addRow("grouping before the first digit is no number") << ",5"
                                                                  << ",5" << qint64(0) << 0.0;
}

void TestAmountFormat::reading()
{
    QFETCH(QString, text);
    QFETCH(QString, normalized);
    QFETCH(qint64, amount);
    QFETCH(double, plainValue);

    QCOMPARE(AmountFormat::normalize(text), normalized);
    QCOMPARE(AmountFormat::amount(text), amount);
    // Magnitude must equal the absolute amount; negating is safe here because amounts are clamped
    // to fifteen nines.
    QCOMPARE(AmountFormat::magnitude(text), amount < 0 ? -amount : amount);
    QCOMPARE(AmountFormat::plainValue(text), plainValue);
}

// The leading number of a raw text as a whole amount, read exactly.
void TestAmountFormat::leadingAmount_data()
{
    // Unlike amount, leadingAmount treats parentheses as no number and stops at the first comma,
    // so "1,234" gives 1. It keeps the sign, the rounding and the clamping.
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("amount");

    QTest::addRow("empty text") << "" << qint64(0);
    QTest::addRow("grouping ends the scan") << "1,234" << qint64(1);
    QTest::addRow("parentheses are no number") << "(1,234)" << qint64(0);
    QTest::addRow("blanks and a sign") << " -1234" << qint64(-1234);
    QTest::addRow("half away from zero") << "-2.5x" << qint64(-3);
    QTest::addRow("fifteen digits exact") << "999999999999998" << qint64(999999999999998);
    QTest::addRow("twenty digits") << "99999999999999999999" << qint64(999999999999999);
    QTest::addRow("twenty digits negative") << "-99999999999999999999" << qint64(-999999999999999);
    // Four hundred nines check that a very long digit run still clamps to the largest amount.
    QTest::addRow("hundreds of digits") << QString(400, u'9') << qint64(999999999999999);
}

void TestAmountFormat::leadingAmount()
{
    QFETCH(QString, text);
    QFETCH(qint64, amount);
    QCOMPARE(AmountFormat::leadingAmount(text), amount);
}

void TestAmountFormat::writing_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");

    // The rows show how each named pattern writes. Plain groups by three and uses a minus. Signed
    // puts negatives in parentheses. Loss puts any value in parentheses. Stored writes bare digits
    // with a minus.
    const QString plain = AmountFormat::Plain;
    const QString sign = AmountFormat::Signed;
    const QString loss = AmountFormat::Loss;
    QTest::addRow("plain zero") << qint64(0) << plain << "0";
    QTest::addRow("plain groups by three") << qint64(1234567) << plain << "1,234,567";
    QTest::addRow("plain negative gets a minus") << qint64(-1234) << plain << "-1,234";
    QTest::addRow("plain twelve digits") << qint64(999999999999) << plain << "999,999,999,999";
    QTest::addRow("signed positive") << qint64(1234) << sign << "1,234";
    QTest::addRow("signed zero") << qint64(0) << sign << "0";
    QTest::addRow("signed negative in parentheses") << qint64(-500) << sign << "(500)";
    QTest::addRow("loss pattern of a magnitude") << qint64(1234) << loss << "(1,234)";
    QTest::addRow("loss pattern of zero") << qint64(0) << loss << "(0)";
    // Format with the Loss pattern writes a negative as a minus before the literal parentheses,
    // "-(5)". The loss() shorthand in resultForms gives "(1,500)" for -1500 instead.
    QTest::addRow("single section negative keeps literal after minus")
        << qint64(-5) << loss << "-(5)";
    QTest::addRow("stored form") << qint64(-1234567) << AmountFormat::Stored << "-1234567";
    // An all-'#' pattern forces no digit, so zero writes as empty text; a '0' forces one, which is
    // why "00" pads 6 to "06".
    QTest::addRow("percentage shows no zero") << qint64(0) << "###"
                                              << "";
    QTest::addRow("percentage") << qint64(45) << "###"
                                << "45";
    QTest::addRow("two-digit code") << qint64(6) << "00"
                                    << "06";
}

void TestAmountFormat::writing()
{
    QFETCH(qint64, value);
    QFETCH(QString, pattern);
    QFETCH(QString, text);

    QCOMPARE(AmountFormat::format(value, pattern), text);
    // Every whole value also goes through the double overload, and it must give the same text as
    // the qint64 one.
    QCOMPARE(AmountFormat::format(double(value), pattern), text);
}

// Results of the rate formulas are fractions taken to the unit, halves away
// from zero, from the value's fifteen significant digits.
void TestAmountFormat::roundingFractions_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");

    QTest::addRow("half up") << 300001.5 << AmountFormat::Plain << "300,002";
    // 10 * 0.15 is computed in doubles and may land a hair off 1.5; taking fifteen significant
    // digits first makes it exactly 1.5, which then rounds to 2.
    QTest::addRow("agrarian rate of 10") << 10 * 0.15 << AmountFormat::Plain << "2";
    QTest::addRow("zone 2 rate of 99") << 99 * 0.05 << AmountFormat::Plain << "5";
    QTest::addRow("below half") << 150000.45 << AmountFormat::Plain << "150,000";
    QTest::addRow("negative half away from zero") << -2.5 << AmountFormat::Signed << "(3)";
    // -0.4 rounds to zero, and under Signed a zero gets no parentheses.
    QTest::addRow("negative that rounds to zero has no sign")
        << -0.4 << AmountFormat::Signed << "0";
    // 999999.5 rounds to 1000000, gaining a seventh digit and so a third group.
    QTest::addRow("carry into a new group") << 999999.5 << AmountFormat::Plain << "1,000,000";
    // 1.0235 is stored just below 1.0235 in binary; at fifteen significant digits it is
    // 1.02350000000000, whose half rounds away from zero to 1.024.
    QTest::addRow("three decimals") << 1.0235 << "####.##0"
                                    << "1.024";
    QTest::addRow("three decimals of a whole factor") << 1.0 << "####.##0"
                                                      << "1.000";
}

void TestAmountFormat::roundingFractions()
{
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, text);

    QCOMPARE(AmountFormat::format(value, pattern), text);
}

void TestAmountFormat::formattingTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("result");

    // FormatText reads the text as amount does and writes it through the pattern; a text with no
    // number, such as "1-2", comes back unchanged.
    QTest::addRow("number to display form") << "1234" << AmountFormat::Plain << "1,234";
    // Twelve '#' with no comma write no grouping and a plain minus, which turns a displayed
    // deduction back into editing digits.
    QTest::addRow("deduction to editing digits") << "(1,234)"
                                                 << "############"
                                                 << "-1234";
    QTest::addRow("empty stays empty") << "" << AmountFormat::Plain << "";
    QTest::addRow("no number stays as it is") << "1-2" << AmountFormat::Plain << "1-2";
    // A pattern shorter than the number still writes every digit: eight '#' take all eleven.
    QTest::addRow("RUC digits") << "20100066603"
                                << "########"
                                << "20100066603";
    QTest::addRow("fifteen digits exact")
        << "123456789012345" << AmountFormat::Plain << "123,456,789,012,345";
    QTest::addRow("twenty digits show the largest amount")
        << "99999999999999999999" << AmountFormat::Plain << "999,999,999,999,999";
    QTest::addRow("twenty digits negative in parentheses")
        << "-99999999999999999999" << AmountFormat::Signed << "(999,999,999,999,999)";
    QTest::addRow("twenty grouped digits in parentheses")
        << "(99,999,999,999,999,999,999)" << AmountFormat::Signed << "(999,999,999,999,999)";
    QTest::addRow("sixteen digits to editing digits") << "1234567890123456"
                                                      << "############"
                                                      << "999999999999999";
    QTest::addRow("hundreds of digits")
        << QString(400, u'9') << AmountFormat::Plain << "999,999,999,999,999";
    QTest::addRow("fifteen nines and a half")
        << "999999999999999.5" << AmountFormat::Plain << "999,999,999,999,999";
    QTest::addRow("decimal kept to three places") << "1.0235"
                                                  << "####.##0"
                                                  << "1.024";
    QTest::addRow("negative that rounds to zero has no sign")
        << "-0.4" << AmountFormat::Signed << "0";
    // 0.05 to one decimal is a half, so it rounds away from zero to 0.1.
    QTest::addRow("small fraction") << "0.05"
                                    << "0.0"
                                    << "0.1";
}

void TestAmountFormat::formattingTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(QString, result);

    QCOMPARE(AmountFormat::formatText(text, pattern), result);
}

void TestAmountFormat::digitTextsFormatAsTheirNumbers_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addRow("plain") << AmountFormat::Plain;
    QTest::addRow("stored") << AmountFormat::Stored;
    QTest::addRow("loss") << AmountFormat::Loss;
    QTest::addRow("signed") << AmountFormat::Signed;
    QTest::addRow("three decimals") << "####.##0";
    QTest::addRow("two decimals, grouped") << "###,##0.00";
    QTest::addRow("leading zeros kept") << "00000000";
    QTest::addRow("text around") << "S/. ###,##0 soles";
}

// Plain digit texts of up to 15 digits, the way stored amounts are, come
// out exactly as the numbers they read as, whatever the pattern (longer ones
// read as the largest amount, as formattingTexts shows).
void TestAmountFormat::digitTextsFormatAsTheirNumbers()
{
    QFETCH(QString, pattern);
    // The list mixes leading zeros, group boundaries and the fifteen-digit limit. ParseNumber's
    // result is dereferenced unchecked, so each of these texts must parse.
    for (const char *digits :
         {"0", "00", "7", "007", "1000", "999999", "1000000", "123456789012", "999999999999999",
          "100000000000000", "000000000000001"}) {
        const QString text = QString::fromLatin1(digits);
        QCOMPARE(AmountFormat::formatText(text, pattern),
                 AmountFormat::format(*AmountFormat::parseNumber(text), pattern));
    }
}

void TestAmountFormat::resultForms()
{
    // The loss() shorthand writes the magnitude in parentheses whatever the sign, and zero as
    // "(0)".
    QCOMPARE(AmountFormat::plain(1500), QStringLiteral("1,500"));
    QCOMPARE(AmountFormat::signedForm(-1500), QStringLiteral("(1,500)"));
    QCOMPARE(AmountFormat::loss(-1500), QStringLiteral("(1,500)"));
    QCOMPARE(AmountFormat::loss(1500), QStringLiteral("(1,500)"));
    QCOMPARE(AmountFormat::loss(0), QStringLiteral("(0)"));
}

void TestAmountFormat::lossOfEveryWholeValue()
{
    // The smallest 64-bit value has no positive counterpart to negate.
    QCOMPARE(AmountFormat::loss(std::numeric_limits<qint64>::min()),
             QStringLiteral("(9,223,372,036,854,775,808)"));
    // Loss is not clamped to the largest amount: the largest 64-bit value is written in full.
    QCOMPARE(AmountFormat::loss(std::numeric_limits<qint64>::max()),
             QStringLiteral("(9,223,372,036,854,775,807)"));
    QCOMPARE(AmountFormat::loss(-AmountFormat::MaxAmount), QStringLiteral("(999,999,999,999,999)"));
}

// QTEST_GUILESS_MAIN supplies main with a QCoreApplication and runs every slot. The .moc include
// is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestAmountFormat)
#include "tst_amountformat.moc"
