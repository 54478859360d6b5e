#include "claseutil.h"
#include "testworkspace.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

// The demo workspace: what it creates, that it never overwrites a database,
// and that its demo rows satisfy the program's own checks.
class TestWorkspaceCreation : public QObject
{
    Q_OBJECT

private slots:
    void createsEverything();
    void keepsAnExistingDatabase();
    void demoRucsAreValid();
    void demoOrderNumberPasses();
};

void TestWorkspaceCreation::createsEverything()
{
    TestWorkspace ws;
    QVERIFY2(ws.isValid(), qPrintable(ws.error()));
    const Workspace &w = ws.paths();
    QVERIFY(QFileInfo(w.programFolder + "QV000.MDW").isFile());
    QVERIFY(QFileInfo(w.programFolder + "RPT").isDir());
    QVERIFY(QFileInfo(w.programFolder + "TMP").isDir());
    QVERIFY(QFileInfo(w.databaseFile).isFile());
    QCOMPARE(IniFile(w.settingsFile).value("Options", "SysPath"), w.programFolder);
    Session &s = ws.session();
    QVERIFY(s.gdbBase.isOpen());
    QCOMPARE(s.gdbBase.scalar("PRAGMA user_version").toInt(), 1);
    QVERIFY(s.gdbBase.scalar("SELECT count(*) FROM PARAM").toInt() > 0);
    QCOMPARE(s.gdbBase.scalar("SELECT count(*) FROM SPOOL").toInt(), 0);
}

void TestWorkspaceCreation::keepsAnExistingDatabase()
{
    TestWorkspace ws;
    QVERIFY(ws.isValid());
    QVERIFY_DB(ws.session().gdbBase.exec("DELETE FROM CONT"));
    WorkspaceOptions again = ws.options();
    QVERIFY(createWorkspace(again, nullptr));
    QCOMPARE(ws.session().gdbBase.scalar("SELECT count(*) FROM CONT").toInt(), 0);
}

void TestWorkspaceCreation::demoRucsAreValid()
{
    TestWorkspace ws;
    ClaseUtil util;
    QSqlQuery q = ws.session().gdbBase.select("SELECT Doc_id_d FROM CONT WHERE Tip_doc_d = 6");
    int n = 0;
    while (q.next()) {
        QVERIFY2(util.ValidaRuc(q.value(0).toString()), qPrintable(q.value(0).toString()));
        ++n;
    }
    QVERIFY(n >= 4);
}

void TestWorkspaceCreation::demoOrderNumberPasses()
{
    TestWorkspace ws;
    const QString control =
        ws.session().gdbBase.scalar("SELECT CONTROL FROM HCAB WHERE CORREL = '01'").toString();
    QCOMPARE(control, QString("4820017356"));
    QVERIFY(ClaseUtil().ValidaNumeroOrden(control, "2150348", "40"));
    QVERIFY(!ClaseUtil().ValidaNumeroOrden(control, "2150348", "41"));
}

QTEST_GUILESS_MAIN(TestWorkspaceCreation)
#include "tst_workspace.moc"
