/*
 * Runs the program's start-up in two stages. Main does the checks that can end the program before
 * any window loads: host window, then the single-instance lock. CargaPrincipal then loads the main
 * window, with the session's own steps placed between the window's callbacks. Each function stops
 * at its first failed step and reports only that step.
 */
#include "startup.h"

#include "hostwindows.h"
#include "modfuncionesgenerales.h"
#include "session.h"
#include "singleinstance.h"

StartupCheck Main(Session &s, HostWindows &host, SingleInstance &instance)
{
    s.goUtil = std::make_unique<ClaseUtil>(s.messages);
    if (!host.CorreApp(QStringLiteral("Programa Zel"))) {
        s.messages->show(QStringLiteral("Debe ejecutar este módulo desde el Velantor del ZEL"),
                         QStringLiteral("Error al ejecutar el módulo"),
                         MessageSink::Icon::Critical);
        return StartupCheck::NoHost;
    }
    // A running instance is tested before the lock's usability, so a second start gets the
    // "already running" notice rather than a lock-file error.
    const SingleInstance::Attempt lock = instance.tryLock();
    if (lock.outcome == SingleInstance::Attempt::Running) {
        s.messages->show(QStringLiteral("La Aplicación ya se encuentra en ejecución"),
                         QStringLiteral("Declaración Pago Anual Impuesto a la Renta"),
                         MessageSink::Icon::Information);
        return StartupCheck::AlreadyRunning;
    }
    // Nothing runs: the lock file's name holds something else, or its
    // folder cannot be written. The message says where and what to do.
    if (!lock) {
        s.messages->show(lock.problem, QStringLiteral("Error en el archivo de bloqueo"),
                         MessageSink::Icon::Critical);
        return StartupCheck::LockUnusable;
    }
    s.gsTasaReinv = QStringLiteral("20");
    return StartupCheck::Passed;
}

bool CargaPrincipal(Session &s, const MainWindowLoad &window)
{
    s.gsFormulario = QStringLiteral("0935");
    s.gsPeriodo = QStringLiteral("2001");
    if (window.placeAndShow)
        window.placeAndShow();
    // Held until return, so every step below, including the failing ones, runs under it.
    BusyScope busy(s.busy);
    // Must come before AbrirBase, which logs on with the database file and program folder this
    // step stores in the session.
    if (!LeerConfiguracion(s)) {
        showSettingsError(s);
        return false;
    }
    // AbrirBase shows its own logon message, so nothing more is shown here.
    if (!AbrirBase(s))
        return false;
    if (window.setHelpFile)
        window.setHelpFile();
    if (window.fillStatusBar)
        window.fillStatusBar();
    return true;
}
