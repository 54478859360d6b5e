/*
 * Answers whether the X11 desktop shows a top-level window whose title is exactly a given text.
 * cWindows::CorreApp opens its own display connection and installs an error handler that swallows
 * X errors. It then walks the candidates from topLevelWindows, drops those isVisible rejects, and
 * compares windowTitle with the wanted text. Afterwards it syncs, restores the previous handler
 * and closes the connection. The helpers share that open Display and XFree the buffers Xlib
 * returns before they return.
 */
#include "hostwindows.h"

#include <QByteArray>
#include <QList>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

int ignoreErrors(Display *, XErrorEvent *)
{
    return 0; // a window may vanish while we look at it
}

QString windowTitle(Display *dpy, Window w)
{
    const Atom netWmName = XInternAtom(dpy, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    // The length is counted in 32-bit units, so at most 4096 bytes of the title are read; a longer
    // title comes back cut and cannot equal the wanted text.
    if (XGetWindowProperty(dpy, w, netWmName, 0, 1024, False, utf8, &type, &format, &count, &after,
                           &data) == Success &&
        data) {
        const QString title = QString::fromUtf8(reinterpret_cast<const char *>(data), int(count));
        XFree(data);
        // An empty UTF-8 name falls through to WM_NAME instead of ending the search.
        if (!title.isEmpty())
            return title;
    }
    XTextProperty prop;
    if (XGetWMName(dpy, w, &prop) && prop.value) {
        QString title;
        // XA_STRING text is Latin-1 by the X conventions; any other encoding is decoded with the
        // local 8-bit codec.
        if (prop.encoding == XA_STRING)
            title =
                QString::fromLatin1(reinterpret_cast<const char *>(prop.value), int(prop.nitems));
        else
            title = QString::fromLocal8Bit(reinterpret_cast<const char *>(prop.value),
                                           int(prop.nitems));
        XFree(prop.value);
        return title;
    }
    return {};
}

bool isViewable(Display *dpy, Window w)
{
    XWindowAttributes attrs;
    return XGetWindowAttributes(dpy, w, &attrs) && attrs.map_state == IsViewable;
}

// The state the window manager gave a client window (WM_STATE); the
// withdrawn state when it gave none.
long wmState(Display *dpy, Window w)
{
    // Passing True means the atom is not created: if no client ever set WM_STATE, no window can
    // carry it.
    const Atom wmStateAtom = XInternAtom(dpy, "WM_STATE", True);
    if (wmStateAtom == None)
        return WithdrawnState;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    long state = WithdrawnState;
    if (XGetWindowProperty(dpy, w, wmStateAtom, 0, 2, False, wmStateAtom, &type, &format, &count,
                           &after, &data) == Success &&
        data) {
        // Xlib hands back 32-bit property items as an array of long, even where long is 64 bits
        // wide.
        if (format == 32 && count >= 1)
            state = reinterpret_cast<const long *>(data)[0];
        XFree(data);
    }
    return state;
}

// A minimised window is still a visible window for the host check (the
// user has only put the host aside); a withdrawn (hidden) one is not.
bool isVisible(Display *dpy, Window w)
{
    return isViewable(dpy, w) || wmState(dpy, w) == IconicState;
}

QList<Window> children(Display *dpy, Window w)
{
    Window root = 0, parent = 0, *list = nullptr;
    unsigned int n = 0;
    QList<Window> result;
    if (XQueryTree(dpy, w, &root, &parent, &list, &n) && list) {
        for (unsigned int i = 0; i < n; ++i)
            result << list[i];
        XFree(list);
    }
    return result;
}

QList<Window> topLevelWindows(Display *dpy)
{
    const Window root = DefaultRootWindow(dpy);
    const Atom clientList = XInternAtom(dpy, "_NET_CLIENT_LIST", True);
    QList<Window> result;
    if (clientList != None) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char *data = nullptr;
        // Up to 65536 window ids are read from the root's list.
        if (XGetWindowProperty(dpy, root, clientList, 0, 65536, False, XA_WINDOW, &type, &format,
                               &count, &after, &data) == Success &&
            data) {
            const Window *ws = reinterpret_cast<const Window *>(data);
            for (unsigned long i = 0; i < count; ++i)
                result << ws[i];
            XFree(data);
        }
        // An empty or unreadable client list is treated like no window manager.
        if (!result.isEmpty())
            return result;
    }
    // No window manager: the root's children, and theirs (reparented frames).
    for (Window w : children(dpy, root)) {
        result << w;
        result << children(dpy, w);
    }
    return result;
}

} // namespace

cWindows::cWindows(QString display) : m_display(std::move(display)) {}

bool cWindows::CorreApp(const QString &sApp)
{
    const QByteArray name = m_display.toLocal8Bit();
    Display *dpy = XOpenDisplay(m_display.isEmpty() ? nullptr : name.constData());
    if (!dpy)
        return false;
    // The previous handler is kept so it can be put back once the walk ends.
    auto previous = XSetErrorHandler(ignoreErrors);
    bool found = false;
    for (Window w : topLevelWindows(dpy)) {
        if (!isVisible(dpy, w))
            continue;
        const QString title = windowTitle(dpy, w);
        // The emptiness check means an empty sApp never matches any window.
        if (!title.isEmpty() && title == sApp) {
            found = true;
            break;
        }
    }
    // Flushes outstanding requests so any error they raise reaches ignoreErrors before the
    // previous handler returns.
    XSync(dpy, False);
    XSetErrorHandler(previous);
    XCloseDisplay(dpy);
    return found;
}
