/*
 * Drives the real frmNoDomic and frmPerdidaEjercAnt editors and the NoDomicPanel and PerdidaPanel
 * lists against a TestWorkspace, which supplies the Session, its database and a recorder of shown
 * messages. init gives every test a new workspace with the annex RUC set and action "0", so
 * editors open for a new entry. Modify tests set action "1" and the gsDatoAnexo fields before they
 * build an editor. Panel tests place both panels in FormStandIn, whose host runs
 * complementaryGridsGotFocus with the chosen sub-tab. Editors opened by panel buttons come from a
 * DialogFactory filled by registerExpenseLossEditors and are answered through onNextModal.
 * Outcomes are read from widget state, recorded messages and SQL on gdbBase.
 */
#include "complementarygrids.h"
#include "dialogfactory.h"
#include "expenselosseditors.h"
#include "filteredlineedit.h"
#include "frmnodomic.h"
#include "frmperdidaejercant.h"
#include "gridcheck.h"
#include "itemtext.h"
#include "listcombo.h"
#include "modobjetos.h"
#include "nodomicpanel.h"
#include "perdidapanel.h"
#include "recordinghost.h"
#include "testworkspace.h"
#include "windowhelpers.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The RUC stored in the session by init, used in every inserted row and passed to openDeclaration.
const QString Ruc = QStringLiteral("20451872363");

// Runs `step` on the modal dialog that the next action opens, once it is
// shown. A dialog the step left open is closed, so that the test goes on,
// and `leftOpen` tells.
void onNextModal(std::function<void(QDialog *)> step, bool *leftOpen)
{
    *leftOpen = true;
    // The zero-delay timer is queued before the action that opens the modal. It fires inside the
    // dialog's own event loop, when the dialog is the active modal widget; leftOpen must outlive
    // that loop.
    QTimer::singleShot(0, [step, leftOpen] {
        auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // With no modal open, the step never runs and leftOpen stays true, so the caller's check
        // of leftOpen fails.
        if (!modal)
            return;
        // A failing QVERIFY inside the step leaves only the step. The failure is still recorded,
        // and the dialog is closed below.
        step(modal);
        *leftOpen = modal->isVisible();
        if (*leftOpen)
            modal->done(QDialog::Rejected);
    });
}

// Shows a window as the active one, so that focus changes reach it.
bool showActive(QWidget &window)
{
    window.show();
    // Focus-in and focus-out, which switch the amount forms and run the year check, need an active
    // window. The false return lets callers fail at once.
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

// Types a text key by key; letters outside ASCII as the keyboard sends them
// (no key code, the character as text).
void typeInto(QWidget *widget, const QString &text)
{
    widget->setFocus(Qt::OtherFocusReason);
    if (auto *box = qobject_cast<QLineEdit *>(widget))
        box->end(false);
    for (QChar c : text) {
        // ASCII characters go through keyClick with a key code. Accented letters arrive only as
        // event text, so the boxes' filters must work from the text to make them plain.
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

} // namespace

// The real windows, driven offscreen: typing into the editors (key rules,
// lengths, Enter), their modes, and the panels on a stand-in of the
// declaration form with the editors opened through the registry.
class TestExpenseLossWidgets : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void noDomicTextBoxesFilterKeys_data();
    void noDomicTextBoxesFilterKeys();
    void noDomicAmountTakes12Then15();
    void enterMovesToTheNextInput();
    void pasteIsOff();
    void noDomicModifyModeLocksTheKey();
    void noDomicAceptarWritesAndCloses();
    void noDomicRefusalKeepsTheEditorOpen();
    void escapeDoesNotCloseAnEditor();
    void perdidaYearBoxIsMasked();
    void perdidaLeavingTheYearChecksIt_data();
    void perdidaLeavingTheYearChecksIt();
    void perdidaAmountTakes12Then15();
    void perdidaModifyModeFixesTheYear();
    void perdidaEditorStandsOnTheMainWindow();

    void noDomicPanelGrid();
    void panelsInASentCopyHaveNoButtons();
    void gotFocusSetsDefaultButtonAndHelp();
    void nuevoThroughThePanelAddsARow();
    void enterInTheGridOpensNuevoAndOnAButtonPressesIt();
    void perdidaPanelModificarRefreshesTheSubTab();

  private:
    Session &session() { return m_ws->session(); }

    std::unique_ptr<TestWorkspace> m_ws;
};

void TestExpenseLossWidgets::init()
{
    // A fresh workspace per test means no rows or session values carry over from one test to the
    // next.
    m_ws = std::make_unique<TestWorkspace>();
    QVERIFY2(m_ws->isValid(), qPrintable(m_ws->error()));
    session().gsRucAnexo = Ruc;
    // Action "0" opens editors for a new entry; noDomicModifyModeLocksTheKey and
    // perdidaModifyModeFixesTheYear switch to "1".
    session().gsAccionAnexo = QStringLiteral("0");
}

void TestExpenseLossWidgets::cleanup()
{
    m_ws.reset();
}

void TestExpenseLossWidgets::noDomicTextBoxesFilterKeys_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Letters are upper-cased, and the apostrophe, comma and period are dropped, while the blanks
    // remain.
    QTest::addRow("beneficiary upper-cased, punctuation dropped") << "TxtBeneficiario"
                                                                  << "john o'neil, jr."
                                                                  << "JOHN ONEIL JR";
    QTest::addRow("beneficiary cut at 25") << "TxtBeneficiario"
                                           << "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                           << "ABCDEFGHIJKLMNOPQRSTUVWXY";
    // Typed through the non-ASCII path of typeInto, so ñ and ú reach the filter as text and come
    // out as N and U.
    QTest::addRow("accented letters made plain") << "txtDireccion"
                                                 << "Año Núñez"
                                                 << "ANO NUNEZ";
    QTest::addRow("address cut at 30") << "txtDireccion"
                                       << "1234567890 1234567890 1234567890"
                                       << "1234567890 1234567890 12345678";
    QTest::addRow("document type takes blanks") << "txtTipoDoc"
                                                << "tax id"
                                                << "TAX ID";
    // The document number refuses the blank and the hyphen that the document type accepts.
    QTest::addRow("document number refuses blanks") << "txtNumDoc"
                                                    << "ab 12-3"
                                                    << "AB123";
    QTest::addRow("amount takes digits only") << "txtMontoRetenido"
                                              << "1a2,3.4"
                                              << "1234";
}

