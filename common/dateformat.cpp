/*
 * Converts stored yyyymmdd dates to dd/mm/yyyy and checks dd/mm/yyyy texts against the calendar,
 * both through QDate.
 */
#include "dateformat.h"

#include <QDate>

QString FormatoFecha(const QString &sFecha, bool *ok)
{
    if (ok)
        *ok = true;
    if (sFecha.isEmpty())
        return {};
    bool yearOk = false, monthOk = false, dayOk = false;
    const int year = sFecha.mid(0, 4).toInt(&yearOk);
    const int month = sFecha.mid(4, 2).toInt(&monthOk);
    const int day = sFecha.mid(6, 2).toInt(&dayOk);
    const QDate date(year, month, day);
    // The size test comes after the parts are read, so "2001123" fails even though every part
    // reads, and QDate rejects 20010231.
    if (sFecha.size() != 8 || !yearOk || !monthOk || !dayOk || !date.isValid()) {
        if (ok)
            *ok = false;
        return {};
    }
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

bool EsFecha(const QString &sFecha)
{
    return QDate::fromString(sFecha, QStringLiteral("dd/MM/yyyy")).isValid();
}
