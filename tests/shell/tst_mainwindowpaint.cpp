#include "dialogfactory.h"
#include "mdifrm.h"
#include "testworkspace.h"
#include "windowhelpers.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <functional>

namespace {

// The busy pointer goes on right after the window is shown, before the
// settings are read and the logon begins: the moment to look at the screen.
class ProbingBusyPointer : public BusyPointer
{
  public:
    void setBusy(bool busy) override
    {
        if (busy && probe)
            probe();
        changes << busy;
    }
    std::function<void()> probe;
    QList<bool> changes;
};

class PaintCounter : public QObject
{
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// What the X server shows in a rectangle of the screen, read through a
// connection of its own: only what the program has really sent to the
// server shows there.
QImage screenContents(const QRect &area)
{
    QImage image;
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return image;
    const int screen = DefaultScreen(display);
    const QRect shown = area.intersected(
        QRect(0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen)));
    XImage *x = XGetImage(display, RootWindow(display, screen), shown.x(), shown.y(),
                          unsigned(shown.width()), unsigned(shown.height()), AllPlanes, ZPixmap);
    if (x) {
        image = QImage(shown.size(), QImage::Format_RGB32);
        for (int row = 0; row < shown.height(); ++row) {
            for (int col = 0; col < shown.width(); ++col)
                image.setPixel(col, row, QRgb(XGetPixel(x, col, row) & 0xffffff) | 0xff000000);
        }
        XDestroyImage(x);
    }
    XCloseDisplay(display);
    return image;
}

// Share of the pixels that are the same in both pictures of the same size.
double sameShare(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.isNull())
        return 0;
    qint64 same = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            same += (a.pixel(x, y) & 0xffffff) == (b.pixel(x, y) & 0xffffff);
    }
    return double(same) / (qint64(a.width()) * a.height());
}

} // namespace

// Runs on its own Xvfb screen: the main window is a real X11 window, and
// its load logs on to the demo database as the program does.
class TestMainWindowPaint : public QObject
{
    Q_OBJECT

  private slots:
    void paintedBeforeLogon();
    void failedLogonAfterPaintEndsLoad();
    void closedBeforeFirstPaintEndsLoad();
};

void TestMainWindowPaint::paintedBeforeLogon()
{
    TestWorkspace ws;
    QVERIFY2(ws.isValid(), qPrintable(ws.error()));
    ProbingBusyPointer busy;
    Session s(IniFile(ws.paths().settingsFile));
    s.messages = &ws.messages;
    s.busy = &busy;
    DialogFactory factory;
    MDIFrm window(s, factory);
    PaintCounter counter;
    window.installEventFilter(&counter);

    int paintsAtLogon = -1;
    bool exposedAtLogon = false;
    bool openAtLogon = true;
    QImage onScreen;
    QImage rendered;
    QRgb backgroundAtLogon = 0;
    busy.probe = [&] {
        paintsAtLogon = counter.paints;
        exposedAtLogon = window.windowHandle() && window.windowHandle()->isExposed();
        openAtLogon = s.gdbBase.isOpen();
        const QRect frame(window.mapToGlobal(QPoint(0, 0)), window.size());
        onScreen = screenContents(frame);
        // The window's own picture of itself, cut to what lies on the screen.
        const QRect shown = QRect(
            frame.topLeft() + QPoint(qMax(0, -frame.x()), qMax(0, -frame.y())), onScreen.size());
        rendered = window.grab().toImage().copy(shown.translated(-frame.topLeft()));
        const QWidget *background = window.findChild<QWidget *>(QStringLiteral("Picture2"));
        const QPoint centre = background->mapToGlobal(background->rect().center());
        backgroundAtLogon = screenContents(QRect(centre, QSize(1, 1))).pixel(0, 0) & 0xffffff;
    };

    QVERIFY(window.load());
    QVERIFY(s.gdbBase.isOpen());
    QVERIFY(ws.messages.shown.isEmpty());
    QCOMPARE(busy.changes, QList<bool>({true, false}));
    // The probe ran before the logon, on a window that had been exposed
    // and painted, and the screen showed it.
    QVERIFY(!openAtLogon);
    QVERIFY(exposedAtLogon);
    QVERIFY(paintsAtLogon > 0);
    QCOMPARE(backgroundAtLogon, QRgb(LightGreyRgb));
    QVERIFY(!onScreen.isNull());
    QVERIFY2(sameShare(onScreen, rendered) > 0.99,
             qPrintable(QString::number(sameShare(onScreen, rendered))));
}

void TestMainWindowPaint::failedLogonAfterPaintEndsLoad()
{
    TestWorkspace ws;
    QVERIFY(ws.isValid());
    IniFile(ws.paths().settingsFile).setValue("Options", "WorkgroupPassword", "wrong123");
    ProbingBusyPointer busy;
    Session s(IniFile(ws.paths().settingsFile));
    s.messages = &ws.messages;
    s.busy = &busy;
    DialogFactory factory;
    MDIFrm window(s, factory);
    PaintCounter counter;
    window.installEventFilter(&counter);
    int paintsAtLogon = -1;
    busy.probe = [&] { paintsAtLogon = counter.paints; };

    QVERIFY(!window.load());
    QVERIFY(paintsAtLogon > 0);
    QCOMPARE(ws.messages.shown.size(), 1);
    QCOMPARE(ws.messages.shown[0].title, QString("Error de Conección"));
    QVERIFY2(ws.messages.shown[0].text.endsWith("\n 3029"), qPrintable(ws.messages.shown[0].text));
    QVERIFY(!s.gdbBase.isOpen());
    QCOMPARE(s.barraEstado.formulario(), QString());
    QCOMPARE(busy.changes, QList<bool>({true, false}));
}

// The load lets the window system expose the window before the logon; a
// close that arrives meanwhile ends the program as any close does.
void TestMainWindowPaint::closedBeforeFirstPaintEndsLoad()
{
    TestWorkspace ws;
    QVERIFY(ws.isValid());
    Session s(IniFile(ws.paths().settingsFile));
    s.messages = &ws.messages;
    s.busy = &ws.busy;
    DialogFactory factory;
    MDIFrm window(s, factory);
    QTimer::singleShot(0, &window, [&window] { window.close(); });
    QVERIFY(!window.load());
    QVERIFY(!window.isVisible());
    QVERIFY(ws.messages.shown.isEmpty());
}

QTEST_MAIN(TestMainWindowPaint)
#include "tst_mainwindowpaint.moc"
