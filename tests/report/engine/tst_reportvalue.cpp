/*
 * Tests ReportValue's conversions from QVariant to a 16-bit integer, a boolean and text, its
 * zero-based element access into a command list and its 16-bit addition, checking both the result
 * and the number of any ReportError raised. Data-driven cases pair a value with its expected
 * result and error number, 0 meaning none, and the result is compared only when no error is
 * expected. As the rows show, 6 is raised for values or sums past either 16-bit limit, 13 for text
 * that is no number or boolean, 94 for a typed Null and 9 for an index past the end.
 */
#include "reporterror.h"
#include "reportvalue.h"

#include <QTest>
#include <optional>

class tst_ReportValue : public QObject
{
    Q_OBJECT

  private slots:
    void toInteger_data();
    void toInteger();
    void toBoolean_data();
    void toBoolean();
    void toText_data();
    void toText();
    void missingElement();
    void addStaysIn16Bits();
};

namespace {

// The error number a conversion raises, or nothing.
template <typename F> std::optional<int> errorOf(F f)
{
    try {
        f();
    } catch (const ReportError &e) {
        return e.number;
    }
    return std::nullopt;
}

} // namespace

// Limits are inclusive: -32768 and 32767 pass, one past either raises 6. Decimals round half to
// even (2.5 gives 2, 3.5 gives 4) before the range check, so 32767.6 rounds to 32768 and raises 6.
// Text is trimmed, " 350 " gives 350, while empty text raises 13. true gives -1.
void tst_ReportValue::toInteger_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("error"); // 0: none

    QTest::addRow("whole number") << QVariant(350) << 350 << 0;
    QTest::addRow("negative coordinate") << QVariant(-150) << -150 << 0;
    QTest::addRow("upper limit") << QVariant(32767) << 32767 << 0;
    QTest::addRow("lower limit") << QVariant(-32768) << -32768 << 0;
    QTest::addRow("one past the upper limit") << QVariant(32768) << 0 << 6;
    QTest::addRow("one past the lower limit") << QVariant(-32769) << 0 << 6;
    QTest::addRow("half rounds to even, down") << QVariant(2.5) << 2 << 0;
    QTest::addRow("half rounds to even, up") << QVariant(3.5) << 4 << 0;
    QTest::addRow("decimal past the limit") << QVariant(32767.6) << 0 << 6;
    QTest::addRow("numeric text") << QVariant(QStringLiteral(" 350 ")) << 350 << 0;
    QTest::addRow("text that is no number") << QVariant(QStringLiteral("abc")) << 0 << 13;
    QTest::addRow("empty text") << QVariant(QString()) << 0 << 13;
    QTest::addRow("true is -1") << QVariant(true) << -1 << 0;
    // An invalid QVariant is an empty element and gives 0 without error, unlike the typed Null in
    // the next row, which raises 94.
    QTest::addRow("empty element is 0") << QVariant() << 0 << 0;
    QTest::addRow("Null from the database") << QVariant(QMetaType(QMetaType::Int)) << 0 << 94;
}

void tst_ReportValue::toInteger()
{
    QFETCH(QVariant, value);
    QFETCH(int, expected);
    QFETCH(int, error);
    // Starts at 0 and is compared only when no error is expected, since a throwing conversion
    // never assigns it.
    qint16 result = 0;
    const std::optional<int> raised = errorOf([&] { result = ReportValue::toInteger(value); });
    QCOMPARE(raised.value_or(0), error);
    if (!error)
        QCOMPARE(int(result), expected);
}

// A number is true when not zero; text "true" or "false" is read regardless of case; numeric text
// goes by its number, so "1" is true; any other text raises 13.
void tst_ReportValue::toBoolean_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<int>("error");

    QTest::addRow("true") << QVariant(true) << true << 0;
    QTest::addRow("false") << QVariant(false) << false << 0;
    QTest::addRow("number not zero") << QVariant(-1) << true << 0;
    QTest::addRow("zero") << QVariant(0) << false << 0;
    QTest::addRow("text True in capitals") << QVariant(QStringLiteral("TRUE")) << true << 0;
    QTest::addRow("text false") << QVariant(QStringLiteral("false")) << false << 0;
    QTest::addRow("numeric text") << QVariant(QStringLiteral("1")) << true << 0;
    QTest::addRow("other text") << QVariant(QStringLiteral("si")) << false << 13;
}

void tst_ReportValue::toBoolean()
{
    QFETCH(QVariant, value);
    QFETCH(bool, expected);
    QFETCH(int, error);
    bool result = false;
    const std::optional<int> raised = errorOf([&] { result = ReportValue::toBoolean(value); });
    QCOMPARE(raised.value_or(0), error);
    if (!error)
        QCOMPARE(result, expected);
}

// Text keeps its leading and trailing blanks, a number gives its decimal form with sign, and an
// invalid QVariant gives a null QString.
void tst_ReportValue::toText_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("expected");

    QTest::addRow("blanks kept") << QVariant(QStringLiteral("  KESTA "))
                                 << QStringLiteral("  KESTA ");
    QTest::addRow("number") << QVariant(-1234) << QStringLiteral("-1234");
    QTest::addRow("empty element") << QVariant() << QString();
}

void tst_ReportValue::toText()
{
    QFETCH(QVariant, value);
    QFETCH(QString, expected);
    QCOMPARE(ReportValue::toText(value), expected);
}

// Indexes start at 0: index 2 of the three elements is 350, and index 3 is past the end and raises
// 9.
void tst_ReportValue::missingElement()
{
    const QVariantList command = {QStringLiteral("pPos"), 300, 350};
    QCOMPARE(ReportValue::element(command, 2).toInt(), 350);
    QCOMPARE(errorOf([&] { ReportValue::element(command, 3); }).value_or(0), 9);
}

// 14370 + 270 = 14640 fits; 32700 + 270 = 32970 is above 32767 and -32700 - 270 = -32970 is below
// -32768, so both raise 6.
void tst_ReportValue::addStaysIn16Bits()
{
    QCOMPARE(int(ReportValue::add(14370, 270)), 14640);
    QCOMPARE(errorOf([] { ReportValue::add(32700, 270); }).value_or(0), 6);
    QCOMPARE(errorOf([] { ReportValue::add(-32700, -270); }).value_or(0), 6);
}

QTEST_GUILESS_MAIN(tst_ReportValue)
#include "tst_reportvalue.moc"
