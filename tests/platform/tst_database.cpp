#include "database.h"
#include "workgroup.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

// The logon and statement layer that stands in for the original engine.
class TestDatabase : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void logonErrors_data();
    void logonErrors();
    void neverCreatesMissingFile();
    void lockedDatabaseIs3051();
    void valuesAreBound();
    void rowsInColumnOrder();
    void transactionRollsBack();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_db, m_mdw;
};

void TestDatabase::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_db = m_dir->filePath("t.db");
    m_mdw = m_dir->filePath("QV000.MDW");
    Database db;
    QVERIFY(!db.openUnchecked(m_db, true).isError());
    QVERIFY(!db.execScript("CREATE TABLE T (a TEXT, b INTEGER, cNumero TEXT);").isError());
    QVERIFY(Workgroup::setAccount(m_mdw, "zeladmin", "Qv2001zl", 500));
}

void TestDatabase::logonErrors_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("workgroup");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("number");
    QTest::addRow("good account") << "t.db" << "QV000.MDW" << "zeladmin" << "Qv2001zl" << 0;
    QTest::addRow("user name without case") << "t.db" << "QV000.MDW" << "ZelAdmin" << "Qv2001zl" << 0;
    QTest::addRow("missing database file") << "none.db" << "QV000.MDW" << "zeladmin" << "Qv2001zl" << 3024;
    QTest::addRow("empty database name") << "" << "QV000.MDW" << "zeladmin" << "Qv2001zl" << 3024;
    QTest::addRow("missing workgroup file") << "t.db" << "none.mdw" << "zeladmin" << "Qv2001zl" << 3028;
    QTest::addRow("wrong password") << "t.db" << "QV000.MDW" << "zeladmin" << "qv2001zl" << 3029;
    QTest::addRow("unknown user") << "t.db" << "QV000.MDW" << "other" << "Qv2001zl" << 3029;
}

void TestDatabase::logonErrors()
{
    QFETCH(QString, file);
    QFETCH(QString, workgroup);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(int, number);
    Database db;
    const QString path = file.isEmpty() ? m_dir->path() + "/" : m_dir->filePath(file);
    const DbError e = db.open(path, m_dir->filePath(workgroup), user, password);
    QCOMPARE(e.number, number);
    QCOMPARE(db.isOpen(), number == 0);
}

void TestDatabase::neverCreatesMissingFile()
{
    Database db;
    db.open(m_dir->filePath("none.db"), m_mdw, "zeladmin", "Qv2001zl");
    QVERIFY(!QFile::exists(m_dir->filePath("none.db")));
}

void TestDatabase::lockedDatabaseIs3051()
{
    Database holder;
    QVERIFY(!holder.openUnchecked(m_db, false).isError());
    QVERIFY(!holder.exec("PRAGMA locking_mode=EXCLUSIVE").isError());
    QVERIFY(!holder.exec("BEGIN EXCLUSIVE").isError());

    Database db;
    db.setBusyTimeout(100);
    const DbError e = db.open(m_db, m_mdw, "zeladmin", "Qv2001zl");
    QCOMPARE(e.number, 3051);
    QVERIFY(!db.isOpen());
    holder.exec("COMMIT");
}

void TestDatabase::valuesAreBound()
{
    Database db;
    QVERIFY(!db.openUnchecked(m_db, false).isError());
    const QString hostile = "x'); DROP TABLE T; --";
    QVERIFY(!db.exec("INSERT INTO T (a, b) VALUES (?, ?)", {hostile, 1}).isError());
    QCOMPARE(db.scalar("SELECT a FROM T WHERE b = ?", {1}).toString(), hostile);
    const DbError bad = db.exec("INSERT INTO Missing VALUES (?)", {1});
    QVERIFY(bad.isError());
    QVERIFY(bad.description.contains("Missing"));
}

void TestDatabase::rowsInColumnOrder()
{
    Database db;
    QVERIFY(!db.openUnchecked(m_db, false).isError());
    TableRow row = db.newRow("T");
    QCOMPARE(row.columns(), QStringList({"a", "b", "cNumero"}));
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

QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
