#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
struct Session;

// The findings dialog "Inconsistencias detectadas": the findings file of the
// last validation, read-only, with "&Imprimir" (prints it and stays open)
// and "&Aceptar" (closes it). Escape and the window manager's close give
// the same answer as "&Aceptar": the findings were seen.
class FrmConsist : public QDialog
{
    Q_OBJECT

  public:
    explicit FrmConsist(Session &s, QWidget *parent = nullptr);

    QPlainTextEdit *TxtPreliminar() const { return m_txtPreliminar; }
    QPushButton *CmdImprimir() const { return m_cmdImprimir; }
    QPushButton *CmdGrabar() const { return m_cmdGrabar; }

    void reject() override;

  private:
    void Form_Load();
    void CmdGrabar_Click();
    void CmdImprimir_Click();

    Session &m_session;
    QLabel *m_label;
    QPlainTextEdit *m_txtPreliminar;
    QPushButton *m_cmdImprimir;
    QPushButton *m_cmdGrabar;
};
