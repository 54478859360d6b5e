/*
 * Tests WindowPlacement::frameCorner. It takes the wanted top-left of a window's frame, the client
 * size, the decoration margins and an available area, and returns the frame's corner. In the rows,
 * a frame (client plus margins) that would cross an edge is pulled back inside the area. When it
 * is larger than the area, its top or left edge is kept on the area's edge.
 */
#include "windowplacement.h"

#include <QTest>

// Where a placed window's frame stands, apart from any screen: a list of
// 500 x 300 pixels under icewm's frame (5 pixels each side, a title bar of
// 24 above), on a 1366 x 768 screen whose taskbar takes its last 26 rows.
class TestWindowPlacement : public QObject
{
    Q_OBJECT

  private slots:
    void frameCorner_data();
    void frameCorner();
};

void TestWindowPlacement::frameCorner_data()
{
    QTest::addColumn<QPoint>("wanted");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QMargins>("decoration");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("expected");
    const QSize list(500, 300);
    const QMargins icewm(5, 24, 5, 5);
    const QRect laptop(0, 0, 1366, 742);
    QTest::addRow("fits where wanted")
        << QPoint(400, 200) << list << icewm << laptop << QPoint(400, 200);
    // The frame is 329 rows tall (300 + 24 + 5), so a corner at y 413 ends exactly on row 742 and
    // stays.
    QTest::addRow("frame ends on the area's last row")
        << QPoint(400, 742 - 329) << list << icewm << laptop << QPoint(400, 413);
    // y 440 would end at 769, past 742, so it comes up to 742 - 329 = 413.
    QTest::addRow("title bar and border push it below the taskbar")
        << QPoint(400, 440) << list << icewm << laptop << QPoint(400, 413);
    // With no margins the frame is just the 300-row client: 742 - 300 = 442.
    QTest::addRow("without a frame only the client counts")
        << QPoint(400, 460) << list << QMargins() << laptop << QPoint(400, 442);
    // The frame is 510 wide, 1000 + 510 = 1510 passes 1366, so x becomes 856.
    QTest::addRow("past the right edge")
        << QPoint(1000, 200) << list << icewm << laptop << QPoint(1366 - 510, 200);
    QTest::addRow("past the bottom right corner")
        << QPoint(1200, 700) << list << icewm << laptop << QPoint(856, 413);
    QTest::addRow("above and left of the screen")
        << QPoint(-4, -4) << list << icewm << laptop << QPoint(0, 0);
    // The area starts at (48, 30), so a corner above and left of it moves onto that corner.
    QTest::addRow("a panel on top and on the left")
        << QPoint(10, 10) << list << icewm << QRect(48, 30, 1318, 738) << QPoint(48, 30);
    QTest::addRow("taller than the area keeps its title bar")
        << QPoint(100, 300) << QSize(1240, 750) << icewm << laptop << QPoint(100, 0);
    QTest::addRow("wider than the area keeps its left")
        << QPoint(300, 100) << QSize(1400, 300) << icewm << laptop << QPoint(0, 100);
    // The area's bottom is 1050, and 900 + 329 = 1229 passes it, so y becomes 721. x stays, since
    // 1800 + 510 ends well inside the area's right edge of 3286.
    QTest::addRow("second screen to the right")
        << QPoint(1800, 900) << list << icewm << QRect(1366, 0, 1920, 1050)
        << QPoint(1800, 1050 - 329);
}

void TestWindowPlacement::frameCorner()
{
    QFETCH(QPoint, wanted);
    QFETCH(QSize, client);
    QFETCH(QMargins, decoration);
    QFETCH(QRect, area);
    QTEST(WindowPlacement::frameCorner(wanted, client, decoration, area), "expected");
}

QTEST_APPLESS_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
