#include "childcheck.h"
#include "filemode.h"
#include "inifile.h"
#include "nonregularfile.h"
#include "ordinaryuser.h"
#include "smalldisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <sys/stat.h>

// Linked in: the faults of tests/support/systemfaults.cpp.
extern "C" int qvSystemFaults();

class TestIniFile : public QObject
{
    Q_OBJECT

  private slots:
    void readsValues_data();
    void readsValues();
    void missingFileReadsEmpty();
    void fileThatCannotBeReadSaysWhy_data();
    void fileThatCannotBeReadSaysWhy();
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
    void writeNeverJoinsLines_data();
    void writeNeverJoinsLines();
    void writeKeepsTheEncoding_data();
    void writeKeepsTheEncoding();
    void writeThatWouldChangeOtherLinesIsNotMade_data();
    void writeThatWouldChangeOtherLinesIsNotMade();
    void notARegularFileIsNeverOpened_data();
    void notARegularFileIsNeverOpened();
    void writeThatCannotBeMadeLeavesTheFile();
    void writeThatCannotReadTheFileLeavesIt_data();
    void writeThatCannotReadTheFileLeavesIt();
};

// A size far beyond any memory, that a sparse file has at no cost.
constexpr qint64 Terabyte = qint64(1) << 40;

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

// A file that is there but cannot be read reads as empty, as a missing one
// does, but says why, so that a start can name it instead of telling an
// empty program folder. Read as the ordinary user, whom file modes bind.
void TestIniFile::fileThatCannotBeReadSaysWhy_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("expected"); // read error, "|", SysPath
    QTest::addRow("readable") << "readable"
                              << "|/zel/prog/";
    QTest::addRow("the user's own without permission (mode 000)") << "mode 000"
                                                                  << "Permiso denegado|";
    QTest::addRow("another user's owner-only file") << "another's"
                                                    << "Permiso denegado|";
    QTest::addRow("missing") << "missing"
                             << "|";
    QTest::addRow("a link to nothing") << "dangling"
                                       << "|";
    // Part of a file is not the file: its first line alone would read.
    QTest::addRow("a read that fails after the first bytes") << "fails midway"
                                                             << "Error de entrada/salida|";
    // A file larger than any settings file is refused before it is read:
    // read whole, a terabyte took all the memory (the program aborted).
    // One of just the bound still reads.
    QTest::addRow("just over the bound (sparse)") << "over the bound"
                                                  << "Archivo demasiado grande|";
    QTest::addRow("a terabyte (sparse)") << "terabyte"
                                         << "Archivo demasiado grande|";
    QTest::addRow("just the bound (sparse)") << "the bound"
                                             << "|/zel/prog/";
}

