/*
 * Tests FullValidation::ValidaDeclaracion on declarations loaded and edited through
 * ValidationFixture. The first phase writes each finding as a CR LF line to Mens.txt in the system
 * folder and sets giHayError and gsMensaje. The second phase, in each failing case shown, switches
 * tabs, shows one critical message and moves the focus; the fixture form records all of this in
 * its log. Each test loads a fixture, applies "name=value" changes in order, fixes the date with
 * setToday and runs the validation. It then compares the return value, the findings file and the
 * log. Other tests cover how the findings file is made: its mode, replacing a link, refusing
 * folders, FIFOs and devices, and reporting write and SQL failures.
 */
#include "childcheck.h"
#include "filemode.h"
#include "fullvalidation.h"
#include "nonregularfile.h"
#include "validationfixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every message box title in the second-phase and no-contributor tests must equal this.
const QString kTitle = QStringLiteral("935 Declaración Pago Anual Impuesto a la Renta");

// Compares produced bytes with a checked-in reference file; a missing
// reference fails. QV_UPDATE_GOLDEN=1 rewrites the reference instead.
void compareWithGolden(const QByteArray &actual, const QString &golden)
{
    const QString path = ValidationFixture::dataPath(golden);
    // When set, the produced bytes become the reference and nothing is compared, so such a run
    // passes whatever was produced.
    if (qEnvironmentVariableIntValue("QV_UPDATE_GOLDEN") == 1) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(actual);
        return;
    }
    QFile in(path);
    QVERIFY2(in.open(QIODevice::ReadOnly), qPrintable(QStringLiteral("missing reference ") + path));
    const QByteArray expected = in.readAll();
    // Lines are compared first so that a failure names the first differing line. value(i) gives an
    // empty string past the end, so a missing line compares as "".
    if (actual != expected) {
        const QStringList a = QString::fromUtf8(actual).split(QStringLiteral("\r\n"));
        const QStringList e = QString::fromUtf8(expected).split(QStringLiteral("\r\n"));
        for (qsizetype i = 0; i < qMax(a.size(), e.size()); ++i)
            QCOMPARE(a.value(i), e.value(i));
        // Catches differences that the line check cannot see. For example, "a\r\n" splits to ["a",
        // ""] and "a" splits to ["a"]; both give "" at index 1, yet the bytes differ.
        QCOMPARE(actual, expected);
    }
}

// The findings file's lines as written (CR LF removed).
QStringList findingsLines(ValidationFixture &f)
{
    // A file ending in CR LF splits with an empty last item, which is dropped. An empty file
    // splits to [""] and so becomes an empty list, which equals QStringList{}.
    QStringList lines = QString::fromUtf8(f.findingsBytes()).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QDate today()
{
    // A fixed date keeps the date checks repeatable. For example, 16/03/2002 falls after it and
    // fails as a joining date, and a 2002 agrarian date lies outside 2001.
    return QDate(2002, 3, 15);
}

} // namespace

class tst_FullValidation : public QObject
{
    Q_OBJECT

  private slots:
    void findingsFile_data();
    void findingsFile();
    void firstPhaseFindings_data();
    void firstPhaseFindings();
    void noContributorStopsAtOnce();
    void openedDeclarationIgnoresEmptyContributorList();
    void eachRunRewritesTheFile();
    void unwritableFindingsFileIsReported();
    void findingsFileThatIsNoRegularFileIsReported_data();
    void findingsFileThatIsNoRegularFileIsReported();
    void findingsFileIsForTheOwnerOnly();
    void findingsFileInPlaceOfALink_data();
    void findingsFileInPlaceOfALink();
    void lossQueryLeftInGsSqlAndGridRefreshed();
    void failedSupplierReadIsReported();
    void secondPhase_data();
    void secondPhase();
    void secondPhaseFocusRespectsPartnerColumns_data();
    void secondPhaseFocusRespectsPartnerColumns();
    void secondPhaseFailureKeepsFindings();
};

void tst_FullValidation::findingsFile_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("golden");
    // The expected return of ValidaDeclaracion; the findings are checked separately against the
    // golden file.
    QTest::addColumn<bool>("result");

    QTest::addRow("demo declaration: no findings") << "fixtures/demo-saved.decl"
                                                   << "golden/demo-saved.Mens.txt" << true;
    QTest::addRow("new declaration with nothing entered") << "fixtures/new-empty.decl"
                                                          << "golden/new-empty.Mens.txt" << true;
    QTest::addRow("new declaration without contributor")
        << "fixtures/new-no-contributor.decl"
        << "golden/new-no-contributor.Mens.txt" << false;
    QTest::addRow("identification half answered") << "fixtures/identification-gaps.decl"
                                                  << "golden/identification-gaps.Mens.txt" << true;
    QTest::addRow("statements broken") << "fixtures/balance-gaps.decl"
                                       << "golden/balance-gaps.Mens.txt" << true;
    QTest::addRow("payment, complementary data and annex rows missing")
        << "fixtures/payment-and-complementary.decl"
        << "golden/payment-and-complementary.Mens.txt" << false;
}

void tst_FullValidation::findingsFile()
{
    QFETCH(QString, fixture);
    QFETCH(QString, golden);
    QFETCH(bool, result);

    ValidationFixture f;
    QString error;
    QVERIFY2(f.load(fixture, &error), qPrintable(error));
    FullValidation v(f.model, f.form);
    v.setToday(today);
    QCOMPARE(v.ValidaDeclaracion(), result);
    // The validation itself points gsArchMens at Mens.txt in the system folder.
    QCOMPARE(f.session().gsArchMens, f.session().gsRutaSistema + QStringLiteral("Mens.txt"));
    const QByteArray bytes = f.findingsBytes();
    // The error flag follows the file: 1 when any byte was written, 0 when the file is empty.
    QCOMPARE(f.session().giHayError, bytes.isEmpty() ? 0 : 1);
    compareWithGolden(bytes, golden);
}

