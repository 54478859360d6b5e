/*
 * Drives the three reinvestment dialogs (frmReinver, frmBienes, frmProveedor) through Qt Test key
 * and mouse events on a fresh TestWorkspace that init builds for each test, together with a
 * DialogFactory holding the registered reinvestment dialogs and a ModObjetos made from both. The
 * launcher call blocks in each dialog's modal loop, so every nested step is scheduled first with
 * onModal: a timer polls for the active modal widget by object name, runs the checks and closes
 * whatever the step left open. Messages go to m_ws->messages, whose queued answers reply to the
 * dialogs' questions. The helpers imitate a user (choose, clickOption, typeText) or read grids
 * back (gridRow, cutColumns).
 */
#include "dialogfactory.h"
#include "filteredlineedit.h"
#include "frmbienes.h"
#include "frmproveedor.h"
#include "frmreinver.h"
#include "gridcheck.h"
#include "itemtext.h"
#include "listcombo.h"
#include "modobjetos.h"
#include "reinvestmentdialogs.h"
#include "reinvestmentfixture.h"
#include "testworkspace.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QTimer>

using Rules = SupplierEditorRules;
namespace F = ReinvestmentFixture;

namespace {

// Runs `step` on the modal dialog named `name` once the launcher has shown
// it; whatever the step leaves open is closed afterwards, so a failing
// step never leaves a modal loop waiting.
void onModal(const QString &name, std::function<void(QDialog *)> step, int tries = 2000)
{
    // A 1 ms timer lets the launcher enter its modal loop first; each miss reschedules with one
    // try fewer, so the wait ends after about 2000 passes with a failure reported from the timer
    // rather than from the caller.
    QTimer::singleShot(1, [=] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // The name is checked as well as the presence, because the outer dialog stays the active
        // modal widget until the nested one has opened.
        if (!dialog || dialog->objectName() != name) {
            if (tries > 0)
                onModal(name, step, tries - 1);
            else
                QFAIL(qPrintable(name + " was never shown"));
            // Returns from the lambda only; the step is left for the retry.
            return;
        }
        // The step runs inside the dialog's own modal loop, so it can click buttons that open
        // further modal dialogs.
        step(dialog);
        // A step that closed its dialog is left alone; otherwise rejecting it ends the modal loop
        // so the launcher returns.
        if (dialog->isVisible())
            dialog->done(QDialog::Rejected);
    });
}

// Action buttons are found by the object name cmdAccion followed by the index; a missing button
// gives null.
QPushButton *button(QWidget *dialog, int index)
{
    return dialog->findChild<QPushButton *>(QStringLiteral("cmdAccion%1").arg(index));
}

// Chooses the item of a list whose first characters are `code`, as a user
// picking it.
bool choose(ListCombo *combo, const QString &code)
{
    // The first item whose leading code.size() characters, as ItemText::key reads them, equal the
    // code is chosen; with no match the selection is left unchanged and false is returned.
    for (int i = 0; i < combo->count(); ++i) {
        if (ItemText::key(combo->itemText(i), code.size()) == code) {
            combo->setCurrentIndex(i);
            // setCurrentIndex alone never emits activated, which Qt sends only for user picks, so
            // it is emitted by hand to run the dialog's pick handler.
            emit combo->activated(i);
            return true;
        }
    }
    return false;
}

// Clicks an option on its indicator, as a user does.
void clickOption(QWidget *option)
{
    // The click lands 8 pixels in from the left edge at half height, where the option's indicator
    // sits.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
}

// Types a text key by key, letters outside ASCII included.
void typeText(QWidget *widget, const QString &text)
{
    for (QChar c : text) {
        // The key code is the upper-case character and the event text the character as given, so a
        // filter that reads the text sees exactly what was typed, accents included.
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(c.toUpper().unicode()), QString(c),
                            Qt::NoModifier);
    }
}

