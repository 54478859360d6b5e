/*
 * Checks RunError::fromFile, which turns a SpoolWriter failure into a run-time error number and a
 * description. The kind of failure and the system error choose the number. 52 means no file is
 * open and 76 means a missing folder. 61 is any failure whose system error is a full disk or a
 * full quota. 75 covers a path that is not a regular file and every other open, write or flush
 * failure. After the path, system failures add the system's own text in parentheses, as
 * SystemError::text gives it; the other kinds carry no system text.
 */
#include "runerror.h"
#include "systemerror.h"

#include <QTest>
#include <cerrno>

// A line file's failure as the summary writer tells it: "Disco lleno" only
// for a full disk or quota, whatever the step; every other failure of a
// file that exists in a folder that exists is the access error, with the
// path and the system's reason.
class TestRunError : public QObject
{
    Q_OBJECT

  private slots:
    void fileFailures_data();
    void fileFailures();
};

void TestRunError::fileFailures_data()
{
    using F = SpoolWriter::Failure;
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("number"); // the system's number of the failing call
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("description");
    // Common starts of the two description forms; each row appends the system's reason and the
    // closing parenthesis.
    const QString access = QStringLiteral("Error de acceso a la ruta o el archivo: /p/RPT/A.PRN (");
    const QString full = QStringLiteral("Disco lleno: /p/RPT/A.PRN (");
    QTest::addRow("no file open") << int(F::NotOpen) << 0 << 52
                                  << QStringLiteral("Nombre o número de archivo incorrecto");
    // The missing-folder description names the path but carries no system text, even though ENOENT
    // is passed.
    QTest::addRow("no folder") << int(F::NoFolder) << ENOENT << 76
                               << QStringLiteral(
                                      "No se ha encontrado la ruta de acceso: /p/RPT/A.PRN");
    QTest::addRow("no regular file")
        << int(F::NotAFile) << 0 << 75
        << QStringLiteral("Error de acceso a la ruta o el archivo: /p/RPT/A.PRN");
    // Refusal on open is the access error 75, not a missing folder.
    QTest::addRow("open refused") << int(F::OpenFailed) << EACCES << 75
                                  << access + QStringLiteral("Permiso denegado)");
    QTest::addRow("open on a full disk")
        << int(F::OpenFailed) << ENOSPC << 61
        << full + QStringLiteral("No queda espacio en el dispositivo)");
    QTest::addRow("write on a full disk")
        << int(F::WriteFailed) << ENOSPC << 61
        << full + QStringLiteral("No queda espacio en el dispositivo)");
    // EFBIG does not count as a full disk, so it stays the access error 75.
    QTest::addRow("write past the size allowed")
        << int(F::WriteFailed) << EFBIG << 75
        << access + QStringLiteral("Archivo demasiado grande)");
    QTest::addRow("closing, input/output error")
        << int(F::FlushFailed) << EIO << 75 << access + QStringLiteral("Error de entrada/salida)");
    QTest::addRow("closing, read-only file system")
        << int(F::FlushFailed) << EROFS << 75
        << access + QStringLiteral("Sistema de archivos de solo lectura)");
    QTest::addRow("closing, full disk")
        << int(F::FlushFailed) << ENOSPC << 61
        << full + QStringLiteral("No queda espacio en el dispositivo)");
    // EDQUOT counts as full in the same way as ENOSPC, giving 61 and the "Disco lleno" form.
    QTest::addRow("closing, quota") << int(F::FlushFailed) << EDQUOT << 61
                                    << full + QStringLiteral("Se ha excedido la cuota de disco)");
}

void TestRunError::fileFailures()
{
    QFETCH(int, kind);
    QFETCH(int, number);
    QFETCH(int, error);
    QFETCH(QString, description);
    SpoolWriter::Failure failure;
    failure.kind = SpoolWriter::Failure::Kind(kind);
    failure.path = QStringLiteral("/p/RPT/A.PRN");
    // A zero number marks a failure that came from no system call, so no system text is made for
    // it.
    failure.systemText = number ? SystemError::text(number) : QString();
    failure.systemError = number;
    const RunError e = RunError::fromFile(failure);
    QCOMPARE(e.number, error);
    QCOMPARE(e.description, description);
}

QTEST_APPLESS_MAIN(TestRunError)
#include "tst_runerror.moc"
