/*
 * Exercises the prior-year loss annex: PerdidaList, the grid of F935PTCEA rows on the declaration
 * form, and PerdidaEditor, which checks a year and an amount and then writes or changes a row. The
 * list is built lazily on the workspace session and a RecordingHost, with the editor replaced by a
 * callback. Editor tests build PerdidaEditor directly on the session. Both sides share the
 * session's hand-over fields: setMode fills gsRucAnexo, gsAccionAnexo, gsDatoAnexo1 with the year
 * and gsDatoAnexo2 with the amount, as the list's buttons would. Messages and answers go through
 * the workspace's recording sink, and stored rows are checked with losses and lossRow.
 */
#include "controlcode.h"
#include "perdidaeditor.h"
#include "perdidalist.h"
#include "recordinghost.h"
#include "testworkspace.h"

#include <QTest>

using Input = PerdidaEditor::Input;

namespace {

const QString Ruc = QStringLiteral("20451872363");
const QString OtherRuc = QStringLiteral("20102938471");
// Title expected on the editor's error messages.
const QString Caption = QStringLiteral("Pérdida tributaria compensable de Ejercicios anteriores");

// Inserts a loss row with document type 6, period "2001", form "0935" and control number "000000".
// These are the same fixed values the editor's new rows are checked for.
DbError addLoss(Session &s, const QString &ruc, const QString &anho, double importe)
{
    return s.gdbBase.exec(QStringLiteral("INSERT INTO F935PTCEA (TIP_DOC_D, DOC_ID_D, PERIODO, "
                                         "FORMULARIO, Anho, Importe, cNumero) "
                                         "VALUES (6, ?, '2001', '0935', ?, ?, '000000')"),
                          {ruc, anho, importe});
}

// The stored year and amount of every loss row of a contributor, by year.
QStringList losses(Session &s, const QString &ruc)
{
    QStringList list;
    QSqlQuery q = s.gdbBase.select(
        QStringLiteral("SELECT Anho, Importe FROM F935PTCEA WHERE DOC_ID_D = ? ORDER BY Anho"),
        {ruc});
    while (q.next())
        list << q.value(0).toString() + u'=' + QString::number(q.value(1).toDouble(), 'f', 0);
    return list;
}

// Returns the first row of Ruc for that year, or a default TableRow when there is none.
TableRow lossRow(Session &s, const QString &anho)
{
    const QList<TableRow> rows = s.gdbBase.rows(
        QStringLiteral("F935PTCEA"), QStringLiteral("DOC_ID_D = ? AND Anho = ?"), {Ruc, anho});
    return rows.isEmpty() ? TableRow() : rows.first();
}

} // namespace

// The prior-year loss list on the declaration form and its editor: the
// grid in year order, the buttons with their hand-over and confirmation,
// the year limits on leaving the box and on Aceptar, and the rows written.
class TestPerdida : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void columnsOfTheGrid();
    void amountsShowGrouped_data();
    void amountsShowGrouped();
    void listsTheYearsInOrder();
    void everyReadAndMoveMarksTheDeclaration();
    void nuevoOpensTheEditorThenRefreshesTheSubTab();
    void modificarHandsOverYearAndAmount();
    void modificarAndEliminarWithoutRowDoNothing_data();
    void modificarAndEliminarWithoutRowDoNothing();
    void eliminarAsksFirst_data();
    void eliminarAsksFirst();

    void yearValue_data();
    void yearValue();
    void yearOnLeavingAndOnAceptar_data();
    void yearOnLeavingAndOnAceptar();
    void emptyAmountIsRefused_data();
    void emptyAmountIsRefused();
    void newRowIsStored_data();
    void newRowIsStored();
    void yearAlreadyStoredIsRefused();
    void amountBoxes_data();
    void amountBoxes();
    void activation_data();
    void activation();
    void modifyChangesOnlyTheAmountOfItsYear();
    void modifyOfAVanishedRowWritesNothing();

  private:
    Session &session() { return m_ws->session(); }
    PerdidaList &list();
    void setMode(const QString &accion, const QString &anho = {}, const QString &importe = {});

    std::unique_ptr<TestWorkspace> m_ws;
    RecordingHost m_host;
    int m_opened = 0;
    std::function<void()> m_editor;
    std::unique_ptr<PerdidaList> m_list;
};

