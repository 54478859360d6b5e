/*
 * Drives DeclarationListRules, the logic of the saved, sent and print declaration list windows,
 * without widgets: each test builds rules for a window and mode, loads the fixture rows, picks a
 * row and calls action(n) for the nth button. Message boxes go to the workspace's recording sink,
 * whose queued answers reply for the user, and the busy pointer records its changes. The recorder
 * helper replaces the launchers with lambdas that log each call in m_launches, with the window's
 * enabled state and the status bar RUC at that moment. The checks cover texts, delete confirmation
 * and failures, the remembered row, the status bar and load errors.
 */
#include "barraestado.h"
#include "declarationlistrules.h"
#include "listfixture.h"
#include "testworkspace.h"

#include <QSignalSpy>
#include <QTest>

using Window = DeclarationListRules::Window;

// What the three list windows do with a row: confirmations, deletes,
// hand-over to the launchers, remembered row, status bar and errors.
class TestDeclarationListRules : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void texts_data();
    void texts();
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void deleteRemovesTheCurrentRow_data();
    void deleteRemovesTheCurrentRow();
    void deletingTheLastRowEmptiesTheStatusBar_data();
    void deletingTheLastRowEmptiesTheStatusBar();
    void failedDeleteShowsItsErrorAndKeepsTheRow_data();
    void failedDeleteShowsItsErrorAndKeepsTheRow();
    void emptyListActionsDoNothing_data();
    void emptyListActionsDoNothing();
    void modifyHandsTheRowAndComesBackToIt();
    void registerDisablesTheListWhileTheFormIsOpen();
    void previewAndPrint_data();
    void previewAndPrint();
    void rememberedRowClampedToAShorterList();
    void statusBarFollowsTheCurrentRow();
    void sentListWritesStatusBarFieldsInOrder();
    void salirEmptiesTheStatusBar_data();
    void salirEmptiesTheStatusBar();
    void loadFailureShowsError_data();
    void loadFailureShowsError();

  private:
    // One logged launcher call; windowEnabled and statusBarRuc are read inside the call, so they
    // show the state while the form is open.
    struct Launch
    {
        QString launcher;
        int mode = 0;
        bool anexo = false;
        bool historico = false;
        QVariantList items;
        bool windowEnabled = true;
        QString statusBarRuc; // after a row change while the window was open
    };
    // Takes the rules pointer by reference because the launchers must exist before the rules
    // object does; the caller assigns the pointer after construction, and the lambdas read it only
    // when they are called.
    DeclarationListRules::Launchers recorder(DeclarationListRules *&rules);
    // Index of the first row with this RUC and, when correl is given, this copy number, or -1;
    // values compare exactly, so padded text would not match.
    int rowOf(DeclarationListRules &rules, const QString &ruc, const QString &correl = QString());

    std::unique_ptr<TestWorkspace> m_ws;
    QList<Launch> m_launches;
    // When set, AbreDeclaracion moves the list to row 0 before logging, to show that a row change
    // made while the form is open leaves the status bar alone.
    bool m_moveDuringLaunch = false;
};

void TestDeclarationListRules::init()
{
    m_ws = std::make_unique<TestWorkspace>();
    QVERIFY2(m_ws->isValid(), qPrintable(m_ws->error()));
    QVERIFY_DB(ListFixture::build(m_ws->session()));
    // The test object lives through all test functions, so the launch log and the flag must be
    // reset here.
    m_launches.clear();
    m_moveDuringLaunch = false;
}

DeclarationListRules::Launchers TestDeclarationListRules::recorder(DeclarationListRules *&rules)
{
    DeclarationListRules::Launchers l;
    l.abreDeclaracion = [this, &rules](int iAccion, const QVariantList &aDatos) {
        // Read before the optional row change, so it shows the state the rules left before calling
        // the launcher.
        const bool enabled = rules->windowEnabled();
        // A row change while the form is open.
        if (m_moveDuringLaunch)
            rules->setCurrentRow(0);
        m_launches.append({QStringLiteral("AbreDeclaracion"), iAccion, false, false, aDatos,
                           enabled, m_ws->session().barraEstado.numdoc()});
    };
    l.abreVistaPrevia = [this](int iOpcion, bool bAnexo, bool bHistorico,
                               const QVariantList &aDatos) {
        // Preview does not check the window state or the status bar, so fixed values are logged.
        m_launches.append(
            {QStringLiteral("AbreVistaPrevia"), iOpcion, bAnexo, bHistorico, aDatos, true, {}});
    };
    return l;
}

