/*
 * Tests the checks that decide whether a new declaration's identification tab may be left. Each
 * case builds a fresh Gate, replays textual steps that pick a contributor, click or clear option
 * buttons and type into controls, and then asks IdentificationGate::firstRefusal for the first
 * failing check. The result's row, message, sub-tab and focus control are compared with the table.
 * The other slots call ValidaContForm1 and SSTab_Click and read the RecordingFormView event log
 * and the workspace message sink. They check the side effects of a refusal: tab switches, focus,
 * one critical message box and the busy flag.
 */
#include "boxmodel.h"
#include "declarationform.h"
#include "identificationgate.h"
#include "itemlist.h"
#include "recordingformview.h"
#include "session.h"
#include "testworkspace.h"

#include <QTest>

namespace {

// Same text as the row 3 refusal; tabChangePagesFollowGate expects it when a tab click is refused
// for an already-declared contributor.
const QString kYaExiste = QStringLiteral("La declaración que desea registrar ya existe, elija la "
                                         "opción modificar declaración o elija otro "
                                         "contribuyente.");

// A new declaration's identification tab, set up step by step as a user
// would: "ruc" picks a contributor without a declaration, "declared" one
// with a declaration; "OptX=1" clicks a button, "OptX=-" leaves the question
// unanswered; "Control:text" types a text.
struct Gate
{
    // Members initialise in declaration order (ws, view, form, model), so the workspace session
    // exists before form takes it and form exists before model binds to its model.
    Gate() : form(ws.session()), model(form.model())
    {
        // The busy flag is wired to the workspace so refusalMovesUserBack can see the gate clear
        // it.
        ws.session().busy = &ws.busy;
        model.setView(&view);
        // Both values are zeroed before Form_Load; openedDeclarationNeedsNoContributor changes
        // iAccion only after construction.
        ws.session().giOpcion = 0;
        form.state().iAccion = 0;
        form.Form_Load();
    }

    // Scans every CmbRuc entry and selects each one whose text starts with the number, so with
    // several matches the last wins and with none the selection is unchanged.
    void pick(const char *ruc)
    {
        ItemList &contributors = *form.controls().list(QStringLiteral("CmbRuc"));
        for (int i = 0; i < contributors.count(); ++i) {
            if (contributors.item(i).startsWith(QString::fromLatin1(ruc)))
                contributors.setCurrentIndex(i);
        }
    }

    void apply(const QString &step)
    {
        if (step == u"ruc") {
            pick("20102938471");
        } else if (step == u"declared") {
            pick("20451872363");
        } else if (step.startsWith(u"Opt")) {
            // For "OptAgraria=1", kv is {"OptAgraria", "1"}, giving Opt_Click(q, 1); "-" instead
            // stores answer -1 without a click, leaving the question unanswered.
            const QStringList kv = step.split(u'=');
            DeclarationForm::Question q{};
            // On an unknown question name this fails the test and returns from apply, so the step
            // is not applied.
            QVERIFY(DeclarationForm::questionOf(kv[0], &q));
            if (kv[1] == u"-")
                form.setAnswer(q, -1);
            else
                form.Opt_Click(q, kv[1].toInt());
        } else {
            // Splits at the first colon only: "MkePeriodo:15/06/2001" types "15/06/2001" into
            // MkePeriodo, and later colons stay in the text.
            const qsizetype colon = step.indexOf(u':');
            form.controls().setText(step.left(colon), step.mid(colon + 1));
        }
    }

    TestWorkspace ws;
    RecordingFormView view;
    DeclarationForm form;
    // Refers into form, so it is valid only while form lives.
    BoxModel &model;
};

// On its own this stops at row 13, because the design answers show the Amazonía page.
const QStringList kBase = {"ruc", "TxtTelefono:4445566"};
// The design answers show the Amazonía page; these answers let it be left.
const QStringList kAmazonNo = {"OptLeyAmazonia=0", "OptUbicAmazonia=0"};
// The Amazonía questions answered for a fiscal domicile in zone 1, with
// every registry entry filled.
const QStringList kAmazon = {
    "OptDomiciliado=1", "OptUbicAmazonia=1",       "OptDomFiscal=1", "OptZona=0",
    "TxtUbigeo:220101", "TxtOfReg:MOYOBAMBA",      "TxtFicha:1234",  "TxtFolio:56",
    "TxtAsiento:C-2",   "TxtActFijAmazonia:250000"};

// Works on a copy and removes every equal entry, so one Amazonía field can be dropped and its
// check becomes the first refusal.
QStringList without(QStringList steps, const QString &step)
{
    steps.removeAll(step);
    return steps;
}

} // namespace

class tst_IdentificationGate : public QObject
{
    Q_OBJECT

