/*
 * Checks that RegistraSpool adds one SPOOL row and returns the name of its print file. The file
 * number counts up across all report codes, while the six-digit Secuencia counts up within one
 * code. Tests run on a fresh TestWorkspace. Concurrency is probed in three ways: Registrar
 * threads, each with its own connection to the same database file; a LockHolder thread that keeps
 * a write transaction open while a registration waits or gives up; and RegistrationBurst for
 * several programs at once. Each test checks both the returned name and what SPOOL holds
 * afterwards.
 */
#include "registraspool.h"
#include "registrationburst.h"
#include "testworkspace.h"

#include <QSemaphore>
#include <QSet>
#include <QTest>
#include <QThread>

// Numbering of spool files in SPOOL, alone and with two programs at once.
class TestRegistraSpool : public QObject
{
    Q_OBJECT

  private slots:
    void firstRegistration();
    void fileNumbersSpanAllCodes();
    void numberPastItsWidthIsAnError();
    void twoProgramsAtOnce();
    void waitsPastTheBusyTimeout();
    void lockHeldPastThePatienceIsReported();
    void burstOfPrograms();
};

// Seeds a SPOOL row with a fixed date, user and document. A failed insert returns from this helper
// only, and the calling test goes on.
static void addRow(Database &db, const QString &code, const QString &seq, const QString &file)
{
    QVERIFY_DB(db.exec("INSERT INTO SPOOL (CodRep, Secuencia, Archivo, Fecha, Usuario, Tip_Doc_d, "
                       "doc_id_d) VALUES (?, ?, ?, '2001-12-31 10:00:00', 'ADMIN', '6', "
                       "'20100070970')",
                       {code, seq, file}));
}

void TestRegistraSpool::firstRegistration()
{
    TestWorkspace ws;
    Database &db = ws.session().gdbBase;
    DbError e;
    // On an empty SPOOL the first file is number 1 as eight digits plus ".PRN", and its Secuencia
    // is 000001.
    QCOMPARE(RegistraSpool(db, "TQD001", 6, "20100070970", "ADMIN", &e), QString("00000001.PRN"));
    QVERIFY(!e.isError());
    QSqlQuery q = db.select("SELECT CodRep, Secuencia, Archivo, Usuario, Tip_Doc_d, doc_id_d, "
                            "Fecha FROM SPOOL");
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QString("TQD001"));
    QCOMPARE(q.value(1).toString(), QString("000001"));
    QCOMPARE(q.value(2).toString(), QString("00000001.PRN"));
    QCOMPARE(q.value(3).toString(), QString("ADMIN"));
    QCOMPARE(q.value(4).toInt(), 6);
    QCOMPARE(q.value(5).toString(), QString("20100070970"));
    // Fecha is only checked for being set, since it is the time of the call.
    QVERIFY(!q.value(6).toString().isEmpty());
}

void TestRegistraSpool::fileNumbersSpanAllCodes()
{
    TestWorkspace ws;
    Database &db = ws.session().gdbBase;
    addRow(db, "TQD001", "000003", "00000007.PRN");
    addRow(db, "TQD005", "000004", "00000009.PRN");
    // The highest file is 00000009 under TQD005, so the next is 00000010 even for TQD001. Its
    // Secuencia is TQD001's 000003 plus one, which is 000004, and TQD005 is left at 000004.
    QCOMPARE(RegistraSpool(db, "TQD001", 6, "20100070970", "ADMIN"), QString("00000010.PRN"));
    QCOMPARE(db.scalar("SELECT Secuencia FROM SPOOL WHERE Archivo = '00000010.PRN'").toString(),
             QString("000004"));
    QCOMPARE(db.scalar("SELECT MAX(Secuencia) FROM SPOOL WHERE CodRep = 'TQD005'").toString(),
             QString("000004"));
}

void TestRegistraSpool::numberPastItsWidthIsAnError()
{
    TestWorkspace ws;
    Database &db = ws.session().gdbBase;
    // The next TQD001 Secuencia would need seven digits. The next file after 99999999 would need
    // nine digits, which also fails TQD005.
    addRow(db, "TQD001", "999999", "00000001.PRN");
    addRow(db, "TQD003", "000001", "99999999.PRN");
    DbError e;
    QCOMPARE(RegistraSpool(db, "TQD001", 6, "20100070970", "ADMIN", &e), QString());
    QVERIFY(e.isError());
    QCOMPARE(RegistraSpool(db, "TQD005", 6, "20100070970", "ADMIN", &e), QString());
    QVERIFY(e.isError());
    // Both failures return an empty name, set the error and add no row.
    QCOMPARE(db.scalar("SELECT count(*) FROM SPOOL").toInt(), 2);
}

namespace {

// A second program: its own connection to the same file.
class Registrar : public QThread
{
  public:
    Registrar(QString file, QString code) : m_file(std::move(file)), m_code(std::move(code)) {}
    QStringList names;
    // -1 when the connection cannot open; otherwise the count of registrations that returned an
    // empty name.
    int failures = 0;

  protected:
    void run() override
    {
        Database db;
        // A long busy timeout lets the three connections wait for each other's write locks instead
        // of failing.
        db.setBusyTimeout(10000);
        if (db.openUnchecked(m_file, false).isError()) {
            failures = -1;
            return;
        }
        // 40 registrations per thread, so three threads make 120 in all.
        for (int i = 0; i < 40; ++i) {
            DbError e;
            const QString name = RegistraSpool(db, m_code, 6, "20100070970", "ADMIN", &e);
            if (name.isEmpty())
                ++failures;
            else
                names << name;
        }
    }

