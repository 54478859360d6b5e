#include "perdidalist.h"

#include "amountformat.h"
#include "expenselosshost.h"
#include "gridquery.h"
#include "modfuncionesgenerales.h"
#include "session.h"

#include <QSqlRecord>

namespace {

const QString RecordSource = QStringLiteral(
    "SELECT Tip_doc_d, Doc_id_d, Periodo, Formulario, Anho, Importe FROM F935PTCEA "
    "WHERE DOC_ID_D = ? AND TIP_DOC_D = 6 AND PERIODO = ? AND FORMULARIO = ? ORDER BY ANHO");

// The loss amount as the editor receives it: the stored number as plain
// digits.
const QString StoredPattern = QStringLiteral("###########0");

// A stored value through a number pattern: a number as itself (never
// through its text, which may read "1e+15"), a text as the original
// formatted a text.
QString formatValue(const QVariant &value, const QString &pattern)
{
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        return AmountFormat::format(qint64(value.toLongLong()), pattern);
    case QMetaType::Double:
        return AmountFormat::format(value.toDouble(), pattern);
    default:
        return AmountFormat::formatText(value.toString(), pattern);
    }
}

} // namespace

QList<PerdidaList::GridColumn> PerdidaList::columns()
{
    return {
        {QStringLiteral("Tip_doc_d"), 0, true, {}},
        {QStringLiteral("Doc_id_d"), 0, true, {}},
        {QStringLiteral("Periodo"), 0, true, {}},
        {QStringLiteral("Formulario"), 0, true, {}},
        {QStringLiteral("Año"), 1720, false, {}},
        {QStringLiteral("Detalle de la Pérdida"), 4974, false, QStringLiteral("###,###,###,###")},
    };
}

QString PerdidaList::display(int column, const QVariant &value)
{
    if (value.isNull())
        return {};
    const QString format =
        column >= 0 && column < ColumnCount ? columns().at(column).format : QString();
    if (format.isEmpty())
        return value.toString();
    return formatValue(value, format);
}

PerdidaList::PerdidaList(Session &s, ExpenseLossHost &host, Opener abreEditor)
    : m_s(s), m_host(host), m_abreEditor(std::move(abreEditor))
{}

QVariant PerdidaList::value(int row, int column) const
{
    if (row < 0 || row >= m_model.rowCount())
        return {};
    return m_model.record(row).value(column);
}

void PerdidaList::consulta()
{
    m_sourceParams = {rucDeclaracion(m_host), m_s.gsPeriodo, m_s.gsFormulario};
    m_hasSource = true;
    reRead();
}

void PerdidaList::reRead()
{
    if (m_hasSource) {
        const DbError e = loadGridQuery(m_s.gdbBase, m_model, RecordSource, m_sourceParams);
        if (e.isError())
            showSqlError(m_s, e);
        const QList<GridColumn> grid = columns();
        for (int i = 0; i < grid.size() && i < m_model.columnCount(); ++i)
            m_model.setHeaderData(i, Qt::Horizontal, grid.at(i).caption);
    }
    rowColChange(m_model.rowCount() > 0 ? 0 : -1);
}

void PerdidaList::rowColChange(int row)
{
    m_current = row >= 0 && row < m_model.rowCount() ? row : -1;
    m_host.marcaCambio();
}

void PerdidaList::cmdPerdidaClick(int index)
{
    switch (index) {
    case 0:
        m_s.gsRucAnexo = rucDeclaracion(m_host);
        m_s.gsAccionAnexo = QStringLiteral("0");
        abreEditor();
        break;
    case 1:
        if (m_current < 0) {
            pointerBack();
            return;
        }
        m_s.gsRucAnexo = rucDeclaracion(m_host);
        m_s.gsAccionAnexo = QStringLiteral("1");
        m_s.gsDatoAnexo1 = value(m_current, Anho).toString();
        m_s.gsDatoAnexo2 = formatValue(value(m_current, Importe), StoredPattern);
        abreEditor();
        break;
    case 2:
        eliminar();
        break;
    default:
        break;
    }
}

void PerdidaList::abreEditor()
{
    if (m_abreEditor)
        m_abreEditor();
    // Whatever the editor did, the form refreshes the sub-tab, which reads
    // the grid again in year order.
    m_host.sstab4GotFocus();
}

void PerdidaList::pointerBack()
{
    if (m_s.busy)
        m_s.busy->setBusy(false);
}

void PerdidaList::eliminar()
{
    if (m_current < 0) {
        pointerBack();
        return;
    }
    const MessageSink::Answer answer =
        m_s.messages ? m_s.messages->show(QStringLiteral("¿Confirma que va a eliminar?"),
                                          m_host.caption(), MessageSink::Icon::Question,
                                          MessageSink::Buttons::YesNo, MessageSink::Answer::No)
                     : MessageSink::Answer::No;
    if (answer != MessageSink::Answer::Yes) {
        pointerBack();
        return;
    }
    const QString ruc = value(m_current, DocIdD).toString();
    const QString anho = value(m_current, Anho).toString();
    // The grid lets go of its reading statement before the delete runs.
    releaseGridQuery(m_model);
    EjecutaSQL(m_s,
               QStringLiteral("DELETE FROM F935PTCEA WHERE DOC_ID_D = ? AND TIP_DOC_D = 6 "
                              "AND PERIODO = ? AND FORMULARIO = ? AND ANHO = ?"),
               {ruc, m_s.gsPeriodo, m_s.gsFormulario, anho});
    reRead();
}
