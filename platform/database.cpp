#include "database.h"

#include "systemerror.h"
#include "workgroup.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QUrl>
#include <sqlite3.h>
#include <unistd.h>

namespace {

QAtomicInt connectionCounter;

bool isIdentifier(const QString &name)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(name).hasMatch();
}

// The engine's own words for the failures a user can meet are English; the
// program tells them in its own. The number stays the engine's. Other
// failures (a statement the program got wrong) keep the engine's text.
// The engine names an input/output failure after the step that failed (a
// shared-memory file it could not grow is 4874), never after the reason:
// the failed call's own number tells a full disk from a faulty one.
QString engineText(const DbError &e)
{
    if (e.isDiskFull())
        return QStringLiteral(
            "El disco de la base de datos está lleno; libere espacio e inténtelo nuevamente.");
    const int primary = e.number & 0xff;
    switch (primary) {
    case 5: // SQLITE_BUSY
    case 6: // SQLITE_LOCKED
        return QStringLiteral(
            "La base de datos está siendo usada por otro programa; inténtelo nuevamente.");
    case 8: // SQLITE_READONLY
        return QStringLiteral("La base de datos es de solo lectura para este usuario; no se "
                              "pueden grabar los cambios.");
    case 10: // SQLITE_IOERR
        return QStringLiteral("No se pudo leer o escribir la base de datos en el disco.");
    case 11: // SQLITE_CORRUPT
        return QStringLiteral("El archivo de la base de datos está dañado.");
    case 14: // SQLITE_CANTOPEN
        return QStringLiteral("No se puede abrir el archivo de la base de datos.");
    case 26: // SQLITE_NOTADB
        return QStringLiteral("El archivo de la base de datos está dañado o no es una base de "
                              "datos de la declaración.");
    default:
        return {};
    }
}

bool mayWrite(const QString &path)
{
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

QString nativePath(const QString &file)
{
    return QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
}

DbError readOnlyError(const QString &file)
{
    return {DbError::ReadOnly,
            QStringLiteral("No se puede modificar la base de datos '%1': el archivo o su carpeta "
                           "son de solo lectura para este usuario.")
                .arg(nativePath(file))};
}

DbError notADatabaseError(const QString &file)
{
    return {DbError::NotADatabase,
            QStringLiteral("El archivo '%1' no es una base de datos de la declaración.")
                .arg(nativePath(file))};
}

DbError lockedError(const QString &file)
{
    return {DbError::Locked,
            QStringLiteral("El archivo '%1' está bloqueado o abierto en forma exclusiva "
                           "por otro programa.")
                .arg(nativePath(file))};
}

// What the logon checks before it opens the file, so that a user who may
// only read it leaves no journal files of his own behind (other users
// could then no longer write).
DbError checkFileForLogon(const QString &file)
{
    const QFileInfo info(file);
    if (file.isEmpty() || !info.isFile()) {
        return {
            DbError::FileNotFound,
            QStringLiteral("No se encuentra el archivo '%1'.").arg(QDir::toNativeSeparators(file))};
    }
    // SQLite would take an empty file for a new, empty database.
    if (info.size() == 0)
        return notADatabaseError(file);
    const QString path = info.absoluteFilePath();
    if (!mayWrite(path) || !mayWrite(info.absolutePath()))
        return readOnlyError(file);
    for (const char *suffix : {"-wal", "-shm", "-journal"}) {
        const QString side = path + QLatin1String(suffix);
        if (QFileInfo::exists(side) && !mayWrite(side))
            return readOnlyError(file);
    }
    return {};
}

// The tables both programs read; a database without them is not ours.
const QStringList RequiredTables = {QStringLiteral("CAB"), QStringLiteral("DET"),
                                    QStringLiteral("CONT"), QStringLiteral("PARAM"),
                                    QStringLiteral("SPOOL")};

} // namespace

Database::Database()
    : m_connectionName(QStringLiteral("qv935-%1").arg(connectionCounter.fetchAndAddRelaxed(1)))
{}

