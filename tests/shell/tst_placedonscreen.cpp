// The windows the programs place, on a desktop: a window manager (icewm)
// frames them and keeps a taskbar at the bottom of the screen, and the
// user has dragged the main window low. Every list, lookup, annex dialog,
// the declaration form, the findings window and a message box open with
// their whole frame, title bar included, within the screen's free area, so
// that no button stands under the taskbar. Where a frame stands is read
// from the X server, not from Qt. The test runs once per screen size
// (QV_TEST_SCREEN).
#include "assistantdialogs.h"
#include "dialogfactory.h"
#include "expenselosseditors.h"
#include "modobjetos.h"
#include "qtmessagesink.h"
#include "recorddialogs.h"
#include "reinvestmentdialogs.h"
#include "testworkspace.h"
#include "validationdialogs.h"
#include "windowhelpers.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QVariantMap>
// Last: Xlib's macros would clash with Qt's names.
#include "xserver.h"

namespace {

// Where the user left the main window's frame: `low`, its top in the lower
// half of the free area, in the middle; `corner`, most of it past the
// area's bottom right corner. `at once`: the dialog opens before the
// program has learnt the main window's frame, so that no frame it knows
// stands in for the dialog's own.
QPoint mainWindowCorner(const QString &where, const QRect &area, const QSize &frame)
{
    if (where.startsWith(u"low"))
        return {area.x() + (area.width() - frame.width()) / 2, area.y() + area.height() * 11 / 20};
    return {area.right() - frame.width() / 3, area.bottom() - frame.height() / 4};
}

// The frame of `window` as the X server has it, when the whole of it
// stands within `area`; what went wrong otherwise.
QString outsideOf(XServer &x, const QWidget *window, const QRect &area)
{
    const std::optional<QRect> frame = x.frame(window->winId());
    if (!frame)
        return QStringLiteral("not framed");
    if (!area.contains(*frame))
        return QStringLiteral("frame %1 out of the free area %2")
            .arg(describeRect(*frame), describeRect(area));
    return {};
}

// The main window as the user left it, dragged to `where` (placed there as
// it opens: the manager keeps a window that asks to move from reaching
// under its taskbar, as a drag with the mouse may).
struct MainWindow
{
    MainWindow() { widget.setObjectName(QStringLiteral("MDIFrm")); }

    // Shows it at `where`; the free area, or nothing when the manager did
    // not put it there.
    std::optional<QRect> showAt(const QString &where)
    {
        XServer x;
        const std::optional<QRect> area = x.workArea();
        if (!area)
            return std::nullopt;
        UbicaVentana(&widget, -60, -60, 7320, 9720);
        const QPoint corner = mainWindowCorner(where, *area, widget.size());
        widget.move(corner);
        widget.show();
        // The manager, a program of its own, frames and places the window: a
        // minute is for a hang, a busy machine may take its time.
        std::optional<QRect> frame;
        if (!QTest::qWaitFor(
                [&] { return (frame = x.frame(widget.winId())) && frame->topLeft() == corner; },
                60000)) {
            qWarning() << "the main window stands at" << (frame ? *frame : QRect()) << "not at"
                       << corner;
            return std::nullopt;
        }
        // The program knows its frame as the manager drew it, as it does
        // long before the user opens anything.
        if (!where.endsWith(u"at once") &&
            !QTest::qWaitFor([&] { return widget.frameGeometry() == *frame; }, 60000))
            return std::nullopt;
        return area;
    }

    QWidget widget;
};

} // namespace

class TestPlacedOnScreen : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void dialogOpensWithinTheFreeArea_data();
    void dialogOpensWithinTheFreeArea();
    void messageBoxOpensWithinTheFreeArea_data();
    void messageBoxOpensWithinTheFreeArea();
};

void TestPlacedOnScreen::initTestCase()
{
    QVERIFY2(XServer().isOpen(), "no X display");
    if (!waitForWindowManager())
        QSKIP("no window manager with a panel runs on this display: tests/xvfb-run-test starts "
              "icewm when QV_TEST_WM names it (add_qt_test's WM) and the icewm package is "
              "installed");
}

