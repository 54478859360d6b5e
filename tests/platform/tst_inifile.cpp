#include "inifile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestIniFile : public QObject
{
    Q_OBJECT

private slots:
    void readsValues_data();
    void readsValues();
    void missingFileReadsEmpty();
    void longValueIsCut();
    void writeKeepsOtherLines();
    void writeAddsSectionAndKey();
    void windowsFolderFollowsWindir();
};

static QString writeFile(const QTemporaryDir &dir, const QByteArray &text)
{
    const QString path = dir.filePath(QStringLiteral("QV000.INI"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(text);
    return path;
}

void TestIniFile::readsValues_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    QTest::addRow("blanks around a value are dropped") << "SysPath" << "/zel/prog/";
    QTest::addRow("key matches without case") << "dbname" << "QV935.db";
    QTest::addRow("missing key is empty") << "SysUser" << "";
    QTest::addRow("key of another section is not seen") << "Other" << "";
    QTest::addRow("value with '=' keeps it") << "Odd" << "a=b";
}

void TestIniFile::readsValues()
{
    QFETCH(QString, key);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QString path = writeFile(dir, "; comment\n[options]\nSysPath =   /zel/prog/  \n"
                                        "DBName=QV935.db\nOdd=a=b\n[Second]\nOther=x\n");
    QCOMPARE(IniFile(path).value(QStringLiteral("Options"), key), expected);
}

void TestIniFile::missingFileReadsEmpty()
{
    QTemporaryDir dir;
    QCOMPARE(IniFile(dir.filePath("none.ini")).value("Options", "SysPath"), QString());
}

void TestIniFile::longValueIsCut()
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, "[Options]\nSysUser=" + QByteArray(300, 'x') + "\n");
    QCOMPARE(IniFile(path).value("Options", "SysUser").size(), 254);
}

void TestIniFile::writeKeepsOtherLines()
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, "[Options]\nSysPath=/p/\nSystemDB=old\n\n[Other]\nK=v\n");
    IniFile ini(path);
    QVERIFY(ini.setValue("Options", "SystemDB", "/p/QV000.MDW"));
    QVERIFY(ini.setValue("Other", "New", "1"));
    QCOMPARE(ini.value("Options", "SystemDB"), QString("/p/QV000.MDW"));
    QCOMPARE(ini.value("Options", "SysPath"), QString("/p/"));
    QCOMPARE(ini.value("Other", "K"), QString("v"));
    QCOMPARE(ini.value("Other", "New"), QString("1"));
}

void TestIniFile::writeAddsSectionAndKey()
{
    QTemporaryDir dir;
    IniFile ini(dir.filePath("sub/QV000.INI"));
    QVERIFY(ini.setValue("Options", "SystemDB", "/x/QV000.MDW"));
    QCOMPARE(ini.value("options", "systemdb"), QString("/x/QV000.MDW"));
}

void TestIniFile::windowsFolderFollowsWindir()
{
    const QByteArray old = qgetenv("WINDIR");
    qputenv("WINDIR", "/tmp/zelwin");
    QCOMPARE(IniFile::inWindowsFolder("QV000.INI").path(), QString("/tmp/zelwin/QV000.INI"));
    qunsetenv("WINDIR");
    QVERIFY(IniFile::windowsFolder().endsWith("/.config/zel/"));
    if (!old.isEmpty())
        qputenv("WINDIR", old);
}

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