void TestExpenseLossWidgets::noDomicTextBoxesFilterKeys()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    frmNoDomic editor(session());
    QVERIFY(showActive(editor));
    auto *input = editor.findChild<QLineEdit *>(box);
    QVERIFY(input);
    typeInto(input, typed);
    // QTEST reads the expected text straight from the "shown" column without a QFETCH.
    QTEST(input->text(), "shown");
}

void TestExpenseLossWidgets::noDomicAmountTakes12Then15()
{
    frmNoDomic editor(session());
    QVERIFY(showActive(editor));
    FilteredLineEdit *amount = editor.input(NoDomicEditor::TxtSinRetencion);
    // Fourteen digits are typed, but the editing limit of twelve keeps only the first twelve.
    typeInto(amount, "12345678901234");
    QCOMPARE(amount->text(), QString("123456789012"));
    editor.input(NoDomicEditor::TxtConRetencion)->setFocus(Qt::TabFocusReason);
    // Leaving adds three separators, making fifteen characters, and raises the limit to fifteen.
    QCOMPARE(amount->text(), QString("123,456,789,012"));
    QCOMPARE(amount->typingLimit(), 15);
    // typeInto refocuses the box, which restores the separator-free form. Its limit is now
    // fifteen, so three more digits fit and make fifteen digits.
    typeInto(amount, "345");
    QCOMPARE(amount->text(), QString("123456789012345"));
    // A zero shows on leaving and empties on entering.
    amount->clear();
    QTest::keyClicks(amount, "0");
    editor.input(NoDomicEditor::TxtConRetencion)->setFocus(Qt::TabFocusReason);
    QCOMPARE(amount->text(), QString("0"));
    amount->setFocus(Qt::MouseFocusReason);
    // Entering the box after a zero leaves it empty, so the user types over nothing.
    QCOMPARE(amount->text(), QString());
    // The other boxes keep 12 until they are left themselves.
    QCOMPARE(editor.input(NoDomicEditor::TxtMontoRetenido)->typingLimit(), 12);
}