void TestIniFile::fileThatCannotBeReadSaysWhy()
{
    QFETCH(QString, file);
    QFETCH(QString, expected);
    if (::geteuid() != 0 && file == u"another's")
        QSKIP("another user's file needs root to be made");
    QTemporaryDir dir;
    QVERIFY(setFileMode(dir.path(), 0755));
    const QString path = dir.filePath("QV000.INI");
    if (file == u"dangling") {
        QVERIFY(QFile::link(dir.filePath("none"), path));
    } else if (file != u"missing") {
        QVERIFY(makeFile(path, file == u"mode 000" ? 0 : 0600, "[Options]\nSysPath=/zel/prog/\n"));
        if (file != u"another's")
            QVERIFY(giveToOrdinaryUser(path));
    }
    // Its lines, then zeros that take no room on the disk.
    if (file == u"the bound")
        QVERIFY(QFile::resize(path, IniFile::MaxFileSize));
    else if (file == u"over the bound")
        QVERIFY(QFile::resize(path, IniFile::MaxFileSize + 1));
    else if (file == u"terabyte")
        QVERIFY(QFile::resize(path, Terabyte));
    QCOMPARE(answerOfChild([&] {
                 if (!becomeOrdinaryUser())
                     return QStringLiteral("could not become the ordinary user");
                 if (file == u"fails midway" && qvSystemFaults())
                     qputenv("QV_FAIL_READ_OF", "/QV000.INI");
                 IniFile ini(path);
                 return ini.readError() + u'|' + ini.value("Options", "SysPath");
             }),
             expected);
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

// What a file left alone keeps, without reading it (it may be a terabyte):
// its inode, size and time of last change.
static QString fileStamp(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return QStringLiteral("(missing)");
    return QStringLiteral("inode %1 size %2 changed %3.%4")
        .arg(st.st_ino)
        .arg(st.st_size)
        .arg(st.st_mtim.tv_sec)
        .arg(st.st_mtim.tv_nsec, 9, 10, QChar(u'0'));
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

namespace {

// Every key a test file may hold, with its value as a fresh read gives it.
QStringList everyKey(const QString &path)
{
    QStringList values;
    IniFile ini(path);
    for (const char *section : {"Options", "Otro"}) {
        for (const char *key : {"A", "B", "C", "K", "SysPath", "SysUser", "DBName", "WorkgroupUser",
                                "WorkgroupPassword", "SystemDB"})
            values << QString::fromLatin1(section) + u'/' + QString::fromLatin1(key) + u'=' +
                          ini.rawValue(QString::fromLatin1(section), QString::fromLatin1(key));
    }
    return values;
}

// The same list with one key's value changed.
QStringList withValue(QStringList values, const QString &sectionKey, const QString &value)
{
    for (QString &v : values) {
        if (v.startsWith(sectionKey + u'='))
            v = sectionKey + u'=' + value;
    }
    return values;
}

} // namespace

// A line ends at CR LF, LF or a lone CR. The start-up's write (run at every
// start, so twice here) adds or changes its one line and never glues it to
// another: every other key reads as before and every other byte stays.
void TestIniFile::writeNeverJoinsLines_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addRow("last line of a CR LF file ends in a lone CR")
        << QByteArray("[Options]\r\nSysPath=/p/\r\nWorkgroupPassword=Qv2001zl\r")
        << QByteArray("[Options]\r\nSysPath=/p/\r\nWorkgroupPassword=Qv2001zl\r"
                      "SystemDB=/p/QV000.MDW\r\n");
    QTest::addRow("lone CR between two keys")
        << QByteArray("[Options]\r\nA=1\rC=3\r\n")
        << QByteArray("[Options]\r\nA=1\rC=3\r\nSystemDB=/p/QV000.MDW\r\n");
    QTest::addRow("every line ends in a lone CR")
        << QByteArray("[Options]\rA=1\r") << QByteArray("[Options]\rA=1\rSystemDB=/p/QV000.MDW\r");
    QTest::addRow("lone CR file without a last line end")
        << QByteArray("[Options]\rA=1") << QByteArray("[Options]\rA=1\rSystemDB=/p/QV000.MDW");
    QTest::addRow("LF file") << QByteArray("[Options]\nA=1\n")
                             << QByteArray("[Options]\nA=1\nSystemDB=/p/QV000.MDW\n");
    QTest::addRow("CR LF file") << QByteArray("[Options]\r\nA=1\r\n")
                                << QByteArray("[Options]\r\nA=1\r\nSystemDB=/p/QV000.MDW\r\n");
    QTest::addRow("new lines end as the first line does")
        << QByteArray("[Options]\nA=1\r\n")
        << QByteArray("[Options]\nA=1\r\nSystemDB=/p/QV000.MDW\n");
    QTest::addRow("lone CR before a blank CR LF line")
        << QByteArray("[Options]\r\nA=1\r\r\n[Otro]\r\nK=v\r\n")
        << QByteArray("[Options]\r\nA=1\rSystemDB=/p/QV000.MDW\r\n\r\n[Otro]\r\nK=v\r\n");
    QTest::addRow("value replaced on a line that ends in a lone CR")
        << QByteArray("[Options]\r\nSystemDB=viejo\rA=1\r\n")
        << QByteArray("[Options]\r\nSystemDB=/p/QV000.MDW\rA=1\r\n");
    QTest::addRow("section added after a lone CR")
        << QByteArray("[Otro]\r\nK=v\r")
        << QByteArray("[Otro]\r\nK=v\r\r\n[Options]\r\nSystemDB=/p/QV000.MDW\r\n");
}

void TestIniFile::writeNeverJoinsLines()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QTemporaryDir dir;
    const QString path = writeFile(dir, before);
    const QStringList keys = everyKey(path);
    const QString value = QStringLiteral("/p/QV000.MDW");
    for (int start = 1; start <= 2; ++start) {
        QVERIFY(IniFile(path).setValue("Options", "SystemDB", value));
        QCOMPARE(readFile(path), after);
        QCOMPARE(everyKey(path), withValue(keys, "Options/SystemDB", value));
    }
}

