/*
 * Builds the program's main window and routes every command from it to a modal dialog. The menus
 * and the toolbar call the same `_Click` handlers, and `tlbMenu_ButtonClick` maps each 1-based
 * button number to one of them. A typical command clears the name in the status bar, sets
 * `session.giOpcion` where the dialog depends on it, and opens a dialog through `m_objetos`.
 * `load()` hands placement, help-file and status-bar hooks to `CargaPrincipal`. Closing by any
 * path releases the database and the utility object and quits the application once, and an event
 * filter clears the name as the mouse moves.
 */
#include "mdifrm.h"

#include "barradeestadozel.h"
#include "dialogfactory.h"
#include "session.h"
#include "showpainted.h"
#include "startup.h"
#include "windowhelpers.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

// Members are initialised in their declaration order, so `m_imgFondo` is built after its parent
// `m_picture2`. `m_objetos` gets `this` as its fallback parent, so dialogs opened while no modal
// window is active stand over this window. `m_barra` is built on `session.barraEstado`, the same
// object that `borraNombre` clears.
MDIFrm::MDIFrm(Session &session, const DialogFactory &factory, QWidget *parent)
    : QMainWindow(parent), m_session(session), m_objetos(session, factory, this),
      m_tlbMenu(new QToolBar(this)), m_picture2(new QWidget(this)),
      m_imgFondo(new QLabel(m_picture2)), m_barra(new BarradeEstadoZEL(session.barraEstado, this))
{
    setObjectName(QStringLiteral("MDIFrm"));
    // Help messages go to the session's message sink, the one the launchers also use.
    m_ayuda.setMessages(session.messages);
    setWindowTitle(QStringLiteral(
        "935 Declaración Pago Anual Impuesto a la Renta 3ra. Categoría 2001 - v 1.1"));
    // No minimize or maximize boxes; the close box stays.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    paintGrey(this);

    m_picture2->setObjectName(QStringLiteral("Picture2"));
    paintGrey(m_picture2);
    m_imgFondo->setObjectName(QStringLiteral("imgFondo"));
    // The label stretches its image to the picture box, and with zero margins it covers the whole
    // area, so most background mouse moves reach `m_imgFondo` rather than `m_picture2`.
    m_imgFondo->setScaledContents(true);
    auto *background = new QVBoxLayout(m_picture2);
    background->setContentsMargins(0, 0, 0, 0);
    background->addWidget(m_imgFondo);
    setCentralWidget(m_picture2);

    // The toolbar must be built before the filter loop below, because that loop only finds button
    // widgets that already exist.
    createMenus();
    createToolbar();

    m_barra->setObjectName(QStringLiteral("BarradeEstadoZEL1"));
    // With no size grip and stretch 1, the status widget spans the whole status bar.
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(m_barra, 1);

    // The name in the status bar is cleared when the mouse moves over the
    // background (here the picture box fills the client area); the toolbar
    // has its own rule. The window itself is not watched: moves over the
    // toolbar and status bar that no part takes end up there.
    for (QWidget *w : {m_picture2, static_cast<QWidget *>(m_imgFondo)}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    m_tlbMenu->setMouseTracking(true);
    m_tlbMenu->installEventFilter(this);
    // The children are collected once, so any widget added to the toolbar later is not watched and
    // will not clear the name.
    const QList<QWidget *> toolbarParts = m_tlbMenu->findChildren<QWidget *>();
    for (QWidget *w : toolbarParts) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
}

void MDIFrm::createMenus()
{
    // Each menu item gets its object name and connects `triggered` straight to a member handler,
    // and the toolbar reuses these same handlers.
    const auto item = [this](QMenu *menu, const char *name, const QString &caption,
                             void (MDIFrm::*handler)()) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
    };
    QMenu *declara = menuBar()->addMenu(QStringLiteral("&Declaraciones"));
    declara->setObjectName(QStringLiteral("mnuDeclara"));
    item(declara, "mnuNueva", QStringLiteral("&Nueva"), &MDIFrm::mnuNueva_Click);
    item(declara, "mnuModificar", QStringLiteral("&Modificar"), &MDIFrm::mnuModificar_Click);
    item(declara, "mnuEliminar", QStringLiteral("&Eliminar"), &MDIFrm::mnuEliminar_Click);
    declara->addSeparator();
    item(declara, "mnuImprimir", QStringLiteral("&Imprimir"), &MDIFrm::mnuImprimir_Click);
    declara->addSeparator();
    item(declara, "mnuSalir", QStringLiteral("&Salir"), &MDIFrm::mnuSalir_Click);

    QMenu *enviadas = menuBar()->addMenu(QStringLiteral("Declaraciones &Enviadas"));
    enviadas->setObjectName(QStringLiteral("mnuDeclarEnv"));
    item(enviadas, "mnuRegistrar", QStringLiteral("&Registrar número de orden"),
         &MDIFrm::mnuRegistrar_Click);
    item(enviadas, "mnuEliminar1", QStringLiteral("&Eliminar"), &MDIFrm::mnuEliminar1_Click);
    enviadas->addSeparator();
    item(enviadas, "mnuImprimir1", QStringLiteral("&Imprimir"), &MDIFrm::mnuImprimir1_Click);

    QMenu *consultas = menuBar()->addMenu(QStringLiteral("&Consultas"));
    consultas->setObjectName(QStringLiteral("mnuConsultas"));
    item(consultas, "mnuFactores", QStringLiteral("&Número Indice Base 1994"),
         &MDIFrm::mnuFactores_Click);
    item(consultas, "mnuDocIdent", QStringLiteral("&Bancos"), &MDIFrm::mnuDocIdent_Click);
    item(consultas, "mnupais", QStringLiteral("&Paises"), &MDIFrm::mnupais_Click);
    item(consultas, "mnuUIT", QStringLiteral("&UIT"), &MDIFrm::mnuUIT_Click);

    QMenu *ayuda = menuBar()->addMenu(QStringLiteral("&Ayuda"));
    ayuda->setObjectName(QStringLiteral("mnuayuda"));
    item(ayuda, "mnuContenido", QStringLiteral("&Contenido"), &MDIFrm::mnuContenido_Click);
    ayuda->addSeparator();
    item(ayuda, "mnuAcercade", QStringLiteral("Acerca &de ZEL"), &MDIFrm::mnuAcercade_Click);
}

