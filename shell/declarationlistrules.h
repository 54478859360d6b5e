#pragma once

#include "declarationlist.h"

#include <QSqlQueryModel>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

struct DbError;
struct Session;

// The rules of the three declaration list windows, without a screen: the
// saved declarations (FrmContAbrir: modify or delete), the sent copies
// (FrmContAbrirEnv: register the order number or delete) and the print list
// (FrmTipPrnR: preview or print, saved or sent). The window shows `model()`
// in its grid, reports the user's row changes through setCurrentRow() and
// after every call shows currentRow(), gridEnabled() and windowEnabled().
class DeclarationListRules
{
  public:
    enum class Window
    {
        ContAbrir,
        ContAbrirEnv,
        TipPrnR
    };

    // The launchers the actions hand a row to. Both return when the window
    // they open has closed (or, for a direct print, when printing ends).
    struct Launchers
    {
        std::function<void(int iAccion, const QVariantList &aDatos)> abreDeclaracion;
        std::function<void(int iOpcion, bool bAnexo, bool bHistorico, const QVariantList &aDatos)>
            abreVistaPrevia;
    };

    struct Texts
    {
        QString title;
        QString frame;
        QString label;
        QStringList actions; // the action buttons, before "&Salir"
    };

    // Widths are the window's: measured in the font it shows them in.
    struct GridColumn
    {
        QString caption;
        bool hidden = false;
    };

    DeclarationListRules(Session &s, Window window, Launchers launchers);

    // The window's mode, set by its opener before it loads: iOpcion of
    // FrmContAbrir (1 modify, 3 delete), bHistorico of FrmTipPrnR (true sent
    // copies). FrmContAbrirEnv reads giOpcion at load.
    void setMode(int mode) { m_mode = mode; }
    int mode() const { return m_mode; }
    Window window() const { return m_window; }
    bool historico() const;

    Texts texts() const;
    QList<GridColumn> columns() const;
    DeclarationList::Source source() const;
    // The help topic of the window, set when it is activated; 0 for none.
    int helpContext() const;

    QSqlQueryModel *model() { return &m_model; }
    int rowCount() const { return m_model.rowCount(); }
    QVariantList row(int index) const;

    // The window's load and each activation (its first showing, and its
    // return to the front after a window it opened closed).
    void load();
    void activate();
    // Reloads the list and makes the remembered row current (the saved
    // list's load and activation).
    void pCargadatos() { reload(true); }

    // A change of the grid's current row (by the user or by a reload): the
    // status bar shows the row's contributor while the window is enabled.
    void setCurrentRow(int row);
    int currentRow() const { return m_current; }
    bool gridEnabled() const { return m_gridEnabled; }
    bool windowEnabled() const { return m_windowEnabled; }
    int lPosicionFila() const { return m_lPosicionFila; }

    // "Con Anexos" of the print list.
    void setAnexo(bool anexo) { m_anexo = anexo; }
    bool anexo() const { return m_anexo; }

    // The action buttons: index 0 is the window's action (also a double
    // click on the grid and, in the print list, Enter); index 1 of the print
    // list prints at once.
    void action(int index = 0);
    // "&Salir": empties the contributor of the status bar and lets go of
    // the list; the window then closes.
    void salir();

  private:
    void reload(bool moveToRemembered);
    bool loadRows();
    void showError(const DbError &e);
    void showContributor(const QString &ruc, const QString &name);
    void modificar();
    void eliminar();
    void registrar();
    void eliminarEnviada();
    void imprimir(int iOpcion);

    Session &m_s;
    Window m_window;
    Launchers m_launchers;
    int m_mode = 0;
    QSqlQueryModel m_model;
    int m_current = -1;
    int m_lPosicionFila = 0;
    bool m_gridEnabled = true;
    bool m_windowEnabled = true;
    bool m_anexo = false;
};
