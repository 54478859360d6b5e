/*
 * Builds ReportError values. A numbered run-time failure gets its described text with an optional
 * detail; a database failure keeps the engine's own number and text unchanged.
 */
#include "reporterror.h"

#include "runtimeerrors.h"

ReportError ReportError::of(int number, const QString &detail)
{
    if (number == MissingPicture) {
        // The detail is the missing element's index.
        return {number,
                QStringLiteral("El elemento '%1' de la matriz de controles no existe").arg(detail)};
    }
    QString text = RuntimeErrors::description(number);
    if (text.isEmpty())
        text = QStringLiteral("Error %1").arg(number);
    if (!detail.isEmpty())
        text += QStringLiteral(" (%1)").arg(detail);
    return {number, text};
}

ReportError ReportError::fromDb(const DbError &error)
{
    return {error.number, error.description};
}
