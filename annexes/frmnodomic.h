#pragma once

#include "nodomiceditor.h"

#include <QDialog>

class ListCombo;
class QLabel;
class SupplierLineEdit;
class QPushButton;
struct Session;

// The editor of one expense with a non-domiciled beneficiary. It takes its
// mode and row from the session's hand-over values when it is created,
// writes F935NODOMIC itself on "&Aceptar" and returns nothing; the list
// re-reads the table when it closes. It closes only through its two
// buttons.
class frmNoDomic : public QDialog
{
    Q_OBJECT

  public:
    explicit frmNoDomic(Session &s, QWidget *parent = nullptr);

    NoDomicEditor &rules() { return m_rules; }
    SupplierLineEdit *input(NoDomicEditor::Input input) const;
    ListCombo *cboPais() const { return m_cboPais; }
    QLabel *lblPais() const { return m_lblPais; }
    // cmdAccion: 0 "&Aceptar", 1 "&Salir".
    QPushButton *cmdAccion(int index) const { return m_cmdAccion[index]; }

    void setVisible(bool visible) override;

  public slots:
    // Escape does not close the editor; "&Salir" does.
    void reject() override;

  protected:
    void closeEvent(QCloseEvent *event) override;

  private:
    void activate();
    void cmdAccionClick(int index);
    NoDomicEditor::Fields fields() const;
    void focusInput(NoDomicEditor::Input input);

    Session &m_s;
    NoDomicEditor m_rules;
    SupplierLineEdit *m_TxtBeneficiario;
    ListCombo *m_cboPais;
    QLabel *m_lblPais;
    SupplierLineEdit *m_txtDireccion;
    SupplierLineEdit *m_txtTipoDoc;
    SupplierLineEdit *m_txtNumDoc;
    SupplierLineEdit *m_txtSinRetencion;
    SupplierLineEdit *m_txtConRetencion;
    SupplierLineEdit *m_txtMontoRetenido;
    QPushButton *m_cmdAccion[2];
    bool m_activated = false;
    bool m_closing = false;
};