// Each row starts from the demo declaration, which has no findings, and
// changes a few entries.
void tst_FullValidation::firstPhaseFindings_data()
{
    // Each change goes through ValidationFixture::apply in order. Besides entry=value pairs, there
    // are directives the fixture interprets, such as hidden=, shown=, disabled=, enabled=,
    // locked=, loss= and supplier=.
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QStringList>("findings");

    const QString telephone =
        QStringLiteral("Identificación-Datos Generales : Ingrese su número de "
                       "teléfono o un número de referencia");
    // Together these four rows show that a filled telephone needs at least six characters and that
    // blanks count: empty passes, "12345" and five blanks fail, "123456" passes.
    QTest::addRow("telephone empty passes") << QStringList{"TxtTelefono="} << QStringList{};
    QTest::addRow("telephone of five digits")
        << QStringList{"TxtTelefono=12345"} << QStringList{telephone};
    QTest::addRow("telephone of five blanks")
        << QStringList{"TxtTelefono=     "} << QStringList{telephone};
    QTest::addRow("telephone of six characters passes")
        << QStringList{"TxtTelefono=123456"} << QStringList{};

    const QString agrarian = QStringLiteral("Identificación-Exoneración, Convenios, Otros : "
                                            "Indique si esta acogido o no a la ley de prom. "
                                            "agraria");
    QTest::addRow("agrarian question unanswered")
        << QStringList{"OptAgraria=-1"} << QStringList{agrarian};
    // The same unanswered question produces no finding once the option is disabled.
    QTest::addRow("agrarian question unanswered while disabled")
        << QStringList{"OptAgraria=-1", "disabled=OptAgraria(0)"} << QStringList{};
    QTest::addRow("domicile unanswered even while disabled")
        << QStringList{"OptDomiciliado=-1"}
        << QStringList{"Identificación-Exoneración, Convenios, Otros : Indique la condición de "
                       "domicilio."};
    // Eight characters with a blank inside pass, while eight blanks fail, so a number made only of
    // blanks counts as empty.
    QTest::addRow("agreement order number of eight characters passes")
        << QStringList{"OptConvEstab=1", "TxtNumOrdenF2305=ABCD 123"} << QStringList{};
    QTest::addRow("agreement order number of eight blanks")
        << QStringList{"OptConvEstab=1", "TxtNumOrdenF2305=        "}
        << QStringList{"Identificación-Exoneración, Convenios, Otros : Registre correctamente el "
                       "número de orden del formulario del Convenio de Estabilidad."};

    QTest::addRow("zone without location code, Amazon page hidden")
        << QStringList{"OptZona=1", "hidden=SSTab2.2"}
        << QStringList{"Identificación-Régimen de la Amazonía y Frontera : Registre el Ubigeo"};
    // Both Amazon questions left unanswered give no finding while their page is hidden, unlike the
    // zone row above, which still reports the Ubigeo with the page hidden.
    QTest::addRow("Amazon page hidden: its questions are not asked")
        << QStringList{"OptUbicAmazonia=-1", "OptLeyAmazonia=-1", "hidden=SSTab2.2"}
        << QStringList{};
    QTest::addRow("Amazon location unanswered while its frame is disabled")
        << QStringList{"OptUbicAmazonia=-1", "disabled=Frame21"} << QStringList{};
    QTest::addRow("not located in the Amazon, Amazon law unanswered")
        << QStringList{"OptLeyAmazonia=-1"}
        << QStringList{"Identificación-Régimen de la Amazonía y Frontera : Señale si esta "
                       "ubicado en la amazonia"};
    QTest::addRow("fiscal domicile No needs no registry data")
        << QStringList{"OptLeyAmazonia=1", "OptDomFiscal=0"} << QStringList{};
    // With every registry entry filled, only the fixed-assets amount of three blanks is reported.
    QTest::addRow("fiscal domicile Si with the fixed assets of blanks")
        << QStringList{"OptUbicAmazonia=1", "OptDomFiscal=1", "TxtOfReg=LIMA",        "TxtFicha=1",
                       "TxtFolio=2",        "TxtAsiento=3",   "TxtActFijAmazonia=   "}
        << QStringList{"Identificación-Régimen de la Amazonía y Frontera : Ingrese el monto de "
                       "activos fijos ubicados en la amazonía"};

    const QString cap = QStringLiteral("Impuesto a la Renta : El valor de la casilla 150 no "
                                       "podra ser mayor al 20% de la casilla 106 - casilla 108 : "
                                       "monto = ");
    // Worked cap: 20% of (1,000 − 1) = 199.8. Box 150 at 200 exceeds it, and the line ends with
    // the cap 199.8. Boxes 110 and 151 are set equal so that the cap is the only finding.
    QTest::addRow("box 150 at 200 against a cap of 199.8")
        << QStringList{"106=1,000", "108=1", "150=200", "110=999", "151=999"}
        << QStringList{cap + "199.8"};
    QTest::addRow("box 150 at 199 within a cap of 199.8")
        << QStringList{"106=1,000", "108=1", "150=199", "110=999", "151=999"} << QStringList{};
    // 100 − 200 = −100, and the cap is reported as 0, not as 20% of −100.
    QTest::addRow("box 108 above box 106: the cap is 0")
        << QStringList{"106=100", "108=200", "150=(300)", "110=0", "151=0"}
        << QStringList{cap + "0"};
    // With box 150 empty, a cap of 0 reports nothing.
    QTest::addRow("box 108 above box 106, box 150 empty")
        << QStringList{"106=100", "108=200", "110=0", "151=0"} << QStringList{};

    // "1,000" and "1000" compare equal, so thousands separators do not matter when totals are
    // compared.
    QTest::addRow("totals equal with and without separators")
        << QStringList{"330=1,000", "358=1000", "430=1,000", "458=1000"} << QStringList{};
    // Clearing the liability and equity boxes gives a single line; the equity test adds none of
    // its own.
    QTest::addRow("no adjusted liability: one line, no equity test")
        << QStringList{"432=", "433=", "435=", "437=", "332=", "333=", "335=", "337="}
        << QStringList{"Estados Financieros-Pasivo y Patrimonio : Ingrese información en el "
                       "Pasivo y/o Patrimonio"};
    QTest::addRow("adjusted equity empty: one line")
        << QStringList{"444=", "446=", "449=", "452=", "454=",
                       "344=", "346=", "349=", "352=", "354="}
        << QStringList{"Estados Financieros-Pasivo y Patrimonio : Ingrese información en el "
                       "Pasivo y/o Patrimonio"};
    // Under an exoneration, box 348 holding 0 counts as no information.
    QTest::addRow("box 348 holding 0 under an exoneration")
        << QStringList{"OptTipoCont=1", "TxtBaseLegal=LEY 27037", "TxtNumOrdenF2119=12345678",
                       "348=0", "448=0"}
        << QStringList{};
    // The non-zero value is reported once per box, 348 and 448. Box 112 at 5 and box 151 at
    // 272,995 add up to 273,000, as boxes 1,000 and 272,000 do in the row below.
    QTest::addRow("box 348 holding 5 under an exoneration")
        << QStringList{"OptTipoCont=1",
                       "TxtBaseLegal=LEY 27037",
                       "TxtNumOrdenF2119=12345678",
                       "348=5",
                       "448=5",
                       "112=5",
                       "151=272,995"}
        << QStringList{"Estados Financieros-Pasivo y Patrimonio : No debe existir información "
                       "en la Casilla 348",
                       "Estados Financieros-Pasivo y Patrimonio : No debe existir información "
                       "en la Casilla 448"};
    const QString reinversion = QStringLiteral(
        "Estados Financieros-Pasivo y Patrimonio : El monto a ingresar en las casillas de "
        "Reinversión ( cas. 348 y cas. 448 ) debe ser mayor a 0. ");
    // The same line is written once for each empty box, with no merging of duplicates.
    QTest::addRow("box 112 above 0 with boxes 348 and 448 empty: the line twice")
        << QStringList{"112=1,000", "151=272,000"} << QStringList{reinversion, reinversion};
    QTest::addRow("box 112 above box 110")
        << QStringList{"112=273,001", "151=(1)", "348=1", "448=1"}
        << QStringList{"Impuesto a la Renta : El monto de reinversión (Cas. 112) no puede ser "
                       "mayor a la Renta Neta Imponible (Cas. 110)."};
    // A locked box 151 skips the test that its sum with box 112 equals box 110.
    QTest::addRow("box 151 locked: its sum is not tested")
        << QStringList{"151=1", "locked=151"} << QStringList{};
    QTest::addRow("box 151 open and off")
        << QStringList{"151=1"}
        << QStringList{"Impuesto a la Renta : La sumatoria de las casillas 151 y 112 no es "
                       "igual a la información de la casilla 110."};

    QTest::addRow("box 300 filled, box 400 empty")
        << QStringList{"400="}
        << QStringList{"Estados Financieros : Ingrese valor en las casillas 300 y 400"};
    // Clearing the income statement gives two lines, one naming boxes 354 and 355 and one general.
    QTest::addRow("box 354 filled, income statement empty")
        << QStringList{"461=", "462=", "464=", "468=", "469=", "472=",
                       "473=", "475=", "481=", "486=", "490="}
        << QStringList{"Estados Financieros-Pasivo y Patrimonio : Si existe la casilla 354 ó 355 "
                       "debe existir información en el Estado de Ganancias y Perdidas",
                       "Debe ingresar algun valor en Estado de Ganancias y Pérdidas"};

    // A payment method of C passes; X is treated as no method at all.
    QTest::addRow("cheque chosen passes the payment row")
        << QStringList{"formapago=C"} << QStringList{};
    QTest::addRow("no payment method")
        << QStringList{"formapago=X"}
        << QStringList{"Determinación de la Deuda : Indique la forma de pago."};
    const QString monto =
        QStringLiteral("Información Complementaria-Inversión en la Amazonía : Ingrese el Monto "
                       "Invertido");
    // Two beneficiaries without amounts give one line, not one for each.
    QTest::addRow("both beneficiaries without amounts: one line")
        << QStringList{"231=20384756124", "232=20511122237"} << QStringList{monto};
    QTest::addRow("second beneficiary's amount without its RUC")
        << QStringList{"235=10", "230=10"}
        << QStringList{"Información Complementaria-Inversión en la Amazonía : Ingrese el número "
                       "de RUC (casilla 232)"};
    QTest::addRow("balance in favour without its option")
        << QStringList{"138=500", "137= "}
        << QStringList{"Determinación de la Deuda : Tiene saldo a favor, indique la opción en la "
                       "casilla 137"};

    const QString zona = QStringLiteral("Información Complementaria : Debe ingresar el código de "
                                        "la zona de colegiatura del contador");
    const QString numero = QStringLiteral("Información Complementaria : Debe Ingresar el Nro. "
                                          "C.P.C. o el Nro. I.C.P. del contador");
    // Zone 26 with the RUC and numbers cleared asks for nothing, while the accountant's RUC left
    // alone asks for both the zone and the number.
    QTest::addRow("college zone 26 alone opens nothing")
        << QStringList{"208=", "209=26", "211="} << QStringList{};
    QTest::addRow("accountant's RUC alone")
        << QStringList{"209=", "211="} << QStringList{zona, numero};
    QTest::addRow("only the C.P.C. number: nothing asked")
        << QStringList{"208=", "209="} << QStringList{};
    // The demo's shares are 60 and 40; raising the second to 41 makes 101, above 100.
    QTest::addRow("shares 60 and 40 pass") << QStringList{} << QStringList{};
    QTest::addRow("shares 60 and 41")
        << QStringList{"266=41"}
        << QStringList{"Información Complementaria-Información Principales Socios : La suma de "
                       "porcentajes de participación de los socios no puede ser mayor a 100%"};
    QTest::addRow("box 478 of a blank needs box 477")
        << QStringList{"478= "}
        << QStringList{"Estados Financieros-Estado de Ganancias y Pérdidas : Si ingresa "
                       "información en las casilla 478 debe ingresar también la casilla 477."};
    // A loss row counts only when it carries the contributor's own RUC; a row of another
    // contributor leaves the page as if empty.
    QTest::addRow("loss page shown with a loss row of the contributor")
        << QStringList{"shown=SSTab4.2", "loss=20451872363|2000|35000"} << QStringList{};
    QTest::addRow("loss page shown, the only loss row another contributor's")
        << QStringList{"shown=SSTab4.2", "loss=20336518297|2000|35000"}
        << QStringList{"Información Complementaria : Debe ingresar información de pérdida "
                       "tributaria compensable de ejercicios anteriores"};
    // Suppliers with amount 0 and with no amount are both reported, each by name, in the order
    // given.
    QTest::addRow("supplier without benefit, and one without its amount")
        << QStringList{"supplier=20451872363|OTROS PROVEEDORES|0",
                       "supplier=20451872363|ACEROS DEL NORTE S.A.|NULL"}
        << QStringList{"El Monto total de reinversión del proveedor OTROS PROVEEDORES no puede "
                       "ser 0.",
                       "El Monto total de reinversión del proveedor ACEROS DEL NORTE S.A. no "
                       "puede ser 0."};
}

