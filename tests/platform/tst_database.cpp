/*
 * Tests Database against real files in a temporary folder: the logon to a database file with a
 * workgroup account, its error numbers and Spanish texts, the statement helpers, transactions and
 * read snapshots. Before each test, init builds a fresh folder holding a schema database with an
 * extra table T and a workgroup file with one account. It also makes any Qt warning about removing
 * a connection fail the test. The read-only cases run the logon in a forked child as another user,
 * so file permissions bind. The non-regular-file cases run it in a child so that a blocking open
 * cannot hang the run.
 */
#include "childcheck.h"
#include "database.h"
#include "nonregularfile.h"
#include "workgroup.h"
#include "workspace.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The user a root test runs the logon as, so that file permissions bind.
constexpr uid_t Nobody = 65534;

// Gives `path` to the other user (root runs the test) or takes write access
// from it (anyone else).
void setWritable(const QString &path, bool writable)
{
    const QByteArray name = QFile::encodeName(path);
    const bool dir = QFileInfo(path).isDir();
    // As root, ownership decides: giving the path to Nobody makes it writable for the child, while
    // giving it back to root leaves it read-only for Nobody under the same mode bits.
    if (geteuid() == 0) {
        QVERIFY(::chown(name.constData(), writable ? Nobody : 0, writable ? Nobody : 0) == 0);
        QVERIFY(::chmod(name.constData(), dir ? 0755 : 0644) == 0);
    } else {
        // A non-root run logs on as the same user, so only the write bits can take access away.
        QVERIFY(::chmod(name.constData(), writable ? (dir ? 0755 : 0644) : (dir ? 0555 : 0444)) ==
                0);
    }
}

// Runs the logon in a child process as a user other than the file's owner
// (root runs it as nobody) and returns its error number.
int logonAsOtherUser(const QString &file, const QString &mdw)
{
    // The pipe carries the child's error number back, because the child only ends through _exit.
    int channel[2];
    if (pipe(channel) != 0)
        return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        ::close(channel[0]);
        // Supplementary groups and the group must be dropped before the user; after setuid the
        // process could no longer change them.
        if (geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0))
            _exit(1);
        int number = -1;
        {
            // The inner scope destroys the Database before _exit, which runs no destructors.
            Database db;
            db.setBusyTimeout(100);
            number = db.open(file, mdw, "zeladmin", "Qv2001zl").number;
        }
        if (write(channel[1], &number, sizeof number) != sizeof number)
            _exit(1);
        _exit(0);
    }
    ::close(channel[1]);
    int number = -1;
    // A failed fork, or a child that exits without writing a full int, gives -1.
    if (pid < 0 || read(channel[0], &number, sizeof number) != sizeof number)
        number = -1;
    ::close(channel[0]);
    int status = 0;
    // Reaps the child so no finished process is left behind.
    if (pid > 0)
        waitpid(pid, &status, 0);
    return number;
}

} // namespace

// The database layer: the logon and the statements.
class TestDatabase : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void logonErrors_data();
    void logonErrors();
    void neverCreatesMissingFile();
    void lockedDatabaseIs3051();
    void notOurDatabaseIsRefused_data();
    void notOurDatabaseIsRefused();
    void readOnlyDatabaseIsRefused_data();
    void readOnlyDatabaseIsRefused();
    void logonLeavesJournalModeAlone_data();
    void logonLeavesJournalModeAlone();
    void valuesAreBound();
    void rowsInColumnOrder();
    void transactionRollsBack();
    void snapshotReadsOneState_data();
    void snapshotReadsOneState();
    void engineErrorsReadInSpanish_data();
    void engineErrorsReadInSpanish();
    void statementErrorsReadInSpanish_data();
    void statementErrorsReadInSpanish();
    void notARegularFileIs3024_data();
    void notARegularFileIs3024();

  private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_db, m_mdw;
};

