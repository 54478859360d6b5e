#pragma once

#include "reinvestmentrules.h"
#include "reinvestmentwindow.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableView;
class ReinvestmentGridModel;

// The reinvestment of box 112 by asset type: the grid grdReinversiones
// with the total txtTotReinv, and the buttons Nuevo, Modificar, Eliminar
// and Salir. The rules live in ReinvestmentRules; this window shows them.
class frmReinver : public ReinvestmentWindow
{
    Q_OBJECT
    Q_PROPERTY(QString sRuc READ sRuc WRITE setSRuc)
    Q_PROPERTY(int iAccion READ iAccion WRITE setIAccion)
    Q_PROPERTY(bool bHistorico READ bHistorico WRITE setBHistorico)
    Q_PROPERTY(QString sCorrel READ sCorrel WRITE setSCorrel)
    Q_PROPERTY(QString sTotMax READ sTotMax WRITE setSTotMax)
    Q_PROPERTY(qlonglong nTotal READ nTotal)
    Q_PROPERTY(QString sRetorno READ sRetorno)

  public:
    // `abreBienes` opens the suppliers dialog of an asset type.
    frmReinver(Session &s, ReinvestmentRules::AbreBienes abreBienes, QWidget *parent = nullptr);

    QString sRuc() const { return m_rules.sRuc; }
    void setSRuc(const QString &v) { m_rules.sRuc = v; }
    int iAccion() const { return m_rules.iAccion; }
    void setIAccion(int v) { m_rules.iAccion = v; }
    bool bHistorico() const { return m_rules.bHistorico; }
    void setBHistorico(bool v) { m_rules.bHistorico = v; }
    QString sCorrel() const { return m_rules.sCorrel; }
    void setSCorrel(const QString &v) { m_rules.sCorrel = v; }
    QString sTotMax() const { return m_rules.sTotMax; }
    void setSTotMax(const QString &v) { m_rules.sTotMax = v; }
    qlonglong nTotal() const { return m_rules.nTotal(); }
    QString sRetorno() const { return m_rules.sRetorno(); }

    ReinvestmentRules &rules() { return m_rules; }
    QTableView *grdReinversiones() const { return m_grid; }
    QLineEdit *txtTotReinv() const { return m_total; }
    // cmdAccion(0) "&Nuevo" .. (3) "&Salir".
    QPushButton *cmdAccion(int index) const { return m_buttons.value(index); }

  protected:
    void load() override;

  private:
    void refreshView();
    void buttonClicked(int index);

    ReinvestmentRules m_rules;
    QGroupBox *m_frame;
    QTableView *m_grid;
    ReinvestmentGridModel *m_display;
    QLineEdit *m_total;
    QList<QPushButton *> m_buttons;
};
