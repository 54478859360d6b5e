#include "gridquery.h"

#include "database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>

DbError loadGridQuery(Database &db, QSqlQueryModel &model, const QString &sql,
                      const QVariantList &params)
{
    releaseGridQuery(model);
    if (!db.isOpen())
        return {1, QStringLiteral("La base de datos no está abierta.")};
    QSqlQuery query(db.connection());
    if (!query.prepare(sql))
        return Database::errorOf(query.lastError());
    for (const QVariant &p : params)
        query.addBindValue(p);
    if (!query.exec())
        return Database::errorOf(query.lastError());
    model.setQuery(std::move(query));
    while (model.canFetchMore())
        model.fetchMore();
    const DbError e = Database::errorOf(model.lastError());
    if (e.isError())
        releaseGridQuery(model);
    return e;
}

void releaseGridQuery(QSqlQueryModel &model)
{
    model.clear();
}