  private slots:
    void firstRefusal_data();
    void firstRefusal();
    void refusalMovesUserBack();
    void refusalKeepsSubTabAsItWas();
    void tabChangePagesFollowGate();
    void openedDeclarationNeedsNoContributor();
};

void tst_IdentificationGate::firstRefusal_data()
{
    // row 0 marks a pass, with an empty message and focus; subTab -1 means SSTab2 is left where it
    // was, as refusalKeepsSubTabAsItWas checks.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("row"); // 0: the tab may be left
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("subTab");
    QTest::addColumn<QString>("focus");

    const auto pass = [](const char *name, const QStringList &steps) {
        QTest::addRow("%s", name) << steps << 0 << QString() << -1 << QString();
    };
    const auto refused = [](const char *name, const QStringList &steps, int row,
                            const char *message, int subTab, const char *focus) {
        QTest::addRow("%s", name) << steps << row << QString::fromUtf8(message) << subTab
                                  << QString::fromLatin1(focus);
    };

    refused("new declaration with design answers: the Amazonía page asks", kBase, 13,
            "Señale si tiene acogimiento a la ley de amazonía.", 2, "cmdCancelar");
    pass("design answers with both Amazon questions No", kBase + kAmazonNo);
    // Every other check is satisfied here, so the missing contributor is the first refusal.
    refused("no contributor, all else filled", QStringList{"TxtTelefono:4445566"} + kAmazon, 1,
            "Debe seleccionar un Contribuyente.", -1, "CmbRuc");
    // Together with the next two rows: 5 characters are refused, while 6 characters or an empty
    // telephone pass.
    refused("telephone of 5 characters", {"ruc", "TxtTelefono:44455"}, 2,
            "Ingrese su número de teléfono o un número de referencia.", -1, "TxtTelefono");
    pass("telephone of 6 characters", QStringList{"ruc", "TxtTelefono:444556"} + kAmazonNo);
    pass("no telephone", QStringList{"ruc"} + kAmazonNo);
    refused("contributor already declared", {"declared", "TxtTelefono:4445566"}, 3,
            "La declaración que desea registrar ya existe, elija la opción modificar declaración "
            "o elija otro contribuyente.",
            -1, "CmbRuc");
    refused("agrarian question unanswered", kBase + QStringList{"OptAgraria=-"}, 4,
            "Indique si esta acogido o no a la ley de prom. agraria.", -1, "cmdCancelar");
    pass("not domiciled: the regime questions are closed", kBase + QStringList{"OptDomiciliado=0"});
    // Among the dates tried, only 15/06/2001 passes; an untouched field, an impossible day, a 2000
    // date and an unfilled mask character all give row 5.
    refused("agrarian Si, date untouched", kBase + QStringList{"OptAgraria=1"}, 5,
            "Registre la fecha correctamente.", 1, "MkePeriodo");
    refused("agrarian Si, 31/02/2001", kBase + QStringList{"OptAgraria=1", "MkePeriodo:31/02/2001"},
            5, "Registre la fecha correctamente.", 1, "MkePeriodo");
    refused("agrarian Si, 15/06/2000", kBase + QStringList{"OptAgraria=1", "MkePeriodo:15/06/2000"},
            5, "Registre la fecha correctamente.", 1, "MkePeriodo");
    refused("agrarian Si, date not complete",
            kBase + QStringList{"OptAgraria=1", "MkePeriodo:15/06/200_"}, 5,
            "Registre la fecha correctamente.", 1, "MkePeriodo");
    pass("agrarian Si, 15/06/2001", kBase + QStringList{"OptAgraria=1", "MkePeriodo:15/06/2001"});
    refused("rectifying question unanswered", kBase + QStringList{"OptRectifica=-"}, 6,
            "Indique si la presente declaración rectifica o sustituye a otra.", -1, "cmdCancelar");
    refused("exoneration unanswered", kBase + QStringList{"OptTipoCont=-"}, 7,
            "Indique si esta exonerado totalmente del impuesto a la renta.", 1, "cmdCancelar");
    refused("exonerated without legal basis", kBase + QStringList{"OptTipoCont=1"}, 8,
            "Ingrese la base legal.", 1, "TxtBaseLegal");
    // With the next two rows: 7 digits and 8 blanks are refused at row 9, and 8 digits pass.
    refused("exonerated, order number of 7",
            kBase +
                QStringList{"OptTipoCont=1", "TxtBaseLegal:LEY-27037", "TxtNumOrdenF2119:1234567"},
            9,
            "Ingrese correctamente el número de orden del formulario con el que comunicó la "
            "exoneración.",
            1, "TxtNumOrdenF2119");
    refused("exonerated, order number of 8 blanks",
            kBase +
                QStringList{"OptTipoCont=1", "TxtBaseLegal:LEY-27037", "TxtNumOrdenF2119:        "},
            9,
            "Ingrese correctamente el número de orden del formulario con el que comunicó la "
            "exoneración.",
            1, "TxtNumOrdenF2119");
    pass("exonerated with legal basis and order number",
         kBase +
             QStringList{"OptTipoCont=1", "TxtBaseLegal:LEY-27037", "TxtNumOrdenF2119:12345678"});
    refused("domicile unanswered", kBase + QStringList{"OptDomiciliado=-"}, 10,
            "Indique la condición de domicilio.", 1, "cmdCancelar");
    refused("agreement unanswered", kBase + QStringList{"OptConvEstab=-"}, 11,
            "Indique si tiene o no convenio de estabilidad.", -1, "cmdCancelar");
    refused("agreement without order number", kBase + QStringList{"OptConvEstab=1"}, 12,
            "Registre correctamente el número de orden del formulario con el que comunicó el "
            "Convenio de Estabilidad.",
            -1, "TxtNumOrdenF2305");
    pass("agreement with order number",
         kBase + QStringList{"OptConvEstab=1", "TxtNumOrdenF2305:87654321"});

    // Answering domiciled Si shows the Amazonía page, so its questions become the first to refuse.
    refused("Amazonía page shown, law unanswered", kBase + QStringList{"OptDomiciliado=1"}, 13,
            "Señale si tiene acogimiento a la ley de amazonía.", 2, "cmdCancelar");
    refused("Amazon law No, location unanswered",
            kBase + QStringList{"OptDomiciliado=1", "OptLeyAmazonia=0"}, 14,
            "Señale si esta ubicado en la amazonía.", 2, "cmdCancelar");
    pass("both Amazon questions No",
         kBase + QStringList{"OptDomiciliado=1", "OptLeyAmazonia=0", "OptUbicAmazonia=0"});
    // Answering the law Si closes the location question, so the next unanswered one, row 15,
    // refuses.
    refused("Amazon law Si closes the location question; fiscal domicile unanswered",
            kBase + QStringList{"OptDomiciliado=1", "OptLeyAmazonia=1"}, 15,
            "Indique si su domicilio fiscal se encuentra ubicado en la Amazonia y coincide con el "
            "lugar donde tiene su administración y contabilidad.",
            2, "cmdCancelar");
    pass("fiscal domicile No",
         kBase + QStringList{"OptDomiciliado=1", "OptUbicAmazonia=1", "OptDomFiscal=0"});
    refused("zone unanswered",
            kBase + QStringList{"OptDomiciliado=1", "OptUbicAmazonia=1", "OptDomFiscal=1"}, 16,
            "Señale la zona a la que corresponde su domicilio.", 2, "cmdCancelar");
    // Rows 17 to 22 each focus the missing field, except the location code, which focuses
    // CmdZona1.
    refused("no location code", kBase + without(kAmazon, "TxtUbigeo:220101"), 17,
            "Señale el ubigeo al que corresponde su zona.", 2, "CmdZona1");
    refused("registry office of blanks",
            kBase + without(kAmazon, "TxtOfReg:MOYOBAMBA") + QStringList{"TxtOfReg:   "}, 18,
            "Ingrese la oficina registral.", 2, "TxtOfReg");
    refused("no volume", kBase + without(kAmazon, "TxtFicha:1234"), 19, "Ingrese el tomo o ficha.",
            2, "TxtFicha");
    refused("no folio", kBase + without(kAmazon, "TxtFolio:56"), 20, "Ingrese el folio.", 2,
            "TxtFolio");
    refused("no entry", kBase + without(kAmazon, "TxtAsiento:C-2"), 21, "Ingrese el asiento.", 2,
            "TxtAsiento");
    refused("no fixed assets", kBase + without(kAmazon, "TxtActFijAmazonia:250000"), 22,
            "Monto de activos fijos al 31/12/2001 ubicados en la Amazonia.", 2,
            "TxtActFijAmazonia");
    pass("every Amazonía entry filled", kBase + kAmazon);
}

