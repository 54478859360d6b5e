#include "hostwindows.h"
#include "singleinstance.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

// Runs on its own Xvfb screen: real X11 windows.
class TestHostWindows : public QObject
{
    Q_OBJECT

  private slots:
    void findsOnlyVisibleExactTitle_data();
    void findsOnlyVisibleExactTitle();
    void iconifiedHostCounts_data();
    void iconifiedHostCounts();
    void noDisplayFindsNothing();
    void secondInstanceIsRefused();
};

void TestHostWindows::findsOnlyVisibleExactTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("found");
    QTest::addRow("visible host") << "Programa Zel" << true << true;
    QTest::addRow("hidden host") << "Programa Zel" << false << false;
    QTest::addRow("other letter case") << "Programa ZEL" << true << false;
    QTest::addRow("text after the title") << "Programa Zel 2" << true << false;
    QTest::addRow("text before the title") << " Programa Zel" << true << false;
}

void TestHostWindows::findsOnlyVisibleExactTitle()
{
    QFETCH(QString, title);
    QFETCH(bool, visible);
    QFETCH(bool, found);
    QLabel window("host");
    window.setWindowTitle(title);
    window.resize(200, 50);
    if (visible) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    } else {
        window.winId(); // a real X11 window that is never mapped
    }
    QApplication::sync();
    cWindows windows;
    QCOMPARE(windows.CorreApp("Programa Zel"), found);
}

// A window manager keeps a minimised window unmapped with WM_STATE
// IconicState; a minimised host is still running, so the host check
// counts it as visible. A withdrawn window (hidden) does not count. The
// screen has no window manager: the test sets the state as one would.
void TestHostWindows::iconifiedHostCounts_data()
{
    QTest::addColumn<long>("state");
    QTest::addColumn<bool>("found");
    QTest::addRow("iconified host") << long(IconicState) << true;
    QTest::addRow("withdrawn host") << long(WithdrawnState) << false;
    QTest::addRow("unmapped host in normal state") << long(NormalState) << false;
}

void TestHostWindows::iconifiedHostCounts()
{
    QFETCH(long, state);
    QFETCH(bool, found);
    QLabel window("host");
    window.setWindowTitle("Programa Zel");
    const Window id = Window(window.winId()); // created, never mapped
    Display *dpy = XOpenDisplay(nullptr);
    QVERIFY(dpy);
    const Atom wmState = XInternAtom(dpy, "WM_STATE", False);
    long data[2] = {state, long(None)};
    XChangeProperty(dpy, id, wmState, wmState, 32, PropModeReplace,
                    reinterpret_cast<unsigned char *>(data), 2);
    XSync(dpy, False);
    XCloseDisplay(dpy);
    QApplication::sync();

    cWindows windows;
    QCOMPARE(windows.CorreApp("Programa Zel"), found);
}

void TestHostWindows::noDisplayFindsNothing()
{
    cWindows windows(":4711");
    QVERIFY(!windows.CorreApp("Programa Zel"));
}

void TestHostWindows::secondInstanceIsRefused()
{
    QTemporaryDir dir;
    SingleInstance first("Qv935", dir.path());
    SingleInstance second("Qv935", dir.path());
    QVERIFY(first.tryLock());
    QVERIFY(!second.tryLock());
    SingleInstance other("0935REP", dir.path());
    QVERIFY(other.tryLock());
}

QTEST_MAIN(TestHostWindows)
#include "tst_hostwindows.moc"
