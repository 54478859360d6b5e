/*
 * Turns a partner row from 1 to 5 into its control names by fixed offsets; row 2, for instance,
 * gives cboTipoSocio241, CmbTipDoc246, cboPais261, txtPais(1), MaskEdBox2 and MaskEdBox7.
 */
#include "identificationcontrols.h"

bool IdentificationControls::isTextBox(const QString &name)
{
    // Only the Txt prefix ignores case, so "txtPais(0)" counts as a text box too.
    return name.startsWith(u"Txt", Qt::CaseInsensitive) || name.startsWith(u"MkePeriodo") ||
           name.startsWith(u"MaskEdBox");
}

QString IdentificationControls::partnerType(int row)
{
    return QStringLiteral("cboTipoSocio%1").arg(239 + row);
}

QString IdentificationControls::documentType(int row)
{
    return QStringLiteral("CmbTipDoc%1").arg(244 + row);
}

QString IdentificationControls::country(int row)
{
    return QStringLiteral("cboPais%1").arg(259 + row);
}

QString IdentificationControls::countryName(int row)
{
    return QStringLiteral("txtPais(%1)").arg(row - 1);
}

QString IdentificationControls::birthDate(int row)
{
    return QStringLiteral("MaskEdBox%1").arg(row);
}

QString IdentificationControls::joiningDate(int row)
{
    return QStringLiteral("MaskEdBox%1").arg(row + 5);
}

QString IdentificationControls::names(int row)
{
    return QStringLiteral("TxtAccion(%1)").arg(row + 9);
}

QString IdentificationControls::columnGroup(int group)
{
    // The group number is padded to two digits: 3 gives "fraSoc03".
    return QStringLiteral("fraSoc%1").arg(group, 2, 10, QChar(u'0'));
}