// The visible columns whose caption or values do not fit their width.
QStringList cutColumns(QTableView *grid)
{
    QStringList cut;
    QHeaderView *header = grid->horizontalHeader();
    for (int c = 0; c < grid->model()->columnCount(); ++c) {
        if (grid->isColumnHidden(c))
            continue;
        // The caption's size hint is the starting width; each row's text can only raise it.
        // Example: a 90-pixel column with an 80-pixel caption and a value 95 pixels wide is listed
        // as cut.
        int wanted = header->sectionSizeHint(c);
        for (int r = 0; r < grid->model()->rowCount(); ++r) {
            const QString text = grid->model()->index(r, c).data().toString();
            wanted = qMax(wanted, grid->fontMetrics().horizontalAdvance(text));
        }
        if (grid->columnWidth(c) < wanted)
            cut << grid->model()->headerData(c, Qt::Horizontal).toString();
    }
    return cut;
}

// Only visible columns are collected, so an index into the result counts visible columns, not
// model columns.
QStringList gridRow(QTableView *grid, int row)
{
    QStringList cells;
    for (int c = 0; c < grid->model()->columnCount(); ++c) {
        if (!grid->isColumnHidden(c))
            cells << grid->model()->index(row, c).data().toString();
    }
    return cells;
}

} // namespace

// The three reinvestment dialogs on screen (offscreen): opened through the
// launchers as box 112 opens them, driven by keys and clicks.
class TestReinvestmentDialogs : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void roundTripThroughTheLaunchers();
    void sentCopyIsViewedAndLeftFreely();
    void boxesFilterTypedKeys();
    void numberBeforeTypeAsksForTheType();
    void amountBoxKeepsWhatTheProgramSets();
    void optionGroupsCanBeCleared();
    void nothingIsPasted();
    void onlySalirCloses();
    void widerThanTheMainWindowStaysOnScreen();
    void gridsShowEveryColumnWhole();

  private:
    // Opens a supplier editor on its own, outside the launchers, for the asset text given.
    std::unique_ptr<frmProveedor> newEditor(const QString &activo);

    // Created in init and destroyed in cleanup in the reverse order, so m_objetos goes before the
    // factory and workspace it was built from.
    std::unique_ptr<TestWorkspace> m_ws;
    std::unique_ptr<DialogFactory> m_factory;
    std::unique_ptr<ModObjetos> m_objetos;
};

void TestReinvestmentDialogs::init()
{
    m_ws = std::make_unique<TestWorkspace>();
    // A failure here ends the test function before any dialog is built.
    QVERIFY2(m_ws->isValid(), qPrintable(m_ws->error()));
    QVERIFY(m_ws->session().gdbBase.isOpen());
    m_factory = std::make_unique<DialogFactory>();
    // The factory must know the reinvestment dialogs before ModObjetos is built on it.
    registerReinvestmentDialogs(*m_factory);
    m_objetos = std::make_unique<ModObjetos>(m_ws->session(), *m_factory);
}

void TestReinvestmentDialogs::cleanup()
{
    m_objetos.reset();
    m_factory.reset();
    m_ws.reset();
}

std::unique_ptr<frmProveedor> TestReinvestmentDialogs::newEditor(const QString &activo)
{
    auto editor = std::make_unique<frmProveedor>(m_ws->session());
    // Action 0 and entry type "PROV", with the declaration's RUC, as a new supplier entry for the
    // asset given.
    editor->setSActivoFijo(activo);
    editor->setSRuc(F::Ruc);
    editor->setIAccion(0);
    editor->setSTipoIngreso("PROV");
    editor->show();
    editor->activateWindow();
    // Activation failing only warns; the tests go on with the editor shown.
    if (!QTest::qWaitForWindowActive(editor.get()))
        qWarning("the editor is not the active window");
    return editor;
}

