#pragma once

#include "dberror.h"

#include <QString>
#include <QVariant>
#include <optional>

class QSqlQueryModel;
struct Session;

// The declaration's rows of the working table TMPF935REPROV, the suppliers
// of reinvested profits by asset type (box 112). Every statement on that
// table used by the reinvestment dialogs is here, with the declaration key
// (document type 6, the RUC, the session's period and form) bound as
// parameters. The declaration form copies the table to F935REPROV when it
// saves; these dialogs touch only the working rows.
class ReinvestmentTable
{
  public:
    // The aggregate row that stands for the suppliers not entered one by
    // one: fixed document type, number, description, name and domicile.
    static constexpr int OtherSuppliersType = 0;
    static inline const QString OtherSuppliersNumber = QStringLiteral("999999999999999");
    static inline const QString OtherSuppliersDocument = QStringLiteral("OTROS DOCUMENTOS");
    static inline const QString OtherSuppliersName = QStringLiteral("OTROS PROVEEDORES");
    static constexpr int OtherSuppliersDomicile = 9;
    // The declarant's own row: its RUC with document type 6.
    static constexpr int RucType = 6;

    // Columns of the asset-type list, in the grid's order.
    enum AssetTypeColumn
    {
        AssetTipDocD,
        AssetDocIdD,
        AssetPeriodo,
        AssetFormulario,
        AssetCodBien,
        AssetDescrip,
        AssetValorAdq,
        AssetValorAcog,
        AssetColumnCount
    };
    // Columns of the suppliers list of one asset type, in the grid's order.
    enum SupplierColumn
    {
        SupplierTipDocProv,
        SupplierDescDoc,
        SupplierDocIdProv,
        SupplierNomRazon,
        SupplierMtoAdquisic,
        SupplierMtoAcogim,
        SupplierIndDomic,
        SupplierCodPais,
        SupplierColumnCount
    };

    // The values a supplier row is written with.
    struct Supplier
    {
        QString codBien;
        int tipDocProv = 0;
        QString docIdProv;
        QString desDocProv;
        QString desNomRazon;
        int indDomic = 1;
        // Written only for a supplier that is not domiciled; a new row of
        // any other kind has no country.
        std::optional<QString> codPais;
        QString mtoAdquisic;
        QString mtoAcogim;
    };

    // A stored row as the supplier editor shows it.
    struct StoredSupplier
    {
        QString desDocProv;
        QString desNomRazon;
        QVariant indDomic;
        QString codPais;
        QString mtoAdquisic;
        QString mtoAcogim;
    };

    ReinvestmentTable(Session &s, QString sRuc);

    // One row per asset type of the declaration that has an entry in list
    // 910, with its name and the sums of both amounts, by code.
    DbError loadAssetTypes(QSqlQueryModel &model);
    // The supplier rows of one asset type whose document type has an entry
    // in list 044, with the type's short name, by name.
    DbError loadSuppliers(QSqlQueryModel &model, const QString &codBien);

    // Every row of an asset type; shows a failure (EjecutaSQL) and returns
    // false.
    bool deleteAssetType(const QString &codBien);
    // The rows of an asset type with one supplier's document; same failure
    // handling.
    bool deleteSupplier(const QString &codBien, int tipDocProv, const QString &docIdProv);

    // The rows of an asset type besides the declarant's own row; with
    // `countAggregate` false the aggregate row is left out too. Nothing on
    // a failed read.
    std::optional<int> otherRows(const QString &codBien, bool countAggregate, DbError *error);
    // Whether the asset type holds the declarant's own row; nothing on a
    // failed read.
    std::optional<bool> hasOwnRow(const QString &codBien, DbError *error);

    // The first row of an asset type with this supplier document.
    std::optional<StoredSupplier> findSupplier(const QString &codBien, int tipDocProv,
                                               const QString &docIdProv, DbError *error);

    enum class WriteResult
    {
        Written,
        Duplicate,
        Failed
    };
    // Writes one supplier row in one transaction. The row looked up is the
    // one with the same asset type, document type, number and description;
    // descriptions match without their leading and trailing blanks and
    // without case, so what the duplicate check calls the same supplier is
    // the row the write would change. With `refuseExisting` an existing row
    // is refused (Duplicate) and nothing is written; otherwise it is
    // changed (its identifying columns stay) and a missing row is added.
    // The control code is computed last.
    WriteResult write(const Supplier &row, bool refuseExisting, DbError *error);

    const QString &ruc() const { return m_ruc; }

  private:
    QVariantList key() const;

    Session &m_s;
    QString m_ruc;
};