void TestExpenseLossWidgets::enterMovesToTheNextInput()
{
    frmNoDomic editor(session());
    QVERIFY(showActive(editor));
    // On opening, the editor puts focus on the beneficiary box.
    QCOMPARE(QApplication::focusWidget(), editor.input(NoDomicEditor::TxtBeneficiario));
    QTest::keyClicks(QApplication::focusWidget(), "ANA");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Events are processed so that any queued focus move has run before focus is compared.
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), editor.cboPais());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), editor.input(NoDomicEditor::TxtDireccion));
    QCOMPARE(editor.input(NoDomicEditor::TxtBeneficiario)->text(), QString("ANA"));
    // An amount box is reformatted when Enter leaves it.
    QLineEdit *amount = editor.input(NoDomicEditor::TxtMontoRetenido);
    amount->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(amount, "1234567");
    QTest::keyClick(amount, Qt::Key_Enter);
    QCoreApplication::processEvents();
    // Enter on the last amount box moves to the first action button without pressing it, and
    // leaving the box formats its amount.
    QCOMPARE(QApplication::focusWidget(), editor.cmdAccion(0));
    QCOMPARE(amount->text(), QString("1,234,567"));
    // Enter in the boxes never pressed a button.
    QVERIFY(editor.isVisible());
    QVERIFY(m_ws->messages.shown.isEmpty());
}

void TestExpenseLossWidgets::pasteIsOff()
{
    frmNoDomic editor(session());
    QVERIFY(showActive(editor));
    QLineEdit *box = editor.input(NoDomicEditor::TxtBeneficiario);
    box->setFocus(Qt::TabFocusReason);
    QApplication::clipboard()->setText(QStringLiteral("PEGADO"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), QString());
    QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(box->text(), QString());
    // As in the assistant box, Shift+Insert also empties the clipboard.
    QCOMPARE(QApplication::clipboard()->text(), QString());
    // Nothing can be dropped into a box either.
    QVERIFY(!box->acceptDrops());
}

void TestExpenseLossWidgets::noDomicModifyModeLocksTheKey()
{
    Session &s = session();
    // Action "1" makes modify mode. The gsDatoAnexo fields carry the stored row, starting with
    // document type, number and beneficiary, then the country code and address.
    s.gsAccionAnexo = QStringLiteral("1");
    s.gsDatoAnexo1 = QStringLiteral("PASAPORTE");
    s.gsDatoAnexo2 = QStringLiteral("C03005988");
    s.gsDatoAnexo3 = QStringLiteral("MARIA GONZALEZ RUIZ");
    s.gsDatoAnexo4 = QStringLiteral("9245");
    s.gsDatoAnexo5 = QStringLiteral("CALLE ALCALA 120 MADRID");
    s.gsDatoAnexo6 = QStringLiteral("0");
    s.gsDatoAnexo7 = QStringLiteral("25000");
    s.gsDatoAnexo8 = QStringLiteral("7500");
    frmNoDomic editor(s);
    QVERIFY(showActive(editor));
    // The document type and number, taken from gsDatoAnexo1 and 2, are shown but disabled, so the
    // stored key cannot change.
    QVERIFY(!editor.input(NoDomicEditor::TxtTipoDoc)->isEnabled());
    QVERIFY(!editor.input(NoDomicEditor::TxtNumDoc)->isEnabled());
    QCOMPARE(editor.input(NoDomicEditor::TxtTipoDoc)->text(), QString("PASAPORTE"));
    QCOMPARE(editor.input(NoDomicEditor::TxtNumDoc)->text(), QString("C03005988"));
    // The country combo starts on the stored code, and the label beside it shows that country's
    // name.
    QCOMPARE(ItemText::key(editor.cboPais()->currentText(), 4), QString("9245"));
    QCOMPARE(editor.lblPais()->text(), QString("ESPANA"));
    // Amounts as stored until their box is entered and left.
    QCOMPARE(editor.input(NoDomicEditor::TxtConRetencion)->text(), QString("25000"));
    // The drop-down list is widened to 38 letter widths as AnchoLetra measures them.
    QCOMPARE(editor.cboPais()->view()->minimumWidth(), AnchoLetra(&editor) * 38);
}

