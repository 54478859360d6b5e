#pragma once

#include "itemlist.h"
#include "reinvestmenttable.h"

#include <QObject>
#include <QSqlQueryModel>
#include <QString>
#include <functional>

struct Session;

// The rules of frmBienes, the suppliers of one asset type, without a
// screen. The window binds its type list to cboTipoActivoFijo(), shows
// model() in its grid with the totals and the buttons' states, and reports
// the user's current row; changed() tells it to show the state again.
class AssetSuppliersRules : public QObject
{
    Q_OBJECT

  public:
    // What a new supplier row of the asset type is.
    enum class NewRow
    {
        Supplier,       // a named supplier, "PROV"
        OtherSuppliers, // the aggregate row, "OTRO"
        Refused         // the type holds every row it may
    };

    // Opens the supplier editor (frmProveedor) and returns when it has
    // closed: iAccion 0 a new row of the kind sTipoIngreso, 1 the row with
    // the document nTipDocProv / sDocProv.
    using AbreProveedor =
        std::function<void(int iAccion, const QString &sActivoFijo, int nTipDocProv,
                           const QString &sDocProv, const QString &sTipoIngreso)>;

    AssetSuppliersRules(Session &s, AbreProveedor abreProveedor, QObject *parent = nullptr);
    void setAbreProveedor(AbreProveedor abreProveedor)
    {
        m_abreProveedor = std::move(abreProveedor);
    }

    static QString caption() { return QStringLiteral("Detalle de Activos Fijos"); }
    static int helpContext() { return 1021; }

    // Public properties, set before the dialog loads.
    QString sRuc;
    int iAccion = 0; // 0 the user picks the asset type, 1 it is sActivoFijo
    bool bHistorico = false;
    QString sCorrel;
    QString sActivoFijo;

    // The kind of a new row from the rows the asset type holds: the named
    // third parties (neither the declarant's own row nor the aggregate row),
    // whether the declarant's own row is there, and every row besides the
    // declarant's own. With the own row an asset type holds at most 9 named
    // third parties, then the aggregate row, then nothing more.
    static NewRow kindOfNewRow(int namedThirdParties, bool ownRow, int rowsBesidesOwn);
    static QString tipoIngreso(NewRow kind);

    void load();

    ItemList &cboTipoActivoFijo() { return m_types; }
    bool typeListEnabled() const { return m_typeListEnabled; }
    // The chosen type's code (the item's first two characters) and name;
    // empty while none is chosen.
    QString codBien() const;
    QString txtDesActivoFijo() const { return m_txtDesActivoFijo; }

    QSqlQueryModel *model() { return &m_model; }
    int rowCount() const { return m_model.rowCount(); }
    int currentRow() const { return m_current; }
    void setCurrentRow(int row);
    bool gridEnabled() const { return m_gridEnabled; }
    // "Total en Valores de Acogimiento :" and "Total de Adquisiciones :".
    QString txtTotValAdqui() const { return m_txtTotValAdqui; }
    QString txtTotAdqui() const { return m_txtTotAdqui; }
    bool nuevoEnabled() const { return !bHistorico; }
    bool eliminarEnabled() const { return !bHistorico; }

    // The buttons; a double click on the grid is Modificar.
    void nuevo();
    void modificar();
    void eliminar();
    void salir();

  signals:
    void changed();

  private:
    bool typeChosen() const;
    // Reads the suppliers of the chosen type; `decimals` shows the benefit
    // total with two decimals, as choosing a type does.
    void read(bool decimals);
    void typeChosenByUser();

    Session &m_s;
    AbreProveedor m_abreProveedor;
    ItemList m_types;
    bool m_typeListEnabled = true;
    QString m_txtDesActivoFijo;
    QSqlQueryModel m_model;
    int m_current = -1;
    bool m_gridEnabled = false;
    QString m_txtTotValAdqui;
    QString m_txtTotAdqui;
};