void tst_FullValidation::firstPhaseFindings()
{
    QFETCH(QStringList, changes);
    QFETCH(QStringList, findings);

    ValidationFixture f;
    QString error;
    QVERIFY2(f.load(QStringLiteral("fixtures/demo-saved.decl"), &error), qPrintable(error));
    for (const QString &change : changes)
        QVERIFY2(f.apply(change), qPrintable(change));
    FullValidation v(f.model, f.form);
    v.setToday(today);
    v.ValidaDeclaracion();
    // Exact lines in exact order, so extra, missing or reordered findings all fail.
    QCOMPARE(findingsLines(f), findings);
    QCOMPARE(f.session().giHayError, findings.isEmpty() ? 0 : 1);
    if (!findings.isEmpty())
        QCOMPARE(f.session().gsMensaje, findings.last());
    // The first phase talks to nobody.
    QCOMPARE(f.form.logged(QStringLiteral("message")), QStringList{});
}

void tst_FullValidation::noContributorStopsAtOnce()
{
    ValidationFixture f;
    QString error;
    QVERIFY2(f.load(QStringLiteral("fixtures/new-empty.decl"), &error), qPrintable(error));
    QVERIFY(f.apply(QStringLiteral("CmbRuc=")));
    QVERIFY(f.apply(QStringLiteral("SSTab1=3")));
    // The flag is raised and an old finding is left on disk first, so the checks below show that
    // this run resets both.
    f.session().giHayError = 1;
    QFile stale(f.session().gsRutaSistema + QStringLiteral("Mens.txt"));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write("old finding\r\n");
    stale.close();

    FullValidation v(f.model, f.form);
    QCOMPARE(v.ValidaDeclaracion(), false);
    // The run stops at the contributor: it shows the first tab, gives one critical message, puts
    // the focus on the RUC list and lowers the busy flag, with no findings written.
    QCOMPARE(f.form.log,
             (QStringList{"tab SSTab1 0", "message Critical Debe seleccionar un Contribuyente.",
                          "focus CmbRuc", "busy 0"}));
    QCOMPARE(f.form.titles, QStringList{kTitle});
    // The old file is emptied but left in place.
    QCOMPARE(f.findingsBytes(), QByteArray());
    QVERIFY(QFile::exists(f.session().gsArchMens));
    QCOMPARE(f.session().giHayError, 0);
}

