/*
 * Drives the identification tab through the fixture's clicks on its answer pairs and checks what
 * each answer does to controls, session values, box 113, the Amazon page, the formulas run and the
 * messages shown. The table-driven `effects` test reads each expectation as "<name> <what>". It
 * first sets the form to the opposite of every expectation and clears the change flag and the
 * messages. Then it clicks once and checks each expectation back, so an effect that never happens
 * cannot pass by matching the start state. The other slots each follow one behaviour across
 * several clicks: the flag that mirrors the button, the order of formula runs, the Amazon page,
 * the rate, box 113, the location code and button, the agrarian date, the rectifying reminder, and
 * clicking an already selected button.
 */
#include "identificationfixture.h"

#include <QTest>

namespace {

// Text boxes that the Amazon answers switch and empty together with kRegistryLabels; combined with
// `with` to build whole expectation groups.
const QStringList kRegistryBoxes = {"TxtOfReg", "TxtFicha", "TxtFolio", "TxtAsiento",
                                    "TxtActFijAmazonia"};
const QStringList kRegistryLabels = {"Label1(14)", "Label1(20)", "Label1(18)", "Label1(19)",
                                     "Label1(22)", "Label1(24)", "Label1(23)"};

// Appends " " + suffix to every control name, so with({"Frame12", "Frame14"}, "on") gives
// {"Frame12 on", "Frame14 on"}; an empty input gives an empty list.
QStringList with(const QStringList &controls, const QString &suffix)
{
    QStringList list;
    for (const QString &c : controls)
        list << c + u' ' + suffix;
    return list;
}

} // namespace

// Each answer of the identification tab, clicked on a form primed so that
// every expected effect shows: a control expected enabled starts disabled, a
// text expected emptied starts filled, and so on.
class tst_AnswerEffects : public QObject
{
    Q_OBJECT

  private slots:
    void effects_data();
    void effects();
    void flagFollowsButton_data();
    void flagFollowsButton();
    void formulasAfterAnswer_data();
    void formulasAfterAnswer();
    void amazonPageBackOnlyAfterAllThreeNo();
    void notDomiciledKeepsRateDomiciledSetsHundred();
    void box113EmptiedUnderAgreement_data();
    void box113EmptiedUnderAgreement();
    void zoneSwitchEmptiesLocation();
    void locationButtonFollowsZone();
    void locatedInAmazonNoKeepsRegime();
    void agrarianDate_data();
    void agrarianDate();
    void agrarianNoResetsDate();
    void rectifyingReminder();
    void clickOnSelectedButtonRunsAgain();
};

