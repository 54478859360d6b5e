/*
 * Exercises NoDomicList, the grid of non-domiciled expense rows tied to a declaration, against a
 * fresh TestWorkspace database and a RecordingHost that plays the declaration form. Each test
 * seeds F935NODOMIC rows with addExpense, sets the host's mode and RUC fields, builds the list
 * lazily through list() and calls consulta before it reads rows, cells or totals. The list's
 * buttons hand data to the editor through the session's gsRucAnexo, gsAccionAnexo and gsDatoAnexo
 * fields. The editor itself is replaced by a callback that counts openings and may run a test
 * hook. Confirmations go through the workspace's recording message sink, whose queued answers play
 * the user's replies.
 */
#include "expenselosshost.h"
#include "nodomiclist.h"
#include "recordinghost.h"
#include "testworkspace.h"

#include <QTest>

namespace {

// The demo's saved declaration with one non-domiciled expense.
const QString SavedRuc = QStringLiteral("20451872363");
// A contributor without any declaration.
const QString NewRuc = QStringLiteral("20102938471");

// Inserts one expense row with the document type, form number, address, withheld amount and
// control number fixed; the nine bound values follow the placeholders in order. The defaults of
// period "2001" and week 0 put the row in the opened demo declaration, so passing another period
// or week files it under a different declaration. The DbError is returned for QVERIFY_DB to check.
DbError addExpense(Session &s, const QString &ruc, const QString &tipo, const QString &numero,
                   const QString &beneficiario, const QString &pais, const QString &noRetencion,
                   const QString &retencion, const QString &periodo = QStringLiteral("2001"),
                   int semana = 0)
{
    return s.gdbBase.exec(
        QStringLiteral("INSERT INTO F935NODOMIC (doc_id_d, Tip_Doc_d, periodo, Formulario, "
                       "Semana, Tipo_doc, nro_doc, beneficiario, cod_pais, direccion, "
                       "No_retencion, retencion, mto_retenido, cNumero) "
                       "VALUES (?, 6, ?, '0935', ?, ?, ?, ?, ?, 'AV. 1', ?, ?, '0', '000000')"),
        {ruc, periodo, semana, tipo, numero, beneficiario, pais, noRetencion, retencion});
}

// Counts a contributor's rows over every period and week, so it also sees rows that the list
// leaves out.
int countRows(Session &s, const QString &ruc)
{
    return s.gdbBase
        .scalar(QStringLiteral("SELECT count(*) FROM F935NODOMIC WHERE doc_id_d = ?"), {ruc})
        .toInt();
}

} // namespace

// The expense list on the declaration form: its rows, totals, the three
// buttons with their hand-over and confirmation, and the change mark.
class TestNoDomicList : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void columnsOfTheGrid();
    void rucAsTheModeTells_data();
    void rucAsTheModeTells();
    void listsTheDeclarationRowsWithTotals();
    void recordSourceFollowsTheMode_data();
    void recordSourceFollowsTheMode();
    void emptyListHasEmptyTotals();
    void rowOfAnUnlistedCountryCountsInTheTotals();
    void rowsOfOtherDeclarationsStayOut();
    void orderedByBeneficiaryWithoutCase();
    void rowsOfANeverSavedDeclarationAreListed();
    void everyReadAndMoveMarksTheDeclaration();
    void nuevoHandsOverTheRucAndRereads();
    void modificarHandsOverTheCurrentRow();
    void modificarAndEliminarWithoutRowDoNothing_data();
    void modificarAndEliminarWithoutRowDoNothing();
    void eliminarAsksFirst_data();
    void eliminarAsksFirst();
    void eliminarDeletesOnlyTheCurrentRow();

  private:
    NoDomicList &list();

    // Rebuilt for each test, so rows added by one test never reach another.
    std::unique_ptr<TestWorkspace> m_ws;
    RecordingHost m_host;
    // How many times the list asked for the editor.
    int m_opened = 0;
    // Work done in place of the editor; when null, the editor changes nothing.
    std::function<void()> m_editor;
    std::unique_ptr<NoDomicList> m_list;
};

// Each test starts on a new workspace and a host with the saved declaration open. The list is
// dropped so that list() builds it only after the test has set the host up.
void TestNoDomicList::init()
{
    m_ws = std::make_unique<TestWorkspace>();
    QVERIFY2(m_ws->isValid(), qPrintable(m_ws->error()));
    m_host = RecordingHost();
    m_host.openDeclaration(SavedRuc);
    m_opened = 0;
    m_editor = nullptr;
    m_list.reset();
}

