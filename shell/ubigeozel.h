#pragma once

#include "ubigeopicker.h"

#include <QWidget>

class ListCombo;
class QLabel;
struct Session;

// The family's location picker: department, province and district of the
// districts on offer, and the chosen code. Its properties are those of
// UbigeoPicker, which holds the state.
class UbigeoZEL : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString regionamazonia READ regionamazonia WRITE setRegionamazonia)
    Q_PROPERTY(QString zonafrontera READ zonafrontera WRITE setZonafrontera)
    Q_PROPERTY(QString selamazonia READ selamazonia WRITE setSelamazonia)
    Q_PROPERTY(QString selfrontera READ selfrontera WRITE setSelfrontera)
    Q_PROPERTY(QString codigoubigeo READ codigoubigeo WRITE setCodigoubigeo)

  public:
    explicit UbigeoZEL(QWidget *parent = nullptr);

    // Reads the locations of list 001 and their names.
    DbError carga(Session &s);
    UbigeoPicker &estado() { return m_estado; }

    QString regionamazonia() const { return m_estado.regionamazonia(); }
    QString zonafrontera() const { return m_estado.zonafrontera(); }
    QString selamazonia() const { return m_estado.selamazonia(); }
    QString selfrontera() const { return m_estado.selfrontera(); }
    QString codigoubigeo() const { return m_estado.codigoubigeo(); }
    void setRegionamazonia(const QString &v) { m_estado.setRegionamazonia(v); }
    void setZonafrontera(const QString &v) { m_estado.setZonafrontera(v); }
    void setSelamazonia(const QString &v) { m_estado.setSelamazonia(v); }
    void setSelfrontera(const QString &v) { m_estado.setSelfrontera(v); }
    void setCodigoubigeo(const QString &v) { m_estado.setCodigoubigeo(v); }

    ListCombo *departamentoCombo() const { return m_departamento; }
    ListCombo *provinciaCombo() const { return m_provincia; }
    ListCombo *distritoCombo() const { return m_distrito; }

  private:
    UbigeoPicker m_estado;
    ListCombo *m_departamento;
    ListCombo *m_provincia;
    ListCombo *m_distrito;
    QLabel *m_codigo;
};
