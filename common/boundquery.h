#pragma once

#include <QString>
#include <QVariantList>

// A fixed SQL text with "?" placeholders and the values bound to them, in
// order; the way a built query is handed to the code that runs it.
struct BoundQuery
{
    QString sql;
    QVariantList params;
};
