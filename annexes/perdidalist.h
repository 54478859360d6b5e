#pragma once

#include <QList>
#include <QSqlQueryModel>
#include <QString>
#include <QVariantList>
#include <functional>

class ExpenseLossHost;
struct Session;

// The list of prior-year tax losses on the declaration form, without a
// screen: the grid grdPerdidaTributaria (fed from F935PTCEA in year order)
// and its buttons cmdPerdida. The panel shows `model()`, reports the user's
// moves through rowColChange() and shows currentRow() after every call.
class PerdidaList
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

    struct GridColumn
    {
        QString caption;
        int widthTwips = 0;
        bool hidden = false;
        QString format; // number format of the shown value; empty: as stored
    };
    static QList<GridColumn> columns();

    // A cell as the grid shows it: the amount through its number format
    // (so an amount of 0 shows empty), Null as an empty text.
    static QString display(int column, const QVariant &value);

    // Opens the editor frmPerdidaEjercAnt modally; returns when it closed.
    using Opener = std::function<void()>;

    PerdidaList(Session &s, ExpenseLossHost &host, Opener abreEditor);

    QSqlQueryModel *model() { return &m_model; }
    int rowCount() const { return m_model.rowCount(); }
    QVariant value(int row, int column) const;

    // The sub-tab has become current: the record source takes the
    // declaration's rows (RUC as the form's mode tells) and is read again.
    void consulta();
    // Reads the record source again (empty until consulta() first ran);
    // the first row becomes current and the row-change event runs.
    void reRead();

    // The row-change event (current row or column changed, also after every
    // re-read): marks the declaration changed.
    void rowColChange(int row);
    int currentRow() const { return m_current; }

    // The buttons: 0 "&Nuevo", 1 "&Modificar", 2 "&Eliminar".
    void cmdPerdidaClick(int index);

  private:
    void abreEditor();
    void eliminar();
    void pointerBack();

    Session &m_s;
    ExpenseLossHost &m_host;
    Opener m_abreEditor;
    QSqlQueryModel m_model;
    bool m_hasSource = false;
    QVariantList m_sourceParams;
    int m_current = -1;
};
