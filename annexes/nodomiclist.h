#pragma once

#include "expenselosslist.h"

// The list of expenses with non-domiciled beneficiaries on the declaration
// form, without a screen: the grid grdGastos (fed from F935NODOMIC), its
// buttons cmdNoDomic and the two totals. The panel shows `model()`, reports
// the user's moves through rowColChange() and, after every call, shows
// currentRow() and the totals.
class NoDomicList : public ExpenseLossList
{
  public:
    // The grid's columns, in this order.
    enum Column
    {
        Beneficiario,
        Pais,
        Direccion,
        TipoDoc,
        NroDoc,
        NoRetencion,
        Retencion,
        MtoRetenido,
        CodPais, // the country code, hidden
        ColumnCount
    };

    static QList<GridColumn> columns();

    // Opens the editor frmNoDomic.
    NoDomicList(Session &s, ExpenseLossHost &host, Opener abreEditor);

    // A cell as the grid shows it (Null as an empty text).
    QString cell(int row, int column) const;

    // txtTotalNoSujeto and txtTotalSujeto: the sums of the declaration's
    // amounts, "###,###,###,##0"; empty without rows. The row-change event
    // computes them again.
    QString txtTotalNoSujeto() const { return m_totalNoSujeto; }
    QString txtTotalSujeto() const { return m_totalSujeto; }

    // The buttons: 0 "&Nuevo", 1 "&Modificar", 2 "&Eliminar".
    void cmdNoDomicClick(int index);

  protected:
    void rowChanged() override { totales(); }

  private:
    void nuevo();
    void modificar();
    void eliminar();
    void totales();

    QString m_totalNoSujeto;
    QString m_totalSujeto;
};