void TestExpenseLossWidgets::noDomicAceptarWritesAndCloses()
{
    frmNoDomic editor(session());
    QVERIFY(showActive(editor));
    typeInto(editor.input(NoDomicEditor::TxtBeneficiario), "JOHN MILLER");
    // The user's choice in the list.
    emit editor.cboPais()->activated(editor.cboPais()->findText("9249", Qt::MatchStartsWith));
    QCOMPARE(editor.lblPais()->text(), QString("ESTADOS UNIDOS DE AMERICA"));
    typeInto(editor.input(NoDomicEditor::TxtDireccion), "MAIN STREET 1");
    typeInto(editor.input(NoDomicEditor::TxtTipoDoc), "SSN");
    typeInto(editor.input(NoDomicEditor::TxtNumDoc), "123");
    typeInto(editor.input(NoDomicEditor::TxtSinRetencion), "9000");
    typeInto(editor.input(NoDomicEditor::TxtConRetencion), "0");
    typeInto(editor.input(NoDomicEditor::TxtMontoRetenido), "0");
    // Every field is filled, so Aceptar writes the row, closes the editor with Accepted and shows
    // no message.
    QTest::mouseClick(editor.cmdAccion(0), Qt::LeftButton);
    QVERIFY(!editor.isVisible());
    QCOMPARE(editor.result(), int(QDialog::Accepted));
    QVERIFY(m_ws->messages.shown.isEmpty());
    // The three columns are joined with '|' so that one scalar query checks them all. The amount
    // typed into TxtSinRetencion is stored in No_retencion.
    const QVariant stored = session().gdbBase.scalar(
        "SELECT beneficiario || '|' || cod_pais || '|' || No_retencion FROM F935NODOMIC "
        "WHERE nro_doc = '123'");
    QCOMPARE(stored.toString(), QString("JOHN MILLER|9249|9000"));
}

void TestExpenseLossWidgets::noDomicRefusalKeepsTheEditorOpen()
{
    frmNoDomic editor(session());
    QVERIFY(showActive(editor));
    typeInto(editor.input(NoDomicEditor::TxtBeneficiario), "JOHN");
    // No country was chosen, so Aceptar refuses.
    QTest::mouseClick(editor.cmdAccion(0), Qt::LeftButton);
    QVERIFY(editor.isVisible());
    QCOMPARE(m_ws->messages.lastText(), QString("Ingrese el País."));
    // After the refusal focus goes to the combo, and the text already typed stays.
    QCOMPARE(QApplication::focusWidget(), editor.cboPais());
    QCOMPARE(editor.input(NoDomicEditor::TxtBeneficiario)->text(), QString("JOHN"));
}

void TestExpenseLossWidgets::escapeDoesNotCloseAnEditor()
{
    frmNoDomic noDomic(session());
    QVERIFY(showActive(noDomic));
    QTest::keyClick(&noDomic, Qt::Key_Escape);
    QVERIFY(noDomic.isVisible());
    // close() returns false because the editor refuses to be closed that way.
    QVERIFY(!noDomic.close());
    // Enter on a focused button presses it.
    noDomic.cmdAccion(1)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(noDomic.cmdAccion(1), Qt::Key_Return);
    QVERIFY(!noDomic.isVisible());

    frmPerdidaEjercAnt perdida(session());
    QVERIFY(showActive(perdida));
    QTest::keyClick(&perdida, Qt::Key_Escape);
    QVERIFY(perdida.isVisible());
    // cmdAccion(1) closes the loss editor without writing anything to F935PTCEA.
    QTest::mouseClick(perdida.cmdAccion(1), Qt::LeftButton);
    QVERIFY(!perdida.isVisible());
    QCOMPARE(session().gdbBase.scalar("SELECT count(*) FROM F935PTCEA").toInt(), 0);
}

void TestExpenseLossWidgets::perdidaYearBoxIsMasked()
{
    frmPerdidaEjercAnt editor(session());
    QVERIFY(showActive(editor));
    QCOMPARE(editor.windowTitle(),
             QString("Pérdida tributaria compensable de Ejercicios anteriores"));
    // The help context id 1038 is also the one gotFocusSetsDefaultButtonAndHelp records for
    // sub-tab 2.
    QCOMPARE(editor.property("helpContextId").toInt(), 1038);
    QLineEdit *year = editor.MkeAnho();
    // The empty mask shows four underscores.
    QCOMPARE(year->displayText(), QString("____"));
    year->setFocus(Qt::TabFocusReason);
    // The cursor is put at the start so typing fills the mask from its first position.
    year->home(false);
    QTest::keyClicks(year, "1a9");
    // The mask refuses the letter, so only 1 and 9 are taken.
    QCOMPARE(year->displayText(), QString("19__"));
    QTest::keyClicks(year, "995");
    QCOMPARE(year->displayText(), QString("1999"));
}

void TestExpenseLossWidgets::perdidaLeavingTheYearChecksIt_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<bool>("refused");
    // 1950 and 2001 are accepted, while 1949 and 2002 just outside them are refused.
    QTest::addRow("1949") << "1949" << true;
    QTest::addRow("1950") << "1950" << false;
    QTest::addRow("2001") << "2001" << false;
    QTest::addRow("2002") << "2002" << true;
    // An unfinished year of two digits brings no message, and focus moves on to the amount.
    QTest::addRow("two digits") << "20" << false;
}