int TestDeclarationListRules::rowOf(DeclarationListRules &rules, const QString &ruc,
                                    const QString &correl)
{
    for (int i = 0; i < rules.rowCount(); ++i) {
        const QVariantList row = rules.row(i);
        if (row.value(DeclarationList::Ruc).toString() == ruc &&
            (correl.isEmpty() || row.value(DeclarationList::Correl).toString() == correl)) {
            return i;
        }
    }
    return -1;
}

void TestDeclarationListRules::texts_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("actions");
    // Modes 1 and 3 select modify or register and delete, while in the print window 0 and 1 select
    // saved or sent; action captions carry their & shortcuts.
    QTest::addRow("modify saved") << int(Window::ContAbrir) << 1 << "Modificar Declaraciones"
                                  << "Declaraciones Registradas"
                                  << "Seleccione la Declaración que desea modificar :"
                                  << QStringList{"&Modificar"};
    QTest::addRow("delete saved") << int(Window::ContAbrir) << 3 << "Eliminar Declaraciones"
                                  << "Declaraciones Registradas"
                                  << "Seleccione la Declaración que desea eliminar :"
                                  << QStringList{"&Eliminar"};
    QTest::addRow("register order number")
        << int(Window::ContAbrirEnv) << 1 << "Registrar número de orden"
        << "Declaraciones Enviadas"
        << "Seleccione la Declaración en la que desea registrar el número de orden asignado por "
           "KESTA :"
        << QStringList{"&Registrar"};
    QTest::addRow("delete sent") << int(Window::ContAbrirEnv) << 3
                                 << "Eliminar Declaraciones Enviadas"
                                 << "Declaraciones Enviadas"
                                 << "Seleccione la Declaración que desea eliminar :"
                                 << QStringList{"&Eliminar"};
    QTest::addRow("print sent") << int(Window::TipPrnR) << 1 << "Imprimir Declaraciones Enviadas"
                                << "Declaraciones Enviadas"
                                << "Seleccione la Declaración que desea imprimir :"
                                << QStringList{"&Preliminar", "&Imprimir"};
    QTest::addRow("print saved") << int(Window::TipPrnR) << 0 << "Imprimir Declaraciones"
                                 << "Declaraciones Registradas"
                                 << "Seleccione la Declaración que desea imprimir :"
                                 << QStringList{"&Preliminar", "&Imprimir"};
}

void TestDeclarationListRules::texts()
{
    QFETCH(int, window);
    QFETCH(int, mode);
    QFETCH(QString, title);
    QFETCH(QString, frame);
    QFETCH(QString, label);
    QFETCH(QStringList, actions);
    m_ws->session().giOpcion = mode;
    DeclarationListRules rules(m_ws->session(), Window(window), {});
    rules.setMode(mode);
    rules.load();
    const DeclarationListRules::Texts t = rules.texts();
    QCOMPARE(t.title, title);
    QCOMPARE(t.frame, frame);
    QCOMPARE(t.label, label);
    QCOMPARE(t.actions, actions);
}

void TestDeclarationListRules::deleteAsksFirst_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("ruc");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("title");
    QTest::addRow("saved: the contributor's name")
        << int(Window::ContAbrir) << ListFixture::demoSaved
        << "¿Confirma que va a eliminar la declaración de\r\n\r\nCONSTRUCTORA LOS ANDES S.A.C.?"
        << "Eliminar Declaraciones";
    QTest::addRow("sent: the selected copy")
        << int(Window::ContAbrirEnv) << ListFixture::demoSent
        << "¿Confirma que va a eliminar la declaración seleccionada?"
        << "Eliminar Declaraciones Enviadas";
}

