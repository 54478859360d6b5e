#include "workspace.h"

#include "database.h"
#include "inifile.h"
#include "privatefile.h"
#include "systemerror.h"
#include "workgroup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>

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

const QString Section = QStringLiteral("Options");

// The keys without whose value no start of either program gets anywhere:
// the program folder (it becomes the current folder), the database file's
// name (the folder of DBPath alone names no file) and the workgroup
// account's name (no account has an empty one). The other three may be
// empty: an empty DBPath leaves DBName alone as the file's name, taken in
// the program folder; an empty SysUser leaves the user empty; an empty
// WorkgroupPassword matches an account made with an empty password.
const QStringList RequiredKeys = {QStringLiteral("SysPath"), QStringLiteral("DBName"),
                                  QStringLiteral("WorkgroupUser")};

// What stands at `path`, where the programs want a regular file as `what`
// ("the settings file", "the database"), told as what it is: empty for a
// regular file or a link to one. What the programs would take for no file
// at all (a folder, a FIFO, a device, a link to nothing) is named so, and
// so is a look that fails.
QString whatStandsAt(const QString &path, const QString &what)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    if (::stat(name.constData(), &st) != 0) {
        const int number = errno;
        struct stat link;
        if (number == ENOENT && ::lstat(name.constData(), &link) == 0 && S_ISLNK(link.st_mode)) {
            return QStringLiteral("cannot use %1 as %2: it is a symbolic link to %3: %4")
                .arg(path, what, QFile::symLinkTarget(path), SystemError::text(ENOENT));
        }
        return QStringLiteral("cannot read %1: %2").arg(path, SystemError::text(number));
    }
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("cannot use %1 as %2: %3").arg(path, what, SystemError::text(EISDIR));
    if (!S_ISREG(st.st_mode)) {
        return QStringLiteral("cannot use %1 as %2: %3")
            .arg(path, what, PrivateFile::notARegularFileText());
    }
    return {};
}

// Why the settings file `existing` that stands there cannot be kept for
// the workspace; empty when the programs can start from it. It is the
// user's and is never changed here: what keeps every start from getting
// anywhere is named, so that the user can mend it.
QString settingsProblem(const IniFile &existing)
{
    const QString &path = existing.path();
    const QString standing = whatStandsAt(path, QStringLiteral("the settings file"));
    if (!standing.isEmpty())
        return standing;
    if (!existing.readError().isEmpty())
        return QStringLiteral("cannot read %1: %2").arg(path, existing.readError());
    QStringList missing;
    for (const QString &key : RequiredKeys) {
        if (existing.value(Section, key).isEmpty())
            missing << key;
    }
    if (missing.isEmpty())
        return {};
    return QStringLiteral("%1 cannot be started from: it has no value for %2 in section [%3]; "
                          "fill in what is missing, or remove the file and run again to make a "
                          "new one with the demo values")
        .arg(path, missing.join(QStringLiteral(", ")), Section);
}

// Makes the database at `path` whole or not at all: built with the schema
// (and the demo rows) in a hidden folder of this run's own beside its name,
// closed, and then given the name only where nothing stands there. It is
// built where it is to live, so no other folder (the system's temporary
// one) has a part in it: the engine keeps its temporary data in memory.
// Runs at once each build their own, the first to finish names it, and
// the others go on with that one (true); a run that fails or is killed
// leaves no database at the name, never one without its tables, and what a
// killed one left in its folder goes at the next run. False with *error,
// the reason.
bool makeDatabase(const QString &path, bool demoData, QString *error)
{
    const QString schema = schemaSql();
    if (schema.isEmpty()) {
        *error = QStringLiteral("the schema is missing from the program");
        return false;
    }
    const auto failed = [&](const QString &why) {
        *error = QStringLiteral("cannot create %1: %2").arg(path, why);
        return false;
    };
    AsideFolder build(path);
    QString why;
    int number = 0;
    if (!build.open(&why))
        return failed(why);
    const QString built = build.filePath();
    {
        // The schema puts the file in WAL mode, for good: the logon leaves
        // the journal mode alone. Closing the last connection moves the
        // log into the file and removes it.
        Database db;
        DbError e = db.openUnchecked(built, true);
        if (!e.isError())
            e = db.exec(QStringLiteral("PRAGMA temp_store = MEMORY"));
        if (!e.isError())
            e = db.execScript(schema);
        if (!e.isError() && demoData)
            e = db.execScript(demoSql());
        // The log moves into the file here, where a failure (a disk too
        // full for it) is told with its reason, rather than silently at
        // the close.
        if (!e.isError())
            e = db.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        db.close();
        if (e.isError())
            return failed(e.description);
    }
    if (QFileInfo(built + QStringLiteral("-wal")).size() > 0)
        return failed(QStringLiteral("its log could not be moved into it"));
    if (build.commit(&why, &number) || number == EEXIST)
        return true;
    return failed(why);
}

// Why the programs cannot use the database that stands at `path`, in the
// words a logon says of it, for it asks the same questions: whether it is
// a file with bytes that the user may write (its folder and journal files
// too), with the program's tables, in which a write can begin. Something
// that is no file is told as what it is first. Only what is no database of
// the program at all (an empty file, one without the tables, another
// program's or a text file) is to be moved aside for a new one: a database
// the user cannot write holds declarations that the demo data would take
// the place of. One another program holds is in use, and is kept without a
// word.
QString databaseProblem(const QString &path)
{
    const QString standing = whatStandsAt(path, QStringLiteral("the database"));
    if (!standing.isEmpty())
        return standing;
    Database db;
    const DbError e = db.openChecked(path);
    db.close();
    if (!e.isError() || e.number == DbError::Locked)
        return {};
    QString problem = QStringLiteral("%1 is kept as it is, but the programs cannot use it: %2")
                          .arg(path, e.description);
    if (e.number == DbError::NotADatabase)
        problem += QStringLiteral(" Move it aside and run again to make a new one");
    return problem;
}

// Whether nothing stands at `path`, not even a symbolic link: a look that
// fails otherwise tells nothing, and the check that follows names it.
bool nothingAt(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) != 0 && errno == ENOENT;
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
    QString workgroupUser = options.workgroupUser;
    QString workgroupPassword = options.workgroupPassword;
    if (!IniFile::create(w.settingsFile, Section, settings, &why, &number)) {
        if (number != EEXIST)
            return fail(QStringLiteral("cannot create %1: %2").arg(w.settingsFile, why));
        // One that stands there is the user's and is kept as it is, as long
        // as the programs can start from it. A workgroup file made now
        // holds the account it names, the one the programs log on with.
        const IniFile kept(w.settingsFile);
        const QString problem = settingsProblem(kept);
        if (!problem.isEmpty())
            return fail(problem);
        w.settingsKept = true;
        workgroupUser = kept.value(Section, QStringLiteral("WorkgroupUser"));
        workgroupPassword = kept.value(Section, QStringLiteral("WorkgroupPassword"));
    }

    const QString mdw = w.programFolder + QStringLiteral("QV000.MDW");
    if (!QFileInfo::exists(mdw)) {
        if (!Workgroup::setAccount(mdw, workgroupUser, workgroupPassword, options.iterations, &why))
            return fail(why);
    }

    // What a killed run left in the program folder goes, whatever this run
    // makes there.
    PrivateFile::removeLeftAside(w.programFolder);
    if (nothingAt(w.databaseFile) && !makeDatabase(w.databaseFile, options.demoData, &why))
        return fail(why);
    const QString problem = databaseProblem(w.databaseFile);
    if (!problem.isEmpty())
        return fail(problem);
    if (workspace)
        *workspace = w;
    return true;
}
