#include "filemode.h"
#include "privatefile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// Files with a taxpayer's data: created for their owner only, existing
// files left with their mode, a copy that replaces an older one included.
class TestPrivateFile : public QObject
{
    Q_OBJECT

  private slots:
    void openCreatesForTheOwnerOnly_data();
    void openCreatesForTheOwnerOnly();
    void openKeepsTheModeOfAnExistingFile();
    void createMakesAnEmptyFileOnce();
    void createFailsWithoutItsFolder();
    void replaceWritesANewFile();
    void replaceKeepsTheModeOfTheOldFile();
    void failedReplaceLeavesNothingAside();
};

namespace {

QByteArray read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

void TestPrivateFile::openCreatesForTheOwnerOnly_data()
{
    QTest::addColumn<int>("mode");
    QTest::addRow("written anew") << int(QIODevice::WriteOnly | QIODevice::Truncate);
    QTest::addRow("appended to") << int(QIODevice::WriteOnly | QIODevice::Append);
}

void TestPrivateFile::openCreatesForTheOwnerOnly()
{
    QFETCH(int, mode);
    QTemporaryDir dir;
    QFile file(dir.filePath("Mens.txt"));
    QVERIFY(PrivateFile::open(file, QIODevice::OpenMode(mode)));
    QCOMPARE(fileMode(file.fileName()), 0600);
    QVERIFY(file.write("hallazgo\r\n") == 10);
    file.close();
    QCOMPARE(read(file.fileName()), QByteArray("hallazgo\r\n"));
}

void TestPrivateFile::openKeepsTheModeOfAnExistingFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Trace.txt");
    QVERIFY(makeFile(path, 0644, "uno\r\n"));
    QFile file(path);
    QVERIFY(PrivateFile::open(file, QIODevice::WriteOnly | QIODevice::Append));
    file.write("dos\r\n");
    file.close();
    QCOMPARE(fileMode(path), 0644);
    QCOMPARE(read(path), QByteArray("uno\r\ndos\r\n"));
}

void TestPrivateFile::createMakesAnEmptyFileOnce()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("00000001.pdf");
    bool created = false;
    QVERIFY(PrivateFile::create(path, &created));
    QVERIFY(created);
    QCOMPARE(fileMode(path), 0600);
    QCOMPARE(read(path), QByteArray());

    // An existing file is neither emptied nor changed.
    QVERIFY(makeFile(path, 0640, "%PDF"));
    QVERIFY(PrivateFile::create(path, &created));
    QVERIFY(!created);
    QCOMPARE(fileMode(path), 0640);
    QCOMPARE(read(path), QByteArray("%PDF"));
}

void TestPrivateFile::createFailsWithoutItsFolder()
{
    QTemporaryDir dir;
    bool created = true;
    QString error;
    QVERIFY(!PrivateFile::create(dir.filePath("RPT/00000001.pdf"), &created, &error));
    QVERIFY(!created);
    QVERIFY(!error.isEmpty());
}

void TestPrivateFile::replaceWritesANewFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("0935200100100012345.TXT");
    QString error;
    QVERIFY2(PrivateFile::replace(path, "resumen\r\n", &error), qPrintable(error));
    QCOMPARE(read(path), QByteArray("resumen\r\n"));
    QCOMPARE(fileMode(path), 0600);
    // Nothing is left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"0935200100100012345.TXT"});
}

void TestPrivateFile::replaceKeepsTheModeOfTheOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("0935200100100012345.TXT");
    QVERIFY(makeFile(path, 0644, "copia anterior\r\n"));
    QVERIFY(PrivateFile::replace(path, "copia nueva\r\n"));
    QCOMPARE(read(path), QByteArray("copia nueva\r\n"));
    QCOMPARE(fileMode(path), 0644);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"0935200100100012345.TXT"});
}

void TestPrivateFile::failedReplaceLeavesNothingAside()
{
    QTemporaryDir dir;
    // A folder where the copy should go cannot be replaced by a file.
    const QString path = dir.filePath("0935200100100012345.TXT");
    QVERIFY(QDir().mkpath(path + "/dentro"));
    QString error;
    QVERIFY(!PrivateFile::replace(path, "copia nueva\r\n", &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(QFileInfo(path + "/dentro").isDir());
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"0935200100100012345.TXT"});

    // Without its folder nothing is written at all.
    QVERIFY(!PrivateFile::replace(dir.filePath("TMP/x.TXT"), "x", &error));
    QVERIFY(!QFileInfo::exists(dir.filePath("TMP")));
}

QTEST_GUILESS_MAIN(TestPrivateFile)
#include "tst_privatefile.moc"