void TestDeclarationListRules::deleteAsksFirst()
{
    QFETCH(int, window);
    QFETCH(QString, ruc);
    QFETCH(QString, question);
    QFETCH(QString, title);
    Session &s = m_ws->session();
    // Mode 3 turns the single action of both lists into a delete.
    s.giOpcion = 3;
    DeclarationListRules rules(s, Window(window), {});
    rules.setMode(3);
    rules.load();
    const int rows = rules.rowCount();
    rules.setCurrentRow(rowOf(rules, ruc));
    const QStringList &tables =
        window == int(Window::ContAbrir) ? ListFixture::savedTables : ListFixture::sentTables;
    QList<int> before;
    for (const QString &table : tables)
        before.append(ListFixture::count(s.gdbBase, table, ruc));

    // The sink hands this answer to the one question asked.
    m_ws->messages.answers.enqueue(MessageSink::Answer::No);
    rules.action(0);

    // Only one box, the question: a refused delete shows no error.
    QCOMPARE(m_ws->messages.shown.size(), 1);
    const auto &box = m_ws->messages.shown.first();
    QCOMPARE(box.text, question);
    QCOMPARE(box.title, title);
    QCOMPARE(box.icon, MessageSink::Icon::Question);
    QCOMPARE(box.buttons, MessageSink::Buttons::YesNo);
    QCOMPARE(box.defaultButton, MessageSink::Answer::No);
    QCOMPARE(rules.rowCount(), rows);
    for (int i = 0; i < tables.size(); ++i)
        QCOMPARE(ListFixture::count(s.gdbBase, tables.at(i), ruc), before.at(i));
    // The busy pointer is not left on after the refusal.
    QVERIFY(!m_ws->busy.busy);
}

void TestDeclarationListRules::deleteRemovesTheCurrentRow_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("ruc");
    QTest::addColumn<QString>("correl");
    QTest::addRow("saved declaration") << int(Window::ContAbrir) << ListFixture::demoSaved << "";
    QTest::addRow("second sent copy") << int(Window::ContAbrirEnv) << ListFixture::demoSent << "02";
}

void TestDeclarationListRules::deleteRemovesTheCurrentRow()
{
    QFETCH(int, window);
    QFETCH(QString, ruc);
    QFETCH(QString, correl);
    Session &s = m_ws->session();
    s.giOpcion = 3;
    DeclarationListRules rules(s, Window(window), {});
    rules.setMode(3);
    rules.load();
    const int rows = rules.rowCount();
    rules.setCurrentRow(rowOf(rules, ruc, correl));
    // The row to delete is not the first, so resetting the current row to 0 afterwards can be told
    // apart from keeping it.
    QVERIFY(rules.currentRow() > 0);

    m_ws->messages.answers.enqueue(MessageSink::Answer::Yes);
    rules.action(0);

    QCOMPARE(m_ws->messages.shown.size(), 1);
    QCOMPARE(rules.rowCount(), rows - 1);
    QCOMPARE(rowOf(rules, ruc, correl), -1);
    // After the delete the list is at its first row, not at the index of the deleted one.
    QCOMPARE(rules.currentRow(), 0);
    const QStringList &tables =
        window == int(Window::ContAbrir) ? ListFixture::savedTables : ListFixture::sentTables;
    for (const QString &table : tables)
        QCOMPARE(ListFixture::count(s.gdbBase, table, ruc, correl), 0);
    QVERIFY(!m_ws->busy.busy);
}

// CONTADOR sees one sent copy, and one saved declaration once the other is
// gone: deleting it leaves no row, and the status bar names nobody.
void TestDeclarationListRules::deletingTheLastRowEmptiesTheStatusBar_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("ruc");
    QTest::addRow("saved list") << int(Window::ContAbrir) << ListFixture::demoSaved;
    QTest::addRow("sent list") << int(Window::ContAbrirEnv) << QStringLiteral("10408159364");
}

