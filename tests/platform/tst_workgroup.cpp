#include "childcheck.h"
#include "nonregularfile.h"
#include "workgroup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The workgroup file is outside input: whatever it holds, checking an
// account ends quickly, with the workgroup-file error for a file out of
// bounds.
class TestWorkgroup : public QObject
{
    Q_OBJECT

  private slots:
    void goodAccount();
    void hostileFileIs3028_data();
    void hostileFileIs3028();
    void iterationsOutOfBoundsAreNotWritten_data();
    void iterationsOutOfBoundsAreNotWritten();
    void notARegularFileIs3028_data();
    void notARegularFileIs3028();
};

namespace {

const QByteArray Salt = QByteArray(16, 's').toHex();
const QByteArray Hash = QByteArray(32, 'h').toHex();

QString writeFile(const QTemporaryDir &dir, const QByteArray &text)
{
    const QString path = dir.filePath(QStringLiteral("QV000.MDW"));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(text);
    return path;
}

} // namespace

void TestWorkgroup::goodAccount()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("QV000.MDW");
    QVERIFY(Workgroup::setAccount(path, "zeladmin", "Qv2001zl", Workgroup::MinIterations));
    QCOMPARE(Workgroup::verify(path, "ZELADMIN", "Qv2001zl").number, int(DbError::None));
    QCOMPARE(Workgroup::verify(path, "zeladmin", "otra").number, int(DbError::BadAccount));
}

void TestWorkgroup::hostileFileIs3028_data()
{
    QTest::addColumn<QByteArray>("account"); // the line after the header
    QTest::addRow("iteration count of two thousand million")
        << "zeladmin:2000000000:" + Salt + ":" + Hash;
    QTest::addRow("iteration count just past the bound")
        << "zeladmin:" + QByteArray::number(Workgroup::MaxIterations + 1) + ":" + Salt + ":" + Hash;
    QTest::addRow("iteration count past 32 bits") << "zeladmin:99999999999:" + Salt + ":" + Hash;
    QTest::addRow("iteration count zero") << "zeladmin:0:" + Salt + ":" + Hash;
    QTest::addRow("negative iteration count") << "zeladmin:-5:" + Salt + ":" + Hash;
    QTest::addRow("hash of a megabyte asks for thousands of blocks")
        << "zeladmin:1000:" + Salt + ":" + QByteArray(1 << 19, 'a');
    QTest::addRow("short hash") << "zeladmin:1000:" + Salt + ":" + QByteArray(16, 'a');
    QTest::addRow("no salt") << "zeladmin:1000::" + Hash;
    QTest::addRow("huge salt") << "zeladmin:1000:" + QByteArray(4096, 'b') + ":" + Hash;
    QTest::addRow("hostile line of another account")
        << "otro:2000000000:" + Salt + ":" + Hash + "\nzeladmin:1000:" + Salt + ":" + Hash;
}

void TestWorkgroup::hostileFileIs3028()
{
    QFETCH(QByteArray, account);
    QTemporaryDir dir;
    const QString path = writeFile(dir, "QV000-WORKGROUP 1\n" + account + "\n");
    const DbError e = Workgroup::verify(path, "zeladmin", "Qv2001zl");
    QCOMPARE(e.number, int(DbError::WorkgroupMissing));
    QVERIFY(!e.description.isEmpty());
}

void TestWorkgroup::iterationsOutOfBoundsAreNotWritten_data()
{
    QTest::addColumn<int>("iterations");
    QTest::addRow("below") << Workgroup::MinIterations - 1;
    QTest::addRow("above") << Workgroup::MaxIterations + 1;
}

void TestWorkgroup::iterationsOutOfBoundsAreNotWritten()
{
    QFETCH(int, iterations);
    QTemporaryDir dir;
    const QString path = dir.filePath("QV000.MDW");
    QString why;
    QVERIFY(!Workgroup::setAccount(path, "zeladmin", "Qv2001zl", iterations, &why));
    QVERIFY(!why.isEmpty());
    QVERIFY(!QFile::exists(path));
}

// A FIFO, a device or a folder in the place of the workgroup file is
// refused as a missing file, without being opened: a FIFO would keep the
// logon of both programs waiting for ever. The check runs in a child
// process, so that a read that blocks fails the test instead of hanging it.
void TestWorkgroup::notARegularFileIs3028_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addRow("FIFO") << "fifo";
    QTest::addRow("folder") << "folder";
    QTest::addRow("device") << "device";
}

void TestWorkgroup::notARegularFileIs3028()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath("QV000.MDW");
    const bool made = makeNonRegularFile(kind, path);
    if (!made && kind == u"device")
        QSKIP("no device node can be made here");
    QVERIFY(made);
    QVERIFY(passesInChild([&] {
        const DbError e = Workgroup::verify(path, "zeladmin", "Qv2001zl");
        return e.number == DbError::WorkgroupMissing && !e.description.isEmpty();
    }));
}

QTEST_GUILESS_MAIN(TestWorkgroup)
#include "tst_workgroup.moc"
