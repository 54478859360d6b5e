/*
 * Checks, row by row, which save check refuses a declaration first and what the form shows
 * afterwards. Each row opens a new or stored declaration through FormFixture and applies its
 * steps. It then puts both tab controls and frame1(5) into known states and clears the recorded
 * messages and view events. Finally it compares SaveChecks::firstRefusal with ValidaGrabacion,
 * which must agree: a check number of 0 means no refusal, no message and the busy flag left on.
 * The resets come after the steps and just before the checks, so every tab, frame, focus or
 * message compared comes from the check itself.
 */
#include "formfixture.h"
#include "savechecks.h"

#include <QTest>

namespace {

// Chooses the item of a list whose text begins with the code.
void choose(FormFixture &f, const QString &list, const QString &code)
{
    // The first item whose text starts with the code wins, so "06" picks the first item beginning
    // with those two characters. When nothing matches, QFAIL records the failure and leaves
    // choose.
    ItemList &items = *f.form.controls().list(list);
    for (int i = 0; i < items.count(); ++i) {
        if (items.item(i).startsWith(code)) {
            items.setCurrentIndex(i);
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no item %1 in %2").arg(code, list)));
}

// Steps written as "what=value": "box 250=123" writes a box, "field
// MaskEdBox1=15/06/1980" a field of the form, "list CmbTipDoc245=06" chooses
// a list item by its code, "scroll=2" moves the partners' scroll bar,
// "ruc=<index>" picks a contributor of a new declaration.
void apply(FormFixture &f, const QStringList &steps)
{
    for (const QString &step : steps) {
        // With no '=' in a step, indexOf gives -1, so both what and value become the whole step.
        const qsizetype eq = step.indexOf(u'=');
        const QString what = step.left(eq);
        const QString value = step.mid(eq + 1);
        // The prefix lengths decide what follows: "box 250" gives mid(4) = "250", which becomes
        // box 250; "field " strips 6 characters and "list " strips 5.
        if (what.startsWith(u"box "))
            f.form.model().setText(what.mid(4).toInt(), value);
        else if (what.startsWith(u"field "))
            f.form.controls().setText(what.mid(6), value);
        else if (what.startsWith(u"list "))
            choose(f, what.mid(5), value);
        else if (what == u"scroll")
            f.form.controls().setValue(QStringLiteral("HScrollSocios"), value.toInt());
        else if (what == u"ruc")
            f.form.controls().list(QStringLiteral("CmbRuc"))->setCurrentIndex(value.toInt());
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
}

// Walks the recorded view events from the newest back, so the latest "focus <name>" wins; with
// none it gives an empty string, which is what the focus column expects when nothing was focused.
QString lastFocus(const QStringList &events)
{
    // The index is signed, so an empty list skips the loop, because size() - 1 is -1.
    for (qsizetype i = events.size() - 1; i >= 0; --i)
        if (events.at(i).startsWith(u"focus "))
            return events.at(i).mid(6);
    return QString();
}

// These are compared word for word with the text the sink recorded, accents and final period
// included.
const char *const NoContributor = "Debe seleccionar un Contribuyente.";
const char *const Exists = "La declaración que desea registrar ya existe, elija la opción "
                           "modificar declaración o elija otro contribuyente.";
const char *const BadDate = "La Fecha no es Válida.";
const char *const Joined = "La Fecha en que se constituye como socio no puede ser menor que la "
                           "fecha de nacimiento.";
const char *const BadRuc = "El RUC no es Válido.";
const char *const OwnRuc = "El RUC no puede ser igual al RUC del Contribuyente.";
const char *const BadDni = "El DNI o LE debe ser de 8 digitos.";
const char *const SameRuc = "Los RUC de los principales beneficiarios deben ser distintos.";
const char *const Investment =
    "La casilla 230 no puede ser menor que la suma de las casillas 234 y 235.";

} // namespace

// Each slot builds its own FormFixture, so no database or form state passes between rows.
class TestSaveChecks : public QObject
{
    Q_OBJECT

  private slots:
    void firstRefusal_data();
    void firstRefusal();
    void aStoredDeclarationPasses();
    void documentTypesUnreadable();
};

void TestSaveChecks::firstRefusal_data()
{
    QTest::addColumn<bool>("isNew");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("check");
    QTest::addColumn<QString>("message");
    // The "untouched" values are the ones firstRefusal sets before running the checks, so a row
    // that expects them says the check moved neither tab.
    QTest::addColumn<int>("tab1");        // SSTab1 after the check; 2 when untouched
    QTest::addColumn<int>("tab4");        // SSTab4 after the check; 3 when untouched
    QTest::addColumn<bool>("frameShown"); // frame1(5), hidden before the check
    QTest::addColumn<QString>("focus");   // the entry focused, empty when none

    const QStringList none;
    // New declarations only: check 1 wants a contributor picked, check 2 refuses one that already
    // has a declaration, and both move focus back to CmbRuc.
    QTest::addRow("new declaration without contributor")
        << true << none << 1 << NoContributor << 0 << 3 << false << "CmbRuc";
    QTest::addRow("new declaration of a declared contributor")
        << true << QStringList{"ruc=3"} << 2 << Exists << 0 << 3 << false << "CmbRuc";
    QTest::addRow("new declaration with its contributor")
        << true << QStringList{"ruc=1"} << 0 << "" << 2 << 3 << false << "";
    QTest::addRow("agrarian date typed in part")
        << false << QStringList{"field MkePeriodo=15/__/2001"} << 3 << BadDate << 0 << 3 << false
        << "MkePeriodo";
    QTest::addRow("agrarian date out of 2001")
        << false << QStringList{"field MkePeriodo=15/06/2002"} << 3 << BadDate << 0 << 3 << false
        << "MkePeriodo";
    QTest::addRow("agrarian date that is no calendar day")
        << false << QStringList{"field MkePeriodo=30/02/2001"} << 3 << BadDate << 0 << 3 << false
        << "MkePeriodo";
    QTest::addRow("agrarian date of 2001")
        << false << QStringList{"field MkePeriodo=31/12/2001"} << 0 << "" << 2 << 3 << false << "";
    QTest::addRow("first birth date wrong") << false << QStringList{"field MaskEdBox1=32/01/1960"}
                                            << 4 << BadDate << 5 << 1 << false << "MaskEdBox1";
    QTest::addRow("birth date before 1850") << false << QStringList{"field MaskEdBox3=31/12/1849"}
                                            << 6 << BadDate << 5 << 1 << false << "MaskEdBox3";
    QTest::addRow("last joining date in the future")
        << false << QStringList{"field MaskEdBox10=01/01/2099"} << 13 << BadDate << 5 << 1 << false
        << "MaskEdBox10";
    // A partner may join on the day of birth (check 0) but not the day before (check 14), so the
    // comparison lets the two dates be equal.
    QTest::addRow("joined the day before birth")
        << false << QStringList{"field MaskEdBox1=15/06/1980", "field MaskEdBox6=14/06/1980"} << 14
        << Joined << 5 << 3 << false << "";
    QTest::addRow("joined on the day of birth")
        << false << QStringList{"field MaskEdBox1=15/06/1980", "field MaskEdBox6=15/06/1980"} << 0
        << "" << 2 << 3 << false << "";
    QTest::addRow("birth date without joining date")
        << false << QStringList{"field MaskEdBox2=15/06/1980", "field MaskEdBox7=__/__/____"} << 0
        << "" << 2 << 3 << false << "";
    QTest::addRow("partner 1 with a wrong RUC")
        << false << QStringList{"list CmbTipDoc245=06", "box 250=20451872364"} << 19 << BadRuc << 5
        << 1 << true << "250";
    QTest::addRow("partner 1 with the declarant's RUC")
        << false << QStringList{"list CmbTipDoc245=06", "box 250=20451872363"} << 20 << OwnRuc << 5
        << 1 << true << "250";
    QTest::addRow("partner 1 with a seven-digit DNI")
        << false << QStringList{"box 250=1234567"} << 21 << BadDni << 5 << 1 << true << "250";
    // The blank makes the number nine characters long, so it fails the eight-digit rule just like
    // a seven-digit DNI.
    QTest::addRow("partner 1 DNI with a trailing blank")
        << false << QStringList{"box 250=12345678 "} << 21 << BadDni << 5 << 1 << true << "250";
    QTest::addRow("partner 2 with a RUC and an empty number")
        << false << QStringList{"box 251="} << 0 << "" << 2 << 3 << false << "";
    QTest::addRow("partner 3 with a DNI and an empty number")
        << false << QStringList{"list CmbTipDoc247=01"} << 27 << BadDni << 5 << 1 << true << "252";
    // After scroll=2 the refusal still comes as check 25, but the expected focus is empty: no
    // entry of that partner gets focus.
    QTest::addRow("partner 3 with a wrong RUC while other columns show")
        << false << QStringList{"list CmbTipDoc247=06", "box 252=123", "scroll=2"} << 25 << BadRuc
        << 5 << 1 << true << "";
    QTest::addRow("partner without document type")
        << false << QStringList{"box 253=abc"} << 0 << "" << 2 << 3 << false << "";
    QTest::addRow("beneficiary 1 with a wrong RUC")
        << false << QStringList{"box 231=20451872364"} << 34 << BadRuc << 5 << 0 << true << "231";
    QTest::addRow("beneficiary 1 is the declarant")
        << false << QStringList{"box 231=20451872363"} << 35 << OwnRuc << 5 << 0 << true << "231";
    QTest::addRow("beneficiary 2 with a wrong RUC")
        << false << QStringList{"box 232=1234"} << 36 << BadRuc << 5 << 0 << true << "232";
    QTest::addRow("beneficiary 2 is the declarant")
        << false << QStringList{"box 232=20451872363"} << 37 << OwnRuc << 5 << 0 << true << "232";
    QTest::addRow("both beneficiaries the same")
        << false << QStringList{"box 231=20511122237", "box 232=20511122237"} << 38 << SameRuc << 5
        << 0 << true << "231";
    // An empty box 230 counts as below 10 from box 234, so it is refused.
    QTest::addRow("investment above an empty box 230")
        << false << QStringList{"box 234=10"} << 39 << Investment << 5 << 0 << false << "230";
    // 60 + 41 = 101 is above 100 and is refused; in the next row 60 + 40 = 100 equals it and
    // passes.
    QTest::addRow("investment of 234 and 235 above 230")
        << false << QStringList{"box 230=100", "box 234=60", "box 235=41"} << 39 << Investment << 5
        << 0 << false << "230";
    QTest::addRow("investment equal to 230")
        << false << QStringList{"box 230=100", "box 234=60", "box 235=40"} << 0 << "" << 2 << 3
        << false << "";
    // "(5)" is a negative amount: -5 is below the empty 234 and 235, so check 39 refuses even
    // without any investment.
    QTest::addRow("negative 230 without investment")
        << false << QStringList{"box 230=(5)"} << 39 << Investment << 5 << 0 << false << "230";
    QTest::addRow("accountant with a wrong RUC")
        << false << QStringList{"box 208=10076543212"} << 40 << BadRuc << 5 << 0 << true << "208";
    QTest::addRow("accountant is the declarant")
        << false << QStringList{"box 208=20451872363"} << 41 << OwnRuc << 5 << 0 << true << "208";
    QTest::addRow("representative with a RUC that is wrong")
        << false << QStringList{"list cboTipDocRepLegal=06", "box 226=20451872364"} << 42 << BadRuc
        << 5 << 0 << true << "226";
    QTest::addRow("representative with a DNI that is the declarant's RUC")
        << false << QStringList{"box 226=20451872363"} << 43 << OwnRuc << 5 << 0 << true << "226";
    // A four-digit DNI for the representative passes here, so the eight-digit rule is not applied
    // to this entry.
    QTest::addRow("representative with a DNI that is no RUC")
        << false << QStringList{"box 226=1234"} << 0 << "" << 2 << 3 << false << "";
    // Box 208 alone would be refused as check 40, but the bad month in MaskEdBox5 wins as check 8,
    // so the date checks run before the RUC checks.
    QTest::addRow("the date comes before the RUCs")
        << false << QStringList{"box 208=1", "field MaskEdBox5=01/13/1990"} << 8 << BadDate << 5
        << 1 << false << "MaskEdBox5";
}

void TestSaveChecks::firstRefusal()
{
    QFETCH(bool, isNew);
    QFETCH(QStringList, steps);
    QFETCH(int, check);
    QFETCH(QString, message);
    QFETCH(int, tab1);
    QFETCH(int, tab4);
    QFETCH(bool, frameShown);
    QFETCH(QString, focus);

    FormFixture f;
    // Fixing today at 20/03/2002 keeps the "future" and "out of 2001" rows independent of the
    // clock.
    f.form.setToday([] { return QDate(2002, 3, 20); });
    if (isNew)
        f.openNew();
    else
        f.openSaved();
    apply(f, steps);
    // Set after the steps, because a step may itself change tabs or show the frame.
    f.form.model().setTab(TabControl::SSTab1, 2);
    f.form.model().setTab(TabControl::SSTab4, 3);
    f.form.controls().setVisible(QStringLiteral("frame1(5)"), false);
    // Cleared only now, so messages and focus events caused by opening the form or by the steps
    // are not counted.
    f.workspace.messages.shown.clear();
    f.view.events.clear();

    SaveChecks checks(f.form.model(), f.form.validationView(), f.form.today());
    const std::optional<SaveChecks::Refusal> refusal = checks.firstRefusal();
    // firstRefusal is side-effect free for these comparisons; ValidaGrabacion below is the call
    // that shows the message and moves the focus.
    QCOMPARE(refusal ? refusal->check : 0, check);

    // Busy is switched on first, so a refusal has to switch it off and a pass has to leave it on.
    f.session.busy->setBusy(true);
    QCOMPARE(checks.ValidaGrabacion(), check == 0);
    if (check == 0) {
        QVERIFY(f.workspace.messages.shown.isEmpty());
        QVERIFY(f.workspace.busy.busy);
    } else {
        QCOMPARE(f.workspace.messages.shown.size(), 1);
        QCOMPARE(f.workspace.messages.lastText(), message);
        QCOMPARE(f.workspace.messages.shown.last().icon, MessageSink::Icon::Critical);
        QCOMPARE(f.workspace.messages.shown.last().title, DeclarationForm::caption());
        QVERIFY(!f.workspace.busy.busy);
    }
    QCOMPARE(f.form.state().currentTab(TabControl::SSTab1), tab1);
    QCOMPARE(f.form.state().currentTab(TabControl::SSTab4), tab4);
    QCOMPARE(f.form.controls().isVisible(QStringLiteral("frame1(5)")), frameShown);
    QCOMPARE(lastFocus(f.view.events), focus);
}

void TestSaveChecks::aStoredDeclarationPasses()
{
    // In modify mode the contributor checks never apply, whatever the
    // contributor list holds.
    FormFixture f;
    f.openSaved();
    QVERIFY(f.form.controls().list(QStringLiteral("CmbRuc"))->currentText().isEmpty());
    // Here SaveChecks is built without a today function, and it still passes although CmbRuc shows
    // no contributor.
    QVERIFY(!SaveChecks(f.form.model(), f.form.validationView()).firstRefusal());
}

// With box 231 holding a RUC and PARAM renamed, firstRefusal gives a refusal with an error in e,
// and ValidaGrabacion shows the SQL error dialog instead of a check message.
void TestSaveChecks::documentTypesUnreadable()
{
    FormFixture f;
    f.openSaved();
    f.form.model().setText(231, QStringLiteral("20511122237"));
    QVERIFY_DB(f.session.gdbBase.exec(QStringLiteral("ALTER TABLE PARAM RENAME TO PARAM_GONE")));
    SaveChecks checks(f.form.model(), f.form.validationView());
    DbError e;
    const std::optional<SaveChecks::Refusal> refusal = checks.firstRefusal(&e);
    QVERIFY(refusal);
    QVERIFY(e.isError());
    QVERIFY(!checks.ValidaGrabacion());
    QCOMPARE(f.workspace.messages.shown.last().title,
             QStringLiteral("Error al Ejecutar Sentencia SQL"));
    QVERIFY(f.workspace.messages.lastText().startsWith(QStringLiteral("Error Número : ")));
}

// No window is needed, since the fixture records focus and messages instead of showing them.
QTEST_GUILESS_MAIN(TestSaveChecks)
#include "tst_savechecks.moc"
