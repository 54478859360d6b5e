#include "workspace.h"

#include "database.h"
#include "inifile.h"
#include "workgroup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

static void initDataResources()
{
    Q_INIT_RESOURCE(data);
}

namespace {

QString resourceText(const QString &name)
{
    initDataResources();
    QFile file(QStringLiteral(":/data/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

namespace {

// An empty file only its owner may read and write: the settings file holds
// the workgroup password, the database the declarations.
bool createPrivateFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    return file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace

QString schemaSql()
{
    return resourceText(QStringLiteral("schema.sql"));
}
QString demoSql()
{
    return resourceText(QStringLiteral("demo.sql"));
}

bool createWorkspace(const WorkspaceOptions &options, Workspace *workspace, QString *error)
{
    auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const QDir root(options.root);
    Workspace w;
    w.windowsFolder = root.absoluteFilePath(QStringLiteral("windows")) + u'/';
    w.programFolder = root.absoluteFilePath(QStringLiteral("program")) + u'/';
    w.databaseFile = w.programFolder + options.databaseName;
    w.settingsFile = w.windowsFolder + QStringLiteral("QV000.INI");
    for (const QString &dir :
         {w.windowsFolder, w.programFolder, w.programFolder + "RPT", w.programFolder + "TMP"}) {
        if (!QDir().mkpath(dir))
            return fail(QStringLiteral("cannot create %1").arg(dir));
    }

    if (!QFileInfo::exists(w.settingsFile)) {
        if (!createPrivateFile(w.settingsFile))
            return fail(QStringLiteral("cannot create %1").arg(w.settingsFile));
        IniFile ini(w.settingsFile);
        const QString s = QStringLiteral("Options");
        if (!ini.setValue(s, QStringLiteral("SysPath"), w.programFolder) ||
            !ini.setValue(s, QStringLiteral("DBPath"), w.programFolder) ||
            !ini.setValue(s, QStringLiteral("DBName"), options.databaseName) ||
            !ini.setValue(s, QStringLiteral("SysUser"), options.sysUser) ||
            !ini.setValue(s, QStringLiteral("WorkgroupUser"), options.workgroupUser) ||
            !ini.setValue(s, QStringLiteral("WorkgroupPassword"), options.workgroupPassword))
            return fail(QStringLiteral("cannot write %1").arg(w.settingsFile));
    }

    const QString mdw = w.programFolder + QStringLiteral("QV000.MDW");
    if (!QFileInfo::exists(mdw)) {
        QString why;
        if (!Workgroup::setAccount(mdw, options.workgroupUser, options.workgroupPassword,
                                   options.iterations, &why))
            return fail(why);
    }

    if (!QFileInfo::exists(w.databaseFile)) {
        const QString schema = schemaSql();
        if (schema.isEmpty())
            return fail(QStringLiteral("the schema is missing from the program"));
        const QString partial = w.databaseFile + QStringLiteral(".new");
        QFile::remove(partial);
        QFile::remove(partial + QStringLiteral("-wal"));
        QFile::remove(partial + QStringLiteral("-shm"));
        if (!createPrivateFile(partial))
            return fail(QStringLiteral("cannot create %1").arg(partial));
        {
            // The schema puts the file in WAL mode, for good: the logon
            // leaves the journal mode alone.
            Database db;
            DbError e = db.openUnchecked(partial, true);
            if (!e.isError())
                e = db.execScript(schema);
            if (!e.isError() && options.demoData)
                e = db.execScript(demoSql());
            db.close();
            if (e.isError()) {
                QFile::remove(partial);
                return fail(QStringLiteral("database: %1").arg(e.description));
            }
        }
        QFile::remove(partial + QStringLiteral("-wal"));
        QFile::remove(partial + QStringLiteral("-shm"));
        if (!QFile::rename(partial, w.databaseFile))
            return fail(QStringLiteral("cannot create %1").arg(w.databaseFile));
    }
    if (workspace)
        *workspace = w;
    return true;
}
