/*
 * Checks the rules of the single text boxes on the identification screen through
 * IdentificationFixture. Each test builds a fresh fixture, clears AlgunCambio where the change
 * mark matters, and drives the rules with key codes, focus or set text. It then reads back the
 * filtered key, the Enter move and the change flag, and the box number, length, enabled state and
 * colour from TextFields and the fixture's controls. The partner-name split is checked on its own.
 * The Enter behaviour of the non-text controls is checked last.
 */
#include "identificationfixture.h"
#include "textfields.h"

#include <QTest>

// The single text boxes of the identification and complementary data: their
// key filters, the Enter move, the change mark, their boxes and lengths.
class tst_TextFields : public QObject
{
    Q_OBJECT

  private slots:
    void keys_data();
    void keys();
    void orderNumberOfSentCopyMarksOnChange();
    void design_data();
    void design();
    void rightButton_data();
    void rightButton();
    void partnerNamesTakeThirtyOnFocus();
    void partnerNameBoxes_data();
    void partnerNameBoxes();
    void otherControlsEnter_data();
    void otherControlsEnter();
};

// Each row gives a control name, a key code, the code expected back from keyPress (0 means the key
// is swallowed), whether focus moves on, and whether AlgunCambio ends up set.
void tst_TextFields::keys_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("typed");
    QTest::addColumn<bool>("moveOn");
    QTest::addColumn<bool>("changed");

    // Key 13 is Enter. In a name box it moves on and yields 0. In the two order-number boxes below
    // it yields 0 but does not move on. Every one of these still marks a change.
    QTest::addRow("Enter in a name moves on, types nothing")
        << "TxtNombreA" << 13 << 0 << true << true;
    QTest::addRow("Enter in the exoneration's order number stays")
        << "TxtNumOrdenF2119" << 13 << 0 << false << true;
    QTest::addRow("Enter in the agreement's order number stays")
        << "TxtNumOrdenF2305" << 13 << 0 << false << true;
    QTest::addRow("name: lower case goes up")
        << "txtNombreRL" << int('a') << int('A') << false << true;
    // Accented vowels and ñ are folded to plain upper-case letters. For example, 0xE9 comes back
    // as 'E' and 0xF1 as 'N', so names hold only A–Z and blanks.
    QTest::addRow("name: accented vowel becomes its letter")
        << "TxtAccion(10)" << 0xE9 << int('E') << false << true;
    QTest::addRow("name: ñ becomes N") << "txtApellidoRL" << 0xF1 << int('N') << false << true;
    QTest::addRow("name: space passes") << "TxtNombreN" << int(' ') << int(' ') << false << true;
    // Dropping a key does not stop the change mark: the flag is set even when the typed code comes
    // back as 0.
    QTest::addRow("name: hyphen dropped") << "TxtNombreA" << int('-') << 0 << false << true;
    QTest::addRow("name: question mark dropped, still a change")
        << "TxtNombreA" << int('?') << 0 << false << true;
    QTest::addRow("name: backspace passes") << "TxtAccion(14)" << 8 << 8 << false << true;
    // Registry and legal-basis boxes use the opposite blank rule to names: the hyphen passes and
    // the space is dropped.
    QTest::addRow("registry: hyphen passes") << "TxtOfReg" << int('-') << int('-') << false << true;
    QTest::addRow("registry: space dropped") << "TxtFicha" << int(' ') << 0 << false << true;
    QTest::addRow("registry: accented vowel becomes its letter")
        << "TxtFolio" << 0xF3 << int('O') << false << true;
    QTest::addRow("registry: Enter moves on") << "TxtAsiento" << 13 << 0 << true << true;
    QTest::addRow("legal basis: lower case goes up")
        << "TxtBaseLegal" << int('d') << int('D') << false << true;
    QTest::addRow("legal basis: hyphen passes")
        << "TxtBaseLegal" << int('-') << int('-') << false << true;
    QTest::addRow("legal basis: space dropped") << "TxtBaseLegal" << int(' ') << 0 << false << true;
    QTest::addRow("legal basis: Enter moves on") << "TxtBaseLegal" << 13 << 0 << true << true;
    // Telephone and fixed-assets boxes accept digits only. Letters and the comma come back as 0.
    QTest::addRow("telephone: digit passes")
        << "TxtTelefono" << int('7') << int('7') << false << true;
    QTest::addRow("telephone: letter dropped, still a change")
        << "TxtTelefono" << int('x') << 0 << false << true;
    QTest::addRow("fixed assets: digit passes")
        << "TxtActFijAmazonia" << int('0') << int('0') << false << true;
    QTest::addRow("fixed assets: comma dropped")
        << "TxtActFijAmazonia" << int(',') << 0 << false << true;
    // The sent copy's order-number boxes filter keys but never set AlgunCambio from a key press.
    // The change mark comes from the text change instead, as orderNumberOfSentCopyMarksOnChange
    // shows.
    QTest::addRow("sent copy's order number: digit, no change mark")
        << "TxtNumOrdenE(0)" << int('4') << int('4') << false << false;
    QTest::addRow("sent copy's order number: Enter moves on")
        << "TxtNumOrdenE(1)" << 13 << 0 << true << false;
    // The RUC box returns the key untouched and leaves the flag clear.
    QTest::addRow("RUC box: no key handling")
        << "TxtNumRuc" << int('x') << int('x') << false << false;
}