void TestReinvestmentDialogs::roundTripThroughTheLaunchers()
{
    Session &s = m_ws->session();
    QString bienesTotals;
    QStringList supplierRow;

    // This step and the ones nested in it run only once AbreAnexo below opens frmReinver.
    onModal("frmReinver", [&](QDialog *reinver) {
        auto *grid = reinver->findChild<QTableView *>("grdReinversiones");
        auto *total = reinver->findChild<QLineEdit *>("txtTotReinv");
        QCOMPARE(reinver->windowTitle(), "Reinversión de utilidades - Ley 27394");
        // An empty working table leaves the grid disabled and the total box empty.
        QVERIFY(!grid->isEnabled());
        QVERIFY(total->text().isEmpty());

        // Scheduled before Nuevo is clicked, so the poller is waiting when frmBienes opens its
        // modal loop.
        onModal("frmBienes", [&](QDialog *bienes) {
            auto *combo = bienes->findChild<ListCombo *>("cboTipoActivoFijo");
            QVERIFY(combo->isEnabled());
            // Choosing code "02" fills the asset description from the list.
            QVERIFY(choose(combo, "02"));
            QCOMPARE(bienes->findChild<QLineEdit *>("TxtDesActivoFijo")->text().trimmed(),
                     "EDIFICACIONES Y OTRAS CONSTRUCCIONES");

            // Scheduled before the bienes dialog's first button, which opens the supplier editor,
            // is clicked.
            onModal("frmProveedor", [&](QDialog *editor) {
                auto *f = static_cast<frmProveedor *>(editor);
                QCOMPARE(f->lblActivo()->text(), combo->currentText());
                // Terceros then Domiciliado, then document type "06"; the letter typed into the
                // number is expected to be dropped so the box holds F::SupplierRuc.
                clickOption(f->control(Rules::OptTerceros));
                clickOption(f->control(Rules::OptDomiciliado));
                QVERIFY(choose(static_cast<ListCombo *>(f->control(Rules::CboTipDocProv)), "06"));
                QTest::keyClicks(f->textBox(Rules::TxtNumDocProv), "2038x4756124");
                QTest::keyClicks(f->textBox(Rules::TxtNomRazonProv), "maquinas sa");
                QTest::keyClicks(f->textBox(Rules::TxtTotAdquisic), "45000");
                QTest::keyClicks(f->textBox(Rules::TxtTotAcogim), "40000");
                QCOMPARE(f->textBox(Rules::TxtNumDocProv)->text(), F::SupplierRuc);
                // The first button saves; the editor stays open and empty for another supplier,
                // while sDocProv keeps the last document saved.
                QTest::mouseClick(button(editor, 0), Qt::LeftButton);
                QCOMPARE(m_ws->messages.lastText(),
                         "Información del proveedor grabada satisfactoriamente.");
                // Emptied for the next supplier, still open.
                QVERIFY(editor->isVisible());
                QVERIFY(f->textBox(Rules::TxtNumDocProv)->text().isEmpty());
                QCOMPARE(f->sDocProv(), F::SupplierRuc);
                // The second button closes the editor, which returns control to the bienes step.
                QTest::mouseClick(button(editor, 1), Qt::LeftButton);
                QVERIFY(!editor->isVisible());
            });
            QTest::mouseClick(button(bienes, 0), Qt::LeftButton);

            auto *suppliers = bienes->findChild<QTableView *>("grdProveedores");
            QVERIFY(suppliers->isEnabled());
            supplierRow = gridRow(suppliers, 0);
            // The new supplier's values must fit their columns.
            QCOMPARE(cutColumns(suppliers), QStringList());
            // Both totals are joined with a bar and compared after the launcher returns:
            // "1|40,000" is one supplier and the benefit total.
            bienesTotals = bienes->findChild<QLineEdit *>("txtTotAdqui")->text() + u'|' +
                           bienes->findChild<QLineEdit *>("txtTotValAdqui")->text();
            // The fourth button closes frmBienes and brings the reinvestment list back.
            QTest::mouseClick(button(bienes, 3), Qt::LeftButton);
        });
        // Nuevo on frmReinver opens frmBienes, whose step above runs the whole supplier chain.
        QTest::mouseClick(button(reinver, 0), Qt::LeftButton);

        QVERIFY(grid->isEnabled());
        // The visible cells are description, acquisition and benefit, in that order.
        QCOMPARE(gridRow(grid, 0),
                 QStringList({"EDIFICACIONES Y OTRAS CONSTRUCCIONES", "45000", "40000"}));
        // The box shows the total grouped by thousands; the nTotal property holds it as a number.
        QCOMPARE(total->text(), "40,000");
        QCOMPARE(cutColumns(grid), QStringList());
        QCOMPARE(reinver->property("nTotal").toLongLong(), 40000);

        // Above box 110: refused, the dialog stays.
        QTest::mouseClick(button(reinver, 3), Qt::LeftButton);
        QVERIFY(reinver->isVisible());
        QCOMPARE(m_ws->messages.lastText(), "El total del monto por reinversiones no puede ser "
                                            "mayor a la Renta Neta Imponible : 39,999 (Cas. 110).");
        // The asset type deleted, the total is 0 and Salir passes.
        m_ws->messages.answers.enqueue(MessageSink::Answer::Yes);
        // Eliminar asks first; the Yes queued just before answers it, the asset type's rows go,
        // and the total drops to "0".
        QTest::mouseClick(button(reinver, 2), Qt::LeftButton);
        QCOMPARE(total->text(), "0");
        QVERIFY(!grid->isEnabled());
        // With 0 below the cap of 39,999, Salir now closes the dialog.
        QTest::mouseClick(button(reinver, 3), Qt::LeftButton);
        QVERIFY(!reinver->isVisible());
    });

    // Blocks until the scheduled steps close frmReinver; the flag is false and the last argument
    // "39,999" is the cap the refusal quotes.
    const QVariant result =
        m_objetos->AbreAnexo(F::Ruc, 0, "frmanexo112", "", "", false, "", "39,999");
    // The launcher returns the total as text, here "0" after the deletion.
    QCOMPARE(result, QVariant(QString("0")));
    QCOMPARE(bienesTotals, "1|40,000");
    // The country's code is no column of the list.
    QCOMPARE(supplierRow,
             QStringList({"RUC", F::SupplierRuc, "MAQUINAS SA", "45000", "40000", "Domiciliado"}));
    // The deletion left no row in the working table.
    QCOMPARE(F::rows(s), 0);
    // Every window was released.
    const QWidgetList windows = QApplication::topLevelWidgets();
    // No ReinvestmentWindow may remain among the top-level widgets after the launcher returns.
    QCOMPARE(std::count_if(windows.cbegin(), windows.cend(),
                           [](QWidget *w) { return qobject_cast<ReinvestmentWindow *>(w); }),
             0);
}