void TestDatabase::init()
{
    // A connection removed while a handle to it lives stays open behind
    // Qt's warning; no logon, refused or not, may leave one.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("removeDatabase")));
    // A program folder the other user of the read-only cases can reach.
    m_dir = std::make_unique<QTemporaryDir>();
    // The temporary folder is opened to group and others for reading and traversal, so a child
    // running as Nobody can reach the program folder.
    QVERIFY(QFile::setPermissions(
        m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                           QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup));
    QVERIFY(QDir(m_dir->path()).mkdir("program"));
    m_db = m_dir->filePath("program/t.db");
    m_mdw = m_dir->filePath("program/QV000.MDW");
    Database db;
    // The second argument is true only here and for the corrupt file, the two places where the
    // file does not exist yet.
    QVERIFY(!db.openUnchecked(m_db, true).isError());
    QVERIFY(!db.execScript(schemaSql()).isError());
    QVERIFY(!db.execScript("CREATE TABLE T (a TEXT, b INTEGER, cNumero TEXT);").isError());
    db.close();
    // The single account every logon in these tests uses, stored at Workgroup::MinIterations.
    QVERIFY(Workgroup::setAccount(m_mdw, "zeladmin", "Qv2001zl", Workgroup::MinIterations));
    // Readable by others, so the child running as Nobody can read the workgroup file.
    QVERIFY(QFile::setPermissions(m_mdw, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther |
                                             QFile::ReadGroup));
}

void TestDatabase::logonErrors_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("workgroup");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("number");
    QTest::addRow("good account") << "t.db"
                                  << "QV000.MDW"
                                  << "zeladmin"
                                  << "Qv2001zl" << 0;
    // The user name matches regardless of case, while the wrong-password row differs only in the
    // case of its first letter and fails, so passwords are matched with case.
    QTest::addRow("user name without case") << "t.db"
                                            << "QV000.MDW"
                                            << "ZelAdmin"
                                            << "Qv2001zl" << 0;
    QTest::addRow("missing database file") << "none.db"
                                           << "QV000.MDW"
                                           << "zeladmin"
                                           << "Qv2001zl" << 3024;
    // An empty name leaves the folder path with a trailing slash (see logonErrors), which is
    // refused like a missing file.
    QTest::addRow("empty database name") << ""
                                         << "QV000.MDW"
                                         << "zeladmin"
                                         << "Qv2001zl" << 3024;
    QTest::addRow("missing workgroup file") << "t.db"
                                            << "none.mdw"
                                            << "zeladmin"
                                            << "Qv2001zl" << 3028;
    QTest::addRow("wrong password") << "t.db"
                                    << "QV000.MDW"
                                    << "zeladmin"
                                    << "qv2001zl" << 3029;
    QTest::addRow("unknown user") << "t.db"
                                  << "QV000.MDW"
                                  << "other"
                                  << "Qv2001zl" << 3029;
}

void TestDatabase::logonErrors()
{
    QFETCH(QString, file);
    QFETCH(QString, workgroup);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(int, number);
    Database db;
    const QString path =
        file.isEmpty() ? m_dir->path() + "/program/" : m_dir->filePath("program/" + file);
    const DbError e = db.open(path, m_dir->filePath("program/" + workgroup), user, password);
    QCOMPARE(e.number, number);
    // The connection is left open only when the logon succeeds.
    QCOMPARE(db.isOpen(), number == 0);
}

void TestDatabase::neverCreatesMissingFile()
{
    Database db;
    // The logon to a missing file must fail without creating an empty database in its place.
    db.open(m_dir->filePath("program/none.db"), m_mdw, "zeladmin", "Qv2001zl");
    QVERIFY(!QFile::exists(m_dir->filePath("program/none.db")));
}

void TestDatabase::lockedDatabaseIs3051()
{
    Database holder;
    QVERIFY(!holder.openUnchecked(m_db, false).isError());
    // Exclusive locking mode plus an open exclusive transaction keeps every other connection out,
    // readers included.
    QVERIFY(!holder.exec("PRAGMA locking_mode=EXCLUSIVE").isError());
    QVERIFY(!holder.exec("BEGIN EXCLUSIVE").isError());

    Database db;
    // A short busy timeout, so the logon gives up quickly instead of waiting on the holder.
    db.setBusyTimeout(100);
    const DbError e = db.open(m_db, m_mdw, "zeladmin", "Qv2001zl");
    QCOMPARE(e.number, 3051);
    QVERIFY(!db.isOpen());
    holder.exec("COMMIT");
}