// Each row gives a control, the button index clicked (the row names pair 0 with No and 1 with Si)
// and expectations. A plain control name takes on, off, kept-off, empty, kept, none, "buttons on"
// or "buttons off". Special names are tasa, ubigeo, 113, date, amazon, changed, unchanged and
// reminder, whose meanings `effects` defines.
void tst_AnswerEffects::effects_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("expected");

    // Regime controls reused by both domicile rows, which switch the same labels, frames and
    // question buttons in opposite directions.
    const QStringList regimeLabels = {"Label1(4)", "Label1(6)", "Label1(7)", "Label10",
                                      "lblCE(0)",  "lblCE(1)",  "lblCE(2)"};
    const QStringList regimeFrames = {"Frame12", "Frame14", "Frame15"};
    const QStringList regimeQuestions = {"OptTipoCont", "OptConvEstab", "OptAgraria"};

    // Rectifying answers only mark the form changed; Si also expects exactly one reminder message.
    QTest::addRow("rectifying No") << "OptRectifica" << 0 << QStringList{"changed"};
    QTest::addRow("rectifying Si") << "OptRectifica" << 1 << QStringList{"changed", "reminder"};

    // Answering not domiciled expects the three regime questions cleared and locked. It also
    // expects the effects each of them shows when answered No, which is why the tail repeats the
    // "exonerated No", "agreement No" and "agrarian No" rows.
    QTest::addRow("not domiciled")
        << "OptDomiciliado" << 0
        << (QStringList{"amazon hidden", "tasa kept"} + with(regimeFrames, "off") +
            with(regimeQuestions, "none") + with(regimeQuestions, "buttons off") +
            with(regimeLabels, "off") +
            // What "No" to the three regime questions does on the way.
            QStringList{"Label1(28) off", "Label1(15) off", "TxtBaseLegal off",
                        "TxtBaseLegal empty", "TxtNumOrdenF2119 off", "TxtNumOrdenF2119 empty",
                        "TxtNumOrdenF2305 off", "TxtNumOrdenF2305 empty", "Label1(5) off",
                        "Label1(9) off", "MkePeriodo off", "date reset"});
    // "unchanged" here means the domiciled answer does not set the change flag, while it sets the
    // rate to 100 and reopens the regime controls.
    QTest::addRow("domiciled") << "OptDomiciliado" << 1
                               << (QStringList{"tasa 100", "amazon shown", "unchanged"} +
                                   with(regimeFrames, "on") + with(regimeLabels, "on") +
                                   with(regimeQuestions, "buttons on"));

    QTest::addRow("exonerated No") << "OptTipoCont" << 0
                                   << QStringList{"Label1(28) off",
                                                  "Label1(15) off",
                                                  "TxtBaseLegal off",
                                                  "TxtBaseLegal empty",
                                                  "TxtNumOrdenF2119 off",
                                                  "TxtNumOrdenF2119 empty",
                                                  "amazon shown",
                                                  "changed",
                                                  "113 kept"};
    // "TxtBaseLegal kept" checks that opening the box leaves its primed text alone; "tasa kept"
    // checks that this answer does not write the rate.
    QTest::addRow("exonerated Si")
        << "OptTipoCont" << 1
        << QStringList{"Label1(28) on",       "TxtBaseLegal on", "Label1(15) on",
                       "TxtNumOrdenF2119 on", "amazon hidden",   "changed",
                       "TxtBaseLegal kept",   "tasa kept"};

    QTest::addRow("agreement No") << "OptConvEstab" << 0
                                  << QStringList{"TxtNumOrdenF2305 off", "TxtNumOrdenF2305 empty",
                                                 "Label1(5) off", "amazon shown", "changed"};
    // Agreement Si empties box 113, which is primed with "500". The other regime answers are never
    // primed, so exoneration stays unanswered, which `box113EmptiedUnderAgreement` shows still
    // empties the box.
    QTest::addRow("agreement Si") << "OptConvEstab" << 1 << QStringList{"tasa 100",
                                                                        "TxtNumOrdenF2305 on",
                                                                        "Label1(5) on",
                                                                        "amazon hidden",
                                                                        "113 empty",
                                                                        "changed",
                                                                        "TxtNumOrdenF2305 kept"};

    QTest::addRow("agrarian No") << "OptAgraria" << 0
                                 << QStringList{"Label1(9) off", "MkePeriodo off", "date reset",
                                                "amazon shown", "changed"};
    QTest::addRow("agrarian Si") << "OptAgraria" << 1
                                 << QStringList{"Label1(9) on", "MkePeriodo on", "date kept",
                                                "amazon hidden", "changed"};

    // Law No and Law Si open opposite frames, yet both leave the zone pair unanswered with its
    // buttons off and CmdZona1 off, and both empty the location code.
    QTest::addRow("amazon law No")
        << "OptLeyAmazonia" << 0
        << (QStringList{"Frame21 on", "Label1(17) on", "OptUbicAmazonia buttons on", "ubigeo empty",
                        "Frame20 off", "Frame28 off", "Frame22 off", "Frame23 off",
                        "Label1(13) off", "OptDomFiscal none", "OptDomFiscal buttons off",
                        "OptZona none", "OptZona buttons off", "CmdZona1 off", "changed"} +
            with(kRegistryLabels, "off") + with(kRegistryBoxes, "off") +
            with(kRegistryBoxes, "empty"));
    QTest::addRow("amazon law Si")
        << "OptLeyAmazonia" << 1
        << (QStringList{"Frame21 off", "Label1(17) off", "OptUbicAmazonia none",
                        "OptUbicAmazonia buttons off", "Frame20 on", "Frame28 on", "Frame22 on",
                        "Frame23 on", "Label1(13) on", "OptDomFiscal none",
                        "OptDomFiscal buttons on", "OptZona none", "OptZona buttons off",
                        "CmdZona1 off", "ubigeo empty", "changed"} +
            with(kRegistryLabels, "on") + with(kRegistryBoxes, "on") +
            with(kRegistryBoxes, "kept"));

    // "Frame20 kept-off" primes the frame disabled and checks that No leaves it so; No only
    // reopens the law question and keeps the location code.
    QTest::addRow("located in the amazon No")
        << "OptUbicAmazonia" << 0
        << QStringList{"OptLeyAmazonia buttons on", "Label1(12) on", "Frame19 on", "changed",
                       "Frame20 kept-off",          "ubigeo kept"};
    QTest::addRow("located in the amazon Si")
        << "OptUbicAmazonia" << 1
        << (QStringList{"OptLeyAmazonia none", "OptLeyAmazonia buttons off", "Label1(12) off",
                        "Frame19 off", "Frame20 on", "Frame28 on", "Frame22 on", "Frame23 on",
                        "Label1(13) on", "OptDomFiscal none", "OptDomFiscal buttons on",
                        "OptZona none", "OptZona buttons off", "CmdZona1 off", "ubigeo empty",
                        "changed"} +
            with(kRegistryLabels, "on") + with(kRegistryBoxes, "on") +
            with(kRegistryBoxes, "kept"));

    // Fiscal domicile No closes and empties the registry boxes and the zone controls; Si opens
    // them, enables the zone buttons and keeps the code.
    QTest::addRow("fiscal domicile No")
        << "OptDomFiscal" << 0
        << (QStringList{"ubigeo empty", "Frame22 off", "Frame23 off", "Label1(13) off",
                        "OptZona none", "OptZona buttons off", "CmdZona1 off", "changed"} +
            with(kRegistryLabels, "off") + with(kRegistryBoxes, "off") +
            with(kRegistryBoxes, "empty"));
    QTest::addRow("fiscal domicile Si")
        << "OptDomFiscal" << 1
        << (QStringList{"Frame22 on", "Frame23 on", "Label1(13) on", "OptZona none",
                        "OptZona buttons on", "CmdZona1 off", "changed", "ubigeo kept"} +
            with(kRegistryLabels, "on") + with(kRegistryBoxes, "on") +
            with(kRegistryBoxes, "kept"));

    // With no zone chosen before, picking either zone enables CmdZona1 without marking a change
    // and keeps the code; `zoneSwitchEmptiesLocation` covers a later switch.
    QTest::addRow("zone 1") << "OptZona" << 0
                            << QStringList{"CmdZona1 on", "unchanged", "ubigeo kept"};
    QTest::addRow("zone 2") << "OptZona" << 1
                            << QStringList{"CmdZona1 on", "unchanged", "ubigeo kept"};
}

