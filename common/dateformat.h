#pragma once

#include <QString>

// A "yyyymmdd" date as "dd/mm/yyyy" ("20011231" gives "31/12/2001"); the
// empty text stays empty. A text that is not such a date is a conversion
// failure: the result is empty and *ok false.
QString FormatoFecha(const QString &sFecha, bool *ok = nullptr);

// Whether a "dd/mm/yyyy" text names a day of the calendar: 31/02/2001 and
// 15/13/2001 do not, nor does a text with a placeholder or any other shape.
bool EsFecha(const QString &sFecha);