void TestPlacedOnScreen::dialogOpensWithinTheFreeArea_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("giOpcion");
    QTest::addColumn<QVariantMap>("properties");
    const QVariantMap annex{
        {"sRuc", "20451872363"}, {"iAccion", 1}, {"bHistorico", false}, {"sCorrel", QString()}};
    struct Row
    {
        const char *name;
        const char *dialog;
        int giOpcion;
        QVariantMap properties;
    };
    const QList<Row> rows{
        {"Modificar list", "FrmContAbrir", 1, {{"iOpcion", 1}}},
        {"Eliminar list", "FrmContAbrir", 1, {{"iOpcion", 3}}},
        {"Imprimir list", "FrmTipPrnR", 1, {{"bHistorico", false}}},
        {"sent declarations list", "FrmContAbrirEnv", 1, {}},
        {"sent declarations print list", "FrmTipPrnR", 1, {{"bHistorico", true}}},
        {"price index lookup", "FrmConsFac", 1, {}},
        {"identity documents lookup", "FrmConsultas", 1, {}},
        {"countries lookup", "FrmConsultas", 2, {}},
        {"UIT lookup", "FrmConsultas", 3, {}},
        {"location dialog", "frmUbigeo", 1, {}},
        {"about box", "frmAcercade", 1, {}},
        {"declaration form",
         "Frm935",
         1,
         {{"iAccion", 1}, {"sRuc", "20451872363"}, {"sRazon", "CONSTRUCTORA LOS ANDES S.A.C."}}},
        {"findings window", "FrmConsist", 1, {}},
        {"box 103 dialog", "FrmAnexo103", 1, annex},
        {"box 105 dialog", "FrmAnexo105", 1, annex},
        {"box 128 dialog", "FrmAnexo128", 1, annex},
        {"reinvestment dialog", "frmReinver", 1, annex},
        {"reinvested assets dialog", "frmBienes", 1, annex},
        {"supplier dialog", "frmProveedor", 1, annex},
        {"non-domiciled expense dialog", "frmNoDomic", 1, annex},
        {"prior-year loss dialog", "frmPerdidaEjercAnt", 1, annex},
    };
    for (const char *where : {"low", "corner", "low, opened at once"}) {
        for (const Row &row : rows) {
            QTest::addRow("%s, main window %s", row.name, where)
                << QString::fromLatin1(where) << QString::fromLatin1(row.dialog) << row.giOpcion
                << row.properties;
        }
    }
}

void TestPlacedOnScreen::dialogOpensWithinTheFreeArea()
{
    QFETCH(QString, where);
    QFETCH(QString, dialog);
    QFETCH(int, giOpcion);
    QFETCH(QVariantMap, properties);
    TestWorkspace workspace;
    Session &session = workspace.session();
    session.giOpcion = giOpcion;
    DialogFactory factory;
    registerShellDialogs(factory);
    registerRecordDialogs(factory);
    registerAssistantDialogs(factory);
    registerReinvestmentDialogs(factory);
    registerValidationDialogs(factory);
    registerExpenseLossEditors(factory);
    MainWindow main;
    ModObjetos objetos(session, factory, &main.widget);
    const std::optional<QRect> area = main.showAt(where);
    QVERIFY2(area, "the manager did not put the main window where it was dragged");

    // Opened over the main window as its launcher opens it, shown without
    // its modal loop so that it can be measured.
    std::unique_ptr<QDialog> d = factory.create(dialog, {session, objetos, &main.widget});
    QVERIFY(d);
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        d->setProperty(it.key().toLatin1().constData(), it.value());
    d->setModal(false);
    d->show();
    XServer x;
    QString fault;
    QTRY_VERIFY2_WITH_TIMEOUT((fault = outsideOf(x, d.get(), *area)).isEmpty(), qPrintable(fault),
                              60000);
    d->hide();
}

void TestPlacedOnScreen::messageBoxOpensWithinTheFreeArea_data()
{
    QTest::addColumn<QString>("where");
    QTest::addRow("main window low") << QStringLiteral("low");
    QTest::addRow("main window in the corner") << QStringLiteral("corner");
}

void TestPlacedOnScreen::messageBoxOpensWithinTheFreeArea()
{
    QFETCH(QString, where);
    MainWindow main;
    const std::optional<QRect> area = main.showAt(where);
    QVERIFY2(area, "the manager did not put the main window where it was dragged");
    QtMessageSink messages(&main.widget);
    QString fault = QStringLiteral("never shown");
    // Measured while the box waits for its answer, then answered; given up
    // on only after a minute, as the manager may be slow on a busy machine.
    QTimer measure;
    measure.setInterval(50);
    QDeadlineTimer patience(60000);
    connect(&measure, &QTimer::timeout, [&] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box)
            return;
        XServer x;
        fault = outsideOf(x, box, *area);
        if (fault.isEmpty() || patience.hasExpired())
            box->close();
    });
    measure.start();
    messages.show(QStringLiteral("La declaración ha sido grabada."), QStringLiteral("Grabar"),
                  MessageSink::Icon::Information, MessageSink::Buttons::Ok,
                  MessageSink::Answer::Ok);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

QTEST_MAIN(TestPlacedOnScreen)
#include "tst_placedonscreen.moc"
