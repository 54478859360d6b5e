#pragma once

#include "expenselosslist.h"

// The list of prior-year tax losses on the declaration form, without a
// screen: the grid grdPerdidaTributaria (fed from F935PTCEA in year order)
// and its buttons cmdPerdida. The panel shows `model()`, reports the user's
// moves through rowColChange() and shows currentRow() after every call.
class PerdidaList : public ExpenseLossList
{
  public:
    // The grid's columns, in this order; the first four are hidden.
    enum Column
    {
        TipDocD,
        DocIdD,
        Periodo,
        Formulario,
        Anho,
        Importe,
        ColumnCount
    };

    static QList<GridColumn> columns();

    // A cell as the grid shows it: the amount through its number format
    // (so an amount of 0 shows empty), Null as an empty text.
    static QString display(int column, const QVariant &value);

    // Opens the editor frmPerdidaEjercAnt.
    PerdidaList(Session &s, ExpenseLossHost &host, Opener abreEditor);

    // The buttons: 0 "&Nuevo", 1 "&Modificar", 2 "&Eliminar".
    void cmdPerdidaClick(int index);

  private:
    void abreEditor();
    void eliminar();
};
