/*
 * Holds a grid's query model and current row without any widget. consulta fixes the RUC, period
 * and form as query parameters, and reRead loads the record source with them and applies the
 * captions. Every read ends in rowColChange, which clamps the row, runs the subclass hook and
 * marks the declaration changed. A delete goes through confirmaEliminar, then releaseRows.
 */
#include "expenselosslist.h"

#include "expenselosshost.h"
#include "gridquery.h"
#include "modfuncionesgenerales.h"
#include "session.h"

#include <QSqlRecord>

ExpenseLossList::ExpenseLossList(Session &s, ExpenseLossHost &host, Opener abreEditor,
                                 QString recordSource, QList<GridColumn> columns)
    : m_s(s), m_host(host), m_abreEditor(std::move(abreEditor)),
      m_recordSource(std::move(recordSource)), m_columns(std::move(columns))
{}

QVariant ExpenseLossList::value(int row, int column) const
{
    // A row out of range, including -1, gives an invalid QVariant instead of reading the model.
    if (row < 0 || row >= m_model.rowCount())
        return {};
    return m_model.record(row).value(column);
}

void ExpenseLossList::consulta()
{
    m_sourceParams = {rucDeclaracion(m_host), m_s.gsPeriodo, m_s.gsFormulario};
    m_hasSource = true;
    reRead();
}

void ExpenseLossList::reRead()
{
    // Before the first consulta there are no parameters, so the model is left as it is and only
    // the row change runs.
    if (m_hasSource) {
        const DbError e = loadGridQuery(m_s.gdbBase, m_model, m_recordSource, m_sourceParams);
        if (e.isError())
            showSqlError(m_s, e);
        // Captions go only to columns that are both described and present; extra columns keep the
        // query's names.
        for (int i = 0; i < m_columns.size() && i < m_model.columnCount(); ++i)
            m_model.setHeaderData(i, Qt::Horizontal, m_columns.at(i).caption);
    }
    // Moving to the first row after the read is a row change; an empty
    // list runs it the same way.
    rowColChange(m_model.rowCount() > 0 ? 0 : -1);
}

void ExpenseLossList::rowColChange(int row)
{
    // Any row outside the model becomes -1: no current row.
    m_current = row >= 0 && row < m_model.rowCount() ? row : -1;
    rowChanged();
    m_host.marcaCambio();
}

void ExpenseLossList::openEditor()
{
    if (m_abreEditor)
        m_abreEditor();
}

void ExpenseLossList::pointerBack()
{
    if (m_s.busy)
        m_s.busy->setBusy(false);
}

bool ExpenseLossList::confirmaEliminar()
{
    if (m_current < 0) {
        pointerBack();
        return false;
    }
    const MessageSink::Answer answer =
        m_s.messages ? m_s.messages->show(QStringLiteral("¿Confirma que va a eliminar?"),
                                          m_host.caption(), MessageSink::Icon::Question,
                                          MessageSink::Buttons::YesNo, MessageSink::Answer::No)
                     : MessageSink::Answer::No;
    if (answer != MessageSink::Answer::Yes) {
        pointerBack();
        return false;
    }
    return true;
}

void ExpenseLossList::releaseRows()
{
    releaseGridQuery(m_model);
}