void TestReinvestmentDialogs::sentCopyIsViewedAndLeftFreely()
{
    // The declaration form fills the working table with the copy's rows.
    Session &s = m_ws->session();
    // The copy with correl "01" of the declaration 20336518297 is read from HF935REPROV into
    // TMPF935REPROV, the table the dialogs list.
    QVERIFY_DB(s.gdbBase.exec(
        "INSERT INTO TMPF935REPROV SELECT Tip_Doc_d, doc_id_d, periodo, Formulario, cod_bien,"
        " tip_doc_prov, doc_id_prov, des_doc_prov, des_nom_razon, ind_domic, cod_pais,"
        " mto_adquisic, mto_acogim, cnumero FROM HF935REPROV WHERE doc_id_d = ? AND correl = ?",
        {"20336518297", "01"}));
    // Set inside the innermost step, so its check after the launcher proves the whole chain of
    // dialogs opened.
    bool editorSeen = false;
    onModal("frmReinver", [&](QDialog *reinver) {
        // In the copy, Nuevo and Eliminar are disabled.
        QVERIFY(!button(reinver, 0)->isEnabled());
        QVERIFY(!button(reinver, 2)->isEnabled());
        auto *grid = reinver->findChild<QTableView *>("grdReinversiones");
        QCOMPARE(grid->model()->rowCount(), 2);
        QCOMPARE(reinver->findChild<QLineEdit *>("txtTotReinv")->text(), "60,000");

        onModal("frmBienes", [&](QDialog *bienes) {
            // The asset type cannot be changed and saving and deleting suppliers are off.
            QVERIFY(!bienes->findChild<ListCombo *>("cboTipoActivoFijo")->isEnabled());
            QVERIFY(!button(bienes, 0)->isEnabled());
            QVERIFY(!button(bienes, 2)->isEnabled());
            auto *suppliers = bienes->findChild<QTableView *>("grdProveedores");
            // The supplier with document type 0 is listed once.
            QCOMPARE(suppliers->model()->rowCount(), 1);
            // The sixth visible column shows the domicile in words.
            QCOMPARE(gridRow(suppliers, 0).value(5), "No Domiciliado");
            onModal("frmProveedor", [&](QDialog *editor) {
                auto *f = static_cast<frmProveedor *>(editor);
                editorSeen = true;
                // Saving is off; the foreign supplier's number, description and frame are shown
                // for reading only.
                QVERIFY(!button(editor, 0)->isEnabled());
                QCOMPARE(f->textBox(Rules::TxtNumDocProv)->text(), "DE129274202");
                QCOMPARE(f->textBox(Rules::TxtDescDocProv)->text(), "TAXID");
                QVERIFY(f->frame(Rules::FraNoDomic)->isVisible());
                QTest::mouseClick(button(editor, 1), Qt::LeftButton);
            });
            // The second button of frmBienes opens the editor scheduled just above; the fourth
            // then closes frmBienes.
            QTest::mouseClick(button(bienes, 1), Qt::LeftButton);
            QTest::mouseClick(button(bienes, 3), Qt::LeftButton);
        });
        // A double click on the second asset type acts as Modificar.
        const QModelIndex second = grid->model()->index(1, 5);
        // Selecting and single-clicking first makes the row current before the double click opens
        // frmBienes.
        grid->setCurrentIndex(second);
        const QPoint at = grid->visualRect(second).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);

        // Box 110 is far below, and the copy cannot be changed: Salir leaves.
        QTest::mouseClick(button(reinver, 3), Qt::LeftButton);
        QVERIFY(!reinver->isVisible());
    });
    const QVariant result =
        m_objetos->AbreAnexo("20336518297", 1, "frmanexo112", "", "", true, "01", "10");
    QVERIFY(editorSeen);
    // The copy's total comes back grouped.
    QCOMPARE(result, QVariant(QString("60,000")));
    QVERIFY(m_ws->messages.shown.isEmpty());
}

