#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
struct Session;

// The about box: the family's name, the program's title and its version.
// A fixed grey dialog without a close box; "&Aceptar" closes it.
class frmAcercade : public QDialog
{
    Q_OBJECT

  public:
    explicit frmAcercade(Session &s, QWidget *parent = nullptr);

    QLineEdit *txtVersion() const { return m_txtVersion; }
    QPushButton *cmdAceptar() const { return m_cmdAceptar; }

  protected:
    void showEvent(QShowEvent *event) override;

  private:
    void Form_Load();

    Session &m_session;
    QLineEdit *m_txtVersion;
    QPushButton *m_cmdAceptar;
    bool m_loaded = false;
};
