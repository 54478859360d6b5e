/*
 * Deletes one declaration of the session's period and form for a RUC (document type 6) from every
 * one of its tables inside a single transaction. EliminaDeclaracion removes the working copy;
 * EliminaDeclaracionEnviada removes a sent copy of a given CORREL from the history tables. Both go
 * through deleteAll, which stops at the first failing statement and returns its error without
 * running the rest.
 */
#include "declarationdelete.h"

#include "session.h"

#include <QStringList>

namespace {

DbError deleteAll(Session &s, const QStringList &statements, const QVariantList &params)
{
    // If the transaction cannot be opened, its error is returned before any statement runs.
    Transaction transaction(s.gdbBase);
    if (transaction.error().isError())
        return transaction.error();
    for (const QString &statement : statements) {
        // Each statement is stored in s.gsSql before it runs, so after a failure gsSql holds the
        // statement that failed.
        s.gsSql = statement;
        // The same parameter list is bound to every statement, so every statement must use the
        // same placeholders in the same order.
        const DbError e = s.gdbBase.exec(s.gsSql, params);
        if (e.isError())
            return e; // the transaction rolls back
    }
    // The deletes stand only after the commit, and the commit's result is what is returned.
    return transaction.commit();
}

} // namespace

DbError EliminaDeclaracion(Session &s, const QVariant &ruc)
{
    // The child tables come first and CAB last; the three placeholders take the RUC, the period
    // and the form.
    static const QStringList statements{
        QStringLiteral("DELETE FROM F935PTCEA WHERE DOC_ID_D = ? AND TIP_DOC_D = 6 "
                       "AND PERIODO = ? AND FORMULARIO = ?"),
        QStringLiteral("DELETE FROM F935NODOMIC WHERE DOC_ID_D = ? AND TIP_DOC_D = 6 "
                       "AND PERIODO = ? AND FORMULARIO = ?"),
        QStringLiteral("DELETE FROM F935REPROV WHERE DOC_ID_D = ? AND TIP_DOC_D = 6 "
                       "AND PERIODO = ? AND FORMULARIO = ?"),
        QStringLiteral("DELETE FROM ACTA WHERE DOC_ID_D = ? AND TIP_DOC_D = 6 "
                       "AND PERIODO = ? AND FORMULARIO = ?"),
        QStringLiteral("DELETE FROM DET WHERE DOC_ID_D = ? AND TIP_DOC_D = 6 "
                       "AND PERIODO = ? AND FORMULARIO = ?"),
        QStringLiteral("DELETE FROM CAB WHERE DOC_ID_D = ? AND TIP_DOC_D = 6 "
                       "AND PERIODO = ? AND FORMULARIO = ?"),
    };
    return deleteAll(s, statements, {ruc, s.gsPeriodo, s.gsFormulario});
}

DbError EliminaDeclaracionEnviada(Session &s, const QVariant &ruc, const QVariant &correl)
{
    // These statements take four placeholders: the RUC, the period, the form and CORREL.
    static const QStringList statements{
        QStringLiteral("DELETE FROM HACTA WHERE DOC_ID_D = ? AND TIP_DOC_D = 6 "
                       "AND PERIODO = ? AND FORMULARIO = ? AND CORREL = ?"),
        QStringLiteral("DELETE FROM HDET WHERE DOC_ID_D = ? AND TIP_DOC_D = 6 "
                       "AND PERIODO = ? AND FORMULARIO = ? AND CORREL = ?"),
        QStringLiteral("DELETE FROM HCAB WHERE DOC_ID_D = ? AND TIP_DOC_D = 6 "
                       "AND PERIODO = ? AND FORMULARIO = ? AND CORREL = ?"),
        QStringLiteral("DELETE FROM HF935NODOMIC WHERE DOC_ID_D = ? AND TIP_DOC_D = 6 "
                       "AND PERIODO = ? AND FORMULARIO = ? AND CORREL = ?"),
        QStringLiteral("DELETE FROM HF935PTCEA WHERE DOC_ID_D = ? AND TIP_DOC_D = 6 "
                       "AND PERIODO = ? AND FORMULARIO = ? AND CORREL = ?"),
        QStringLiteral("DELETE FROM HF935REPROV WHERE DOC_ID_D = ? AND TIP_DOC_D = 6 "
                       "AND PERIODO = ? AND FORMULARIO = ? AND CORREL = ?"),
    };
    return deleteAll(s, statements, {ruc, s.gsPeriodo, s.gsFormulario, correl});
}
