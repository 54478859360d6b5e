#pragma once

#include "assetsuppliersrules.h"
#include "reinvestmentwindow.h"

class ListCombo;
class QLineEdit;
class QPushButton;
class QTableView;
class ReinvestmentGridModel;

// The suppliers of one asset type: the type list cboTipoActivoFijo with
// its name, the grid grdProveedores with the number of rows and the
// benefit total, and the buttons Nuevo, Modificar, Eliminar and Salir. The
// rules live in AssetSuppliersRules; this window shows them.
class frmBienes : public ReinvestmentWindow
{
    Q_OBJECT
    Q_PROPERTY(QString sActivoFijo READ sActivoFijo WRITE setSActivoFijo)
    Q_PROPERTY(QString sRuc READ sRuc WRITE setSRuc)
    Q_PROPERTY(int iAccion READ iAccion WRITE setIAccion)
    Q_PROPERTY(bool bHistorico READ bHistorico WRITE setBHistorico)
    Q_PROPERTY(QString sCorrel READ sCorrel WRITE setSCorrel)
    Q_PROPERTY(QString sRetorno READ sRetorno)

  public:
    // `abreProveedor` opens the supplier editor.
    frmBienes(Session &s, AssetSuppliersRules::AbreProveedor abreProveedor,
              QWidget *parent = nullptr);

    QString sActivoFijo() const { return m_rules.sActivoFijo; }
    void setSActivoFijo(const QString &v) { m_rules.sActivoFijo = v; }
    QString sRuc() const { return m_rules.sRuc; }
    void setSRuc(const QString &v) { m_rules.sRuc = v; }
    int iAccion() const { return m_rules.iAccion; }
    void setIAccion(int v) { m_rules.iAccion = v; }
    bool bHistorico() const { return m_rules.bHistorico; }
    void setBHistorico(bool v) { m_rules.bHistorico = v; }
    QString sCorrel() const { return m_rules.sCorrel; }
    void setSCorrel(const QString &v) { m_rules.sCorrel = v; }
    // Nothing is handed back.
    QString sRetorno() const { return {}; }

    AssetSuppliersRules &rules() { return m_rules; }
    ListCombo *cboTipoActivoFijo() const { return m_combo; }
    QLineEdit *txtDesActivoFijo() const { return m_name; }
    QTableView *grdProveedores() const { return m_grid; }
    QLineEdit *txtTotValAdqui() const { return m_totalBenefit; }
    QLineEdit *txtTotAdqui() const { return m_count; }
    QPushButton *cmdAccion(int index) const { return m_buttons.value(index); }

  protected:
    void load() override;

  private:
    void refreshView();
    void buttonClicked(int index);

    AssetSuppliersRules m_rules;
    ListCombo *m_combo;
    QLineEdit *m_name;
    QTableView *m_grid;
    ReinvestmentGridModel *m_display;
    QLineEdit *m_totalBenefit;
    QLineEdit *m_count;
    QList<QPushButton *> m_buttons;
};
