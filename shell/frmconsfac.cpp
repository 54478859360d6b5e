/*
 * Sets up the price-index lookup: a word-wrapped heading is shown above the base lookup, and the
 * list kind is fixed, so kind() always succeeds.
 */
#include "frmconsfac.h"

#include <QLabel>

FrmConsFac::FrmConsFac(Session &s, QWidget *parent) : ReferenceLookupDialog(s, parent)
{
    heading()->setText(
        QStringLiteral("Número Indice para el Cálculo de los Factores de Actualización"));
    heading()->setWordWrap(true);
    heading()->show();
}

bool FrmConsFac::kind(ReferenceLookup::Kind *kind) const
{
    *kind = ReferenceLookup::Kind::PriceIndex;
    return true;
}