void tst_AnswerEffects::effects()
{
    QFETCH(QString, control);
    QFETCH(int, index);
    QFETCH(QStringList, expected);
    // The model is given the log's formulas, so the boxes whose formulas run are recorded in
    // log.calls (compared in formulasAfterAnswer) instead of the real tax formulas being used.
    FormulaLog log;
    IdentificationFixture f;
    f.model.setFormulas(log.formulas());
    FormState &s = f.state();
    FormControls &c = f.controls();

    // Prime every expectation's opposite, so that each effect shows.
    const auto textual = [](const QString &name) {
        return IdentificationControls::isTextBox(name);
    };
    // Priming pass. Each expectation splits at its first space, so "OptZona buttons off" gives
    // name "OptZona" and what "buttons off". Single words such as "changed" leave what empty and
    // match no priming branch.
    for (const QString &e : expected) {
        const QStringList w = e.split(u' ');
        const QString name = w.first();
        const QString what = w.mid(1).join(u' ');
        // A sentinel rate, so "tasa 100" shows the answer wrote it and "tasa kept" shows it did
        // not.
        if (name == u"tasa") {
            f.session().gsTasa = QStringLiteral("kept");
        } else if (what == u"on") {
            c.setEnabled(name, false);
            if (textual(name))
                c.setBackColor(name, BoxColor::LightGrey);
        } else if (what == u"off" || what == u"kept-off") {
            c.setEnabled(name, what == u"off");
            if (textual(name))
                c.setBackColor(name, BoxColor::White);
        } else if (what == u"empty" || what == u"kept") {
            if (name == u"ubigeo")
                c.setText(QStringLiteral("TxtUbigeo"), QStringLiteral("160101"));
            else if (name == u"113")
                f.model.setText(113, QStringLiteral("500"));
            else if (name == u"date")
                c.setText(QStringLiteral("MkePeriodo"), QStringLiteral("15/06/2001"));
            else
                c.setText(name, QStringLiteral("ABC"));
        } else if (what == u"reset") {
            // A filled date, so a reset back to the empty mask shows.
            c.setText(QStringLiteral("MkePeriodo"), QStringLiteral("15/06/2001"));
        } else if (what == u"none") {
            // Index 0 counts as an answer, so a row expecting "none" sees the click clear the
            // pair.
            f.pair(name).selected = 0;
        } else if (what == u"buttons on" || what == u"buttons off") {
            // Both buttons of the pair start in the opposite state to the expectation.
            c.setEnabled(name + QStringLiteral("(0)"), what == u"buttons off");
            c.setEnabled(name + QStringLiteral("(1)"), what == u"buttons off");
        } else if (name == u"amazon") {
            // Page 2 of SSTab2 starts in the opposite visibility. The answers below are the
            // combination under which `amazonPageBackOnlyAfterAllThreeNo` shows the page can
            // appear: domiciled, with all three regime questions at No.
            s.tabVisible[size_t(TabControl::SSTab2)][2] = what == u"hidden";
            // The regular answers, so that the page may show.
            s.OptDomiciliado.selected = 1;
            s.OptTipoCont.selected = 0;
            s.OptConvEstab.selected = 0;
            s.OptAgraria.selected = 0;
        }
    }
    // Priming itself may change state (setting TxtUbigeo or MkePeriodo is seen to update the
    // session or the change flag), so the flag, the regime strings and the messages are cleared
    // only after it. This lets the checks see the click alone.
    s.AlgunCambio = false;
    s.sExonerado.clear();
    s.sConvenio.clear();
    f.messages().shown.clear();

    f.click(control, index);

    // Prefix for failure messages, e.g. "OptZona(1): CmdZona1 on".
    const QString button = control + u'(' + QString::number(index) + u')';
    QCOMPARE(f.pair(control).selected, index);
    // Checking pass. The special names ubigeo, 113 and date come before the generic empty/kept
    // branch so that they are read from their own stores. "kept-off" only checks the control is
    // still disabled.
    for (const QString &e : expected) {
        const QStringList w = e.split(u' ');
        const QString name = w.first();
        const QString what = w.mid(1).join(u' ');
        const QString why = button + QStringLiteral(": ") + e;
        if (name == u"tasa") {
            QVERIFY2(f.session().gsTasa ==
                         (what == u"100" ? QStringLiteral("100") : QStringLiteral("kept")),
                     qPrintable(why));
        } else if (what == u"on" || what == u"off") {
            QVERIFY2(f.control(name).enabled == (what == u"on"), qPrintable(why));
            if (textual(name))
                QVERIFY2(f.control(name).backColor ==
                             (what == u"on" ? BoxColor::White : BoxColor::LightGrey),
                         qPrintable(why));
        } else if (what == u"kept-off") {
            QVERIFY2(!f.control(name).enabled, qPrintable(why));
        } else if (name == u"ubigeo") {
            // The location code must match in both the session and the TxtUbigeo box.
            const QString code = what == u"empty" ? QString() : QStringLiteral("160101");
            QVERIFY2(f.session().gsUbigeo == code, qPrintable(why));
            QVERIFY2(f.text(QStringLiteral("TxtUbigeo")) == code, qPrintable(why));
        } else if (name == u"113") {
            QVERIFY2(f.model.text(113) == (what == u"empty" ? QString() : QStringLiteral("500")),
                     qPrintable(why));
        } else if (name == u"date") {
            // A reset date shows the empty mask "__/__/____"; a kept one still shows the primed
            // date.
            QVERIFY2(f.text(QStringLiteral("MkePeriodo")) == (what == u"reset"
                                                                  ? QStringLiteral("__/__/____")
                                                                  : QStringLiteral("15/06/2001")),
                     qPrintable(why));
        } else if (what == u"empty" || what == u"kept") {
            QVERIFY2(f.text(name) == (what == u"empty" ? QString() : QStringLiteral("ABC")),
                     qPrintable(why));
        } else if (what == u"none") {
            QVERIFY2(!f.pair(name).answered(), qPrintable(why));
        } else if (what == u"buttons on" || what == u"buttons off") {
            const bool on = what == u"buttons on";
            QVERIFY2(f.control(name + QStringLiteral("(0)")).enabled == on, qPrintable(why));
            QVERIFY2(f.control(name + QStringLiteral("(1)")).enabled == on, qPrintable(why));
        } else if (name == u"amazon") {
            QVERIFY2(s.amazonTabVisible() == (what == u"shown"), qPrintable(why));
        } else if (name == u"changed") {
            QVERIFY2(s.AlgunCambio, qPrintable(why));
        } else if (name == u"unchanged") {
            QVERIFY2(!s.AlgunCambio, qPrintable(why));
        } else if (name == u"reminder") {
            QCOMPARE(f.messages().shown.size(), 1);
            QCOMPARE(f.messages().shown[0].text,
                     QStringLiteral("Recuerde que debe consignar información en todas las "
                                    "casillas inclusive aquellas que no está rectificando."));
            QCOMPARE(f.messages().shown[0].title, BoxModel::Caption);
            QCOMPARE(f.messages().shown[0].icon, MessageSink::Icon::Exclamation);
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown expectation ") + e));
        }
    }
    // Rows that do not expect the reminder must show no message at all.
    if (!expected.contains(QStringLiteral("reminder")))
        QVERIFY(f.messages().shown.isEmpty());
}

