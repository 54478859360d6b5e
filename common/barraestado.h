#pragma once

#include <QObject>
#include <QString>

// The fields of the family's status bar at the foot of the main window:
// which document is shown, its number, the contributor's name, period and
// form number. The rules write here; the status-bar control shows it.
class BarraEstado : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int esruc READ esruc WRITE setEsruc NOTIFY changed)
    Q_PROPERTY(QString numdoc READ numdoc WRITE setNumdoc NOTIFY changed)
    Q_PROPERTY(QString razonsocial READ razonsocial WRITE setRazonsocial NOTIFY changed)
    Q_PROPERTY(
        QString periodo_ejercicio READ periodo_ejercicio WRITE setPeriodo_ejercicio NOTIFY changed)
    Q_PROPERTY(QString formulario READ formulario WRITE setFormulario NOTIFY changed)
    Q_PROPERTY(QString semana READ semana WRITE setSemana NOTIFY changed)

  public:
    explicit BarraEstado(QObject *parent = nullptr) : QObject(parent) {}

    int esruc() const { return m_esruc; }
    QString numdoc() const { return m_numdoc; }
    QString razonsocial() const { return m_razonsocial; }
    QString periodo_ejercicio() const { return m_periodo; }
    QString formulario() const { return m_formulario; }
    QString semana() const { return m_semana; }

    // Each write is announced with the field's name, so the order of the
    // writes can be followed.
    void setEsruc(int value);
    void setNumdoc(const QString &value);
    void setRazonsocial(const QString &value);
    void setPeriodo_ejercicio(const QString &value);
    void setFormulario(const QString &value);
    void setSemana(const QString &value);

  signals:
    void changed();
    void written(const QString &field);

  private:
    void announce(const char *field);

    int m_esruc = 1; // a RUC is shown
    QString m_numdoc;
    QString m_razonsocial;
    QString m_periodo;
    QString m_formulario;
    QString m_semana;
};

struct Session;

// Shows a declaration's RUC, name, period and form number in the main
// window's status bar: esruc 1, then numdoc, razonsocial, periodo_ejercicio
// and formulario, in this order.
void ActualizaBarraEstado(Session &s, const QString &sRuc, const QString &sRazon,
                          const QString &sPeriodo, const QString &sFormulario);