void TestExpenseLossWidgets::perdidaLeavingTheYearChecksIt()
{
    QFETCH(QString, year);
    QFETCH(bool, refused);
    frmPerdidaEjercAnt editor(session());
    QVERIFY(showActive(editor));
    // The year box holds focus when the editor opens.
    QCOMPARE(QApplication::focusWidget(), editor.MkeAnho());
    editor.MkeAnho()->home(false);
    QTest::keyClicks(editor.MkeAnho(), year);
    QTest::keyClick(editor.MkeAnho(), Qt::Key_Return);
    // Enter moves on; the check runs once the move is over.
    QCoreApplication::processEvents();
    // Two passes give both the focus move and the check after it time to run before messages are
    // counted.
    QCoreApplication::processEvents();
    QCOMPARE(m_ws->messages.shown.size(), refused ? 1 : 0);
    if (refused) {
        QCOMPARE(m_ws->messages.lastText(), QString("El año no es válido."));
        // The refusal message carries the editor's title.
        QCOMPARE(m_ws->messages.shown.first().title, editor.windowTitle());
    }
    QCOMPARE(QApplication::focusWidget(),
             refused ? static_cast<QWidget *>(editor.MkeAnho()) : editor.txtImporte());
}

void TestExpenseLossWidgets::perdidaAmountTakes12Then15()
{
    frmPerdidaEjercAnt editor(session());
    QVERIFY(showActive(editor));
    FilteredLineEdit *amount = editor.txtImporte();
    // Before the box is first left, the limit is twelve.
    QCOMPARE(amount->typingLimit(), 12);
    typeInto(amount, "1234567890123");
    QCOMPARE(amount->text(), QString("123456789012"));
    editor.cmdAccion(0)->setFocus(Qt::TabFocusReason);
    QCOMPARE(amount->text(), QString("123,456,789,012"));
    QCOMPARE(amount->typingLimit(), 15);
    typeInto(amount, "345");
    QCOMPARE(amount->text(), QString("123456789012345"));
    amount->clear();
    QTest::keyClicks(amount, "0");
    editor.cmdAccion(0)->setFocus(Qt::TabFocusReason);
    amount->setFocus(Qt::TabFocusReason);
    // In this editor the zero is still "0" after leaving the box and entering it again.
    QCOMPARE(amount->text(), QString("0"));
}

void TestExpenseLossWidgets::perdidaModifyModeFixesTheYear()
{
    QVERIFY_DB(session().gdbBase.exec(
        "INSERT INTO F935PTCEA VALUES (6, ?, '2001', '0935', '1999', 1234567, '000000')", {Ruc}));
    session().gsAccionAnexo = QStringLiteral("1");
    session().gsDatoAnexo1 = QStringLiteral("1999");
    session().gsDatoAnexo2 = QStringLiteral("1234567");
    frmPerdidaEjercAnt editor(session());
    QVERIFY(showActive(editor));
    // In modify mode the year is fixed, and focus starts on the amount.
    QVERIFY(!editor.MkeAnho()->isEnabled());
    QCOMPARE(editor.MkeAnho()->text(), QString("1999"));
    QCOMPARE(QApplication::focusWidget(), editor.txtImporte());
    QCOMPARE(editor.txtImporte()->text(), QString("1234567"));
    // Selecting all first makes the typed 2000 replace 1234567 instead of being added to it.
    editor.txtImporte()->selectAll();
    QTest::keyClicks(editor.txtImporte(), "2000");
    QTest::mouseClick(editor.cmdAccion(0), Qt::LeftButton);
    QVERIFY(!editor.isVisible());
    // The query has no WHERE clause because the table holds only the one row inserted above.
    QCOMPARE(session().gdbBase.scalar("SELECT Importe FROM F935PTCEA").toDouble(), 2000.0);
}

