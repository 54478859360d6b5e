/*
 * Drives CmdValidar_Click on a demo declaration loaded through ValidationFixture and checks, row
 * by row, three things: the ordered log the fake form records, the value left in giEstadoDecl, and
 * the title of every message box shown. Each CmdValidar row loads the same fixture file and
 * applies its own key=value changes. It then seeds gsAceptado and giEstadoDecl and hooks the
 * findings dialog, so the row decides whether that dialog is accepted. A second test makes the
 * findings file unwritable by putting a folder at its path. It then checks that the run shows a
 * single message that is not the no-inconsistencies verdict, opens no findings dialog and leaves
 * the state at 0.
 */
#include "validatebutton.h"
#include "validationfixture.h"

#include <QDir>
#include <QTest>

namespace {

// The log line the run writes as its final message when validation finds nothing; rows that pass
// every check end on it.
const QString kNone =
    QStringLiteral("message Exclamation La información de la declaración no presenta "
                   "inconsistencias.");

// A fixed day handed to CmdValidar_Click, so no outcome depends on the clock.
QDate today()
{
    return QDate(2002, 3, 15);
}

} // namespace

class tst_ValidateButton : public QObject
{
    Q_OBJECT

  private slots:
    void CmdValidar_data();
    void CmdValidar();
    void unwritableFindingsFileShowsNoVerdict();
};

// Each row starts from the demo declaration (no findings, amount paid equal
// to the final balance, paid in cash) and changes a few entries. `log` is
// everything the run does to the form, in order; the findings dialog closes
// with "&Aceptar" when `accepts`.
void tst_ValidateButton::CmdValidar_data()
{
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<bool>("accepts");
    QTest::addColumn<QStringList>("log");
    // The value expected in giEstadoDecl after the run; CmdValidar sets it to 0 first, so a row
    // expecting 0 shows the run stopped before changing it.
    QTest::addColumn<int>("estado");

    // gsAceptado is "A" from an earlier run: this run forgets it.
    QTest::addRow("no findings") << QStringList{} << true << QStringList{"busy 1", "busy 0", kNone}
                                 << 2;

    // When shown, each message comes right after a "busy 0" and before the "busy 1" of the main
    // validation, so the amount check finishes with the pointer off.
    const QString above =
        QStringLiteral("message Information El importe a pagar es mayor que el saldo "
                       "definitivo a pagar. Se generará un pago en exceso.");
    const QString below = QStringLiteral("message Information El importe a pagar es menor que el "
                                         "saldo definitivo a pagar.La KESTA emitirá una Orden de "
                                         "Pago.");
    QTest::addRow("paid 1,000 against a balance of 800")
        << QStringList{"180=1,000", "146=800"} << true
        << QStringList{"busy 0", above, "busy 1", "busy 0", kNone} << 2;
    QTest::addRow("paid 800 against a balance of 1,000")
        << QStringList{"180=800", "146=1,000"} << true
        << QStringList{"busy 0", below, "busy 1", "busy 0", kNone} << 2;
    // A balance written in parentheses with nothing paid gives no message, while paying 1 against
    // it gives the "above" message (next row).
    QTest::addRow("paid 0 against a negative balance")
        << QStringList{"180=0", "146=(500)"} << true << QStringList{"busy 1", "busy 0", kNone} << 2;
    QTest::addRow("paid 1 against a negative balance")
        << QStringList{"180=1", "146=(500)"} << true
        << QStringList{"busy 0", above, "busy 1", "busy 0", kNone} << 2;

    const QString exists =
        QStringLiteral("message Critical La declaración que desea registrar ya existe, elija la "
                       "opción modificar declaración o elija otro contribuyente.");
    // Although TxtTelefono=1 would raise findings, the existing-declaration check stops the run
    // first: it moves to tab 0, shows the critical message, focuses CmbRuc and leaves estado at 0,
    // and the findings dialog never appears.
    QTest::addRow("new declaration whose contributor has one saved, with findings")
        << QStringList{"iAccion=0",    "CmbRuc=20451872363       CONSTRUCTORA LOS ANDES S.A.C.",
                       "sNuevaDecl=N", "TxtTelefono=1",
                       "180=800",      "146=1,000"}
        << true
        << QStringList{"busy 0", below, "busy 1", "tab SSTab1 0", exists, "focus CmbRuc", "busy 0"}
        << 0;
    // Without sNuevaDecl=N the fake form keeps its default "S", and the run ends exactly like the
    // first row.
    QTest::addRow("new declaration of a contributor without one")
        << QStringList{"iAccion=0", "CmbRuc=20451872363       CONSTRUCTORA LOS ANDES S.A.C."}
        << true << QStringList{"busy 1", "busy 0", kNone} << 2;

    // Builds the log of a cheque row that stops on a critical message after moving to tab 4; only
    // the bank messages come with the "frame 4" line, so `frame` is true just for them.
    const auto cheque = [](const QString &message, bool frame) {
        QStringList log{"busy 1"};
        if (frame)
            log.append(QStringLiteral("frame 4"));
        log << "busy 0"
            << "tab SSTab1 4"
            << "message Critical " + message;
        return log;
    };
    QTest::addRow("cheque without bank")
        << QStringList{"formapago=C", "banco=XX", "numcheque=00451278"} << true
        << cheque("Ingrese el banco.", true) << 0;
    QTest::addRow("cheque with a bank of blanks")
        << QStringList{"formapago=C", "banco=  ", "numcheque=00451278"} << true
        << cheque("Ingrese el banco.", true) << 0;
    QTest::addRow("cheque numbered 0")
        << QStringList{"formapago=C", "banco=02", "numcheque=0"} << true
        << cheque("Debe ingresar el número de cheque.", false) << 0;
    QTest::addRow("cheque without number")
        << QStringList{"formapago=C", "banco=02", "numcheque="} << true
        << cheque("Debe ingresar el número de cheque.", false) << 0;
    QTest::addRow("cheque numbered 000")
        << QStringList{"formapago=C", "banco=02", "numcheque=000"} << true
        << cheque("Número de cheque no es válido.", false) << 0;
    // Only empty, 0 or 000 numbers are refused, each with its own message; a value that is not
    // numeric passes every check.
    QTest::addRow("cheque with a number that is no number passes")
        << QStringList{"formapago=C", "banco=02", "numcheque=A-17"} << true
        << QStringList{"busy 1", "busy 0", kNone} << 2;

    // The findings dialog takes the place of the verdict message, and estado ends at 2 whether or
    // not the dialog is accepted.
    QTest::addRow("findings, the dialog accepted")
        << QStringList{"TxtTelefono=1"} << true << QStringList{"busy 1", "findings", "busy 0"} << 2;
    QTest::addRow("findings, the dialog closed any other way")
        << QStringList{"TxtTelefono=1"} << false << QStringList{"busy 1", "findings", "busy 0"}
        << 2;
    // With tab 5 selected, the run moves to tab 0 before the dialog and returns to tab 5 after it.
    QTest::addRow("findings while the complementary page shows")
        << QStringList{"TxtTelefono=1", "SSTab1=5"} << true
        << QStringList{"busy 1", "tab SSTab1 0", "findings", "tab SSTab1 5", "busy 0"} << 2;
    // 208=1 fails a check reached before the pointer is ever set busy: the log has no busy line,
    // no amount message and no findings, although the 180 and 146 values would otherwise give the
    // "below" message.
    QTest::addRow("second phase stops: nothing more")
        << QStringList{"TxtTelefono=1", "208=1", "180=800", "146=1,000"} << true
        << QStringList{"frame 5", "tab SSTab1 5", "tab SSTab4 0",
                       "message Critical El RUC del Contador no es Válido.", "focus 208"}
        << 0;
}

