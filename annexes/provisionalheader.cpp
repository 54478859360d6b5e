/*
 * Adds a provisional CAB header for a declaration key only when no row with that key exists yet.
 */
#include "provisionalheader.h"

#include "advancepayments.h"
#include "database.h"

DbError ensureProvisionalHeader(Database &db, const StoredDeclaration &key)
{
    const QVariantList params{key.ruc, 6, key.periodo, key.formulario};
    DbError e;
    const QVariant found =
        db.scalar(QStringLiteral("SELECT 1 FROM CAB WHERE doc_id_d = ? AND Tip_doc_d = ?"
                                 " AND periodo = ? AND Formulario = ?"),
                  params, &e);
    // A failed lookup returns its error without inserting. The insert reuses the same parameters,
    // so it writes exactly the key just looked up.
    if (e.isError() || found.isValid())
        return e;
    return db.exec(QStringLiteral("INSERT INTO CAB (doc_id_d, Tip_doc_d, periodo, Formulario,"
                                  " cNumero) VALUES (?, ?, ?, ?, '0')"),
                   params);
}