void TestDeclarationListRules::deletingTheLastRowEmptiesTheStatusBar()
{
    QFETCH(int, window);
    QFETCH(QString, ruc);
    Session &s = m_ws->session();
    s.gsUsuario = QStringLiteral("CONTADOR");
    s.giOpcion = 3;
    QVERIFY_DB(s.gdbBase.exec(QStringLiteral("DELETE FROM CAB WHERE doc_id_d = ?"),
                              {QStringLiteral("20600145275")}));
    DeclarationListRules rules(s, Window(window), {});
    rules.setMode(3);
    rules.load();
    // activate writes the current row into the status bar, which the checks below rely on.
    rules.activate();
    QCOMPARE(rules.rowCount(), 1);
    QCOMPARE(s.barraEstado.numdoc(), ruc);
    QVERIFY(!s.barraEstado.razonsocial().isEmpty());

    m_ws->messages.answers.enqueue(MessageSink::Answer::Yes);
    rules.action(0);

    QCOMPARE(rules.rowCount(), 0);
    // With no rows the current row is -1; the status bar keeps the session's period and form but
    // names no contributor.
    QCOMPARE(rules.currentRow(), -1);
    QCOMPARE(s.barraEstado.numdoc(), QString());
    QCOMPARE(s.barraEstado.razonsocial(), QString());
    QCOMPARE(s.barraEstado.periodo_ejercicio(), s.gsPeriodo);
    QCOMPARE(s.barraEstado.formulario(), s.gsFormulario);
}

void TestDeclarationListRules::failedDeleteShowsItsErrorAndKeepsTheRow_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("ruc");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("message");
    // The two lists format errors differently: saved puts the number, a line feed and the
    // description, sent puts the description, a line feed, a blank and the number.
    QTest::addRow("saved list: number, line feed, description")
        << int(Window::ContAbrir) << ListFixture::demoSaved << "DET"
        << "1811\nfila protegida";
    QTest::addRow("sent list: description, line feed, number after a blank")
        << int(Window::ContAbrirEnv) << ListFixture::demoSent << "HF935PTCEA"
        << "fila protegida\n 1811";
}

void TestDeclarationListRules::failedDeleteShowsItsErrorAndKeepsTheRow()
{
    QFETCH(int, window);
    QFETCH(QString, ruc);
    QFETCH(QString, table);
    QFETCH(QString, message);
    Session &s = m_ws->session();
    s.giOpcion = 3;
    QVERIFY_DB(s.gdbBase.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON %1 "
                                             "BEGIN SELECT RAISE(ABORT, 'fila protegida'); END")
                                  .arg(table)));
    DeclarationListRules rules(s, Window(window), {});
    rules.setMode(3);
    rules.load();
    const int rows = rules.rowCount();
    rules.setCurrentRow(rowOf(rules, ruc));

    m_ws->messages.answers.enqueue(MessageSink::Answer::Yes);
    rules.action(0);

    // Two boxes: the confirmation, then the error.
    QCOMPARE(m_ws->messages.shown.size(), 2);
    const auto &box = m_ws->messages.shown.last();
    QCOMPARE(box.text, message);
    QCOMPARE(box.title, QStringLiteral("Error"));
    QCOMPARE(box.buttons, MessageSink::Buttons::Ok);
    QCOMPARE(rules.rowCount(), rows);
    // The row stays listed, since the failed delete removed nothing.
    QVERIFY(rowOf(rules, ruc) >= 0);
    QVERIFY(!m_ws->busy.busy);
}

void TestDeclarationListRules::emptyListActionsDoNothing_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("gridEnabled");
    // On an empty list only the saved list keeps its grid enabled.
    QTest::addRow("modify") << int(Window::ContAbrir) << 1 << 0 << true;
    QTest::addRow("delete saved") << int(Window::ContAbrir) << 3 << 0 << true;
    QTest::addRow("register") << int(Window::ContAbrirEnv) << 1 << 0 << false;
    QTest::addRow("delete sent") << int(Window::ContAbrirEnv) << 3 << 0 << false;
    QTest::addRow("preview") << int(Window::TipPrnR) << 0 << 0 << false;
    QTest::addRow("print sent") << int(Window::TipPrnR) << 1 << 1 << false;
}

