/*
 * Drives the leave action (cmdCancelar_Click) of the declaration form against a fixture database
 * and checks what it keeps, deletes, asks and closes. run plays short step strings onto one
 * FormFixture. Those steps write rows straight into the tables, as annex dialogs would, before the
 * leave is triggered with a queued Yes or No answer. discardPlan is checked as a pure function of
 * the form state, while discard counts the rows left for one RUC in five tables afterwards.
 * Triggers that abort an update or delete make the save or discard fail, so the tests can check
 * that the form stays open and the rows stay as they were.
 */
#include "formfixture.h"
#include "leaveform.h"

#include <QTest>

namespace {

const QString NewRuc = QStringLiteral("20102938471");                // list item 1, no declaration
const QString OtherRuc = QStringLiteral("10408159364");              // list item 0, no declaration
const QString SavedRuc = QString::fromLatin1(FormFixture::SavedRuc); // list item 3

// Rows of a RUC: CAB, DET, ACTA, F935PTCEA, F935NODOMIC.
QList<int> counts(FormFixture &f, const QString &ruc)
{
    // Counts follow the fixed table order below, so index 0 is CAB and index 4 is F935NODOMIC;
    // discard_data's `left` lists and the checks in the other tests index the same way.
    QList<int> n;
    for (const char *table : {"CAB", "DET", "ACTA", "F935PTCEA", "F935NODOMIC"})
        n << f.count(
            QStringLiteral("SELECT COUNT(*) FROM %1 WHERE DOC_ID_D = ?").arg(QLatin1String(table)),
            {ruc});
    return n;
}

// Runs one statement with bound parameters through the session's base connection and fails the
// test through QVERIFY_DB when it reports an error.
void exec(FormFixture &f, const QString &sql, const QVariantList &params)
{
    QVERIFY_DB(f.session.gdbBase.exec(sql, params));
}

// What an annex dialog of box 103 or 128 stores for a declaration: the
// provisional header when it has none, its box row and a monthly payment.
void annexRows(FormFixture &f, const QString &ruc)
{
    // INSERT OR IGNORE keeps a header that already exists, such as one saved earlier with a
    // non-zero cNumero, so only a declaration without one gets the provisional '0' header.
    exec(f,
         QStringLiteral("INSERT OR IGNORE INTO CAB (doc_id_d, Tip_doc_d, periodo, Formulario, "
                        "cNumero) VALUES (?, 6, '2001', '0935', '0')"),
         {ruc});
    // DET and ACTA use INSERT OR REPLACE, so writing the annex rows twice for one RUC does not
    // fail on a conflicting key; the conflicting row is replaced.
    exec(f,
         QStringLiteral("INSERT OR REPLACE INTO DET VALUES (?, 6, '2001', '0935', '560', '900', "
                        "'01', '111111')"),
         {ruc});
    exec(f,
         QStringLiteral("INSERT OR REPLACE INTO ACTA VALUES (?, 6, '2001', '0935', '200101', ' ', "
                        "' ', ' ', '100', '4', '1.024', '222222')"),
         {ruc});
}

// Steps: "open new", "open saved", "pick <list index>", "annex <ruc>",
// "loss <ruc>", "expense <ruc>", "save", "provisional <ruc>" (the header's
// code back to "0", as an annex dialog may leave it).
void run(FormFixture &f, const QStringList &steps)
{
    for (const QString &step : steps) {
        // The argument is everything after the first blank, such as the RUC in "annex 20102938471"
        // or the row in "pick 1"; steps that take no argument leave it unread.
        const QString arg = step.section(u' ', 1);
        if (step == u"open new") {
            f.openNew();
        } else if (step == u"open saved") {
            f.openSaved();
        } else if (step.startsWith(u"pick ")) {
            f.form.controls().list(QStringLiteral("CmbRuc"))->setCurrentIndex(arg.toInt());
        } else if (step.startsWith(u"annex ")) {
            annexRows(f, arg);
        } else if (step.startsWith(u"loss ")) {
            // This table's column order puts the document type before the RUC, unlike the other
            // inserts, so the RUC binds to the second value.
            exec(f,
                 QStringLiteral("INSERT INTO F935PTCEA VALUES (6, ?, '2001', '0935', '2000', 500, "
                                "'333333')"),
                 {arg});
        } else if (step.startsWith(u"expense ")) {
            // The first row of discard_data expects this expense row to survive the discard of a
            // never-saved new declaration, while the loss row is deleted.
            exec(f,
                 QStringLiteral("INSERT INTO F935NODOMIC (doc_id_d, Tip_Doc_d, periodo, "
                                "Formulario, Semana, Tipo_doc, nro_doc, beneficiario, cod_pais, "
                                "direccion, No_retencion, retencion, mto_retenido, cNumero) "
                                "VALUES (?, 6, '2001', '0935', 0, 'PASAPORTE', 'P1', 'ANA', "
                                "'9245', 'MADRID', '0', '100', '30', '444444')"),
                 {arg});
        } else if (step == u"save") {
            // A save in a step list must succeed; tests that need a failing save call
            // CmdGrabar_Click or cmdCancelar_Click themselves.
            QVERIFY(f.form.CmdGrabar_Click());
        } else if (step.startsWith(u"provisional ")) {
            exec(f, QStringLiteral("UPDATE CAB SET cNumero = '0' WHERE doc_id_d = ?"), {arg});
        } else {
            // A misspelt step fails the test instead of being skipped silently, which would leave
            // the expected counts meaningless.
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
    }
}

} // namespace

// Each slot builds its own FormFixture, and lossGridReadAgain builds a second one for the stored
// case, so the triggers created by the failure tests stay in their own fixture.
class TestLeaveForm : public QObject
{
    Q_OBJECT

