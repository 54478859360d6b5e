#pragma once

// What the X server tells of the screen and of a window, for the tests that
// run under a window manager (add_qt_test's WM): the manager's own word on
// its panels and frames, whatever Qt believes.
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTest>
#include <QWidget>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <optional>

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

// Waits until a window manager runs and its panel has taken its part of
// the screen; false when none does on this display.
inline bool waitForWindowManager()
{
    XServer x;
    if (!x.isOpen())
        return false;
    const QSize screen = x.screenSize();
    const auto ready = [&x, &screen] {
        const std::optional<QRect> area = x.workArea();
        return x.managed() && area && area->size() != screen;
    };
    // The manager starts beside the test; on a busy machine it may take its
    // time, and the test skips only when none comes at all.
    return QTest::qWaitFor(ready, 60000);
}

inline QString describeRect(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}
