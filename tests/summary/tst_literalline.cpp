/*
 * Checks LiteralLine, which marks a summary line as literal text by putting a mark character in
 * front of it. escape marks each line that holds an opening "<!" or already begins with the mark.
 * It treats CR LF, LF and CR alike as line breaks and keeps them unchanged. unescape removes one
 * leading mark, and returns no value when the line does not begin with the mark.
 */
#include "literalline.h"

#include <QTest>

// The mark that keeps a line of the plain-text summary as text.
class TestLiteralLine : public QObject
{
    Q_OBJECT

  private slots:
    void escape_data();
    void escape();
    void unescape();
};

namespace {

// The mark character the composer tests also expect in the plain-text summary.
const QString Mark = QString(QChar(0x10));

} // namespace

void TestLiteralLine::escape_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");

    QTest::addRow("ordinary text stays as it is")
        << "RAZON SOCIAL   : CONSTRUCTORA LOS ANDES S.A.C."
        << "RAZON SOCIAL   : CONSTRUCTORA LOS ANDES S.A.C.";
    QTest::addRow("empty line") << ""
                                << "";
    // Only the opening pair "<!" calls for the mark; "!>" alone, or "<" and "!" with a blank
    // between them, leave the line as it is.
    QTest::addRow("closing mark alone is no tag") << "A !> B"
                                                  << "A !> B";
    QTest::addRow("less-than and exclamation apart") << "A < ! B"
                                                     << "A < ! B";
    QTest::addRow("an opening mark is marked") << "A <! B" << Mark + "A <! B";
    QTest::addRow("a whole tag is marked") << "A <!np!> B" << Mark + "A <!np!> B";
    // A line that already begins with the mark gets a second one, so unescape gives the original
    // line back, still with its single mark.
    QTest::addRow("a line beginning with the mark") << Mark + "x" << Mark + Mark + "x";
    // A mark that is not at the start of a line does not count, and with no "<!" the line stays
    // unmarked.
    QTest::addRow("the mark inside a line") << "a" + Mark << "a" + Mark;
    // Each of the three kinds of break ends a line, every line is judged on its own, and the break
    // characters stay exactly where they were.
    QTest::addRow("each line of a broken value on its own")
        << "A\r\n<!np!>\nB\r<!x!>"
        << "A\r\n" + Mark + "<!np!>\nB\r" + Mark + "<!x!>";
}

void TestLiteralLine::escape()
{
    QFETCH(QString, text);
    QFETCH(QString, written);
    QCOMPARE(LiteralLine::escape(text), written);
}

void TestLiteralLine::unescape()
{
    const std::optional<QString> marked = LiteralLine::unescape(Mark + "A <!np!> B");
    QVERIFY(marked);
    QCOMPARE(*marked, QString("A <!np!> B"));
    // A lone mark unescapes to an empty string, which differs from the no-value result that an
    // unmarked line gives.
    const std::optional<QString> markAlone = LiteralLine::unescape(Mark);
    QVERIFY(markAlone);
    QCOMPARE(*markAlone, QString());
    QVERIFY(!LiteralLine::unescape("A <!np!> B"));
    QVERIFY(!LiteralLine::unescape(""));
    QVERIFY(!LiteralLine::unescape("a" + Mark));
}

QTEST_GUILESS_MAIN(TestLiteralLine)
#include "tst_literalline.moc"
