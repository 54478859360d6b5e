/*
 * Checks the balance-sheet and income-statement formulas by typing texts into boxes through
 * BoxFixture and reading back the texts of the result boxes. Most cases are data rows: "box=text"
 * entries typed in order, then "box=text" expectations. expectedMismatches compares all the
 * expectations at once, so a single failure reports every wrong box. Other cases watch
 * BoxStore::textChanged to see which boxes an edit rewrites and in what order. A last group pushes
 * amounts past fifteen digits to show that the sums saturate rather than wrap. Amounts below zero
 * show in parentheses, and loss boxes such as 467 show "(0)" when there is no loss.
 */
#include "boxfixture.h"

#include <QSignalSpy>
#include <QTest>

class TestStatementFormulas : public QObject
{
    Q_OBJECT

  private slots:
    void totals_data();
    void totals();
    void incomeStatement_data();
    void incomeStatement();
    void clearingLastAssetEmptiesTotal();
    void liabilitiesChangeRecomputesInOrder();
    void twelveDigitAssetsAreExact();
    void overlongAmountsCannotWrapTheSums_data();
    void overlongAmountsCannotWrapTheSums();
    void incomeChainEndsWithFinalOperands();
};

// Returns one line per expected box whose text differs, and an empty list when all match. Each
// expectation is split at its first '=', so "330=(500)" checks box 330 against "(500)" and "330="
// checks that the box is empty.
static QStringList expectedMismatches(const BoxModel &model, const QStringList &expected)
{
    QStringList wrong;
    for (const QString &e : expected) {
        const qsizetype eq = e.indexOf(u'=');
        const int box = e.left(eq).toInt();
        if (model.text(box) != e.mid(eq + 1))
            wrong.append(QStringLiteral("%1: \"%2\", expected \"%3\"")
                             .arg(box)
                             .arg(model.text(box), e.mid(eq + 1)));
    }
    return wrong;
}

// Entries typed in order ("box=text"), then the texts of the result boxes.
void TestStatementFormulas::totals_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("expected");

    // Clearing 300 empties the historical total 330, while 430, fed by 400, keeps 700: the two
    // columns are summed separately.
    QTest::addRow("adjusted column keeps its value while historical assets are empty")
        << QStringList{"400=700", "300=5", "300="} << QStringList{"330=", "430=700"};
    QTest::addRow("zero in 300 is not empty") << QStringList{"300=0"} << QStringList{"330=0"};
    // 303 is a deduction, so typed as a plain 500 it still lowers 330 to (500), the same as its
    // display form in the next row.
    QTest::addRow("deduction while edited counts by magnitude")
        << QStringList{"303=500"} << QStringList{"330=(500)"};
    QTest::addRow("deduction in display form")
        << QStringList{"303=(500)"} << QStringList{"330=(500)"};
    // 1,000 less 1,500 gives -500, shown as (500); the asset total may go below zero.
    QTest::addRow("deductions exceed assets")
        << QStringList{"301=1,000", "303=(1,500)"} << QStringList{"330=(500)"};
    // 10,000 - 100 - 200 - 300 + 50 = 9,450: 403, 426 and 428 subtract whatever their sign and 429
    // adds. 330 stays empty because no box of the 300 column is filled.
    QTest::addRow("all deductions of the adjusted column")
        << QStringList{"401=10,000", "403=(100)", "426=200", "428=(300)", "429=50"}
        << QStringList{"430=9,450", "330="};
    // With no liability left 342 is empty, yet 356 and 358 read 0 once 344 has been filled and
    // cleared, so an emptied equity box gives zero rather than an empty total.
    QTest::addRow("liabilities empty and equity cleared")
        << QStringList{"344=100", "344="} << QStringList{"342=", "356=0", "358=0"};
    QTest::addRow("equity cleared leaves 358 equal to liabilities")
        << QStringList{"331=2,000", "344=100", "344="}
        << QStringList{"342=2,000", "356=0", "358=2,000"};
    // 342 = 500, 356 = 1,000 - 3,000 = -2,000, and 358 = 500 - 2,000 = -1,500.
    QTest::addRow("negative equity in parentheses")
        << QStringList{"344=1,000", "355=(3,000)", "335=500"}
        << QStringList{"342=500", "356=(2,000)", "358=(1,500)"};
    // 456 = 1,000 + 300 + 200 and 458 = 50 + 1,500; the historical totals 356 and 358 stay empty.
    QTest::addRow("adjusted equity and liabilities")
        << QStringList{"444=1,000", "452=300", "454=200", "441=50"}
        << QStringList{"442=50", "456=1,500", "458=1,550", "356=", "358="};
}

