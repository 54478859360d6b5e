/*
 * Turns system error numbers into Spanish text and maps text that Qt already produced back to its
 * number. text() is a fixed switch over the numbers that file work meets. fromQt() builds a lookup
 * from the system's own wording once, on first use, then reuses text(), so both paths give the
 * same words for the same number. isDiskFull() groups the numbers that mean no room was left to
 * write.
 */
#include "systemerror.h"

#include <QHash>
#include <QIODevice>
#include <cerrno>

namespace {

// The highest number the reverse table looks at: above every number Linux
// gives today.
constexpr int LastNumber = 200;

} // namespace

QString SystemError::text(int errnum)
{
    // Only the numbers listed get their own words; every other number, negative ones included,
    // falls to the default and keeps its number in the text.
    switch (errnum) {
    case EPERM:
        return QStringLiteral("Operación no permitida");
    case ENOENT:
        return QStringLiteral("No existe el archivo o la carpeta");
    case EINTR:
        return QStringLiteral("Llamada al sistema interrumpida");
    case EIO:
        return QStringLiteral("Error de entrada/salida");
    case ENXIO:
        return QStringLiteral("No existe el dispositivo o la dirección");
    case EBADF:
        return QStringLiteral("Descriptor de archivo no válido");
    case EAGAIN:
        return QStringLiteral("Recurso no disponible temporalmente");
    case ENOMEM:
        return QStringLiteral("No hay memoria suficiente");
    case EACCES:
        return QStringLiteral("Permiso denegado");
    case EBUSY:
        return QStringLiteral("Dispositivo o recurso ocupado");
    case EEXIST:
        return QStringLiteral("El archivo ya existe");
    case EXDEV:
        return QStringLiteral("Enlace entre dispositivos distintos no válido");
    case ENODEV:
        return QStringLiteral("No existe el dispositivo");
    case ENOTDIR:
        return QStringLiteral("No es una carpeta");
    case EISDIR:
        return QStringLiteral("Es una carpeta");
    case EINVAL:
        return QStringLiteral("Argumento no válido");
    case ENFILE:
        return QStringLiteral("Demasiados archivos abiertos en el sistema");
    case EMFILE:
        return QStringLiteral("Demasiados archivos abiertos");
    case ETXTBSY:
        return QStringLiteral("Archivo de texto ocupado");
    case EFBIG:
        return QStringLiteral("Archivo demasiado grande");
    case ENOSPC:
        return QStringLiteral("No queda espacio en el dispositivo");
    case ESPIPE:
        return QStringLiteral("Desplazamiento no válido");
    case EROFS:
        return QStringLiteral("Sistema de archivos de solo lectura");
    case EMLINK:
        return QStringLiteral("Demasiados enlaces");
    case EPIPE:
        return QStringLiteral("Tubería rota");
    case ENAMETOOLONG:
        return QStringLiteral("Nombre de archivo demasiado largo");
    case ENOLCK:
        return QStringLiteral("No quedan bloqueos disponibles");
    case ENOSYS:
        return QStringLiteral("Función no implementada");
    case ENOTEMPTY:
        return QStringLiteral("La carpeta no está vacía");
    case ELOOP:
        return QStringLiteral("Demasiados niveles de enlaces simbólicos");
    case EOVERFLOW:
        return QStringLiteral("Valor demasiado grande para el tipo de dato");
    case EOPNOTSUPP:
        return QStringLiteral("Operación no soportada");
    case ETIMEDOUT:
        return QStringLiteral("Se agotó el tiempo de espera");
    case ESTALE:
        return QStringLiteral("Manejador de archivo obsoleto");
    case EREMOTEIO:
        return QStringLiteral("Error de entrada/salida remoto");
    case EDQUOT:
        return QStringLiteral("Se ha excedido la cuota de disco");
    case ENOMEDIUM:
        return QStringLiteral("No se encontró el medio");
    default:
        return QStringLiteral("Error del sistema número %1").arg(errnum);
    }
}

QString SystemError::fromQt(const QString &reason)
{
    // Qt words a failed call with the system's text of its number; the
    // number is found again by that text (in whatever language the system
    // speaks, since the table is made with the same call).
    static const QHash<QString, int> numbers = [] {
        // Filled from the highest number down: when two numbers share one system text, the later
        // insert of the lower number replaces the earlier one, so the lowest number wins.
        QHash<QString, int> table;
        for (int n = LastNumber; n >= 1; --n)
            table.insert(qt_error_string(n), n);
        // Number 0 names no failure: any reason reading as its text, and any number sharing that
        // text, is left out, so such a reason is returned as it stands.
        table.remove(qt_error_string(0));
        return table;
    }();
    // Looked at before the table, since these are Qt's own words rather than a system text, and
    // the table could never match them.
    if (reason == QIODevice::tr("file to open is a directory"))
        return text(EISDIR);
    const auto found = numbers.constFind(reason);
    // A reason the table does not know, such as Qt's own wording of some other failure, goes back
    // unchanged rather than as a made-up number.
    return found == numbers.cend() ? reason : text(found.value());
}

bool SystemError::isDiskFull(int errnum)
{
    // Both mean a write found no room; any other number, zero included, is false.
    return errnum == ENOSPC || errnum == EDQUOT;
}
