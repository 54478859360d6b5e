/*
 * Fills a grid's query model from a prepared and executed statement, fetching every row, and
 * clears the model on any failure or release.
 */
#include "gridquery.h"

#include "database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>

DbError loadGridQuery(Database &db, QSqlQueryModel &model, const QString &sql,
                      const QVariantList &params)
{
    // The old statement is released before the new one runs, so a failed run also leaves the model
    // empty.
    releaseGridQuery(model);
    QSqlQuery query(db.connection());
    const DbError run = db.prepareAndExec(query, sql, params);
    if (run.isError())
        return run;
    model.setQuery(std::move(query));
    while (model.canFetchMore())
        model.fetchMore();
    const DbError e = Database::errorOf(model.lastError(), db.connection().driver());
    if (e.isError())
        releaseGridQuery(model);
    return e;
}

void releaseGridQuery(QSqlQueryModel &model)
{
    model.clear();
}