  private slots:
    void discardPlan_data();
    void discardPlan();
    void discard_data();
    void discard();
    void noChangesAsksNothing();
    void saveAnsweredYes();
    void saveStoppedByACheckKeepsTheFormOpen();
    void saveFailureKeepsTheFormOpen();
    void discardFailureDeletesNothing();
    void lossGridReadAgain();
};

// Columns named after FormState fields are copied into a state. The last two give the RUC whose
// provisional header and whose losses the plan should look at, or "-". In "new, saved in this
// opening", sRucGrabado equals sRuc, so no provisional check is planned, but the losses of NewRuc
// still are.
void TestLeaveForm::discardPlan_data()
{
    QTest::addColumn<int>("iAccion");
    QTest::addColumn<QString>("sNuevaDecl");
    QTest::addColumn<QString>("sRuc");
    QTest::addColumn<QString>("sRucGrabado");
    QTest::addColumn<int>("giOpcion");
    QTest::addColumn<QString>("provisional"); // RUC looked at, "-" for none
    QTest::addColumn<QString>("losses");      // RUC looked at, "-" for none

    QTest::addRow("new, accepted, never saved")
        << 0 << "S" << NewRuc << "" << 0 << NewRuc << NewRuc;
    QTest::addRow("new, saved in this opening")
        << 0 << "S" << NewRuc << NewRuc << 0 << "-" << NewRuc;
    QTest::addRow("new, another contributor after a save")
        << 0 << "S" << NewRuc << OtherRuc << 0 << NewRuc << NewRuc;
    // With sRuc empty, the loss RUC still comes out as NewRuc, which appears only at the start of
    // the contributor text passed to discardPlan.
    QTest::addRow("new, contributor refused") << 0 << "N"
                                              << ""
                                              << "" << 0 << "-" << NewRuc;
    QTest::addRow("new, no contributor yet") << 0 << ""
                                             << ""
                                             << "" << 0 << "-" << NewRuc;
    // With iAccion 1 and giOpcion 1 nothing is looked at; the last row shows that giOpcion 1 alone
    // drops the loss check but keeps the provisional one.
    QTest::addRow("stored declaration") << 1 << "" << SavedRuc << "" << 1 << "-"
                                        << "-";
    QTest::addRow("new mode not opened by the menu")
        << 0 << "S" << NewRuc << "" << 1 << NewRuc << "-";
}

void TestLeaveForm::discardPlan()
{
    QFETCH(int, iAccion);
    QFETCH(QString, sNuevaDecl);
    QFETCH(QString, sRuc);
    QFETCH(QString, sRucGrabado);
    QFETCH(int, giOpcion);
    QFETCH(QString, provisional);
    QFETCH(QString, losses);
    // Only the four fields set below differ from a default FormState.
    FormState st;
    st.iAccion = iAccion;
    st.sNuevaDecl = sNuevaDecl;
    st.sRuc = sRuc;
    st.sRucGrabado = sRucGrabado;
    const LeaveForm::DiscardPlan plan = LeaveForm::discardPlan(
        st, giOpcion, QStringLiteral("20102938471       TEXTILES SAN MARTIN"));
    // Mapping an unset flag to "-" lets one column check both the flag and the RUC it names.
    QCOMPARE(plan.checkProvisional ? plan.provisionalRuc : QStringLiteral("-"), provisional);
    QCOMPARE(plan.checkLosses ? plan.lossRuc : QStringLiteral("-"), losses);
}

void TestLeaveForm::discard_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("ruc");
    QTest::addColumn<QList<int>>("left"); // CAB, DET, ACTA, losses, expenses; -1: some

