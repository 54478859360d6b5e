#include "workspace.h"

#include "database.h"
#include "inifile.h"
#include "privatefile.h"
#include "workgroup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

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
        QString why;
        if (!PrivateFile::makeFolder(dir, &why))
            return fail(QStringLiteral("cannot create %1: %2").arg(dir, why));
    }

    // The settings file is made whole or not at all, so that a run that
    // fails or is killed midway leaves none, and the next run makes it.
    const QString section = QStringLiteral("Options");
    const QList<std::pair<QString, QString>> settings = {
        {QStringLiteral("SysPath"), w.programFolder},
        {QStringLiteral("DBPath"), w.programFolder},
        {QStringLiteral("DBName"), options.databaseName},
        {QStringLiteral("SysUser"), options.sysUser},
        {QStringLiteral("WorkgroupUser"), options.workgroupUser},
        {QStringLiteral("WorkgroupPassword"), options.workgroupPassword},
    };
    QString why;
    int number = 0;
    if (!IniFile::create(w.settingsFile, section, settings, &why, &number)) {
        if (number != EEXIST)
            return fail(QStringLiteral("cannot create %1: %2").arg(w.settingsFile, why));
        // One that stands there is the user's and is kept as it is, but a
        // workspace is made only with a settings file the programs can start
        // from: one an earlier run left without some keys is named.
        const IniFile existing(w.settingsFile);
        if (!existing.readError().isEmpty())
            return fail(
                QStringLiteral("cannot read %1: %2").arg(w.settingsFile, existing.readError()));
        QStringList missing;
        for (const auto &[key, value] : settings) {
            if (existing.value(section, key).isEmpty())
                missing << key;
        }
        if (!missing.isEmpty()) {
            return fail(QStringLiteral("%1 is not a whole settings file: it lacks %2 in section "
                                       "[%3]; remove it and run again to make it anew")
                            .arg(w.settingsFile, missing.join(QStringLiteral(", ")), section));
        }
    }

    const QString mdw = w.programFolder + QStringLiteral("QV000.MDW");
    if (!QFileInfo::exists(mdw)) {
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
