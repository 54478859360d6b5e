#include "runerror.h"

namespace {

QString standardDescription(int number)
{
    switch (number) {
    case RunError::InvalidArgument:
        return QStringLiteral("Llamada a procedimiento o argumento no válido");
    case RunError::Overflow:
        return QStringLiteral("Desbordamiento");
    case RunError::TypeMismatch:
        return QStringLiteral("No coinciden los tipos");
    case RunError::BadFileNumber:
        return QStringLiteral("Nombre o número de archivo incorrecto");
    case RunError::FileNotFound:
        return QStringLiteral("No se ha encontrado el archivo");
    case RunError::FileAlreadyOpen:
        return QStringLiteral("El archivo ya está abierto");
    case RunError::DiskFull:
        return QStringLiteral("Disco lleno");
    case RunError::PermissionDenied:
        return QStringLiteral("Permiso denegado");
    case RunError::PathFileAccess:
        return QStringLiteral("Error de acceso a la ruta o el archivo");
    case RunError::PathNotFound:
        return QStringLiteral("No se ha encontrado la ruta de acceso");
    case RunError::InvalidUseOfNull:
        return QStringLiteral("Uso no válido de Null");
    case RunError::InvalidPropertyValue:
        return QStringLiteral("Valor de propiedad no válido");
    case RunError::PrinterError:
        return QStringLiteral("Error de impresora");
    case RunError::Database:
        return QStringLiteral("Error de la base de datos");
    case RunError::PrintCancelled:
        return QStringLiteral("Impresión cancelada");
    default:
        return QStringLiteral("Error definido por la aplicación o el objeto");
    }
}

} // namespace

RunError RunError::of(int number)
{
    return {number, standardDescription(number)};
}

RunError RunError::of(int number, const QString &detail)
{
    return {number, standardDescription(number) + QStringLiteral(": ") + detail};
}

RunError RunError::fromDb(const DbError &e)
{
    if (!e.isError())
        return {};
    return {Database, e.description + QStringLiteral(" (") + QString::number(e.number) + u')'};
}