// One row per button of every question that DeclarationForm lists.
void tst_AnswerEffects::flagFollowsButton_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("index");
    for (DeclarationForm::Question q : DeclarationForm::questions()) {
        const QString name = DeclarationForm::optionName(q);
        QTest::addRow("%s(0)", qPrintable(name)) << name << 0;
        QTest::addRow("%s(1)", qPrintable(name)) << name << 1;
    }
}

void tst_AnswerEffects::flagFollowsButton()
{
    QFETCH(QString, control);
    QFETCH(int, index);
    FormulaLog log;
    IdentificationFixture f;
    f.model.setFormulas(log.formulas());
    // The flag starts at the other digit ("1" when clicking index 0), so the check below sees the
    // click write it.
    f.flag(control) = QString::number(1 - index);

    f.click(control, index);

    QCOMPARE(f.flag(control), QString::number(index));
}

// The boxes whose formulas run after each answer, in order: tax stands for 113, 152 and 153, and
// the agreement question runs 505 before them.
void tst_AnswerEffects::formulasAfterAnswer_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("formulas");
    const QStringList tax = {"113", "152", "153"};
    QTest::addRow("rectifying No") << "OptRectifica" << 0 << QStringList{};
    QTest::addRow("rectifying Si") << "OptRectifica" << 1 << QStringList{};
    QTest::addRow("agreement No") << "OptConvEstab" << 0 << (QStringList{"505"} + tax);
    QTest::addRow("agreement Si") << "OptConvEstab" << 1 << (QStringList{"505"} + tax);
    QTest::addRow("exonerated Si") << "OptTipoCont" << 1 << tax;
    QTest::addRow("agrarian Si") << "OptAgraria" << 1 << tax;
    QTest::addRow("domiciled") << "OptDomiciliado" << 1 << tax;
    QTest::addRow("amazon law Si") << "OptLeyAmazonia" << 1 << tax;
    QTest::addRow("located in the amazon No") << "OptUbicAmazonia" << 0 << tax;
    QTest::addRow("fiscal domicile Si") << "OptDomFiscal" << 1 << tax;
    QTest::addRow("zone 2") << "OptZona" << 1 << tax;
    // The three regime questions answered "No" on the way run theirs first.
    QTest::addRow("not domiciled")
        << "OptDomiciliado" << 0 << (tax + QStringList{"505"} + tax + tax + tax);
}

