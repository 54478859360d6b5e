/*
 * Declares the on-screen payment-method control. Its properties only forward to the FormaDePago it
 * owns, so reading or writing a property on the widget is the same as doing it on estado(). The
 * button, combo and edit accessors expose the child widgets. The bank list is empty until
 * cargaBancos fills it; a bank code set before then is kept and shown selected once the list is
 * loaded.
 */
#pragma once

#include "formadepago.h"

#include <QWidget>

class ListCombo;
class QLabel;
class QLineEdit;
class QRadioButton;
struct Session;

// The family's payment-method control: cash or cheque, the cheque's bank
// and number, and the amount to pay (shown only). Its properties are those
// of FormaDePago, which holds the state.
class FormaDePagoZEL : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString formapago READ formapago WRITE setFormapago)
    Q_PROPERTY(QString banco READ banco WRITE setBanco)
    Q_PROPERTY(QString numcheque READ numcheque WRITE setNumcheque)
    Q_PROPERTY(QString importe READ importe WRITE setImporte)
    Q_PROPERTY(bool habilitado READ habilitado WRITE setHabilitado)

  public:
    explicit FormaDePagoZEL(QWidget *parent = nullptr);

    // Fills the bank list from list 004.
    DbError cargaBancos(Session &s);
    FormaDePago &estado() { return m_estado; }

    QString formapago() const { return m_estado.formapago(); }
    QString banco() const { return m_estado.banco(); }
    QString numcheque() const { return m_estado.numcheque(); }
    QString importe() const { return m_estado.importe(); }
    bool habilitado() const { return m_estado.habilitado(); }
    void setFormapago(const QString &value) { m_estado.setFormapago(value); }
    void setBanco(const QString &value) { m_estado.setBanco(value); }
    void setNumcheque(const QString &value) { m_estado.setNumcheque(value); }
    void setImporte(const QString &value) { m_estado.setImporte(value); }
    void setHabilitado(bool value) { m_estado.setHabilitado(value); }

    QRadioButton *efectivoButton() const { return m_efectivo; }
    QRadioButton *chequeButton() const { return m_cheque; }
    ListCombo *bancoCombo() const { return m_banco; }
    QLineEdit *chequeEdit() const { return m_numcheque; }

  private:
    void refresh();

    // Declared before the widget pointers, so it is built first; the bank combo is constructed
    // over this member's bank list.
    FormaDePago m_estado;
    QRadioButton *m_efectivo;
    QRadioButton *m_cheque;
    ListCombo *m_banco;
    QLineEdit *m_numcheque;
    QLabel *m_importe;
};
