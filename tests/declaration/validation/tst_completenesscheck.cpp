/*
 * Runs the silent completeness check on the demo declaration after small edits and compares its
 * yes or no answer. Each data row is a list of change strings that ValidationFixture::apply
 * applies, in order, to the loaded model and form: a box number or control name with its new text,
 * or a directive such as disabled=, enabled=, hidden=, shown=, locked=, formapago=, supplier= or
 * loss=. The check reads the model, the form and the database tables. Beyond its answer, the tests
 * pin that it shows no message and moves nothing, that it sets the session's error flag, that it
 * leaves a finding for box 124, and that it fails with an error when a table it reads is gone.
 */
#include "completenesscheck.h"
#include "validationfixture.h"

#include <QTest>

class tst_CompletenessCheck : public QObject
{
    Q_OBJECT

  private slots:
    void DeclaracionCompleta_data();
    void DeclaracionCompleta();
    void failingPairRaisesFlagSilently();
    void cap124LeavesItsFinding();
    void failedSupplierReadEndsWithError();
    void failedLossReadEndsWithError();
};

// Each row starts from the demo declaration, which is complete, and changes
// a few entries; `complete` is the check's answer.
void tst_CompletenessCheck::DeclaracionCompleta_data()
{
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<bool>("complete");

    // The unchanged demo must pass, so every false below is caused by that row's changes alone.
    QTest::addRow("demo declaration") << QStringList{} << true;

    // Identification.
    QTest::addRow("telephone of five characters") << QStringList{"TxtTelefono=12345"} << false;
    // A telephone is accepted when empty or six characters long; five characters fail.
    QTest::addRow("telephone empty") << QStringList{"TxtTelefono="} << true;
    QTest::addRow("telephone of six characters") << QStringList{"TxtTelefono=123456"} << true;
    // An unanswered question counts against completeness only while its No button is enabled, as
    // the agrarian, exoneration and agreement rows show; the domicile question fails even with its
    // buttons disabled.
    QTest::addRow("agrarian unanswered, its No enabled") << QStringList{"OptAgraria=-1"} << false;
    QTest::addRow("agrarian unanswered, its No disabled")
        << QStringList{"OptAgraria=-1", "disabled=OptAgraria(0)"} << true;
    QTest::addRow("exoneration unanswered, its No disabled")
        << QStringList{"OptTipoCont=-1", "disabled=OptTipoCont(0)"} << true;
    QTest::addRow("exoneration unanswered, its No enabled")
        << QStringList{"OptTipoCont=-1"} << false;
    QTest::addRow("agreement unanswered, its No disabled")
        << QStringList{"OptConvEstab=-1", "disabled=OptConvEstab(0)"} << true;
    QTest::addRow("domicile unanswered, its buttons disabled")
        << QStringList{"OptDomiciliado=-1", "disabled=OptDomiciliado(0)"} << false;
    // An agrarian Si needs a complete, real date within 2001: an untouched date, a partly typed
    // one, 31/02 or a date in 2002 all fail.
    QTest::addRow("agrarian Si with the date untouched") << QStringList{"OptAgraria=1"} << false;
    QTest::addRow("agrarian Si with a date of 2001")
        << QStringList{"OptAgraria=1", "MkePeriodo=15/12/2001"} << true;
    QTest::addRow("agrarian Si with a partly typed date")
        << QStringList{"OptAgraria=1", "MkePeriodo=15/__/2001"} << false;
    QTest::addRow("agrarian Si with a day that does not exist")
        << QStringList{"OptAgraria=1", "MkePeriodo=31/02/2001"} << false;
    QTest::addRow("agrarian Si with a date of 2002")
        << QStringList{"OptAgraria=1", "MkePeriodo=01/01/2002"} << false;

    // The exoneration rows share the Si answer and a legal basis; the order number must be exactly
    // eight characters, and letters are allowed. A legal basis of blanks fails.
    const QStringList exonerated{"OptTipoCont=1", "TxtBaseLegal=LEY 27037"};
    QTest::addRow("exoneration order number of seven characters")
        << (QStringList(exonerated) << "TxtNumOrdenF2119=1234567") << false;
    QTest::addRow("exoneration order number of nine characters")
        << (QStringList(exonerated) << "TxtNumOrdenF2119=123456789") << false;
    QTest::addRow("exoneration order number of eight letters")
        << (QStringList(exonerated) << "TxtNumOrdenF2119=ABCDEFGH") << true;
    QTest::addRow("exoneration legal basis of blanks")
        << QStringList{"OptTipoCont=1", "TxtBaseLegal=   ", "TxtNumOrdenF2119=12345678"} << false;
    // Blanks are not an agreement order number, even at eight characters.
    QTest::addRow("agreement order number of eight blanks")
        << QStringList{"OptConvEstab=1", "TxtNumOrdenF2305=        "} << false;

    // Box 124 above its cap fails; cap124LeavesItsFinding checks the message this leaves behind.
    QTest::addRow("box 124 above its cap") << QStringList{"124=10,000"} << false;
    // A zone answer with a blank location fails even when the Amazon page is hidden, while no zone
    // with no location passes.
    QTest::addRow("zone with a location of blanks, Amazon page hidden")
        << QStringList{"OptZona=0", "TxtUbigeo=  ", "hidden=SSTab2.2"} << false;
    QTest::addRow("no zone, no location") << QStringList{"TxtUbigeo="} << true;
    // The Amazon questions need no answer while their page is hidden or Frame21 is disabled. With
    // the frame enabled, the location must be answered, and the law question must be answered even
    // when the frame is disabled.
    QTest::addRow("Amazon page hidden, its questions unanswered")
        << QStringList{"OptUbicAmazonia=-1", "OptLeyAmazonia=-1", "hidden=SSTab2.2"} << true;
    QTest::addRow("Amazon location unanswered, its frame disabled")
        << QStringList{"OptUbicAmazonia=-1", "OptLeyAmazonia=-1", "disabled=Frame21"} << true;
    QTest::addRow("Amazon location unanswered, its frame enabled")
        << QStringList{"OptUbicAmazonia=-1"} << false;
    QTest::addRow("not located in the Amazon, Amazon law unanswered")
        << QStringList{"OptLeyAmazonia=-1", "disabled=Frame21"} << false;
    // A Si to the Amazon law needs the fiscal domicile answered. No asks for nothing more; Si
    // needs the registry office, sheet, folio, entry and fixed assets, so a folio of blanks or
    // missing assets fails.
    QTest::addRow("Amazon Si, fiscal domicile unanswered")
        << QStringList{"OptLeyAmazonia=1"} << false;
    QTest::addRow("Amazon Si, fiscal domicile No without registry data")
        << QStringList{"OptLeyAmazonia=1", "OptDomFiscal=0"} << true;
    const QStringList registry{
        "OptUbicAmazonia=1", "OptDomFiscal=1", "TxtOfReg=IQUITOS",        "TxtFicha=11",
        "TxtFolio=22",       "TxtAsiento=33",  "TxtActFijAmazonia=500000"};
    QTest::addRow("Amazon Si, fiscal domicile Si with the registry data") << registry << true;
    QTest::addRow("Amazon Si, fiscal domicile Si, folio of blanks")
        << (QStringList(registry) << "TxtFolio=  ") << false;
    QTest::addRow("Amazon Si, fiscal domicile Si, no fixed assets")
        << (QStringList(registry) << "TxtActFijAmazonia=") << false;

    // Taxes and balance sheet.
    const QStringList reinvested{"348=100", "448=100", "locked=151"};
    // With boxes 348 and 448 at 100 and box 151 locked, box 112 may equal box 110's 273,000 but
    // not exceed it by one.
    QTest::addRow("box 112 equal to box 110") << (QStringList(reinvested) << "112=273,000") << true;
    QTest::addRow("box 112 one above box 110")
        << (QStringList(reinvested) << "112=273,001") << false;
    // Box 106 at 1,003 and box 108 at 0 give the limit of 200.6 named in the row; 200 passes and
    // 201 fails, so box 150 is compared with the unrounded limit.
    QTest::addRow("box 150 at 200 against a limit of 200.6")
        << QStringList{"106=1,003", "108=0", "150=200", "locked=151"} << true;
    QTest::addRow("box 150 at 201 against a limit of 200.6")
        << QStringList{"106=1,003", "108=0", "150=201", "locked=151"} << false;
    // When box 108 exceeds box 106, box 150 must stay empty, and even 1 fails.
    QTest::addRow("box 108 above box 106, box 150 empty")
        << QStringList{"106=100", "108=200", "locked=151"} << true;
    QTest::addRow("box 108 above box 106, box 150 at 1")
        << QStringList{"106=100", "108=200", "150=1", "locked=151"} << false;
    // At least one historical asset box must be filled, and one holding a single blank counts as
    // filled, unlike the liabilities, where a blank alone fails.
    QTest::addRow("historical assets all empty")
        << QStringList{"300=", "301=", "303=", "305=", "319=", "321=", "322=", "323=", "328="}
        << false;
    QTest::addRow("a historical asset holding a blank counts as filled")
        << QStringList{"300= ", "301=", "303=", "305=", "319=", "321=", "322=", "323=", "328=",
                       "401=",  "403=", "405=", "419=", "421=", "422=", "423=", "428="}
        << true;
    QTest::addRow("historical liabilities of blanks only")
        << QStringList{"332= ", "333=", "335=", "337="} << false;
    // Emptying the historical or the adjusted equity boxes fails.
    QTest::addRow("historical liabilities without historical equity")
        << QStringList{"344=", "346=", "349=", "352=", "354="} << false;
    QTest::addRow("adjusted equity empty")
        << QStringList{"444=", "446=", "449=", "452=", "454="} << false;
    // Totals are compared as numbers, so 1,000 and 1000 are equal, while totals edited to differ
    // fail.
    QTest::addRow("totals equal with and without separators")
        << QStringList{"330=1,000", "358=1000"} << true;
    QTest::addRow("historical totals differ") << QStringList{"358=1,829,999"} << false;
    QTest::addRow("adjusted totals differ") << QStringList{"458=1,851,401"} << false;
    // Box 151 set to 1 passes only while it is locked.
    QTest::addRow("box 151 locked and off") << QStringList{"151=1", "locked=151"} << true;
    QTest::addRow("box 151 open and off") << QStringList{"151=1"} << false;
    // Paired historical and adjusted boxes must be filled together: 303 with 403, 326 with 426,
    // 350 with 450 and 352 with 452; boxes 452 and 453 must not both hold values.
    QTest::addRow("box 303 filled, box 403 empty") << QStringList{"403="} << false;
    QTest::addRow("box 326 filled, box 426 empty") << QStringList{"326=5"} << false;
    QTest::addRow("box 350 empty, box 450 filled") << QStringList{"450=5"} << false;

    // Statements, tax, payment.
    QTest::addRow("box 452 missing beside box 352") << QStringList{"452="} << false;
    QTest::addRow("boxes 452 and 453 both filled") << QStringList{"453=1"} << false;
    // One typed income statement entry is enough; with all of them blank, or the last holding only
    // a blank, the check fails.
    QTest::addRow("income statement entries all blank")
        << QStringList{"461=", "462=", "464=", "468=", "469=", "472=",
                       "473=", "475=", "481=", "486=", "490= "}
        << false;
    QTest::addRow("only box 461 typed") << QStringList{"462=", "464=", "468=", "469=", "472=",
                                                       "473=", "475=", "481=", "486=", "490="}
                                        << true;
    // When not domiciled, or under a stability agreement, boxes 348 and 448 must hold 0, and 5
    // fails.
    QTest::addRow("not domiciled, box 348 holding 0")
        << QStringList{"OptDomiciliado=0", "348=0", "448=0"} << true;
    QTest::addRow("not domiciled, box 348 holding 5")
        << QStringList{"OptDomiciliado=0", "348=5", "448=5"} << false;
    QTest::addRow("stability agreement, box 448 holding 5")
        << QStringList{"OptConvEstab=1", "TxtNumOrdenF2305=00012345", "348=0", "448=5"} << false;
    // A non-zero box 112 needs both 348 and 448 non-zero, and box 112 at 0 asks for neither; yet
    // 448 at 500 still fails when box 112 is empty or 0.
    QTest::addRow("box 112 at 1,000, box 348 holding 0")
        << QStringList{"112=1,000", "151=272,000", "348=0", "448=1"} << false;
    QTest::addRow("box 112 at 1,000, box 448 holding 0")
        << QStringList{"112=1,000", "151=272,000", "348=1", "448=0"} << false;
    QTest::addRow("box 112 at 0 asks for neither box") << QStringList{"112=0"} << true;
    QTest::addRow("boxes 112, 348 and 448 all 0") << QStringList{"112=0", "348=0", "448=0"} << true;
    QTest::addRow("boxes 348 and 448 at 500, box 112 empty")
        << QStringList{"348=500", "448=500"} << false;
    QTest::addRow("box 448 at 500, box 112 holding 0")
        << QStringList{"348=0", "448=500", "112=0"} << false;
    // A tax box holding a blank, an unknown payment method, box 478 without box 477, or a balance
    // in favour without box 137 fails; box 180 must be filled, and 0 is enough.
    QTest::addRow("tax box blank") << QStringList{"113= "} << false;
    QTest::addRow("no payment method") << QStringList{"formapago=X"} << false;
    QTest::addRow("box 478 filled, box 477 empty") << QStringList{"478=100"} << false;
    QTest::addRow("balance in favour, box 137 blank") << QStringList{"138=(1,500)"} << false;
    QTest::addRow("balance in favour, box 137 chosen") << QStringList{"138=1,500", "137=1"} << true;
    QTest::addRow("box 180 holding 0") << QStringList{"180=0"} << true;
    QTest::addRow("box 180 empty") << QStringList{"180="} << false;
    // A cheque needs a known bank and a number other than 0 or empty; payment in cash looks at
    // neither.
    QTest::addRow("cheque without bank")
        << QStringList{"formapago=C", "banco=XX", "numcheque=00451278"} << false;
    QTest::addRow("cheque with an empty bank")
        << QStringList{"formapago=C", "banco=", "numcheque=00451278"} << false;
    QTest::addRow("cheque numbered 0")
        << QStringList{"formapago=C", "banco=02", "numcheque=0"} << false;
    QTest::addRow("cheque without number")
        << QStringList{"formapago=C", "banco=02", "numcheque="} << false;
    QTest::addRow("cheque with bank and number")
        << QStringList{"formapago=C", "banco=02", "numcheque=00451278"} << true;
    QTest::addRow("cash does not look at the cheque")
        << QStringList{"formapago=E", "banco=XX", "numcheque=0"} << true;

    // Complementary information.
    QTest::addRow("second beneficiary with its amount only")
        << QStringList{"232=20384756124", "235=1,000"} << true;
    // Each beneficiary goes with its amount, 231 with 234 and 232 with 235; the second pair alone
    // passes.
    QTest::addRow("first beneficiary without amount") << QStringList{"231=20384756124"} << false;
    QTest::addRow("an amount without first beneficiary") << QStringList{"234=1,000"} << false;
    QTest::addRow("second beneficiary without amount") << QStringList{"232=20384756124"} << false;
    QTest::addRow("an amount without second beneficiary") << QStringList{"235=1,000"} << false;
    // The legal representative's document type and number must both be filled.
    QTest::addRow("legal representative's document type blank") << QStringList{"225= "} << false;
    QTest::addRow("legal representative's number empty") << QStringList{"226="} << false;
    // A partner row with only a share, or with a partly typed date, fails, while a number made
    // only of blanks counts as no partner.
    QTest::addRow("partner 3 with only a share") << QStringList{"267=10"} << false;
    QTest::addRow("partner 3 with a partly typed date")
        << QStringList{"MaskEdBox3=15/__/____"} << false;
    QTest::addRow("partner 4 with a number of blanks is no data") << QStringList{"253=  "} << true;
    // Missing partner data fails only while the control that asks for it is enabled.
    QTest::addRow("partner 2 without document, its controls disabled")
        << QStringList{"CmbTipDoc246=", "251=", "disabled=CmbTipDoc246 251"} << true;
    QTest::addRow("partner 2 without document type, its list enabled")
        << QStringList{"CmbTipDoc246="} << false;
    QTest::addRow("partner 2 without birth date, its box enabled")
        << QStringList{"enabled=MaskEdBox2"} << false;
    QTest::addRow("partner 1 without joining date")
        << QStringList{"MaskEdBox6=__/__/____"} << false;
    // Partner 1 needs a share, and the shares must add up to 100: 60 plus 41 fails, 100 plus 0
    // passes.
    QTest::addRow("partner 1 without share") << QStringList{"265=", "266=100"} << false;
    QTest::addRow("shares 60 and 41") << QStringList{"266=41"} << false;
    QTest::addRow("shares 100 and 0") << QStringList{"265=100", "266=0"} << true;

    // Annex rows.
    QTest::addRow("a supplier without benefit")
        << QStringList{"supplier=20451872363|OTROS PROVEEDORES|0"} << false;
    // Every supplier of this declaration needs a non-zero benefit; a supplier under another RUC is
    // not looked at.
    QTest::addRow("a supplier with an empty benefit")
        << QStringList{"supplier=20451872363|ACEROS DEL NORTE S.A.|"} << false;
    QTest::addRow("a supplier with a benefit")
        << QStringList{"supplier=20451872363|ACEROS DEL NORTE S.A.|25000"} << true;
    QTest::addRow("another declaration's supplier without benefit")
        << QStringList{"supplier=20336518297|OTROS PROVEEDORES|0"} << true;
    // While the loss sub-tab is shown, at least one loss row of this contributor must exist.
    QTest::addRow("loss page shown without loss rows") << QStringList{"shown=SSTab4.2"} << false;
    QTest::addRow("loss page shown with a loss row")
        << QStringList{"shown=SSTab4.2", "loss=20451872363|2000|35000"} << true;
    QTest::addRow("loss page shown with another contributor's loss row")
        << QStringList{"shown=SSTab4.2", "loss=20336518297|2000|35000"} << false;
}