void tst_AnswerEffects::formulasAfterAnswer()
{
    QFETCH(QString, control);
    QFETCH(int, index);
    QFETCH(QStringList, formulas);
    FormulaLog log;
    IdentificationFixture f;
    f.model.setFormulas(log.formulas());

    f.click(control, index);

    // An exact list comparison, so the order and the number of repeated runs both matter.
    QCOMPARE(log.calls, formulas);
}

// The page hides on not domiciled and stays hidden after domiciled and after each regime No, until
// the third; the view must also have received the matching visibility event.
void tst_AnswerEffects::amazonPageBackOnlyAfterAllThreeNo()
{
    FormulaLog log;
    IdentificationFixture f;
    f.model.setFormulas(log.formulas());
    f.click(QStringLiteral("OptDomiciliado"), 0);
    QVERIFY(!f.state().amazonTabVisible());

    f.click(QStringLiteral("OptDomiciliado"), 1);
    QVERIFY(!f.state().amazonTabVisible());
    f.click(QStringLiteral("OptTipoCont"), 0);
    QVERIFY(!f.state().amazonTabVisible());
    f.click(QStringLiteral("OptConvEstab"), 0);
    QVERIFY(!f.state().amazonTabVisible());
    f.click(QStringLiteral("OptAgraria"), 0);
    QVERIFY(f.state().amazonTabVisible());
    QVERIFY(f.view.events.contains(QStringLiteral("visible SSTab2 2 1")));
}