Database::~Database()
{
    close();
}

DbError Database::errorOf(const QSqlError &error, int systemErrno)
{
    if (error.type() == QSqlError::NoError)
        return {};
    bool ok = false;
    DbError e;
    e.number = error.nativeErrorCode().toInt(&ok);
    if (!ok || e.number == 0)
        e.number = SQLITE_ERROR;
    // The engine records the number when it reports an input/output
    // failure (but one of memory) or a file it could not open, and keeps it
    // until its next such failure: beside any other failure it is an old
    // one's.
    const int primary = e.number & 0xff;
    if ((primary == SQLITE_IOERR && e.number != SQLITE_IOERR_NOMEM) || primary == SQLITE_CANTOPEN)
        e.systemErrno = systemErrno;
    e.description = engineText(e);
    if (e.description.isEmpty())
        e.description = error.databaseText();
    if (e.description.isEmpty())
        e.description = error.driverText();
    return e;
}

DbError Database::errorOf(const QSqlError &error, const QSqlDriver *driver)
{
    int systemErrno = 0;
    const QVariant handle = driver ? driver->handle() : QVariant();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0) {
        if (sqlite3 *engine = *static_cast<sqlite3 *const *>(handle.constData()))
            systemErrno = sqlite3_system_errno(engine);
    }
    return errorOf(error, systemErrno);
}

QSqlDatabase Database::connection() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

bool Database::isOpen() const
{
    return QSqlDatabase::contains(m_connectionName) && connection().isOpen();
}

void Database::close()
{
    if (!QSqlDatabase::contains(m_connectionName))
        return;
    {
        QSqlDatabase db = connection();
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
    m_file.clear();
}

DbError Database::open(const QString &file, const QString &workgroupFile, const QString &user,
                       const QString &password)
{
    const DbError account = Workgroup::verify(workgroupFile, user, password);
    if (account.isError())
        return account;
    return openChecked(file);
}

DbError Database::openChecked(const QString &file)
{
    DbError e = checkFileForLogon(file);
    if (!e.isError())
        e = openUnchecked(file, false);
    if (!e.isError())
        e = checkSchema();
    if (!e.isError())
        e = checkWritable();
    if (e.isError())
        close();
    return e;
}

DbError Database::checkSchema()
{
    DbError e;
    const QVariant version = scalar(QStringLiteral("PRAGMA user_version"), {}, &e);
    if (e.isError())
        return DbError::isLockCode(e.number) ? lockedError(m_file) : e;
    QVariantList params;
    QStringList marks;
    for (const QString &table : RequiredTables) {
        params << table;
        marks << QStringLiteral("?");
    }
    const QVariant tables = scalar(QStringLiteral("SELECT count(*) FROM sqlite_master "
                                                  "WHERE type = 'table' AND upper(name) IN (%1)")
                                       .arg(marks.join(u',')),
                                   params, &e);
    if (e.isError())
        return DbError::isLockCode(e.number) ? lockedError(m_file) : e;
    if (version.toInt() < 1 || tables.toInt() != RequiredTables.size())
        return notADatabaseError(m_file);
    return {};
}

DbError Database::checkWritable()
{
    // A write transaction begun and rolled back at once, without waiting:
    // another program's write lock (busy) is no failure, the database is
    // shared; a connection the engine opened read-only is.
    exec(QStringLiteral("PRAGMA busy_timeout = 0"));
    const DbError begin = exec(QStringLiteral("BEGIN IMMEDIATE"));
    if (!begin.isError())
        exec(QStringLiteral("ROLLBACK"));
    exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(m_busyTimeoutMs));
    if (!begin.isError() || DbError::isLockCode(begin.number))
        return {};
    if ((begin.number & 0xff) == DbError::ReadOnly)
        return readOnlyError(m_file);
    return begin;
}

