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

#include <QDeadlineTimer>
#include <QTest>
#include <QToolButton>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <optional>

namespace {

// What the X server tells of the screen and of a window, whatever Qt
// believes: the window manager's own word.
class XServer
{
  public:
    XServer() : m_display(XOpenDisplay(nullptr)) {}
    ~XServer()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;

    bool isOpen() const { return m_display != nullptr; }

    // A window manager runs: it names its check window on the root window.
    bool managed() { return !cardinals(root(), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).isEmpty(); }

    // The screen less the manager's panels (_NET_WORKAREA of the first
    // desktop).
    std::optional<QRect> workArea()
    {
        const QList<long> area = cardinals(root(), "_NET_WORKAREA", XA_CARDINAL);
        if (area.size() < 4)
            return std::nullopt;
        return QRect(int(area[0]), int(area[1]), int(area[2]), int(area[3]));
    }

    QSize screenSize()
    {
        return {DisplayWidth(m_display, DefaultScreen(m_display)),
                DisplayHeight(m_display, DefaultScreen(m_display))};
    }

    // The window with the frame the manager put around it, on the screen;
    // none until the window is shown and framed.
    std::optional<QRect> frame(WId id)
    {
        const Window window = Window(id);
        XSync(m_display, False);
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(m_display, window, &attributes) ||
            attributes.map_state != IsViewable)
            return std::nullopt;
        const QList<long> extents = cardinals(window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
        if (extents.size() < 4)
            return std::nullopt;
        int x = 0;
        int y = 0;
        Window child;
        if (!XTranslateCoordinates(m_display, window, root(), 0, 0, &x, &y, &child))
            return std::nullopt;
        // Left, right, top, bottom.
        return QRect(x, y, attributes.width, attributes.height)
            .adjusted(-int(extents[0]), -int(extents[2]), int(extents[1]), int(extents[3]));
    }

  private:
    Window root() const { return DefaultRootWindow(m_display); }

    QList<long> cardinals(Window window, const char *name, Atom type)
    {
        QList<long> values;
        const Atom property = XInternAtom(m_display, name, False);
        Atom actualType = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char *data = nullptr;
        if (XGetWindowProperty(m_display, window, property, 0, 64, False, type, &actualType,
                               &format, &count, &after, &data) == Success &&
            actualType == type && format == 32) {
            const auto *longs = reinterpret_cast<const long *>(data);
            for (unsigned long i = 0; i < count; ++i)
                values << longs[i];
        }
        if (data)
            XFree(data);
        return values;
    }

    Display *m_display;
};

QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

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
    XServer x;
    QVERIFY2(x.isOpen(), "no X display");
    // The manager is ready once it has named itself and its taskbar has
    // taken its part of the screen.
    const QSize screen = x.screenSize();
    const auto ready = [&x, &screen] {
        const std::optional<QRect> area = x.workArea();
        return x.managed() && area && area->size() != screen;
    };
    QDeadlineTimer deadline(15000);
    while (!ready() && !deadline.hasExpired())
        QTest::qWait(50);
    if (!ready())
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
    QVERIFY(QTest::qWaitForWindowExposed(&w));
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
        qPrintable(
            QStringLiteral("frame %1 in the free area %2")
                .arg(frame ? describe(*frame) : QStringLiteral("not shown"), describe(room))),
        10000);
    // The page's height does not fit these screens: the window takes the
    // free area's height down to the taskbar (to a pixel of rounding).
    QVERIFY2(frame->bottom() >= room.bottom() - 1,
             qPrintable(describe(*frame) + QStringLiteral(" in ") + describe(room)));
    // Qt knows the frame the manager gave it (once it has read the
    // manager's last word).
    const QRect framed = *frame;
    QTRY_COMPARE_WITH_TIMEOUT(w.frameGeometry(), framed, 10000);
    // The toolbar's buttons stand above the taskbar.
    for (int index = 2; index <= 5; ++index) {
        QToolButton *button = w.toolbarButton(index);
        const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
        QVERIFY2(room.contains(onScreen), qPrintable(describe(onScreen)));
    }
}

QTEST_MAIN(TestPreviewOnScreen)
#include "tst_previewonscreen.moc"
