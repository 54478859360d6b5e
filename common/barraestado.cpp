/*
 * Holds the status-bar fields: each setter stores its value and then announces the write, and
 * ActualizaBarraEstado calls the setters in a fixed order for one declaration.
 */
#include "barraestado.h"

#include "session.h"

void BarraEstado::announce(const char *field)
{
    // written is emitted before changed, and both are emitted on every set, even when the new
    // value equals the old one.
    emit written(QString::fromLatin1(field));
    emit changed();
}

void BarraEstado::setEsruc(int value)
{
    m_esruc = value;
    announce("esruc");
}

void BarraEstado::setNumdoc(const QString &value)
{
    m_numdoc = value;
    announce("numdoc");
}

void BarraEstado::setRazonsocial(const QString &value)
{
    m_razonsocial = value;
    announce("razonsocial");
}

void BarraEstado::setPeriodo_ejercicio(const QString &value)
{
    m_periodo = value;
    announce("periodo_ejercicio");
}

void BarraEstado::setFormulario(const QString &value)
{
    m_formulario = value;
    announce("formulario");
}

void BarraEstado::setSemana(const QString &value)
{
    m_semana = value;
    announce("semana");
}

void ActualizaBarraEstado(Session &s, const QString &sRuc, const QString &sRazon,
                          const QString &sPeriodo, const QString &sFormulario)
{
    s.barraEstado.setEsruc(1);
    s.barraEstado.setNumdoc(sRuc);
    s.barraEstado.setRazonsocial(sRazon);
    s.barraEstado.setPeriodo_ejercicio(sPeriodo);
    // semana is not written here and keeps its previous value.
    s.barraEstado.setFormulario(sFormulario);
}
