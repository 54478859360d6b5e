#include "inifile.h"

#include <QFile>
#include <QFileInfo>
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
    void readsFamilyEncodings_data();
    void readsFamilyEncodings();
    void writeChangesOneLineOnly_data();
    void writeChangesOneLineOnly();
    void valueTheFileCannotHoldIsRefused();
    void readOncePerStart();
    void writeKeepsPermissions();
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
    QTest::addRow("blanks around a value are dropped") << "SysPath"
                                                       << "/zel/prog/";
    QTest::addRow("key matches without case") << "dbname"
                                              << "QV935.db";
    QTest::addRow("missing key is empty") << "SysUser"
                                          << "";
    QTest::addRow("key of another section is not seen") << "Other"
                                                        << "";
    QTest::addRow("value with '=' keeps it") << "Odd"
                                             << "a=b";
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

static QByteArray readFile(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// QV000.INI is a Windows file of the family: Windows-1252 unless it is
// valid UTF-8.
void TestIniFile::readsFamilyEncodings_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    QTest::addRow("Windows-1252 letter") << QByteArray("[Options]\r\nSysUser=Pe\xf1"
                                                       "a\r\n")
                                         << "SysUser" << QStringLiteral("Peña");
    QTest::addRow("Windows-1252 quotes and euro") << QByteArray("[Options]\nSysPath=\x93"
                                                                "C:\\Zel\x94 \x80\n")
                                                  << "SysPath" << QStringLiteral("“C:\\Zel” €");
    QTest::addRow("UTF-8 letter") << QByteArray("[Options]\nSysUser=Pe\xc3\xb1"
                                                "a\n")
                                  << "SysUser" << QStringLiteral("Peña");
    QTest::addRow("UTF-8 with byte-order mark before the section")
        << QByteArray("\xef\xbb\xbf[Options]\nDBName=A\xc3\xb1o.db\n") << "DBName"
        << QStringLiteral("Año.db");
    QTest::addRow("section header with a comment")
        << QByteArray("[Options] ; programa\nSysUser=ADMIN\n") << "SysUser"
        << "ADMIN";
    QTest::addRow("key before the first section is in no section")
        << QByteArray("SysUser=FUERA\n[Options]\nDBName=x\n") << "SysUser"
        << "";
}

void TestIniFile::readsFamilyEncodings()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QCOMPARE(IniFile(writeFile(dir, file)).value("Options", key), expected);
}

// The write at every start changes its one line; every other byte (the
// encoding, a byte-order mark, CRLF, comments, order, keys before the
// first section) stays as it was.
void TestIniFile::writeChangesOneLineOnly_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");
    QTest::addRow("Windows-1252, CRLF, comments, value replaced")
        << QByteArray("; Configuraci\xf3n\r\nVersion=1\r\n[Options] ; opciones\r\n"
                      "SysUser=Pe\xf1"
                      "a\r\nSystemDB = C:\\viejo\\QV000.MDW\r\n"
                      "SysMenu=\x93S\xed\x94\r\n\r\n[Otro]\r\nClave=a\xe9\r\n")
        << QStringLiteral("/zel/año/QV000.MDW")
        << QByteArray("; Configuraci\xf3n\r\nVersion=1\r\n[Options] ; opciones\r\n"
                      "SysUser=Pe\xf1"
                      "a\r\nSystemDB =/zel/a\xf1o/QV000.MDW\r\n"
                      "SysMenu=\x93S\xed\x94\r\n\r\n[Otro]\r\nClave=a\xe9\r\n");
    QTest::addRow("UTF-8 with byte-order mark, key added at the end of its section")
        << QByteArray("\xef\xbb\xbf[Options]\r\nSysPath=/zel/a\xc3\xb1o/\r\n\r\n"
                      "[Otro]\r\nK=v\r\n")
        << QStringLiteral("/zel/año/QV000.MDW")
        << QByteArray("\xef\xbb\xbf[Options]\r\nSysPath=/zel/a\xc3\xb1o/\r\n"
                      "SystemDB=/zel/a\xc3\xb1o/QV000.MDW\r\n\r\n[Otro]\r\nK=v\r\n");
    QTest::addRow("keys before the first section stay")
        << QByteArray("SystemDB=fuera\n[OPTIONS]\nsystemdb=viejo\nDBName=x\n")
        << QStringLiteral("/p/QV000.MDW")
        << QByteArray("SystemDB=fuera\n[OPTIONS]\nsystemdb=/p/QV000.MDW\nDBName=x\n");
    QTest::addRow("last line without a line break")
        << QByteArray("[Options]\r\nSystemDB=viejo") << QStringLiteral("/p/QV000.MDW")
        << QByteArray("[Options]\r\nSystemDB=/p/QV000.MDW");
    QTest::addRow("key added after a last line without a line break")
        << QByteArray("[Options]\r\nSysUser=ADMIN") << QStringLiteral("/p/QV000.MDW")
        << QByteArray("[Options]\r\nSysUser=ADMIN\r\nSystemDB=/p/QV000.MDW");
    QTest::addRow("section added at the end")
        << QByteArray("[Otro]\r\nK=v") << QStringLiteral("/p/QV000.MDW")
        << QByteArray("[Otro]\r\nK=v\r\n\r\n[Options]\r\nSystemDB=/p/QV000.MDW\r\n");
}

void TestIniFile::writeChangesOneLineOnly()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);
    QTemporaryDir dir;
    const QString path = writeFile(dir, before);
    IniFile ini(path);
    QVERIFY(ini.setValue("Options", "SystemDB", value));
    QCOMPARE(readFile(path), after);
    QCOMPARE(ini.value("Options", "SystemDB"), value);
    QCOMPARE(IniFile(path).value("Options", "SystemDB"), value);
}

void TestIniFile::valueTheFileCannotHoldIsRefused()
{
    QTemporaryDir dir;
    const QByteArray before("[Options]\nSysUser=Pe\xf1"
                            "a\nSystemDB=viejo\n");
    const QString path = writeFile(dir, before);
    IniFile ini(path);
    QVERIFY(!ini.setValue("Options", "SystemDB", QStringLiteral("/zel/Жук/QV000.MDW")));
    QCOMPARE(readFile(path), before);
    QCOMPARE(ini.value("Options", "SystemDB"), QStringLiteral("viejo"));
}

// The settings are read once: a change on disk while the program runs has
// no effect, until the file is read again.
void TestIniFile::readOncePerStart()
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, "[Options]\nSysPath=/a/\nSysUser=UNO\n");
    IniFile ini(path);
    const IniFile copy = ini;
    QCOMPARE(ini.value("Options", "SysPath"), QStringLiteral("/a/"));
    writeFile(dir, "[Options]\nSysPath=/b/\nSysUser=DOS\n");
    QCOMPARE(ini.value("Options", "SysUser"), QStringLiteral("UNO"));
    QCOMPARE(copy.value("Options", "SysPath"), QStringLiteral("/a/"));
    QCOMPARE(IniFile(path).value("Options", "SysUser"), QStringLiteral("DOS"));
    ini.reload();
    QCOMPARE(ini.value("Options", "SysPath"), QStringLiteral("/b/"));
}

void TestIniFile::writeKeepsPermissions()
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, "[Options]\nWorkgroupPassword=secreto\n");
    const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner;
    QVERIFY(QFile::setPermissions(path, owner));
    QVERIFY(IniFile(path).setValue("Options", "SystemDB", "/p/QV000.MDW"));
    QCOMPARE(QFileInfo(path).permissions() & ~(QFile::ReadUser | QFile::WriteUser), owner);
}

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
