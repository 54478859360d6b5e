/*
 * Drives the asset-type list of the reinvestment dialog. Every button action ends in read, which
 * reloads the model, selects row 0 or no row, recomputes the total from the AssetValorAcog column
 * and emits changed. m_nTotal is always the amount of the total text shown, so salir checks what
 * the user sees against the box-110 cap before returning it in sRetorno.
 */
#include "reinvestmentrules.h"

#include "amountformat.h"
#include "gridquery.h"
#include "modfuncionesgenerales.h"
#include "session.h"

ReinvestmentRules::ReinvestmentRules(Session &s, AbreBienes abreBienes, QObject *parent)
    : QObject(parent), m_s(s), m_abreBienes(std::move(abreBienes))
{}

qint64 ReinvestmentRules::cap(const QString &sTotMax)
{
    return AmountFormat::amount(sTotMax);
}

QString ReinvestmentRules::capMessage(const QString &sTotMax)
{
    return QStringLiteral("El total del monto por reinversiones no puede ser mayor a la Renta Neta "
                          "Imponible : ") +
           sTotMax + QStringLiteral(" (Cas. 110).");
}

void ReinvestmentRules::load()
{
    read(false);
}

void ReinvestmentRules::read(bool showEmptyTotal)
{
    BusyScope busy(m_s.busy);
    ReinvestmentTable table(m_s, sRuc);
    const DbError e = table.loadAssetTypes(m_model);
    if (e.isError()) {
        // The total stays as shown: a list that could not be read is not
        // an empty one, and box 112 must not take a total of 0 from it.
        m_gridEnabled = false;
        m_current = -1;
        showSqlError(m_s, e);
        emit changed();
        return;
    }
    const int rows = m_model.rowCount();
    m_gridEnabled = rows > 0;
    m_current = rows > 0 ? 0 : -1;
    // The first load leaves the total as it was for an empty list. Later refreshes write "0", so
    // deleting the last type clears the box.
    if (rows > 0 || showEmptyTotal) {
        double sum = 0;
        for (int r = 0; r < rows; ++r)
            sum += m_model.index(r, ReinvestmentTable::AssetValorAcog).data().toDouble();
        m_txtTotReinv = AmountFormat::format(sum, AmountFormat::Plain);
    }
    // The total is always the amount the box shows, in whole soles.
    m_nTotal = AmountFormat::amount(m_txtTotReinv);
    emit changed();
}

void ReinvestmentRules::setCurrentRow(int row)
{
    // Out-of-range rows, such as -1 or rowCount, become -1, and then modificar and eliminar do
    // nothing.
    m_current = row >= 0 && row < m_model.rowCount() ? row : -1;
}

QString ReinvestmentRules::currentCodBien() const
{
    if (m_current < 0 || m_current >= m_model.rowCount())
        return {};
    return m_model.index(m_current, ReinvestmentTable::AssetCodBien).data().toString();
}

void ReinvestmentRules::nuevo()
{
    // A sent copy adds nothing. Otherwise the list is read again once the suppliers dialog
    // returns, whatever the user did in it.
    if (!nuevoEnabled())
        return;
    if (m_abreBienes)
        m_abreBienes(0, QString());
    read(true);
}

void ReinvestmentRules::modificar()
{
    if (m_current < 0)
        return;
    const QString codBien = currentCodBien();
    if (m_abreBienes)
        m_abreBienes(1, codBien);
    read(true);
}

void ReinvestmentRules::eliminar()
{
    if (!eliminarEnabled() || m_current < 0)
        return;
    const QString codBien = currentCodBien();
    // Without a message sink the answer is No, so nothing is deleted; the list is read again
    // either way.
    const auto answer =
        m_s.messages
            ? m_s.messages->show(
                  QStringLiteral("¿Está seguro de eliminar todos los datos de este tipo de bien?"),
                  caption(), MessageSink::Icon::Question, MessageSink::Buttons::YesNo,
                  MessageSink::Answer::Yes)
            : MessageSink::Answer::No;
    if (answer == MessageSink::Answer::Yes) {
        // The grid lets go of its reading statement before the delete.
        releaseGridQuery(m_model);
        ReinvestmentTable(m_s, sRuc).deleteAssetType(codBien);
    }
    read(true);
}

bool ReinvestmentRules::salir()
{
    // A sent copy always closes. Otherwise a total of 12000 against sTotMax "10,000" (a cap of
    // 10000) is refused and the dialog stays open.
    if (!bHistorico && m_nTotal > cap(sTotMax)) {
        if (m_s.messages) {
            m_s.messages->show(capMessage(sTotMax), caption(), MessageSink::Icon::Critical);
        }
        return false;
    }
    m_sRetorno = AmountFormat::format(m_nTotal, AmountFormat::Plain);
    // On closing, the grid's query is released and the grid is disabled before the caller reads
    // sRetorno.
    releaseGridQuery(m_model);
    m_gridEnabled = false;
    m_current = -1;
    emit changed();
    return true;
}