void tst_FullValidation::openedDeclarationIgnoresEmptyContributorList()
{
    ValidationFixture f;
    QString error;
    // Unlike new-empty.decl above, the saved demo with an empty RUC list passes and shows no
    // message.
    QVERIFY2(f.load(QStringLiteral("fixtures/demo-saved.decl"), &error), qPrintable(error));
    QVERIFY(f.apply(QStringLiteral("CmbRuc=")));
    FullValidation v(f.model, f.form);
    v.setToday(today);
    QCOMPARE(v.ValidaDeclaracion(), true);
    QCOMPARE(f.form.logged(QStringLiteral("message")), QStringList{});
}

void tst_FullValidation::eachRunRewritesTheFile()
{
    ValidationFixture f;
    QString error;
    QVERIFY2(f.load(QStringLiteral("fixtures/demo-saved.decl"), &error), qPrintable(error));
    // A one-digit telephone gives exactly one finding.
    QVERIFY(f.apply(QStringLiteral("TxtTelefono=1")));
    FullValidation first(f.model, f.form);
    first.setToday(today);
    first.ValidaDeclaracion();
    QCOMPARE(findingsLines(f).size(), 1);
    QCOMPARE(f.session().giHayError, 1);

    // The fix leaves an empty file and the flag down; the last finding
    // stays in gsMensaje.
    QVERIFY(f.apply(QStringLiteral("TxtTelefono=4215678")));
    // Taken before the second run so that run can be shown to leave gsMensaje alone.
    const QString last = f.session().gsMensaje;
    FullValidation second(f.model, f.form);
    second.setToday(today);
    QCOMPARE(second.ValidaDeclaracion(), true);
    QCOMPARE(f.findingsBytes(), QByteArray());
    QCOMPARE(f.session().giHayError, 0);
    QCOMPARE(f.session().gsMensaje, last);
}

