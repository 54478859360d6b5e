/*
 * Checks that SystemError gives Spanish wordings for errno values met in file work, both from the
 * number and from Qt's English wording of it (qt_error_string). A number with no wording is kept
 * in the text. fromQt also reads QIODevice's directory message. Any other text, an empty one
 * included, passes through unchanged. isDiskFull counts a full device and an exceeded quota, and
 * no other reason shown here.
 */
#include "systemerror.h"

#include <QIODevice>
#include <QTest>
#include <cerrno>

class tst_SystemError : public QObject
{
    Q_OBJECT

  private slots:
    void fileReasonsReadInSpanish_data();
    void fileReasonsReadInSpanish();
    void unknownNumberKeepsIt();
    void otherTextsStandAsTheyAre();
};

void tst_SystemError::fileReasonsReadInSpanish_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("spanish");
    QTest::addRow("a folder at the name") << EISDIR << QStringLiteral("Es una carpeta");
    QTest::addRow("input/output error") << EIO << QStringLiteral("Error de entrada/salida");
    QTest::addRow("no permission") << EACCES << QStringLiteral("Permiso denegado");
    QTest::addRow("full disk") << ENOSPC << QStringLiteral("No queda espacio en el dispositivo");
    QTest::addRow("read-only file system")
        << EROFS << QStringLiteral("Sistema de archivos de solo lectura");
    QTest::addRow("nothing at the name")
        << ENOENT << QStringLiteral("No existe el archivo o la carpeta");
    QTest::addRow("quota") << EDQUOT << QStringLiteral("Se ha excedido la cuota de disco");
}

void tst_SystemError::fileReasonsReadInSpanish()
{
    QFETCH(int, number);
    QFETCH(QString, spanish);
    QCOMPARE(SystemError::text(number), spanish);
    // The same reason as Qt words it (QFile::errorString()).
    QCOMPARE(SystemError::fromQt(qt_error_string(number)), spanish);
}

void tst_SystemError::unknownNumberKeepsIt()
{
    QCOMPARE(SystemError::text(132), QStringLiteral("Error del sistema número 132"));
    // ERFKILL has no Spanish wording, so fromQt must find the number behind Qt's text and give the
    // numbered form, not return the English.
    QCOMPARE(SystemError::fromQt(qt_error_string(ERFKILL)),
             QStringLiteral("Error del sistema número %1").arg(ERFKILL));
}

void tst_SystemError::otherTextsStandAsTheyAre()
{
    QCOMPARE(SystemError::fromQt(QIODevice::tr("file to open is a directory")),
             QStringLiteral("Es una carpeta"));
    // A text that matches no known wording, here one already in Spanish, comes back as it was.
    QCOMPARE(SystemError::fromQt(QStringLiteral("No es un archivo común")),
             QStringLiteral("No es un archivo común"));
    QCOMPARE(SystemError::fromQt(QString()), QString());
    QVERIFY(SystemError::isDiskFull(ENOSPC));
    QVERIFY(SystemError::isDiskFull(EDQUOT));
    QVERIFY(!SystemError::isDiskFull(EIO));
}

QTEST_APPLESS_MAIN(tst_SystemError)
#include "tst_systemerror.moc"