void MDIFrm::createToolbar()
{
    m_tlbMenu->setObjectName(QStringLiteral("tlbMenu"));
    m_tlbMenu->setMovable(false);
    m_tlbMenu->setFloatable(false);
    m_tlbMenu->setIconSize(QSize(16, 16));
    m_tlbMenu->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The toolbar height is fixed, converted from twips to pixels.
    m_tlbMenu->setFixedHeight(Twips::toPixels(360));
    addToolBar(Qt::TopToolBarArea, m_tlbMenu);

    struct Button
    {
        const char *tip;
        QStyle::StandardPixmap icon;
    };
    // Buttons 6, 8 and 9 have no text and no command: spacers.
    const Button buttons[10] = {
        {"Nueva", QStyle::SP_FileIcon},
        {"Modificar", QStyle::SP_FileDialogDetailedView},
        {"Eliminar", QStyle::SP_TrashIcon},
        {"Imprimir", QStyle::SP_CustomBase},
        {"Salir", QStyle::SP_DialogCloseButton},
        {nullptr, QStyle::SP_CustomBase},
        {"Num. Orden", QStyle::SP_FileDialogInfoView},
        {nullptr, QStyle::SP_CustomBase},
        {nullptr, QStyle::SP_CustomBase},
        {"Ayuda", QStyle::SP_DialogHelpButton},
    };
    for (int i = 0; i < 10; ++i) {
        QAction *action = nullptr;
        if (buttons[i].tip) {
            const QString tip = QString::fromUtf8(buttons[i].tip);
            // Button 4 (`i == 3`) uses `printerIcon()` instead of its table icon. Button 10 (`i ==
            // 9`) is then overridden with the question icon, so its table entry's icon is never
            // used.
            QIcon icon = i == 3 ? printerIcon() : style()->standardIcon(buttons[i].icon);
            if (i == 9)
                icon = style()->standardIcon(QStyle::SP_MessageBoxQuestion);
            action = m_tlbMenu->addAction(icon, tip);
            action->setToolTip(tip);
            // The index is captured by value; for example, `i = 6` gives button 7, which runs
            // `mnuRegistrar_Click`.
            const int index = i + 1;
            connect(action, &QAction::triggered, this,
                    [this, index] { tlbMenu_ButtonClick(index); });
        } else {
            action = m_tlbMenu->addSeparator();
        }
        // Separators are named and stored too, so `m_buttons` always holds 10 entries and button n
        // is `m_buttons[n - 1]`.
        action->setObjectName(QStringLiteral("tlbMenu%1").arg(i + 1));
        m_buttons << action;
    }
}