DbError Database::openUnchecked(const QString &file, bool create)
{
    close();
    const QFileInfo info(file);
    if (!create && (file.isEmpty() || !info.isFile())) {
        return {
            DbError::FileNotFound,
            QStringLiteral("No se encuentra el archivo '%1'.").arg(QDir::toNativeSeparators(file))};
    }

    DbError opened;
    {
        // The handle goes before any close(): a connection removed while a
        // handle to it lives stays open behind Qt's warning.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
        // mode=rw never creates a file that vanished since the check above.
        QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
        url.setQuery(create ? QStringLiteral("mode=rwc") : QStringLiteral("mode=rw"));
        db.setDatabaseName(url.toString(QUrl::FullyEncoded));
        db.setConnectOptions(
            QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(m_busyTimeoutMs));
        if (!db.open())
            opened = errorOf(db.lastError(), db.driver());
    }
    if (opened.isError()) {
        close();
        return opened;
    }
    m_file = info.absoluteFilePath();

    // Reading the schema proves that no other program holds the file
    // exclusively and that it is a database at all. The journal mode is
    // the creator's choice (data/schema.sql): switching it here would need
    // the file to ourselves.
    DbError e;
    scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"), {}, &e);
    if (e.isError()) {
        close();
        if (DbError::isLockCode(e.number))
            return lockedError(info.absoluteFilePath());
        if ((e.number & 0xff) == DbError::NotADatabase)
            return notADatabaseError(info.absoluteFilePath());
        return e;
    }
    return {};
}

DbError Database::openSnapshot(const Database &other)
{
    if (!other.isOpen())
        return {1, QStringLiteral("La base de datos no está abierta.")};
    m_busyTimeoutMs = other.m_busyTimeoutMs;
    DbError e = openUnchecked(other.filePath(), false);
    if (e.isError())
        return e;
    e = exec(QStringLiteral("PRAGMA query_only = 1"));
    // Held for long and read seldom, each time a pass over the rows: a small
    // page cache (256 KB) is enough, and the memory it leaves behind when it
    // closes stays small.
    if (!e.isError())
        e = exec(QStringLiteral("PRAGMA cache_size = -256"));
    if (!e.isError()) {
        const QVariant mode = scalar(QStringLiteral("PRAGMA journal_mode"), {}, &e);
        if (!e.isError() && mode.toString().compare(u"wal", Qt::CaseInsensitive) != 0) {
            e = {1, QStringLiteral("La base de datos '%1' no está en modo WAL: no se puede leer "
                                   "un estado fijo de ella sin detener a los demás programas.")
                        .arg(nativePath(m_file))};
        }
    }
    // The read transaction takes its state at its first read.
    if (!e.isError())
        e = exec(QStringLiteral("BEGIN"));
    if (!e.isError())
        scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"), {}, &e);
    if (e.isError())
        close();
    return e;
}

DbError Database::prepareAndExec(QSqlQuery &query, const QString &sql, const QVariantList &params)
{
    if (!isOpen())
        return {1, QStringLiteral("La base de datos no está abierta.")};
    if (!query.prepare(sql))
        return errorOf(query);
    for (const QVariant &p : params)
        query.addBindValue(p);
    if (!query.exec())
        return errorOf(query);
    return {};
}

DbError Database::exec(const QString &sql, const QVariantList &params)
{
    QSqlQuery query(connection());
    const DbError e = prepareAndExec(query, sql, params);
    query.finish();
    return e;
}

DbError Database::execScript(const QString &script)
{
    // Statements end with ";" at the end of a line; "--" lines are comments.
    QString statement;
    const QStringList lines = script.split(u'\n');
    for (const QString &line : lines) {
        const QString t = line.trimmed();
        if (t.startsWith(QStringLiteral("--")) || (t.isEmpty() && statement.isEmpty()))
            continue;
        statement += line + u'\n';
        if (t.endsWith(u';')) {
            QSqlQuery query(connection());
            if (!query.exec(statement))
                return errorOf(query);
            statement.clear();
        }
    }
    if (!statement.trimmed().isEmpty()) {
        QSqlQuery query(connection());
        if (!query.exec(statement))
            return errorOf(query);
    }
    return {};
}