void TestDeclarationListRules::emptyListActionsDoNothing()
{
    QFETCH(int, window);
    QFETCH(int, mode);
    QFETCH(int, action);
    QFETCH(bool, gridEnabled);
    Session &s = m_ws->session();
    s.gsUsuario = QStringLiteral("NADIE");
    s.giOpcion = mode;
    DeclarationListRules *self = nullptr;
    DeclarationListRules rules(s, Window(window), recorder(self));
    self = &rules;
    rules.setMode(mode);
    rules.load();
    rules.activate();
    QCOMPARE(rules.rowCount(), 0);
    QCOMPARE(rules.gridEnabled(), gridEnabled);

    // With no rows the action must launch nothing, ask nothing and never set the hourglass.
    rules.action(action);

    QVERIFY(m_launches.isEmpty());
    QVERIFY(m_ws->messages.shown.isEmpty());
    QVERIFY(!m_ws->busy.busy);
}

void TestDeclarationListRules::modifyHandsTheRowAndComesBackToIt()
{
    Session &s = m_ws->session();
    DeclarationListRules *self = nullptr;
    DeclarationListRules rules(s, Window::ContAbrir, recorder(self));
    self = &rules;
    rules.setMode(1);
    rules.load();
    rules.activate();
    // activate puts the list at its first row.
    QCOMPARE(rules.currentRow(), 0);
    const int row = rowOf(rules, ListFixture::demoSaved);
    QVERIFY(row > 0);
    rules.setCurrentRow(row);
    // Cleared so the first recorded change is the one the action makes.
    m_ws->busy.changes.clear();

    rules.action(0);

    QCOMPARE(m_launches.size(), 1);
    QCOMPARE(m_launches.first().launcher, QStringLiteral("AbreDeclaracion"));
    QCOMPARE(m_launches.first().mode, 1);
    QCOMPARE(m_launches.first().items,
             (QVariantList{ListFixture::demoSaved, "CONSTRUCTORA LOS ANDES S.A.C.", false}));
    // The saved list stays enabled while the form is open; the hourglass
    // shows from the button on and is gone at the end.
    QVERIFY(m_launches.first().windowEnabled);
    QCOMPARE(m_ws->busy.changes.first(), true);
    QVERIFY(!m_ws->busy.busy);
    // Back from the form at the row it was opened from.
    QCOMPARE(rules.lPosicionFila(), row);
    QCOMPARE(rules.currentRow(), row);
    QCOMPARE(s.barraEstado.numdoc(), ListFixture::demoSaved);
}

void TestDeclarationListRules::registerDisablesTheListWhileTheFormIsOpen()
{
    Session &s = m_ws->session();
    // No setMode here; the launch still reports mode 1, the session's giOpcion.
    s.giOpcion = 1;
    DeclarationListRules *self = nullptr;
    DeclarationListRules rules(s, Window::ContAbrirEnv, recorder(self));
    self = &rules;
    rules.load();
    rules.activate();
    const int row = rowOf(rules, ListFixture::demoSent, QStringLiteral("02"));
    rules.setCurrentRow(row);
    // The launcher will move to row 0 while the form is open.
    m_moveDuringLaunch = true;

    rules.action(0);

    QCOMPARE(m_launches.size(), 1);
    QCOMPARE(m_launches.first().mode, 1);
    // The control number is handed over trimmed here, while the print items below keep its blanks.
    QCOMPARE(m_launches.first().items,
             (QVariantList{ListFixture::demoSent, "DISTRIBUIDORA COMERCIAL DEL PACIFICO S.A.", true,
                           "02", "4820017999"}));
    QVERIFY(!m_launches.first().windowEnabled);
    // The row change made while the form was open left the status bar alone;
    // the list is enabled again and back at its row.
    QCOMPARE(m_launches.first().statusBarRuc, ListFixture::demoSent);
    QVERIFY(rules.windowEnabled());
    QCOMPARE(rules.lPosicionFila(), row);
    QCOMPARE(rules.currentRow(), row);
    QCOMPARE(s.barraEstado.numdoc(), ListFixture::demoSent);
    QVERIFY(!m_ws->busy.busy);
}

