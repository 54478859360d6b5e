// zel-admin: creates a demo workspace, or sets an account of a workgroup file.
//   zel-admin workspace DIR [--user NAME] [--empty]
//   zel-admin account MDW-FILE USER        (the password is read from stdin)
#include "workgroup.h"
#include "workspace.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QTextStream err(stderr);
    QTextStream out(stdout);
    if (args.size() >= 2 && args[0] == u"workspace") {
        WorkspaceOptions options;
        options.root = args[1];
        for (int i = 2; i < args.size(); ++i) {
            if (args[i] == u"--user" && i + 1 < args.size())
                options.sysUser = args[++i];
            else if (args[i] == u"--empty")
                options.demoData = false;
        }
        Workspace w;
        QString why;
        if (!createWorkspace(options, &w, &why)) {
            err << "zel-admin: " << why << Qt::endl;
            return 1;
        }
        out << "WINDIR=" << w.windowsFolder << Qt::endl;
        return 0;
    }
    if (args.size() == 3 && args[0] == u"account") {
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
    err << "usage: zel-admin workspace DIR [--user NAME] [--empty]\n"
           "       zel-admin account MDW-FILE USER   (password on stdin)"
        << Qt::endl;
    return 2;
}