void TestExpenseLossWidgets::perdidaEditorStandsOnTheMainWindow()
{
    QWidget mainWindow;
    // The editor places itself by the window with this object name, not by its parent form.
    mainWindow.setObjectName("MDIFrm");
    mainWindow.setGeometry(40, 30, 900, 600);
    mainWindow.show();
    // Opened over the declaration form, placed on the main window.
    QDialog form;
    form.setGeometry(500, 400, 300, 200);
    // The editor is only constructed, not shown. Its place is already settled by then.
    frmPerdidaEjercAnt editor(session(), &form);
    const QRect main = mainWindow.frameGeometry();
    const QRect own = editor.frameGeometry();
    // Its center lies within one pixel of the main window's center, although its parent form sits
    // elsewhere.
    QVERIFY(qAbs(own.center().x() - main.center().x()) <= 1);
    QVERIFY(qAbs(own.center().y() - main.center().y()) <= 1);
}

namespace {

// A stand-in of the declaration form: a dialog with the two panels, whose
// SSTab4 GotFocus runs the grids' part with the current sub-tab.
struct FormStandIn
{
    // Members are built in declaration order, so form, host and objetos exist before the panels
    // that take them are built.
    FormStandIn(Session &s, DialogFactory &factory)
        : objetos(s, factory, &form), perdida(new PerdidaPanel(s, objetos, host, &form)),
          noDomic(new NoDomicPanel(s, objetos, host, &form))
    {
        auto *layout = new QVBoxLayout(&form);
        layout->addWidget(perdida);
        layout->addWidget(noDomic);
        // The declaration is opened before the got-focus hook is set.
        host.openDeclaration(Ruc);
        // The hook captures this and reads subTab each time it runs, so tests change subTab
        // between sstab4GotFocus calls. The object must stay where it was built.
        host.onGotFocus = [this] { complementaryGridsGotFocus(subTab, *noDomic, *perdida, host); };
    }

    QDialog form;
    RecordingHost host;
    ModObjetos objetos;
    PerdidaPanel *perdida;
    NoDomicPanel *noDomic;
    // Sub-tab 3 is the no-domiciled list, and 2 is the loss list (see
    // gotFocusSetsDefaultButtonAndHelp).
    int subTab = 3;
};

} // namespace

void TestExpenseLossWidgets::noDomicPanelGrid()
{
    DialogFactory factory;
    FormStandIn f(session(), factory);
    // As wide as the declaration form on a screen of 1280 x 800.
    f.form.resize(1240, 750);
    QVERIFY(showActive(f.form));
    QTableView *grid = f.noDomic->grdGastos();
    QCOMPARE(grid->objectName(), QString("grdGastos"));
    // consulta loads the list. The workspace already holds one non-domiciled row with 25000
    // subject to withholding.
    f.noDomic->consulta();
    QCOMPARE(grid->model()->columnCount(), 9);
    // The grid takes the panel's width; its eight columns show whole, the
    // country's code stays hidden.
    const QMargins margins = f.noDomic->layout()->contentsMargins();
    QCOMPARE(grid->width(), f.noDomic->width() - margins.left() - margins.right());
    // GridCheck returns the problems it finds in the grid, and {8} names the column expected
    // hidden. An empty list passes.
    QStringList faults = GridCheck::faults(grid, {8});
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
    QCOMPARE(grid->model()->headerData(3, Qt::Horizontal).toString(), QString("Tipo de Doc."));
    QCOMPARE(grid->model()->index(0, 6).data().toString(), QString("25000"));
    QCOMPARE(grid->currentIndex().row(), 0);
    QCOMPARE(f.noDomic->txtTotalNoSujeto()->text(), QString("0"));
    // The stored 25000 appears grouped in the total, while the total not subject shows a plain 0.
    QCOMPARE(f.noDomic->txtTotalSujeto()->text(), QString("25,000"));
    QVERIFY(f.noDomic->txtTotalSujeto()->isReadOnly());
    QCOMPARE(f.noDomic->findChild<QLabel *>("lblCab_0")->text(),
             QString("Ingresar datos de los no domiciliados :"));
    QCOMPARE(f.noDomic->findChild<QLabel *>("Label24")->text(),
             QString("Total no sujeto a Retención :"));
    QCOMPARE(f.noDomic->findChild<QLabel *>("Label23")->text(),
             QString("Total sujeto a Retención :"));
    QStringList captions;
    for (int i = 0; i < 3; ++i)
        captions
            << f.noDomic->findChild<QPushButton *>(QStringLiteral("cmdNoDomic_%1").arg(i))->text();
    QCOMPARE(captions, (QStringList{"&Nuevo", "&Modificar", "&Eliminar"}));
    // Eliminar answered Yes empties the list and its totals.
    m_ws->messages.answers.enqueue(MessageSink::Answer::Yes);
    QTest::mouseClick(f.noDomic->cmdNoDomic(2), Qt::LeftButton);
    QCOMPARE(grid->model()->rowCount(), 0);
    // With no rows left, the total box is emptied instead of showing 0.
    QCOMPARE(f.noDomic->txtTotalSujeto()->text(), QString());
}

