#include "hostwindows.h"
#include "singleinstance.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

// Runs on its own Xvfb screen: real X11 windows.
class TestHostWindows : public QObject
{
    Q_OBJECT

private slots:
    void findsOnlyVisibleExactTitle_data();
    void findsOnlyVisibleExactTitle();
    void noDisplayFindsNothing();
    void secondInstanceIsRefused();
};

void TestHostWindows::findsOnlyVisibleExactTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("found");
    QTest::addRow("visible host") << "Programa Zel" << true << true;
    QTest::addRow("hidden host") << "Programa Zel" << false << false;
    QTest::addRow("other letter case") << "Programa ZEL" << true << false;
    QTest::addRow("text after the title") << "Programa Zel 2" << true << false;
    QTest::addRow("text before the title") << " Programa Zel" << true << false;
}

void TestHostWindows::findsOnlyVisibleExactTitle()
{
    QFETCH(QString, title);
    QFETCH(bool, visible);
    QFETCH(bool, found);
    QLabel window("host");
    window.setWindowTitle(title);
    window.resize(200, 50);
    if (visible) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    } else {
        window.winId(); // a real X11 window that is never mapped
    }
    QApplication::sync();
    cWindows windows;
    QCOMPARE(windows.CorreApp("Programa Zel"), found);
}

void TestHostWindows::noDisplayFindsNothing()
{
    cWindows windows(":4711");
    QVERIFY(!windows.CorreApp("Programa Zel"));
}

void TestHostWindows::secondInstanceIsRefused()
{
    QTemporaryDir dir;
    SingleInstance first("Qv935", dir.path());
    SingleInstance second("Qv935", dir.path());
    QVERIFY(first.tryLock());
    QVERIFY(!second.tryLock());
    SingleInstance other("0935REP", dir.path());
    QVERIFY(other.tryLock());
}

QTEST_MAIN(TestHostWindows)
#include "tst_hostwindows.moc"