// Files that are not the program's database: refused (26), never turned
// into an empty database, and left as they were.
void TestDatabase::notOurDatabaseIsRefused_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("script");
    // Each row writes `content` to the file, then runs `script` on it when there is one.
    QTest::addRow("empty file") << QByteArray() << QString();
    QTest::addRow("not a database at all") << QByteArray(4096, 'x') << QString();
    QTest::addRow("a database without our schema")
        << QByteArray() << "CREATE TABLE Other (x TEXT);";
    // Tables alone are not enough without user_version, and a version alone is not enough without
    // the tables; both files are refused.
    QTest::addRow("our tables but no schema version")
        << QByteArray()
        << "CREATE TABLE CAB (x);\nCREATE TABLE DET (x);\nCREATE TABLE CONT (x);\n"
           "CREATE TABLE PARAM (x);\nCREATE TABLE SPOOL (x);";
    QTest::addRow("a schema version but not our tables")
        << QByteArray() << "CREATE TABLE CAB (x);\nPRAGMA user_version = 2;";
}

void TestDatabase::notOurDatabaseIsRefused()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, script);
    const QString file = m_dir->filePath("program/other.db");
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    if (!script.isEmpty()) {
        Database maker;
        QVERIFY(!maker.openUnchecked(file, false).isError());
        QVERIFY(!maker.execScript(script).isError());
    }
    // The bytes before the logon, compared afterwards to prove the refusal wrote nothing.
    const QByteArray before = [&] {
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();

    Database db;
    const DbError e = db.open(file, m_mdw, "zeladmin", "Qv2001zl");

    QCOMPARE(e.number, int(DbError::NotADatabase));
    QVERIFY(!e.description.isEmpty());
    QVERIFY(!db.isOpen());
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
    // The exact file list: the refused open left no journal or other side file.
    QCOMPARE(QDir(m_dir->filePath("program")).entryList(QDir::Files, QDir::Name),
             QStringList({"QV000.MDW", "other.db", "t.db"}));
}

// A user who may only read the database must not log on: he would leave
// journal files of his own that keep every writer out.
void TestDatabase::readOnlyDatabaseIsRefused_data()
{
    QTest::addColumn<bool>("fileWritable");
    QTest::addColumn<bool>("folderWritable");
    QTest::addColumn<QString>("foreignSideFile");
    QTest::addColumn<int>("number");
    QTest::addRow("file and folder writable") << true << true << QString() << 0;
    QTest::addRow("read-only file") << false << true << QString() << int(DbError::ReadOnly);
    QTest::addRow("read-only folder") << true << false << QString() << int(DbError::ReadOnly);
    // Leaves an empty -shm or -journal beside the database that the other user may not write.
    QTest::addRow("shared-memory file of another user")
        << true << true << "-shm" << int(DbError::ReadOnly);
    QTest::addRow("journal of another user")
        << true << true << "-journal" << int(DbError::ReadOnly);
}

void TestDatabase::readOnlyDatabaseIsRefused()
{
    QFETCH(bool, fileWritable);
    QFETCH(bool, folderWritable);
    QFETCH(QString, foreignSideFile);
    QFETCH(int, number);
    const QString folder = m_dir->filePath("program");
    if (!foreignSideFile.isEmpty()) {
        QFile side(m_db + foreignSideFile);
        QVERIFY(side.open(QIODevice::WriteOnly));
        side.close();
        setWritable(side.fileName(), false);
    }
    setWritable(m_db, fileWritable);
    setWritable(folder, folderWritable);
    // Taken before the logon, so any file the child creates shows up in the comparison.
    const QStringList before = QDir(folder).entryList(QDir::Files);

    const int result = logonAsOtherUser(m_db, m_mdw);

    // Folder access is restored before the checks, so that a failed comparison still leaves the
    // temporary folder removable.
    setWritable(folder, true);
    QCOMPARE(result, number);
    // Nothing is left behind: no -wal, -shm or -journal of the refused user.
    QCOMPARE(QDir(folder).entryList(QDir::Files), before);
}

