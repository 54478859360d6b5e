// Qv935: the annual income-tax declaration program (form 935).
#include "assistantdialogs.h"
#include "dialogfactory.h"
#include "expenselosseditors.h"
#include "frmvprevia.h"
#include "hostwindows.h"
#include "mdifrm.h"
#include "qtmessagesink.h"
#include "recorddialogs.h"
#include "reinvestmentdialogs.h"
#include "session.h"
#include "singleinstance.h"
#include "startup.h"
#include "validationdialogs.h"
#include "windowhelpers.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The program speaks Spanish: standard buttons read "Sí", "No", "Cancelar".
    QTranslator qtSpanish;
    if (qtSpanish.load(QLocale(QLocale::Spanish), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qtSpanish);
    // One grey for every window's face, as on the family's desktop.
    useFamilyPalette();
    QtMessageSink messages;
    QtBusyPointer busy;
    Session session;
    session.messages = &messages;
    session.busy = &busy;

    cWindows host;
    SingleInstance instance(QStringLiteral("Qv935"));
    if (Main(session, host, instance) != StartupCheck::Passed)
        return 1;

    // Every dialog of the program joins the registry here; the menus and
    // launchers open them by name.
    DialogFactory dialogs;
    registerShellDialogs(dialogs);
    registerRecordDialogs(dialogs);
    registerAssistantDialogs(dialogs);
    registerReinvestmentDialogs(dialogs);
    registerReportDialogs(dialogs);
    registerValidationDialogs(dialogs);
    registerExpenseLossEditors(dialogs);

    MDIFrm window(session, dialogs);
    messages.setParent(&window);
    if (!window.load())
        return 1;
    return app.exec();
}