    // A never-saved new declaration loses its header, box rows, ACTA row and losses on discard,
    // but its F935NODOMIC row is expected to remain.
    QTest::addRow("new, annex accepted, never saved")
        << QStringList{"open new", "pick 1", "annex " + NewRuc, "loss " + NewRuc,
                       "expense " + NewRuc}
        << NewRuc << QList<int>{0, 0, 0, 0, 1};
    QTest::addRow("new, losses only") << QStringList{"open new", "pick 1", "loss " + NewRuc}
                                      << NewRuc << QList<int>{0, 0, 0, 0, 0};
    // After a save in this opening the header is set back to provisional, yet all five kinds of
    // rows are expected to remain.
    QTest::addRow("new, saved, then an annex accepted") << QStringList{"open new",
                                                                       "pick 1",
                                                                       "save",
                                                                       "annex " + NewRuc,
                                                                       "provisional " + NewRuc,
                                                                       "loss " + NewRuc,
                                                                       "expense " + NewRuc}
                                                        << NewRuc << QList<int>{1, -1, 1, 1, 1};
    // Only NewRuc, saved before switching to OtherRuc, is counted; its header, box rows and ACTA
    // row remain, and no loss or expense rows were ever written for it.
    QTest::addRow("new, first contributor saved, second never")
        << QStringList{"open new",
                       "pick 1",
                       "save",
                       "pick 0",
                       "annex " + OtherRuc,
                       "annex " + NewRuc,
                       "provisional " + NewRuc}
        << NewRuc << QList<int>{1, -1, 1, 0, 0};
    QTest::addRow("new, second contributor never saved")
        << QStringList{"open new",          "pick 1",          "save", "pick 0",
                       "annex " + OtherRuc, "loss " + OtherRuc}
        << OtherRuc << QList<int>{0, 0, 0, 0, 0};
    // Picking item 3 last points the list at SavedRuc, whose fixture rows include 15 ACTA rows;
    // all of them, and the added loss, are expected to remain.
    QTest::addRow("new, contributor refused")
        << QStringList{"open new", "loss " + SavedRuc, "provisional " + SavedRuc, "pick 3"}
        << SavedRuc << QList<int>{1, -1, 15, 1, 1};
    QTest::addRow("stored declaration")
        << QStringList{"open saved", "loss " + SavedRuc, "provisional " + SavedRuc} << SavedRuc
        << QList<int>{1, -1, 15, 1, 1};
}