  private:
    QString m_file, m_code;
};

} // namespace

void TestRegistraSpool::twoProgramsAtOnce()
{
    TestWorkspace ws;
    Registrar a(ws.paths().databaseFile, "TQD001");
    Registrar b(ws.paths().databaseFile, "TQD001");
    Registrar c(ws.paths().databaseFile, "TQD005");
    a.start();
    b.start();
    c.start();
    QVERIFY(a.wait(60000) && b.wait(60000) && c.wait(60000));
    QCOMPARE(a.failures + b.failures + c.failures, 0);
    const QStringList all = a.names + b.names + c.names;
    // 120 distinct names means no file number was given out twice.
    QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), 120);
    Database &db = ws.session().gdbBase;
    QCOMPARE(
        db.scalar("SELECT count(DISTINCT Secuencia) FROM SPOOL WHERE CodRep = 'TQD001'").toInt(),
        80);
    // With 120 distinct names and a highest of 00000120, the numbers run from 1 to 120 with no
    // gap.
    QCOMPARE(db.scalar("SELECT MAX(Archivo) FROM SPOOL").toString(), QString("00000120.PRN"));
}

namespace {

// Another program holding the database's write lock until told to let go.
class LockHolder : public QThread
{
  public:
    explicit LockHolder(QString file) : m_file(std::move(file)) {}
    // locked is released once the transaction is open (or the open failed); release is what the
    // test gives to let the thread end.
    QSemaphore locked, release;
    bool ok = false;

  protected:
    void run() override
    {
        Database db;
        if (!db.openUnchecked(m_file, false).isError()) {
            Transaction t(db);
            // ok tells the test whether the write transaction actually began.
            ok = t.isActive();
            locked.release();
            release.acquire();
            return;
        }
        // Released on a failed open too, so the test's acquire does not block; ok stays false.
        locked.release();
    }

  private:
    QString m_file;
};

} // namespace

void TestRegistraSpool::waitsPastTheBusyTimeout()
{
    // A print right after another program took the write lock for longer
    // than the engine's own wait: the registration waits its turn.
    TestWorkspace ws;
    LockHolder holder(ws.paths().databaseFile);
    holder.start();
    holder.locked.acquire();
    QVERIFY(holder.ok);
    Database db;
    // 50 ms is far shorter than the 600 ms hold, so a success shows that RegistraSpool waits
    // beyond the connection's own timeout.
    db.setBusyTimeout(50);
    QVERIFY_DB(db.openUnchecked(ws.paths().databaseFile, false));
    DbError e;
    // The holder lets go while the registration waits: 600 ms after it
    // began, however long a busy machine keeps it from beginning.
    QSemaphore registering;
    QThread *releaser = QThread::create([&] {
        registering.acquire();
        QThread::msleep(600);
        holder.release.release();
    });
    releaser->start();
    registering.release();
    const QString name = RegistraSpool(db, "TQD001", 6, "20100070970", "ADMIN", &e);
    // The releaser is joined before it is deleted.
    releaser->wait();
    delete releaser;
    QVERIFY(holder.wait(10000));
    QVERIFY2(!e.isError(), qPrintable(e.description));
    QCOMPARE(name, QString("00000001.PRN"));
    // The connection waits as before for its other statements.
    QCOMPARE(db.scalar("PRAGMA busy_timeout").toInt(), 50);
}

void TestRegistraSpool::lockHeldPastThePatienceIsReported()
{
    TestWorkspace ws;
    LockHolder holder(ws.paths().databaseFile);
    holder.start();
    holder.locked.acquire();
    QVERIFY(holder.ok);
    Database db;
    db.setBusyTimeout(50);
    QVERIFY_DB(db.openUnchecked(ws.paths().databaseFile, false));
    DbError e;
    // The holder lets go only after this call returns, so the call must give up on its own; 300 is
    // passed as its last argument.
    QCOMPARE(RegistraSpool(db, "TQD001", 6, "20100070970", "ADMIN", &e, 300), QString());
    holder.release.release();
    QVERIFY(holder.wait(10000));
    QVERIFY(e.isError());
    // The lock, as the engine (BUSY) or the logon (3051) names it.
    QVERIFY2((e.number & 0xff) == 5 || e.number == DbError::Locked, qPrintable(e.description));
    // Read through the workspace's own connection: the failed call added no row.
    QCOMPARE(ws.session().gdbBase.scalar("SELECT count(*) FROM SPOOL").toInt(), 0);
}

void TestRegistraSpool::burstOfPrograms()
{
    // Eight programs printing at the same moment, fifty prints each.
    TestWorkspace ws;
    // 8 programs times 50 prints makes the 400 registrations expected below, with no duplicate and
    // no gap in the numbers.
    const RegistrationBurst::Outcome o =
        RegistrationBurst{8, 50}.run(QStringLiteral(QV_SPOOLBURST), ws.paths().databaseFile);
    QVERIFY2(o.ran, qPrintable(o.problem));
    QVERIFY2(o.failures == 0, qPrintable(o.failureTexts.join(u'\n')));
    QCOMPARE(o.registered, 400);
    QCOMPARE(o.duplicates, 0);
    QCOMPARE(o.gaps, 0);
}

// The moc include is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestRegistraSpool)
#include "tst_registraspool.moc"
