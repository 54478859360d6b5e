#pragma once

#include "ayuda.h"
#include "modobjetos.h"

#include <QMainWindow>

class BarradeEstadoZEL;
class DialogFactory;
class QAction;
class QLabel;
class QToolBar;
struct Session;

// The main window: menus, toolbar and the family status bar; every command
// of the program starts here and opens a modal dialog through the
// launchers. It is the program's only modeless window; closing it by any
// path closes the database, releases the utility object and ends the
// program.
class MDIFrm : public QMainWindow
{
    Q_OBJECT

  public:
    MDIFrm(Session &session, const DialogFactory &factory, QWidget *parent = nullptr);

    // The window's load: finishes the program's start-up (period and form,
    // placement and show, busy pointer, settings, logon, help file, status
    // bar). The window is on the screen, painted, before the logon begins.
    // False when the program must end (the reason has been shown, or the
    // window was closed while it loaded).
    bool load();

    ModObjetos &objetos() { return m_objetos; }
    Ayuda &ayuda() { return m_ayuda; }
    BarradeEstadoZEL *BarradeEstadoZEL1() const { return m_barra; }
    QToolBar *tlbMenu() const { return m_tlbMenu; }
    // A toolbar button by its index, 1 to 10 (6, 8 and 9 are spacers).
    QAction *toolbarButton(int index) const;

    // Opens the help file at its contents (toolbar button 10).
    void MostrarHelp();
    // A toolbar button's command by its index.
    void tlbMenu_ButtonClick(int index);

    void mnuNueva_Click();
    void mnuModificar_Click();
    void mnuEliminar_Click();
    void mnuImprimir_Click();
    void mnuSalir_Click();
    void mnuRegistrar_Click();
    void mnuEliminar1_Click();
    void mnuImprimir1_Click();
    void mnuFactores_Click();
    void mnuDocIdent_Click();
    void mnupais_Click();
    void mnuUIT_Click();
    void mnuContenido_Click();
    void mnuAcercade_Click();

  protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void createMenus();
    void createToolbar();
    // Clears the contributor's name in the status bar.
    void borraNombre();
    void normalPointer();
    void releaseServices();
    // Whether the toolbar's mouse-move at x keeps the name (over buttons
    // 1, 2, 3, 4, 6 or 8, edges included).
    bool nameStaysOverToolbar(int x) const;

    Session &m_session;
    ModObjetos m_objetos;
    Ayuda m_ayuda;
    QToolBar *m_tlbMenu;
    QList<QAction *> m_buttons; // index 0 is button 1
    QWidget *m_picture2;
    QLabel *m_imgFondo;
    BarradeEstadoZEL *m_barra;
    bool m_closing = false;
};
