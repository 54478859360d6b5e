#pragma once

#include <QString>

class MessageSink;

// True when the folder of `path` exists and an ordinary file lies at
// `path`: not a folder, not hidden (a name starting with "."). A path
// without "/" tests the file alone. Two "/" in a row count as one. A
// missing folder or file gives False silently; any other failure to look
// (no permission, a name too long) shows "Error <n>", a line feed and the
// description, titled "Error de Ejecución", and gives False.
bool ExisteArchivo(const QString &path, MessageSink *messages);
