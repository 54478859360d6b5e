/*
 * Checks Cp1252 encoding and decoding. Text and bytes must round-trip, characters outside the code
 * page must encode as '?', and the five bytes with no character of their own must map both ways to
 * the control characters of the same value.
 */
#include "cp1252.h"

#include <QTest>

// The Windows-1252 code page of the program's text files.
class TestCp1252 : public QObject
{
    Q_OBJECT

  private slots:
    void roundTrip_data();
    void roundTrip();
    void outsideTheCodePage_data();
    void outsideTheCodePage();
    void bytesWithoutCharacter();
};

void TestCp1252::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addRow("ASCII") << "pPos|300|350|" << QByteArray("pPos|300|350|");
    QTest::addRow("Latin-1 letters") << "Resumen de envío - Generación Ñ"
                                     << QByteArray("Resumen de env\xedo - Generaci\xf3n \xd1");
    // Each of these characters sits in 0x80..0x9F, the range where the code page differs from
    // Latin-1.
    QTest::addRow("euro and quotes") << "€ “x” – …" << QByteArray("\x80 \x93x\x94 \x96 \x85");
    // A control character below 0x20 passes as its own byte, here 0x0f.
    QTest::addRow("control character 15") << QString(QChar(15)) << QByteArray("\x0f");
    // Empty text gives an empty byte array both ways.
    QTest::addRow("empty") << "" << QByteArray();
}

void TestCp1252::roundTrip()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(Cp1252::encode(text), bytes);
    QCOMPARE(Cp1252::decode(bytes), text);
}

void TestCp1252::outsideTheCodePage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addRow("Greek") << "αβ" << QByteArray("??");
    // The emoji is a surrogate pair of two QChars, yet it yields a single '?'.
    QTest::addRow("outside the basic plane is one character") << "a😀b" << QByteArray("a?b");
}

void TestCp1252::outsideTheCodePage()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(Cp1252::encode(text), bytes);
}

void TestCp1252::bytesWithoutCharacter()
{
    const QByteArray bytes("\x81\x8d\x8f\x90\x9d");
    const QString text = QString::fromUtf16(u"\u0081\u008d\u008f\u0090\u009d");
    QCOMPARE(Cp1252::decode(bytes), text);
    QCOMPARE(Cp1252::encode(text), bytes);
    // The characters that the bytes 0x80 .. 0x9F stand for are not their
    // control characters.
    QCOMPARE(Cp1252::code(QChar(0x0080)), quint8('?'));
    // The euro sign, not U+0080, is what byte 0x80 encodes.
    QCOMPARE(Cp1252::code(QChar(0x20AC)), quint8(0x80));
}

QTEST_GUILESS_MAIN(TestCp1252)
#include "tst_cp1252.moc"
