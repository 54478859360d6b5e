/*
 * Derives the declaration's RUC from the form's mode. Mode 0 takes 11 characters of CmbRuc's text
 * from position 1; any other mode takes TxtNumRuc. Both are trimmed.
 */
#include "expenselosshost.h"

#include "itemtext.h"

QString rucDeclaracion(int iAccion, const QString &cmbRucText, const QString &txtNumRucText)
{
    if (iAccion == 0)
        return ItemText::trim(ItemText::mid(cmbRucText, 1, 11));
    return ItemText::trim(txtNumRucText);
}

QString rucDeclaracion(const ExpenseLossHost &host)
{
    return rucDeclaracion(host.iAccion(), host.cmbRucText(), host.txtNumRucText());
}
