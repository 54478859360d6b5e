#include "claseutil.h"
#include "testworkspace.h"
#include "workgroup.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// The demo workspace: what it creates, that it never overwrites a database,
// and that its demo rows satisfy the program's own checks.
class TestWorkspaceCreation : public QObject
{
    Q_OBJECT

  private slots:
    void createsEverything();
    void privateFilesAreTheOwners_data();
    void privateFilesAreTheOwners();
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
    QCOMPARE(s.gdbBase.scalar("PRAGMA user_version").toInt(), Database::SchemaVersion);
    // Created in WAL mode: readers never wait for a writer, and the logon
    // need not switch it.
    QCOMPARE(s.gdbBase.scalar("PRAGMA journal_mode").toString(), QString("wal"));
    QVERIFY(s.gdbBase.scalar("SELECT count(*) FROM PARAM").toInt() > 0);
    QCOMPARE(s.gdbBase.scalar("SELECT count(*) FROM SPOOL").toInt(), 0);
}

// The settings file holds the workgroup password: it, the workgroup file
// and the database are readable by their owner only.
void TestWorkspaceCreation::privateFilesAreTheOwners_data()
{
    QTest::addColumn<QString>("which");
    QTest::addRow("settings file") << "settings";
    QTest::addRow("workgroup file") << "workgroup";
    QTest::addRow("database") << "database";
}

void TestWorkspaceCreation::privateFilesAreTheOwners()
{
    QFETCH(QString, which);
    QTemporaryDir dir;
    WorkspaceOptions options;
    options.root = dir.path();
    options.iterations = Workgroup::MinIterations;
    Workspace w;
    QString why;
    QVERIFY2(createWorkspace(options, &w, &why), qPrintable(why));
    const QString file = which == u"settings"    ? w.settingsFile
                         : which == u"workgroup" ? w.programFolder + "QV000.MDW"
                                                 : w.databaseFile;
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    const QFile::Permissions p = QFileInfo(file).permissions();
    QVERIFY2(!(p & others), qPrintable(QString::number(int(p), 16)));
    QVERIFY(p & QFile::ReadOwner);
    QVERIFY(p & QFile::WriteOwner);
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