void TestReinvestmentDialogs::boxesFilterTypedKeys()
{
    auto editor = newEditor(ItemText::parameter("01", "MAQUINARIA Y EQUIPO"));
    // Before a supplier kind is chosen the acquisition-origin frame is disabled.
    QVERIFY(!editor->frame(Rules::FraOrigenAdqui)->isEnabled());
    auto *nombre = editor->textBox(Rules::TxtNomRazonProv);
    typeText(nombre, "ñandú s.a. 2");
    // Letters are upper-cased with their accents removed, dots are dropped, and spaces and digits
    // kept.
    QCOMPARE(nombre->text(), "NANDU SA 2");
    // Text composed by an input method goes through the same filter.
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("é.x"));
    QApplication::sendEvent(nombre, &composed);
    // The committed "é.x" adds only "EX".
    QCOMPARE(nombre->text(), "NANDU SA 2EX");
    auto *adquisic = editor->textBox(Rules::TxtTotAdquisic);
    QTest::keyClicks(adquisic, "12a,3-4");
    // Only digits are accepted in the amount box.
    QCOMPARE(adquisic->text(), "1234");
    QTest::keyClick(adquisic, Qt::Key_Backspace);
    QCOMPARE(adquisic->text(), "123");
    // Only 9 of these 13 digits fit, since the box stops at 12 digits.
    QTest::keyClicks(adquisic, "4567890123456");
    QCOMPARE(adquisic->text(), "123456789012");

    // Enter moves on to the next box.
    adquisic->setFocus();
    QVERIFY(adquisic->hasFocus());
    QTest::keyClick(adquisic, Qt::Key_Return);
    // Lets the focus change caused by Enter be delivered before it is checked.
    QCoreApplication::processEvents();
    QVERIFY(editor->textBox(Rules::TxtTotAcogim)->hasFocus());
    // On leaving, the amount is shown with thousands separators.
    QCOMPARE(adquisic->text(), "123,456,789,012");
}

