#pragma once

#include "dberror.h"
#include "itemlist.h"

#include <QObject>
#include <QString>

struct Session;

// The state of the family's payment-method control: how the debt is paid
// ("X" none chosen, "E" cash, "C" cheque), the bank of a cheque (a code of
// list 004, "XX" none), the cheque number and the amount shown. Values are
// kept exactly as written: a loaded header's texts come back unchanged.
class FormaDePago : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString formapago READ formapago WRITE setFormapago NOTIFY changed)
    Q_PROPERTY(QString banco READ banco WRITE setBanco NOTIFY changed)
    Q_PROPERTY(QString numcheque READ numcheque WRITE setNumcheque NOTIFY changed)
    Q_PROPERTY(QString importe READ importe WRITE setImporte NOTIFY changed)
    Q_PROPERTY(bool habilitado READ habilitado WRITE setHabilitado NOTIFY changed)

  public:
    explicit FormaDePago(QObject *parent = nullptr);

    // Fills the bank list: every entry of list 004 but "00" (no bank), in
    // code order, as parameter items (code, then the name, characters 1-36).
    DbError cargaBancos(Session &s);
    ItemList &bancos() { return m_bancos; }

    QString formapago() const { return m_formapago; }
    QString banco() const { return m_banco; }
    QString numcheque() const { return m_numcheque; }
    QString importe() const { return m_importe; }
    bool habilitado() const { return m_habilitado; }

    void setFormapago(const QString &value);
    // Selects the bank's item in the list; a code the list lacks ("XX",
    // a blank) selects none and is kept as written.
    void setBanco(const QString &value);
    void setNumcheque(const QString &value);
    void setImporte(const QString &value);
    void setHabilitado(bool value);

    // Whether the bank and cheque number apply (payment by cheque).
    bool esCheque() const { return m_formapago == u"C"; }

  signals:
    void changed();

  private:
    void bankChosen(int index);
    void showBank();

    ItemList m_bancos;
    QString m_formapago = QStringLiteral("X");
    QString m_banco = QStringLiteral("XX");
    QString m_numcheque;
    QString m_importe;
    bool m_habilitado = true;
    bool m_showing = false;
};