// The list goes before the workspace, since it was built on the workspace's session.
void TestNoDomicList::cleanup()
{
    m_list.reset();
    m_ws.reset();
}

// Builds the list on first use. Its editor callback stands in for the editor dialog: it counts
// openings in m_opened and runs m_editor, if set, so a test can read the hand-over fields or write
// rows as the editor would before the list reads again.
NoDomicList &TestNoDomicList::list()
{
    if (!m_list) {
        m_list = std::make_unique<NoDomicList>(m_ws->session(), m_host, [this] {
            ++m_opened;
            if (m_editor)
                m_editor();
        });
    }
    return *m_list;
}

void TestNoDomicList::columnsOfTheGrid()
{
    const QList<NoDomicList::GridColumn> columns = NoDomicList::columns();
    QStringList captions;
    QList<int> widths;
    for (const auto &c : columns) {
        captions << c.caption;
        // A hidden column is recorded as -1, so one comparison checks both the hidden flag and the
        // widths of the eight shown columns.
        widths << (c.hidden ? -1 : c.widthTwips);
    }
    QCOMPARE(captions,
             (QStringList{"Beneficiario", "País", "Dirección", "Tipo de Doc.", "Nro. Documento",
                          "Gastos y/o costo anual (sólo mayores a S/. 8,700). No sujeto a "
                          "retención S/.",
                          "Gastos y/o costo anual (sólo mayores a S/. 8,700). Sujeto a retención "
                          "S/.",
                          "Monto Retenido", "País"}));
    QCOMPARE(widths, (QList<int>{5609, 3651, 4604, 2725, 2725, 3493, 3545, 3122, -1}));
}

void TestNoDomicList::rucAsTheModeTells_data()
{
    QTest::addColumn<int>("accion");
    QTest::addColumn<QString>("cmbRuc");
    QTest::addColumn<QString>("txtNumRuc");
    QTest::addColumn<QString>("ruc");

    // With accion 0 the RUC is the first 11 characters of cmbRuc with blanks trimmed, so in the
    // second row " 2045187236" becomes the ten-digit "2045187236". With accion 1 it is txtNumRuc
    // trimmed, and the field the mode does not use never matters.
    QTest::addRow("new declaration: first 11 characters of the contributor list")
        << 0 << "20451872363       CONSTRUCTORA LOS ANDES S.A.C."
        << "10408159364"
        << "20451872363";
    QTest::addRow("new declaration: blanks around the RUC removed") << 0 << " 2045187236       X"
                                                                    << ""
                                                                    << "2045187236";
    QTest::addRow("new declaration without a contributor") << 0 << ""
                                                           << "20451872363"
                                                           << "";
    QTest::addRow("opened declaration: the RUC box") << 1 << "20102938471       X"
                                                     << " 20451872363 "
                                                     << "20451872363";
}

void TestNoDomicList::rucAsTheModeTells()
{
    QFETCH(int, accion);
    QFETCH(QString, cmbRuc);
    QFETCH(QString, txtNumRuc);
    m_host.accion = accion;
    m_host.cmbRuc = cmbRuc;
    m_host.txtNumRuc = txtNumRuc;
    QTEST(rucDeclaracion(m_host), "ruc");
}

void TestNoDomicList::listsTheDeclarationRowsWithTotals()
{
    NoDomicList &l = list();
    l.consulta();
    // The demo declaration has one expense row, and after reading, the first row becomes current.
    QCOMPARE(l.rowCount(), 1);
    QCOMPARE(l.currentRow(), 0);
    QStringList row;
    for (int c = 0; c < NoDomicList::ColumnCount; ++c)
        row << l.cell(0, c);
    // The country's name is cut to 30 characters of list 976.
    QCOMPARE(row, (QStringList{"MARIA GONZALEZ RUIZ", "ESPANA" + QString(24, u' '),
                               "CALLE ALCALA 120 MADRID", "PASAPORTE", "C03005988", "0", "25000",
                               "7500", "9245"}));
    // With rows listed, a zero total shows as "0" and a non-zero one is grouped with commas, so
    // 25000 shows as "25,000".
    QCOMPARE(l.txtTotalNoSujeto(), QString("0"));
    QCOMPARE(l.txtTotalSujeto(), QString("25,000"));
}

