/*
 * Tests the state the form is in before any user action. The Design helper builds a Session with
 * an empty IniFile path and a BoxModel, then applies DesignState to the model, and each test reads
 * boxes, controls, answers or tabs from that model. saveList is checked for its size, its
 * uniqueness and fixed positions, and every box in it must have a non-blank caption.
 */
#include "boxcaptions.h"
#include "boxmodel.h"
#include "designstate.h"
#include "session.h"

#include <QSet>
#include <QTest>

namespace {

// Applies DesignState in its constructor, so each test gets a fresh model already in its design
// state.
struct Design
{
    Design() : session(IniFile(QString())), model(session, Formulas())
    {
        DesignState::applyTo(model);
    }
    Session session;
    BoxModel model;
};

} // namespace

class TestDesignState : public QObject
{
    Q_OBJECT

  private slots:
    void saveList();
    void saveListPositions_data();
    void saveListPositions();
    void boxStates_data();
    void boxStates();
    void boxesOffTheForm();
    void controls_data();
    void controls();
    void answersAndTabs();
    void everyShownBoxHasACaption();
};

void TestDesignState::saveList()
{
    const QList<int> &list = DesignState::saveList();
    // The list has 201 entries, and the set built from it also has 201, so no box appears twice.
    QCOMPARE(list.size(), 201);
    QCOMPARE(QSet<int>(list.cbegin(), list.cend()).size(), 201);
    // The two balance-sheet blocks are not in the same order.
    QCOMPARE(list.mid(22, 3), (QList<int>{327, 328, 326}));
    QCOMPARE(list.mid(73, 3), (QList<int>{427, 426, 428}));
}

void TestDesignState::saveListPositions_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("box");
    // Positions 0 to 50 hold the historical block (300 to 358), 51 to 101 the adjusted block (400
    // to 458), and 102 to 128 the income statement. The tax boxes start at 129 with 100, and the
    // list ends at position 200 with 153.
    QTest::addRow("first") << 0 << 300;
    QTest::addRow("end of the historical block") << 50 << 358;
    QTest::addRow("start of the adjusted block") << 51 << 400;
    QTest::addRow("end of the adjusted block") << 101 << 458;
    QTest::addRow("start of the income statement") << 102 << 461;
    QTest::addRow("end of the income statement") << 128 << 493;
    QTest::addRow("start of the tax boxes") << 129 << 100;
    QTest::addRow("151 before 112") << 137 << 151;
    QTest::addRow("136 between 124 and 125") << 146 << 136;
    QTest::addRow("last") << 200 << 153;
}

void TestDesignState::saveListPositions()
{
    QFETCH(int, position);
    QFETCH(int, box);
    QCOMPARE(DesignState::saveList().at(position), box);
}

void TestDesignState::boxStates_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<quint32>("back");
    QTest::addColumn<int>("maxLength");
    const quint32 grey = BoxColor::LightGrey;
    const quint32 white = BoxColor::White;
    const quint32 cyan = BoxColor::Cyan;
    QTest::addRow("ordinary amount") << 300 << true << false << white << 0;
    QTest::addRow("total assets") << 330 << true << true << grey << 0;
    QTest::addRow("adjusted total equity") << 456 << true << true << grey << 0;
    QTest::addRow("income statement result") << 492 << true << true << grey << 0;
    QTest::addRow("income before tax copy") << 100 << true << true << grey << 0;
    QTest::addRow("taxable income") << 110 << true << true << grey << 0;
    QTest::addRow("tax on income not reinvested") << 152 << true << true << grey << 0;
    QTest::addRow("subtotal 500") << 500 << true << true << grey << 0;
    // Box 151 is locked like the grey result boxes but has the ButtonFace colour.
    QTest::addRow("income not reinvested") << 151 << true << true << BoxColor::ButtonFace << 0;
    QTest::addRow("additions from the annex") << 103 << true << false << cyan << 0;
    QTest::addRow("deductions from the annex") << 105 << true << false << cyan << 0;
    QTest::addRow("reinvested income") << 112 << true << false << cyan << 0;
    QTest::addRow("advance payments") << 128 << true << false << cyan << 0;
    // The refund choice accepts a single character, and the partner document number (252) accepts
    // 11.
    QTest::addRow("refund choice") << 137 << true << false << grey << 1;
    // Boxes 230 and 235 are disabled and grey, while 209 is disabled but white.
    QTest::addRow("Amazon investment total") << 230 << false << false << grey << 0;
    QTest::addRow("Amazon beneficiary") << 235 << false << false << grey << 0;
    QTest::addRow("zone code") << 209 << false << false << white << 0;
    QTest::addRow("partner document number") << 252 << true << false << white << 11;
    QTest::addRow("Amazon investment") << 150 << true << false << BoxColor::WindowColor << 0;
    QTest::addRow("income tax is typed until a regime decides")
        << 113 << true << false << white << 0;
}

void TestDesignState::boxStates()
{
    QFETCH(int, box);
    QFETCH(bool, enabled);
    QFETCH(bool, locked);
    QFETCH(quint32, back);
    QFETCH(int, maxLength);
    Design d;
    const BoxStore::Box &b = d.model.boxes().box(box);
    QCOMPARE(b.enabled, enabled);
    QCOMPARE(b.locked, locked);
    QCOMPARE(b.backColor, back);
    QCOMPARE(b.maxLength, maxLength);
    // Each box listed here must also exist in the box array.
    QVERIFY(DesignState::exists(box));
}