// Each test gets a new workspace, a host with Ruc's declaration open, no list yet, and the
// hand-over set to new-row mode for Ruc.
void TestPerdida::init()
{
    m_ws = std::make_unique<TestWorkspace>();
    QVERIFY2(m_ws->isValid(), qPrintable(m_ws->error()));
    m_host = RecordingHost();
    m_host.openDeclaration(Ruc);
    m_opened = 0;
    m_editor = nullptr;
    m_list.reset();
    setMode("0");
}

void TestPerdida::cleanup()
{
    m_list.reset();
    m_ws.reset();
}

// Builds the list on first use. Its editor callback counts openings and runs m_editor, if set, to
// play the editor.
PerdidaList &TestPerdida::list()
{
    if (!m_list) {
        m_list = std::make_unique<PerdidaList>(session(), m_host, [this] {
            ++m_opened;
            if (m_editor)
                m_editor();
        });
    }
    return *m_list;
}

// Fills the hand-over as a list button would: accion "0" for a new row or "1" for a change, with
// the year and amount of the row to change.
void TestPerdida::setMode(const QString &accion, const QString &anho, const QString &importe)
{
    Session &s = session();
    s.gsRucAnexo = Ruc;
    s.gsAccionAnexo = accion;
    s.gsDatoAnexo1 = anho;
    s.gsDatoAnexo2 = importe;
}

void TestPerdida::columnsOfTheGrid()
{
    QStringList shown;
    int hidden = 0;
    for (const PerdidaList::GridColumn &c : PerdidaList::columns()) {
        if (c.hidden)
            ++hidden;
        else
            shown << QStringLiteral("%1 %2 %3").arg(c.caption).arg(c.widthTwips).arg(c.format);
    }
    // Four hidden columns hold document type, RUC, period and form, as listsTheYearsInOrder shows.
    // Only the amount column has a format, which is why the year entry ends in a blank.
    QCOMPARE(hidden, 4);
    QCOMPARE(shown, (QStringList{"Año 1720 ", "Detalle de la Pérdida 4974 ###,###,###,###"}));
}

void TestPerdida::amountsShowGrouped_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("shown");
    QTest::addRow("seven digits") << QVariant(1234567.0) << "1,234,567";
    // Zero and a null value both show as an empty cell, while other amounts get comma groups, up
    // to fifteen digits.
    QTest::addRow("zero shows nothing") << QVariant(0.0) << "";
    QTest::addRow("fifteen digits") << QVariant(123456789012345.0) << "123,456,789,012,345";
    QTest::addRow("null") << QVariant() << "";
}

void TestPerdida::amountsShowGrouped()
{
    QFETCH(QVariant, value);
    QTEST(PerdidaList::display(PerdidaList::Importe, value), "shown");
}

void TestPerdida::listsTheYearsInOrder()
{
    // Rows come back in year order, not insertion order, and the other contributor's 1997 row
    // stays out. The 1999 row's zero amount shows as an empty last cell.
    QVERIFY_DB(addLoss(session(), Ruc, "2000", 20000));
    QVERIFY_DB(addLoss(session(), Ruc, "1998", 5));
    QVERIFY_DB(addLoss(session(), Ruc, "1999", 0));
    QVERIFY_DB(addLoss(session(), OtherRuc, "1997", 1));
    PerdidaList &l = list();
    l.consulta();
    QStringList rows;
    for (int r = 0; r < l.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < PerdidaList::ColumnCount; ++c)
            cells << PerdidaList::display(c, l.value(r, c));
        rows << cells.join(u'|');
    }
    QCOMPARE(rows, (QStringList{"6|20451872363|2001|0935|1998|5", "6|20451872363|2001|0935|1999|",
                                "6|20451872363|2001|0935|2000|20,000"}));
    QCOMPARE(l.currentRow(), 0);
}