void tst_FullValidation::unwritableFindingsFileIsReported()
{
    ValidationFixture f;
    QString error;
    QVERIFY2(f.load(QStringLiteral("fixtures/new-empty.decl"), &error), qPrintable(error));
    // A folder where the file should be: it cannot be opened for writing.
    QVERIFY(QDir().mkpath(f.session().gsRutaSistema + QStringLiteral("Mens.txt")));

    FullValidation v(f.model, f.form);
    QCOMPARE(v.ValidaDeclaracion(), false);
    const QStringList messages = f.form.logged(QStringLiteral("message"));
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().startsWith(QStringLiteral(
                 "message Critical No se pudo grabar el archivo de inconsistencias ")),
             qPrintable(messages.first()));
    QVERIFY(messages.first().contains(QStringLiteral("Mens.txt")));
    // The system's reason, in Spanish as every text of the program.
    QVERIFY2(messages.first().endsWith(QStringLiteral("Mens.txt.\nEs una carpeta")),
             qPrintable(messages.first()));
}

// A FIFO or a device named Mens.txt is reported like a folder, at once: a
// FIFO kept the validation waiting for ever for a reader, and a device
// swallowed the findings. The check runs in a child an alarm ends.
void tst_FullValidation::findingsFileThatIsNoRegularFileIsReported_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addRow("fifo") << "fifo";
    QTest::addRow("device") << "device";
}

void tst_FullValidation::findingsFileThatIsNoRegularFileIsReported()
{
    QFETCH(QString, kind);
    ValidationFixture f;
    QString error;
    QVERIFY2(f.load(QStringLiteral("fixtures/new-empty.decl"), &error), qPrintable(error));
    const QString path = f.session().gsRutaSistema + QStringLiteral("Mens.txt");
    // Some systems cannot make a FIFO or a device node here, so the row is skipped rather than
    // failed.
    if (!makeNonRegularFile(kind, path))
        QSKIP("this kind of file cannot be made here");
    // The validation and its checks run in the child, so a run that hangs on the FIFO ends with
    // the child instead of blocking the whole test.
    QVERIFY(passesInChild([&] {
        FullValidation v(f.model, f.form);
        if (v.ValidaDeclaracion())
            return false;
        const QStringList messages = f.form.logged(QStringLiteral("message"));
        return messages.size() == 1 &&
               messages.first().startsWith(QStringLiteral(
                   "message Critical No se pudo grabar el archivo de inconsistencias ")) &&
               messages.first().contains(QStringLiteral("Mens.txt"));
    }));
    // The special file is left where it was, not replaced, unlike a symbolic link below.
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(!QFileInfo(path).isFile());
}

void tst_FullValidation::findingsFileIsForTheOwnerOnly()
{
    ValidationFixture f;
    QString error;
    QVERIFY2(f.load(QStringLiteral("fixtures/demo-saved.decl"), &error), qPrintable(error));
    QVERIFY(f.apply(QStringLiteral("TxtTelefono=1")));
    const QString path = f.session().gsRutaSistema + QStringLiteral("Mens.txt");
    // No file exists yet, so the first run creates it.
    QVERIFY(!QFileInfo::exists(path));
    FullValidation first(f.model, f.form);
    first.setToday(today);
    first.ValidaDeclaracion();
    QCOMPARE(findingsLines(f).size(), 1);
    // A newly created findings file is readable and writable by its owner only.
    QCOMPARE(fileMode(path), 0600);

    // A mode the owner gave the file stays through the next run.
    QVERIFY(setFileMode(path, 0640));
    FullValidation second(f.model, f.form);
    second.setToday(today);
    second.ValidaDeclaracion();
    QCOMPARE(findingsLines(f).size(), 1);
    // Rewriting an existing file keeps the mode the owner set.
    QCOMPARE(fileMode(path), 0640);
}

// A symbolic link named Mens.txt is replaced by a findings file of the
// program's own, for its owner only: the file it points at is never emptied
// or written, and a link to nothing makes nothing outside the program
// folder.
void tst_FullValidation::findingsFileInPlaceOfALink_data()
{
    QTest::addColumn<bool>("dangling");
    QTest::addRow("linked to a file outside") << false;
    QTest::addRow("linked to nothing") << true;
}