void TestStatementFormulas::totals()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, expected);
    // Each row starts from a fresh fixture, so nothing typed in an earlier row carries over.
    BoxFixture f;
    f.enter(entries);
    const QStringList wrong = expectedMismatches(f.model, expected);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u"; ")));
}

void TestStatementFormulas::incomeStatement_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("expected");

    // 1,000 less the 1,500 of 462 would be -500, but 463 is held at 0, so the chain below starts
    // from zero instead of a loss.
    QTest::addRow("net sales never negative")
        << QStringList{"461=1000", "462=1500"} << QStringList{"463=0", "466=0", "467=(0)"};
    // 463 keeps 1,000; taking off the 1,500 of 464 leaves -500, which moves into each loss box
    // (467, 471, 485, 489, 493, 101) while its profit partner reads 0.
    QTest::addRow("loss runs down the chain to box 101")
        << QStringList{"461=1000", "464=1500"}
        << QStringList{"463=1,000", "466=0",     "467=(500)", "470=0",     "471=(500)",
                       "484=0",     "485=(500)", "487=0",     "489=(500)", "492=0",
                       "493=(500)", "100=0",     "101=(500)"};
    QTest::addRow("zero result gives the zero pair")
        << QStringList{"461=1000", "464=1000"}
        << QStringList{"466=0", "467=(0)", "487=0", "489=(0)", "100=0", "101=(0)"};
    // 463 = 10,000 - 1,000 = 9,000 and 466 = 9,000 - 4,000 = 5,000. Further down, 487 = 3,600 -
    // 500 = 3,100 and 492 = 3,100 - 400 = 2,700, while box 100 takes the 3,100 of 487, not the
    // value of 492.
    QTest::addRow("profit carried to box 100")
        << QStringList{"461=10,000",  "462=(1,000)", "464=(4,000)", "468=500",  "469=(500)",
                       "472=(1,000)", "473=200",     "475=100",     "476=100",  "477=600",
                       "478=(100)",   "480=(300)",   "486=(500)",   "490=(400)"}
        << QStringList{"463=9,000", "466=5,000", "467=(0)",   "470=4,000", "471=(0)",
                       "484=3,600", "485=(0)",   "487=3,100", "489=(0)",   "492=2,700",
                       "493=(0)",   "100=3,100", "101=(0)"};
    // 481 adds its 200 to 1,000, so 484 = 1,200.
    QTest::addRow("positive inflation result raises the result")
        << QStringList{"461=1000", "481=200"} << QStringList{"484=1,200", "485=(0)"};
    // 483 subtracts by magnitude, so both 200 and (200) give 1,000 - 200 = 800.
    QTest::addRow("negative inflation result while edited lowers it")
        << QStringList{"461=1000", "483=200"} << QStringList{"484=800", "485=(0)"};
    QTest::addRow("negative inflation result as shown lowers it")
        << QStringList{"461=1000", "483=(200)"} << QStringList{"484=800", "485=(0)"};
    // Clearing 461 leaves every result as a zero pair rather than empty.
    QTest::addRow("clearing the only filled box")
        << QStringList{"461=1000", "461="}
        << QStringList{"463=0", "466=0",   "467=(0)", "470=0",   "471=(0)", "484=0",  "485=(0)",
                       "487=0", "489=(0)", "492=0",   "493=(0)", "100=0",   "101=(0)"};
}

void TestStatementFormulas::incomeStatement()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, expected);
    BoxFixture f;
    f.enter(entries);
    const QStringList wrong = expectedMismatches(f.model, expected);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u"; ")));
}

void TestStatementFormulas::clearingLastAssetEmptiesTotal()
{
    // 330 drops to 50 when 300 is cleared, and becomes empty only once 329, the last filled asset,
    // is cleared too.
    BoxFixture f;
    f.enter({"300=100", "329=50"});
    QCOMPARE(f.model.text(330), QStringLiteral("150"));
    f.enter({"300="});
    QCOMPARE(f.model.text(330), QStringLiteral("50"));
    f.enter({"329="});
    QCOMPARE(f.model.text(330), QString());
}

void TestStatementFormulas::liabilitiesChangeRecomputesInOrder()
{
    BoxFixture f;
    f.enter({"344=100"});
    // The spy is attached after the 344 entry, so it sees only the signals raised by typing 331:
    // the box itself, then 342, then 358 = 5 + 100 = 105.
    QSignalSpy spy(&f.model.boxes(), &BoxStore::textChanged);
    f.enter({"331=5"});
    QList<int> order;
    for (const auto &args : spy)
        order.append(args.at(0).toInt());
    QCOMPARE(order, (QList<int>{331, 342, 358}));
    // 356 was already "100" and is rewritten unchanged: it raises nothing.
    QCOMPARE(f.model.text(358), QStringLiteral("105"));
}