void TestNoDomicList::recordSourceFollowsTheMode_data()
{
    QTest::addColumn<int>("accion");
    QTest::addColumn<QString>("cmbRuc");
    QTest::addColumn<QString>("txtNumRuc");
    QTest::addColumn<int>("rows");

    // A RUC taken from the wrong field leaves the query with no contributor, so a count of zero
    // rows shows which source the mode chose.
    QTest::addRow("new declaration reads the contributor list")
        << 0 << "20451872363       CONSTRUCTORA"
        << "" << 1;
    QTest::addRow("new declaration ignores the RUC box") << 0 << ""
                                                         << "20451872363" << 0;
    QTest::addRow("opened declaration reads the RUC box") << 1 << ""
                                                          << "20451872363" << 1;
    QTest::addRow("opened declaration ignores the contributor list")
        << 1 << "20451872363       CONSTRUCTORA"
        << "" << 0;
}

void TestNoDomicList::recordSourceFollowsTheMode()
{
    QFETCH(int, accion);
    QFETCH(QString, cmbRuc);
    QFETCH(QString, txtNumRuc);
    m_host.accion = accion;
    m_host.cmbRuc = cmbRuc;
    m_host.txtNumRuc = txtNumRuc;
    list().consulta();
    QTEST(list().rowCount(), "rows");
}

void TestNoDomicList::emptyListHasEmptyTotals()
{
    m_host.openDeclaration(NewRuc);
    NoDomicList &l = list();
    l.consulta();
    QCOMPARE(l.rowCount(), 0);
    // With no rows there is no current row (-1), and both totals are empty strings rather than
    // "0".
    QCOMPARE(l.currentRow(), -1);
    QCOMPARE(l.txtTotalNoSujeto(), QString());
    QCOMPARE(l.txtTotalSujeto(), QString());
}

void TestNoDomicList::rowOfAnUnlistedCountryCountsInTheTotals()
{
    Session &s = m_ws->session();
    // The first row's country code "0000" is not in list 976, so only two of the three rows are
    // shown, ordered by beneficiary. The totals still sum all three: 0 + 1200 + 300 gives "1,500"
    // not subject to withholding, and 25000 + 800000 + 5 gives "825,005" subject to it.
    QVERIFY_DB(addExpense(s, SavedRuc, "RUT", "77", "SIN PAIS", "0000", "1200", "800000"));
    // The home country is in list 976, so its row is listed.
    QVERIFY_DB(addExpense(s, SavedRuc, "RUT", "78", "CON PAIS", "9589", "300", "5"));
    NoDomicList &l = list();
    l.consulta();
    QCOMPARE(l.rowCount(), 2);
    QCOMPARE(l.cell(0, NoDomicList::Beneficiario), QString("CON PAIS"));
    QCOMPARE(l.cell(1, NoDomicList::Beneficiario), QString("MARIA GONZALEZ RUIZ"));
    QCOMPARE(l.txtTotalNoSujeto(), QString("1,500"));
    QCOMPARE(l.txtTotalSujeto(), QString("825,005"));
}

void TestNoDomicList::rowsOfOtherDeclarationsStayOut()
{
    Session &s = m_ws->session();
    // Only rows matching the RUC, period and week of the open declaration are read. The three rows
    // each differ in one of these, so the count and totals stay those of the demo row.
    QVERIFY_DB(addExpense(s, NewRuc, "RUT", "1", "OTRO RUC", "9245", "10", "10"));
    QVERIFY_DB(addExpense(s, SavedRuc, "RUT", "2", "OTRO PERIODO", "9245", "10", "10", "2000"));
    QVERIFY_DB(addExpense(s, SavedRuc, "RUT", "3", "OTRA SEMANA", "9245", "10", "10", "2001", 1));
    NoDomicList &l = list();
    l.consulta();
    QCOMPARE(l.rowCount(), 1);
    QCOMPARE(l.txtTotalNoSujeto(), QString("0"));
    QCOMPARE(l.txtTotalSujeto(), QString("25,000"));
}

void TestNoDomicList::orderedByBeneficiaryWithoutCase()
{
    Session &s = m_ws->session();
    // Sorting ignores case, so "alvarez" falls between "ALVA " and "MARIA GONZALEZ RUIZ" instead
    // of after every capitalised name.
    QVERIFY_DB(addExpense(s, SavedRuc, "RUT", "1", "ZAPATA", "9245", "1", "1"));
    QVERIFY_DB(addExpense(s, SavedRuc, "RUT", "2", "alvarez", "9245", "1", "1"));
    QVERIFY_DB(addExpense(s, SavedRuc, "RUT", "3", "ALVA ", "9245", "1", "1"));
    NoDomicList &l = list();
    l.consulta();
    QStringList order;
    for (int r = 0; r < l.rowCount(); ++r)
        order << l.cell(r, NoDomicList::Beneficiario);
    // Trailing blanks are kept and sort as blanks.
    QCOMPARE(order, (QStringList{"ALVA ", "alvarez", "MARIA GONZALEZ RUIZ", "ZAPATA"}));
}

