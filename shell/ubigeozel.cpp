/*
 * A form of three combos, each bound to one of the picker's lists, and a label that shows the
 * chosen code. Loading and every property are forwarded to the UbigeoPicker, which holds the
 * state.
 */
#include "ubigeozel.h"

#include "listcombo.h"

#include <QFormLayout>
#include <QLabel>

UbigeoZEL::UbigeoZEL(QWidget *parent)
    : QWidget(parent), m_departamento(new ListCombo(&m_estado.departamentos(), this)),
      m_provincia(new ListCombo(&m_estado.provincias(), this)),
      m_distrito(new ListCombo(&m_estado.distritos(), this)), m_codigo(new QLabel(this))
{
    auto *form = new QFormLayout(this);
    form->addRow(QStringLiteral("Departamento:"), m_departamento);
    form->addRow(QStringLiteral("Provincia:"), m_provincia);
    form->addRow(QStringLiteral("Distrito:"), m_distrito);
    form->addRow(QStringLiteral("Ubigeo:"), m_codigo);
    // The label follows every changed() signal, so it goes blank whenever a higher level is chosen
    // again.
    connect(&m_estado, &UbigeoPicker::changed, this,
            [this] { m_codigo->setText(m_estado.codigoubigeo()); });
}

DbError UbigeoZEL::carga(Session &s)
{
    return m_estado.carga(s);
}