void TestLeaveForm::discard()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, ruc);
    QFETCH(QList<int>, left);
    FormFixture f;
    // A fixed today keeps any date the form computes the same on every run.
    f.form.setToday([] { return QDate(2002, 3, 20); });
    bool closed = false;
    f.form.hooks().close = [&closed] { closed = true; };
    run(f, steps);
    // Leaving without saving.
    f.workspace.messages.answers.enqueue(MessageSink::Answer::No);
    QVERIFY(f.form.cmdCancelar_Click());
    QVERIFY(closed);
    const QList<int> found = counts(f, ruc);
    // A -1 in `left` accepts any positive count, for tables whose count depends on the fixture's
    // rows.
    for (int i = 0; i < left.size(); ++i) {
        if (left.at(i) < 0)
            QVERIFY2(found.at(i) > 0, qPrintable(QString::number(i)));
        else
            QCOMPARE(found.at(i), left.at(i));
    }
    // Whatever was kept or deleted, leaving clears the status bar's document and sets giEstadoDecl
    // to 3.
    QCOMPARE(f.session.barraEstado.numdoc(), QString());
    QCOMPARE(f.session.giEstadoDecl, 3);
}

void TestLeaveForm::noChangesAsksNothing()
{
    FormFixture f;
    f.openSaved();
    QVERIFY(!f.form.state().AlgunCambio);
    // gsUbigeo is set only to show that leaving clears it even when no question is asked.
    f.session.gsUbigeo = QStringLiteral("160101");
    bool closed = false;
    f.form.hooks().close = [&closed] { closed = true; };
    QVERIFY(f.form.cmdCancelar_Click());
    QVERIFY(closed);
    QVERIFY(f.workspace.messages.shown.isEmpty());
    QCOMPARE(f.session.gsUbigeo, QString());
}

void TestLeaveForm::saveAnsweredYes()
{
    FormFixture f;
    f.form.setToday([] { return QDate(2002, 3, 20); });
    bool closed = false;
    f.form.hooks().close = [&closed] { closed = true; };
    run(f, {"open new", "pick 1", "annex " + NewRuc});
    f.session.gsUbigeo = QStringLiteral("160101");
    // Messages from opening are cleared so that first() is the leave's question.
    f.workspace.messages.shown.clear();
    f.workspace.messages.answers.enqueue(MessageSink::Answer::Yes);
    QVERIFY(f.form.cmdCancelar_Click());
    QVERIFY(closed);
    const RecordingMessageSink::Shown &question = f.workspace.messages.shown.first();
    QCOMPARE(question.text,
             QStringLiteral("¿La declaración ha sido modificada, desea guardar los cambios?"));
    QCOMPARE(question.icon, MessageSink::Icon::Question);
    QCOMPARE(question.buttons, MessageSink::Buttons::YesNo);
    QCOMPARE(question.title, DeclarationForm::caption());
    // Saved, nothing discarded; the status bar keeps the declaration.
    QVERIFY(f.count(QStringLiteral("SELECT COUNT(*) FROM CAB WHERE doc_id_d = ? AND cNumero <> "
                                   "'0'"),
                    {NewRuc}) == 1);
    // The save kept the ACTA row and the header's code is no longer '0'; unlike a discard, the
    // status bar keeps NewRuc.
    QCOMPARE(counts(f, NewRuc).at(2), 1);
    QCOMPARE(f.session.barraEstado.numdoc(), NewRuc);
    QCOMPARE(f.session.gsUbigeo, QString());
}

void TestLeaveForm::saveStoppedByACheckKeepsTheFormOpen()
{
    // No contributor chosen: the save's first check stops it; the user
    // stays on the form with the check's message, and nothing is deleted.
    FormFixture f;
    bool closed = false;
    f.form.hooks().close = [&closed] { closed = true; };
    f.openNew();
    annexRows(f, NewRuc);
    // annexRows wrote straight to the database, so the change flag is set by hand to make the
    // leave ask its question.
    f.form.state().AlgunCambio = true;
    f.workspace.messages.answers.enqueue(MessageSink::Answer::Yes);
    QVERIFY(!f.form.cmdCancelar_Click());
    QVERIFY(!closed);
    QCOMPARE(f.workspace.messages.lastText(), QStringLiteral("Debe seleccionar un Contribuyente."));
    // The stopped save deleted nothing: the header, box and ACTA rows written by annexRows are all
    // still there.
    QCOMPARE(counts(f, NewRuc), (QList<int>{1, 1, 1, 0, 0}));
    QVERIFY(f.form.state().AlgunCambio);
    // Leaving again, this time without saving, closes.
    f.workspace.messages.answers.enqueue(MessageSink::Answer::No);
    QVERIFY(f.form.cmdCancelar_Click());
    QVERIFY(closed);
}