void TestExpenseLossWidgets::panelsInASentCopyHaveNoButtons()
{
    DialogFactory factory;
    FormStandIn f(session(), factory);
    // With historico set, load disables all three buttons on both panels. Clearing it and loading
    // again enables them.
    f.host.historico = true;
    f.noDomic->load();
    f.perdida->load();
    for (int i = 0; i < 3; ++i) {
        QVERIFY(!f.noDomic->cmdNoDomic(i)->isEnabled());
        QVERIFY(!f.perdida->cmdPerdida(i)->isEnabled());
    }
    f.host.historico = false;
    f.noDomic->load();
    QVERIFY(f.noDomic->cmdNoDomic(1)->isEnabled());
}

void TestExpenseLossWidgets::gotFocusSetsDefaultButtonAndHelp()
{
    DialogFactory factory;
    FormStandIn f(session(), factory);
    f.subTab = 3;
    f.host.sstab4GotFocus();
    // Sub-tab 3 makes the no-domiciled Nuevo the default button and loads that list's one row.
    QVERIFY(f.noDomic->cmdNoDomic(0)->isDefault());
    QVERIFY(!f.perdida->cmdPerdida(0)->isDefault());
    QCOMPARE(f.noDomic->grdGastos()->model()->rowCount(), 1);
    f.subTab = 2;
    f.host.sstab4GotFocus();
    QVERIFY(!f.noDomic->cmdNoDomic(0)->isDefault());
    QVERIFY(f.perdida->cmdPerdida(0)->isDefault());
    f.subTab = 0;
    f.host.sstab4GotFocus();
    // Sub-tab 0 makes neither Nuevo the default.
    QVERIFY(!f.noDomic->cmdNoDomic(0)->isDefault());
    QVERIFY(!f.perdida->cmdPerdida(0)->isDefault());
    // Only sub-tabs 3 and 2 recorded a help context, in that order; sub-tab 0 added none.
    QCOMPARE(f.host.helpContexts, (QList<int>{1033, 1038}));
}

void TestExpenseLossWidgets::nuevoThroughThePanelAddsARow()
{
    DialogFactory factory;
    // Without registration, the factory could not build frmNoDomic when Nuevo is clicked.
    registerExpenseLossEditors(factory);
    FormStandIn f(session(), factory);
    QVERIFY(showActive(f.form));
    f.host.sstab4GotFocus();
    bool filled = false;
    bool leftOpen = false;
    onNextModal(
        [&](QDialog *modal) {
            auto *editor = qobject_cast<frmNoDomic *>(modal);
            QVERIFY(editor);
            QVERIFY(!editor->rules().modifyMode());
            // setText bypasses the key filters, so the amount can be given in display form as
            // "1,000".
            editor->input(NoDomicEditor::TxtBeneficiario)->setText("ALFA");
            emit editor->cboPais()->activated(0);
            editor->input(NoDomicEditor::TxtDireccion)->setText("CALLE 1");
            editor->input(NoDomicEditor::TxtTipoDoc)->setText("ID");
            editor->input(NoDomicEditor::TxtNumDoc)->setText("1");
            editor->input(NoDomicEditor::TxtSinRetencion)->setText("100");
            editor->input(NoDomicEditor::TxtConRetencion)->setText("1,000");
            editor->input(NoDomicEditor::TxtMontoRetenido)->setText("10");
            filled = true;
            // Aceptar inside the step closes the editor, so onNextModal finds it hidden and
            // reports it was not left open.
            editor->cmdAccion(0)->click();
        },
        &leftOpen);
    f.noDomic->cmdNoDomic(0)->click();
    QVERIFY(filled);
    QVERIFY(!leftOpen);
    QVERIFY(!QApplication::activeModalWidget());
    // The new row is added next to the stored one, giving two.
    QCOMPARE(f.noDomic->grdGastos()->model()->rowCount(), 2);
    QCOMPARE(f.noDomic->grdGastos()->model()->index(0, 0).data().toString(), QString("ALFA"));
    QCOMPARE(f.noDomic->txtTotalNoSujeto()->text(), QString("100"));
    // The new 1,000 plus the stored 25,000 makes a subject total of 26,000. The 100 not subject
    // stands alone.
    QCOMPARE(f.noDomic->txtTotalSujeto()->text(), QString("26,000"));
}

