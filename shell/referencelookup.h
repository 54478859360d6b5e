#pragma once

#include "dberror.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

// The reference lists shown by the lookup dialogs, read from PARAM.
class QSqlQueryModel;
struct Session;

class ReferenceLookup
{
  public:
    enum class Kind
    {
        PriceIndex, // list 975, the months of 2001
        Banks,      // list 004, without the entry "00"
        Countries,  // list 976, by name
        Uit,        // list 404, highest key first
    };

    // The list of the parameter dialog's mode (giOpcion 1, 2, 3); false for
    // any other mode, which shows no list.
    static bool kindForOpcion(int giOpcion, Kind *kind);

    static QString title(Kind kind);
    static QStringList captions(Kind kind);
    static QString sql(Kind kind);
    static QVariantList params(Kind kind);

    // Runs the list into a grid's model with its column captions; the
    // statement text goes to gsSql.
    static DbError load(Session &s, Kind kind, QSqlQueryModel &model);

    // The price index dialog's "Mes" column: the key "mmyyyy" as a number
    // through "0#/####" (January 2001 shows 01/2001).
    static QString formatMes(const QVariant &peri);
    // Its "Número Indice" column: the index through "##.000", rounded half
    // away from zero at the third decimal.
    static QString formatIndice(const QVariant &factor);
    // The UIT list's "Valor": the number as read, its whole part grouped by
    // thousands with "," ("3,000", "2,900.5").
    static QString formatValor(const QVariant &valor);
    // Whether a column of a list holds numbers (shown right-aligned): the
    // price index and the UIT value.
    static bool isNumber(Kind kind, int column);
};
