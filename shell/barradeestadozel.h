#pragma once

#include <QWidget>

class BarraEstado;
class QLabel;

// The family's status bar: shows the fields of a BarraEstado (the main
// window's, in the session) and writes its properties through to them.
class BarradeEstadoZEL : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int esruc READ esruc WRITE setEsruc)
    Q_PROPERTY(QString numdoc READ numdoc WRITE setNumdoc)
    Q_PROPERTY(QString razonsocial READ razonsocial WRITE setRazonsocial)
    Q_PROPERTY(QString periodo_ejercicio READ periodo_ejercicio WRITE setPeriodo_ejercicio)
    Q_PROPERTY(QString formulario READ formulario WRITE setFormulario)
    Q_PROPERTY(QString semana READ semana WRITE setSemana)

  public:
    explicit BarradeEstadoZEL(BarraEstado &fields, QWidget *parent = nullptr);

    int esruc() const;
    QString numdoc() const;
    QString razonsocial() const;
    QString periodo_ejercicio() const;
    QString formulario() const;
    QString semana() const;
    void setEsruc(int value);
    void setNumdoc(const QString &value);
    void setRazonsocial(const QString &value);
    void setPeriodo_ejercicio(const QString &value);
    void setFormulario(const QString &value);
    void setSemana(const QString &value);

    // The texts shown, left to right (document, name, period, form).
    QStringList shownTexts() const;

  private:
    void refresh();

    BarraEstado &m_fields;
    QLabel *m_documento;
    QLabel *m_nombre;
    QLabel *m_periodo;
    QLabel *m_formulario;
};
