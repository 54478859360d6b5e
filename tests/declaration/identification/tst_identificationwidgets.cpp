/*
 * Tests that drive the declaration form through its real widgets on an offscreen screen: radio
 * button and tab bar clicks, typed keys, Enter and right mouse clicks, checked against the widgets
 * and the rules' state. Screen builds the workspace, session, dialog factory, object module and
 * form, fixes today's date and shows the form. Each test first waits for the window to be active,
 * because focus and click checks need a live window. A user's tab click runs the gate that checks
 * pending answers; tab moves made by code and the load of a saved declaration do not. Messages are
 * read back from the workspace's sink.
 */
#include "dialogfactory.h"
#include "fieldedit.h"
#include "frm935.h"
#include "identificationcontrols.h"
#include "itemcombo.h"
#include "modobjetos.h"
#include "testworkspace.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

using IC = IdentificationControls;

// The declaration form on screen (offscreen): the identification tab's
// widgets forward their events to the rules.
struct Screen
{
    // With saved true the stored declaration of the fixed RUC is opened with option and action 1;
    // with false a new declaration is opened with both at 0.
    explicit Screen(bool saved = false)
        : session(workspace.session()), objetos(session, factory), form(session, objetos)
    {
        // Today is fixed at 15/03/2002 so every date check gives the same result on each run; for
        // example a birth date of 01/06/1990 is then under 18.
        session.goUtil->setToday([] { return QDate(2002, 3, 15); });
        session.giOpcion = saved ? 1 : 0;
        form.setIAccion(saved ? 1 : 0);
        if (saved) {
            form.setSRuc(QStringLiteral("20451872363"));
            form.setSRazon(QStringLiteral("CONSTRUCTORA LOS ANDES S.A.C."));
        }
        form.show();
        form.activateWindow();
    }

    // Returns false if the window never becomes active within the wait's timeout; processEvents
    // then runs the events queued by showing before the test acts.
    bool active()
    {
        if (!QTest::qWaitForWindowActive(&form))
            return false;
        QCoreApplication::processEvents();
        return true;
    }

    // Looks a child up by object name and type; a missing one aborts the whole run through qFatal,
    // so a renamed widget shows at once rather than as a null dereference.
    template <typename T> T *widget(const QString &name)
    {
        T *w = form.findChild<T *>(name);
        if (!w)
            qFatal("no widget %s", qPrintable(name));
        return w;
    }
    FieldEdit *field(const QString &name) { return widget<FieldEdit>(name); }
    QRadioButton *button(const QString &name) { return widget<QRadioButton>(name); }
    // A click on a button's round mark, where a click selects it.
    void clickButton(const QString &name)
    {
        QRadioButton *b = button(name);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    // The Amazonía page is shown by the design answers; answering its two
    // questions "No" lets the identification tab be left.
    void answerAmazonNo()
    {
        showSubTab(2);
        clickButton(QStringLiteral("OptLeyAmazonia(0)"));
        clickButton(QStringLiteral("OptUbicAmazonia(0)"));
        showSubTab(0);
    }
    QTabWidget *tabs(TabControl c) { return form.tabControl(c); }
    FormState &state() { return form.rules().state(); }
    // Texts of every message recorded by the sink, in the order shown; tests clear the sink's list
    // to look only at later ones.
    QStringList messages() const
    {
        QStringList texts;
        for (const auto &m : workspace.messages.shown)
            texts << m.text;
        return texts;
    }
    // A click on a tab of a tab control, as the user makes it.
    void clickTab(TabControl c, int index)
    {
        QTabBar *bar = tabs(c)->tabBar();
        // The click lands on the centre of the tab's rectangle, so the change arrives as a user's
        // click and goes through the gate, unlike setTab in tabMovedByCodeIsNoGate.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
    void showSubTab(int index)
    {
        clickTab(TabControl::SSTab2, index);
        // Lets the page switch finish before the next click reaches its widgets.
        QCoreApplication::processEvents();
    }
    // Scans the rules' CmbRuc items for ones starting with the RUC and emits activated on the
    // combo box for each match, as a user's choice would; with no match nothing is chosen.
    void pickContributor(const char *ruc)
    {
        ItemList &l = *form.rules().controls().list(QStringLiteral("CmbRuc"));
        for (int i = 0; i < l.count(); ++i) {
            if (l.item(i).startsWith(QString::fromLatin1(ruc)))
                emit widget<QComboBox>(QStringLiteral("CmbRuc"))->activated(i);
        }
    }

    // Member order matters: the constructor takes session from workspace, and objetos uses
    // factory, and form uses both session and objetos, so each must be declared before its user.
    TestWorkspace workspace;
    Session &session;
    DialogFactory factory;
    ModObjetos objetos;
    Frm935 form;
};

} // namespace

class tst_IdentificationWidgets : public QObject
{
    Q_OBJECT

