#pragma once

#include "reinvestmenttable.h"

#include <QObject>
#include <QSqlQueryModel>
#include <QString>
#include <functional>

struct Session;

// The rules of frmReinver, the reinvestment of box 112 by asset type,
// without a screen. The window shows model() in its grid, the total text,
// the buttons' states, and reports the user's current row; after every
// call it shows the state again (changed() is emitted).
//
// The total returned for box 112 may not exceed the taxable net income of
// box 110 (`sTotMax`), except in a sent copy: nothing can be changed there,
// so leaving is never refused.
class ReinvestmentRules : public QObject
{
    Q_OBJECT

  public:
    // Opens the suppliers dialog of one asset type (frmBienes) and returns
    // when it has closed: iAccion 0 lets the user pick the type, 1 fixes
    // the type `sActivoFijo`.
    using AbreBienes = std::function<void(int iAccion, const QString &sActivoFijo)>;

    ReinvestmentRules(Session &s, AbreBienes abreBienes, QObject *parent = nullptr);
    void setAbreBienes(AbreBienes abreBienes) { m_abreBienes = std::move(abreBienes); }

    static QString caption() { return QStringLiteral("Reinversión de utilidades - Ley 27394"); }
    static int helpContext() { return 1039; }

    // Public properties, set before the dialog loads.
    QString sRuc;
    int iAccion = 0; // the declaration form's mode; not read here
    bool bHistorico = false;
    QString sCorrel;
    QString sTotMax;

    // Results.
    qint64 nTotal() const { return m_nTotal; }
    QString sRetorno() const { return m_sRetorno; }

    // The cap of box 110: its text read as an amount, thousands separators
    // ignored; an empty text gives 0.
    static qint64 cap(const QString &sTotMax);
    // The refusal when the total exceeds the cap; the box's text as shown.
    static QString capMessage(const QString &sTotMax);

    void load();

    QSqlQueryModel *model() { return &m_model; }
    int rowCount() const { return m_model.rowCount(); }
    int currentRow() const { return m_current; }
    void setCurrentRow(int row);
    bool gridEnabled() const { return m_gridEnabled; }
    bool nuevoEnabled() const { return !bHistorico; }
    bool eliminarEnabled() const { return !bHistorico; }
    // txtTotReinv: empty until the list is first read with rows.
    QString txtTotReinv() const { return m_txtTotReinv; }

    // The buttons; a double click on the grid is Modificar.
    void nuevo();
    void modificar();
    void eliminar();
    // True when the dialog may close; sRetorno then holds the total.
    bool salir();

  signals:
    void changed();

  private:
    // Reads the list again and shows its total; `showEmptyTotal` shows "0"
    // for an empty list (every refresh but the first reading).
    void read(bool showEmptyTotal);
    QString currentCodBien() const;

    Session &m_s;
    AbreBienes m_abreBienes;
    QSqlQueryModel m_model;
    int m_current = -1;
    bool m_gridEnabled = false;
    QString m_txtTotReinv;
    qint64 m_nTotal = 0;
    QString m_sRetorno;
};
