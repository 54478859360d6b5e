// The preview window on a desktop: a window manager (icewm) frames it and
// keeps a taskbar at the bottom of the screen. The window's outer corner,
// its title bar included, stands at 0, 100 twips, and the whole window with
// its frame within the screen's free area, so that it is moved by its title
// bar and closed by its close box, its toolbar above the taskbar. Where the
// frame stands is read from the X server (the manager's frame extents), not
// from Qt. The test runs once per screen size (QV_TEST_SCREEN).
#include "declarationbuilders.h"
#include "frmvprevia.h"
#include "previewlaunch.h"
#include "testworkspace.h"
#include "windowhelpers.h"

#include <QTest>
#include <QToolButton>
// Last: Xlib's macros would clash with Qt's names.
#include "xserver.h"

class TestPreviewOnScreen : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void frameStandsWithinTheFreeArea();
};

void TestPreviewOnScreen::initTestCase()
{
    // No printer of the machine running the tests is ever used.
    qputenv("CUPS_SERVER", "/nonexistent/cups.sock");
    QVERIFY2(XServer().isOpen(), "no X display");
    if (!waitForWindowManager())
        QSKIP("no window manager with a panel runs on this display: tests/xvfb-run-test starts "
              "icewm when QV_TEST_WM names it (add_qt_test's WM) and the icewm package is "
              "installed");
}

void TestPreviewOnScreen::frameStandsWithinTheFreeArea()
{
    TestWorkspace ws;
    frmVPrevia w(ws.session(), declarationBuilders());
    setUpSavedDeclaration(w, 1, false);
    w.show();
    // The manager, a program of its own, frames and maps the window: a minute
    // is for a hang, a busy machine may take its time.
    QVERIFY(QTest::qWaitForWindowExposed(&w, 60000));
    XServer x;
    QVERIFY(x.isOpen());
    const std::optional<QRect> area = x.workArea();
    QVERIFY(area);
    const QRect room = *area;
    // Framed by the manager, then placed where it belongs (the window may
    // take its place once it knows its frame).
    std::optional<QRect> frame;
    const auto placed = [&] {
        frame = x.frame(w.winId());
        return frame && frame->topLeft() == QPoint(0, Twips::toPixels(100)) &&
               room.contains(*frame);
    };
    QTRY_VERIFY2_WITH_TIMEOUT(
        placed(),
        qPrintable(QStringLiteral("frame %1 in the free area %2")
                       .arg(frame ? describeRect(*frame) : QStringLiteral("not shown"),
                            describeRect(room))),
        60000);
    // The page's height does not fit these screens: the window takes the
    // free area's height down to the taskbar (to a pixel of rounding).
    QVERIFY2(frame->bottom() >= room.bottom() - 1,
             qPrintable(describeRect(*frame) + QStringLiteral(" in ") + describeRect(room)));
    // Qt knows the frame the manager gave it (once it has read the
    // manager's last word).
    const QRect framed = *frame;
    QTRY_COMPARE_WITH_TIMEOUT(w.frameGeometry(), framed, 60000);
    // The toolbar's buttons stand above the taskbar.
    for (int index = 2; index <= 5; ++index) {
        QToolButton *button = w.toolbarButton(index);
        const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
        QVERIFY2(room.contains(onScreen), qPrintable(describeRect(onScreen)));
    }
}

QTEST_MAIN(TestPreviewOnScreen)
#include "tst_previewonscreen.moc"
