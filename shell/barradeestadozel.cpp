/*
 * Shows a BarraEstado's fields as four sunken, selectable labels in one row and mirrors them as Qt
 * properties. Every getter reads the BarraEstado and every setter writes to it. The labels are
 * rewritten only by refresh, which runs once at construction and again on each changed signal. The
 * widget holds a reference, so the BarraEstado must outlive it. semana is a property but has no
 * label.
 */
#include "barradeestadozel.h"

#include "barraestado.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

// Each label is parented to the widget, so Qt deletes it along with the widget; stretch sets its
// share of the row's width.
QLabel *field(QWidget *parent, QHBoxLayout *layout, int stretch)
{
    auto *label = new QLabel(parent);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(label, stretch);
    return label;
}

} // namespace

BarradeEstadoZEL::BarradeEstadoZEL(BarraEstado &fields, QWidget *parent)
    : QWidget(parent), m_fields(fields)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(2);
    // Stretch shares are 2:6:1:1, so out of 10 shares the name gets 6 and the period and form get
    // 1 each.
    m_documento = field(this, layout, 2);
    m_nombre = field(this, layout, 6);
    m_periodo = field(this, layout, 1);
    m_formulario = field(this, layout, 1);
    setFixedHeight(24); // 360 twips
    // The setters below write only to BarraEstado; the labels change through this connection.
    connect(&m_fields, &BarraEstado::changed, this, &BarradeEstadoZEL::refresh);
    refresh();
}

void BarradeEstadoZEL::refresh()
{
    // esruc 1 marks a RUC; any other value, 0 included, labels the number as a generic document.
    const QString kind = m_fields.esruc() == 1 ? QStringLiteral("RUC: ") : QStringLiteral("Doc.: ");
    m_documento->setText(kind + m_fields.numdoc());
    m_nombre->setText(m_fields.razonsocial());
    m_periodo->setText(QStringLiteral("Periodo: ") + m_fields.periodo_ejercicio());
    m_formulario->setText(QStringLiteral("Formulario: ") + m_fields.formulario());
}

QStringList BarradeEstadoZEL::shownTexts() const
{
    return {m_documento->text(), m_nombre->text(), m_periodo->text(), m_formulario->text()};
}

int BarradeEstadoZEL::esruc() const
{
    return m_fields.esruc();
}
QString BarradeEstadoZEL::numdoc() const
{
    return m_fields.numdoc();
}
QString BarradeEstadoZEL::razonsocial() const
{
    return m_fields.razonsocial();
}
QString BarradeEstadoZEL::periodo_ejercicio() const
{
    return m_fields.periodo_ejercicio();
}
QString BarradeEstadoZEL::formulario() const
{
    return m_fields.formulario();
}
QString BarradeEstadoZEL::semana() const
{
    return m_fields.semana();
}
void BarradeEstadoZEL::setEsruc(int value)
{
    m_fields.setEsruc(value);
}
void BarradeEstadoZEL::setNumdoc(const QString &value)
{
    m_fields.setNumdoc(value);
}
void BarradeEstadoZEL::setRazonsocial(const QString &value)
{
    m_fields.setRazonsocial(value);
}
void BarradeEstadoZEL::setPeriodo_ejercicio(const QString &value)
{
    m_fields.setPeriodo_ejercicio(value);
}
void BarradeEstadoZEL::setFormulario(const QString &value)
{
    m_fields.setFormulario(value);
}
void BarradeEstadoZEL::setSemana(const QString &value)
{
    m_fields.setSemana(value);
}