  private slots:
    void buttonsForwardTheirClicks();
    void gateOnTheUsersTabClick();
    void tabMovedByCodeIsNoGate();
    void loadRunsNoGate();
    void typingGoesThroughTheFilters();
    void enterMovesOnOrStays();
    void enterInAPartnerListMovesOn();
    void rightButtonEmptiesClipboardWhereItShould();
    void partnerTypeThroughTheList();
    void underAgeTypedInTheDateBox();
};

// OptTipoCont(1) opens TxtBaseLegal and sets sExonerado to "1"; the domiciled answer then closes
// the regime questions and hides Amazonía sub-tab 2.
void tst_IdentificationWidgets::buttonsForwardTheirClicks()
{
    Screen s;
    QVERIFY(s.active());
    s.showSubTab(1);
    FieldEdit *legalBasis = s.field(QStringLiteral("TxtBaseLegal"));
    QVERIFY(!legalBasis->isEnabled());

    s.clickButton(QStringLiteral("OptTipoCont(1)"));
    QVERIFY(legalBasis->isEnabled());
    QVERIFY(s.button(QStringLiteral("OptTipoCont(1)"))->isChecked());
    QVERIFY(!s.button(QStringLiteral("OptTipoCont(0)"))->isChecked());
    QCOMPARE(s.state().sExonerado, QStringLiteral("1"));

    // "No Domiciliado" answers No to the regime questions, then leaves them
    // unanswered and closed.
    s.clickButton(QStringLiteral("OptDomiciliado(0)"));
    // Each named button must be both unchecked and disabled; QVERIFY2 reports which one failed.
    for (const char *name :
         {"OptTipoCont(0)", "OptTipoCont(1)", "OptConvEstab(0)", "OptAgraria(1)"}) {
        QRadioButton *b = s.button(QString::fromLatin1(name));
        QVERIFY2(!b->isChecked(), name);
        QVERIFY2(!b->isEnabled(), name);
    }
    QVERIFY(!legalBasis->isEnabled());
    QVERIFY(!s.tabs(TabControl::SSTab2)->isTabVisible(2));

    s.clickButton(QStringLiteral("OptDomiciliado(1)"));
    QVERIFY(s.button(QStringLiteral("OptTipoCont(0)"))->isEnabled());
    QVERIFY(!s.tabs(TabControl::SSTab2)->isTabVisible(2));
    // Sub-tab 2 stays hidden after "Domiciliado" is answered Si, and appears only once all three
    // regime questions are answered No.
    for (const char *no : {"OptTipoCont(0)", "OptConvEstab(0)", "OptAgraria(0)"})
        s.clickButton(QString::fromLatin1(no));
    QVERIFY(s.tabs(TabControl::SSTab2)->isTabVisible(2));
}

// Without a contributor the click is refused, the tab stays at 0 and the focus goes to CmbRuc;
// QTRY waits because the focus moves through the event loop.
void tst_IdentificationWidgets::gateOnTheUsersTabClick()
{
    Screen s;
    QVERIFY(s.active());
    s.clickTab(TabControl::SSTab1, 2);
    QCOMPARE(s.tabs(TabControl::SSTab1)->currentIndex(), 0);
    QCOMPARE(s.messages(), QStringList{"Debe seleccionar un Contribuyente."});
    QTRY_VERIFY(s.widget<QComboBox>(QStringLiteral("CmbRuc"))->hasFocus());

    s.pickContributor("20102938471");
    s.answerAmazonNo();
    // Cleared so that the allowed click can be shown to add no message.
    s.workspace.messages.shown.clear();
    s.clickTab(TabControl::SSTab1, 2);
    QCOMPARE(s.tabs(TabControl::SSTab1)->currentIndex(), 2);
    QVERIFY(s.messages().isEmpty());

    // An answer taken back stops the user at it, on its own sub-tab.
    s.clickTab(TabControl::SSTab1, 0);
    s.showSubTab(1);
    s.clickButton(QStringLiteral("OptTipoCont(1)"));
    s.showSubTab(0);
    // The Si answer now needs a legal basis, so the gate keeps tab 0, opens the sub-tab holding
    // that field and focuses it.
    s.clickTab(TabControl::SSTab1, 5);
    QCOMPARE(s.tabs(TabControl::SSTab1)->currentIndex(), 0);
    QCOMPARE(s.tabs(TabControl::SSTab2)->currentIndex(), 1);
    QCOMPARE(s.messages(), QStringList{"Ingrese la base legal."});
    QTRY_VERIFY(s.field(QStringLiteral("TxtBaseLegal"))->hasFocus());
}

void tst_IdentificationWidgets::tabMovedByCodeIsNoGate()
{
    Screen s;
    QVERIFY(s.active());
    // A tab set by the model skips the gate, even though no contributor has been chosen.
    s.form.rules().model().setTab(TabControl::SSTab1, 5);
    QCOMPARE(s.tabs(TabControl::SSTab1)->currentIndex(), 5);
    QVERIFY(s.messages().isEmpty());
}

void tst_IdentificationWidgets::loadRunsNoGate()
{
    // Loading the saved declaration runs no check and shows no message;
    // with an answer taken back, a user's tab click is stopped at it.
    Screen s(true);
    QVERIFY(s.active());
    QVERIFY(s.messages().isEmpty());
    QCOMPARE(s.tabs(TabControl::SSTab1)->currentIndex(), 0);

    // Answer -1 takes back the Amazon law answer, so the gate sends the user to Amazonía sub-tab
    // 2.
    s.form.rules().setAnswer(DeclarationForm::Question::LeyAmazonia, -1);
    s.clickTab(TabControl::SSTab1, 1);
    QCOMPARE(s.tabs(TabControl::SSTab1)->currentIndex(), 0);
    QCOMPARE(s.tabs(TabControl::SSTab2)->currentIndex(), 2);
    QCOMPARE(s.messages(), QStringList{"Señale si tiene acogimiento a la ley de amazonía."});
}

void tst_IdentificationWidgets::typingGoesThroughTheFilters()
{
    Screen s;
    QVERIFY(s.active());
    s.pickContributor("20102938471");
    FieldEdit *phone = s.field(QStringLiteral("TxtTelefono"));
    phone->setFocus();
    // Letters and the dash are dropped: "42a1-5x678" becomes "4215678", and the rules' copy of the
    // text matches the widget's.
    QTest::keyClicks(phone, QStringLiteral("42a1-5x678"));
    QCOMPARE(phone->text(), QStringLiteral("4215678"));
    QCOMPARE(s.form.rules().controls().text(QStringLiteral("TxtTelefono")),
             QStringLiteral("4215678"));

    s.showSubTab(1);
    s.clickButton(QStringLiteral("OptTipoCont(1)"));
    // Reset after the click so that only the typing can set the flag again.
    s.state().AlgunCambio = false;
    FieldEdit *legalBasis = s.field(QStringLiteral("TxtBaseLegal"));
    legalBasis->setFocus();
    // Upper-cased, with the space and the period dropped but the dash kept: "ley 27-037." becomes
    // "LEY27-037".
    QTest::keyClicks(legalBasis, QStringLiteral("ley 27-037."));
    QCOMPARE(legalBasis->text(), QStringLiteral("LEY27-037"));
    // An edit of the legal basis alone is a change to save.
    QVERIFY(s.state().AlgunCambio);

    // Tab 5 then SSTab4 page 0 show the partners' page that holds TxtNombreA.
    s.clickTab(TabControl::SSTab1, 5);
    s.clickTab(TabControl::SSTab4, 0);
    FieldEdit *surnames = s.field(QStringLiteral("TxtNombreA"));
    surnames->setFocus();
    // Typed as a keyboard gives them, accented letters included.
    for (QChar c : QStringLiteral("Núñez-Peña")) {
        // Each character is sent as its own press carrying the character as event text, so the
        // filter sees the accented letters; "Núñez-Peña" becomes "NUNEZPENA".
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(surnames, &press);
    }
    QCOMPARE(surnames->text(), QStringLiteral("NUNEZPENA"));
}

// Enter on an empty TxtNumOrdenF2119 keeps the focus there, while Enter on an empty TxtBaseLegal
// moves it away; neither field gains text.
void tst_IdentificationWidgets::enterMovesOnOrStays()
{
    Screen s;
    QVERIFY(s.active());
    s.pickContributor("20102938471");
    s.showSubTab(1);
    s.clickButton(QStringLiteral("OptTipoCont(1)"));
    FieldEdit *order = s.field(QStringLiteral("TxtNumOrdenF2119"));
    order->setFocus();
    QTRY_VERIFY(order->hasFocus());
    QTest::keyClick(order, Qt::Key_Return);
    QCoreApplication::processEvents();
    QVERIFY(order->hasFocus());
    QCOMPARE(order->text(), QString());

    FieldEdit *legalBasis = s.field(QStringLiteral("TxtBaseLegal"));
    legalBasis->setFocus();
    QTRY_VERIFY(legalBasis->hasFocus());
    QTest::keyClick(legalBasis, Qt::Key_Return);
    QTRY_VERIFY(!legalBasis->hasFocus());
    QCOMPARE(legalBasis->text(), QString());
}

void tst_IdentificationWidgets::enterInAPartnerListMovesOn()
{
    Screen s;
    QVERIFY(s.active());
    s.pickContributor("20102938471");
    s.answerAmazonNo();
    s.clickTab(TabControl::SSTab1, 5);
    s.clickTab(TabControl::SSTab4, 1);
    // Enter on row 2's partner type list moves the focus to that row's names field.
    auto *type = s.widget<QComboBox>(IC::partnerType(2));
    type->setFocus();
    QTRY_VERIFY(type->hasFocus());
    QTest::keyClick(type, Qt::Key_Return);
    QTRY_VERIFY(s.field(IC::names(2))->hasFocus());

    // A company's document type is locked on the RUC; Enter still moves on.
    ItemList &types = *s.form.rules().controls().list(IC::partnerType(2));
    for (int i = 0; i < types.count(); ++i) {
        // Type "02" is chosen through the widget's activated signal, which locks row 2's document
        // type on the RUC.
        if (types.item(i).startsWith(u"02"))
            emit type->activated(i);
    }
    auto *document = s.widget<QComboBox>(IC::documentType(2));
    QVERIFY(s.form.rules().controls().isLocked(IC::documentType(2)));
    const int chosen = document->currentIndex();
    document->setFocus();
    QTRY_VERIFY(document->hasFocus());
    QTest::keyClick(document, Qt::Key_Return);
    QTRY_VERIFY(!document->hasFocus());
    QCOMPARE(document->currentIndex(), chosen);
}

// A right click on TxtTelefono empties the clipboard; on TxtBaseLegal it leaves "999" in place.
void tst_IdentificationWidgets::rightButtonEmptiesClipboardWhereItShould()
{
    Screen s;
    QVERIFY(s.active());
    s.pickContributor("20102938471");
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("999"));
    QTest::mouseClick(s.field(QStringLiteral("TxtTelefono")), Qt::RightButton);
    QCOMPARE(clipboard->text(), QString());

