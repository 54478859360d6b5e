/*
 * Tests the Windows-1252 conversion: encode gives one byte per character and '?' for a character
 * the code page lacks. decode gives one QChar per byte, and the two round-trip every nonzero byte.
 * The five bytes the code page leaves unassigned map to the control characters of the same number.
 */
#include "windows1252.h"

#include <QTest>

class tst_Windows1252 : public QObject
{
    Q_OBJECT

  private slots:
    void encode_data();
    void encode();
    void decodeReversesEncode();
    void bytesWithoutCharacter();
};

void tst_Windows1252::encode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addRow("plain ASCII") << QStringLiteral("pPos|300|") << QByteArray("pPos|300|");
    QTest::addRow("Spanish letters")
        << QStringLiteral("Declaración Año") << QByteArray("Declaraci\xF3n A\xF1o");
    QTest::addRow("degree sign and N°")
        << QStringLiteral(" N° DE TELEFONO") << QByteArray(" N\xB0 DE TELEFONO");
    QTest::addRow("euro and quotes of the 0x80 row")
        << QStringLiteral("€ “x” –") << QByteArray("\x80 \x93x\x94 \x96");
    QTest::addRow("outside the code page") << QStringLiteral("日本") << QByteArray("??");
    // The emoji is a surrogate pair of two QChars yet gives a single '?', so encode takes the pair
    // as one character.
    QTest::addRow("outside the basic plane is one character")
        << QStringLiteral("a😀b") << QByteArray("a?b");
    QTest::addRow("control character 15") << QString(QChar(15)) << QByteArray("\x0f");
}

void tst_Windows1252::encode()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(Windows1252::encode(text), bytes);
}

void tst_Windows1252::decodeReversesEncode()
{
    QByteArray all;
    // Bytes 1 to 255, each once. Since decode gives one QChar per byte, the sizes must match.
    for (int code = 1; code < 256; ++code)
        all.append(char(code));
    const QString text = Windows1252::decode(all);
    QCOMPARE(text.size(), all.size());
    QCOMPARE(Windows1252::encode(text), all);
    QCOMPARE(Windows1252::decode("Pr\xE9stamo \x80"), QStringLiteral("Préstamo €"));
}

void tst_Windows1252::bytesWithoutCharacter()
{
    const QByteArray bytes("\x81\x8d\x8f\x90\x9d");
    const QString text = QString::fromUtf16(u"\u0081\u008d\u008f\u0090\u009d");
    QCOMPARE(Windows1252::decode(bytes), text);
    QCOMPARE(Windows1252::encode(text), bytes);
    // The characters that the bytes 0x80 .. 0x9F stand for are not their
    // control characters.
    QCOMPARE(Windows1252::code(QChar(0x0080)), quint8('?'));
    QCOMPARE(Windows1252::code(QChar(0x20AC)), quint8(0x80));
}

QTEST_GUILESS_MAIN(tst_Windows1252)
#include "tst_windows1252.moc"
