// Keys the user presses while the declaration form loads. The form is not
// on screen yet, so not yet modal: the window that opened it (a list, the
// main window's menus) would still take them, and a second Enter on a list
// opened the form again inside the one loading, and a key held down opened
// forms inside forms until memory ran out. Real key events from the window
// system, on a virtual screen.
#include "dialogfactory.h"
#include "frm935.h"
#include "modobjetos.h"
#include "recorddialogs.h"
#include "testworkspace.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <X11/Xlib.h>
#include <X11/keysym.h>

class TestKeysWhileLoading : public QObject
{
    Q_OBJECT

  private slots:
    void pressesOnTheOpenerOpenOneFormAtATime();
};

namespace {

// Presses and releases the space bar on `window` `times` times, through the
// X server, so that the program reads the keys as the user's.
bool pressSpace(QWidget *window, int times)
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    XKeyEvent key{};
    key.display = display;
    key.window = Window(window->winId());
    key.root = DefaultRootWindow(display);
    key.subwindow = None;
    key.same_screen = True;
    key.keycode = XKeysymToKeycode(display, XK_space);
    for (int i = 0; i < times; ++i) {
        // Presses apart in time: one on the heels of a release is a key
        // held down, which a button ignores.
        key.time = Time(1000 + 100 * i);
        key.type = KeyPress;
        XSendEvent(display, key.window, True, KeyPressMask, reinterpret_cast<XEvent *>(&key));
        key.type = KeyRelease;
        XSendEvent(display, key.window, True, KeyReleaseMask, reinterpret_cast<XEvent *>(&key));
    }
    XSync(display, False);
    XCloseDisplay(display);
    return true;
}

} // namespace

void TestKeysWhileLoading::pressesOnTheOpenerOpenOneFormAtATime()
{
    TestWorkspace workspace;
    Session &session = workspace.session();
    DialogFactory factory;
    registerRecordDialogs(factory);
    ModObjetos objetos(session, factory);

    // The opener: a button pressed with the space bar, as a list's button is.
    QPushButton opener(QStringLiteral("Modificar"));
    opener.show();
    QVERIFY(QTest::qWaitForWindowExposed(&opener));
    opener.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&opener));
    opener.setFocus();
    int opened = 0;
    int depth = 0;
    int deepest = 0;
    QObject::connect(&opener, &QPushButton::clicked, [&] {
        ++opened;
        deepest = std::max(deepest, ++depth);
        objetos.AbreDeclaracion(1, {QStringLiteral("20451872363"),
                                    QStringLiteral("CONSTRUCTORA LOS ANDES S.A.C."), false});
        --depth;
    });
    // A form that reaches the screen is left once it has stood there a
    // while, long enough for the presses still waiting to be read.
    QTimer leave;
    leave.setInterval(20);
    QElapsedTimer shown;
    QObject::connect(&leave, &QTimer::timeout, [&shown] {
        auto *form = qobject_cast<Frm935 *>(QApplication::activeModalWidget());
        if (!form || !form->isVisible()) {
            shown.invalidate();
            return;
        }
        if (!shown.isValid())
            shown.start();
        else if (shown.elapsed() > 500)
            QTest::mouseClick(form->button(QStringLiteral("cmdCancelar")), Qt::LeftButton);
    });
    leave.start();

    QVERIFY(pressSpace(&opener, 6));
    QTRY_VERIFY(opened >= 1);
    QTRY_COMPARE_WITH_TIMEOUT(depth, 0, 20000);
    QCOMPARE(deepest, 1);
    QCOMPARE(opened, 1);
}

QTEST_MAIN(TestKeysWhileLoading)
#include "tst_keyswhileloading.moc"
