/*
 * Holds the payment-method state and keeps the bank code and the bank list's selection in step.
 * Every setter stores the value as given and emits changed(). setBanco and cargaBancos move the
 * list's selection to the code through showBank. A choice the user makes in the list comes back
 * through bankChosen, which m_showing silences while showBank is moving the selection.
 */
#include "formadepago.h"

#include "itemtext.h"
#include "modcombo.h"
#include "session.h"

#include <QSqlQuery>

FormaDePago::FormaDePago(QObject *parent) : QObject(parent)
{
    connect(&m_bancos, &ItemList::selected, this, &FormaDePago::bankChosen);
}

DbError FormaDePago::cargaBancos(Session &s)
{
    m_bancos.clear();
    DbError e;
    QSqlQuery q =
        s.gdbBase.select(QStringLiteral("SELECT Argumento, Funcion FROM PARAM "
                                        "WHERE Numero = '004' AND trim(Argumento) <> '00' "
                                        "ORDER BY Argumento"),
                         {}, &e);
    if (e.isError())
        return e;
    while (q.next()) {
        m_bancos.addItem(ItemText::parameter(q.value(0).toString(),
                                             ItemText::mid(q.value(1).toString(), 1, 36)));
    }
    // After a reload the list is pointed at the code already held, which may have been set before
    // the banks were loaded.
    showBank();
    return {};
}

void FormaDePago::setFormapago(const QString &value)
{
    m_formapago = value;
    emit changed();
}

void FormaDePago::setBanco(const QString &value)
{
    m_banco = value;
    showBank();
    emit changed();
}

void FormaDePago::setNumcheque(const QString &value)
{
    m_numcheque = value;
    emit changed();
}

void FormaDePago::setImporte(const QString &value)
{
    m_importe = value;
    emit changed();
}

void FormaDePago::setHabilitado(bool value)
{
    m_habilitado = value;
    emit changed();
}

void FormaDePago::showBank()
{
    m_showing = true;
    if (!UbicaCombo(m_bancos, m_banco, ItemText::KeyWidth))
        m_bancos.setCurrentIndex(-1);
    m_showing = false;
}

void FormaDePago::bankChosen(int index)
{
    // Selections made to show the current code change nothing.
    if (m_showing)
        return;
    // Clearing the selection (index -1) records "XX", meaning no bank chosen.
    m_banco =
        index < 0 ? QStringLiteral("XX") : ItemText::key(m_bancos.item(index), ItemText::KeyWidth);
    emit changed();
}
