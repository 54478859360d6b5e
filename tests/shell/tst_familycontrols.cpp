/*
 * Drives the status bar, the payment-method control and the location picker against a new
 * workspace for each test function, checking both their Qt properties and what their child widgets
 * show. Each test builds its widget and first loads its lists from the session's base database
 * with cargaBancos or carga, then writes properties and reads them back. The data-driven slots
 * pair a _data table with a body that reads its columns through QFETCH and QTEST. The local param
 * helper builds the expected text of a list item, a code followed by a description, so that
 * expected lists can be compared with the items the controls' estado() models hold.
 */
#include "barradeestadozel.h"
#include "formadepagozel.h"
#include "itemtext.h"
#include "listcombo.h"
#include "testworkspace.h"
#include "ubigeozel.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

// Pads the key with spaces to 12 characters, then adds five more spaces and the text. For example,
// "02" becomes "02" plus 10 spaces plus 5 spaces, so the description starts at column 17. A key
// longer than 12 characters is kept whole, because leftJustified does not truncate by default.
QString param(const QString &key, const QString &text)
{
    return key.leftJustified(12, u' ') + QString(5, u' ') + text;
}

} // namespace

// The family's status bar, payment-method control and location picker,
// filled from the demo rows and driven as the user drives them.
class TestFamilyControls : public QObject
{
    Q_OBJECT

  private slots:
    // Runs before every test function, so each one starts from a fresh workspace. A failed setup
    // reports the workspace's own error text, and every loader used below needs the base database
    // open.
    void init();
    void statusBarShowsAndWritesFields();
    void paymentBanks();
    void paymentPropertiesKeptAsWritten_data();
    void paymentPropertiesKeptAsWritten();
    void paymentChosenByUser();
    void locationsOfZone_data();
    void locationsOfZone();
    void locationPresetAndChoice();

  private:
    // Assigning a new workspace in init destroys the one the previous test function used.
    std::unique_ptr<TestWorkspace> m_ws;
};

void TestFamilyControls::init()
{
    m_ws = std::make_unique<TestWorkspace>();
    QVERIFY2(m_ws->isValid(), qPrintable(m_ws->error()));
    QVERIFY(m_ws->session().gdbBase.isOpen());
}

void TestFamilyControls::statusBarShowsAndWritesFields()
{
    BarraEstado fields;
    // The bar works over the BarraEstado it is given, so property writes land in fields and later
    // changes to fields show in the bar.
    BarradeEstadoZEL bar(fields);
    // A new bar reads back esruc as 1 before anything is written.
    QCOMPARE(bar.property("esruc").toInt(), 1);
    QVERIFY(bar.setProperty("numdoc", "20451872363"));
    QVERIFY(bar.setProperty("razonsocial", "CONSTRUCTORA LOS ANDES S.A.C."));
    QVERIFY(bar.setProperty("periodo_ejercicio", "2001"));
    QVERIFY(bar.setProperty("formulario", "0935"));
    QCOMPARE(fields.numdoc(), QString("20451872363"));
    QCOMPARE(bar.shownTexts(), QStringList({"RUC: 20451872363", "CONSTRUCTORA LOS ANDES S.A.C.",
                                            "Periodo: 2001", "Formulario: 0935"}));
    // Clearing the name directly in the shared fields empties the second shown text, with no call
    // on the bar itself.
    fields.setRazonsocial("");
    QCOMPARE(bar.shownTexts().at(1), QString());
}

void TestFamilyControls::paymentBanks()
{
    FormaDePagoZEL payment;
    QVERIFY_DB(payment.cargaBancos(m_ws->session()));
    // "00" means no bank and is never listed.
    QCOMPARE(payment.estado().bancos().items(),
             QStringList({param("02", "BANCO DE CREDITO DEL PERU           "),
                          param("03", "BANCO INTERNACIONAL DEL PERU        "),
                          param("09", "BANCO WIESE SUDAMERIS               "),
                          param("11", "BANCO CONTINENTAL                   "),
                          param("18", "BANCO DE LA NACION                  ")}));
    // The combo holds exactly the five loaded banks and no extra entry.
    QCOMPARE(payment.bancoCombo()->count(), 5);
}

