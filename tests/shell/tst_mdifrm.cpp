/*
 * Tests the main window over a TestWorkspace session, with each dialog it opens replaced by a
 * RecorderDialog from a DialogFactory. A recorder logs its name, the properties written to it in
 * order, whether it was shown, and the mode and busy flag at that moment. init builds the
 * workspace, then the log, then the factory, and only then the window, because the recorders and
 * the window are both built over that session and log. Help pages go to a lambda that collects
 * their URLs. Each test drives the window through an action, the toolbar handler, a mouse move or
 * a key, then checks the session, the status bar, the log and the workspace's message and busy
 * recorders.
 */
#include "barradeestadozel.h"
#include "dialogfactory.h"
#include "frmacercade.h"
#include "mdifrm.h"
#include "recorderdialog.h"
#include "testworkspace.h"
#include "windowhelpers.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QToolBar>

namespace {

// Names the recorders are registered under; every dialog name that menuItems and toolbarButtons
// expect appears here.
const QStringList MenuDialogs{"Frm935",       "FrmContAbrir", "FrmContAbrirEnv", "FrmTipPrnR",
                              "FrmConsultas", "FrmConsFac",   "frmAcercade"};

// Turns each recorded property into "name=value" in the order it was written, so one list
// comparison checks both values and order; a false bool becomes "bHistorico=false" through
// QVariant::toString.
QStringList written(const DialogRecord &r)
{
    QStringList list;
    for (const auto &[name, value] : r.properties)
        list << name + u'=' + value.toString();
    return list;
}

// A mouse move at `p` (toolbar coordinates), delivered to the part of the
// toolbar under it, as the window system delivers it.
void moveOverToolbar(QToolBar *toolbar, QPoint p)
{
    // childAt gives null over a bare stretch of the toolbar, and then the toolbar itself receives
    // the move, as in the "outside every button" row.
    QWidget *child = toolbar->childAt(p);
    QWidget *target = child ? child : toolbar;
    // The position is mapped into the target's own coordinates, and the global position is taken
    // from that, so the two agree.
    const QPoint local = target->mapFrom(toolbar, p);
    QMouseEvent move(QEvent::MouseMove, local, target->mapToGlobal(local), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
}

// Sends a buttonless move to the centre of `w` itself, for background widgets where no child needs
// to be found.
void moveOver(QWidget *w)
{
    const QPoint local = w->rect().center();
    QMouseEvent move(QEvent::MouseMove, local, w->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

} // namespace

// The main window: its load, menus, toolbar, status bar, help and exits,
// with recorders standing in for the dialogs it opens.
class TestMDIFrm : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void loadFillsStatusBar();
    void failedLogonEndsLoad();
    void menuTree();
    void menuItems_data();
    void menuItems();
    void toolbarButtons_data();
    void toolbarButtons();
    void toolbarClickedWithMouse();
    void toolbarMouseMove_data();
    void toolbarMouseMove();
    void backgroundMouseMoveClearsName();
    void helpContents();
    void printButtonShowsAPrinter();
    void exitThroughMenu();
    void exitThroughCloseBox();
    void aboutBox();

  private:
    // Owns the database and the session that every other member is built over.
    std::unique_ptr<TestWorkspace> m_ws;
    std::unique_ptr<DialogFactory> m_factory;
    std::unique_ptr<MDIFrm> m_window;
    // Shared with every recorder: records, live instance count, and a pointer to the busy flag.
    RecorderDialog::Log m_log;
    // URLs handed to the help opener, in the order they were opened.
    QList<QUrl> m_opened;
};

void TestMDIFrm::init()
{
    m_ws = std::make_unique<TestWorkspace>();
    QVERIFY2(m_ws->isValid(), qPrintable(m_ws->error()));
    Session &s = m_ws->session();
    QVERIFY(s.gdbBase.isOpen());
    m_log = {};
    // Lets each recorder note whether the workspace was busy at the moment it was shown
    // (busyAtShow).
    m_log.busy = &m_ws->busy;
    m_factory = std::make_unique<DialogFactory>();
    // The factory is filled before the window is built over it.
    RecorderDialog::registerAll(*m_factory, s, m_log, MenuDialogs);
    m_window = std::make_unique<MDIFrm>(s, *m_factory);
    m_opened.clear();
    // The opener reports success without opening anything, so help tests see the URL that would
    // have been shown.
    m_window->ayuda().setOpener([this](const QUrl &url) {
        m_opened << url;
        return true;
    });
}

void TestMDIFrm::cleanup()
{
    // The window goes first, so it never outlives the session it was built over.
    m_window.reset();
    m_ws.reset();
}

void TestMDIFrm::loadFillsStatusBar()
{
    // The fields are set to values that load must replace: esruc 0 becomes 1, and numdoc and the
    // name become empty.
    Session &s = m_ws->session();
    s.gsPeriodo.clear();
    s.gsFormulario.clear();
    s.barraEstado.setEsruc(0);
    s.barraEstado.setNumdoc("20451872363");
    s.barraEstado.setRazonsocial("OTRO");
    // Only load's changes to busy are recorded: it must set busy once, then clear it.
    m_ws->busy.changes.clear();

    QVERIFY(m_window->load());
    QCOMPARE(s.gsPeriodo, QString("2001"));
    QCOMPARE(s.gsFormulario, QString("0935"));
    QCOMPARE(s.barraEstado.esruc(), 1);
    QCOMPARE(s.barraEstado.numdoc(), QString());
    QCOMPARE(s.barraEstado.razonsocial(), QString());
    QCOMPARE(s.barraEstado.periodo_ejercicio(), QString("2001"));
    QCOMPARE(s.barraEstado.formulario(), QString("0935"));
    // Four panels; the RUC panel shows "RUC: " with nothing after it, and the name panel is empty.
    QCOMPARE(m_window->BarradeEstadoZEL1()->shownTexts(),
             QStringList({"RUC: ", "", "Periodo: 2001", "Formulario: 0935"}));
    // The help file path is the system path plus the form's folder.
    QCOMPARE(s.helpFile, s.gsRutaSistema + "0935/Qv935.hlp");
    QCOMPARE(m_ws->busy.changes, QList<bool>({true, false}));

    QVERIFY(m_window->isVisible());
    QCOMPARE(m_window->windowTitle(),
             QString("935 Declaración Pago Anual Impuesto a la Renta 3ra. Categoría 2001 - v 1.1"));
    QCOMPARE(m_window->pos(), QPoint(-4, -4));
    QCOMPARE(m_window->size(), QSize(648, 488));
    // Minimize and maximize are removed; the close box stays.
    QVERIFY(!(m_window->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(m_window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(m_window->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(m_ws->messages.shown.isEmpty());
}

void TestMDIFrm::failedLogonEndsLoad()
{
    // The settings name another database, and a second Session is read from them that shares the
    // workspace's message and busy recorders, so this load fails at logon.
    IniFile(m_ws->paths().settingsFile).setValue("Options", "DBName", "gone.db");
    Session s(IniFile(m_ws->paths().settingsFile));
    s.messages = &m_ws->messages;
    s.busy = &m_ws->busy;
    MDIFrm window(s, *m_factory);
    QVERIFY(!window.load());
    QCOMPARE(m_ws->messages.shown.size(), 1);
    QCOMPARE(m_ws->messages.shown[0].title, QString("Error de Conección"));
    // The window was already shown; the status bar was never filled.
    QVERIFY(window.isVisible());
    QCOMPARE(s.barraEstado.formulario(), QString());
    // Busy is cleared even on the failing path.
    QVERIFY(!m_ws->busy.busy);
}

void TestMDIFrm::menuTree()
{
    // Each menu becomes its object name and text, and each item is indented below it, with
    // separators as "  -". This checks names, mnemonics and order in one comparison.
    QStringList tree;
    const QList<QAction *> menus = m_window->menuBar()->actions();
    for (QAction *menu : menus) {
        tree << menu->menu()->objectName() + u' ' + menu->text();
        const QList<QAction *> items = menu->menu()->actions();
        for (QAction *item : items)
            tree << (item->isSeparator() ? QString("  -")
                                         : "  " + item->objectName() + u' ' + item->text());
    }
    QCOMPARE(tree, QStringList({"mnuDeclara &Declaraciones",
                                "  mnuNueva &Nueva",
                                "  mnuModificar &Modificar",
                                "  mnuEliminar &Eliminar",
                                "  -",
                                "  mnuImprimir &Imprimir",
                                "  -",
                                "  mnuSalir &Salir",
                                "mnuDeclarEnv Declaraciones &Enviadas",
                                "  mnuRegistrar &Registrar número de orden",
                                "  mnuEliminar1 &Eliminar",
                                "  -",
                                "  mnuImprimir1 &Imprimir",
                                "mnuConsultas &Consultas",
                                "  mnuFactores &Número Indice Base 1994",
                                "  mnuDocIdent &Bancos",
                                "  mnupais &Paises",
                                "  mnuUIT &UIT",
                                "mnuayuda &Ayuda",
                                "  mnuContenido &Contenido",
                                "  -",
                                "  mnuAcercade Acerca &de ZEL"}));

    // Buttons 1 to 10; a separator contributes an empty string, so positions 6, 8 and 9 stay empty
    // in the expected list.
    QStringList tips;
    for (int i = 1; i <= 10; ++i)
        tips << (m_window->toolbarButton(i)->isSeparator() ? QString()
                                                           : m_window->toolbarButton(i)->toolTip());
    QCOMPARE(tips, QStringList({"Nueva", "Modificar", "Eliminar", "Imprimir", "Salir", "",
                                "Num. Orden", "", "", "Ayuda"}));
}

void TestMDIFrm::menuItems_data()
{
    // opcion is giOpcion after the trigger; busyAtShow is whether busy was set while the dialog
    // was shown.
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("opcion");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QStringList>("properties");
    QTest::addColumn<bool>("busyAtShow");
    // giOpcion is 7 before each item: 7 afterwards means left unchanged.
    QTest::addRow("Nueva") << "mnuNueva" << 0 << "Frm935" << QStringList{"iAccion=0"} << true;
    QTest::addRow("Modificar") << "mnuModificar" << 1 << "FrmContAbrir" << QStringList{"iOpcion=1"}
                               << false;
    // The dialog gets iOpcion=3, yet giOpcion keeps its earlier 7.
    QTest::addRow("Eliminar leaves giOpcion")
        << "mnuEliminar" << 7 << "FrmContAbrir" << QStringList{"iOpcion=3"} << false;
    QTest::addRow("Imprimir saved")
        << "mnuImprimir" << 7 << "FrmTipPrnR" << QStringList{"bHistorico=false"} << false;
    // Both sent-declaration items open FrmContAbrirEnv with no properties; only giOpcion, 1 or 3,
    // tells them apart.
    QTest::addRow("Registrar número de orden")
        << "mnuRegistrar" << 1 << "FrmContAbrirEnv" << QStringList{} << true;
    QTest::addRow("Eliminar sent")
        << "mnuEliminar1" << 3 << "FrmContAbrirEnv" << QStringList{} << true;
    QTest::addRow("Imprimir sent")
        << "mnuImprimir1" << 7 << "FrmTipPrnR" << QStringList{"bHistorico=true"} << false;
    QTest::addRow("Número Indice") << "mnuFactores" << 7 << "FrmConsFac" << QStringList{} << false;
    // The three lookups share FrmConsultas, and giOpcion 1, 2 or 3 picks which one it is.
    QTest::addRow("Bancos") << "mnuDocIdent" << 1 << "FrmConsultas" << QStringList{} << false;
    QTest::addRow("Paises") << "mnupais" << 2 << "FrmConsultas" << QStringList{} << false;
    QTest::addRow("UIT") << "mnuUIT" << 3 << "FrmConsultas" << QStringList{} << false;
    QTest::addRow("Acerca de") << "mnuAcercade" << 7 << "frmAcercade" << QStringList{} << true;
}

void TestMDIFrm::menuItems()
{
    QFETCH(QString, item);
    QFETCH(int, opcion);
    Session &s = m_ws->session();
    // 7 is a sentinel: rows that expect 7 prove that the item left giOpcion alone.
    s.giOpcion = 7;
    // A name is filled in so the check at the end shows whether the item cleared it.
    s.barraEstado.setRazonsocial("CONSTRUCTORA LOS ANDES S.A.C.");
    QAction *action = m_window->findChild<QAction *>(item);
    QVERIFY(action);
    action->trigger();

    QCOMPARE(s.giOpcion, opcion);
    // One trigger opens exactly one dialog.
    QCOMPARE(m_log.records.size(), 1);
    const DialogRecord &r = m_log.records[0];
    QTEST(r.name, "dialog");
    QTEST(written(r), "properties");
    QVERIFY(r.shown);
    // The dialog sees the mode already set.
    QCOMPARE(r.giOpcionAtShow, opcion);
    QTEST(r.busyAtShow, "busyAtShow");
    QVERIFY(!m_ws->busy.busy);
    // The recorder instance is gone by the time trigger returns.
    QCOMPARE(m_log.alive, 0);
    // The about box is left out of the cleared-name check.
    if (item != u"mnuAcercade")
        QCOMPARE(s.barraEstado.razonsocial(), QString());
}

void TestMDIFrm::toolbarButtons_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QStringList>("properties");
    QTest::addRow("1 Nueva") << 1 << "Frm935" << QStringList{"iAccion=0"};
    QTest::addRow("2 Modificar") << 2 << "FrmContAbrir" << QStringList{"iOpcion=1"};
    QTest::addRow("3 Eliminar") << 3 << "FrmContAbrir" << QStringList{"iOpcion=3"};
    QTest::addRow("4 Imprimir: saved declarations only")
        << 4 << "FrmTipPrnR" << QStringList{"bHistorico=false"};
    // An empty dialog name means no dialog may open; index 5 has no row here.
    QTest::addRow("6 spacer") << 6 << "" << QStringList{};
    QTest::addRow("7 Num. Orden") << 7 << "FrmContAbrirEnv" << QStringList{};
    QTest::addRow("8 spacer") << 8 << "" << QStringList{};
    QTest::addRow("9 spacer") << 9 << "" << QStringList{};
    QTest::addRow("10 Ayuda opens no dialog") << 10 << "" << QStringList{};
    // An index past the last button opens nothing.
    QTest::addRow("out of range") << 11 << "" << QStringList{};
}

void TestMDIFrm::toolbarButtons()
{
    QFETCH(int, index);
    QFETCH(QString, dialog);
    // Calls the click handler by index directly, with no mouse involved.
    m_window->tlbMenu_ButtonClick(index);
    if (dialog.isEmpty()) {
        QVERIFY(m_log.records.isEmpty());
    } else {
        QCOMPARE(m_log.records.size(), 1);
        QCOMPARE(m_log.records[0].name, dialog);
        QTEST(written(m_log.records[0]), "properties");
    }
    // No row here closes the database, not even the out-of-range one.
    QVERIFY(m_ws->session().gdbBase.isOpen());
}

void TestMDIFrm::toolbarClickedWithMouse()
{
    m_window->show();
    // The real tool button for action 7, so the click also checks that it is wired to the same
    // handler that toolbarButtons calls.
    QWidget *button = m_window->tlbMenu()->widgetForAction(m_window->toolbarButton(7));
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(m_log.records.size(), 1);
    QCOMPARE(m_log.records[0].name, QString("FrmContAbrirEnv"));
    // Set to 1, as the Registrar menu item sets it.
    QCOMPARE(m_ws->session().giOpcion, 1);
}

void TestMDIFrm::toolbarMouseMove_data()
{
    QTest::addColumn<int>("index"); // 0: past the last button
    QTest::addColumn<bool>("stays");
    for (int i = 1; i <= 10; ++i) {
        // The name survives over buttons 1–4, 6 and 8. Over 5, 7, 9 and 10 it is cleared; for
        // example, i=5 fails both tests and gives false.
        const bool stays = i <= 4 || i == 6 || i == 8;
        QTest::addRow("button %d", i) << i << stays;
    }
    QTest::addRow("outside every button") << 0 << false;
}

void TestMDIFrm::toolbarMouseMove()
{
    QFETCH(int, index);
    // Places and sizes the window, so the toolbar is wide enough to leave bare space after button
    // 10.
    UbicaVentana(m_window.get(), 0, 0, 7320, 9720);
    m_window->show();
    QToolBar *toolbar = m_window->tlbMenu();
    Session &s = m_ws->session();
    s.barraEstado.setRazonsocial("CONSTRUCTORA LOS ANDES S.A.C.");
    QPoint p;
    if (index == 0) {
        const QRect last = toolbar->widgetForAction(m_window->toolbarButton(10))->geometry();
        // Ten pixels right of button 10, on its row; the check below keeps the point inside the
        // toolbar, so it lands on the bare toolbar.
        p = QPoint(last.right() + 10, last.center().y());
        QVERIFY(p.x() < toolbar->width());
    } else {
        p = toolbar->widgetForAction(m_window->toolbarButton(index))->geometry().center();
    }
    moveOverToolbar(toolbar, p);
    QFETCH(bool, stays);
    QCOMPARE(s.barraEstado.razonsocial(),
             stays ? QString("CONSTRUCTORA LOS ANDES S.A.C.") : QString());
}

void TestMDIFrm::backgroundMouseMoveClearsName()
{
    m_window->show();
    Session &s = m_ws->session();
    for (const char *name : {"Picture2", "imgFondo"}) {
        // Reset before each widget, so each one must clear the name on its own.
        s.barraEstado.setRazonsocial("X");
        QWidget *w = m_window->findChild<QWidget *>(name);
        QVERIFY2(w, name);
        moveOver(w);
        QCOMPARE(s.barraEstado.razonsocial(), QString());
    }
}

void TestMDIFrm::helpContents()
{
    // load sets the system path and form the help page is looked for under.
    QVERIFY(m_window->load());
    Session &s = m_ws->session();
    // Without a page nothing opens; a short message says so.
    s.barraEstado.setRazonsocial("X");
    m_window->findChild<QAction *>("mnuContenido")->trigger();
    QVERIFY(m_opened.isEmpty());
    QCOMPARE(s.barraEstado.razonsocial(), QString());
    QCOMPARE(m_ws->messages.shown.size(), 1);
    QCOMPARE(m_ws->messages.shown[0].title, QStringLiteral("Ayuda"));
    // The expected text comes from the same Ayuda::sinPagina, built with the page path that was
    // looked for.
    QCOMPARE(m_ws->messages.shown[0].text,
             Ayuda::sinPagina(s.gsRutaSistema + "0935/help/index.html"));

    // An empty file is enough: the page only has to exist for the opener to be called.
    QVERIFY(QDir().mkpath(s.gsRutaSistema + "0935/help"));
    QFile page(s.gsRutaSistema + "0935/help/index.html");
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.close();
    // Button 10, Ayuda, opens the same contents page as the menu item.
    m_window->tlbMenu_ButtonClick(10);
    QCOMPARE(m_opened.size(), 1);
    // Canonical paths are compared, so separators or links in the temporary path do not matter.
    QCOMPARE(QFileInfo(m_opened[0].toLocalFile()).canonicalFilePath(),
             QFileInfo(page).canonicalFilePath());

    // F1 in the main window, which has no topic of its own: the contents.
    QTest::keyClick(m_window.get(), Qt::Key_F1);
    // F1 opens the page a second time and adds no message.
    QCOMPARE(m_opened.size(), 2);
    QCOMPARE(m_opened[1].fileName(), QStringLiteral("index.html"));
    QCOMPARE(m_ws->messages.shown.size(), 1);
}

// The print button shows a printer, never the save icon it once borrowed.
void TestMDIFrm::printButtonShowsAPrinter()
{
    // The print button's icon is compared at 16×16 with three standard style icons and must differ
    // from each of them.
    const QIcon icon = m_window->toolbarButton(4)->icon();
    QVERIFY(!icon.isNull());
    const QImage shown = icon.pixmap(16, 16).toImage();
    for (const QStyle::StandardPixmap other :
         {QStyle::SP_DialogSaveButton, QStyle::SP_DriveFDIcon, QStyle::SP_FileIcon}) {
        QVERIFY(shown != m_window->style()->standardIcon(other).pixmap(16, 16).toImage());
    }
}

void TestMDIFrm::exitThroughMenu()
{
    m_window->show();
    Session &s = m_ws->session();
    // Salir closes the database, resets goUtil and hides the window.
    m_window->findChild<QAction *>("mnuSalir")->trigger();
    QVERIFY(!s.gdbBase.isOpen());
    QVERIFY(!s.goUtil);
    QVERIFY(!m_window->isVisible());
}

void TestMDIFrm::exitThroughCloseBox()
{
    m_window->show();
    Session &s = m_ws->session();
    // close() must be accepted and tear down the same way as the menu item.
    QVERIFY(m_window->close());
    QVERIFY(!s.gdbBase.isOpen());
    QVERIFY(!s.goUtil);
}

void TestMDIFrm::aboutBox()
{
    m_window->show();
    UbicaVentana(m_window.get(), 0, 0, 7320, 9720);
    Session &s = m_ws->session();
    // Busy is set first, so the check below shows that showing the about box clears it.
    m_ws->busy.setBusy(true);
    frmAcercade about(s, m_window.get());
    about.show();
    QCOMPARE(about.windowTitle(), QString("Acerca de Programa Zel "));
    QCOMPARE(about.txtVersion()->text(), QString("Versión 1.1"));
    QVERIFY(about.txtVersion()->isReadOnly());
    QCOMPARE(about.size(), QSize(357, 267));
    QVERIFY(!(about.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!m_ws->busy.busy);
    // The box is centred horizontally on the main window's frame.
    QCOMPARE(about.frameGeometry().center().x(), m_window->frameGeometry().center().x());
    // Aceptar hides the box and accepts it.
    QTest::mouseClick(about.cmdAceptar(), Qt::LeftButton);
    QVERIFY(!about.isVisible());
    QCOMPARE(about.result(), int(QDialog::Accepted));
}

QTEST_MAIN(TestMDIFrm)
#include "tst_mdifrm.moc"
