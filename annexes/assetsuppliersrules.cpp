/*
 * Screenless logic of the suppliers window for one asset type: the type list, a grid model of that
 * type's suppliers with two totals, and the Nuevo, Modificar, Eliminar and Salir actions. Choosing
 * a type, by the user or by code, rereads the model and totals. Nuevo and Modificar open the
 * supplier editor through the callback and Eliminar deletes the row; each then rereads. changed()
 * tells the window to show the state again. The public properties must be set before load(), which
 * fills the list and, for iAccion 1, selects sActivoFijo and locks the list.
 */
#include "assetsuppliersrules.h"

#include "amountformat.h"
#include "gridquery.h"
#include "itemtext.h"
#include "modcombo.h"
#include "modfuncionesgenerales.h"
#include "session.h"

AssetSuppliersRules::AssetSuppliersRules(Session &s, AbreProveedor abreProveedor, QObject *parent)
    : QObject(parent), m_s(s), m_abreProveedor(std::move(abreProveedor))
{
    // Every selection of the list, by the user or by code, chooses a type.
    connect(&m_types, &ItemList::selected, this, [this] { typeChosenByUser(); });
}

// Worked cases: 8 named third parties give Supplier, so a ninth may still be named. With 9 named
// third parties and the own row, 9 other rows give OtherSuppliers and 10 give Refused.
AssetSuppliersRules::NewRow AssetSuppliersRules::kindOfNewRow(int namedThirdParties, bool ownRow,
                                                              int rowsBesidesOwn)
{
    if (namedThirdParties <= 8)
        return NewRow::Supplier;
    // Without the declarant's own row the editor decides: it takes the own
    // row at any count and a third party only below the limit.
    if (!ownRow)
        return NewRow::Supplier;
    if (rowsBesidesOwn >= 10)
        return NewRow::Refused;
    return NewRow::OtherSuppliers;
}

// Refused has no code and yields an empty text; nuevo never passes it.
QString AssetSuppliersRules::tipoIngreso(NewRow kind)
{
    switch (kind) {
    case NewRow::Supplier:
        return QStringLiteral("PROV");
    case NewRow::OtherSuppliers:
        return QStringLiteral("OTRO");
    case NewRow::Refused:
        break;
    }
    return {};
}

void AssetSuppliersRules::load()
{
    // A failed fill is reported but loading goes on, and the window is still told to refresh.
    const DbError e =
        CargaComboParam(m_s, m_types, QStringLiteral("910"), QStringLiteral("*"), 40, 1, false);
    if (e.isError())
        showSqlError(m_s, e);
    if (iAccion == 1) {
        // Selecting the item emits selected, so this also reads that type's suppliers before the
        // list is locked.
        UbicaCombo(m_types, sActivoFijo, 2);
        m_typeListEnabled = false;
    }
    emit changed();
}

QString AssetSuppliersRules::codBien() const
{
    return ItemText::mid(m_types.currentText(), 1, 2);
}

bool AssetSuppliersRules::typeChosen() const
{
    return !m_types.currentText().isEmpty();
}

void AssetSuppliersRules::typeChosenByUser()
{
    m_txtDesActivoFijo = ItemText::parameterText(m_types.currentText());
    read(true);
}

void AssetSuppliersRules::read(bool decimals)
{
    // The suppliers are reloaded into the model; the grid state, the current row and the totals
    // all follow from the new row count.
    BusyScope busy(m_s.busy);
    const DbError e = ReinvestmentTable(m_s, sRuc).loadSuppliers(m_model, codBien());
    const int rows = m_model.rowCount();
    m_gridEnabled = rows > 0;
    m_current = rows > 0 ? 0 : -1;
    if (rows > 0) {
        double sum = 0;
        for (int r = 0; r < rows; ++r) {
            // The benefit total sums the leading number of each row's SupplierMtoAcogim text, and
            // the second total is just the row count as text.
            sum += AmountFormat::leadingNumber(
                m_model.index(r, ReinvestmentTable::SupplierMtoAcogim).data().toString());
        }
        m_txtTotValAdqui = AmountFormat::format(sum, decimals ? QStringLiteral("###,###,###,##0.00")
                                                              : AmountFormat::Plain);
        m_txtTotAdqui = QString::number(rows);
    } else {
        m_txtTotValAdqui.clear();
        m_txtTotAdqui.clear();
    }
    // A read error is shown after the state is updated, and changed() still follows.
    if (e.isError())
        showSqlError(m_s, e);
    emit changed();
}

