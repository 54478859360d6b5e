/*
 * Picks the lookup's list from the session's giOpcion; the result of kindForOpcion decides whether
 * a list was found.
 */
#include "frmconsultas.h"

#include "session.h"

FrmConsultas::FrmConsultas(Session &s, QWidget *parent) : ReferenceLookupDialog(s, parent) {}

bool FrmConsultas::kind(ReferenceLookup::Kind *kind) const
{
    return ReferenceLookup::kindForOpcion(m_s.giOpcion, kind);
}