void TestFamilyControls::paymentPropertiesKeptAsWritten_data()
{
    // bankShown is the combo index expected: 0 for the first listed bank and -1 for a code that is
    // not listed. cheque is whether the cheque button is checked and the cheque edit is enabled.
    QTest::addColumn<QString>("formapago");
    QTest::addColumn<QString>("banco");
    QTest::addColumn<QString>("numcheque");
    QTest::addColumn<int>("bankShown");
    QTest::addColumn<bool>("cheque");
    QTest::addRow("cheque of bank 02") << "C"
                                       << "02"
                                       << "00451278" << 0 << true;
    QTest::addRow("cash with blank bank of a loaded header") << "E"
                                                             << " "
                                                             << "" << -1 << false;
    QTest::addRow("none chosen, no bank") << "X"
                                          << "XX"
                                          << "" << -1 << false;
    // "77" is not among the loaded banks, so the combo shows nothing while the property still
    // returns "77".
    QTest::addRow("unknown code kept") << "C"
                                       << "77"
                                       << "0" << -1 << true;
}

// Every property reads back exactly as written, even codes the combo cannot show and the text
// "18,000" for importe. What the widgets show is checked separately against the table.
void TestFamilyControls::paymentPropertiesKeptAsWritten()
{
    QFETCH(QString, formapago);
    QFETCH(QString, banco);
    QFETCH(QString, numcheque);
    FormaDePagoZEL payment;
    QVERIFY_DB(payment.cargaBancos(m_ws->session()));
    QVERIFY(payment.setProperty("formapago", formapago));
    QVERIFY(payment.setProperty("banco", banco));
    QVERIFY(payment.setProperty("numcheque", numcheque));
    QVERIFY(payment.setProperty("importe", "18,000"));
    QCOMPARE(payment.property("formapago").toString(), formapago);
    QCOMPARE(payment.property("banco").toString(), banco);
    QCOMPARE(payment.property("numcheque").toString(), numcheque);
    QCOMPARE(payment.property("importe").toString(), QString("18,000"));
    QTEST(payment.bancoCombo()->currentIndex(), "bankShown");
    QTEST(payment.chequeButton()->isChecked(), "cheque");
    // The cash button is checked only for "E"; "C" and "X" leave it off.
    QCOMPARE(payment.efectivoButton()->isChecked(), formapago == u"E");
    // The cheque edit is enabled exactly when the cheque button is checked, that is, for "C".
    QTEST(payment.chequeEdit()->isEnabled(), "cheque");
    QCOMPARE(payment.chequeEdit()->text(), numcheque);
}

void TestFamilyControls::paymentChosenByUser()
{
    FormaDePagoZEL payment;
    QVERIFY_DB(payment.cargaBancos(m_ws->session()));
    // The widget is shown so that mouse clicks and keyboard focus reach its children.
    payment.show();
    QCOMPARE(payment.property("formapago").toString(), QString("X"));
    QCOMPARE(payment.property("banco").toString(), QString("XX"));
    QVERIFY(!payment.chequeButton()->isChecked() && !payment.efectivoButton()->isChecked());

    QTest::mouseClick(payment.chequeButton(), Qt::LeftButton);
    QCOMPARE(payment.property("formapago").toString(), QString("C"));
    payment.bancoCombo()->setFocus();
    // From no current bank, the first Down selects index 0 ("02") and the second selects index 1,
    // so banco becomes "03".
    QTest::keyClick(payment.bancoCombo(), Qt::Key_Down); // first bank
    QTest::keyClick(payment.bancoCombo(), Qt::Key_Down); // second bank
    QCOMPARE(payment.property("banco").toString(), QString("03"));
    QTest::keyClicks(payment.chequeEdit(), "123456");
    QCOMPARE(payment.property("numcheque").toString(), QString("123456"));

    // Cash keeps the cheque's data but no longer offers it.
    QTest::mouseClick(payment.efectivoButton(), Qt::LeftButton);
    QCOMPARE(payment.property("formapago").toString(), QString("E"));
    QVERIFY(!payment.chequeButton()->isChecked());
    // Under cash the bank combo is disabled, but the property keeps the last bank chosen.
    QVERIFY(!payment.bancoCombo()->isEnabled());
    QCOMPARE(payment.property("banco").toString(), QString("03"));
}