void TestReinvestmentDialogs::numberBeforeTypeAsksForTheType()
{
    auto editor = newEditor(ItemText::parameter("01", "MAQUINARIA Y EQUIPO"));
    auto *numero = editor->textBox(Rules::TxtNumDocProv);
    numero->setFocus();
    QTest::keyClick(numero, Qt::Key_1);
    // The digit is refused, a message asks for the type, and focus moves to the type list.
    QCOMPARE(numero->text(), QString());
    QCOMPARE(m_ws->messages.lastText(), "Debe seleccionar primero el tipo de documento.");
    QVERIFY(editor->control(Rules::CboTipDocProv)->hasFocus());

    // A carnet: letters allowed, up to its 12 characters.
    clickOption(editor->control(Rules::OptNoDomiciliado));
    QVERIFY(choose(static_cast<ListCombo *>(editor->control(Rules::CboTipDocProv)), "04"));
    // Of 14 keys the dash is dropped and the letters upper-cased; typing stops at 12 characters,
    // so the last digit is lost.
    QTest::keyClicks(numero, "ab-12345678901");
    QCOMPARE(numero->text(), "AB1234567890");
    // Choosing type "04" fills the description, padded with spaces to 30 characters.
    QCOMPARE(editor->textBox(Rules::TxtDescDocProv)->text(),
             QString("CARNET DE EXTRANJERIA").leftJustified(30));
}

void TestReinvestmentDialogs::amountBoxKeepsWhatTheProgramSets()
{
    auto editor = newEditor(ItemText::parameter("02", "EDIFICACIONES"));
    auto *acogim = editor->textBox(Rules::TxtTotAcogim);
    acogim->setFocus();
    QTest::keyClicks(acogim, "999999999999");
    editor->textBox(Rules::TxtTotAdquisic)->setFocus();
    // 15 characters with separators, beyond the 12 that may be typed.
    QCOMPARE(acogim->text(), "999,999,999,999");
    // The grouped text outgrows the limit, but the limit on typed characters stays at 12.
    QCOMPARE(acogim->typingLimit(), 12);
    acogim->setFocus();
    // Taking focus again shows the plain digits, and a 13th digit is refused.
    QCOMPARE(acogim->text(), "999999999999");
    QTest::keyClick(acogim, Qt::Key_9);
    QCOMPARE(acogim->text(), "999999999999");
}