void tst_FullValidation::findingsFileInPlaceOfALink()
{
    QFETCH(bool, dangling);
    ValidationFixture f;
    QString error;
    QVERIFY2(f.load(QStringLiteral("fixtures/demo-saved.decl"), &error), qPrintable(error));
    QVERIFY(f.apply(QStringLiteral("TxtTelefono=1")));
    QTemporaryDir outside;
    const QString target = outside.filePath(QStringLiteral("ajeno.txt"));
    // In the dangling case the target is never created, so the link points at nothing.
    if (!dangling)
        QVERIFY(makeFile(target, 0644, "de otro\r\n"));
    const QString path = f.session().gsRutaSistema + QStringLiteral("Mens.txt");
    // Makes Mens.txt a symbolic link to the target.
    QVERIFY(QFile::link(target, path));

    FullValidation v(f.model, f.form);
    v.setToday(today);
    v.ValidaDeclaracion();
    // Replacing a link is not an error and shows no message.
    QVERIFY(f.form.logged(QStringLiteral("message")).isEmpty());
    QVERIFY(!QFileInfo(path).isSymLink());
    QCOMPARE(findingsLines(f).size(), 1);
    QCOMPARE(fileMode(path), 0600);
    // Hidden entries are listed too, so a stray file made next to the target would also fail the
    // check.
    const QStringList left =
        QDir(outside.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    if (dangling) {
        QCOMPARE(left, QStringList());
    } else {
        // The outside file keeps its contents and its 0644 mode.
        QCOMPARE(left, QStringList{QStringLiteral("ajeno.txt")});
        QFile kept(target);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("de otro\r\n"));
        QCOMPARE(fileMode(target), 0644);
    }
}

void tst_FullValidation::lossQueryLeftInGsSqlAndGridRefreshed()
{
    ValidationFixture f;
    QString error;
    QVERIFY2(f.load(QStringLiteral("fixtures/demo-saved.decl"), &error), qPrintable(error));

    // Hidden page: no query, the grid untouched.
    f.session().gsSql.clear();
    FullValidation hidden(f.model, f.form);
    hidden.setToday(today);
    hidden.ValidaDeclaracion();
    // No refresh is logged while the loss page is hidden.
    QCOMPARE(f.form.logged(QStringLiteral("loss grid")), QStringList{});
    QVERIFY(!f.session().gsSql.contains(QStringLiteral("F935PTCEA")));

    QVERIFY(f.apply(QStringLiteral("shown=SSTab4.2")));
    QVERIFY(f.apply(QStringLiteral("loss=20451872363|2000|35000")));
    FullValidation shown(f.model, f.form);
    shown.setToday(today);
    shown.ValidaDeclaracion();
    // Exactly one refresh once the page is shown.
    QCOMPARE(f.form.logged(QStringLiteral("loss grid")), QStringList{"loss grid"});
    // The supplier read comes last.
    QVERIFY(f.session().gsSql.contains(QStringLiteral("TMPF935REPROV")));
}

void tst_FullValidation::failedSupplierReadIsReported()
{
    ValidationFixture f;
    QString error;
    QVERIFY2(f.load(QStringLiteral("fixtures/demo-saved.decl"), &error), qPrintable(error));
    QVERIFY(f.apply(QStringLiteral("TxtTelefono=1")));
    // Without the supplier table, the supplier read fails.
    QVERIFY(!f.session().gdbBase.exec(QStringLiteral("DROP TABLE TMPF935REPROV")).isError());

    FullValidation v(f.model, f.form);
    v.setToday(today);
    // A failed SQL read makes the run fail, unlike the first-phase findings.
    QCOMPARE(v.ValidaDeclaracion(), false);
    const QStringList messages = f.form.logged(QStringLiteral("message"));
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages.first().startsWith(QStringLiteral("message Critical Error Número : ")));
    // The title comes from the SQL error box, not kTitle.
    QCOMPARE(f.form.titles.last(), QStringLiteral("Error al Ejecutar Sentencia SQL"));
    // What was found before the failure is in the file.
    QCOMPARE(findingsLines(f).size(), 1);
}