void TestPerdida::everyReadAndMoveMarksTheDeclaration()
{
    PerdidaList &l = list();
    l.consulta();
    QCOMPARE(m_host.cambios, 1);
    // Moving to row -1 still marks the declaration: consulta, the move and reRead give 1 + 1 + 1 =
    // 3.
    l.rowColChange(-1);
    l.reRead();
    QCOMPARE(m_host.cambios, 3);
}

void TestPerdida::nuevoOpensTheEditorThenRefreshesTheSubTab()
{
    Session &s = session();
    s.gsDatoAnexo1 = QStringLiteral("1990");
    PerdidaList &l = list();
    l.consulta();
    // onGotFocus stands in for the sub-tab refresh. Here it reads the grid again, so the row
    // written by m_editor is counted.
    m_host.onGotFocus = [&] { l.consulta(); };
    QString seen;
    m_editor = [&] {
        seen = s.gsRucAnexo + u' ' + s.gsAccionAnexo;
        QVERIFY_DB(addLoss(s, Ruc, "1999", 700));
    };
    // Button 0 is Nuevo: the editor sees Ruc with accion "0", gsDatoAnexo1 keeps "1990", and the
    // refresh runs once after the editor.
    l.cmdPerdidaClick(0);
    QCOMPARE(m_opened, 1);
    QCOMPARE(seen, Ruc + " 0");
    QCOMPARE(s.gsDatoAnexo1, QString("1990"));
    QCOMPARE(m_host.gotFocus, 1);
    QCOMPARE(l.rowCount(), 1);
}

void TestPerdida::modificarHandsOverYearAndAmount()
{
    Session &s = session();
    QVERIFY_DB(addLoss(s, Ruc, "1998", 1234567));
    QVERIFY_DB(addLoss(s, Ruc, "1999", 0));
    PerdidaList &l = list();
    l.consulta();
    QStringList seen;
    m_editor = [&] {
        seen << QStringList{s.gsRucAnexo, s.gsAccionAnexo, s.gsDatoAnexo1, s.gsDatoAnexo2}.join(
            u' ');
    };
    // The first Modificar acts on row 0, which is current after consulta, and the second acts on
    // row 1 after the move. Each hands over the year in gsDatoAnexo1 and the amount in
    // gsDatoAnexo2, and each triggers one refresh.
    l.cmdPerdidaClick(1);
    l.rowColChange(1);
    l.cmdPerdidaClick(1);
    // The amount travels as plain digits, a zero as "0".
    QCOMPARE(seen, (QStringList{Ruc + " 1 1998 1234567", Ruc + " 1 1999 0"}));
    QCOMPARE(m_host.gotFocus, 2);
}

void TestPerdida::modificarAndEliminarWithoutRowDoNothing_data()
{
    QTest::addColumn<int>("button");
    QTest::addRow("Modificar") << 1;
    QTest::addRow("Eliminar") << 2;
}

void TestPerdida::modificarAndEliminarWithoutRowDoNothing()
{
    QFETCH(int, button);
    PerdidaList &l = list();
    l.consulta();
    // Ruc has no loss rows here, so there is no current row. Clearing busy.changes leaves only the
    // button's own pointer change to compare.
    m_ws->busy.changes.clear();
    l.cmdPerdidaClick(button);
    QCOMPARE(m_opened, 0);
    QCOMPARE(m_host.gotFocus, 0);
    QVERIFY(m_ws->messages.shown.isEmpty());
    QCOMPARE(m_ws->busy.changes, QList<bool>{false});
}

