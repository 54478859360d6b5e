/*
 * Holds the SQL for the declaration's working rows in TMPF935REPROV and runs it on the session's
 * database. Each statement binds key() after the fixed document type 6, then appends its own
 * filter values in the order their placeholders appear. Lists load into the caller's query model
 * and deletes go through EjecutaSQL. Counts and lookups return nothing on a failed read and pass
 * the error out, and write looks up one row and then inserts or updates it inside one transaction.
 */
#include "reinvestmenttable.h"

#include "controlcode.h"
#include "gridquery.h"
#include "modfuncionesgenerales.h"
#include "session.h"

#include <QSqlQuery>
#include <QSqlQueryModel>

namespace {

const QString Table = QStringLiteral("TMPF935REPROV");

// The declaration's rows: four key values bound in this order.
const QString DeclarationRows =
    QStringLiteral("TIP_DOC_D = 6 AND DOC_ID_D = ? AND PERIODO = ? AND FORMULARIO = ?");

// Amounts are stored as digit texts and summed as the numbers they read as.
const QString AssetTypesSql = QStringLiteral(
    "SELECT A.TIP_DOC_D, A.DOC_ID_D, A.PERIODO, A.FORMULARIO, A.cod_bien,"
    " substr(B.FUNCION, 1, 40) AS Descrip,"
    " SUM(CAST(A.mto_adquisic AS NUMERIC)) AS VALOR_ADQ,"
    " SUM(CAST(A.mto_acogim AS NUMERIC)) AS VALOR_ACOG"
    " FROM TMPF935REPROV A JOIN PARAM B ON B.NUMERO = '910' AND B.ARGUMENTO = A.COD_BIEN"
    " WHERE A.TIP_DOC_D = 6 AND A.DOC_ID_D = ? AND A.PERIODO = ? AND A.FORMULARIO = ?"
    " GROUP BY A.TIP_DOC_D, A.DOC_ID_D, A.PERIODO, A.FORMULARIO, A.cod_bien, B.Funcion"
    " ORDER BY A.cod_bien");

// A supplier row is listed with the list-044 entry whose key is the number
// of its document type. Only keys made of digits stand for a number: a
// letter key ("A") would otherwise read as 0 and list every row of type 0
// (the aggregate row among them) twice.
const QString SuppliersSql = QStringLiteral(
    "SELECT A.tip_doc_prov, substr(C.Funcion, 32, 12) AS DescDoc, A.doc_id_prov,"
    " A.des_nom_razon, A.mto_adquisic, A.mto_acogim, A.ind_domic, A.cod_pais"
    " FROM TMPF935REPROV A JOIN PARAM C ON C.NUMERO = '044'"
    " AND C.Argumento <> '-'"
    " AND trim(C.Argumento, ' ') <> '' AND trim(C.Argumento, ' ') NOT GLOB '*[^0-9]*'"
    " AND CAST(trim(C.Argumento, ' ') AS INTEGER) = A.tip_doc_prov"
    " WHERE A.TIP_DOC_D = 6 AND A.DOC_ID_D = ? AND A.PERIODO = ? AND A.FORMULARIO = ?"
    " AND A.cod_bien = ?"
    " ORDER BY A.des_nom_razon");

} // namespace

ReinvestmentTable::ReinvestmentTable(Session &s, QString sRuc) : m_s(s), m_ruc(std::move(sRuc)) {}

// These fill DOC_ID_D, PERIODO and FORMULARIO, in that order; callers append their further values
// with <<.
QVariantList ReinvestmentTable::key() const
{
    return {m_ruc, m_s.gsPeriodo, m_s.gsFormulario};
}

DbError ReinvestmentTable::loadAssetTypes(QSqlQueryModel &model)
{
    return loadGridQuery(m_s.gdbBase, model, AssetTypesSql, key());
}

DbError ReinvestmentTable::loadSuppliers(QSqlQueryModel &model, const QString &codBien)
{
    // The asset code fills the fourth placeholder, A.cod_bien.
    return loadGridQuery(m_s.gdbBase, model, SuppliersSql, key() << codBien);
}

bool ReinvestmentTable::deleteAssetType(const QString &codBien)
{
    // Removes every row of the type, including the declarant's own row and the aggregate row.
    return EjecutaSQL(m_s,
                      QStringLiteral("DELETE FROM TMPF935REPROV WHERE ") + DeclarationRows +
                          QStringLiteral(" AND cod_bien = ?"),
                      key() << codBien);
}

bool ReinvestmentTable::deleteSupplier(const QString &codBien, int tipDocProv,
                                       const QString &docIdProv)
{
    // Matches on document type and number only, so rows that differ only in their description are
    // removed together.
    return EjecutaSQL(m_s,
                      QStringLiteral("DELETE FROM TMPF935REPROV WHERE ") + DeclarationRows +
                          QStringLiteral(" AND cod_bien = ? AND tip_doc_prov = ?"
                                         " AND doc_id_prov = ?"),
                      key() << codBien << tipDocProv << docIdProv);
}

std::optional<int> ReinvestmentTable::otherRows(const QString &codBien, bool countAggregate,
                                                DbError *error)
{
    // Counts the type's rows except the declarant's own row (type 6 with its RUC). For example,
    // the own row, the aggregate row and two suppliers give 3, or 2 when countAggregate is false.
    QString sql =
        QStringLiteral("SELECT count(*) FROM TMPF935REPROV WHERE ") + DeclarationRows +
        QStringLiteral(" AND cod_bien = ? AND NOT (tip_doc_prov = ? AND doc_id_prov = ?)");
    QVariantList params = key() << codBien << RucType << m_ruc;
    if (!countAggregate) {
        sql += QStringLiteral(" AND NOT (tip_doc_prov = ? AND doc_id_prov = ?)");
        params << OtherSuppliersType << OtherSuppliersNumber;
    }
    DbError e;
    const QVariant n = m_s.gdbBase.scalar(sql, params, &e);
    // The error reaches the caller only when a pointer is given; a failure then returns nullopt.
    if (error)
        *error = e;
    if (e.isError())
        return std::nullopt;
    return n.toInt();
}

