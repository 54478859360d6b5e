// The floor under a run of 0935REP: a process that starts, reads the same
// settings and logs on to the database the same way, and ends.
#include "modfuncionesgenerales.h"
#include "session.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    Session session;
    if (!LeerConfiguracion(session, SettingsReader::Summary))
        return 3;
    return AbrirBase(session, SettingsReader::Summary) ? 0 : 3;
}
