#include "modfuncionesgenerales.h"

#include "session.h"
#include "systemerror.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>

namespace {

const QString Section = QStringLiteral("Options");

// A number that is not negative is written with a leading blank where its
// sign would stand: the logon's messages show error numbers so (" 3029").
QString signedNumber(int n)
{
    return n < 0 ? QString::number(n) : u' ' + QString::number(n);
}

} // namespace

bool LeerConfiguracion(Session &s, SettingsReader reader)
{
    s.gsRutaSistema = s.settings.value(Section, QStringLiteral("SysPath"));
    // A settings file that is there but cannot be read holds no program
    // folder: the start stops, and says so (showSettingsError).
    const bool folderOk = s.settings.readError().isEmpty() && !s.gsRutaSistema.isEmpty() &&
                          QDir::setCurrent(s.gsRutaSistema);
    s.gsBaseDatos = s.settings.value(Section, QStringLiteral("DBPath"));
    s.gsBaseDatos += s.settings.value(Section, QStringLiteral("DBName"));
    if (reader == SettingsReader::Declaration) {
        s.gsRutaRpt = s.gsRutaSistema + QStringLiteral("RPT");
        s.gsUsuario = s.settings.value(Section, QStringLiteral("SysUser"));
    } else {
        s.gsRutaRpt = s.gsRutaSistema + QStringLiteral("RPT/");
        s.gsRutaTmp = s.gsRutaSistema + QStringLiteral("TMP/");
        s.gsUsuario = s.settings.rawValue(Section, QStringLiteral("SysUser"));
    }
    return folderOk;
}

void showSettingsError(Session &s)
{
    if (!s.messages)
        return;
    const QString reason = s.settings.readError();
    // A file past the size bound is no settings file at all, whoever may
    // read it: the advice is to look at what it holds, not at its rights.
    const QString advice =
        reason == SystemError::text(EFBIG)
            ? QStringLiteral("Un archivo de configuración ocupa unos pocos kilobytes: compruebe "
                             "su contenido y vuelva a ejecutar el programa.")
            : QStringLiteral("Compruebe que el usuario pueda leerlo y vuelva a ejecutar el "
                             "programa.");
    const QString text =
        reason.isEmpty()
            ? QStringLiteral("No se puede usar la carpeta del programa \"%1\" "
                             "(clave SysPath de QV000.INI).")
                  .arg(s.gsRutaSistema)
            : QStringLiteral("No se puede leer el archivo de configuración \"%1\": %2. %3")
                  .arg(QDir::toNativeSeparators(QFileInfo(s.settings.path()).absoluteFilePath()),
                       reason, advice);
    s.messages->show(text, QStringLiteral("Error al ejecutar el módulo"),
                     MessageSink::Icon::Critical);
}

QString logonMessage(const DbError &e)
{
    if (e.number == DbError::Locked)
        return signedNumber(e.number) + QStringLiteral("- Base esta bloqueda");
    return e.description + u'\n' + signedNumber(e.number);
}

bool AbrirBase(Session &s, SettingsReader reader)
{
    const QString workgroup = s.gsRutaSistema + QStringLiteral("QV000.MDW");
    if (reader == SettingsReader::Declaration)
        s.settings.setValue(Section, QStringLiteral("SystemDB"), workgroup);
    // The account comes from the settings, never from the code.
    const QString user = s.settings.value(Section, QStringLiteral("WorkgroupUser"));
    const QString password = s.settings.value(Section, QStringLiteral("WorkgroupPassword"));
    const DbError e = s.gdbBase.open(s.gsBaseDatos, workgroup, user, password);
    if (!e.isError())
        return true;
    if (s.messages) {
        s.messages->show(logonMessage(e), QStringLiteral("Error de Conección"),
                         MessageSink::Icon::None);
    }
    return false;
}

void showSqlError(Session &s, const DbError &e)
{
    if (!s.messages)
        return;
    s.messages->show(
        QStringLiteral("Error Número : ") + QString::number(e.number) + u'\n' + e.description,
        QStringLiteral("Error al Ejecutar Sentencia SQL"), MessageSink::Icon::Critical);
}

bool EjecutaSQL(Session &s, const QString &sSql, const QVariantList &params)
{
    const DbError e = s.gdbBase.exec(sSql, params);
    if (!e.isError())
        return true;
    showSqlError(s, e);
    return false;
}