void tst_AnswerEffects::notDomiciledKeepsRateDomiciledSetsHundred()
{
    // No formula log here, so the real formulas run: the 30 rate survives not domiciled, and
    // exonerated Si after domiciled leaves rate 100 and box 113 at "0".
    IdentificationFixture f;
    f.session().gsTasa = QStringLiteral("30");
    f.click(QStringLiteral("OptDomiciliado"), 0);
    QCOMPARE(f.session().gsTasa, QStringLiteral("30"));

    f.click(QStringLiteral("OptDomiciliado"), 1);
    f.click(QStringLiteral("OptTipoCont"), 1);
    QCOMPARE(f.session().gsTasa, QStringLiteral("100"));
    QCOMPARE(f.model.text(113), QStringLiteral("0"));
}

// Box 113 is emptied only when agreement ends up Si, exoneration is not Si, and no load is in
// progress; the two orders of answering are both covered.
void tst_AnswerEffects::box113EmptiedUnderAgreement_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("other");
    QTest::addColumn<int>("otherIndex");
    QTest::addColumn<bool>("loading");
    QTest::addColumn<bool>("emptied");
    QTest::addRow("agreement Si, not exonerated")
        << "OptConvEstab" << 1 << "OptTipoCont" << 0 << false << true;
    QTest::addRow("agreement Si, not exonerated, loading")
        << "OptConvEstab" << 1 << "OptTipoCont" << 0 << true << false;
    QTest::addRow("agreement Si, exonerated")
        << "OptConvEstab" << 1 << "OptTipoCont" << 1 << false << false;
    QTest::addRow("exoneration No, agreement Si")
        << "OptTipoCont" << 0 << "OptConvEstab" << 1 << false << true;
    QTest::addRow("exoneration No, agreement Si, loading")
        << "OptTipoCont" << 0 << "OptConvEstab" << 1 << true << false;
    QTest::addRow("exoneration No, agreement No")
        << "OptTipoCont" << 0 << "OptConvEstab" << 0 << false << false;
}

void tst_AnswerEffects::box113EmptiedUnderAgreement()
{
    QFETCH(QString, control);
    QFETCH(int, index);
    QFETCH(QString, other);
    QFETCH(int, otherIndex);
    QFETCH(bool, loading);
    QFETCH(bool, emptied);
    FormulaLog log;
    IdentificationFixture f;
    f.model.setFormulas(log.formulas());
    f.pair(other).selected = otherIndex;
    f.model.setText(113, QStringLiteral("1,200"));
    // bCargando marks a load; during one the emptying must not happen.
    f.state().bCargando = loading;

    f.click(control, index);

    QCOMPARE(f.model.text(113), emptied ? QString() : QStringLiteral("1,200"));
}

void tst_AnswerEffects::zoneSwitchEmptiesLocation()
{
    FormulaLog log;
    IdentificationFixture f;
    f.model.setFormulas(log.formulas());
    // Setting TxtUbigeo also fills gsUbigeo, as the next check shows.
    f.controls().setText(QStringLiteral("TxtUbigeo"), QStringLiteral("160101"));
    QCOMPARE(f.session().gsUbigeo, QStringLiteral("160101"));

    f.click(QStringLiteral("OptZona"), 0); // a first choice keeps the code
    QCOMPARE(f.session().gsUbigeo, QStringLiteral("160101"));
    QCOMPARE(f.text(QStringLiteral("TxtUbigeo")), QStringLiteral("160101"));
    f.click(QStringLiteral("OptZona"), 0); // the same zone again keeps it too
    QCOMPARE(f.session().gsUbigeo, QStringLiteral("160101"));

    // Only a switch to the other zone clears the code in the session and in the box.
    f.click(QStringLiteral("OptZona"), 1);
    QCOMPARE(f.session().gsUbigeo, QString());
    QCOMPARE(f.text(QStringLiteral("TxtUbigeo")), QString());
}