void tst_CompletenessCheck::DeclaracionCompleta()
{
    QFETCH(QStringList, changes);
    QFETCH(bool, complete);

    ValidationFixture f;
    QString error;
    QVERIFY2(f.load(QStringLiteral("fixtures/demo-saved.decl"), &error), qPrintable(error));
    // apply returns false for a change it cannot carry out, and the row then fails, naming that
    // change.
    for (const QString &change : changes)
        QVERIFY2(f.apply(change), qPrintable(change));
    CompletenessCheck check(f.model, f.form);
    DbError e;
    QCOMPARE(check.DeclaracionCompleta(&e), complete);
    QVERIFY(!e.isError());
    // Silent: no message, no page or focus moved.
    for (const QString &line : f.form.log)
        QVERIFY2(line == QStringLiteral("loss grid"), qPrintable(line));
}

void tst_CompletenessCheck::failingPairRaisesFlagSilently()
{
    ValidationFixture f;
    QString error;
    QVERIFY2(f.load(QStringLiteral("fixtures/demo-saved.decl"), &error), qPrintable(error));
    QVERIFY(f.apply(QStringLiteral("403=")));
    // The error flag is cleared and an earlier message is left in place, so the test can show that
    // a failing pair sets giHayError to 1 without replacing gsMensaje.
    f.session().gsMensaje = QStringLiteral("previous");
    f.session().giHayError = 0;
    CompletenessCheck check(f.model, f.form);
    QCOMPARE(check.DeclaracionCompleta(), false);
    QCOMPARE(f.session().giHayError, 1);
    QCOMPARE(f.session().gsMensaje, QStringLiteral("previous"));
}