void TestPerdida::eliminarAsksFirst_data()
{
    QTest::addColumn<MessageSink::Answer>("answer");
    QTest::addColumn<QStringList>("after");
    QTest::addRow("No keeps the row")
        << MessageSink::Answer::No << QStringList{"1998=10", "1999=20"};
    QTest::addRow("Yes deletes the year") << MessageSink::Answer::Yes << QStringList{"1998=10"};
}

void TestPerdida::eliminarAsksFirst()
{
    QFETCH(MessageSink::Answer, answer);
    QFETCH(QStringList, after);
    Session &s = session();
    QVERIFY_DB(addLoss(s, Ruc, "1998", 10));
    QVERIFY_DB(addLoss(s, Ruc, "1999", 20));
    QVERIFY_DB(addLoss(s, OtherRuc, "1999", 30));
    PerdidaList &l = list();
    l.consulta();
    // Row 1 is 1999. The other contributor's 1999 row must survive, so the deletion is bound to
    // the RUC as well as the year.
    l.rowColChange(1);
    m_ws->messages.answers.enqueue(answer);
    l.cmdPerdidaClick(2);
    QCOMPARE(m_ws->messages.shown.size(), 1);
    const RecordingMessageSink::Shown &q = m_ws->messages.shown.first();
    QCOMPARE(q.text, QString("¿Confirma que va a eliminar?"));
    QCOMPARE(q.title, QString("935 Declaración Pago Anual Impuesto a la Renta"));
    QCOMPARE(q.icon, MessageSink::Icon::Question);
    QCOMPARE(q.buttons, MessageSink::Buttons::YesNo);
    QCOMPARE(q.defaultButton, MessageSink::Answer::No);
    QCOMPARE(losses(s, Ruc), after);
    QCOMPARE(losses(s, OtherRuc), QStringList{"1999=30"});
    QCOMPARE(l.rowCount(), after.size());
    // Only the grid is read again; the sub-tab refresh does not run.
    QCOMPARE(m_host.gotFocus, 0);
}

void TestPerdida::yearValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addRow("complete") << "1999" << 1999;
    // The rows show the value coming from the leading digits up to the first "_": "19__" gives 19,
    // while "_999" and "____" give 0.
    QTest::addRow("two digits typed") << "19__" << 19;
    QTest::addRow("empty") << "____" << 0;
    QTest::addRow("gap before the digits") << "_999" << 0;
}

void TestPerdida::yearValue()
{
    QFETCH(QString, text);
    QTEST(PerdidaEditor::yearValue(text), "value");
}

void TestPerdida::yearOnLeavingAndOnAceptar_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<bool>("leaves");
    QTest::addColumn<bool>("accepted");
    // Leaving the box accepts 1950 to 2001 and any incomplete or empty year, while Aceptar takes
    // only complete years from 1950 to 2000. A refusal on leaving shows one message.
    QTest::addRow("1949") << "1949" << false << false;
    QTest::addRow("1950") << "1950" << true << true;
    QTest::addRow("2000") << "2000" << true << true;
    QTest::addRow("2001 leaves the box but Aceptar refuses it") << "2001" << true << false;
    QTest::addRow("2002") << "2002" << false << false;
    QTest::addRow("incomplete year") << "20__" << true << false;
    QTest::addRow("empty year") << "____" << true << false;
}