void tst_AnswerEffects::locationButtonFollowsZone()
{
    FormulaLog log;
    IdentificationFixture f;
    f.model.setFormulas(log.formulas());
    QStringList captions;
    // Stands in for the location dialog: records its caption and sets a chosen code as the dialog
    // would.
    f.form.hooks().abreUbigeo = [&](const QString &caption) {
        captions << caption;
        f.session().gsUbigeo = QStringLiteral("170101");
    };
    // CmdZona1 stays off until a zone is picked; law Si and fiscal domicile Si alone are not
    // enough.
    QVERIFY(!f.control(QStringLiteral("CmdZona1")).enabled);

    f.click(QStringLiteral("OptLeyAmazonia"), 1);
    f.click(QStringLiteral("OptDomFiscal"), 1);
    QVERIFY(!f.control(QStringLiteral("CmdZona1")).enabled);
    f.click(QStringLiteral("OptZona"), 1);
    QVERIFY(f.control(QStringLiteral("CmdZona1")).enabled);

    f.form.CmdZona1_Click();
    // The chosen code shows as soon as the dialog closes, activated or not.
    QCOMPARE(f.text(QStringLiteral("TxtUbigeo")), QStringLiteral("170101"));
    // Activation after the dialog must leave the code in place, record the zone "2" in gsZona, and
    // have opened the dialog once with the zone 2 caption.
    f.form.Form_Activate(); // the form is active again once the dialog closes
    QCOMPARE(captions, QStringList{"Ubigeo Zona 2"});
    QCOMPARE(f.session().gsZona, QStringLiteral("2"));
    QCOMPARE(f.text(QStringLiteral("TxtUbigeo")), QStringLiteral("170101"));

    // Every answer that deselects the zones closes the button again.
    f.click(QStringLiteral("OptDomFiscal"), 1);
    QVERIFY(!f.control(QStringLiteral("CmdZona1")).enabled);
    f.click(QStringLiteral("OptZona"), 0);
    QVERIFY(f.control(QStringLiteral("CmdZona1")).enabled);
    f.click(QStringLiteral("OptDomFiscal"), 0);
    QVERIFY(!f.control(QStringLiteral("CmdZona1")).enabled);
}

// After Si, answering No must not close the registry frames or empty TxtFicha; it only reopens the
// law question and Frame19.
void tst_AnswerEffects::locatedInAmazonNoKeepsRegime()
{
    FormulaLog log;
    IdentificationFixture f;
    f.model.setFormulas(log.formulas());
    f.click(QStringLiteral("OptUbicAmazonia"), 1);
    f.controls().setText(QStringLiteral("TxtFicha"), QStringLiteral("11002233"));
    QVERIFY(!f.control(QStringLiteral("OptLeyAmazonia(0)")).enabled);

    f.click(QStringLiteral("OptUbicAmazonia"), 0);

    for (const char *frame : {"Frame20", "Frame28", "Frame22", "Frame23"})
        QVERIFY2(f.control(QString::fromLatin1(frame)).enabled, frame);
    QCOMPARE(f.text(QStringLiteral("TxtFicha")), QStringLiteral("11002233"));
    QVERIFY(f.control(QStringLiteral("OptLeyAmazonia(0)")).enabled);
    QVERIFY(f.control(QStringLiteral("OptLeyAmazonia(1)")).enabled);
    QVERIFY(f.control(QStringLiteral("Frame19")).enabled);
}

// With agrarian Si the date must be a real day of 2001 or still incomplete; with No any real day
// passes.
void tst_AnswerEffects::agrarianDate_data()
{
    QTest::addColumn<int>("agrarian");
    QTest::addColumn<QString>("date");
    QTest::addColumn<bool>("accepted");
    QTest::addRow("Si, incomplete") << 1 << "12/__/2001" << true;
    QTest::addRow("Si, 31/02/2001 no such day") << 1 << "31/02/2001" << false;
    QTest::addRow("Si, 15/06/2000 not in 2001") << 1 << "15/06/2000" << false;
    QTest::addRow("Si, 15/06/2001") << 1 << "15/06/2001" << true;
    QTest::addRow("No, 15/06/2000 is a date") << 0 << "15/06/2000" << true;
    QTest::addRow("No, 31/02/2001 no such day") << 0 << "31/02/2001" << false;
}