// A write keeps the way the file is read: a file that starts with the UTF-8
// mark stays UTF-8 whatever follows, and one that is not UTF-8 throughout (a
// character cut off at its end is not) stays Windows-1252.
void TestIniFile::writeKeepsTheEncoding_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QString>("user");
    QTest::addRow("UTF-8 mark and a character cut off at the end")
        << QByteArray("\xef\xbb\xbf[Options]\r\nSysUser=Pe\xc3\xb1"
                      "a\r\nWorkgroupUser=zeladmin\r\nDBName=A\xc3")
        << QByteArray("\xef\xbb\xbf[Options]\r\nSysUser=Pe\xc3\xb1"
                      "a\r\nWorkgroupUser=zeladmin\r\nDBName=A\xc3\r\n"
                      "SystemDB=/p/a\xc3\xb1o/QV000.MDW")
        << QStringLiteral("Peña");
    QTest::addRow("UTF-8 mark and a Windows-1252 letter")
        << QByteArray("\xef\xbb\xbf[Options]\nSysUser=Pe\xf1"
                      "a\n")
        << QByteArray("\xef\xbb\xbf[Options]\nSysUser=Pe\xf1"
                      "a\nSystemDB=/p/a\xc3\xb1o/QV000.MDW\n")
        << QStringLiteral("Pe\uFFFDa");
    QTest::addRow("character cut off at the end without a mark")
        << QByteArray("[Options]\nSysUser=Pe\xc3\xb1"
                      "a\nDBName=A\xc3")
        << QByteArray("[Options]\nSysUser=Pe\xc3\xb1"
                      "a\nDBName=A\xc3\nSystemDB=/p/a\xf1o/QV000.MDW")
        << QStringLiteral("PeÃ±a");
}

void TestIniFile::writeKeepsTheEncoding()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(QString, user);
    QTemporaryDir dir;
    const QString path = writeFile(dir, before);
    const QStringList keys = everyKey(path);
    QCOMPARE(IniFile(path).value("Options", "SysUser"), user);
    const QString value = QStringLiteral("/p/año/QV000.MDW");
    for (int start = 1; start <= 2; ++start) {
        QVERIFY(IniFile(path).setValue("Options", "SystemDB", value));
        QCOMPARE(readFile(path), after);
        QCOMPARE(everyKey(path), withValue(keys, "Options/SystemDB", value));
    }
}

// What a write cannot make without changing another line is not made: the
// file stays as it was, and the program goes on with the value it meant to
// write.
void TestIniFile::writeThatWouldChangeOtherLinesIsNotMade_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("value");
    QTest::addRow("line feed in the value")
        << QByteArray("[Options]\nSystemDB=viejo\n") << QStringLiteral("/p/\nSysUser=OTRO");
    QTest::addRow("carriage return in the value")
        << QByteArray("[Options]\r\nSystemDB=viejo\r\n") << QStringLiteral("/p/\rSysUser=OTRO");
    QTest::addRow("Windows-1252 file that would read as UTF-8")
        << QByteArray("[Options]\nSysUser=\xc3\xb1\nSystemDB=\xf1\n") << QStringLiteral("/p/");
}

void TestIniFile::writeThatWouldChangeOtherLinesIsNotMade()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, value);
    QTemporaryDir dir;
    const QString path = writeFile(dir, before);
    const QStringList keys = everyKey(path);
    IniFile ini(path);
    QVERIFY(!ini.setValue("Options", "SystemDB", value));
    QCOMPARE(readFile(path), before);
    QCOMPARE(everyKey(path), keys);
}

// A FIFO, a device or a folder at the settings file's path is never opened
// (a FIFO would keep the read waiting for ever): it reads as a missing file
// and is not written. The checks run in a child process, so that a read
// that blocks fails the test instead of hanging it.
void TestIniFile::notARegularFileIsNeverOpened_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addRow("FIFO") << "fifo";
    QTest::addRow("folder") << "folder";
    QTest::addRow("device") << "device";
}

void TestIniFile::notARegularFileIsNeverOpened()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath("QV000.INI");
    const bool made = makeNonRegularFile(kind, path);
    if (!made && kind == u"device")
        QSKIP("no device node can be made here");
    QVERIFY(made);

    QVERIFY(passesInChild([&] {
        IniFile ini(path);
        return ini.value("Options", "SysPath").isEmpty() &&
               !ini.setValue("Options", "SystemDB", "/p/QV000.MDW") &&
               ini.value("Options", "SystemDB").isEmpty();
    }));
    const QFileInfo info(path);
    QVERIFY(info.exists());
    QVERIFY(!info.isFile());
}