void TestStatementFormulas::twelveDigitAssetsAreExact()
{
    BoxFixture f;
    // The list skips 309, 312, 317 and 320, leaving 26 boxes. The net of 20 × 999,999,999,999 =
    // 19,999,999,999,980 must be exact to the unit.
    for (int box : {300, 301, 302, 303, 304, 305, 306, 307, 308, 310, 311, 313, 314,
                    315, 316, 318, 319, 321, 322, 323, 324, 325, 326, 327, 328, 329})
        f.model.setText(box, QStringLiteral("999,999,999,999"));
    // 23 assets less 3 deductions, each 999,999,999,999.
    QCOMPARE(f.model.text(330), QStringLiteral("19,999,999,999,980"));
}

// A stored or loaded text of more than 15 digits reads as the largest
// amount, so totals stay on the right side of zero instead of wrapping.
void TestStatementFormulas::overlongAmountsCannotWrapTheSums_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("expected");
    // Twenty nines read as 999,999,999,999,999, so two such assets give 1,999,999,999,999,998.
    const QString twenty = QStringLiteral("99999999999999999999");
    QTest::addRow("two 20-digit assets") << QStringList{"300=" + twenty, "301=" + twenty}
                                         << QStringList{"330=1,999,999,999,999,998"};
    // 303 subtracts by magnitude, so the result is 5 - 999,999,999,999,999 = -999,999,999,999,994.
    QTest::addRow("a 20-digit deduction")
        << QStringList{"300=5", "303=-" + twenty} << QStringList{"330=(999,999,999,999,994)"};
    // This value has no positive counterpart in 64 bits. It still reads as the largest amount, so
    // 1,000 - 999,999,999,999,999 leaves -999,999,999,998,999 in 467.
    QTest::addRow("the smallest 64-bit value in a loss box")
        << QStringList{"463=1,000", "464=-9223372036854775808"}
        << QStringList{"466=0", "467=(999,999,999,998,999)"};
    // Each 19-digit value is above the 64-bit maximum of about 9.22e18; read as the largest
    // amount, ten of them sum to 9,999,999,999,999,990.
    QTest::addRow("ten 19-digit liabilities")
        << QStringList{"331=9999999999999999999", "332=9999999999999999999",
                       "333=9999999999999999999", "335=9999999999999999999",
                       "336=9999999999999999999", "337=9999999999999999999",
                       "338=9999999999999999999", "339=9999999999999999999",
                       "340=9999999999999999999", "341=9999999999999999999"}
        << QStringList{"342=9,999,999,999,999,990"};
}

void TestStatementFormulas::overlongAmountsCannotWrapTheSums()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, expected);
    BoxFixture f;
    f.enter(entries);
    const QStringList wrong = expectedMismatches(f.model, expected);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u"; ")));
}

// Each formula reads all its operands before writing; the pair's second
// write reruns the chain below, so the last results reflect both boxes.
void TestStatementFormulas::incomeChainEndsWithFinalOperands()
{
    BoxFixture f;
    // With these entries the chain holds a profit of 2,000 - 500 = 1,500 before the deduction of
    // 486, so box 100 starts positive and must change when the loss arrives.
    f.enter({"461=2,000", "464=500", "486=300"});
    // Counts the changes of box 100; the switch from a profit to 0 needs at least one.
    int runs = 0;
    connect(&f.model.boxes(), &BoxStore::textChanged, [&](int box) {
        if (box == 100)
            ++runs;
    });
    // 2,000 - 3,000 = -1,000 goes into 467, and the 300 of 486 deepens the loss to 1,300 in 489,
    // 493 and 101.
    f.enter({"464=3,000"});
    QCOMPARE(f.model.text(466), QStringLiteral("0"));
    QCOMPARE(f.model.text(467), QStringLiteral("(1,000)"));
    QCOMPARE(f.model.text(489), QStringLiteral("(1,300)"));
    QCOMPARE(f.model.text(101), QStringLiteral("(1,300)"));
    QCOMPARE(f.model.text(100), QStringLiteral("0"));
    QCOMPARE(f.model.text(493), QStringLiteral("(1,300)"));
    QVERIFY(runs >= 1);
}

QTEST_GUILESS_MAIN(TestStatementFormulas)
#include "tst_statementformulas.moc"
