#include "perdidalist.h"

#include "amountformat.h"
#include "expenselosshost.h"
#include "modfuncionesgenerales.h"
#include "session.h"

namespace {

const QString RecordSource = QStringLiteral(
    "SELECT Tip_doc_d, Doc_id_d, Periodo, Formulario, Anho, Importe FROM F935PTCEA "
    "WHERE DOC_ID_D = ? AND TIP_DOC_D = 6 AND PERIODO = ? AND FORMULARIO = ? ORDER BY ANHO");

// The loss amount as the editor receives it: the stored number as plain
// digits.
const QString StoredPattern = QStringLiteral("###########0");

// A stored value through a number pattern: a number as itself (never
// through its text, which may read "1e+15"), a text through formatText (a
// number written in it is formatted, any other text stays as stored).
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
    : ExpenseLossList(s, host, std::move(abreEditor), RecordSource, columns())
{}

void PerdidaList::cmdPerdidaClick(int index)
{
    switch (index) {
    case 0:
        m_s.gsRucAnexo = rucDeclaracion(m_host);
        m_s.gsAccionAnexo = QStringLiteral("0");
        abreEditor();
        break;
    case 1:
        if (currentRow() < 0) {
            pointerBack();
            return;
        }
        m_s.gsRucAnexo = rucDeclaracion(m_host);
        m_s.gsAccionAnexo = QStringLiteral("1");
        m_s.gsDatoAnexo1 = value(currentRow(), Anho).toString();
        m_s.gsDatoAnexo2 = formatValue(value(currentRow(), Importe), StoredPattern);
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
    openEditor();
    // Whatever the editor did, the form refreshes the sub-tab, which reads
    // the grid again in year order.
    m_host.sstab4GotFocus();
}

void PerdidaList::eliminar()
{
    if (!confirmaEliminar())
        return;
    const QString ruc = value(currentRow(), DocIdD).toString();
    const QString anho = value(currentRow(), Anho).toString();
    releaseRows();
    EjecutaSQL(m_s,
               QStringLiteral("DELETE FROM F935PTCEA WHERE DOC_ID_D = ? AND TIP_DOC_D = 6 "
                              "AND PERIODO = ? AND FORMULARIO = ? AND ANHO = ?"),
               {ruc, m_s.gsPeriodo, m_s.gsFormulario, anho});
    reRead();
}