// A fresh Gate replays the row's steps, and the static firstRefusal returns an empty optional when
// the tab may be left.
void tst_IdentificationGate::firstRefusal()
{
    QFETCH(QStringList, steps);
    QFETCH(int, row);
    QFETCH(QString, message);
    QFETCH(int, subTab);
    QFETCH(QString, focus);
    Gate g;
    for (const QString &step : steps)
        g.apply(step);

    const std::optional<IdentificationGate::Refusal> refusal =
        IdentificationGate::firstRefusal(g.model);

    if (row == 0) {
        // On a pass row, any unexpected refusal prints its message as the failure text.
        QVERIFY2(!refusal, refusal ? qPrintable(refusal->message) : "");
        return;
    }
    QVERIFY(refusal);
    QCOMPARE(refusal->row, row);
    QCOMPARE(refusal->message, message);
    QCOMPARE(refusal->subTab, subTab);
    QCOMPARE(refusal->focus, focus);
}

// The message log and view events are cleared and busy is set true first, so only effects caused
// by ValidaContForm1 are counted.
void tst_IdentificationGate::refusalMovesUserBack()
{
    Gate g;
    for (const QString &step : kBase + QStringList{"OptTipoCont=1"})
        g.apply(step);
    g.ws.messages.shown.clear();
    g.view.events.clear();
    g.ws.busy.setBusy(true);

    IdentificationGate gate(g.model);
    QVERIFY(!gate.ValidaContForm1());

    // Row 8 has sub-tab 1, so the view shows SSTab1 going to 0, then SSTab2 to 1, then focus on
    // the control.
    QCOMPARE(g.view.events, (QStringList{"tab SSTab1 0", "tab SSTab2 1", "focus TxtBaseLegal"}));
    QCOMPARE(g.ws.messages.shown.size(), 1);
    QCOMPARE(g.ws.messages.shown[0].text, QStringLiteral("Ingrese la base legal."));
    QCOMPARE(g.ws.messages.shown[0].title, BoxModel::Caption);
    QCOMPARE(g.ws.messages.shown[0].icon, MessageSink::Icon::Critical);
    QCOMPARE(g.model.state().focusControl, QStringLiteral("TxtBaseLegal"));
    // The refusal also clears the busy flag that the test set.
    QVERIFY(!g.ws.busy.busy);
}

