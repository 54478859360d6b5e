/*
 * Checks the two-line hint that BoxHelp writes into the form's help labels when the mouse moves
 * over a box. Each test builds a fresh BoxFixture, wraps its model in a BoxHelp, calls
 * TxtValor_MouseMove with a box number and reads back the text and fore colour of both labels from
 * the model's controls. Formula boxes are expected to show their formula in HelpBlue, a box
 * without a formula such as 300 a fixed hint in Black, and tab 5 of SSTab1 its own two-line notice
 * for boxes without a formula.
 */
#include "boxfixture.h"
#include "boxhelp.h"

#include <QTest>

namespace {

// Control names of the two help labels: the first takes the formula, the second its sign note or
// the rest of a formula too long for one line.
const QString first = QStringLiteral("TxtAyuda");
const QString second = QStringLiteral("TxtAyuda1");

} // namespace

class TestBoxHelp : public QObject
{
    Q_OBJECT

  private slots:
    void formulaLines_data();
    void formulaLines();
    void secondLineKeptWhereTheFormulaHasNone_data();
    void secondLineKeptWhereTheFormulaHasNone();
    void otherBoxesShowTheDefaultHint();
    void complementaryTabHint();
};

void TestBoxHelp::formulaLines_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2");
    // Each row gives the exact text expected, spaces included, so the doubled blanks in 113 and
    // 356 must come through unchanged while 456 has single blanks.
    QTest::addRow("100") << 100 << "c100 = c487"
                         << "";
    QTest::addRow("106") << 106 << "c106 = c100 - c101 + c103 - c105"
                         << "(Si es negativo ‘0’)";
    QTest::addRow("111") << 111 << "c111 = c106 - c107 - c108 - c150"
                         << "(Si es positivo ‘0’)";
    QTest::addRow("113, two blanks before c153") << 113 << "c113 = c152 +  c153"
                                                 << "";
    // Box 330's formula runs on into the second label instead of a sign note, so line2 here is
    // formula text.
    QTest::addRow("330 on two lines")
        << 330 << "c330=c300+c301+c302+c304-c303+c305+c306+c307+c308+c310+c311+c313+"
        << "c314+c315+c316+c318+c319+c321+c322+c323+c324+c325+c327-c328-c326+c329";
    QTest::addRow("356, two blanks before c348")
        << 356
        << "c356 = c344 + c345 + c346 + c347 + c349 +  c348 + c350 + c352 - c353 + c354 - c355"
        << "";
    QTest::addRow("456, one blank before c448")
        << 456
        << "c456 = c444 + c445 + c446 + c447 + c449 + c448 + c450 + c452 - c453 + c454 - c455"
        << "";
    QTest::addRow("485") << 485 << "c485 = c470-c471-c472+c473+c475+c476+c477-c478-c480+c481-c483"
                         << "(Si es positivo ‘0’)";
    QTest::addRow("504") << 504 << "c504 = c500 - c123 - c124 - c136 - c125"
                         << "(Si es negativo ‘0’)";
}

void TestBoxHelp::formulaLines()
{
    QFETCH(int, box);
    QFETCH(QString, line1);
    QFETCH(QString, line2);
    BoxFixture f;
    BoxHelp help(f.model);
    // The second label is filled beforehand so that an empty line2, as for 100, proves the move
    // clears it rather than leaving it alone.
    f.model.controls().setText(second, QStringLiteral("before"));
    help.TxtValor_MouseMove(box);
    const FormControls &c = f.model.controls();
    QCOMPARE(c.text(first), line1);
    QCOMPARE(c.text(second), line2);
    QCOMPARE(c.control(first).foreColor, BoxColor::HelpBlue);
    QCOMPARE(c.control(second).foreColor, BoxColor::HelpBlue);
}

void TestBoxHelp::secondLineKeptWhereTheFormulaHasNone_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("line1");
    // These formulas carry their sign note, or a trailing blank, in the first line, so the second
    // label is left as it was.
    QTest::addRow("138") << 138 << "c138 = c504 - c127 - c128 - c129       (Si es positivo ‘0’)";
    QTest::addRow("139") << 139 << "c139 = c504 - c127 - c128 - c129       (Si es negativo ‘0’)";
    QTest::addRow("505, trailing blank") << 505 << "c505 = c139 + c140 ";
}

void TestBoxHelp::secondLineKeptWhereTheFormulaHasNone()
{
    QFETCH(int, box);
    QFETCH(QString, line1);
    BoxFixture f;
    BoxHelp help(f.model);
    f.model.controls().setText(second, QStringLiteral("as it was"));
    help.TxtValor_MouseMove(box);
    QCOMPARE(f.model.controls().text(first), line1);
    QCOMPARE(f.model.controls().text(second), QStringLiteral("as it was"));
}

void TestBoxHelp::otherBoxesShowTheDefaultHint()
{
    BoxFixture f;
    BoxHelp help(f.model);
    // Hovering formula box 106 first turns both labels blue; the later move over 300 must put back
    // the default text and Black on both, so nothing is left over from the previous hint.
    help.TxtValor_MouseMove(106);
    help.TxtValor_MouseMove(300);
    const FormControls &c = f.model.controls();
    QCOMPARE(c.text(first), QStringLiteral("Anotar los importes en nuevos soles sin considerar "
                                           "céntimos."));
    QCOMPARE(c.text(second), QString());
    QCOMPARE(c.control(first).foreColor, BoxColor::Black);
    QCOMPARE(c.control(second).foreColor, BoxColor::Black);
}

void TestBoxHelp::complementaryTabHint()
{
    BoxFixture f;
    BoxHelp help(f.model);
    // Page 5 of SSTab1 replaces the default hint for a box without a formula, such as 226, with
    // its own two-line notice.
    f.model.setTab(TabControl::SSTab1, 5);
    help.TxtValor_MouseMove(226);
    QCOMPARE(f.model.controls().text(first),
             QStringLiteral("El registro de esta información es de caracter obligatorio"));
    QCOMPARE(f.model.controls().text(second),
             QStringLiteral("en los conceptos que le correspondan."));
    // A formula box still shows its formula on that tab.
    help.TxtValor_MouseMove(358);
    QCOMPARE(f.model.controls().text(first), QStringLiteral("c358 = c342 + c356"));
}

// Runs the slots without a GUI application; the moc include after it is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestBoxHelp)
#include "tst_boxhelp.moc"
