#include "reporterror.h"

ReportError ReportError::of(int number, const QString &detail)
{
    QString text;
    switch (number) {
    case Overflow:
        text = QStringLiteral("Desbordamiento");
        break;
    case OutOfRange:
        text = QStringLiteral("El subíndice está fuera del intervalo");
        break;
    case TypeMismatch:
        text = QStringLiteral("No coinciden los tipos");
        break;
    case BadFile:
        text = QStringLiteral("Nombre o número de archivo incorrecto");
        break;
    case DeviceIo:
        text = QStringLiteral("Error de E/S en el dispositivo");
        break;
    case PathAccess:
        text = QStringLiteral("Error de acceso a la ruta o el archivo");
        break;
    case InvalidNull:
        text = QStringLiteral("Uso no válido de Null");
        break;
    case MissingPicture:
        // The detail is the missing element's index.
        return {number,
                QStringLiteral("El elemento '%1' de la matriz de controles no existe").arg(detail)};
    case PrinterError:
        text = QStringLiteral("Error de impresora");
        break;
    case PrinterInfo:
        text = QStringLiteral("Problema al obtener información de la impresora. Asegúrese "
                              "de que la impresora está configurada correctamente.");
        break;
    default:
        text = QStringLiteral("Error %1").arg(number);
        break;
    }
    if (!detail.isEmpty())
        text += QStringLiteral(" (%1)").arg(detail);
    return {number, text};
}

ReportError ReportError::fromDb(const DbError &error)
{
    return {error.number, error.description};
}
