#pragma once

#include <functional>

class HostWindows;
class SingleInstance;
struct Session;

enum class StartupCheck
{
    Passed,
    NoHost,
    AlreadyRunning,
    LockUnusable // the lock file cannot be made, opened or locked
};

// The program's entry checks, in order: create the utility object, require
// the host window "Programa Zel", refuse a second instance (or a lock file
// that cannot be used), set the reinvested-income rate. A failed check has
// shown its message; the caller ends the program.
StartupCheck Main(Session &s, HostWindows &host, SingleInstance &instance);

// What the main window does while it loads, around the session's own steps.
struct MainWindowLoad
{
    std::function<void()> placeAndShow;
    std::function<void()> setHelpFile;
    std::function<void()> fillStatusBar;
};

// The main window's load: period and form number, placement, busy pointer,
// settings, logon, help file, status bar, normal pointer. False when the
// program must end (the reason has been shown).
bool CargaPrincipal(Session &s, const MainWindowLoad &window);
