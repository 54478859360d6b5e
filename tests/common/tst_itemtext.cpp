/*
 * Checks ItemText, which packs a contributor's number and name, or a zone's name and code, into
 * one fixed-layout list item text and reads the parts back by position. contributor writes the
 * trimmed number, seven blanks and then the name; contributorRuc takes the first 11 characters,
 * and contributorName takes up to 50 characters starting at the 16th. zone packs a name padded or
 * cut to 15 characters, 100 further characters and a 2-character code, and zoneCode returns that
 * code.
 */
#include "itemtext.h"

#include <QTest>

class TestItemText : public QObject
{
    Q_OBJECT

  private slots:
    void contributorItems_data();
    void contributorItems();
    void zoneItems();
};

void TestItemText::contributorItems_data()
{
    QTest::addColumn<QString>("docId");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("ruc");
    QTest::addColumn<QString>("shownName");
    // 11 characters plus 7 blanks make 18, so the name starts at character 19; the reader starts
    // at character 16 and therefore returns 3 leading blanks.
    QTest::addRow("11-digit RUC: 7 blanks, the name from character 19")
        << "20451872363"
        << "CONSTRUCTORA LOS ANDES S.A.C."
        << "20451872363       CONSTRUCTORA LOS ANDES S.A.C."
        << "20451872363"
        << "   CONSTRUCTORA LOS ANDES S.A.C.";
    QTest::addRow("padded number is trimmed") << "20451872363   "
                                              << "X"
                                              << "20451872363       X"
                                              << "20451872363"
                                              << "   X";
    // Read back by position, as the readers do: the first 11 characters
    // then reach into the name.
    QTest::addRow("shorter number still gets 7 blanks") << "123"
                                                        << "NOMBRE"
                                                        << "123       NOMBRE"
                                                        << "123       N"
                                                        << "E";
    // Reading 50 characters from the 16th gives 3 blanks and 47 of the 60 letters, ending at
    // character 65.
    QTest::addRow("long name cut at character 65")
        << "20102938471" << QString(60, u'N') << "20102938471       " + QString(60, u'N')
        << "20102938471"
        << "   " + QString(47, u'N');
}

void TestItemText::contributorItems()
{
    QFETCH(QString, docId);
    QFETCH(QString, name);
    QFETCH(QString, item);
    QFETCH(QString, ruc);
    QFETCH(QString, shownName);
    QCOMPARE(ItemText::contributor(docId, name), item);
    QCOMPARE(ItemText::contributorRuc(item), ruc);
    QCOMPARE(ItemText::contributorName(item), shownName);
}

void TestItemText::zoneItems()
{
    const QString item =
        ItemText::zone(QStringLiteral("LIMA                     "), QStringLiteral("15"));
    QCOMPARE(item.size(), 15 + 100 + 2);
    QVERIFY(item.startsWith(QStringLiteral("LIMA           ")));
    QCOMPARE(ItemText::zoneCode(item), QStringLiteral("15"));
    // A long name gives its first 15 characters.
    QCOMPARE(ItemText::zone(QStringLiteral("MADRE DE DIOS Y MAS"), QStringLiteral("17")).left(15),
             QStringLiteral("MADRE DE DIOS Y"));
}

QTEST_APPLESS_MAIN(TestItemText)
#include "tst_itemtext.moc"
