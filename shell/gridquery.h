#pragma once

#include "dberror.h"

#include <QString>
#include <QVariantList>

class Database;
class QSqlQueryModel;

// Runs a read-only statement with bound parameters into the model behind a
// grid and fetches every row, so the row count is known at once (the lists
// move to their last row and back before they are shown). On failure the
// model is left empty and the engine's error is returned.
DbError loadGridQuery(Database &db, QSqlQueryModel &model, const QString &sql,
                      const QVariantList &params);

// Drops the model's statement. Deletes run only after the grid has let go
// of its reading statement, so a rollback never cuts a read short.
void releaseGridQuery(QSqlQueryModel &model);