void TestDeclarationListRules::previewAndPrint_data()
{
    QTest::addColumn<bool>("historico");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("anexo");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QVariantList>("items");
    const QVariantList saved{
        ListFixture::demoSaved, "CONSTRUCTORA LOS ANDES S.A.C.", "2001", "0935", "", "", ""};
    const QVariantList sent{ListFixture::demoSent,
                            "DISTRIBUIDORA COMERCIAL DEL PACIFICO S.A.",
                            "2001",
                            "0935",
                            "02",
                            "2150348",
                            " 4820017999 "};
    // Button 0 previews and button 1 prints, reaching the launcher as mode 1 and 2; the annex flag
    // and the source pass through unchanged.
    QTest::addRow("preview saved") << false << 0 << false << 1 << saved;
    QTest::addRow("print saved with annexes") << false << 1 << true << 2 << saved;
    QTest::addRow("preview sent with annexes") << true << 0 << true << 1 << sent;
    QTest::addRow("print sent") << true << 1 << false << 2 << sent;
}

void TestDeclarationListRules::previewAndPrint()
{
    QFETCH(bool, historico);
    QFETCH(int, button);
    QFETCH(bool, anexo);
    QFETCH(int, mode);
    QFETCH(QVariantList, items);
    Session &s = m_ws->session();
    DeclarationListRules *self = nullptr;
    DeclarationListRules rules(s, Window::TipPrnR, recorder(self));
    self = &rules;
    rules.setMode(historico ? 1 : 0);
    rules.load();
    rules.activate();
    // A sent RUC has two copies, so copy 02 picks the row.
    const int row = rowOf(rules, items.first().toString(), historico ? "02" : "");
    rules.setCurrentRow(row);
    rules.setAnexo(anexo);

    rules.action(button);

    QCOMPARE(m_launches.size(), 1);
    const Launch &l = m_launches.first();
    QCOMPARE(l.launcher, QStringLiteral("AbreVistaPrevia"));
    QCOMPARE(l.mode, mode);
    QCOMPARE(l.anexo, anexo);
    QCOMPARE(l.historico, historico);
    QCOMPARE(l.items, items);
    QCOMPARE(rules.lPosicionFila(), row);
    QCOMPARE(rules.currentRow(), row);
    // Preview and print never touch the busy pointer, unlike modify.
    QVERIFY(m_ws->busy.changes.isEmpty());
}

void TestDeclarationListRules::rememberedRowClampedToAShorterList()
{
    Session &s = m_ws->session();
    DeclarationListRules *self = nullptr;
    DeclarationListRules rules(s, Window::TipPrnR, recorder(self));
    self = &rules;
    rules.load();
    rules.activate();
    const int last = rules.rowCount() - 1;
    rules.setCurrentRow(last);
    // Button 0 of the print list previews and remembers the last row as lPosicionFila.
    rules.action(0);
    QCOMPARE(rules.lPosicionFila(), last);
    // Another program deletes declarations meanwhile.
    QVERIFY_DB(s.gdbBase.exec(QStringLiteral("DELETE FROM CAB WHERE doc_id_d <> ?"),
                              {ListFixture::demoSaved}));
    // activate reloads the list; the remembered index is now past its end and is clamped to the
    // last row, here 0.
    rules.activate();
    QCOMPARE(rules.rowCount(), 1);
    QCOMPARE(rules.currentRow(), 0);
}

