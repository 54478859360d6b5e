#pragma once

#include "dberror.h"
#include "tablerow.h"

#include <QSqlQuery>
#include <QString>

class Database;

// Stores box rows in DET through one statement prepared once, with the
// table's layout read once: a save writes a couple of hundred boxes, and
// preparing a lookup, an insert and an update for each (reading the layout
// again every time) cost several times what storing them does.
//
// A box the declaration does not hold yet is added; a box it holds (the
// same key, compared as the table compares it) keeps its row and key
// columns and gets the new value, kind and control code, as an edit of the
// row found would leave it.
class BoxRowWriter
{
  public:
    explicit BoxRowWriter(Database &db);
    BoxRowWriter(const BoxRowWriter &) = delete;
    BoxRowWriter &operator=(const BoxRowWriter &) = delete;

    // One box row with its control code over its leading six columns. The
    // first write reads the layout and prepares the statement; a failure
    // there fails every write.
    DbError write(const QString &ruc, const QString &periodo, const QString &formulario,
                  const QString &casilla, const QString &iValor, const QString &idCasilla);

  private:
    enum Column
    {
        DocIdD,
        TipDocD,
        Periodo,
        Formulario,
        Casilla,
        IValor,
        IdCasilla,
        CNumero,
        ColumnCount
    };

    DbError prepare();

    Database &m_db;
    TableRow m_row;                // DET's columns in the table's order
    int m_index[ColumnCount] = {}; // where each filled column stands in it
    QSqlQuery m_query;
    QVariantList m_bound; // the values the statement holds, by position
    bool m_prepared = false;
    DbError m_prepareError;
};