// Row 6 has sub-tab -1; the tabs are first moved elsewhere to show that only SSTab1 is reset.
void tst_IdentificationGate::refusalKeepsSubTabAsItWas()
{
    Gate g;
    for (const QString &step : kBase + QStringList{"OptRectifica=-"})
        g.apply(step);
    g.model.setTab(TabControl::SSTab2, 2);
    g.model.setTab(TabControl::SSTab1, 3);
    g.view.events.clear();

    IdentificationGate gate(g.model);
    QVERIFY(!gate.ValidaContForm1());

    QCOMPARE(g.view.events, (QStringList{"tab SSTab1 0", "focus cmdCancelar"}));
    // SSTab2 keeps the 2 set before the check.
    QCOMPARE(g.model.state().currentTab(TabControl::SSTab2), 2);
    QCOMPARE(g.model.state().focusControl, QStringLiteral("cmdCancelar"));
}

// Uses a contributor that already has a declaration and counts how many of four frame1 pages are
// visible.
void tst_IdentificationGate::tabChangePagesFollowGate()
{
    Gate g;
    g.apply(QStringLiteral("declared"));
    const auto pagesVisible = [&] {
        int shown = 0;
        for (const char *page : {"frame1(1)", "frame1(2)", "frame1(4)", "frame1(5)"})
            shown += g.form.controls().isVisible(QString::fromLatin1(page));
        return shown;
    };
    QCOMPARE(pagesVisible(), 0);

    g.ws.messages.shown.clear();
    // The click on tab 2 is refused: SSTab1 stays at 0, the pages stay hidden, and exactly one "ya
    // existe" message is shown.
    g.form.SSTab_Click(TabControl::SSTab1, 2);
    QCOMPARE(g.model.state().currentTab(TabControl::SSTab1), 0);
    QCOMPARE(pagesVisible(), 0);
    QCOMPARE(g.ws.messages.shown.size(), 1);
    QCOMPARE(g.ws.messages.shown[0].text, kYaExiste);

    // Going back to tab 0 makes all four pages visible, even with the same contributor.
    g.form.SSTab_Click(TabControl::SSTab1, 0);
    QCOMPARE(pagesVisible(), 4);

    g.apply(QStringLiteral("ruc"));
    for (const QString &step : kAmazonNo)
        g.apply(step);
    g.ws.messages.shown.clear();
    // After a contributor without a declaration is picked and the Amazonía questions are answered
    // No, the click on tab 5 is accepted with no message.
    g.form.SSTab_Click(TabControl::SSTab1, 5);
    QCOMPARE(g.model.state().currentTab(TabControl::SSTab1), 5);
    QCOMPARE(pagesVisible(), 4);
    QVERIFY(g.ws.messages.shown.isEmpty());
}

// With iAccion 1 and sNuevaDecl "N", the gate passes with no contributor picked and no telephone
// typed.
void tst_IdentificationGate::openedDeclarationNeedsNoContributor()
{
    Gate g;
    g.model.state().iAccion = 1;
    g.model.state().sNuevaDecl = QStringLiteral("N");
    for (const QString &step : kAmazonNo)
        g.apply(step);
    QVERIFY(!IdentificationGate::firstRefusal(g.model));
}

// Runs the tests without a GUI application; the moc include supplies the Q_OBJECT code for a class
// declared in this .cpp.
QTEST_GUILESS_MAIN(tst_IdentificationGate)
#include "tst_identificationgate.moc"