void TestDesignState::boxesOffTheForm()
{
    Design d;
    // The telephone, the dates and the answers are fields, not boxes of the
    // array: their elements do not exist and are never entered.
    for (int box : {28, 200, 510, 802, 999}) {
        QVERIFY(!DesignState::exists(box));
        QVERIFY(!d.model.boxes().isEnabled(box));
        QVERIFY(d.model.boxes().isLocked(box));
    }
    // Being hidden is separate from existing: 209, 225, 249 and 262 are hidden, while 226 and 250
    // are not.
    QVERIFY(DesignState::isHidden(209));
    QVERIFY(DesignState::isHidden(225));
    QVERIFY(DesignState::isHidden(249));
    QVERIFY(DesignState::isHidden(262));
    QVERIFY(!DesignState::isHidden(226));
    QVERIFY(!DesignState::isHidden(250));
}

void TestDesignState::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<quint32>("back");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("text");
    const quint32 grey = BoxColor::LightGrey;
    const quint32 white = BoxColor::White;
    QTest::addRow("telephone") << "TxtTelefono" << true << true << white << 7 << "";
    QTest::addRow("legal basis") << "TxtBaseLegal" << false << true << grey << 15 << "";
    QTest::addRow("exoneration order") << "TxtNumOrdenF2119" << false << true << grey << 8 << "";
    QTest::addRow("agreement order") << "TxtNumOrdenF2305" << false << true << grey << 8 << "";
    QTest::addRow("order number, first part")
        << "TxtNumOrdenE(0)" << true << true << white << 8 << "";
    QTest::addRow("order number, second part")
        << "TxtNumOrdenE(1)" << true << true << white << 2 << "";
    QTest::addRow("location code is never typed")
        << "TxtUbigeo" << false << true << grey << 0 << "";
    QTest::addRow("registry office") << "TxtOfReg" << true << true << white << 15 << "";
    QTest::addRow("partner name") << "TxtAccion(12)" << true << true << white << 0 << "";
    QTest::addRow("country name") << "txtPais(3)" << false << true << BoxColor::ButtonFace << 25
                                  << "";
    // Date masks start with the "__/__/____" text rather than empty.
    QTest::addRow("empty date mask") << "MaskEdBox7" << true << true << white << 0 << "__/__/____";
    QTest::addRow("agrarian date") << "MkePeriodo" << true << true << white << 0 << "__/__/____";
    QTest::addRow("location button") << "CmdZona1" << false << true << white << 0 << "";
    // Frame34 and Frame36 are enabled but not visible at design time.
    QTest::addRow("second assets page") << "Frame34" << true << false << white << 0 << "";
    QTest::addRow("equity page") << "Frame36" << true << false << white << 0 << "";
}

void TestDesignState::controls()
{
    QFETCH(QString, name);
    QFETCH(bool, enabled);
    QFETCH(bool, visible);
    QFETCH(quint32, back);
    QFETCH(int, maxLength);
    QFETCH(QString, text);
    Design d;
    const FormControls::Control &c = d.model.controls().control(name);
    QCOMPARE(c.enabled, enabled);
    QCOMPARE(c.visible, visible);
    QCOMPARE(c.backColor, back);
    QCOMPARE(c.maxLength, maxLength);
    QCOMPARE(c.text, text);
}

void TestDesignState::answersAndTabs()
{
    Design d;
    const FormState &s = d.model.state();
    // Five questions start on a fixed option, and the four Amazon questions start unanswered.
    QVERIFY(s.OptRectifica.is(0));
    QVERIFY(s.OptTipoCont.is(0));
    QVERIFY(s.OptConvEstab.is(0));
    QVERIFY(s.OptAgraria.is(0));
    QVERIFY(s.OptDomiciliado.is(1));
    QVERIFY(!s.OptLeyAmazonia.answered());
    QVERIFY(!s.OptUbicAmazonia.answered());
    QVERIFY(!s.OptDomFiscal.answered());
    QVERIFY(!s.OptZona.answered());
    // Selected at design, no click ran: no flag is set.
    QCOMPARE(s.sRectifica, QString());
    QCOMPARE(s.sDomiciliado, QString());
    // The design answers are the ones that show the Amazonía page.
    QVERIFY(s.amazonTabVisible());
    QVERIFY(!s.lossTabVisible());
    // Tab 3 of SSTab4 is visible, VScroll1 starts at 1, and cboPais262 exists as a list control.
    QVERIFY(s.isTabVisible(TabControl::SSTab4, 3));
    QVERIFY(d.model.controls().value(QStringLiteral("VScroll1")) == 1);
    QVERIFY(d.model.controls().list(QStringLiteral("cboPais262")));
}

void TestDesignState::everyShownBoxHasACaption()
{
    // Each box's caption must be non-blank after trimming, and a failure names the box.
    for (int box : DesignState::saveList())
        QVERIFY2(!BoxCaptions::caption(box).trimmed().isEmpty(), qPrintable(QString::number(box)));
}

QTEST_GUILESS_MAIN(TestDesignState)
#include "tst_designstate.moc"