// The journal mode is the creator's; the logon neither switches it nor
// needs the file to itself, so it succeeds while another program writes.
void TestDatabase::logonLeavesJournalModeAlone_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addRow("rollback journal") << "delete";
    QTest::addRow("write-ahead log") << "wal";
}

void TestDatabase::logonLeavesJournalModeAlone()
{
    QFETCH(QString, mode);
    Database writer;
    QVERIFY(!writer.openUnchecked(m_db, false).isError());
    // journal_mode answers with the mode in force, so the comparison proves the switch took
    // effect.
    QCOMPARE(writer.scalar("PRAGMA journal_mode = " + mode).toString(), mode);
    // BEGIN IMMEDIATE holds the write lock with an uncommitted row while the logon runs.
    QVERIFY(!writer.exec("BEGIN IMMEDIATE").isError());
    QVERIFY(!writer.exec("INSERT INTO T (a) VALUES (?)", {"pending"}).isError());

    Database db;
    db.setBusyTimeout(100);
    const DbError e = db.open(m_db, m_mdw, "zeladmin", "Qv2001zl");

    QVERIFY2(!e.isError(), qPrintable(QString::number(e.number) + u' ' + e.description));
    QCOMPARE(db.scalar("PRAGMA journal_mode").toString(), mode);
    QVERIFY(!writer.exec("COMMIT").isError());
    // Once the writer commits, the logged-on connection sees its row.
    QCOMPARE(db.scalar("SELECT count(*) FROM T").toInt(), 1);
}

void TestDatabase::valuesAreBound()
{
    Database db;
    QVERIFY(!db.openUnchecked(m_db, false).isError());
    // Bound as a value, this text is stored as written and the table survives.
    const QString hostile = "x'); DROP TABLE T; --";
    QVERIFY(!db.exec("INSERT INTO T (a, b) VALUES (?, ?)", {hostile, 1}).isError());
    QCOMPARE(db.scalar("SELECT a FROM T WHERE b = ?", {1}).toString(), hostile);
    const DbError bad = db.exec("INSERT INTO Missing VALUES (?)", {1});
    QVERIFY(bad.isError());
    // The description keeps the engine's own text, which names the missing table.
    QVERIFY(bad.description.contains("Missing"));
}

void TestDatabase::rowsInColumnOrder()
{
    Database db;
    QVERIFY(!db.openUnchecked(m_db, false).isError());
    TableRow row = db.newRow("T");
    // newRow lists the table's columns in their declared order.
    QCOMPARE(row.columns(), QStringList({"a", "b", "cNumero"}));
    // Column names match without regard to case: "A" sets column a, which value(0) reads back
    // below.
    row.setValue("A", "first");
    row.setValue("b", 7);
    QVERIFY(!db.insert(row).isError());
    QList<TableRow> rows = db.rows("T", "b = ?", {7});
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].value(0).toString(), QString("first"));
    rows[0].setValue("cNumero", "123456");
    QVERIFY(!db.update(rows[0]).isError());
    QCOMPARE(db.scalar("SELECT cNumero FROM T").toString(), QString("123456"));
    QVERIFY(!db.remove(rows[0]).isError());
    QCOMPARE(db.scalar("SELECT count(*) FROM T").toInt(), 0);
}

void TestDatabase::transactionRollsBack()
{
    Database db;
    QVERIFY(!db.openUnchecked(m_db, false).isError());
    {
        // A Transaction destroyed without commit rolls back the insert made inside it.
        Transaction t(db);
        QVERIFY(t.isActive());
        db.exec("INSERT INTO T (a) VALUES (?)", {"gone"});
    }
    QCOMPARE(db.scalar("SELECT count(*) FROM T").toInt(), 0);
    {
        Transaction t(db);
        db.exec("INSERT INTO T (a) VALUES (?)", {"kept"});
        QVERIFY(!t.commit().isError());
    }
    QCOMPARE(db.scalar("SELECT count(*) FROM T").toInt(), 1);
}