void tst_AnswerEffects::agrarianDate()
{
    QFETCH(int, agrarian);
    QFETCH(QString, date);
    QFETCH(bool, accepted);
    FormulaLog log;
    IdentificationFixture f;
    f.model.setFormulas(log.formulas());
    f.state().OptAgraria.selected = agrarian;
    f.state().AlgunCambio = false;
    // Tab 2 is selected so that a refused date is seen to switch SSTab1 to tab 0 and put the focus
    // on MkePeriodo.
    f.state().tab[size_t(TabControl::SSTab1)] = 2;

    f.controls().setText(QStringLiteral("MkePeriodo"), date);

    // The typed text stays in the box even when refused; only the change flag and the message
    // differ.
    QCOMPARE(f.text(QStringLiteral("MkePeriodo")), date);
    QCOMPARE(f.state().AlgunCambio, accepted);
    if (accepted) {
        QVERIFY(f.messages().shown.isEmpty());
        return;
    }
    QCOMPARE(f.messageTexts(), QStringList{"La Fecha no es Válida."});
    QCOMPARE(f.messages().shown[0].icon, MessageSink::Icon::Critical);
    QCOMPARE(f.messages().shown[0].title, BoxModel::Caption);
    QCOMPARE(f.state().currentTab(TabControl::SSTab1), 0);
    QCOMPARE(f.state().focusControl, QStringLiteral("MkePeriodo"));
}

// No resets the date to the mask, disables it and greys it; Si afterwards reopens it without
// bringing back the old date.
void tst_AnswerEffects::agrarianNoResetsDate()
{
    FormulaLog log;
    IdentificationFixture f;
    f.model.setFormulas(log.formulas());
    f.click(QStringLiteral("OptAgraria"), 1);
    f.controls().setText(QStringLiteral("MkePeriodo"), QStringLiteral("15/06/2001"));

    f.click(QStringLiteral("OptAgraria"), 0);
    QCOMPARE(f.text(QStringLiteral("MkePeriodo")), QStringLiteral("__/__/____"));
    QVERIFY(!f.control(QStringLiteral("MkePeriodo")).enabled);
    QCOMPARE(f.control(QStringLiteral("MkePeriodo")).backColor, BoxColor::LightGrey);

    f.click(QStringLiteral("OptAgraria"), 1);
    QCOMPARE(f.text(QStringLiteral("MkePeriodo")), QStringLiteral("__/__/____"));
    QVERIFY(f.control(QStringLiteral("MkePeriodo")).enabled);
    QCOMPARE(f.control(QStringLiteral("MkePeriodo")).backColor, BoxColor::White);
}

// While loading, Si shows no reminder and runs no formula; the same click after loading shows one.
void tst_AnswerEffects::rectifyingReminder()
{
    FormulaLog log;
    IdentificationFixture f;
    f.model.setFormulas(log.formulas());
    f.state().bCargando = true;
    f.click(QStringLiteral("OptRectifica"), 1);
    QVERIFY(f.messages().shown.isEmpty());
    QVERIFY(log.calls.isEmpty());

    f.state().bCargando = false;
    f.click(QStringLiteral("OptRectifica"), 1);
    QCOMPARE(f.messages().shown.size(), 1);
}

void tst_AnswerEffects::clickOnSelectedButtonRunsAgain()
{
    FormulaLog log;
    IdentificationFixture f;
    f.model.setFormulas(log.formulas());
    f.click(QStringLiteral("OptTipoCont"), 1);
    // The box is closed by hand and the log cleared, so the second click on the already selected
    // Si must reopen the box and run the tax formulas again on its own.
    f.controls().close(QStringLiteral("TxtBaseLegal"));
    log.calls.clear();

    f.click(QStringLiteral("OptTipoCont"), 1);

    QVERIFY(f.control(QStringLiteral("TxtBaseLegal")).enabled);
    QCOMPARE(log.calls, (QStringList{"113", "152", "153"}));
}

QTEST_GUILESS_MAIN(tst_AnswerEffects)
#include "tst_answereffects.moc"
