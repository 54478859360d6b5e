#pragma once

#include <QString>

// A "yyyymmdd" date as "dd/mm/yyyy" ("20011231" gives "31/12/2001"); the
// empty text stays empty. A text that is not such a date is a conversion
// failure: the result is empty and *ok false.
QString FormatoFecha(const QString &sFecha, bool *ok = nullptr);