void tst_CompletenessCheck::cap124LeavesItsFinding()
{
    ValidationFixture f;
    QString error;
    QVERIFY2(f.load(QStringLiteral("fixtures/demo-saved.decl"), &error), qPrintable(error));
    QVERIFY(f.apply(QStringLiteral("124=10,000")));
    CompletenessCheck check(f.model, f.form);
    QCOMPARE(check.DeclaracionCompleta(), false);
    // The box 124 finding stays in gsMensaje with this opening; the amount after it is not
    // compared.
    QVERIFY(f.session().gsMensaje.startsWith(
        QStringLiteral("Créditos Contra el Impuesto a la Renta - La cas. 124 no debe ser mayor "
                       "a S/. ")));
}

void tst_CompletenessCheck::failedSupplierReadEndsWithError()
{
    ValidationFixture f;
    QString error;
    QVERIFY2(f.load(QStringLiteral("fixtures/demo-saved.decl"), &error), qPrintable(error));
    // Dropping the working suppliers table makes the supplier read fail: the answer is false, the
    // error is set, and nothing reaches the form's log.
    QVERIFY(!f.session().gdbBase.exec(QStringLiteral("DROP TABLE TMPF935REPROV")).isError());
    CompletenessCheck check(f.model, f.form);
    DbError e;
    QCOMPARE(check.DeclaracionCompleta(&e), false);
    QVERIFY(e.isError());
    QVERIFY(f.form.log.isEmpty());
}

void tst_CompletenessCheck::failedLossReadEndsWithError()
{
    ValidationFixture f;
    QString error;
    QVERIFY2(f.load(QStringLiteral("fixtures/demo-saved.decl"), &error), qPrintable(error));
    // The loss sub-tab is shown so that the check reads the loss rows, and dropping their table
    // makes that read fail.
    QVERIFY(f.apply(QStringLiteral("shown=SSTab4.2")));
    QVERIFY(!f.session().gdbBase.exec(QStringLiteral("DROP TABLE F935PTCEA")).isError());
    CompletenessCheck check(f.model, f.form);
    DbError e;
    QCOMPARE(check.DeclaracionCompleta(&e), false);
    QVERIFY(e.isError());
}

QTEST_GUILESS_MAIN(tst_CompletenessCheck)
#include "tst_completenesscheck.moc"