void TestDatabase::snapshotReadsOneState_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addRow("write-ahead log") << "wal";
    QTest::addRow("rollback journal: refused") << "delete";
}

// A snapshot keeps reading the rows as they were when it was opened while
// another connection adds and deletes rows without waiting; it writes
// nothing. A database that is not in WAL mode gets none: a held read would
// keep every writer out.
void TestDatabase::snapshotReadsOneState()
{
    QFETCH(QString, mode);
    Database writer;
    // With a timeout of 0 the writer fails at once instead of waiting, so the insert and delete
    // below prove an open snapshot never blocks it.
    writer.setBusyTimeout(0);
    QVERIFY(!writer.openUnchecked(m_db, false).isError());
    QCOMPARE(writer.scalar("PRAGMA journal_mode = " + mode).toString(), mode);
    QVERIFY(!writer.exec("INSERT INTO T (a) VALUES (?)", {"before"}).isError());

    Database snapshot;
    const DbError e = snapshot.openSnapshot(writer);
    // Only a WAL database gets a snapshot; in rollback-journal mode openSnapshot returns an error
    // and leaves nothing open.
    QCOMPARE(e.isError(), mode != u"wal");
    QCOMPARE(snapshot.isOpen(), mode == u"wal");
    QVERIFY(!writer.exec("INSERT INTO T (a) VALUES (?)", {"after"}).isError());
    QVERIFY(!writer.exec("DELETE FROM T WHERE a = ?", {"before"}).isError());
    QCOMPARE(writer.scalar("SELECT group_concat(a) FROM T").toString(), QString("after"));
    if (e.isError())
        return;
    // The snapshot still reads the row deleted after it opened and misses the one added since.
    QCOMPARE(snapshot.scalar("SELECT group_concat(a) FROM T").toString(), QString("before"));
    QVERIFY(snapshot.exec("INSERT INTO T (a) VALUES (?)", {"mine"}).isError());
    // The refused insert left the writer's single row alone.
    QCOMPARE(writer.scalar("SELECT count(*) FROM T").toInt(), 1);
    snapshot.close();
    // A snapshot opened after the changes reads the new state.
    Database later;
    QVERIFY(!later.openSnapshot(writer).isError());
    QCOMPARE(later.scalar("SELECT group_concat(a) FROM T").toString(), QString("after"));
}

namespace {

// The program's Spanish texts that replace the engine's own message for the failures a user can
// meet.
const QString Busy =
    QStringLiteral("La base de datos está siendo usada por otro programa; inténtelo nuevamente.");
const QString ReadOnly = QStringLiteral(
    "La base de datos es de solo lectura para este usuario; no se pueden grabar los cambios.");
const QString InputOutput =
    QStringLiteral("No se pudo leer o escribir la base de datos en el disco.");
const QString Corrupt = QStringLiteral("El archivo de la base de datos está dañado.");
const QString Full = QStringLiteral(
    "El disco de la base de datos está lleno; libere espacio e inténtelo nuevamente.");
const QString CannotOpen = QStringLiteral("No se puede abrir el archivo de la base de datos.");
const QString NotOurs = QStringLiteral(
    "El archivo de la base de datos está dañado o no es una base de datos de la declaración.");

} // namespace