void TestNoDomicList::rowsOfANeverSavedDeclarationAreListed()
{
    // Rows entered for a new declaration that was then left unsaved stay in
    // the table; the next new declaration of the contributor lists them.
    Session &s = m_ws->session();
    // No CAB header exists for NewRuc, yet its expense row is read, so the list filters on the
    // expense table alone.
    QVERIFY(!s.gdbBase.scalar("SELECT count(*) FROM CAB WHERE doc_id_d = ?", {NewRuc}).toInt());
    QVERIFY_DB(addExpense(s, NewRuc, "RUT", "9", "QUEDA", "9245", "5", "6"));
    m_host.accion = 0;
    m_host.cmbRuc = NewRuc + "       TEXTILES SAN MARTIN DE PORRES S.A.";
    NoDomicList &l = list();
    l.consulta();
    QCOMPARE(l.rowCount(), 1);
    QCOMPARE(l.cell(0, NoDomicList::Beneficiario), QString("QUEDA"));
    QCOMPARE(l.txtTotalSujeto(), QString("6"));
}

void TestNoDomicList::everyReadAndMoveMarksTheDeclaration()
{
    NoDomicList &l = list();
    l.consulta();
    // Each consulta, rowColChange and reRead marks the declaration as changed once, as counted by
    // the host's cambios.
    QCOMPARE(m_host.cambios, 1);
    l.rowColChange(0);
    QCOMPARE(m_host.cambios, 2);
    l.reRead();
    QCOMPARE(m_host.cambios, 3);
    // An empty list read again still gets its totals and the mark.
    m_host.openDeclaration(NewRuc);
    l.consulta();
    QCOMPARE(m_host.cambios, 4);
    QCOMPARE(l.txtTotalSujeto(), QString());
}

void TestNoDomicList::nuevoHandsOverTheRucAndRereads()
{
    Session &s = m_ws->session();
    s.gsDatoAnexo1 = QStringLiteral("de un Modificar anterior");
    NoDomicList &l = list();
    l.consulta();
    QString rucSeen, accionSeen;
    // The hook records the hand-over the editor would see and adds a row as a saved new expense
    // would, so the read that follows must show it.
    m_editor = [&] {
        rucSeen = s.gsRucAnexo;
        accionSeen = s.gsAccionAnexo;
        QVERIFY_DB(addExpense(s, SavedRuc, "RUT", "5", "NUEVO", "9249", "100", "200"));
    };
    // Button 0 is Nuevo. It sets the RUC and accion "0" but leaves gsDatoAnexo1 as it was, then
    // reads again: two rows, with totals 0 + 100 = "100" and 25000 + 200 = "25,200".
    l.cmdNoDomicClick(0);
    QCOMPARE(m_opened, 1);
    QCOMPARE(rucSeen, SavedRuc);
    QCOMPARE(accionSeen, QString("0"));
    QCOMPARE(s.gsDatoAnexo1, QString("de un Modificar anterior"));
    QCOMPARE(l.rowCount(), 2);
    QCOMPARE(l.txtTotalNoSujeto(), QString("100"));
    QCOMPARE(l.txtTotalSujeto(), QString("25,200"));
}

void TestNoDomicList::modificarHandsOverTheCurrentRow()
{
    Session &s = m_ws->session();
    QVERIFY_DB(addExpense(s, SavedRuc, "RUT", "5", "ANTES", "9249", "100", "200"));
    NoDomicList &l = list();
    l.consulta();
    // Rows sort "ANTES" before "MARIA GONZALEZ RUIZ", so row 1 is the demo row.
    l.rowColChange(1);
    QStringList seen;
    m_editor = [&] {
        seen = QStringList{s.gsRucAnexo,   s.gsAccionAnexo, s.gsDatoAnexo1, s.gsDatoAnexo2,
                           s.gsDatoAnexo3, s.gsDatoAnexo4,  s.gsDatoAnexo5, s.gsDatoAnexo6,
                           s.gsDatoAnexo7, s.gsDatoAnexo8};
    };
    // Button 1 is Modificar. Accion "1" and the eight data fields carry the current row's document
    // type, number, beneficiary, country code, address, both expense amounts and the withheld
    // amount.
    l.cmdNoDomicClick(1);
    QCOMPARE(m_opened, 1);
    QCOMPARE(seen, (QStringList{SavedRuc, "1", "PASAPORTE", "C03005988", "MARIA GONZALEZ RUIZ",
                                "9245", "CALLE ALCALA 120 MADRID", "0", "25000", "7500"}));
    // After the editor the list is read again from its first row.
    QCOMPARE(l.currentRow(), 0);
}

