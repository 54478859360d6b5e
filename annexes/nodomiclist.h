#pragma once

#include <QList>
#include <QSqlQueryModel>
#include <QString>
#include <QVariantList>
#include <functional>

class ExpenseLossHost;
struct Session;

// The list of expenses with non-domiciled beneficiaries on the declaration
// form, without a screen: the grid grdGastos (fed from F935NODOMIC), its
// buttons cmdNoDomic and the two totals. The panel shows `model()`, reports
// the user's moves through rowColChange() and, after every call, shows
// currentRow() and the totals.
class NoDomicList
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

    struct GridColumn
    {
        QString caption;
        int widthTwips = 0;
        bool hidden = false;
    };
    static QList<GridColumn> columns();

    // Opens the editor frmNoDomic modally; returns when it has closed.
    using Opener = std::function<void()>;

    NoDomicList(Session &s, ExpenseLossHost &host, Opener abreEditor);

    QSqlQueryModel *model() { return &m_model; }
    int rowCount() const { return m_model.rowCount(); }
    // A cell as the grid shows it (Null as an empty text).
    QString cell(int row, int column) const;

    // The sub-tab has become current: the record source takes the
    // declaration's rows (RUC as the form's mode tells) and is read again.
    void consulta();
    // Reads the record source again (empty until consulta() first ran);
    // the first row becomes current and the row-change event runs.
    void reRead();

    // The row-change event of the grid (its current row or column changed,
    // also after every re-read): the totals are computed again and the
    // declaration is marked changed.
    void rowColChange(int row);
    int currentRow() const { return m_current; }

    // txtTotalNoSujeto and txtTotalSujeto: the sums of the declaration's
    // amounts, "###,###,###,##0"; empty without rows.
    QString txtTotalNoSujeto() const { return m_totalNoSujeto; }
    QString txtTotalSujeto() const { return m_totalSujeto; }

    // The buttons: 0 "&Nuevo", 1 "&Modificar", 2 "&Eliminar".
    void cmdNoDomicClick(int index);

  private:
    void nuevo();
    void modificar();
    void eliminar();
    void totales();
    void pointerBack();

    Session &m_s;
    ExpenseLossHost &m_host;
    Opener m_abreEditor;
    QSqlQueryModel m_model;
    bool m_hasSource = false;
    QVariantList m_sourceParams;
    int m_current = -1;
    QString m_totalNoSujeto;
    QString m_totalSujeto;
};