// The failures a user can meet read in the program's Spanish, with the
// engine's number; others keep the engine's own text. An input/output
// failure or a file that could not be opened reads as a full disk when the
// failed system call said so, whatever step the engine names; a number the
// engine keeps from an earlier failure says nothing of any other.
void TestDatabase::engineErrorsReadInSpanish_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("engineText");
    QTest::addColumn<int>("systemErrno"); // as the engine keeps it
    QTest::addColumn<QString>("description");
    const QString ioError = "disk I/O error";
    QTest::addRow("busy") << "5"
                          << "database is locked" << 0 << Busy;
    // Extended codes keep their full number yet read by their low byte: 261 is 5 plus 256, so it
    // reads as busy.
    QTest::addRow("busy while recovering") << "261"
                                           << "database is locked" << 0 << Busy;
    QTest::addRow("table locked") << "6"
                                  << "database table is locked" << 0 << Busy;
    QTest::addRow("read-only") << "8"
                               << "attempt to write a readonly database" << 0 << ReadOnly;
    QTest::addRow("input/output") << "10" << ioError << 0 << InputOutput;
    // 522, 778, 4874 and 1034 all have 10 as their low byte, so they read as an input/output
    // failure unless the kept errno says the disk is full.
    QTest::addRow("short read") << "522" << ioError << 0 << InputOutput;
    QTest::addRow("write failed for a faulty disk") << "778" << ioError << EIO << InputOutput;
    QTest::addRow("shared memory not grown for a faulty disk")
        << "4874" << ioError << EIO << InputOutput;
    // ENOSPC and EDQUOT turn an input/output failure into Full; EIO does not.
    QTest::addRow("shared memory not grown for a full disk") << "4874" << ioError << ENOSPC << Full;
    QTest::addRow("write failed for a full quota") << "778" << ioError << EDQUOT << Full;
    QTest::addRow("sync failed for a full disk") << "1034" << ioError << ENOSPC << Full;
    QTest::addRow("corrupt") << "11"
                             << "database disk image is malformed" << 0 << Corrupt;
    QTest::addRow("disk full") << "13"
                               << "database or disk is full" << 0 << Full;
    QTest::addRow("cannot open") << "14"
                                 << "unable to open database file" << 0 << CannotOpen;
    // For code 14 only a full-disk errno changes the text; EACCES keeps CannotOpen.
    QTest::addRow("cannot open without permission")
        << "14"
        << "unable to open database file" << EACCES << CannotOpen;
    QTest::addRow("cannot open for a full disk")
        << "14"
        << "unable to open database file" << ENOSPC << Full;
    QTest::addRow("not a database") << "26"
                                    << "file is not a database" << 0 << NotOurs;
    // The errno is ignored for other codes: busy beside ENOSPC stays Busy.
    QTest::addRow("busy beside an earlier full disk") << "5"
                                                      << "database is locked" << ENOSPC << Busy;
    // Codes outside the translated set, such as 1 and 19, keep the engine's text.
    QTest::addRow("statement of the program keeps the engine's text")
        << "1"
        << "no such table: X" << 0 << "no such table: X";
    QTest::addRow("constraint keeps the engine's text beside an earlier full disk")
        << "19"
        << "UNIQUE constraint failed: T.a" << ENOSPC << "UNIQUE constraint failed: T.a";
}

void TestDatabase::engineErrorsReadInSpanish()
{
    QFETCH(QString, code);
    QFETCH(QString, engineText);
    QFETCH(int, systemErrno);
    QFETCH(QString, description);
    // errorOf is fed a built QSqlError carrying the code as native error text, so no engine call
    // is needed.
    const DbError e = Database::errorOf(
        QSqlError("Unable to execute statement", engineText, QSqlError::StatementError, code),
        systemErrno);
    // DbError keeps the full code, not just its low byte.
    QCOMPARE(e.number, code.toInt());
    QCOMPARE(e.description, description);
    // isDiskFull is true exactly when the text reads as a full disk, whichever code produced it.
    QCOMPARE(e.isDiskFull(), description == Full);
}

// The same failures, provoked on real files: another program's write
// transaction, a connection that may only read, a full database, a file
// whose pages were overwritten with garbage.
void TestDatabase::statementErrorsReadInSpanish_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("description");
    QTest::addRow("another program writes") << "locked" << 5 << Busy;
    QTest::addRow("read-only connection") << "readonly" << 8 << ReadOnly;
    QTest::addRow("database full") << "full" << 13 << Full;
    QTest::addRow("garbage bytes in the file") << "corrupt" << 11 << Corrupt;
}

