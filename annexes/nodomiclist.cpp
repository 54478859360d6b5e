/*
 * Feeds the grid with the declaration's F935NODOMIC rows and carries out the actions of its
 * buttons. Nuevo and Modificar put the hand-over values in the session, open the editor through
 * the opener, then read the grid again. Eliminar deletes the current row by its document type and
 * number. On each row change the two totals are recomputed by a separate sum query, which counts
 * rows that the grid's join leaves out.
 */
#include "nodomiclist.h"

#include "amountformat.h"
#include "expenselosshost.h"
#include "modfuncionesgenerales.h"
#include "session.h"

namespace {

// The declaration's rows with SEMANA 0, with the country's name from list
// 976 (characters 1-30). The inner join leaves out a row whose country has
// no entry in the list; the totals still count it.
const QString RecordSource = QStringLiteral(
    "SELECT N.beneficiario AS Beneficiario, substr(P.Funcion, 1, 30) AS PAIS, N.direccion, "
    "N.tipo_doc, N.nro_doc, N.No_retencion, N.retencion, N.mto_retenido, N.cod_pais "
    "FROM F935NODOMIC N INNER JOIN PARAM P ON P.Numero = '976' AND P.Argumento = N.cod_pais "
    "WHERE N.DOC_ID_D = ? AND N.TIP_DOC_D = 6 AND N.PERIODO = ? AND N.FORMULARIO = ? "
    "AND N.SEMANA = 0 "
    "ORDER BY N.beneficiario COLLATE NOCASE, N.rowid");

// An empty table sums to Null, which gives an empty text. An integer sum is formatted as an
// integer; any other sum, such as a real one, goes through the double overload.
QString totalText(const QVariant &sum)
{
    if (sum.isNull())
        return {};
    if (sum.typeId() == QMetaType::LongLong || sum.typeId() == QMetaType::Int)
        return AmountFormat::format(qint64(sum.toLongLong()), AmountFormat::Plain);
    return AmountFormat::format(sum.toDouble(), AmountFormat::Plain);
}

} // namespace

QList<NoDomicList::GridColumn> NoDomicList::columns()
{
    return {
        {QStringLiteral("Beneficiario"), 5609, false},
        {QStringLiteral("País"), 3651, false},
        {QStringLiteral("Dirección"), 4604, false},
        {QStringLiteral("Tipo de Doc."), 2725, false},
        {QStringLiteral("Nro. Documento"), 2725, false},
        {QStringLiteral("Gastos y/o costo anual (sólo mayores a S/. 8,700). No sujeto a "
                        "retención S/."),
         3493, false},
        {QStringLiteral("Gastos y/o costo anual (sólo mayores a S/. 8,700). Sujeto a "
                        "retención S/."),
         3545, false},
        {QStringLiteral("Monto Retenido"), 3122, false},
        {QStringLiteral("País"), 0, true},
    };
}

NoDomicList::NoDomicList(Session &s, ExpenseLossHost &host, Opener abreEditor)
    : ExpenseLossList(s, host, std::move(abreEditor), RecordSource, columns())
{}

// A Null cell becomes an empty text instead of whatever QVariant::toString gives for it.
QString NoDomicList::cell(int row, int column) const
{
    const QVariant v = value(row, column);
    return v.isNull() ? QString() : v.toString();
}

void NoDomicList::totales()
{
    // The totals are cleared first, so a failed query leaves both boxes empty instead of showing
    // stale sums.
    m_totalNoSujeto.clear();
    m_totalSujeto.clear();
    DbError e;
    // The "* 1" turns stored amount texts into numbers before they are summed. The declaration's
    // RUC comes from the host, not from gsRucAnexo.
    QSqlQuery q = m_s.gdbBase.select(
        QStringLiteral("SELECT sum(No_retencion * 1) AS NoRetencion, sum(Retencion * 1) AS "
                       "SiRetencion FROM F935NODOMIC WHERE TIP_DOC_D = 6 AND DOC_ID_D = ? "
                       "AND PERIODO = ? AND FORMULARIO = ? AND SEMANA = 0"),
        {rucDeclaracion(m_host), m_s.gsPeriodo, m_s.gsFormulario}, &e);
    if (e.isError()) {
        showSqlError(m_s, e);
        return;
    }
    if (q.next()) {
        m_totalNoSujeto = totalText(q.value(0));
        m_totalSujeto = totalText(q.value(1));
    }
}

// Any index other than 0, 1 or 2 is ignored.
void NoDomicList::cmdNoDomicClick(int index)
{
    switch (index) {
    case 0:
        nuevo();
        break;
    case 1:
        modificar();
        break;
    case 2:
        eliminar();
        break;
    default:
        break;
    }
}

void NoDomicList::nuevo()
{
    // The hand-over values are set before openEditor because the editor reads them when it is
    // created; reRead then shows whatever it wrote.
    m_s.gsRucAnexo = rucDeclaracion(m_host);
    m_s.gsAccionAnexo = QStringLiteral("0");
    openEditor();
    reRead();
}

void NoDomicList::modificar()
{
    // With no current row the editor is not opened; pointerBack runs instead.
    if (currentRow() < 0) {
        pointerBack();
        return;
    }
    m_s.gsRucAnexo = rucDeclaracion(m_host);
    m_s.gsAccionAnexo = QStringLiteral("1");
    // TipoDoc and NroDoc become the key that the editor's modificar searches by; the other cells
    // only fill its inputs.
    m_s.gsDatoAnexo1 = cell(currentRow(), TipoDoc);
    m_s.gsDatoAnexo2 = cell(currentRow(), NroDoc);
    m_s.gsDatoAnexo3 = cell(currentRow(), Beneficiario);
    m_s.gsDatoAnexo4 = cell(currentRow(), CodPais);
    m_s.gsDatoAnexo5 = cell(currentRow(), Direccion);
    m_s.gsDatoAnexo6 = cell(currentRow(), NoRetencion);
    m_s.gsDatoAnexo7 = cell(currentRow(), Retencion);
    m_s.gsDatoAnexo8 = cell(currentRow(), MtoRetenido);
    openEditor();
    reRead();
}

void NoDomicList::eliminar()
{
    m_s.gsRucAnexo = rucDeclaracion(m_host);
    if (!confirmaEliminar())
        return;
    // The key is taken from the grid before releaseRows, and the DELETE matches exactly that type
    // and number with SEMANA 0.
    const QString tipoDoc = cell(currentRow(), TipoDoc);
    const QString nroDoc = cell(currentRow(), NroDoc);
    releaseRows();
    EjecutaSQL(m_s,
               QStringLiteral("DELETE FROM F935NODOMIC WHERE DOC_ID_D = ? AND TIP_DOC_D = 6 "
                              "AND PERIODO = ? AND FORMULARIO = ? AND SEMANA = 0 "
                              "AND TIPO_DOC = ? AND NRO_DOC = ?"),
               {m_s.gsRucAnexo, m_s.gsPeriodo, m_s.gsFormulario, tipoDoc, nroDoc});
    reRead();
}
