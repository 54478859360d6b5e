/*
 * Checks SummaryCommandLine and NumberText, the two pieces that read the writer's input.
 * SummaryCommandLine cuts the 36-column command line into six fields by fixed position, joins
 * program arguments back into one line, and says why a line is refused. NumberText reads numbers
 * out of texts in the way the writer does. The cuts keep every blank and give empty fields where
 * the line ends early. leadingValue reads the number at the front of a text. toInt16 rounds half
 * to even into the 16-bit range, and currency parses a text into ten-thousandths, giving no value
 * for text it cannot read.
 */
#include "numbertext.h"
#include "summarycommandline.h"

#include <QTest>

// Cutting the command line into its fields, and reading numbers out of
// texts as the writer does.
class TestSummaryCommandLine : public QObject
{
    Q_OBJECT

  private slots:
    void cut_data();
    void cut();
    void join();
    void accepted_data();
    void accepted();
    void leadingValue_data();
    void leadingValue();
    void toInt16_data();
    void toInt16();
    void currency_data();
    void currency();
};

void TestSummaryCommandLine::cut_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("fields"); // type, number, form, period, indicator, NC
    QTest::addColumn<QString>("base");
    // Columns 1-2 are the type, 3-17 the 15-column document number, 18-21 the form, 22-27 the
    // period, 28 the indicator and 29-36 the NC. The base name is columns 18 to 36, so 4+6+1+8
    // gives 19 characters.
    QTest::addRow("36 columns") << "0620451872363    0935200100100012345"
                                << QStringList{"06", "20451872363    ", "0935", "200100",
                                               "1",  "00012345"}
                                << "0935200100100012345";
    QTest::addRow("past column 36 is ignored")
        << "0620451872363    0935200100100012345XYZ"
        << QStringList{"06", "20451872363    ", "0935", "200100", "1", "00012345"}
        << "0935200100100012345";
    // A line of 27 columns stops after the period, which leaves the indicator and NC empty and
    // makes the base name just the form and period.
    QTest::addRow("27 columns") << "0620451872363    0935200100"
                                << QStringList{"06", "20451872363    ", "0935", "200100", "", ""}
                                << "0935200100";
    // A line that ends inside the NC keeps the part that is there, "12", and the base name is cut
    // at the same point.
    QTest::addRow("cut inside the number")
        << "0620451872363    0935200100112"
        << QStringList{"06", "20451872363    ", "0935", "200100", "1", "12"} << "0935200100112";
    QTest::addRow("blanks inside the columns stay")
        << " 6  20451872363  0935200112 00012345"
        << QStringList{" 6", "  20451872363  ", "0935", "200112", " ", "00012345"}
        << "0935200112 00012345";
    // An empty line gives six empty fields and an empty base name, with no failure.
    QTest::addRow("empty") << "" << QStringList{"", "", "", "", "", ""} << "";
}

void TestSummaryCommandLine::cut()
{
    QFETCH(QString, line);
    QFETCH(QStringList, fields);
    QFETCH(QString, base);
    const SummaryCommandLine c = SummaryCommandLine::cut(line);
    QCOMPARE((QStringList{c.ArgTipoDoc, c.ArgNumeroDoc, c.ArgFormulario, c.ArgPeriodo,
                          c.ArgIndicador, c.ArgNumeroNC}),
             fields);
    QCOMPARE(c.baseName(), base);
}

void TestSummaryCommandLine::join()
{
    // One quoted argument keeps its blanks; unquoted words get one blank
    // between them, which is why callers quote the 36 columns.
    QCOMPARE(SummaryCommandLine::join({"0620451872363    0935200100100012345"}),
             QString("0620451872363    0935200100100012345"));
    QCOMPARE(SummaryCommandLine::join({"0620451872363", "0935200100100012345"}),
             QString("0620451872363 0935200100100012345"));
    // No arguments join to an empty string.
    QCOMPARE(SummaryCommandLine::join({}), QString());
}

void TestSummaryCommandLine::accepted_data()
{
    QTest::addColumn<QString>("line");
    QTest::addRow("demo declaration") << "0620451872363    0935200100100012345";
    QTest::addRow("letters and blanks in the indicator and number")
        << "0620451872363    0935200100A 1234 B";
    QTest::addRow("slash in the document number (not a file name)")
        << "0620451872/63    0935200100100012345";
    QTest::addRow("nine digits of base name") << "0620451872363    093520010";
    QTest::addRow("accented letter") << "0620451872363    0935200100Ñ00012345";
}

void TestSummaryCommandLine::accepted()
{
    QFETCH(QString, line);
    // refusal returns an empty string for an accepted line; the rows show that a slash, letters,
    // blanks, an accented letter and a nine-digit base name are all accepted.
    QCOMPARE(SummaryCommandLine::refusal(line), QString());
}

