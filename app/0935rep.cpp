// 0935REP: the submission summary writer of form 935. No windows: it writes
// the summary of the declaration its command line names and ends; only its
// messages are shown, in message boxes when there is a screen.
#include "qtmessagesink.h"
#include "reportlineprinter.h"
#include "session.h"
#include "singleinstance.h"
#include "streammessagesink.h"
#include "summarycommandline.h"
#include "summaryrun.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace {

// Message boxes need a screen; a script may also ask for the messages on
// standard error (QV_MESSAGES=stderr), so that nothing waits for a click.
bool showsMessageBoxes()
{
    if (qEnvironmentVariable("QV_MESSAGES") == u"stderr")
        return false;
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
           qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
}

QtMessageHandler qtHandler = nullptr;

// A graphical Qt application says on standard error, in English, what it
// makes of the user's runtime folder as it starts (none named, one of
// another user's). The program keeps its lock in a folder of the user's own
// (SingleInstance) and has no use for that folder: a caller reading
// standard error sees the program's own messages only.
void withoutRuntimeFolderNotes(QtMsgType type, const QMessageLogContext &context,
                               const QString &text)
{
    if (type == QtWarningMsg && text.startsWith(u"QStandardPaths: "))
        return;
    if (qtHandler)
        qtHandler(type, context, text);
}

} // namespace

int main(int argc, char *argv[])
{
    const bool boxes = showsMessageBoxes();
    std::unique_ptr<QCoreApplication> app;
    std::unique_ptr<MessageSink> messages;
    std::unique_ptr<LinePrinter> printer;
    QTranslator qtSpanish;
    Session session;
    if (boxes) {
        qtHandler = qInstallMessageHandler(withoutRuntimeFolderNotes);
        app = std::make_unique<QApplication>(argc, argv);
        qInstallMessageHandler(qtHandler);
        // The OK button reads "Aceptar".
        if (qtSpanish.load(QLocale(QLocale::Spanish), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            app->installTranslator(&qtSpanish);
        messages = std::make_unique<QtMessageSink>();
        printer = std::make_unique<ReportLinePrinter>(
            [&session] { return session.gsRutaRpt + QStringLiteral("0935REP.pdf"); });
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
        messages = std::make_unique<StreamMessageSink>();
    }
    session.messages = messages.get();

    SingleInstance instance(QStringLiteral("0935REP"));
    SummaryRun run(session, instance, printer.get());
    return run.Main(SummaryCommandLine::join(app->arguments().mid(1)));
}
