/*
 * Turns a run-time error number into a fixed Spanish sentence through a single switch, with no
 * state and no other calls, so the same number always yields the same text.
 */
#include "runtimeerrors.h"

// A pure lookup: each case returns a string literal built at compile time, and nothing is
// allocated or cached between calls.
QString RuntimeErrors::description(int number)
{
    switch (number) {
    case 5:
        return QStringLiteral("Llamada a procedimiento o argumento no válido");
    case 6:
        return QStringLiteral("Desbordamiento");
    case 9:
        return QStringLiteral("El subíndice está fuera del intervalo");
    case 13:
        return QStringLiteral("No coinciden los tipos");
    case 52:
        return QStringLiteral("Nombre o número de archivo incorrecto");
    case 53:
        return QStringLiteral("No se ha encontrado el archivo");
    case 55:
        return QStringLiteral("El archivo ya está abierto");
    case 57:
        return QStringLiteral("Error de E/S en el dispositivo");
    case 61:
        return QStringLiteral("Disco lleno");
    case 70:
        return QStringLiteral("Permiso denegado");
    case 75:
        return QStringLiteral("Error de acceso a la ruta o el archivo");
    case 76:
        return QStringLiteral("No se ha encontrado la ruta de acceso");
    case 94:
        return QStringLiteral("Uso no válido de Null");
    case 380:
        return QStringLiteral("El valor de la propiedad no es válido");
    case 482:
        return QStringLiteral("Error de impresora");
    case 484:
        return QStringLiteral("Problema al obtener información de la impresora. Asegúrese "
                              "de que la impresora está configurada correctamente.");
    case 3146: // a failed statement; callers add the engine's own text
        return QStringLiteral("Error de la base de datos");
    case 20545:
        return QStringLiteral("Impresión cancelada");
    // Any number without a case, 0 and negative numbers included, lands here and gets a
    // default-constructed QString, which is empty. Callers can test isEmpty() to know they must
    // word the error themselves.
    default:
        return {};
    }
}