void TestReinvestmentDialogs::optionGroupsCanBeCleared()
{
    auto editor = newEditor(ItemText::parameter("02", "EDIFICACIONES"));
    auto *terceros = static_cast<QRadioButton *>(editor->control(Rules::OptTerceros));
    auto *declarante = static_cast<QRadioButton *>(editor->control(Rules::OptDeclarante));
    auto *domic = static_cast<QRadioButton *>(editor->control(Rules::OptDomiciliado));
    auto *noDomic = static_cast<QRadioButton *>(editor->control(Rules::OptNoDomiciliado));
    // The editor opens with neither option group chosen.
    QVERIFY(!terceros->isChecked() && !declarante->isChecked());
    QVERIFY(!domic->isChecked() && !noDomic->isChecked());

    // Declarante fixes the domicile as Domiciliado, locks that frame and fills the name with the
    // declarant's.
    clickOption(declarante);
    QVERIFY(domic->isChecked());
    QVERIFY(!editor->frame(Rules::FraCondicDomicilio)->isEnabled());
    QCOMPARE(editor->textBox(Rules::TxtNomRazonProv)->text(), F::RucName);
    clickOption(terceros);
    // The third party's domicile is asked again: no option chosen.
    QVERIFY(!domic->isChecked() && !noDomic->isChecked());
    QVERIFY(editor->frame(Rules::FraCondicDomicilio)->isEnabled());
    QVERIFY(editor->textBox(Rules::TxtNomRazonProv)->text().isEmpty());

    // Non-domiciled shows the foreign frame; the country code "9023" fills the country's name.
    clickOption(noDomic);
    QVERIFY(editor->frame(Rules::FraNoDomic)->isVisible());
    QVERIFY(choose(static_cast<ListCombo *>(editor->control(Rules::CboPaises)), "9023"));
    QCOMPARE(editor->textBox(Rules::TxtDescPais)->text().trimmed(), "ALEMANIA");
    QVERIFY(choose(static_cast<ListCombo *>(editor->control(Rules::CboTipDocProv)), "07"));
    QTest::keyClicks(editor->textBox(Rules::TxtNumDocProv), "P1234");
    QTest::keyClicks(editor->textBox(Rules::TxtNomRazonProv), "NORD");
    QTest::keyClicks(editor->textBox(Rules::TxtTotAdquisic), "10");
    QTest::keyClicks(editor->textBox(Rules::TxtTotAcogim), "10");
    // After a save the supplier kind is kept, the domicile is cleared and its foreign frame
    // hidden, and focus returns to the Terceros option.
    QTest::mouseClick(button(editor.get(), 0), Qt::LeftButton);
    QCOMPARE(m_ws->messages.lastText(), "Información del proveedor grabada satisfactoriamente.");
    QVERIFY(terceros->isChecked());
    QVERIFY(!domic->isChecked() && !noDomic->isChecked());
    QVERIFY(!editor->frame(Rules::FraNoDomic)->isVisible());
    QVERIFY(terceros->hasFocus());
}

