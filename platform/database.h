#pragma once

#include "dberror.h"
#include "tablerow.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariantList>

// The one connection to the declaration database. Every statement is a fixed
// text with "?" placeholders; values always travel as bound parameters.
// Table and column names passed to the row helpers come from the program,
// never from a user, and are checked to be plain identifiers.
class Database
{
  public:
    Database();
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // The schema version (PRAGMA user_version) data/schema.sql creates.
    static constexpr int SchemaVersion = 2;

    // Logs on through the workgroup file, then opens the file shared and
    // read-write. A missing file is an error (3024), never a new database.
    // The logon proves that it can write before it touches the file: the
    // file, its folder and any journal files beside it must be writable
    // (else ReadOnly, and nothing is left behind). An empty file or one
    // without the program's schema is NotADatabase; a file another program
    // holds exclusively is Locked. Neither the journal mode nor anything else
    // in the file is changed, and another program's write lock is never
    // waited for.
    DbError open(const QString &file, const QString &workgroupFile, const QString &user,
                 const QString &password);
    // The logon's own checks of the file, all but the account: open() once
    // the workgroup file let the user in. For a tool that must say of a
    // database what a logon would say of it.
    DbError openChecked(const QString &file);
    // Opens a database file without a logon or any check of its schema or
    // write access; for tools that create it. Locked when another program
    // holds it exclusively.
    DbError openUnchecked(const QString &file, bool create);
    // Opens a second connection to the file `other` has open that reads one
    // state of it: a read transaction is begun and a first read made, so
    // every later read here sees the database as it was then, while other
    // connections and programs go on writing. Only in WAL mode: in another
    // journal mode a held read would keep every writer out, and the
    // connection is refused. It never writes and keeps a small page cache;
    // close() lets the state go.
    DbError openSnapshot(const Database &other);
    // Whether the open file holds the program's schema: NotADatabase when
    // it does not (an empty file, another program's database), Locked when
    // another program holds it exclusively.
    DbError checkSchema();
    void close();
    bool isOpen() const;
    QString filePath() const { return m_file; }
    QSqlDatabase connection() const;

    // How long a statement waits for another program's lock; default 5 s.
    void setBusyTimeout(int milliseconds) { m_busyTimeoutMs = milliseconds; }
    int busyTimeout() const { return m_busyTimeoutMs; }

    DbError exec(const QString &sql, const QVariantList &params = {});
    // Runs a script of statements separated by ";" at line ends (schema and
    // data files of the program itself, never outside input).
    DbError execScript(const QString &script);
    // A forward-only read. On failure the query is inactive and *error set.
    QSqlQuery select(const QString &sql, const QVariantList &params = {}, DbError *error = nullptr);
    // First column of the first row; an invalid QVariant when there is no row.
    QVariant scalar(const QString &sql, const QVariantList &params = {}, DbError *error = nullptr);
    // Prepares and runs a statement on a query the caller made on
    // connection(), for a read that must scroll (a grid's model).
    DbError prepareAndExec(QSqlQuery &query, const QString &sql, const QVariantList &params = {});

    QStringList columns(const QString &table);
    TableRow newRow(const QString &table);
    // Snapshot of the rows matching `where` (a fixed condition with "?"
    // placeholders, or empty for all), each with its row identity for edits.
    QList<TableRow> rows(const QString &table, const QString &where = {},
                         const QVariantList &params = {}, const QString &orderBy = {},
                         DbError *error = nullptr);
    DbError insert(TableRow &row);
    DbError update(const TableRow &row);
    DbError remove(const TableRow &row);

    // The engine's failure as the program tells it: SQLite's result code,
    // and for the failures a user can meet (database busy or locked,
    // read-only, corrupt, disk full, input/output, cannot open) a Spanish
    // description of our own instead of the engine's English one. An
    // input/output failure or a file the engine could not open comes from a
    // failed system call: `systemErrno`, that call's own number, is kept
    // beside it, and a full disk or quota reads as a full disk whatever step
    // the engine names (the number stays the engine's).
    static DbError errorOf(const QSqlError &error, int systemErrno);
    // The same for the failure `driver`'s connection has just reported (a
    // query's, a model's): the failed system call's number is read from the
    // engine. Call it before anything else runs on the connection, since the
    // engine keeps that number only until its next failure.
    static DbError errorOf(const QSqlError &error, const QSqlDriver *driver);
    static DbError errorOf(const QSqlQuery &query)
    {
        return errorOf(query.lastError(), query.driver());
    }

  private:
    DbError checkWritable();

    QString m_connectionName;
    QString m_file;
    int m_busyTimeoutMs = 5000;
};

// BEGIN IMMEDIATE on construction: takes the write lock at once, so two
// programs that read-then-write the same table are serialised. Rolls back
// unless commit() succeeded.
class Transaction
{
  public:
    explicit Transaction(Database &db);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    const DbError &error() const { return m_error; }
    bool isActive() const { return m_active; }
    DbError commit();

  private:
    Database &m_db;
    DbError m_error;
    bool m_active = false;
};
