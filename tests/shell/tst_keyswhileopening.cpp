// Keys the user presses while a modal dialog (the declaration form, the
// preview) loads before it stands on screen. Until then it is not modal:
// the window that opened it would still take them, and a second Enter on a
// list opened the dialog again inside the one loading, a key held down
// dialogs inside dialogs until memory ran out. Real key events from the
// window system, on a virtual screen.
#include "dialogfactory.h"
#include "frm935.h"
#include "frmvprevia.h"
#include "modobjetos.h"
#include "recorddialogs.h"
#include "testworkspace.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>

class TestKeysWhileOpening : public QObject
{
    Q_OBJECT

  private slots:
    void pressesOnTheOpenerOpenOneDialogAtATime_data();
    void pressesOnTheOpenerOpenOneDialogAtATime();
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

// Counts the key releases, the last event of each press, that the program
// has read from the X server, whatever became of them: a window that a
// modal dialog blocks drops its keys.
class ReleasesRead : public QAbstractNativeEventFilter
{
  public:
    ReleasesRead() { QCoreApplication::instance()->installNativeEventFilter(this); }
    ~ReleasesRead() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        // The sent events carry the high bit of their type.
        if (type == "xcb_generic_event_t" &&
            (static_cast<const xcb_generic_event_t *>(message)->response_type & 0x7f) ==
                XCB_KEY_RELEASE)
            ++count;
        return false;
    }
    int count = 0;
};

// Leaves the dialog on screen as its user would.
void leave(QWidget *dialog)
{
    if (auto *form = qobject_cast<Frm935 *>(dialog))
        QTest::mouseClick(form->button(QStringLiteral("cmdCancelar")), Qt::LeftButton);
    else if (auto *preview = qobject_cast<frmVPrevia *>(dialog))
        QTest::mouseClick(preview->toolbarButton(5), Qt::LeftButton);
}

} // namespace

void TestKeysWhileOpening::pressesOnTheOpenerOpenOneDialogAtATime_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addRow("the declaration form") << QStringLiteral("Frm935");
    QTest::addRow("the preview") << QStringLiteral("frmVPrevia");
}

void TestKeysWhileOpening::pressesOnTheOpenerOpenOneDialogAtATime()
{
    QFETCH(QString, dialog);
    TestWorkspace workspace;
    Session &session = workspace.session();
    DialogFactory factory;
    registerRecordDialogs(factory);
    registerReportDialogs(factory);
    ModObjetos objetos(session, factory);
    const QString ruc = QStringLiteral("20451872363");
    const QString name = QStringLiteral("CONSTRUCTORA LOS ANDES S.A.C.");

    // The opener: a button pressed with the space bar, as a list's button is.
    QPushButton opener(QStringLiteral("Abrir"));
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
        if (dialog == u"Frm935")
            objetos.AbreDeclaracion(1, {ruc, name, false});
        else
            objetos.AbreVistaPrevia(1, false, false,
                                    {ruc, name, QStringLiteral("2001"), QStringLiteral("0935")});
        --depth;
    });
    // A dialog that reaches the screen is left once the presses still
    // waiting have been read and handled: every release read, then a few
    // turns of the event loop. However busy the machine, none stays unread
    // to reach the opener after the dialog; only a hang keeps the dialog up
    // a minute.
    constexpr int Presses = 6;
    ReleasesRead released;
    QTimer leaving;
    leaving.setInterval(20);
    QElapsedTimer shown;
    int turns = 0;
    QObject::connect(&leaving, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            shown.invalidate();
            turns = 0;
            return;
        }
        if (!shown.isValid())
            shown.start();
        if (released.count < Presses ? shown.elapsed() > 60000 : ++turns > 5)
            leave(modal);
    });
    leaving.start();

    QVERIFY(pressSpace(&opener, Presses));
    QTRY_VERIFY(opened >= 1);
    QTRY_COMPARE_WITH_TIMEOUT(depth, 0, 30000);
    QCOMPARE(deepest, 1);
    QCOMPARE(opened, 1);
}

QTEST_MAIN(TestKeysWhileOpening)
#include "tst_keyswhileopening.moc"
