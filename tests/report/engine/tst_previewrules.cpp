/*
 * Checks PreviewRules, a set of pure functions for the preview window. They cover page totals and
 * the "page/total" label, scroll ranges and page offset for a given background width, and control
 * placement for a form size. They also cover the window's opening size and place on a screen. All
 * values are in twips, 15 per pixel in the screen examples. The openingSize and openingPlace cases
 * feed their results back through resize and pCuadre to check that the functions agree with one
 * another.
 */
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
    void openingSize_data();
    void openingSize();
    void openingPlace_data();
    void openingPlace();
};

void tst_PreviewRules::pageTotal_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("annexes");
    QTest::addColumn<int>("total");

    // Five pages are always counted, and up to 6 expense rows fit on sheet 5. Each further sheet
    // holds 24 more rows (7–30, 31–54, 55–78), and from 79 rows on the total stays at 9.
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
    // Annexes add four pages: 5 + 4 = 9 for 6 rows, and 9 + 4 = 13 for 79.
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

    // vsbMaximum is the page height less the visible height, plus 1000: 15900 - 5772 + 1000 =
    // 11128.
    QTest::addRow("design size") << 5772 << 9252 << 15900 - 5772 + 1000 << 2000 << 0;
    // hsbMaximum stays 2000 while the background is at most 11000 wide, and drops to 0 beyond
    // that.
    QTest::addRow("background as wide as 11000") << 5772 << 11000 << 11128 << 2000 << 0;
    QTest::addRow("wider than 11000, narrower than the page") << 5772 << 11100 << 11128 << 0 << 0;
    // Once the background is wider than the 11175-twip page, the page is centred: (13175 - 11175)
    // / 2 = 1000.
    QTest::addRow("wider than the page: centred") << 5772 << 13175 << 11128 << 0 << 1000;
    // A visible height of 20000 gives 0 rather than 15900 - 20000 + 1000 = -3100.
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
    // 9600 × 6745 is the design size 9510 × 6345 plus the 90 and 400 that the openingSize test
    // adds before calling resize.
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
    // Half the toolbar width less twice the second argument: 9510 / 2 - 2 × 330.
    QCOMPARE(PreviewRules::placeholderWidth(9510, 330), 4755 - 660);
    // The label is placed 1000 twips to the right of the given position.
    QCOMPARE(PreviewRules::txtPagLeft(5475), 6475);
}

void tst_PreviewRules::openingSize_data()
{
    QTest::addColumn<int>("roomWidth");
    QTest::addColumn<int>("roomHeight");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    // The whole page with a band of 300 each side: background 11775 wide,
    // 15900 high.
    QTest::addRow("room for the whole page") << 30000 << 30000 << 12120 << 16515;
    // 1280 pixels is 19200 twips, more than the page needs, so the width is capped at 12120 and
    // the height takes the 12900 that is available.
    QTest::addRow("1280 x 900 screen: whole width, the height there is")
        << 19200 << 12900 << 12120 << 12900;
    QTest::addRow("narrow screen: the room it has") << 11000 << 8000 << 11000 << 8000;
    // Below the design size the window keeps 9510 × 6345, even though that exceeds the room.
    QTest::addRow("smaller than the design: the design size") << 8000 << 5000 << 9510 << 6345;
}

void tst_PreviewRules::openingSize()
{
    QFETCH(int, roomWidth);
    QFETCH(int, roomHeight);
    QFETCH(int, width);
    QFETCH(int, height);
    const PreviewRules::Size size =
        PreviewRules::openingSize(roomWidth, roomHeight, 90, 400, 360, 255, 235);
    QCOMPARE(size.width, width);
    QCOMPARE(size.height, height);
    // The background it gives holds the page's width and is centred on it.
    const PreviewRules::Layout l =
        PreviewRules::resize(size.width + 90, size.height + 400, 360, 255, 235);
    // resize(12210, 16915) gives a background 12210 - 435 = 11775 wide and a visible height of
    // 16915 - 1015 = 15900, the full page, leaving 300 on each side of the 11175 page.
    if (roomWidth >= 12120) {
        QCOMPARE(l.fondoWidth, 11775);
        QCOMPARE(PreviewRules::pCuadre(15900, l.vsbHeight, l.fondoWidth, 11175).pageLeft, 300);
        QCOMPARE(PreviewRules::pCuadre(15900, l.vsbHeight, l.fondoWidth, 11175).hsbMaximum, 0);
    }
}

void tst_PreviewRules::openingPlace_data()
{
    // The screen's free area (its left and top, and where it ends right and
    // below, past its last pixel) and the window's decoration, in twips;
    // where the frame's corner stands and the room left for the client area.
    QTest::addColumn<int>("areaLeft");
    QTest::addColumn<int>("areaTop");
    QTest::addColumn<int>("areaRight");
    QTest::addColumn<int>("areaBottom");
    QTest::addColumn<QSize>("decoration");
    QTest::addColumn<QPoint>("corner");
    QTest::addColumn<QSize>("room");

    // 1024 x 768 less a taskbar of 26 pixels at the bottom; a frame of
    // 5-pixel borders and a 24-pixel title bar (10 x 29 pixels).
    QTest::addRow("framed, taskbar at the bottom")
        << 0 << 0 << 15360 << 11130 << QSize(150, 435) << QPoint(0, 100) << QSize(15210, 10595);
    // Without decoration the whole width is room, and the top still sits at 100.
    QTest::addRow("not framed yet")
        << 0 << 0 << 15360 << 11130 << QSize(0, 0) << QPoint(0, 100) << QSize(15360, 11030);
    QTest::addRow("a panel along the top")
        << 0 << 405 << 15360 << 11520 << QSize(150, 435) << QPoint(0, 405) << QSize(15210, 10680);
    QTest::addRow("a panel along the left")
        << 720 << 0 << 15360 << 11520 << QSize(150, 435) << QPoint(720, 100) << QSize(14490, 10985);
}

void tst_PreviewRules::openingPlace()
{
    QFETCH(int, areaLeft);
    QFETCH(int, areaTop);
    QFETCH(int, areaRight);
    QFETCH(int, areaBottom);
    QFETCH(QSize, decoration);
    QFETCH(QPoint, corner);
    QFETCH(QSize, room);
    // The corner takes the area's left edge and its top, but the top is never above 100 twips.
    const PreviewRules::Corner c = PreviewRules::openingCorner(areaLeft, areaTop);
    QCOMPARE(QPoint(c.left, c.top), corner);
    // The room is what lies between the corner and the area's right and bottom ends, less the
    // decoration: 15360 - 0 - 150 = 15210 wide and 11130 - 100 - 435 = 10595 high.
    const PreviewRules::Size r = PreviewRules::openingRoom(c, areaRight, areaBottom,
                                                           decoration.width(), decoration.height());
    QCOMPARE(QSize(r.width, r.height), room);
    // The window opened there, frame included, stays within the free area.
    const PreviewRules::Size size =
        PreviewRules::openingSize(r.width, r.height, 90, 400, 360, 255, 235);
    // In every row the room exceeds the design size, so openingSize stays within it and the framed
    // window fits the area.
    QVERIFY(c.left + size.width + decoration.width() <= areaRight);
    QVERIFY(c.top + size.height + decoration.height() <= areaBottom);
}

QTEST_GUILESS_MAIN(tst_PreviewRules)
#include "tst_previewrules.moc"