void tst_ValidateButton::CmdValidar()
{
    QFETCH(QStringList, changes);
    QFETCH(bool, accepts);
    QFETCH(QStringList, log);
    QFETCH(int, estado);

    ValidationFixture f;
    QString error;
    // load reports either the file's open error or the first bad line; printing it names the cause
    // of a failed setup.
    QVERIFY2(f.load(QStringLiteral("fixtures/demo-saved.decl"), &error), qPrintable(error));
    for (const QString &change : changes)
        QVERIFY2(f.apply(change), qPrintable(change));
    Session &s = f.session();
    s.gsAceptado = QStringLiteral("A");
    // Starting at 0 lets a row expecting 0 show the run never moved the state.
    s.giEstadoDecl = 0;
    // Called from showFindings after its "findings" log line, so the check sees the file as the
    // dialog would, and the row's answer is played there.
    f.form.onFindings = [&] {
        // The dialog reads the file the validation has just closed.
        QVERIFY(!f.findingsBytes().isEmpty());
        if (accepts)
            s.gsAceptado = QStringLiteral("A");
    };

    CmdValidar_Click(f.model, f.form, today);
    QCOMPARE(f.form.log, log);
    QCOMPARE(s.giEstadoDecl, estado);
    // Every message box, whatever its icon, must carry the form's title.
    for (const QString &title : f.form.titles)
        QCOMPARE(title, QStringLiteral("935 Declaración Pago Anual Impuesto a la Renta"));
}

void tst_ValidateButton::unwritableFindingsFileShowsNoVerdict()
{
    ValidationFixture f;
    QString error;
    QVERIFY2(f.load(QStringLiteral("fixtures/demo-saved.decl"), &error), qPrintable(error));
    // A folder made where the system path's Mens.txt goes means no file of that name can be
    // written there.
    QVERIFY(QDir().mkpath(f.session().gsRutaSistema + QStringLiteral("Mens.txt")));
    CmdValidar_Click(f.model, f.form, today);
    // logged filters by prefix, so this collects every message box shown, of any icon.
    const QStringList messages = f.form.logged(QStringLiteral("message"));
    QCOMPARE(messages.size(), 1);
    QVERIFY(!messages.first().contains(QStringLiteral("no presenta inconsistencias")));
    QCOMPARE(f.form.logged(QStringLiteral("findings")), QStringList{});
    QCOMPARE(f.session().giEstadoDecl, 0);
}

QTEST_GUILESS_MAIN(tst_ValidateButton)
#include "tst_validatebutton.moc"