QAction *MDIFrm::toolbarButton(int index) const
{
    // Gives nullptr for any number outside 1..10, such as 0 or 11, instead of indexing out of
    // range.
    return index >= 1 && index <= m_buttons.size() ? m_buttons[index - 1] : nullptr;
}

bool MDIFrm::load()
{
    // `CargaPrincipal` receives these hooks and calls each one at its own step of the start-up.
    MainWindowLoad window;
    // The window reaches the screen painted before the slow logon holds
    // the thread: an empty frame for the length of the logon looks hung.
    window.placeAndShow = [this] {
        UbicaVentana(this, -60, -60, 7320, 9720);
        showPainted(this);
    };
    window.setHelpFile = [this] {
        m_session.helpFile = m_session.gsRutaSistema + QStringLiteral("0935/Qv935.hlp");
    };
    window.fillStatusBar = [this] {
        ActualizaBarraEstado(m_session, QString(), QString(), m_session.gsPeriodo,
                             m_session.gsFormulario);
    };
    // False when start-up failed; `m_closing` is set by `closeEvent` if the user closed the window
    // while it waited to be painted.
    const bool loaded = CargaPrincipal(m_session, window);
    // Closing the window while it waited for its first paint ends the
    // program as any close does; before the event loop runs, that is the
    // caller's to do.
    return loaded && !m_closing;
}

void MDIFrm::borraNombre()
{
    // Clears only the company name; the period and form shown by `ActualizaBarraEstado` remain.
    m_session.barraEstado.setRazonsocial(QString());
}

void MDIFrm::normalPointer()
{
    // `busy` may be null, in which case nothing is reset.
    if (m_session.busy)
        m_session.busy->setBusy(false);
}

void MDIFrm::MostrarHelp()
{
    borraNombre();
    m_ayuda.muestraContenido(m_session.helpFile);
}

void MDIFrm::tlbMenu_ButtonClick(int index)
{
    // Buttons 6, 8 and 9 are separators and never trigger, and any other number falls to the
    // default and does nothing.
    switch (index) {
    case 1:
        mnuNueva_Click();
        break;
    case 2:
        mnuModificar_Click();
        break;
    case 3:
        mnuEliminar_Click();
        break;
    case 4:
        mnuImprimir_Click();
        break; // saved declarations only
    case 5:
        mnuSalir_Click();
        break;
    case 7:
        mnuRegistrar_Click();
        break;
    case 10:
        MostrarHelp();
        break;
    default:
        break;
    }
}

void MDIFrm::mnuNueva_Click()
{
    // The busy state lasts until the declaration form closes, because `BusyScope` ends with this
    // method.
    BusyScope busy(m_session.busy);
    // A new declaration uses `iAccion` 0 and empty data, so `AbreDeclaracion` sets no RUC or name.
    m_session.giOpcion = 0;
    borraNombre();
    m_objetos.AbreDeclaracion(0, {});
}

void MDIFrm::mnuModificar_Click()
{
    borraNombre();
    m_session.giOpcion = 1;
    // The list receives its mode both as the `iOpcion` property (1) and in `session.giOpcion`.
    m_objetos.abreDialogo(QStringLiteral("FrmContAbrir"),
                          [](QDialog &d) { d.setProperty("iOpcion", 1); });
    // Runs after the modal list returns, so any busy state left set during it is cleared.
    normalPointer();
}

void MDIFrm::mnuEliminar_Click()
{
    // Leaves giOpcion as the previous command set it.
    borraNombre();
    // This is the same list as Modificar, differing only by the `iOpcion` property 3.
    m_objetos.abreDialogo(QStringLiteral("FrmContAbrir"),
                          [](QDialog &d) { d.setProperty("iOpcion", 3); });
    normalPointer();
}

void MDIFrm::mnuImprimir_Click()
{
    borraNombre();
    // `false` selects the list of saved declarations; the Enviadas menu passes `true`.
    m_objetos.AbreImpresion(false);
}

void MDIFrm::mnuSalir_Click()
{
    // `close()` reaches `closeEvent`, which calls `releaseServices` again, so on this path both
    // release steps run twice.
    releaseServices();
    close();
}

