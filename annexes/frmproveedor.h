/*
 * Declares the supplier-row window. It owns a SupplierEditorRules and exposes that object's public
 * hand-over fields as Qt properties, of which only sRetorno is read-only. The widgets are reached
 * by the rules' control and frame ids through control(), textBox() and frame().
 */
#pragma once

#include "reinvestmentwindow.h"
#include "suppliereditorrules.h"

#include <QHash>

class ListCombo;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class FilteredLineEdit;

// The editor of one reinvestment supplier row: origin and domicile
// options, the country, the supplier's document and name, and the two
// amounts, with Aceptar and Salir. The rules live in SupplierEditorRules;
// this window shows them and hands the user's doings in.
class frmProveedor : public ReinvestmentWindow
{
    Q_OBJECT
    Q_PROPERTY(int nTipDocProv READ nTipDocProv WRITE setNTipDocProv)
    Q_PROPERTY(QString sDocProv READ sDocProv WRITE setSDocProv)
    Q_PROPERTY(QString sActivoFijo READ sActivoFijo WRITE setSActivoFijo)
    Q_PROPERTY(QString sRuc READ sRuc WRITE setSRuc)
    Q_PROPERTY(int iAccion READ iAccion WRITE setIAccion)
    Q_PROPERTY(bool bHistorico READ bHistorico WRITE setBHistorico)
    Q_PROPERTY(QString sCorrel READ sCorrel WRITE setSCorrel)
    Q_PROPERTY(QString sTipoIngreso READ sTipoIngreso WRITE setSTipoIngreso)
    Q_PROPERTY(QString sRetorno READ sRetorno)

  public:
    using Control = SupplierEditorRules::Control;

    explicit frmProveedor(Session &s, QWidget *parent = nullptr);

    // Each accessor reads or writes the rules' field directly, with no check and no refresh of the
    // view.
    int nTipDocProv() const { return m_rules.nTipDocProv; }
    void setNTipDocProv(int v) { m_rules.nTipDocProv = v; }
    QString sDocProv() const { return m_rules.sDocProv; }
    void setSDocProv(const QString &v) { m_rules.sDocProv = v; }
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
    QString sTipoIngreso() const { return m_rules.sTipoIngreso; }
    void setSTipoIngreso(const QString &v) { m_rules.sTipoIngreso = v; }
    QString sRetorno() const { return m_rules.sRetorno; }

    SupplierEditorRules &rules() { return m_rules; }
    // The control standing for a rules' control (options, lists, boxes,
    // buttons).
    QWidget *control(Control c) const { return m_controls.value(c); }
    FilteredLineEdit *textBox(Control c) const;
    // Returns null for a frame id that was never registered.
    QGroupBox *frame(SupplierEditorRules::Frame f) const { return m_frames.value(f); }
    QLabel *lblActivo() const { return m_lblActivo; }

  protected:
    void load() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    FilteredLineEdit *addTextBox(Control c, const QString &name);
    void refreshView();
    void showOption(QButtonGroup *group, int checkedId);
    void focusControl(int c);

    SupplierEditorRules m_rules;
    // Keyed by SupplierEditorRules::Control values stored as int; it holds the options, lists,
    // text boxes and the two buttons.
    QHash<int, QWidget *> m_controls;
    // Keyed by Frame values; refreshView walks it to set each frame's visibility and enabled
    // state.
    QHash<int, QGroupBox *> m_frames;
    // The three captions over the document fields, shown only when the rules say so.
    QList<QLabel *> m_documentLabels;
    QButtonGroup *m_origin;
    QButtonGroup *m_domicile;
    QLabel *m_lblActivo;
    // True while refreshView pushes the rules' state onto the widgets, so the option handlers do
    // not send that state back to the rules.
    bool m_syncing = false;
};