void TestLeaveForm::saveFailureKeepsTheFormOpen()
{
    FormFixture f;
    f.form.setToday([] { return QDate(2002, 3, 20); });
    bool closed = false;
    f.form.hooks().close = [&closed] { closed = true; };
    run(f, {"open new", "pick 1", "annex " + NewRuc});
    // The trigger aborts every update of CAB, so the save fails at the header and the provisional
    // '0' code stays.
    QVERIFY_DB(f.session.gdbBase.exec(QStringLiteral(
        "CREATE TRIGGER fail_cab BEFORE UPDATE ON CAB BEGIN SELECT RAISE(ABORT, 'bloqueo'); END")));
    f.workspace.messages.answers.enqueue(MessageSink::Answer::Yes);
    QVERIFY(!f.form.cmdCancelar_Click());
    QVERIFY(!closed);
    QCOMPARE(f.workspace.messages.shown.last().title,
             QStringLiteral("Error al Ejecutar Sentencia SQL"));
    QCOMPARE(f.session.gdbBase
                 .scalar(QStringLiteral("SELECT cNumero FROM CAB WHERE doc_id_d = ?"), {NewRuc})
                 .toString(),
             QStringLiteral("0"));
    // The change flag stays set after the failed save.
    QVERIFY(f.form.state().AlgunCambio);
}

void TestLeaveForm::discardFailureDeletesNothing()
{
    FormFixture f;
    bool closed = false;
    f.form.hooks().close = [&closed] { closed = true; };
    run(f, {"open new", "pick 1", "annex " + NewRuc, "loss " + NewRuc});
    // The header goes first; the box rows' delete fails.
    QVERIFY_DB(f.session.gdbBase.exec(QStringLiteral(
        "CREATE TRIGGER fail_det BEFORE DELETE ON DET BEGIN SELECT RAISE(ABORT, 'bloqueo'); END")));
    f.workspace.messages.answers.enqueue(MessageSink::Answer::No);
    QVERIFY(!f.form.cmdCancelar_Click());
    QVERIFY(!closed);
    // Every count matches the rows before the leave, CAB included, although its delete runs first,
    // so the failed discard left nothing deleted; the SQL error text reaches the message.
    QCOMPARE(counts(f, NewRuc), (QList<int>{1, 1, 1, 1, 0}));
    QVERIFY(f.workspace.messages.lastText().contains(QStringLiteral("bloqueo")));
    QCOMPARE(f.workspace.messages.shown.last().title,
             QStringLiteral("Error al Ejecutar Sentencia SQL"));
}

void TestLeaveForm::lossGridReadAgain()
{
    FormFixture f;
    int refreshed = 0;
    // The loss grid's refresh is counted instead of redrawn; discarding the losses of a
    // never-saved new declaration asks for exactly one refresh.
    f.form.validationView().setRefreshLossGrid([&refreshed] { ++refreshed; });
    run(f, {"open new", "pick 1", "loss " + NewRuc});
    f.workspace.messages.answers.enqueue(MessageSink::Answer::No);
    QVERIFY(f.form.cmdCancelar_Click());
    QCOMPARE(refreshed, 1);

    // A stored declaration deletes no losses and reads nothing again.
    FormFixture stored;
    int storedRefreshed = 0;
    stored.form.validationView().setRefreshLossGrid([&storedRefreshed] { ++storedRefreshed; });
    stored.openSaved();
    // No answer is queued: an unchanged stored declaration asks no question.
    QVERIFY(stored.form.cmdCancelar_Click());
    QCOMPARE(storedRefreshed, 0);
}

QTEST_GUILESS_MAIN(TestLeaveForm)
#include "tst_leaveform.moc"
