#pragma once

#include "tablerow.h"

#include <QString>
#include <QVariantList>

struct DbError;
struct Session;

// Which program reads the settings: the summary writer reads the same keys
// but keeps the user name as read, ends its report folder with "/" and has
// a temporary folder.
enum class SettingsReader
{
    Declaration,
    Summary
};

// Reads section Options of QV000.INI into the session's folder, database and
// user names; makes the program folder the current folder. False when that
// folder cannot be made current, or the settings file is there but cannot
// be read (the program cannot go on).
bool LeerConfiguracion(Session &s, SettingsReader reader = SettingsReader::Declaration);

// Shows why LeerConfiguracion failed, titled "Error al ejecutar el módulo":
// the settings file, by its absolute path, cannot be read (with the
// system's reason), or else the program folder (SysPath) cannot be made the
// current folder. The program cannot go on.
void showSettingsError(Session &s);

// Logs on to the declaration database through the workgroup file. The main
// program first records the workgroup file in the settings (SystemDB). On
// failure it shows "Error de Conección" and returns false: the caller ends
// the program.
bool AbrirBase(Session &s, SettingsReader reader = SettingsReader::Declaration);

// The logon failure message for an engine error.
QString logonMessage(const DbError &e);

// Shows a failed statement's engine error: "Error Número : " with its
// number, a line feed and its description, titled "Error al Ejecutar
// Sentencia SQL". Nothing without a message sink.
void showSqlError(Session &s, const DbError &e);

// Runs one statement with its parameters. A failure is shown ("Error al
// Ejecutar Sentencia SQL") and also returned (false), so a caller can stop
// instead of going on after a failed delete.
bool EjecutaSQL(Session &s, const QString &sSql, const QVariantList &params = {});