void TestExpenseLossWidgets::enterInTheGridOpensNuevoAndOnAButtonPressesIt()
{
    DialogFactory factory;
    registerExpenseLossEditors(factory);
    FormStandIn f(session(), factory);
    QVERIFY(showActive(f.form));
    f.host.sstab4GotFocus();
    QTableView *grid = f.noDomic->grdGastos();
    grid->setFocus(Qt::TabFocusReason);
    bool opened = false;
    bool leftOpen = false;
    onNextModal(
        [&](QDialog *modal) {
            auto *editor = qobject_cast<frmNoDomic *>(modal);
            QVERIFY(editor);
            opened = true;
            editor->cmdAccion(1)->click();
        },
        &leftOpen);
    // Enter on the grid opens the Nuevo editor, and the step cancels it with cmdAccion(1).
    QTest::keyClick(grid, Qt::Key_Return);
    QVERIFY(opened);
    QVERIFY(!leftOpen);
    QVERIFY(m_ws->messages.shown.isEmpty());
    // On a focused button Enter presses that button.
    f.noDomic->cmdNoDomic(2)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.noDomic->cmdNoDomic(2), Qt::Key_Return);
    QCOMPARE(m_ws->messages.lastText(), QString("¿Confirma que va a eliminar?"));
    // No answer is queued this time, so the confirmation does not delete and the one row stays.
    QCOMPARE(f.noDomic->grdGastos()->model()->rowCount(), 1);
}

void TestExpenseLossWidgets::perdidaPanelModificarRefreshesTheSubTab()
{
    QVERIFY_DB(session().gdbBase.exec(
        "INSERT INTO F935PTCEA VALUES (6, ?, '2001', '0935', '2000', 500, '000000')", {Ruc}));
    QVERIFY_DB(session().gdbBase.exec(
        "INSERT INTO F935PTCEA VALUES (6, ?, '2001', '0935', '1998', 700, '000000')", {Ruc}));
    DialogFactory factory;
    registerExpenseLossEditors(factory);
    FormStandIn f(session(), factory);
    f.subTab = 2;
    f.form.resize(1240, 750);
    QVERIFY(showActive(f.form));
    f.host.sstab4GotFocus();
    QTableView *grid = f.perdida->grdPerdidaTributaria();
    QCOMPARE(grid->model()->index(0, PerdidaList::Anho).data().toString(), QString("1998"));
    QCOMPARE(grid->model()->index(1, PerdidaList::Importe).data().toString(), QString("500"));
    // The two shown columns share the grid's room as their design widths
    // do; the key columns stay hidden.
    QStringList faults = GridCheck::faults(grid, {0, 1, 2, 3});
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
    // Importe gets more than twice the width of Anho.
    QVERIFY(grid->columnWidth(PerdidaList::Importe) > 2 * grid->columnWidth(PerdidaList::Anho));
    grid->setCurrentIndex(grid->model()->index(1, PerdidaList::Anho));
    // Making row 1 current in the grid is what the panel's rules report as their current row.
    QCOMPARE(f.perdida->rules().currentRow(), 1);
    bool leftOpen = false;
    onNextModal(
        [](QDialog *modal) {
            auto *editor = qobject_cast<frmPerdidaEjercAnt *>(modal);
            QVERIFY(editor);
            QCOMPARE(editor->MkeAnho()->text(), QString("2000"));
            QCOMPARE(editor->txtImporte()->text(), QString("500"));
            // The amount is set in display form, and the grid shows it with the same grouping
            // after saving.
            editor->txtImporte()->setText("1,500,000");
            editor->cmdAccion(0)->click();
        },
        &leftOpen);
    const int refreshes = f.host.gotFocus;
    f.perdida->cmdPerdida(1)->click();
    QVERIFY(!leftOpen);
    // A successful Modificar runs the sub-tab's got-focus exactly once, which reloads the grid and
    // makes Nuevo the default again.
    QCOMPARE(f.host.gotFocus, refreshes + 1);
    QCOMPARE(grid->model()->index(1, PerdidaList::Importe).data().toString(), QString("1,500,000"));
    QVERIFY(f.perdida->cmdPerdida(0)->isDefault());
    // Read again, the grid keeps its key columns hidden.
    faults = GridCheck::faults(grid, {0, 1, 2, 3});
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
}

QTEST_MAIN(TestExpenseLossWidgets)
#include "tst_expenselosswidgets.moc"