void AssetSuppliersRules::setCurrentRow(int row)
{
    // An out-of-range row becomes -1, and then Modificar and Eliminar only reread.
    m_current = row >= 0 && row < m_model.rowCount() ? row : -1;
}

void AssetSuppliersRules::nuevo()
{
    if (!nuevoEnabled())
        return;
    if (!typeChosen()) {
        if (m_s.messages) {
            m_s.messages->show(QStringLiteral("Debe seleccionar el tipo de activo fijo"), caption(),
                               MessageSink::Icon::Critical);
        }
        return;
    }
    const QString code = codBien();
    ReinvestmentTable table(m_s, sRuc);
    DbError e;
    // Each lookup runs only if the one before succeeded, so any failure leaves besides empty,
    // shows the error and rereads.
    const auto named = table.otherRows(code, false, &e);
    const auto own = named ? table.hasOwnRow(code, &e) : std::nullopt;
    const auto besides = own ? table.otherRows(code, true, &e) : std::nullopt;
    if (!besides) {
        showSqlError(m_s, e);
        read(false);
        return;
    }
    const NewRow kind = kindOfNewRow(*named, *own, *besides);
    if (kind == NewRow::Refused) {
        if (m_s.messages) {
            m_s.messages->show(QStringLiteral("Ya ingresó el número máximo de proveedores."),
                               caption(), MessageSink::Icon::Critical);
        }
    } else if (m_abreProveedor) {
        // A new row is opened with no document, and its kind's code tells the editor what to add.
        m_abreProveedor(0, m_types.currentText(), 0, QString(), tipoIngreso(kind));
    }
    read(false);
}

void AssetSuppliersRules::modificar()
{
    if (!typeChosen()) {
        if (m_s.messages) {
            m_s.messages->show(QStringLiteral("Debe seleccionar el tipo de activo fijo"), caption(),
                               MessageSink::Icon::Critical);
        }
        return;
    }
    if (m_current >= 0) {
        const auto value = [this](int column) { return m_model.index(m_current, column).data(); };
        const QString docIdProv = value(ReinvestmentTable::SupplierDocIdProv).toString();
        const int tipDocProv = value(ReinvestmentTable::SupplierTipDocProv).toInt();
        // A row whose SupplierIndDomic is "9" is reopened as the aggregate row, "OTRO"; any other
        // row as "PROV".
        const bool otherSuppliers = value(ReinvestmentTable::SupplierIndDomic).toString() == u"9";
        if (m_abreProveedor) {
            m_abreProveedor(1, m_types.currentText(), tipDocProv, docIdProv,
                            otherSuppliers ? QStringLiteral("OTRO") : QStringLiteral("PROV"));
        }
    }
    read(false);
}

void AssetSuppliersRules::eliminar()
{
    if (!eliminarEnabled() || !typeChosen())
        return;
    if (m_current >= 0) {
        const QString docIdProv =
            m_model.index(m_current, ReinvestmentTable::SupplierDocIdProv).data().toString();
        const int tipDocProv =
            m_model.index(m_current, ReinvestmentTable::SupplierTipDocProv).data().toInt();
        // With no message sink the answer is No, so nothing is deleted.
        const auto answer =
            m_s.messages
                ? m_s.messages->show(
                      QStringLiteral("¿Está seguro de eliminar todos los datos de este proveedor?"),
                      caption(), MessageSink::Icon::Question, MessageSink::Buttons::YesNo,
                      MessageSink::Answer::Yes)
                : MessageSink::Answer::No;
        if (answer == MessageSink::Answer::Yes) {
            // The grid lets go of its reading statement before the delete.
            releaseGridQuery(m_model);
            ReinvestmentTable(m_s, sRuc).deleteSupplier(codBien(), tipDocProv, docIdProv);
        }
    }
    read(false);
}

void AssetSuppliersRules::salir()
{
    // Exit releases the grid's query and empties the selection without rereading, then tells the
    // window to refresh.
    releaseGridQuery(m_model);
    m_gridEnabled = false;
    m_current = -1;
    emit changed();
}
