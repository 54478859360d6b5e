/*
 * Adds the list tests' extra declarations to the session's database by copying the demo
 * declarations' rows with one column changed. build is the entry point: in one transaction it adds
 * the demo's missing rows, copies the saved demo to four RUCs through copySaved, sets two states,
 * and copies the sent demo's copy 01 twice through copySent. copyRows underlies both copiers, and
 * count lets tests check how many rows each table holds for a RUC.
 */
#pragma once

#include "database.h"
#include "session.h"

#include <QStringList>
#include <QVariant>

// Declarations added on top of the demo rows for the list tests:
//   saved (CAB): 20102938471 (ADMIN, incomplete 9), 20336518297 (ADMIN, 0),
//     20451872363 (CONTADOR, demo, 0), 20600145275 (CONTADOR, state 1),
//     20999999999 (no contributor row), 20336518297 of period 2000;
//   sent (HCAB): 10408159364 copy 01 (CONTADOR), 20336518297 copies 01
//     (demo) and 02 (ADMIN).
// Every saved declaration has rows in all six saved tables, every sent copy
// in all six history tables.
namespace ListFixture {

// copySaved walks these tables in this order and stops at the first error, so any later tables are
// left without the copy.
inline const QStringList savedTables{QStringLiteral("F935PTCEA"),  QStringLiteral("F935NODOMIC"),
                                     QStringLiteral("F935REPROV"), QStringLiteral("ACTA"),
                                     QStringLiteral("DET"),        QStringLiteral("CAB")};
inline const QStringList sentTables{QStringLiteral("HACTA"),      QStringLiteral("HDET"),
                                    QStringLiteral("HCAB"),       QStringLiteral("HF935NODOMIC"),
                                    QStringLiteral("HF935PTCEA"), QStringLiteral("HF935REPROV")};

// Every saved copy is taken from demoSaved's rows, and every sent copy from copy 01 of demoSent.
inline const QString demoSaved = QStringLiteral("20451872363");
inline const QString demoSent = QStringLiteral("20336518297");

// Copies the rows of `table` that match `where` with one column changed.
inline DbError copyRows(Database &db, const QString &table, const QString &where,
                        const QVariantList &params, const QString &column, const QVariant &value)
{
    DbError e;
    // Matching rows are read in full before any insert, so the new rows never match a second time
    // within this call.
    const QList<TableRow> rows = db.rows(table, where, params, {}, &e);
    if (e.isError())
        return e;
    // row is a copy, so the source rows stay as read; the id is set to -1 and the one column
    // replaced before each insert.
    for (TableRow row : rows) {
        row.setRowId(-1);
        row.setValue(column, value);
        e = db.insert(row);
        if (e.isError())
            return e;
    }
    return {};
}

// Rows of a table for one RUC (and copy, when given).
inline int count(Database &db, const QString &table, const QString &ruc,
                 const QString &correl = QString())
{
    // With no copy given, all copies are counted together, e.g. count(db, "HCAB", demoSent) counts
    // copies 01 and 02 once build has run.
    if (correl.isEmpty()) {
        return db
            .scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE DOC_ID_D = ?").arg(table), {ruc})
            .toInt();
    }
    return db
        .scalar(
            QStringLiteral("SELECT count(*) FROM %1 WHERE DOC_ID_D = ? AND CORREL = ?").arg(table),
            {ruc, correl})
        .toInt();
}

inline DbError copySaved(Database &db, const QString &ruc)
{
    for (const QString &table : savedTables) {
        const DbError e = copyRows(db, table, QStringLiteral("DOC_ID_D = ?"), {demoSaved},
                                   QStringLiteral("DOC_ID_D"), ruc);
        if (e.isError())
            return e;
    }
    return {};
}

inline DbError copySent(Database &db, const QString &column, const QVariant &value)
{
    for (const QString &table : sentTables) {
        const DbError e = copyRows(db, table, QStringLiteral("DOC_ID_D = ? AND CORREL = ?"),
                                   {demoSent, QStringLiteral("01")}, column, value);
        if (e.isError())
            return e;
    }
    return {};
}

inline DbError build(Session &s)
{
    Database &db = s.gdbBase;
    // Nothing is committed until the last line, and only if every step succeeded.
    Transaction transaction(db);
    // The demo declaration lacks prior-year losses and reinvestment rows.
    DbError e = db.exec(QStringLiteral("INSERT INTO F935PTCEA (TIP_DOC_D, DOC_ID_D, PERIODO, "
                                       "FORMULARIO, Anho, Importe, cNumero) "
                                       "VALUES (6, ?, '2001', '0935', '2000', 15000, '111111')"),
                        {demoSaved});
    // Each step runs only while e holds no error, so the first error is kept and returned.
    if (!e.isError()) {
        e = db.exec(
            QStringLiteral(
                "INSERT INTO F935REPROV (Tip_Doc_d, doc_id_d, periodo, Formulario, cod_bien, "
                "tip_doc_prov, doc_id_prov, des_doc_prov, des_nom_razon, ind_domic, "
                "cod_pais, mto_adquisic, mto_acogim, cNumero) VALUES (6, ?, '2001', "
                "'0935', '01', 6, '20384756124', 'RUC', 'MAQUINARIAS S.A.', 1, NULL, "
                "'45000', '40000', '222222')"),
            {demoSaved});
    }
    // demoSent also gets a saved declaration here, which the CAB copy below duplicates as period
    // 2000.
    for (const QString &ruc : {QStringLiteral("20102938471"), QStringLiteral("20600145275"),
                               QStringLiteral("20999999999"), demoSent}) {
        if (!e.isError())
            e = copySaved(db, ruc);
    }
    if (!e.isError())
        e = db.exec(QStringLiteral("UPDATE CAB SET estado = ? WHERE doc_id_d = ?"),
                    {9, QStringLiteral("20102938471")});
    if (!e.isError())
        e = db.exec(QStringLiteral("UPDATE CAB SET estado = ? WHERE doc_id_d = ?"),
                    {1, QStringLiteral("20600145275")});
    if (!e.isError()) {
        // At this point CAB holds only the one row copied for demoSent, so this adds exactly one
        // row with period 2000.
        e = copyRows(db, QStringLiteral("CAB"), QStringLiteral("DOC_ID_D = ?"), {demoSent},
                     QStringLiteral("periodo"), QStringLiteral("2000"));
    }
    // Both copySent calls copy demoSent's copy 01, so the 10408159364 rows keep CORREL 01 while
    // this call makes copy 02.
    if (!e.isError())
        e = copySent(db, QStringLiteral("CORREL"), QStringLiteral("02"));
    if (!e.isError())
        e = copySent(db, QStringLiteral("DOC_ID_D"), QStringLiteral("10408159364"));
    if (!e.isError()) {
        // Only demoSent's copy 02 in HCAB gets these values, and copy 01 keeps the demo's values.
        e = db.exec(QStringLiteral("UPDATE HCAB SET NORDEN = 2150348, CONTROL = ' 4820017999 ' "
                                   "WHERE doc_id_d = ? AND CORREL = '02'"),
                    {demoSent});
    }
    // Returns the first error met; otherwise the commit's own result is returned.
    return e.isError() ? e : transaction.commit();
}

} // namespace ListFixture