void TestPerdida::yearOnLeavingAndOnAceptar()
{
    QFETCH(QString, year);
    QFETCH(bool, leaves);
    QFETCH(bool, accepted);
    PerdidaEditor editor(session());
    QCOMPARE(editor.leaveYear(year), leaves);
    QCOMPARE(m_ws->messages.shown.size(), leaves ? 0 : 1);
    m_ws->messages.shown.clear();
    // Aceptar gets the amount "1,000", so an accepted year is stored as "year=1000". A refusal
    // points focus back to the year box, shows a critical message under Caption and writes
    // nothing.
    const PerdidaEditor::Outcome outcome = editor.aceptar(year, "1,000");
    QCOMPARE(outcome.close, accepted);
    if (accepted) {
        QVERIFY(m_ws->messages.shown.isEmpty());
        QCOMPARE(losses(session(), Ruc), QStringList{year + "=1000"});
    } else {
        QCOMPARE(outcome.focus, std::optional<Input>(PerdidaEditor::MkeAnho));
        QCOMPARE(m_ws->messages.shown.size(), 1);
        QCOMPARE(m_ws->messages.lastText(), QString("El año no es válido."));
        QCOMPARE(m_ws->messages.shown.first().title, Caption);
        QCOMPARE(m_ws->messages.shown.first().icon, MessageSink::Icon::Critical);
        QCOMPARE(losses(session(), Ruc), QStringList());
    }
}

void TestPerdida::emptyAmountIsRefused_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addRow("empty") << "";
    // Blanks alone count as an empty amount.
    QTest::addRow("blanks") << "   ";
}

void TestPerdida::emptyAmountIsRefused()
{
    QFETCH(QString, amount);
    PerdidaEditor editor(session());
    const PerdidaEditor::Outcome outcome = editor.aceptar("1999", amount);
    QVERIFY(!outcome.close);
    // The refusal moves focus to the amount box and nothing is written.
    QCOMPARE(outcome.focus, std::optional<Input>(PerdidaEditor::TxtImporte));
    QCOMPARE(m_ws->messages.lastText(),
             QString("Ingrese el Importe de la pérdida consignada en la DDJJ Anual"));
    QCOMPARE(m_ws->messages.shown.first().title, Caption);
    QCOMPARE(losses(session(), Ruc), QStringList());
}

void TestPerdida::newRowIsStored_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<double>("stored");
    // The grouped and plain forms of an amount store the same number, and fifteen digits survive
    // unchanged as a double.
    QTest::addRow("grouped seven digits") << "1,234,567" << 1234567.0;
    QTest::addRow("plain digits") << "1234567" << 1234567.0;
    QTest::addRow("zero") << "0" << 0.0;
    QTest::addRow("fifteen digits") << "123,456,789,012,345" << 123456789012345.0;
}

void TestPerdida::newRowIsStored()
{
    QFETCH(QString, amount);
    QFETCH(double, stored);
    PerdidaEditor editor(session());
    // A new row gets document type 6, period "2001", form "0935", and a control number that
    // CalculaNumeroControl computes over the row as written.
    QVERIFY(editor.aceptar("1999", amount).close);
    const TableRow row = lossRow(session(), "1999");
    QVERIFY(row.rowId() >= 0);
    QCOMPARE(row.value("TIP_DOC_D").toInt(), 6);
    QCOMPARE(row.value("PERIODO").toString(), QString("2001"));
    QCOMPARE(row.value("FORMULARIO").toString(), QString("0935"));
    QCOMPARE(row.value("Importe").toDouble(), stored);
    QCOMPARE(row.value("cNumero").toString(), CalculaNumeroControl(row, 5));
}

void TestPerdida::yearAlreadyStoredIsRefused()
{
    QVERIFY_DB(addLoss(session(), Ruc, "1999", 50));
    // Another declaration's year is no obstacle.
    QVERIFY_DB(addLoss(session(), OtherRuc, "1998", 50));
    PerdidaEditor editor(session());
    // The duplicate 1999 is refused with focus on the year, and the stored 50 is untouched. 1998
    // then goes in as a second row of Ruc.
    const PerdidaEditor::Outcome outcome = editor.aceptar("1999", "70");
    QVERIFY(!outcome.close);
    QCOMPARE(outcome.focus, std::optional<Input>(PerdidaEditor::MkeAnho));
    QCOMPARE(m_ws->messages.lastText(), QString("Ya se registro importe para el año 1999"));
    QCOMPARE(m_ws->messages.shown.first().icon, MessageSink::Icon::Critical);
    QCOMPARE(m_ws->messages.shown.first().title, Caption);
    QCOMPARE(losses(session(), Ruc), QStringList{"1999=50"});
    QVERIFY(editor.aceptar("1998", "70").close);
    QCOMPARE(losses(session(), Ruc), (QStringList{"1998=70", "1999=50"}));
}

