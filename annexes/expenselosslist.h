#pragma once

#include <QList>
#include <QSqlQueryModel>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>

class ExpenseLossHost;
struct Session;

// What the lists of non-domiciled expenses and prior-year losses on the
// declaration form share, without a screen: the declaration's rows read
// into `model()` with the grid's captions, the current row kept by the
// row-change event, and the confirmation before a row is deleted.
class ExpenseLossList
{
  public:
    struct GridColumn
    {
        QString caption;
        int widthTwips = 0;
        bool hidden = false;
        QString format = {}; // number format of the shown value; empty: as stored
    };

    // Opens the list's editor modally; returns when it has closed.
    using Opener = std::function<void()>;

    virtual ~ExpenseLossList() = default;
    ExpenseLossList(const ExpenseLossList &) = delete;
    ExpenseLossList &operator=(const ExpenseLossList &) = delete;

    QSqlQueryModel *model() { return &m_model; }
    int rowCount() const { return m_model.rowCount(); }
    QVariant value(int row, int column) const;
    const QList<GridColumn> &gridColumns() const { return m_columns; }

    // The sub-tab has become current: the record source takes the
    // declaration's rows (RUC as the form's mode tells) and is read again.
    void consulta();
    // Reads the record source again (empty until consulta() first ran);
    // the first row becomes current and the row-change event runs.
    void reRead();

    // The row-change event of the grid (its current row or column changed,
    // also after every re-read): marks the declaration changed.
    void rowColChange(int row);
    int currentRow() const { return m_current; }

  protected:
    // `recordSource` takes the declaration's RUC, period and form.
    ExpenseLossList(Session &s, ExpenseLossHost &host, Opener abreEditor, QString recordSource,
                    QList<GridColumn> columns);

    // What else the row-change event does, before the declaration is
    // marked changed.
    virtual void rowChanged() {}

    void openEditor();
    void pointerBack();
    // With a current row, asks "¿Confirma que va a eliminar?"; true on Yes.
    // Otherwise the pointer comes back and nothing is deleted.
    bool confirmaEliminar();
    // The grid lets go of its reading statement (and its rows) before a
    // delete runs; the row's key is read before.
    void releaseRows();

    Session &m_s;
    ExpenseLossHost &m_host;

  private:
    Opener m_abreEditor;
    QString m_recordSource;
    QList<GridColumn> m_columns;
    QSqlQueryModel m_model;
    bool m_hasSource = false;
    QVariantList m_sourceParams;
    int m_current = -1;
};