// Each row starts from the demo declaration, which passes the second phase,
// and changes a few entries. `events` are the page, frame, focus and message
// lines of the log, in order.
void tst_FullValidation::secondPhase_data()
{
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QStringList>("events");

    // Events for a failure on the general page of complementary data: frame 5, tab 5 of SSTab1,
    // tab 0 of SSTab4, the message and the focus.
    const auto general = [](const QString &message, const QString &focus) {
        return QStringList{"frame 5", "tab SSTab1 5", "tab SSTab4 0", "message Critical " + message,
                           "focus " + focus};
    };
    // The same for the partners page, tab 1 of SSTab4; an empty focus leaves the focus line out.
    const auto partners = [](const QString &message, const QString &focus) {
        QStringList e{"frame 5", "tab SSTab1 5", "tab SSTab4 1", "message Critical " + message};
        if (!focus.isEmpty())
            e.append("focus " + focus);
        return e;
    };

    QTest::addRow("every step passes") << QStringList{} << QStringList{};
    QTest::addRow("boxes 231, 232, 208 and 226 empty pass")
        << QStringList{"208=", "226=", "209=", "211="} << QStringList{};
    QTest::addRow("box 231 not a valid RUC")
        << QStringList{"231=20384756125", "234=1"}
        << general("El RUC del principal beneficiario de la reinversión en la Amazonía no es "
                   "Válido.",
                   "231");
    QTest::addRow("box 231 the contributor's RUC")
        << QStringList{"231=20451872363"}
        << general("El RUC del principal beneficiario de la reinversión en la Amazonía no "
                   "puede ser igual al RUC del Contribuyente.",
                   "231");
    QTest::addRow("box 232 not a valid RUC")
        << QStringList{"232=2038475612"}
        << general("El del principal beneficiario de la reinversión en la Amazonía RUC no es "
                   "Válido.",
                   "232");
    QTest::addRow("box 232 the contributor's RUC")
        << QStringList{"232=20451872363"}
        << general("El del principal beneficiario de la reinversión en la Amazonía RUC no "
                   "puede ser igual al RUC del Contribuyente.",
                   "232");
    QTest::addRow("two equal valid RUCs of eleven digits")
        << QStringList{"231=20384756124", "232=20384756124"}
        << general("Los RUC de los principales beneficiarios deben ser distintos.", "231");
    // This row expects no frame line, and the message keeps its double space as the program writes
    // it.
    QTest::addRow("box 230 empty with box 234 at 1")
        << QStringList{"234=1"}
        << QStringList{"tab SSTab1 5", "tab SSTab4 0",
                       "message Critical La casilla 230 (Inversión en la Amazonía)  no puede "
                       "ser menor que la suma de las casillas 234 y 235.",
                       "focus 230"};
    // 1,000 + 500 = 1,500 equals box 230, so the sum test passes at equality.
    QTest::addRow("box 230 equal to the sum passes")
        << QStringList{"230=1,500", "234=1,000", "235=500", "231=20384756124", "232=20511122237"}
        << QStringList{};
    QTest::addRow("accountant's RUC not valid")
        << QStringList{"208=10076543212"} << general("El RUC del Contador no es Válido.", "208");
    QTest::addRow("accountant's RUC the contributor's")
        << QStringList{"208=20451872363"}
        << general("El RUC del Contador no puede ser igual al RUC del Contribuyente.", "208");

    QTest::addRow("partner 2's RUC not valid")
        << QStringList{"251=20511122238"} << partners("El RUC no es Válido.", "251");
    QTest::addRow("partner 2's RUC the contributor's")
        << QStringList{"251=20451872363"}
        << partners("El RUC no puede ser igual al RUC del Contribuyente.", "251");
    // Partner 1's RUC equal to the contributor's shows the message but moves no focus, unlike
    // partner 2.
    QTest::addRow("partner 1's RUC the contributor's: the focus stays")
        << QStringList{"CmbTipDoc245=06  -  RUC", "250=20451872363"}
        << partners("El RUC no puede ser igual al RUC del Contribuyente.", "");
    QTest::addRow("partner 1's DNI of seven digits")
        << QStringList{"250=0812345"} << partners("El DNI o LE debe ser de 8 digitos.", "250");
    // A leading blank makes eight characters, so the length test passes.
    QTest::addRow("partner 1's DNI: a blank and seven digits pass")
        << QStringList{"250= 0812345"} << QStringList{};
    // An empty DNI fails the length test before any completeness step is reached.
    QTest::addRow("partner 1's DNI empty stops before the completeness step")
        << QStringList{"250="} << partners("El DNI o LE debe ser de 8 digitos.", "250");

    QTest::addRow("legal representative's RUC not valid")
        << QStringList{"cboTipDocRepLegal=06  -  RUC", "226=20451872364"}
        << general("El RUC no es Válido.", "226");
    // With no RUC type chosen, "12" is not checked as a RUC, but the contributor's own RUC is
    // refused whatever the type.
    QTest::addRow("legal representative's DNI not checked as a RUC")
        << QStringList{"226=12"} << QStringList{};
    QTest::addRow("legal representative's number the contributor's RUC, whatever its type")
        << QStringList{"226=20451872363"}
        << general("El RUC no puede ser igual al RUC del Contribuyente.", "226");

    // Agrarian date errors show tab 0 of SSTab1 and put the focus on MkePeriodo.
    const QStringList agrarianDate{"tab SSTab1 0", "message Critical La fecha no es Válida.",
                                   "focus MkePeriodo"};
    // These four rows mean: with Si, a date that does not exist fails and an empty date passes;
    // with No, a real date outside 2001 fails while a date that does not exist passes.
    QTest::addRow("agrarian Si with a date that does not exist")
        << QStringList{"OptAgraria=1", "MkePeriodo=31/02/2001"} << agrarianDate;
    QTest::addRow("agrarian Si with an empty date passes here")
        << QStringList{"OptAgraria=1"} << QStringList{};
    QTest::addRow("agrarian No with a date outside 2001")
        << QStringList{"MkePeriodo=15/12/2002"} << agrarianDate;
    QTest::addRow("agrarian No with a date that does not exist passes")
        << QStringList{"MkePeriodo=31/02/2001"} << QStringList{};

    QTest::addRow("birth date that does not exist")
        << QStringList{"MaskEdBox1=30/02/1962"}
        << QStringList{"tab SSTab1 5", "tab SSTab4 1", "message Critical La Fecha no es Válida.",
                       "focus MaskEdBox1"};
    // 16/03/2002 is one day after today(), so it fails; the column is scrolled to 4 before the
    // focus moves.
    QTest::addRow("joining date after today")
        << QStringList{"MaskEdBox7=16/03/2002"}
        << QStringList{"tab SSTab1 5", "tab SSTab4 1", "message Critical La Fecha no es Válida.",
                       "scroll 4", "focus MaskEdBox7"};
    QTest::addRow("partly typed birth date")
        << QStringList{"MaskEdBox1=15/__/1962"}
        << QStringList{"tab SSTab1 5", "tab SSTab4 1", "message Critical La Fecha no es Válida.",
                       "focus MaskEdBox1"};

    // The focus goes to the type list of the incomplete partner's row: 240 for partner 1 up to 243
    // for partner 4.
    const QStringList incomplete{
        "tab SSTab1 5", "tab SSTab4 1",
        "message Critical Debe consignar toda la información de los principales socios."};
    QTest::addRow("partner 3 with only a share")
        << QStringList{"267=10"} << (QStringList(incomplete) << "focus cboTipoSocio242");
    QTest::addRow("partner 1 without joining date")
        << QStringList{"MaskEdBox6=__/__/____"}
        << (QStringList(incomplete) << "focus cboTipoSocio240");
    QTest::addRow("partner 2 without birth date, its box enabled")
        << QStringList{"enabled=MaskEdBox2"}
        << (QStringList(incomplete) << "focus cboTipoSocio241");
    QTest::addRow("partner 2 without country, its list enabled")
        << QStringList{"enabled=cboPais261"}
        << (QStringList(incomplete) << "focus cboTipoSocio241");
    // A number of one blank counts as starting the partner's row.
    QTest::addRow("partner 4 started with a blank number")
        << QStringList{"253= "} << (QStringList(incomplete) << "focus cboTipoSocio243");

    const QStringList joining{"tab SSTab1 5",
                              "message Critical La Fecha en que se constituye como socio no "
                              "puede ser menor que la fecha de nacimiento."};
    // A joining date one day before the birth date fails, while an equal date passes, so only an
    // earlier date is refused.
    QTest::addRow("joining date before birth date")
        << QStringList{"MaskEdBox6=14/08/1962"} << joining;
    QTest::addRow("joining date equal to birth date passes")
        << QStringList{"MaskEdBox6=15/08/1962"} << QStringList{};
}