void tst_TextFields::keys()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(int, typed);
    QFETCH(bool, moveOn);
    QFETCH(bool, changed);
    IdentificationFixture f;
    // The flag is cleared first, so the final check sees only what keyPress itself did.
    f.state().AlgunCambio = false;

    const Identification::Key result = f.rules().keyPress(control, key);

    QCOMPARE(result.key, typed);
    QCOMPARE(result.moveOn, moveOn);
    QCOMPARE(f.state().AlgunCambio, changed);
}

void tst_TextFields::orderNumberOfSentCopyMarksOnChange()
{
    IdentificationFixture f;
    f.state().AlgunCambio = false;
    // Setting the text directly, rather than typing, is what marks the change for this box.
    f.controls().setText(QStringLiteral("TxtNumOrdenE(1)"), QStringLiteral("4"));
    QVERIFY(f.state().AlgunCambio);
}

void tst_TextFields::design_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<bool>("enabled");
    // Box is the form box number the field stores into. maxLength 0 on the partner rows means no
    // limit at design time. Disabled boxes must also be light grey.
    QTest::addRow("telephone") << "TxtTelefono" << 28 << 7 << true;
    QTest::addRow("legal basis") << "TxtBaseLegal" << 210 << 15 << false;
    QTest::addRow("exoneration's order number") << "TxtNumOrdenF2119" << 220 << 8 << false;
    QTest::addRow("agreement's order number") << "TxtNumOrdenF2305" << 224 << 8 << false;
    QTest::addRow("sent copy's order number, second part") << "TxtNumOrdenE(1)" << 806 << 2 << true;
    QTest::addRow("fixed assets") << "TxtActFijAmazonia" << 223 << 12 << true;
    QTest::addRow("registry office") << "TxtOfReg" << 280 << 15 << true;
    QTest::addRow("registry entry") << "TxtAsiento" << 283 << 15 << true;
    QTest::addRow("accountant's surnames") << "TxtNombreA" << 815 << 15 << true;
    QTest::addRow("accountant's names") << "TxtNombreN" << 814 << 15 << true;
    QTest::addRow("representative's surnames") << "txtApellidoRL" << 817 << 15 << true;
    QTest::addRow("representative's names") << "txtNombreRL" << 818 << 15 << true;
    QTest::addRow("first partner's names") << "TxtAccion(10)" << 518 << 0 << true;
    QTest::addRow("fifth partner's names") << "TxtAccion(14)" << 510 << 0 << true;
}

void tst_TextFields::design()
{
    QFETCH(QString, control);
    QFETCH(int, box);
    QFETCH(int, maxLength);
    QFETCH(bool, enabled);
    IdentificationFixture f;
    // TextFields::find must know every control listed, or the test stops here before reading the
    // fixture's control.
    const TextField *field = TextFields::find(control);
    QVERIFY(field);
    QCOMPARE(field->box, box);
    QCOMPARE(f.control(control).maxLength, maxLength);
    QCOMPARE(f.control(control).enabled, enabled);
    // The back colour follows the enabled flag: White when enabled, LightGrey when disabled.
    QCOMPARE(f.control(control).backColor, enabled ? BoxColor::White : BoxColor::LightGrey);
}