void TestPerdida::amountBoxes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("onFocus");
    QTest::addColumn<QString>("onLeave");
    QTest::addRow("seven digits") << "1234567"
                                  << "1234567"
                                  << "1,234,567";
    QTest::addRow("grouped") << "1,234,567"
                             << "1234567"
                             << "1,234,567";
    // The box shows plain digits while focused and comma groups after leaving. Zero stays "0"
    // here, unlike the grid, which blanks it.
    QTest::addRow("zero stays zero") << "0"
                                     << "0"
                                     << "0";
    QTest::addRow("empty") << ""
                           << ""
                           << "";
}

void TestPerdida::amountBoxes()
{
    QFETCH(QString, text);
    QTEST(PerdidaEditor::amountOnFocus(text), "onFocus");
    QTEST(PerdidaEditor::amountOnLeave(text), "onLeave");
}

void TestPerdida::activation_data()
{
    QTest::addColumn<QString>("accion");
    QTest::addColumn<bool>("modify");
    QTest::addColumn<QString>("anho");
    QTest::addColumn<QString>("importe");
    QTest::addColumn<Input>("focus");
    QTest::addRow("new row") << "0" << false << ""
                             << "" << PerdidaEditor::MkeAnho;
    QTest::addRow("change a row") << "1" << true << "1998"
                                  << "1234567" << PerdidaEditor::TxtImporte;
}

void TestPerdida::activation()
{
    QFETCH(QString, accion);
    // The amount is handed over grouped, as "1,234,567". In change mode activation returns it as
    // plain digits with focus on the amount, while new-row mode ignores the hand-over and starts
    // empty on the year.
    setMode(accion, "1998", "1,234,567");
    PerdidaEditor editor(session());
    QTEST(editor.modifyMode(), "modify");
    const PerdidaEditor::Initial initial = editor.activation();
    QTEST(initial.anho, "anho");
    QTEST(initial.importe, "importe");
    QTEST(initial.focus, "focus");
}

void TestPerdida::modifyChangesOnlyTheAmountOfItsYear()
{
    Session &s = session();
    QVERIFY_DB(addLoss(s, Ruc, "1998", 10));
    QVERIFY_DB(addLoss(s, Ruc, "1999", 20));
    setMode("1", "1999", "20");
    PerdidaEditor editor(s);
    // In change mode Aceptar updates only the amount of the 1999 row and recomputes that row's
    // control number. The 1998 row keeps the "000000" it was seeded with.
    QVERIFY(editor.aceptar("1999", "2,500").close);
    QCOMPARE(losses(s, Ruc), (QStringList{"1998=10", "1999=2500"}));
    const TableRow changed = lossRow(s, "1999");
    QCOMPARE(changed.value("cNumero").toString(), CalculaNumeroControl(changed, 5));
    QCOMPARE(lossRow(s, "1998").value("cNumero").toString(), QString("000000"));
}

void TestPerdida::modifyOfAVanishedRowWritesNothing()
{
    setMode("1", "1999", "20");
    PerdidaEditor editor(session());
    // A change whose row no longer exists closes the editor without a message and inserts nothing.
    const PerdidaEditor::Outcome outcome = editor.aceptar("1999", "30");
    QVERIFY(outcome.close);
    QVERIFY(m_ws->messages.shown.isEmpty());
    QCOMPARE(losses(session(), Ruc), QStringList());
}

QTEST_GUILESS_MAIN(TestPerdida)
#include "tst_perdida.moc"
