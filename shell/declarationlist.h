#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

struct Session;

// The lists of declarations of the current period and form number: saved
// declarations (CAB) and sent copies (HCAB), each joined with its
// contributor in CONT. A declaration whose contributor has no CONT row of
// document type 6 is not listed.
class DeclarationList
{
  public:
    enum class Source
    {
        Saved,         // DOC_ID_D, NOMBRE, PERIODO, FORMULARIO, ESTADO
        Sent,          // DOC_ID_D, NOMBRE, PERIODO, FORMULARIO, NORDEN, FEC_ENV, CONTROL, CORREL
        SavedForPrint, // DOC_ID_D, NOMBRE, PERIODO, FORMULARIO
    };

    // Column positions of a listed row.
    enum Column
    {
        Ruc = 0,
        Nombre = 1,
        Periodo = 2,
        Formulario = 3,
        Estado = 4, // saved list
        Norden = 4, // sent list
        FecEnv = 5,
        Control = 6,
        Correl = 7,
    };

    // The statement of a list. Users of type "0" see every contributor;
    // anyone else only the contributors whose CONT.USUARIO is his name,
    // which then enters as the last parameter.
    static QString sql(Source source, bool allContributors);
    static QVariantList params(const Session &s, bool allContributors);

    // What the state column shows for a saved declaration's ESTADO.
    enum class EstadoPicture
    {
        None,
        RedCross,
        Diskette
    };
    static EstadoPicture estadoPicture(const QVariant &estado);

    // FEC_ENV as shown in the grids, "dd/mm/yyyy".
    static QString fechaEnvio(const QVariant &fecEnv);

    // Items handed to the launchers, built from a listed row (values by
    // column position, as listed).
    static QVariantList itemsModificar(const QVariantList &row);
    static QVariantList itemsRegistrar(const QVariantList &row);
    static QVariantList itemsImprimir(const QVariantList &row, bool bHistorico);
};