void tst_TextFields::rightButton_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("empties");
    // The right button empties the clipboard only for the controls marked true. This is a static
    // rule and needs no fixture.
    QTest::addRow("telephone") << "TxtTelefono" << true;
    QTest::addRow("RUC") << "TxtNumRuc" << true;
    QTest::addRow("agreement's order number") << "TxtNumOrdenF2305" << true;
    QTest::addRow("partner's names") << "TxtAccion(12)" << true;
    QTest::addRow("legal basis") << "TxtBaseLegal" << false;
    QTest::addRow("exoneration's order number") << "TxtNumOrdenF2119" << false;
    QTest::addRow("sent copy's order number") << "TxtNumOrdenE(0)" << false;
}

void tst_TextFields::rightButton()
{
    QFETCH(QString, control);
    QFETCH(bool, empties);
    QCOMPARE(Identification::rightButtonEmptiesClipboard(control), empties);
}

void tst_TextFields::partnerNamesTakeThirtyOnFocus()
{
    IdentificationFixture f;
    // Focus raises a partner-name box from its design length 0 to 30. A non-partner box such as
    // TxtNombreA keeps its 15.
    f.rules().gotFocus(QStringLiteral("TxtAccion(13)"));
    QCOMPARE(f.control(QStringLiteral("TxtAccion(13)")).maxLength, 30);
    f.rules().gotFocus(QStringLiteral("TxtNombreA"));
    QCOMPARE(f.control(QStringLiteral("TxtNombreA")).maxLength, 15);
}

void tst_TextFields::partnerNameBoxes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // The name is cut at 15 characters with blanks kept: the 30-character name gives two halves of
    // 15, and the 16-character one leaves just "S" for the second box.
    QTest::addRow("30 characters") << "GARCIA RODRIGUEZ MARIA ELENA X"
                                   << "GARCIA RODRIGUE"
                                   << "Z MARIA ELENA X";
    QTest::addRow("16 characters") << "EMPRESA ANDINA S"
                                   << "EMPRESA ANDINA "
                                   << "S";
    QTest::addRow("15 characters") << "EMPRESA ANDINAS"
                                   << "EMPRESA ANDINAS"
                                   << "";
    // An empty name gives two empty halves. A name of exactly 15 characters gives an empty second
    // half.
    QTest::addRow("empty") << ""
                           << ""
                           << "";
}

void tst_TextFields::partnerNameBoxes()
{
    QFETCH(QString, name);
    QFETCH(QString, first);
    QFETCH(QString, second);
    const auto boxes = TextFields::partnerNameBoxes(name);
    QCOMPARE(boxes.first, first);
    QCOMPARE(boxes.second, second);
    // Joining the halves must give back the name unchanged, so no character is trimmed or lost at
    // the cut.
    QCOMPARE(boxes.first + boxes.second, name);
}

void tst_TextFields::otherControlsEnter_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("changed");
    // Enter moves on in every one of these controls, but only MkePeriodo sets AlgunCambio.
    QTest::addRow("agrarian date") << "MkePeriodo" << true;
    QTest::addRow("partner type") << "cboTipoSocio242" << false;
    QTest::addRow("document type") << "CmbTipDoc249" << false;
    QTest::addRow("country") << "cboPais260" << false;
    QTest::addRow("birth date") << "MaskEdBox3" << false;
    QTest::addRow("joining date") << "MaskEdBox10" << false;
    QTest::addRow("accountant's zone") << "CmbZona" << false;
}

void tst_TextFields::otherControlsEnter()
{
    QFETCH(QString, control);
    QFETCH(bool, changed);
    IdentificationFixture f;
    f.state().AlgunCambio = false;
    const Identification::Key result = f.rules().keyPress(control, 13);
    QVERIFY(result.moveOn);
    QCOMPARE(f.state().AlgunCambio, changed);
    // The same fixture is reused: after Enter, a digit key must not move on, so the move belongs
    // to Enter alone.
    QVERIFY(!f.rules().keyPress(control, int('5')).moveOn);
}

// Runs the tests without a GUI application, because the rules are driven without their window.
QTEST_GUILESS_MAIN(tst_TextFields)
#include "tst_textfields.moc"
