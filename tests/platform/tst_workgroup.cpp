#include "childcheck.h"
#include "nonregularfile.h"
#include "systemfaults.h"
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
    void standardHash_data();
    void standardHash();
    void hashOfNothingIsEmpty();
    void existingFileStillLogsOn_data();
    void existingFileStillLogsOn();
    void goodAccount();
    void hostileFileIs3028_data();
    void hostileFileIs3028();
    void iterationsOutOfBoundsAreNotWritten_data();
    void iterationsOutOfBoundsAreNotWritten();
    void notARegularFileIs3028_data();
    void notARegularFileIs3028();
    void readThatFailsMidwayIs3028_data();
    void readThatFailsMidwayIs3028();
};

namespace {

const QByteArray Salt = QByteArray(16, 's').toHex();
const QByteArray Hash = QByteArray(32, 'h').toHex();

// Two accounts of 100,000 rounds, as zel-admin wrote them: "zeladmin"
// (password "Qv2001zl") and "Contador" (password "otra-clave").
const QByteArray Header = "QV000-WORKGROUP 1\n";
const QByteArray FirstAccount =
    "zeladmin:100000:a1490e5a34af9918358f08ff01e17708:"
    "bbb42bb23c68b583d191b63d14c454f3af5fa35b6ca0818260b0dbffda195f5e\n";
const QByteArray SecondAccount =
    "Contador:100000:ba114874726c8588a6efb5eacfe44605:"
    "42e09a8ba8e6acc522a20237b7deac9612de107c212079aa2241bf752675d9c2\n";

QString writeFile(const QTemporaryDir &dir, const QByteArray &text)
{
    const QString path = dir.filePath(QStringLiteral("QV000.MDW"));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(text);
    return path;
}

} // namespace

// Published PBKDF2-HMAC-SHA256 vectors (RFC 7914, section 11, and the
// 4096-round one widely used beside RFC 6070).
void TestWorkgroup::standardHash_data()
{
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QByteArray>("salt");
    QTest::addColumn<int>("iterations");
    QTest::addColumn<QByteArray>("keyHex");
    QTest::addRow("one round, two blocks")
        << QByteArray("passwd") << QByteArray("salt") << 1
        << QByteArray("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
                      "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
    QTest::addRow("80000 rounds, two blocks")
        << QByteArray("Password") << QByteArray("NaCl") << 80000
        << QByteArray("4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
                      "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d");
    QTest::addRow("4096 rounds, one block")
        << QByteArray("password") << QByteArray("salt") << 4096
        << QByteArray("c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a");
}

void TestWorkgroup::standardHash()
{
    QFETCH(QByteArray, password);
    QFETCH(QByteArray, salt);
    QFETCH(int, iterations);
    QFETCH(QByteArray, keyHex);
    const QByteArray key = QByteArray::fromHex(keyHex);
    QCOMPARE(Workgroup::pbkdf2Sha256(password, salt, iterations, int(key.size())).toHex(), keyHex);
}

void TestWorkgroup::hashOfNothingIsEmpty()
{
    QVERIFY(Workgroup::pbkdf2Sha256("clave", "sal-de-mar", 0).isEmpty());
    QVERIFY(Workgroup::pbkdf2Sha256("clave", "sal-de-mar", 1000, 0).isEmpty());
}

// A workgroup file as zel-admin wrote it before the hash moved to libcrypto
// (two accounts of 100,000 rounds): the same passwords still log on.
void TestWorkgroup::existingFileStillLogsOn_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("result");
    QTest::addRow("demo account") << "zeladmin"
                                  << "Qv2001zl" << int(DbError::None);
    QTest::addRow("second account, other case") << "CONTADOR"
                                                << "otra-clave" << int(DbError::None);
    QTest::addRow("wrong password") << "zeladmin"
                                    << "Qv2001zL" << int(DbError::BadAccount);
    QTest::addRow("password of the other account") << "Contador"
                                                   << "Qv2001zl" << int(DbError::BadAccount);
    QTest::addRow("unknown user") << "zeladmim"
                                  << "Qv2001zl" << int(DbError::BadAccount);
}

void TestWorkgroup::existingFileStillLogsOn()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(int, result);
    QTemporaryDir dir;
    const QString path = writeFile(dir, Header + FirstAccount + SecondAccount);
    QCOMPARE(Workgroup::verify(path, user, password).number, result);
}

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

// The disk errs partway through the workgroup file: the file is
// unreadable, whatever account is asked for. Taken as the whole file, the
// part read before the failure lacks the later accounts (their users
// would be told their name or password is wrong) or lets an account on
// while the file it stands in cannot be read.
void TestWorkgroup::readThatFailsMidwayIs3028_data()
{
    QTest::addColumn<int>("bytes"); // read before the failure
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addRow("right after the header, first account asked for")
        << int(Header.size()) << "zeladmin"
        << "Qv2001zl";
    QTest::addRow("right after the first account, second account asked for")
        << int(Header.size() + FirstAccount.size()) << "Contador"
        << "otra-clave";
    QTest::addRow("right after the first account, first account asked for")
        << int(Header.size() + FirstAccount.size()) << "zeladmin"
        << "Qv2001zl";
}

void TestWorkgroup::readThatFailsMidwayIs3028()
{
    QFETCH(int, bytes);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QTemporaryDir dir;
    const QString path = writeFile(dir, Header + FirstAccount + SecondAccount);
    // Read whole, the account logs on.
    QCOMPARE(Workgroup::verify(path, user, password).number, int(DbError::None));

    // In a child, whose count of opens starts here: only the check's
    // reading of the file fails.
    QCOMPARE(qvSystemFaults(), 1);
    QCOMPARE(answerOfChild([&] {
                 failFirstReadOf("/QV000.MDW", bytes);
                 const DbError e = Workgroup::verify(path, user, password);
                 return QString::number(e.number) + u' ' + e.description;
             }),
             QStringLiteral("3028 No se puede abrir el archivo de información del grupo de "
                            "trabajo '%1': falta o no es válido.")
                 .arg(QDir::toNativeSeparators(path)));
}

QTEST_GUILESS_MAIN(TestWorkgroup)
#include "tst_workgroup.moc"