void TestFamilyControls::locationsOfZone_data()
{
    // Each row gives a mask, written to both zone properties, and a selector, written to both
    // selector properties. Department items use the first two digits of the codes, so 220101 and
    // 220901 give a single "22" item. An empty departments list means the row skips that check.
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QStringList>("departments");
    QTest::addRow("zone 1") << "1000000000"
                            << "A" << QStringList{"010101", "220101", "220901", "250101"}
                            << QStringList{param("01", "AMAZONAS"), param("22", "SAN MARTIN"),
                                           param("25", "UCAYALI")};
    QTest::addRow("zone 2") << "0100000000"
                            << "A" << QStringList{"160101", "170101", "250401"}
                            << QStringList{param("16", "LORETO"), param("17", "MADRE DE DIOS"),
                                           param("25", "UCAYALI")};
    QTest::addRow("selector T offers every district")
        << "1000000000"
        << "T" << QStringList{"010101", "040101", "070101", "080101", "130101", "150101",
                              "150122", "150130", "150131", "160101", "170101", "200101",
                              "220101", "220901", "250101", "250401"}
        << QStringList{};
}

// The codes offered are compared only after the last write.
void TestFamilyControls::locationsOfZone()
{
    QFETCH(QString, mask);
    QFETCH(QString, selector);
    UbigeoZEL picker;
    QVERIFY_DB(picker.carga(m_ws->session()));
    QVERIFY(picker.setProperty("regionamazonia", mask));
    QVERIFY(picker.setProperty("zonafrontera", mask));
    QVERIFY(picker.setProperty("selamazonia", selector));
    QVERIFY(picker.setProperty("selfrontera", selector));
    // regionamazonia is written again after both selectors are set, so the last write happens with
    // the selectors already in place.
    QVERIFY(picker.setProperty("regionamazonia", mask));
    QTEST(picker.estado().offeredCodes(), "codes");
    QFETCH(QStringList, departments);
    // The "T" row has an empty departments list, so its department check is skipped.
    if (!departments.isEmpty())
        QCOMPARE(picker.estado().departamentos().items(), departments);
}

void TestFamilyControls::locationPresetAndChoice()
{
    UbigeoZEL picker;
    QVERIFY_DB(picker.carga(m_ws->session()));
    picker.setProperty("regionamazonia", "1000000000");
    picker.setProperty("selamazonia", "A");
    // Setting a zone and selector alone chooses no code.
    QCOMPARE(picker.property("codigoubigeo").toString(), QString());

    // A code of the zone is shown as chosen.
    picker.setProperty("codigoubigeo", "220901");
    QCOMPARE(picker.property("codigoubigeo").toString(), QString("220901"));
    QCOMPARE(ItemText::parameterText(picker.departamentoCombo()->currentText()),
             QString("SAN MARTIN"));
    QCOMPARE(ItemText::parameterText(picker.distritoCombo()->currentText()), QString("TARAPOTO"));

    // A code outside the zone is not offered: nothing is chosen.
    picker.setProperty("codigoubigeo", "160101");
    // 160101 is among zone 2's codes, not zone 1's, so setting it leaves no code and no districts.
    QCOMPARE(picker.property("codigoubigeo").toString(), QString());
    QCOMPARE(picker.distritoCombo()->count(), 0);

    // Picking department, province and district gives the code.
    picker.show();
    picker.departamentoCombo()->setFocus();
    QTest::keyClick(picker.departamentoCombo(), Qt::Key_Down); // AMAZONAS
    // Choosing a department alone still gives no code; only the district completes it.
    QCOMPARE(picker.property("codigoubigeo").toString(), QString());
    picker.provinciaCombo()->setFocus();
    QTest::keyClick(picker.provinciaCombo(), Qt::Key_Down); // CHACHAPOYAS
    picker.distritoCombo()->setFocus();
    QTest::keyClick(picker.distritoCombo(), Qt::Key_Down);
    QCOMPARE(picker.property("codigoubigeo").toString(), QString("010101"));

    // A zone change keeps a code only when the new zone offers it.
    picker.setProperty("regionamazonia", "0100000000");
    QCOMPARE(picker.property("codigoubigeo").toString(), QString());
}

QTEST_MAIN(TestFamilyControls)
#include "tst_familycontrols.moc"
