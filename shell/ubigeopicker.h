#pragma once

#include "dberror.h"
#include "itemlist.h"

#include <QList>
#include <QObject>
#include <QString>

struct Session;

// The state of the family's location picker: the districts of list 001 on
// offer, chosen by department, province and district, and the chosen
// geographic code. With the Amazon selector "A" only the districts of the
// zones marked "1" in the region mask are offered (character 1 of the mask
// is zone 1, character 2 zone 2, ...); a district's zone is the digit at
// character 32 of its Funcion, blank outside the Amazon region. Any other
// selector ("T", the design value) offers every district. The frontier
// mask and selector are kept but select nothing: the reference data marks
// no frontier zones.
class UbigeoPicker : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString regionamazonia READ regionamazonia WRITE setRegionamazonia NOTIFY changed)
    Q_PROPERTY(QString zonafrontera READ zonafrontera WRITE setZonafrontera NOTIFY changed)
    Q_PROPERTY(QString selamazonia READ selamazonia WRITE setSelamazonia NOTIFY changed)
    Q_PROPERTY(QString selfrontera READ selfrontera WRITE setSelfrontera NOTIFY changed)
    Q_PROPERTY(QString codigoubigeo READ codigoubigeo WRITE setCodigoubigeo NOTIFY changed)

  public:
    // The character of a district's Funcion that holds its Amazon zone.
    static constexpr int ZonePosition = 32;

    explicit UbigeoPicker(QObject *parent = nullptr);

    // Reads the districts, provinces and departments once.
    DbError carga(Session &s);

    // Items of the three lists: the code in 12 characters, 5 blanks, the name.
    ItemList &departamentos() { return m_departamentos; }
    ItemList &provincias() { return m_provincias; }
    ItemList &distritos() { return m_distritos; }

    QString regionamazonia() const { return m_regionamazonia; }
    QString zonafrontera() const { return m_zonafrontera; }
    QString selamazonia() const { return m_selamazonia; }
    QString selfrontera() const { return m_selfrontera; }
    // The chosen district's code; empty while none is chosen.
    QString codigoubigeo() const { return m_codigo; }

    void setRegionamazonia(const QString &mask);
    void setZonafrontera(const QString &mask);
    void setSelamazonia(const QString &selector);
    void setSelfrontera(const QString &selector);
    // Chooses the district with this code when it is on offer; any other
    // code (or an empty one) leaves nothing chosen.
    void setCodigoubigeo(const QString &code);

    // The codes of the districts on offer, in code order.
    QStringList offeredCodes() const;

  signals:
    void changed();

  private:
    struct District
    {
        QString code;
        QString name;
        QChar zone;
    };

    bool offered(const District &d) const;
    void refill();
    void departmentChosen(int index);
    void provinceChosen(int index);
    void districtChosen(int index);
    QString nameOf(const QList<QPair<QString, QString>> &names, const QString &code) const;

    QList<District> m_districts;
    QList<QPair<QString, QString>> m_departmentNames;
    QList<QPair<QString, QString>> m_provinceNames;
    ItemList m_departamentos;
    ItemList m_provincias;
    ItemList m_distritos;
    QString m_regionamazonia;
    QString m_zonafrontera;
    QString m_selamazonia = QStringLiteral("T");
    QString m_selfrontera = QStringLiteral("T");
    QString m_codigo;
};
