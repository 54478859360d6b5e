#pragma once

#include <QString>

struct Session;

// The rules of the location dialog frmUbigeo, which hands the geographic
// code of the fiscal domicile back to the declaration form through the
// session's gsZona (read at load) and gsUbigeo (read at load, written on
// "&Aceptar").
class UbigeoChoice
{
  public:
    // The region mask of a zone: "1000000000" zone 1, "0100000000" zone 2;
    // empty for any other zone, which selects no region.
    static QString mascaraZona(const QString &gsZona);

    // "&Aceptar" with the picker's code: gsUbigeo takes the code; an empty
    // code shows message 39 (critical, titled with the dialog's title) and
    // the dialog stays open. True when the dialog may close.
    static bool aceptar(Session &s, const QString &codigoubigeo, const QString &titulo);
};