void TestNoDomicList::modificarAndEliminarWithoutRowDoNothing_data()
{
    QTest::addColumn<int>("button");
    QTest::addRow("Modificar") << 1;
    QTest::addRow("Eliminar") << 2;
}

void TestNoDomicList::modificarAndEliminarWithoutRowDoNothing()
{
    QFETCH(int, button);
    m_host.openDeclaration(NewRuc);
    NoDomicList &l = list();
    l.consulta();
    // The busy flag is set and its record cleared, so any pointer change made by the button shows
    // up in busy.changes.
    m_ws->busy.busy = true;
    m_ws->busy.changes.clear();
    l.cmdNoDomicClick(button);
    QCOMPARE(m_opened, 0);
    QVERIFY(m_ws->messages.shown.isEmpty());
    // Only the mouse pointer is set back.
    QCOMPARE(m_ws->busy.changes, QList<bool>{false});
}

void TestNoDomicList::eliminarAsksFirst_data()
{
    QTest::addColumn<MessageSink::Answer>("answer");
    QTest::addColumn<int>("rowsAfter");
    QTest::addRow("No keeps the row") << MessageSink::Answer::No << 1;
    QTest::addRow("Yes deletes it") << MessageSink::Answer::Yes << 0;
}

void TestNoDomicList::eliminarAsksFirst()
{
    QFETCH(MessageSink::Answer, answer);
    QFETCH(int, rowsAfter);
    NoDomicList &l = list();
    l.consulta();
    // The queued answer is taken by the one question the Eliminar button asks, whose default
    // button is No.
    m_ws->messages.answers.enqueue(answer);
    l.cmdNoDomicClick(2);
    QCOMPARE(m_ws->messages.shown.size(), 1);
    const RecordingMessageSink::Shown &q = m_ws->messages.shown.first();
    QCOMPARE(q.text, QString("¿Confirma que va a eliminar?"));
    QCOMPARE(q.title, QString("935 Declaración Pago Anual Impuesto a la Renta"));
    QCOMPARE(q.icon, MessageSink::Icon::Question);
    QCOMPARE(q.buttons, MessageSink::Buttons::YesNo);
    QCOMPARE(q.defaultButton, MessageSink::Answer::No);
    QCOMPARE(countRows(m_ws->session(), SavedRuc), rowsAfter);
    QCOMPARE(l.rowCount(), rowsAfter);
    // After a Yes the list is read again and is empty, so the subject total is blank rather than
    // "0".
    QCOMPARE(l.txtTotalSujeto(), rowsAfter ? QString("25,000") : QString());
}

void TestNoDomicList::eliminarDeletesOnlyTheCurrentRow()
{
    Session &s = m_ws->session();
    QVERIFY_DB(addExpense(s, SavedRuc, "RUT", "5", "BORRAR", "9249", "100", "200"));
    QVERIFY_DB(addExpense(s, NewRuc, "RUT", "5", "OTRO RUC", "9249", "100", "200"));
    // All three rows share document type and number "5" and differ only in RUC or week, so the
    // deletion must be bound to the current declaration as well as to the row.
    QVERIFY_DB(addExpense(s, SavedRuc, "RUT", "5", "OTRA SEMANA", "9249", "100", "200", "2001", 1));
    NoDomicList &l = list();
    l.consulta();
    // "BORRAR" sorts first, so it is the current row when Eliminar is pressed.
    QCOMPARE(l.cell(0, NoDomicList::Beneficiario), QString("BORRAR"));
    m_ws->messages.answers.enqueue(MessageSink::Answer::Yes);
    l.cmdNoDomicClick(2);
    QCOMPARE(l.rowCount(), 1);
    QCOMPARE(l.cell(0, NoDomicList::Beneficiario), QString("MARIA GONZALEZ RUIZ"));
    QCOMPARE(countRows(s, NewRuc), 1);
    // The week-1 row of the saved RUC survives, along with the other contributor's row.
    QCOMPARE(s.gdbBase.scalar("SELECT count(*) FROM F935NODOMIC WHERE Semana = 1").toInt(), 1);
}

QTEST_GUILESS_MAIN(TestNoDomicList)
#include "tst_nodomiclist.moc"