void tst_FullValidation::secondPhase()
{
    QFETCH(QStringList, changes);
    QFETCH(QStringList, events);

    ValidationFixture f;
    QString error;
    QVERIFY2(f.load(QStringLiteral("fixtures/demo-saved.decl"), &error), qPrintable(error));
    // The columns of the documents and birth dates are shown.
    f.form.scroll = 1;
    for (const QString &change : changes)
        QVERIFY2(f.apply(change), qPrintable(change));
    FullValidation v(f.model, f.form);
    v.setToday(today);
    // The run succeeds exactly when no events are expected.
    QCOMPARE(v.ValidaDeclaracion(), events.isEmpty());
    QCOMPARE(f.form.log, events);
    // Every message box in these runs carries the declaration's title.
    for (const QString &title : f.form.titles)
        QCOMPARE(title, kTitle);
}

void tst_FullValidation::secondPhaseFocusRespectsPartnerColumns_data()
{
    QTest::addColumn<int>("scroll");
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QString>("focus");

    // The expected value is the log after the message, joined with "|"; the error and the starting
    // scroll decide whether a scroll line comes before the focus.
    QTest::addRow("RUC error in row 3 at scroll 3: the focus stays")
        << 3 << QStringList{"CmbTipDoc247=06  -  RUC", "252=1", "cboTipoSocio242=02",
                            "TxtAccion(12)=X",         "267=1", "MaskEdBox8=01/01/2000"}
        << QString();
    QTest::addRow("RUC error in row 3 at scroll 1")
        << 1 << QStringList{"CmbTipDoc247=06  -  RUC", "252=1"} << "focus 252";
    QTest::addRow("birth date at scroll 2 is in view")
        << 2 << QStringList{"MaskEdBox1=32/01/1962"} << "focus MaskEdBox1";
    // At scroll 4 the birth date is out of view, so the log shows "scroll 1" and then the focus.
    QTest::addRow("birth date at scroll 4 is brought into view")
        << 4 << QStringList{"MaskEdBox1=32/01/1962"} << "scroll 1|focus MaskEdBox1";
    // At scroll 3 the joining date is scrolled in with "scroll 4".
    QTest::addRow("joining date at scroll 3 is brought into view")
        << 3 << QStringList{"MaskEdBox6=32/01/1994"} << "scroll 4|focus MaskEdBox6";
    QTest::addRow("joining date at scroll 4 is in view")
        << 4 << QStringList{"MaskEdBox6=32/01/1994"} << "focus MaskEdBox6";
}

void tst_FullValidation::secondPhaseFocusRespectsPartnerColumns()
{
    QFETCH(int, scroll);
    QFETCH(QStringList, changes);
    QFETCH(QString, focus);

    ValidationFixture f;
    QString error;
    QVERIFY2(f.load(QStringLiteral("fixtures/demo-saved.decl"), &error), qPrintable(error));
    f.form.scroll = scroll;
    for (const QString &change : changes)
        QVERIFY2(f.apply(change), qPrintable(change));
    FullValidation v(f.model, f.form);
    v.setToday(today);
    QCOMPARE(v.ValidaDeclaracion(), false);
    QStringList after;
    bool seen = false;
    // Collects the lines after the first message line. The flag is set after the append, so the
    // message line itself is left out.
    for (const QString &line : f.form.log) {
        if (seen)
            after.append(line);
        if (line.startsWith(QStringLiteral("message")))
            seen = true;
    }
    // An empty result means nothing followed the message.
    QCOMPARE(after.join(u'|'), focus);
}

void tst_FullValidation::secondPhaseFailureKeepsFindings()
{
    ValidationFixture f;
    QString error;
    QVERIFY2(f.load(QStringLiteral("fixtures/demo-saved.decl"), &error), qPrintable(error));
    QVERIFY(f.apply(QStringLiteral("TxtTelefono=1")));
    // An invalid accountant's RUC fails the second phase after the first phase has already written
    // the telephone finding.
    QVERIFY(f.apply(QStringLiteral("208=1")));
    FullValidation v(f.model, f.form);
    v.setToday(today);
    QCOMPARE(v.ValidaDeclaracion(), false);
    // The second-phase failure leaves the first phase's finding and the flag in place.
    QCOMPARE(findingsLines(f).size(), 1);
    QCOMPARE(f.session().giHayError, 1);
}

QTEST_GUILESS_MAIN(tst_FullValidation)
#include "tst_fullvalidation.moc"