void TestDeclarationListRules::statusBarFollowsTheCurrentRow()
{
    Session &s = m_ws->session();
    DeclarationListRules rules(s, Window::ContAbrir, {});
    rules.setMode(1);
    rules.load();
    // load alone writes the first row, 20102938471, into the status bar.
    QCOMPARE(s.barraEstado.numdoc(), QStringLiteral("20102938471"));
    rules.setCurrentRow(rowOf(rules, ListFixture::demoSaved));
    QCOMPARE(s.barraEstado.numdoc(), ListFixture::demoSaved);
    QCOMPARE(s.barraEstado.razonsocial(), QStringLiteral("CONSTRUCTORA LOS ANDES S.A.C."));
    QCOMPARE(s.barraEstado.periodo_ejercicio(), QStringLiteral("2001"));
    QCOMPARE(s.barraEstado.formulario(), QStringLiteral("0935"));
}

void TestDeclarationListRules::sentListWritesStatusBarFieldsInOrder()
{
    Session &s = m_ws->session();
    s.giOpcion = 1;
    DeclarationListRules rules(s, Window::ContAbrirEnv, {});
    rules.load();
    // The spy starts after load, so it counts only the writes made by the row change; each
    // signal's first argument is the field name.
    QSignalSpy writes(&s.barraEstado, &BarraEstado::written);
    rules.setCurrentRow(1);
    QStringList fields;
    for (const auto &w : writes)
        fields.append(w.first().toString());
    // The sent list writes the form before the period.
    QCOMPARE(fields, (QStringList{"numdoc", "razonsocial", "formulario", "periodo_ejercicio"}));
    QCOMPARE(s.barraEstado.numdoc(), ListFixture::demoSent);
}

void TestDeclarationListRules::salirEmptiesTheStatusBar_data()
{
    QTest::addColumn<int>("window");
    QTest::addRow("saved list") << int(Window::ContAbrir);
    QTest::addRow("sent list") << int(Window::ContAbrirEnv);
    QTest::addRow("print list") << int(Window::TipPrnR);
}

void TestDeclarationListRules::salirEmptiesTheStatusBar()
{
    QFETCH(int, window);
    Session &s = m_ws->session();
    s.giOpcion = 1;
    DeclarationListRules rules(s, Window(window), {});
    rules.setMode(1);
    rules.load();
    QVERIFY(!s.barraEstado.numdoc().isEmpty());
    // salir empties the list and the contributor fields, leaving the session's period 2001 and
    // form 0935 in the status bar.
    rules.salir();
    QCOMPARE(s.barraEstado.numdoc(), QString());
    QCOMPARE(s.barraEstado.razonsocial(), QString());
    QCOMPARE(s.barraEstado.periodo_ejercicio(), QStringLiteral("2001"));
    QCOMPARE(s.barraEstado.formulario(), QStringLiteral("0935"));
    QCOMPARE(rules.rowCount(), 0);
}

void TestDeclarationListRules::loadFailureShowsError_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("message");
    // The same error formats as in a failed delete, here with the number 1.
    QTest::addRow("saved list") << int(Window::ContAbrir) << "CAB"
                                << "1\nno such table: CAB";
    QTest::addRow("sent list") << int(Window::ContAbrirEnv) << "HCAB"
                               << "no such table: HCAB\n 1";
    QTest::addRow("print list") << int(Window::TipPrnR) << "CAB"
                                << "1\nno such table: CAB";
}

void TestDeclarationListRules::loadFailureShowsError()
{
    QFETCH(int, window);
    QFETCH(QString, table);
    QFETCH(QString, message);
    Session &s = m_ws->session();
    s.giOpcion = 1;
    // The dropped table makes the list query fail on load.
    QVERIFY_DB(s.gdbBase.exec(QStringLiteral("DROP TABLE %1").arg(table)));
    DeclarationListRules rules(s, Window(window), {});
    rules.load();
    QCOMPARE(m_ws->messages.shown.size(), 1);
    QCOMPARE(m_ws->messages.lastText(), message);
    QCOMPARE(m_ws->messages.shown.first().title, QStringLiteral("Error"));
    // A failed load leaves an empty list and the busy pointer off.
    QCOMPARE(rules.rowCount(), 0);
    QVERIFY(!m_ws->busy.busy);
}

QTEST_GUILESS_MAIN(TestDeclarationListRules)
#include "tst_declarationlistrules.moc"
