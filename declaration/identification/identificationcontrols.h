#pragma once

#include <QString>

// Names of the identification and complementary controls the rules reach
// by row or kind.
class IdentificationControls
{
  public:
    // Text of an untouched masked date box.
    static inline const QString EmptyDate = QStringLiteral("__/__/____");

    // Text and date boxes: an answer that opens one also whitens it, one
    // that closes it greys it.
    static bool isTextBox(const QString &name);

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
