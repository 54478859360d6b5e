/*
 * Two rules of the location dialog: the region mask that a zone selects, and accepting a code,
 * which refuses an empty one.
 */
#include "ubigeochoice.h"

#include "lookups.h"
#include "session.h"

QString UbigeoChoice::mascaraZona(const QString &gsZona)
{
    if (gsZona == QLatin1String("1"))
        return QStringLiteral("1000000000");
    if (gsZona == QLatin1String("2"))
        return QStringLiteral("0100000000");
    return {};
}

bool UbigeoChoice::aceptar(Session &s, const QString &codigoubigeo, const QString &titulo)
{
    // The session's gsUbigeo is written even when the code is empty, so a refused accept leaves it
    // blank.
    s.gsUbigeo = codigoubigeo;
    if (!codigoubigeo.isEmpty())
        return true;
    if (s.messages) {
        s.messages->show(MensajeError(s, 39), titulo, MessageSink::Icon::Critical,
                         MessageSink::Buttons::Ok);
    }
    return false;
}