std::optional<bool> ReinvestmentTable::hasOwnRow(const QString &codBien, DbError *error)
{
    DbError e;
    const QVariant n = m_s.gdbBase.scalar(
        QStringLiteral("SELECT count(*) FROM TMPF935REPROV WHERE ") + DeclarationRows +
            QStringLiteral(" AND cod_bien = ? AND tip_doc_prov = ? AND doc_id_prov = ?"),
        key() << codBien << RucType << m_ruc, &e);
    if (error)
        *error = e;
    if (e.isError())
        return std::nullopt;
    // Any count above 0 gives true, so several own rows still read as one yes.
    return n.toInt() > 0;
}

std::optional<ReinvestmentTable::StoredSupplier>
ReinvestmentTable::findSupplier(const QString &codBien, int tipDocProv, const QString &docIdProv,
                                DbError *error)
{
    DbError e;
    // ORDER BY rowid LIMIT 1 picks the earliest of several rows with the same document. The
    // description is not matched here.
    QSqlQuery q = m_s.gdbBase.select(
        QStringLiteral("SELECT des_doc_prov, des_nom_razon, ind_domic, cod_pais, mto_adquisic,"
                       " mto_acogim FROM TMPF935REPROV WHERE ") +
            DeclarationRows +
            QStringLiteral(" AND cod_bien = ? AND tip_doc_prov = ? AND doc_id_prov = ?"
                           " ORDER BY rowid LIMIT 1"),
        key() << codBien << tipDocProv << docIdProv, &e);
    if (error)
        *error = e;
    // No matching row and a failed read both give nullopt; callers tell them apart by the error.
    if (e.isError() || !q.next())
        return std::nullopt;
    StoredSupplier row;
    row.desDocProv = q.value(0).toString();
    row.desNomRazon = q.value(1).toString();
    // Domicile stays a QVariant, so a Null stored value can still be told apart from a value.
    row.indDomic = q.value(2);
    row.codPais = q.value(3).toString();
    row.mtoAdquisic = q.value(4).toString();
    row.mtoAcogim = q.value(5).toString();
    return row;
}

ReinvestmentTable::WriteResult ReinvestmentTable::write(const Supplier &s, bool refuseExisting,
                                                        DbError *error)
{
    // Each failure path copies the error out and returns Failed without committing the
    // transaction.
    const auto fail = [error](const DbError &e) {
        if (error)
            *error = e;
        return WriteResult::Failed;
    };
    // The error is cleared first, so a Written or Duplicate result never carries an earlier error.
    if (error)
        *error = {};
    Database &db = m_s.gdbBase;
    Transaction transaction(db);
    if (transaction.error().isError())
        return fail(transaction.error());

    DbError e;
    QList<TableRow> found =
        db.rows(Table,
                DeclarationRows +
                    QStringLiteral(" AND cod_bien = ? AND tip_doc_prov = ? AND doc_id_prov = ?"
                                   " AND trim(des_doc_prov, ' ') = trim(?, ' ')"
                                   " COLLATE NOCASE"),
                key() << s.codBien << s.tipDocProv << s.docIdProv << s.desDocProv,
                QStringLiteral("rowid"), &e);
    if (e.isError())
        return fail(e);
    // Duplicate returns before anything is written, and the transaction is never committed.
    if (!found.isEmpty() && refuseExisting)
        return WriteResult::Duplicate;

    TableRow row;
    // Only a new row gets its key and identifying columns. Tip_Doc_d takes RucType, the 6 that
    // DeclarationRows filters on.
    if (found.isEmpty()) {
        row = db.newRow(Table);
        row.setValue(QStringLiteral("Tip_Doc_d"), RucType);
        row.setValue(QStringLiteral("doc_id_d"), m_ruc);
        row.setValue(QStringLiteral("periodo"), m_s.gsPeriodo);
        row.setValue(QStringLiteral("Formulario"), m_s.gsFormulario);
        row.setValue(QStringLiteral("cod_bien"), s.codBien);
        row.setValue(QStringLiteral("tip_doc_prov"), s.tipDocProv);
        row.setValue(QStringLiteral("doc_id_prov"), s.docIdProv);
        row.setValue(QStringLiteral("des_doc_prov"), s.desDocProv);
    } else {
        // Of several matches, the first by rowid is updated and the others are left as they are.
        row = found.first();
    }
    row.setValue(QStringLiteral("des_nom_razon"), s.desNomRazon);
    row.setValue(QStringLiteral("ind_domic"), s.indDomic);
    // Without codPais, an existing row keeps its country and a new row gets none.
    if (s.codPais)
        row.setValue(QStringLiteral("cod_pais"), *s.codPais);
    row.setValue(QStringLiteral("mto_adquisic"), s.mtoAdquisic);
    row.setValue(QStringLiteral("mto_acogim"), s.mtoAcogim);
    // The control code is computed from the row as filled, so it must remain the last value set
    // before writing.
    row.setValue(QStringLiteral("cNumero"), CalculaNumeroControl(row, 8));

    // A new row is inserted and a found row is updated; a failure in either returns before the
    // commit.
    e = found.isEmpty() ? db.insert(row) : db.update(row);
    if (e.isError())
        return fail(e);
    e = transaction.commit();
    if (e.isError())
        return fail(e);
    return WriteResult::Written;
}
