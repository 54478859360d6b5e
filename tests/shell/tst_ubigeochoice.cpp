/*
 * QtTest cases for UbigeoChoice's zone masks and its accept step. The accept step stores the
 * chosen location code in the session. When no code was chosen, it clears the code and reports
 * message 39 through the workspace's message sink.
 */
#include "testworkspace.h"
#include "ubigeochoice.h"

#include <QTest>

// The location dialog's zone masks and its "&Aceptar".
class TestUbigeoChoice : public QObject
{
    Q_OBJECT

  private slots:
    void mascaraZona_data();
    void mascaraZona();
    void aceptarKeepsTheCode();
    void aceptarWithoutCodeShowsMessage39();
};

void TestUbigeoChoice::mascaraZona_data()
{
    QTest::addColumn<QString>("zona");
    QTest::addColumn<QString>("mask");
    // Zones "1" and "2" each set one flag in a ten-character mask, the first or the second. An
    // empty zone and any other value give an empty mask.
    QTest::addRow("zone 1") << "1"
                            << "1000000000";
    QTest::addRow("zone 2") << "2"
                            << "0100000000";
    QTest::addRow("no zone") << ""
                             << "";
    QTest::addRow("any other zone") << "3"
                                    << "";
}

void TestUbigeoChoice::mascaraZona()
{
    QFETCH(QString, zona);
    QFETCH(QString, mask);
    QCOMPARE(UbigeoChoice::mascaraZona(zona), mask);
}

void TestUbigeoChoice::aceptarKeepsTheCode()
{
    TestWorkspace ws;
    QVERIFY2(ws.isValid(), qPrintable(ws.error()));
    Session &s = ws.session();
    s.gsUbigeo = QStringLiteral("150101");
    QVERIFY(UbigeoChoice::aceptar(s, QStringLiteral("160101"), QStringLiteral("Ubigeo Zona 1")));
    QCOMPARE(s.gsUbigeo, QStringLiteral("160101"));
    QVERIFY(ws.messages.shown.isEmpty());
}

void TestUbigeoChoice::aceptarWithoutCodeShowsMessage39()
{
    TestWorkspace ws;
    QVERIFY2(ws.isValid(), qPrintable(ws.error()));
    Session &s = ws.session();
    s.gsUbigeo = QStringLiteral("160101");
    // With no code, aceptar returns false and also empties gsUbigeo, dropping the "160101" set
    // beforehand. The message box carries the caption passed in.
    QVERIFY(!UbigeoChoice::aceptar(s, QString(), QStringLiteral("Ubigeo Zona 2")));
    QCOMPARE(s.gsUbigeo, QString());
    QCOMPARE(ws.messages.shown.size(), 1);
    const auto &box = ws.messages.shown.first();
    QCOMPARE(box.text, QStringLiteral("Debe seleccionar la ubicación geográfica (ubigeo)."));
    QCOMPARE(box.title, QStringLiteral("Ubigeo Zona 2"));
    QCOMPARE(box.icon, MessageSink::Icon::Critical);
    QCOMPARE(box.buttons, MessageSink::Buttons::Ok);
}

QTEST_GUILESS_MAIN(TestUbigeoChoice)
#include "tst_ubigeochoice.moc"
