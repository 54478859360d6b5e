#pragma once

#include "buttonclosedialog.h"
#include "nodomiceditor.h"

class ListCombo;
class QLabel;
class FilteredLineEdit;
class QPushButton;
struct Session;

// The editor of one expense with a non-domiciled beneficiary. It takes its
// mode and row from the session's hand-over values when it is created,
// writes F935NODOMIC itself on "&Aceptar" and returns nothing; the list
// re-reads the table when it closes. It closes only through its two
// buttons.
class frmNoDomic : public ButtonCloseDialog
{
    Q_OBJECT

  public:
    explicit frmNoDomic(Session &s, QWidget *parent = nullptr);

    NoDomicEditor &rules() { return m_rules; }
    FilteredLineEdit *input(NoDomicEditor::Input input) const;
    ListCombo *cboPais() const { return m_cboPais; }
    QLabel *lblPais() const { return m_lblPais; }
    // cmdAccion: 0 "&Aceptar", 1 "&Salir".
    QPushButton *cmdAccion(int index) const { return m_cmdAccion[index]; }

  protected:
    void activate() override;

  private:
    void cmdAccionClick(int index);
    NoDomicEditor::Fields fields() const;
    void focusInput(NoDomicEditor::Input input);

    Session &m_s;
    NoDomicEditor m_rules;
    FilteredLineEdit *m_TxtBeneficiario;
    ListCombo *m_cboPais;
    QLabel *m_lblPais;
    FilteredLineEdit *m_txtDireccion;
    FilteredLineEdit *m_txtTipoDoc;
    FilteredLineEdit *m_txtNumDoc;
    FilteredLineEdit *m_txtSinRetencion;
    FilteredLineEdit *m_txtConRetencion;
    FilteredLineEdit *m_txtMontoRetenido;
    QPushButton *m_cmdAccion[2];
};
