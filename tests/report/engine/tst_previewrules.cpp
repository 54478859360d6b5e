#include "previewrules.h"

#include <QTest>

class tst_PreviewRules : public QObject
{
    Q_OBJECT

  private slots:
    void pageTotal_data();
    void pageTotal();
    void txtPag();
    void fit_data();
    void fit();
    void resize();
    void toolbar();
};

void tst_PreviewRules::pageTotal_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("annexes");
    QTest::addColumn<int>("total");

    QTest::addRow("no expenses") << 0 << false << 5;
    QTest::addRow("6 rows fit on sheet 5") << 6 << false << 5;
    QTest::addRow("7 rows start an overflow sheet") << 7 << false << 6;
    QTest::addRow("30 rows") << 30 << false << 6;
    QTest::addRow("31 rows") << 31 << false << 7;
    QTest::addRow("54 rows") << 54 << false << 7;
    QTest::addRow("55 rows") << 55 << false << 8;
    QTest::addRow("78 rows") << 78 << false << 8;
    QTest::addRow("79 rows") << 79 << false << 9;
    QTest::addRow("any larger count") << 500 << false << 9;
    QTest::addRow("6 rows with annexes") << 6 << true << 9;
    QTest::addRow("79 rows with annexes") << 79 << true << 13;
}

void tst_PreviewRules::pageTotal()
{
    QFETCH(int, rows);
    QFETCH(bool, annexes);
    QFETCH(int, total);
    QCOMPARE(PreviewRules::totalPaginas(rows, annexes), total);
}

void tst_PreviewRules::txtPag()
{
    QCOMPARE(PreviewRules::txtPag(1, 5), QStringLiteral("1/5"));
    QCOMPARE(PreviewRules::txtPag(2, 13), QStringLiteral("2/13"));
}

void tst_PreviewRules::fit_data()
{
    QTest::addColumn<int>("vsbHeight");
    QTest::addColumn<int>("fondoWidth");
    QTest::addColumn<int>("vsbMaximum");
    QTest::addColumn<int>("hsbMaximum");
    QTest::addColumn<int>("pageLeft");

    QTest::addRow("design size") << 5772 << 9252 << 15900 - 5772 + 1000 << 2000 << 0;
    QTest::addRow("background as wide as 11000") << 5772 << 11000 << 11128 << 2000 << 0;
    QTest::addRow("wider than 11000, narrower than the page") << 5772 << 11100 << 11128 << 0 << 0;
    QTest::addRow("wider than the page: centred") << 5772 << 13175 << 11128 << 0 << 1000;
    QTest::addRow("window taller than the page") << 20000 << 9252 << 0 << 2000 << 0;
}

void tst_PreviewRules::fit()
{
    QFETCH(int, vsbHeight);
    QFETCH(int, fondoWidth);
    QFETCH(int, vsbMaximum);
    QFETCH(int, hsbMaximum);
    QFETCH(int, pageLeft);
    const PreviewRules::Fit fit = PreviewRules::pCuadre(15900, vsbHeight, fondoWidth, 11175);
    QCOMPARE(fit.vsbMaximum, vsbMaximum);
    QCOMPARE(fit.hsbMaximum, hsbMaximum);
    QCOMPARE(fit.pageLeft, pageLeft);
}

void tst_PreviewRules::resize()
{
    const PreviewRules::Layout l = PreviewRules::resize(9600, 6745, 360, 255, 235);
    QCOMPARE(l.vsbLeft, 9600 - 335);
    QCOMPARE(l.vsbHeight, 6745 - 1015);
    QCOMPARE(l.fondoWidth, 9600 - 435);
    QCOMPARE(l.fondoHeight, 6745 - 1015);
    QCOMPARE(l.hsbWidth, 9600 - 335);
    QCOMPARE(l.hsbTop, 6745 - 1015);
}

void tst_PreviewRules::toolbar()
{
    QCOMPARE(PreviewRules::placeholderWidth(9510, 330), 4755 - 660);
    QCOMPARE(PreviewRules::txtPagLeft(5475), 6475);
}

QTEST_GUILESS_MAIN(tst_PreviewRules)
#include "tst_previewrules.moc"
