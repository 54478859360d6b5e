/*
 * Inserts supplier rows of one reinvestment declaration straight into TMPF935REPROV and counts
 * them. Row holds a default for each column the insert fills. add binds those fields, while the
 * period, form, declarant document type and control code stay fixed in the SQL. The other adders
 * adjust a Row for one kind of supplier before calling add.
 */
#pragma once

#include "database.h"
#include "session.h"

#include <QStringList>
#include <QVariant>

// Supplier rows of the working table for the reinvestment tests, written
// straight into TMPF935REPROV (period 2001, form 0935).
namespace ReinvestmentFixture {

// The demo contributor whose declaration the tests work on.
inline const QString Ruc = QStringLiteral("20451872363");
inline const QString RucName = QStringLiteral("CONSTRUCTORA LOS ANDES S.A.C.");
// Valid RUCs of other companies.
inline const QString SupplierRuc = QStringLiteral("20384756124");
inline const QString OtherRuc = QStringLiteral("20511122237");
// The long name of document type 6 as list 044 pads it to 30 characters.
inline const QString RucDescription =
    QStringLiteral("REG. UNICO DE CONTRIBUYENTES").leftJustified(30);

// Defaults describe a domiciled supplier identified by RUC, with both amounts 1000, filed under
// the demo declaration; callers set codBien.
struct Row
{
    QString codBien;
    int tipDocProv = 6;
    QString docIdProv;
    QString desDocProv = RucDescription;
    QString name = QStringLiteral("PROVEEDOR");
    QVariant indDomic = 1;
    // Left invalid, it is bound as a null string, so cod_pais is stored as NULL.
    QVariant codPais;
    QString adquisic = QStringLiteral("1000");
    QString acogim = QStringLiteral("1000");
    QString ruc = Ruc;
};

inline DbError add(Session &s, const Row &r)
{
    return s.gdbBase.exec(
        QStringLiteral("INSERT INTO TMPF935REPROV (Tip_Doc_d, doc_id_d, periodo, Formulario,"
                       " cod_bien, tip_doc_prov, doc_id_prov, des_doc_prov, des_nom_razon,"
                       " ind_domic, cod_pais, mto_adquisic, mto_acogim, cNumero)"
                       " VALUES (6, ?, '2001', '0935', ?, ?, ?, ?, ?, ?, ?, ?, ?, '000000')"),
        {r.ruc, r.codBien, r.tipDocProv, r.docIdProv, r.desDocProv, r.name, r.indDomic,
         r.codPais.isValid() ? r.codPais : QVariant(QMetaType(QMetaType::QString)), r.adquisic,
         r.acogim});
}

// `count` named third parties of an asset type, document type 1 (DNI)
// numbers 10000001, 10000002, ...
inline DbError addThirdParties(Session &s, const QString &codBien, int count, int first = 1)
{
    // With first 1 and count 3, the rows get numbers 10000001 to 10000003 and the names PERSONA 01
    // to 03; a count of zero or less inserts nothing.
    for (int i = first; i < first + count; ++i) {
        Row r;
        r.codBien = codBien;
        r.tipDocProv = 1;
        r.docIdProv = QStringLiteral("%1").arg(10000000 + i);
        r.desDocProv = QStringLiteral("DOC. NACIONAL DE IDENTIDAD").leftJustified(30);
        r.name = QStringLiteral("PERSONA %1").arg(i, 2, 10, QChar(u'0'));
        const DbError e = add(s, r);
        // Stops at the first failed insert; rows added before it are not removed here.
        if (e.isError())
            return e;
    }
    return {};
}

inline DbError addOwnRow(Session &s, const QString &codBien)
{
    Row r;
    r.codBien = codBien;
    r.docIdProv = Ruc;
    r.name = RucName;
    return add(s, r);
}

inline DbError addOtherSuppliers(Session &s, const QString &codBien)
{
    Row r;
    r.codBien = codBien;
    // Document type 0, indDomic 9 and a number of fifteen nines mark the row that groups other
    // suppliers.
    r.tipDocProv = 0;
    r.docIdProv = QStringLiteral("999999999999999");
    r.desDocProv = QStringLiteral("OTROS DOCUMENTOS");
    r.name = QStringLiteral("OTROS PROVEEDORES");
    r.indDomic = 9;
    return add(s, r);
}

// where is appended to the SQL as it stands and params bind its placeholders; the default 1
// matches every row.
inline int rows(Session &s, const QString &where = QStringLiteral("1"),
                const QVariantList &params = {})
{
    return s.gdbBase
        .scalar(QStringLiteral("SELECT count(*) FROM TMPF935REPROV WHERE ") + where, params)
        .toInt();
}

} // namespace ReinvestmentFixture
