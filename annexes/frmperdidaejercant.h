#pragma once

#include "buttonclosedialog.h"
#include "perdidaeditor.h"

class QLineEdit;
class FilteredLineEdit;
class QPushButton;
struct Session;

// The editor of one prior-year tax loss. It takes its mode and row from the
// session's hand-over values when it is created, writes F935PTCEA itself on
// "&Aceptar" and returns nothing; the declaration form re-reads the grid
// when it closes. It closes only through its two buttons.
class frmPerdidaEjercAnt : public ButtonCloseDialog
{
    Q_OBJECT

  public:
    explicit frmPerdidaEjercAnt(Session &s, QWidget *parent = nullptr);

    PerdidaEditor &rules() { return m_rules; }
    // The masked year box ("####", prompt "_").
    QLineEdit *MkeAnho() const { return m_MkeAnho; }
    FilteredLineEdit *txtImporte() const { return m_txtImporte; }
    // cmdAccion: 0 "&Aceptar", 1 "&Salir".
    QPushButton *cmdAccion(int index) const { return m_cmdAccion[index]; }

  protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void activate() override;

  private:
    void yearLeft();
    void cmdAccionClick(int index);

    Session &m_s;
    PerdidaEditor m_rules;
    QLineEdit *m_MkeAnho;
    FilteredLineEdit *m_txtImporte;
    QPushButton *m_cmdAccion[2];
    // A year check queued when the year box was left, dropped when
    // "&Aceptar" runs its own checks first.
    bool m_yearCheckPending = false;
};