void TestReinvestmentDialogs::nothingIsPasted()
{
    auto editor = newEditor(ItemText::parameter("02", "EDIFICACIONES"));
    QClipboard *clipboard = QApplication::clipboard();
    // The acquisition amount box, despite the variable's name.
    auto *nombre = editor->textBox(Rules::TxtTotAdquisic);
    clipboard->setText("12345");
    // The standard paste sequence, Ctrl+V and Shift+Insert each leave the box empty.
    QTest::keySequence(nombre, QKeySequence::Paste);
    QCOMPARE(nombre->text(), QString());
    QTest::keyClick(nombre, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(nombre->text(), QString());
    QTest::keyClick(nombre, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(nombre->text(), QString());
    // The paste attempts also leave the clipboard empty.
    QVERIFY(clipboard->text().isEmpty());
    clipboard->setText("12345");
    // The clipboard is refilled; a right-button press on the box empties it again.
    QTest::mousePress(nombre, Qt::RightButton);
    QVERIFY(clipboard->text().isEmpty());
    QCOMPARE(nombre->text(), QString());
}

void TestReinvestmentDialogs::onlySalirCloses()
{
    // Opened directly, with no rows and a cap of "0", so Salir may close it.
    frmReinver dialog(m_ws->session(), {});
    dialog.setSRuc(F::Ruc);
    dialog.setSTotMax("0");
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // Escape and close() both leave the dialog open.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    dialog.close();
    QVERIFY(dialog.isVisible());
    // Enter on a focused button presses it.
    button(&dialog, 3)->setFocus();
    QTest::keyClick(button(&dialog, 3), Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    // With no rows, the dialog returns "0".
    QCOMPARE(dialog.sRetorno(), "0");
}

void TestReinvestmentDialogs::widerThanTheMainWindowStaysOnScreen()
{
    // A main window narrower than the suppliers dialog, at the screen's
    // left edge: centring on it alone would push the dialog's left part,
    // with the asset type's code, off the screen.
    QWidget main;
    // The object name MDIFrm marks it as the main window.
    main.setObjectName(QStringLiteral("MDIFrm"));
    main.setGeometry(0, 0, 400, 300);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    frmBienes dialog(m_ws->session(), {}, &main);
    dialog.setSRuc(F::Ruc);
    dialog.setIAccion(0);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.width() > main.width());
    // The dialog's frame top-left corner must lie within the screen's available area.
    const QRect screen = main.screen()->availableGeometry();
    QVERIFY2(screen.contains(dialog.frameGeometry().topLeft()),
             qPrintable(QStringLiteral("dialog at %1,%2").arg(dialog.x()).arg(dialog.y())));
    dialog.done(QDialog::Rejected);
}

// Both lists at their windows' sizes with suppliers of every kind: the
// columns of codes alone (the key columns, the supplier's document type
// code and country code) hidden, also after the list is read again; every
// other column whole, captions included, and no horizontal scroll bar.
void TestReinvestmentDialogs::gridsShowEveryColumnWhole()
{
    Session &s = m_ws->session();
    // One domiciled supplier under asset types "01" and "03", a foreign one with a carnet and a
    // country, the declarant's own row and the fixture's other suppliers, all under "01".
    F::Row machines;
    machines.codBien = "01";
    machines.docIdProv = "20100012341";
    machines.name = "MAQUINARIAS DEL PERU SA";
    machines.adquisic = "60000";
    machines.acogim = "60000";
    QVERIFY_DB(F::add(s, machines));
    F::Row foreign;
    foreign.codBien = "01";
    foreign.tipDocProv = 4;
    foreign.docIdProv = "X123456789";
    foreign.desDocProv = QStringLiteral("CARNET DE EXTRANJERIA").leftJustified(30);
    foreign.name = "INDUSTRIAS WAGNER GMBH";
    foreign.indDomic = 0;
    foreign.codPais = "9023";
    foreign.adquisic = "125000";
    foreign.acogim = "100000";
    QVERIFY_DB(F::add(s, foreign));
    QVERIFY_DB(F::addOwnRow(s, "01"));
    QVERIFY_DB(F::addOtherSuppliers(s, "01"));
    machines.codBien = "03";
    QVERIFY_DB(F::add(s, machines));

    frmReinver reinver(s, {});
    reinver.setSRuc(F::Ruc);
    reinver.setSTotMax("999,999");
    reinver.show();
    QVERIFY(QTest::qWaitForWindowExposed(&reinver));
    // Only the two asset types appear in the reinvestment list.
    QCOMPARE(reinver.grdReinversiones()->model()->rowCount(), 2);
    using T = ReinvestmentTable;
    // Key columns that GridCheck::faults is given as the ones to be hidden.
    const QList<int> keys{T::AssetTipDocD, T::AssetDocIdD, T::AssetPeriodo, T::AssetFormulario,
                          T::AssetCodBien};
    QStringList faults = GridCheck::faults(reinver.grdReinversiones(), keys);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));

    frmBienes bienes(s, {});
    bienes.setSRuc(F::Ruc);
    // Action 1 on asset type "01" lists its four suppliers.
    bienes.setIAccion(1);
    bienes.setSActivoFijo("01");
    bienes.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bienes));
    QTableView *suppliers = bienes.grdProveedores();
    QCOMPARE(suppliers->model()->rowCount(), 4);
    const QList<int> codes{T::SupplierTipDocProv, T::SupplierCodPais};
    faults = GridCheck::faults(suppliers, codes);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
    // The list read again (Eliminar answered No) keeps its hidden columns.
    m_ws->messages.answers.enqueue(MessageSink::Answer::No);
    // Eliminar answered No reads the list again without deleting anything.
    QTest::mouseClick(button(&bienes, 2), Qt::LeftButton);
    QCOMPARE(suppliers->model()->rowCount(), 4);
    faults = GridCheck::faults(suppliers, codes);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
    bienes.done(QDialog::Rejected);
    reinver.done(QDialog::Rejected);
}

QTEST_MAIN(TestReinvestmentDialogs)
#include "tst_reinvestmentdialogs.moc"