void TestSummaryCommandLine::leadingValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addRow("digits") << "06" << 6.0;
    QTest::addRow("blank after") << "6 " << 6.0;
    QTest::addRow("blank before") << " 6" << 6.0;
    // Blanks are skipped anywhere within the number, so " 1 4 " reads as 14.
    QTest::addRow("blanks inside") << " 1 4 " << 14.0;
    // A text that does not begin with a number reads as zero, and so does the empty text; neither
    // one fails.
    QTest::addRow("no number") << "X6" << 0.0;
    QTest::addRow("empty") << "" << 0.0;
    QTest::addRow("decimals") << "8.5" << 8.5;
    QTest::addRow("point first") << ".5" << 0.5;
    QTest::addRow("negative") << "-3" << -3.0;
    QTest::addRow("text after") << "11pt" << 11.0;
    QTest::addRow("exponent") << "1E2" << 100.0;
    // An exponent mark with no digits after it is dropped, which leaves 1.
    QTest::addRow("exponent without digits") << "1E" << 1.0;
    // The &H and &O prefixes read hexadecimal and octal: 1*16+10 gives 26, and 1*8+7 gives 15.
    QTest::addRow("hexadecimal") << "&H1A" << 26.0;
    QTest::addRow("octal") << "&O17" << 15.0;
}

void TestSummaryCommandLine::leadingValue()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(NumberText::leadingValue(text), value);
}

void TestSummaryCommandLine::toInt16_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("result"); // -99999: none
    // A tie goes to the even neighbour: 8.5 gives 8, 9.5 gives 10 and -2.5 gives -2.
    QTest::addRow("half to even, down") << 8.5 << 8;
    QTest::addRow("half to even, up") << 9.5 << 10;
    QTest::addRow("below a half") << 0.4 << 0;
    QTest::addRow("negative half") << -2.5 << -2;
    QTest::addRow("largest") << 32767.0 << 32767;
    QTest::addRow("smallest") << -32768.0 << -32768;
    // 32767.5 rounds to 32768, which is outside -32768..32767, so there is no value.
    QTest::addRow("too large") << 32767.5 << -99999;
    QTest::addRow("too small") << -32769.0 << -99999;
}

void TestSummaryCommandLine::toInt16()
{
    QFETCH(double, value);
    QFETCH(int, result);
    const std::optional<int> got = NumberText::toInt16(value);
    // No value is compared as -99999, a number that no row can produce in any other way.
    QCOMPARE(got.value_or(-99999), result);
}

void TestSummaryCommandLine::currency_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("tenThousandths"); // -1: no number
    // The result is in ten-thousandths: 16519 times 10000 gives 165190000.
    QTest::addRow("whole") << "16519" << Q_INT64_C(165190000);
    QTest::addRow("blanks around") << " 16519 " << Q_INT64_C(165190000);
    QTest::addRow("negative") << "-25" << Q_INT64_C(-250000);
    // A number in parentheses reads as negative, the same as a leading minus sign.
    QTest::addRow("parentheses") << "(25)" << Q_INT64_C(-250000);
    // Commas that group digits are dropped: 1,234.5 gives 12345000.
    QTest::addRow("grouped") << "1,234.5" << Q_INT64_C(12345000);
    // 0.00005 is exactly half a ten-thousandth and rounds to the even 0; 0.00015 is 1.5 and rounds
    // to 2.
    QTest::addRow("five decimals, half to even down") << "0.00005" << Q_INT64_C(0);
    QTest::addRow("five decimals, half to even up") << "0.00015" << Q_INT64_C(2);
    QTest::addRow("more than a half") << "0.000051" << Q_INT64_C(1);
    // The largest qint64 in ten-thousandths is accepted; one ten-thousandth more is out of range
    // and gives no value.
    QTest::addRow("largest") << "922337203685477.5807" << Q_INT64_C(9223372036854775807);
    QTest::addRow("past the range") << "922337203685477.5808" << Q_INT64_C(-1);
    QTest::addRow("letters") << "12A" << Q_INT64_C(-1);
    QTest::addRow("empty") << "" << Q_INT64_C(-1);
    // A comma before any digit and a doubled sign are both refused, the same as letters or an
    // empty text.
    QTest::addRow("comma first") << ",5" << Q_INT64_C(-1);
    QTest::addRow("two signs") << "--5" << Q_INT64_C(-1);
}

void TestSummaryCommandLine::currency()
{
    QFETCH(QString, text);
    QFETCH(qint64, tenThousandths);
    const std::optional<qint64> got = NumberText::currency(text);
    QCOMPARE(got.value_or(-1), tenThousandths);
}

QTEST_GUILESS_MAIN(TestSummaryCommandLine)
#include "tst_summarycommandline.moc"