void TestDatabase::statementErrorsReadInSpanish()
{
    QFETCH(QString, cause);
    QFETCH(int, number);
    QFETCH(QString, description);
    Database holder;
    Database db;
    db.setBusyTimeout(100);
    DbError e;
    if (cause == u"corrupt") {
        // Rows on many pages, all in the file itself (no write-ahead log),
        // then every page after the first overwritten.
        const QString file = m_dir->filePath("program/corrupt.db");
        {
            Database maker;
            QVERIFY(!maker.openUnchecked(file, true).isError());
            QCOMPARE(maker.scalar("PRAGMA journal_mode = delete").toString(), QString("delete"));
            QVERIFY(!maker.exec("CREATE TABLE T (a TEXT)").isError());
            // 200 rows of 100 characters spread over several 4096-byte pages.
            for (int i = 0; i < 200; ++i)
                QVERIFY(
                    !maker.exec("INSERT INTO T (a) VALUES (?)", {QString(100, u'x')}).isError());
        }
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // The engine's default page size. The file must exceed two pages so that the garbage lands
        // beyond the first page while the header stays intact.
        const qint64 pageSize = 4096;
        QVERIFY(f.size() > 2 * pageSize);
        QVERIFY(f.seek(pageSize));
        QByteArray garbage(f.size() - pageSize, '\0');
        for (qsizetype i = 0; i < garbage.size(); ++i)
            garbage[i] = char((i * 7 + 13) % 251);
        QVERIFY(f.write(garbage) == garbage.size());
        f.close();
        QVERIFY(!db.openUnchecked(file, false).isError());
        // Corruption may only surface while stepping rows, so a select that prepares cleanly is
        // run to its end and its error is read from the query.
        db.select("SELECT a FROM T", {}, &e);
        if (!e.isError()) {
            QSqlQuery q = db.select("SELECT count(*), max(a) FROM T", {}, &e);
            while (!e.isError() && q.next()) {
            }
            if (!e.isError())
                e = Database::errorOf(q);
        }
    } else {
        QVERIFY(!db.openUnchecked(m_db, false).isError());
        if (cause == u"locked") {
            QVERIFY(!holder.openUnchecked(m_db, false).isError());
            QVERIFY(!holder.exec("BEGIN IMMEDIATE").isError());
            QVERIFY(!holder.exec("INSERT INTO T (a) VALUES (?)", {"pending"}).isError());
        } else if (cause == u"readonly") {
            // query_only makes the connection refuse writes even though the file itself is
            // writable.
            QVERIFY(!db.exec("PRAGMA query_only = 1").isError());
        } else {
            // Caps the file at its current page count, so a 100,000-character row cannot fit.
            const int pages = db.scalar("PRAGMA page_count").toInt();
            db.scalar(QString("PRAGMA max_page_count = %1").arg(pages));
        }
        e = db.exec("INSERT INTO T (a) VALUES (?)", {QString(100000, u'x')});
    }
    // Only the low byte is compared, so any extended code of the expected family passes.
    QCOMPARE(e.number & 0xff, number);
    QCOMPARE(e.description, description);
}

// A FIFO, a device or a folder in the place of the database is refused as
// a missing file, without being opened. The logon runs in a child process,
// so that an open that blocks fails the test instead of hanging it.
void TestDatabase::notARegularFileIs3024_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addRow("FIFO") << "fifo";
    QTest::addRow("folder") << "folder";
    QTest::addRow("device") << "device";
}

void TestDatabase::notARegularFileIs3024()
{
    QFETCH(QString, kind);
    const QString path = m_dir->filePath("program/other.db");
    const bool made = makeNonRegularFile(kind, path);
    // Only the device row may be skipped when its node cannot be made; the FIFO and the folder
    // must always be made.
    if (!made && kind == u"device")
        QSKIP("no device node can be made here");
    QVERIFY(made);
    const QString mdw = m_mdw;
    QVERIFY(passesInChild([&] {
        Database db;
        const DbError e = db.open(path, mdw, "zeladmin", "Qv2001zl");
        // The refusal must carry FileNotFound with its Spanish text and leave no connection open.
        return e.number == DbError::FileNotFound &&
               e.description.startsWith(u"No se encuentra el archivo") && !db.isOpen();
    }));
}

QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
