// zel-admin: creates a demo workspace, or sets an account of a workgroup file.
//   zel-admin workspace DIR [--user NAME] [--empty]
//   zel-admin account MDW-FILE USER        (the password is read from stdin)
#include "workgroup.h"
#include "workspace.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

namespace {

const char Usage[] = "usage: zel-admin workspace DIR [--user NAME] [--empty]\n"
                     "       zel-admin account MDW-FILE USER   (password on stdin)\n";

// Exit status of a command line that is refused: nothing was made.
constexpr int Refused = 2;

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    QTextStream out(stdout);
    // A word that is no option of ours is refused, never taken for a folder
    // (a workspace in "--help") nor passed over (a mistyped --empty would
    // load the demo data).
    QCommandLineParser parser;
    const QCommandLineOption help({"h", "help"}, "Prints the usage.");
    const QCommandLineOption userOption("user", "The user the programs name.", "NAME");
    const QCommandLineOption emptyOption("empty", "No demo data.");
    parser.addOptions({help, userOption, emptyOption});
    const auto refuse = [&](const QString &why) {
        err << "zel-admin: " << why << '\n' << Usage << Qt::flush;
        return Refused;
    };
    if (!parser.parse(app.arguments()))
        return refuse(parser.errorText());
    if (parser.isSet(help)) {
        out << Usage << Qt::flush;
        return 0;
    }
    const QStringList args = parser.positionalArguments();
    const QString command = args.value(0);
    if (command == u"workspace" && args.size() == 2 && !args[1].isEmpty()) {
        WorkspaceOptions options;
        options.root = args[1];
        if (parser.isSet(userOption)) {
            options.sysUser = parser.value(userOption);
            if (options.sysUser.trimmed().isEmpty())
                return refuse(QStringLiteral("--user needs a name"));
        }
        options.demoData = !parser.isSet(emptyOption);
        Workspace w;
        QString why;
        if (!createWorkspace(options, &w, &why)) {
            err << "zel-admin: " << why << Qt::endl;
            return 1;
        }
        // The settings file is the user's: a name asked for is not written
        // into one that stood there, and the user is told so.
        if (w.settingsKept && parser.isSet(userOption)) {
            err << "zel-admin: kept the settings file " << w.settingsFile
                << " as it stands; --user was not applied" << Qt::endl;
        }
        out << "WINDIR=" << w.windowsFolder << Qt::endl;
        return 0;
    }
    if (command == u"account" && args.size() == 3) {
        if (parser.isSet(userOption) || parser.isSet(emptyOption))
            return refuse(QStringLiteral("--user and --empty are options of workspace"));
        if (args[1].isEmpty())
            return refuse(QStringLiteral("the workgroup file needs a name"));
        QTextStream in(stdin);
        const QString password = in.readLine();
        QString why;
        // A run that must wait for another holding the file says so, so
        // that whoever started it knows why nothing happens.
        const auto waiting = [&err](const QString &what) {
            err << "zel-admin: " << what << Qt::endl;
        };
        if (!Workgroup::setAccount(args[1], args[2], password, Workgroup::DefaultIterations, &why,
                                   waiting)) {
            err << "zel-admin: " << why << Qt::endl;
            return 1;
        }
        return 0;
    }
    err << Usage << Qt::flush;
    return Refused;
}
