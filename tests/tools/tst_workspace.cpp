#include "claseutil.h"
#include "smalldisk.h"
#include "testworkspace.h"
#include "workgroup.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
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
    void accountOnAFullDiskKeepsTheWorkgroupFile();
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

// zel-admin account on a full disk says so and fails, and the workgroup
// file keeps every account byte for byte; with room again it adds the
// account.
void TestWorkspaceCreation::accountOnAFullDiskKeepsTheWorkgroupFile()
{
    SmallDisk disk(1);
    if (!disk.isMounted())
        QSKIP("a full disk needs a tmpfs mount (run as root)");
    const QString file = disk.path() + QStringLiteral("/QV000.MDW");
    QVERIFY(Workgroup::setAccount(file, "zeladmin", "Qv2001zl", Workgroup::MinIterations));
    const auto bytes = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
    };
    const QByteArray before = bytes();
    const auto addAccount = [&](QProcess &p) {
        p.start(QStringLiteral(QV_ZELADMIN), {"account", file, "otro"});
        p.write("Otra2001\n");
        p.closeWriteChannel();
        return p.waitForFinished(60000);
    };
    QVERIFY(disk.fill());

    QProcess full;
    QVERIFY(addAccount(full));
    QCOMPARE(full.exitStatus(), QProcess::NormalExit);
    QCOMPARE(full.exitCode(), 1);
    const QString said = QString::fromUtf8(full.readAllStandardError());
    QVERIFY2(said.contains(file + ": No queda espacio en el dispositivo"), qPrintable(said));
    QCOMPARE(bytes(), before);
    QVERIFY(!Workgroup::verify(file, "zeladmin", "Qv2001zl").isError());
    QStringList left = QDir(disk.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    left.sort();
    QCOMPARE(left, QStringList({"QV000.MDW", "filler"}));

    QVERIFY(disk.free());
    QProcess room;
    QVERIFY(addAccount(room));
    QCOMPARE(room.exitCode(), 0);
    QVERIFY(!Workgroup::verify(file, "otro", "Otra2001").isError());
    QVERIFY(!Workgroup::verify(file, "zeladmin", "Qv2001zl").isError());
}

QTEST_GUILESS_MAIN(TestWorkspaceCreation)
#include "tst_workspace.moc"