    s.showSubTab(1);
    s.clickButton(QStringLiteral("OptTipoCont(1)"));
    clipboard->setText(QStringLiteral("999"));
    QTest::mouseClick(s.field(QStringLiteral("TxtBaseLegal")), Qt::RightButton);
    QCOMPARE(clipboard->text(), QStringLiteral("999"));
    // No field offers a menu to paste from.
    QCOMPARE(s.field(QStringLiteral("TxtBaseLegal"))->contextMenuPolicy(), Qt::NoContextMenu);
}

// Choosing type "04" on row 1 closes its document list and number box 250, opens the country list
// filled with 12 items and closes the birth date.
void tst_IdentificationWidgets::partnerTypeThroughTheList()
{
    Screen s;
    QVERIFY(s.active());
    s.pickContributor("20102938471");
    s.answerAmazonNo();
    s.clickTab(TabControl::SSTab1, 5);
    s.clickTab(TabControl::SSTab4, 1);
    auto *type = s.widget<QComboBox>(IC::partnerType(1));
    auto *document = s.widget<QComboBox>(IC::documentType(1));
    auto *country = s.widget<QComboBox>(IC::country(1));
    ItemList &types = *s.form.rules().controls().list(IC::partnerType(1));
    int company = -1;
    for (int i = 0; i < types.count(); ++i) {
        if (types.item(i).startsWith(u"04"))
            company = i;
    }
    // Greater than 0, not just found, so the item picked is never the first one.
    QVERIFY(company > 0);
    emit type->activated(company);

    QVERIFY(!document->isEnabled());
    QVERIFY(country->isEnabled());
    QCOMPARE(country->count(), 12);
    QVERIFY(!s.form.rules().model().boxes().isEnabled(250));
    QVERIFY(!s.field(IC::birthDate(1))->isEnabled());
}

// Typed from the start of the masked date box, the digits fill the mask as "01/06/1990"; against
// the fixed 15/03/2002 the partner is 11, so the under-age notice shows.
void tst_IdentificationWidgets::underAgeTypedInTheDateBox()
{
    Screen s;
    QVERIFY(s.active());
    s.pickContributor("20102938471");
    s.answerAmazonNo();
    s.clickTab(TabControl::SSTab1, 5);
    s.clickTab(TabControl::SSTab4, 1);
    s.workspace.messages.shown.clear();
    FieldEdit *birth = s.field(IC::birthDate(2));
    birth->setFocus();
    // Puts the cursor at the first slot so the eight digits fill the mask from its start.
    birth->home(false);
    QTest::keyClicks(birth, QStringLiteral("01061990"));
    QCOMPARE(birth->fieldText(), QStringLiteral("01/06/1990"));
    QCOMPARE(s.messages(), QStringList{"El socio que está registrando es menor de edad"});
}

// QTEST_MAIN because real widgets need a QApplication, unlike the GUI-less runs of the rule tests.
QTEST_MAIN(tst_IdentificationWidgets)
#include "tst_identificationwidgets.moc"