// The settings file holds the folders, the database name and the workgroup
// account: a write that the disk has no room for fails and leaves the file
// byte for byte, with nothing left beside it; once there is room again the
// same write is made.
void TestIniFile::writeThatCannotBeMadeLeavesTheFile()
{
    SmallDisk disk(1);
    if (!disk.isMounted())
        QSKIP("a full disk needs a tmpfs mount (run as root)");
    const QString path = disk.path() + QStringLiteral("/QV000.INI");
    const QByteArray before = "[Options]\r\nSysPath=/zel/\r\nDBName=QV935.db\r\n"
                              "WorkgroupUser=zeladmin\r\nWorkgroupPassword=Qv2001zl\r\n";
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(before), before.size());
    }
    QVERIFY(disk.fill());

    IniFile ini(path);
    QVERIFY(!ini.setValue("Options", "SystemDB", "/zel/QV000.MDW"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
    f.close();
    QStringList left = QDir(disk.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    left.sort();
    QCOMPARE(left, QStringList({"QV000.INI", "filler"}));
    QCOMPARE(IniFile(path).value("Options", "SysPath"), QStringLiteral("/zel/"));

    QVERIFY(disk.free());
    QVERIFY(ini.setValue("Options", "SystemDB", "/zel/QV000.MDW"));
    QCOMPARE(IniFile(path).value("Options", "SystemDB"), QStringLiteral("/zel/QV000.MDW"));
    QCOMPARE(IniFile(path).value("Options", "WorkgroupPassword"), QStringLiteral("Qv2001zl"));
}

// A write reads the file again just before it writes; where that reading
// fails (the file cannot be opened: an input/output error, no descriptor
// left in the process or the system, a permission taken away; or a read
// fails after the first bytes; or the file grew larger than any settings
// file), the write is not made and the file stays as it was. Before, what
// was read of it (nothing, or its first bytes) with the one key took its
// place: the folders, the database and the workgroup account were gone; a
// file grown to a terabyte took all the memory.
void TestIniFile::writeThatCannotReadTheFileLeavesIt_data()
{
    QTest::addColumn<QByteArray>("fault"); // the variable of the fault library, if any
    QTest::addColumn<int>("number");
    QTest::addColumn<qint64>("size"); // what the file grows to (sparse) before the write
    QTest::addRow("open: input/output error") << QByteArray("QV_FAIL_OPEN_OF") << EIO << qint64(0);
    QTest::addRow("open: no descriptor left")
        << QByteArray("QV_FAIL_OPEN_OF") << EMFILE << qint64(0);
    QTest::addRow("open: none left in the system")
        << QByteArray("QV_FAIL_OPEN_OF") << ENFILE << qint64(0);
    QTest::addRow("open: permission taken away")
        << QByteArray("QV_FAIL_OPEN_OF") << EACCES << qint64(0);
    QTest::addRow("read: fails after the first bytes")
        << QByteArray("QV_FAIL_READ_OF") << EIO << qint64(0);
    QTest::addRow("grown just over the bound")
        << QByteArray() << 0 << qint64(IniFile::MaxFileSize + 1);
    QTest::addRow("grown to a terabyte") << QByteArray() << 0 << Terabyte;
}

void TestIniFile::writeThatCannotReadTheFileLeavesIt()
{
    QFETCH(QByteArray, fault);
    QFETCH(int, number);
    QFETCH(qint64, size);
    QTemporaryDir dir;
    const QByteArray before = "[Options]\r\nSysPath=/zel/\r\nDBPath=/zel/\r\nDBName=QV935.db\r\n"
                              "SysUser=ADMIN\r\nWorkgroupUser=zeladmin\r\n"
                              "WorkgroupPassword=Qv2001zl\r\n";
    const QString path = writeFile(dir, before);
    IniFile ini(path);
    QCOMPARE(ini.value("Options", "SysUser"), QStringLiteral("ADMIN"));
    // Its lines, then zeros that take no room on the disk.
    if (size > 0)
        QVERIFY(QFile::resize(path, size));
    const QString stamp = fileStamp(path);

    // In a child, whose count of opens starts with the write: only the
    // write's reading fails, not the look at the file's access rules that
    // a write made would take next.
    QCOMPARE(qvSystemFaults(), 1);
    QCOMPARE(answerOfChild([&] {
                 if (!fault.isEmpty()) {
                     qputenv(fault.constData(), "/QV000.INI");
                     qputenv(fault.startsWith("QV_FAIL_OPEN") ? "QV_FAIL_OPEN_AT"
                                                              : "QV_FAIL_READ_AT",
                             "1");
                     qputenv("QV_FAIL_OPEN_ERRNO", QByteArray::number(number));
                 }
                 return ini.setValue("Options", "SystemDB", "/zel/QV000.MDW")
                            ? QStringLiteral("written")
                            : QStringLiteral("not written");
             }),
             QStringLiteral("not written"));
    QCOMPARE(fileStamp(path), stamp);
    if (size > 0)
        QVERIFY(QFile::resize(path, before.size()));
    QCOMPARE(readFile(path), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{"QV000.INI"});
    // What was read at the start still holds, and a later write is made.
    QCOMPARE(ini.value("Options", "WorkgroupPassword"), QStringLiteral("Qv2001zl"));
    QVERIFY(ini.setValue("Options", "SystemDB", "/zel/QV000.MDW"));
    QCOMPARE(readFile(path), before + "SystemDB=/zel/QV000.MDW\r\n");
}

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
