#pragma once

#include <QString>

class FormControls;

// The controls of the identification tab and of the complementary data
// (accountant, legal representative, partners) with their design states.
class IdentificationControls
{
  public:
    // Text of an untouched masked date box.
    static inline const QString EmptyDate = QStringLiteral("__/__/____");

    // Registers every control in its design state.
    static void addTo(FormControls &controls);

    // The partners' controls of row r (1 to 5).
    static QString partnerType(int row);   // "cboTipoSocio240" .. "cboTipoSocio244"
    static QString documentType(int row);  // "CmbTipDoc245" .. "CmbTipDoc249"
    static QString country(int row);       // "cboPais260" .. "cboPais264"
    static QString countryName(int row);   // "txtPais(0)" .. "txtPais(4)"
    static QString birthDate(int row);     // "MaskEdBox1" .. "MaskEdBox5"
    static QString joiningDate(int row);   // "MaskEdBox6" .. "MaskEdBox10"
    static QString names(int row);         // "TxtAccion(10)" .. "TxtAccion(14)"
    static QString columnGroup(int group); // "fraSoc01" .. "fraSoc05"
};