QSqlQuery Database::select(const QString &sql, const QVariantList &params, DbError *error)
{
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    const DbError e = prepareAndExec(query, sql, params);
    if (error)
        *error = e;
    return query;
}

QVariant Database::scalar(const QString &sql, const QVariantList &params, DbError *error)
{
    QSqlQuery query = select(sql, params, error);
    if (query.isActive() && query.next())
        return query.value(0);
    return {};
}

QStringList Database::columns(const QString &table)
{
    Q_ASSERT(isIdentifier(table));
    QStringList names;
    if (!isIdentifier(table))
        return names;
    QSqlQuery query = select(QStringLiteral("PRAGMA table_info(%1)").arg(table));
    while (query.next())
        names << query.value(1).toString();
    return names;
}

TableRow Database::newRow(const QString &table)
{
    return TableRow(table, columns(table));
}

QList<TableRow> Database::rows(const QString &table, const QString &where,
                               const QVariantList &params, const QString &orderBy, DbError *error)
{
    QList<TableRow> result;
    const QStringList cols = columns(table);
    if (cols.isEmpty()) {
        if (error)
            *error = {1, QStringLiteral("no such table: %1").arg(table)};
        return result;
    }
    QString sql = QStringLiteral("SELECT rowid, * FROM %1").arg(table);
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    if (!orderBy.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + orderBy;
    QSqlQuery query = select(sql, params, error);
    while (query.next()) {
        TableRow row(table, cols);
        row.setRowId(query.value(0).toLongLong());
        for (int i = 0; i < cols.size(); ++i)
            row.setValue(i, query.value(i + 1));
        result << row;
    }
    return result;
}

DbError Database::insert(TableRow &row)
{
    Q_ASSERT(isIdentifier(row.table()));
    QStringList names, marks;
    QVariantList values;
    for (int i = 0; i < row.count(); ++i) {
        Q_ASSERT(isIdentifier(row.columns()[i]));
        names << row.columns()[i];
        marks << QStringLiteral("?");
        values << row.value(i);
    }
    QSqlQuery query(connection());
    const DbError e = prepareAndExec(query,
                                     QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                         .arg(row.table(), names.join(u','), marks.join(u',')),
                                     values);
    if (!e.isError())
        row.setRowId(query.lastInsertId().toLongLong());
    return e;
}

DbError Database::update(const TableRow &row)
{
    Q_ASSERT(row.rowId() >= 0);
    QStringList sets;
    QVariantList values;
    for (int i = 0; i < row.count(); ++i) {
        Q_ASSERT(isIdentifier(row.columns()[i]));
        sets << row.columns()[i] + QStringLiteral("=?");
        values << row.value(i);
    }
    values << row.rowId();
    return exec(QStringLiteral("UPDATE %1 SET %2 WHERE rowid=?").arg(row.table(), sets.join(u',')),
                values);
}

DbError Database::remove(const TableRow &row)
{
    Q_ASSERT(row.rowId() >= 0);
    return exec(QStringLiteral("DELETE FROM %1 WHERE rowid=?").arg(row.table()), {row.rowId()});
}

Transaction::Transaction(Database &db) : m_db(db)
{
    m_error = m_db.exec(QStringLiteral("BEGIN IMMEDIATE"));
    m_active = !m_error.isError();
}

Transaction::~Transaction()
{
    if (m_active)
        m_db.exec(QStringLiteral("ROLLBACK"));
}

DbError Transaction::commit()
{
    if (!m_active)
        return m_error.isError() ? m_error : DbError{1, QStringLiteral("no transaction")};
    const DbError e = m_db.exec(QStringLiteral("COMMIT"));
    if (!e.isError())
        m_active = false;
    return e;
}