void MDIFrm::mnuRegistrar_Click()
{
    borraNombre();
    m_session.giOpcion = 1;
    // Registrar and Eliminar on sent declarations open the same dialog with no properties; only
    // `session.giOpcion` (1 or 3) tells them apart.
    BusyScope busy(m_session.busy);
    m_objetos.abreDialogo(QStringLiteral("FrmContAbrirEnv"));
}

void MDIFrm::mnuEliminar1_Click()
{
    borraNombre();
    m_session.giOpcion = 3;
    BusyScope busy(m_session.busy);
    m_objetos.abreDialogo(QStringLiteral("FrmContAbrirEnv"));
}

void MDIFrm::mnuImprimir1_Click()
{
    borraNombre();
    m_objetos.AbreImpresion(true);
}

void MDIFrm::mnuFactores_Click()
{
    borraNombre();
    m_objetos.abreDialogo(QStringLiteral("FrmConsFac"));
}

void MDIFrm::mnuDocIdent_Click()
{
    // `ReferenceLookup::kindForOpcion` maps `giOpcion` 1, 2 and 3 to banks, countries and UIT, so
    // the value must be set before the dialog opens.
    m_session.giOpcion = 1;
    borraNombre();
    m_objetos.abreDialogo(QStringLiteral("FrmConsultas"));
}

void MDIFrm::mnupais_Click()
{
    m_session.giOpcion = 2;
    borraNombre();
    m_objetos.abreDialogo(QStringLiteral("FrmConsultas"));
}

void MDIFrm::mnuUIT_Click()
{
    m_session.giOpcion = 3;
    borraNombre();
    m_objetos.abreDialogo(QStringLiteral("FrmConsultas"));
}

void MDIFrm::mnuContenido_Click()
{
    MostrarHelp();
}

void MDIFrm::mnuAcercade_Click()
{
    BusyScope busy(m_session.busy);
    // Opens through the launcher like any other dialog; if "frmAcercade" is not registered, the
    // user gets the not-available message.
    m_objetos.abreDialogo(QStringLiteral("frmAcercade"));
}

void MDIFrm::releaseServices()
{
    // Closes the session's database and resets the utility object; after this, no dialog can query
    // data.
    m_session.gdbBase.close();
    m_session.goUtil.reset();
}

void MDIFrm::closeEvent(QCloseEvent *event)
{
    // Every dialog is modal, so none is open here; the program ends.
    releaseServices();
    // Every close is accepted. `m_closing` makes the application quit only once, and it also tells
    // `load()` that the window was closed during start-up.
    event->accept();
    if (!m_closing) {
        m_closing = true;
        QCoreApplication::quit();
    }
}

void MDIFrm::keyPressEvent(QKeyEvent *event)
{
    // The main window has no topic of its own: F1 shows the contents.
    if (event->key() == Qt::Key_F1) {
        m_ayuda.muestraAyudaVentana(*this, m_session.helpFile);
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool MDIFrm::nameStaysOverToolbar(int x) const
{
    // The list includes separators 6 and 8. A button with no widget is skipped.
    for (int index : {1, 2, 3, 4, 6, 8}) {
        const QWidget *button = m_tlbMenu->widgetForAction(m_buttons[index - 1]);
        if (!button)
            continue;
        const QRect r = button->geometry();
        // The right bound is `left + width`, one pixel past the widget's right edge; for example,
        // left 10 and width 23 keep the name for x from 10 to 33.
        if (x >= r.left() && x <= r.left() + r.width())
            return true;
    }
    return false;
}

bool MDIFrm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        auto *widget = qobject_cast<QWidget *>(watched);
        const auto *move = static_cast<QMouseEvent *>(event);
        if (widget && (widget == m_tlbMenu || m_tlbMenu->isAncestorOf(widget))) {
            // The position is mapped into toolbar coordinates because button geometries are
            // relative to the toolbar, while moves arrive relative to whichever child was hit.
            const int x = widget->mapTo(m_tlbMenu, move->position().toPoint()).x();
            if (!nameStaysOverToolbar(x))
                borraNombre();
        } else if (widget == m_picture2 || widget == m_imgFondo) {
            borraNombre();
        }
    }
    // The filter only reacts to the move and never consumes it, so normal handling continues.
    return QMainWindow::eventFilter(watched, event);
}
