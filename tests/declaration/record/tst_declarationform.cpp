/*
 * Exercises a declaration form headlessly through FormFixture, which supplies the form, the
 * session globals, a workspace that records shown messages and a view that records focus and tab
 * events. Each test builds its own fixture and then opens a new, saved or sent declaration. It
 * checks control visibility and enablement, box texts, locks and colours in the box model, and the
 * flags of FormState. Tests that edit the fixture's PARAM or DET tables do so before opening, so
 * the load reads the edited rows. Window-level actions are replaced through form hooks so their
 * calls can be seen.
 */
#include "designstate.h"
#include "formfixture.h"
#include "itemtext.h"

#include <QSqlError>
#include <QTest>
#include <cerrno>

// QTest runs each private slot as a test; a slot ending in _data fills rows for the slot of the
// same name, which reads them with QFETCH.
class TestDeclarationForm : public QObject
{
    Q_OBJECT

  private slots:
    void newDeclarationSetUp();
    void contributorList();
    void acceptedContributor();
    void refusedContributor();
    void secondPickLoadsItsOwnBoxes();
    void savedDeclarationLoads();
    void savedDeclarationSelectsListsAndAnswers();
    void storedBoxes113And140AreRestored();
    void noChangeAfterLoad_data();
    void noChangeAfterLoad();
    void sentCopyLocks();
    void savedDeclarationIsNotLocked();
    void indexMissingLocksANewDeclaration();
    void indexMissingDoesNotStopAStoredOne();
    void indexValue();
    void activateWarnsEachTime();
    void emptyNameStillLoads();
    void unloadEnablesTheOpeningList_data();
    void unloadEnablesTheOpeningList();
    void buttonsNotAvailableYet_data();
    void buttonsNotAvailableYet();
    void salirClosesTheForm();
    void amazonTabFollowsTheAnswers();
    void newDeclarationWithDesignAnswersIsTaxed();
    void formHintOnTheComplementaryTab();
    void locationCodeFollowsTheField();
    void activationFocusStaysOnThePageInFront_data();
    void activationFocusStaysOnThePageInFront();
    void unreadDeclarationSaysWhy_data();
    void unreadDeclarationSaysWhy();
};

// A fresh new declaration shows only the contributor list, with frames 1, 2, 4 and 5 hidden, the
// period greyed, no change flagged, an empty status bar and rate, and no messages.
void TestDeclarationForm::newDeclarationSetUp()
{
    FormFixture f;
    f.openNew();
    const FormControls &c = f.form.controls();
    for (int i : {1, 2, 4, 5})
        QVERIFY(!c.isVisible(QStringLiteral("frame1(%1)").arg(i)));
    QVERIFY(!c.isVisible(QStringLiteral("TxtNumRuc")));
    QVERIFY(!c.isEnabled(QStringLiteral("TxtNumRuc")));
    QVERIFY(c.isVisible(QStringLiteral("CmbRuc")));
    QVERIFY(c.isEnabled(QStringLiteral("CmbRuc")));
    QVERIFY(!c.isEnabled(QStringLiteral("TxtRazon")));
    QVERIFY(c.isEnabled(QStringLiteral("TxtTelefono")));
    QVERIFY(!c.isEnabled(QStringLiteral("Label1(9)")));
    QVERIFY(!c.isEnabled(QStringLiteral("MkePeriodo")));
    QCOMPARE(c.control(QStringLiteral("MkePeriodo")).backColor, BoxColor::LightGrey);
    QVERIFY(!c.isVisible(QStringLiteral("fraNOrden")));
    const FormState &s = f.form.state();
    QVERIFY(!s.bCargando);
    QVERIFY(!s.AlgunCambio);
    QVERIFY(!s.lossTabVisible());
    QCOMPARE(s.currentTab(TabControl::SSTab1), 0);
    QCOMPARE(s.helpContextId, 1034);
    QCOMPARE(s.FormaDePagoZEL1.formapago, QStringLiteral("X"));
    QCOMPARE(f.session.barraEstado.numdoc(), QString());
    QCOMPARE(f.session.gsTasa, QString());
    // The lists of the complementary tab begin with the blank item.
    QCOMPARE(c.list(QStringLiteral("cboPais260"))->item(0), ItemText::blank());
    QVERIFY(c.list(QStringLiteral("cboTipoSocio244"))->count() > 1);
    // The blank item exists but is not selected: an index of -1 means no selection at all.
    QCOMPARE(c.list(QStringLiteral("cboPais262"))->currentIndex(), -1);
    QVERIFY(c.list(QStringLiteral("CmbZona"))->count() >= 25);
    QVERIFY(f.workspace.messages.shown.isEmpty());
}

// Each item holds the contributor number, padding spaces and the name, and no contributor is
// selected until the user picks one.
void TestDeclarationForm::contributorList()
{
    FormFixture f;
    f.openNew();
    const ItemList &rucs = *f.form.controls().list(QStringLiteral("CmbRuc"));
    // ADMIN sees every contributor, by type and number.
    QCOMPARE(rucs.count(), 6);
    QCOMPARE(rucs.item(0), QStringLiteral("10408159364       HUAMAN TORRES JORGE LUIS"));
    QCOMPARE(rucs.item(3), QStringLiteral("20451872363       CONSTRUCTORA LOS ANDES S.A.C."));
    QCOMPARE(rucs.currentIndex(), -1);
}

// Index 1 has no stored declaration, so picking it is accepted as a new declaration.
void TestDeclarationForm::acceptedContributor()
{
    FormFixture f;
    f.openNew();
    // Events from opening are dropped so that the focus check below sees only what the pick
    // caused.
    f.view.events.clear();
    ItemList &rucs = *f.form.controls().list(QStringLiteral("CmbRuc"));
    rucs.setCurrentIndex(1); // 20102938471, no saved declaration
    const FormState &s = f.form.state();
    QCOMPARE(s.sRuc, QStringLiteral("20102938471"));
    QCOMPARE(s.sNuevaDecl, QStringLiteral("S"));
    QVERIFY(s.AlgunCambio);
    // The name box keeps the leading spaces of the list text, while the status bar receives the
    // name without them.
    QCOMPARE(f.form.controls().text(QStringLiteral("TxtRazon")),
             QStringLiteral("   TEXTILES SAN MARTIN DE PORRES S.A."));
    QVERIFY(f.view.events.contains(QStringLiteral("focus TxtTelefono")));
    QCOMPARE(f.session.barraEstado.numdoc(), QStringLiteral("20102938471"));
    QCOMPARE(f.session.barraEstado.razonsocial(),
             QStringLiteral("TEXTILES SAN MARTIN DE PORRES S.A."));
    QVERIFY(f.workspace.messages.shown.isEmpty());
}

// Index 3 already has a stored declaration: sRuc stays empty, the declaration is marked "N", a
// critical message names the existing declaration and focus returns to the list.
void TestDeclarationForm::refusedContributor()
{
    FormFixture f;
    f.openNew();
    f.form.controls().list(QStringLiteral("CmbRuc"))->setCurrentIndex(3); // saved 20451872363
    const FormState &s = f.form.state();
    QCOMPARE(s.sRuc, QString());
    QCOMPARE(s.sNuevaDecl, QStringLiteral("N"));
    QCOMPARE(f.workspace.messages.lastText(),
             QStringLiteral("La declaración que desea registrar ya existe, elija la opción "
                            "modificar declaración o elija otro contribuyente."));
    QCOMPARE(f.workspace.messages.shown.last().icon, MessageSink::Icon::Critical);
    QCOMPARE(f.workspace.messages.shown.last().title,
             QStringLiteral("935 Declaración Pago Anual Impuesto a la Renta"));
    QVERIFY(f.view.events.contains(QStringLiteral("focus CmbRuc")));
    for (int i : {1, 2, 4, 5})
        QVERIFY(!f.form.controls().isVisible(QStringLiteral("frame1(%1)").arg(i)));
}

// A refused pick followed by an accepted one must not carry boxes from the refused contributor
// into the accepted one.
void TestDeclarationForm::secondPickLoadsItsOwnBoxes()
{
    FormFixture f;
    f.openNew();
    ItemList &rucs = *f.form.controls().list(QStringLiteral("CmbRuc"));
    rucs.setCurrentIndex(3); // the saved declaration: refused, nothing of it loads
    QCOMPARE(f.form.model().text(300), QString());
    QCOMPARE(f.form.controls().text(QStringLiteral("TxtTelefono")), QString());
    QCOMPARE(f.form.state().sExonerado, QString());
    // The telephone is typed between the two picks to show that the second pick clears only the
    // boxes, not identification fields.
    f.form.controls().setText(QStringLiteral("TxtTelefono"), QStringLiteral("4401234"));
    rucs.setCurrentIndex(1); // a contributor without rows: the boxes are emptied
    QCOMPARE(f.form.state().sRuc, QStringLiteral("20102938471"));
    // What the user typed stays.
    QCOMPARE(f.form.controls().text(QStringLiteral("TxtTelefono")), QStringLiteral("4401234"));
    // Each failing box number is given as the QVERIFY2 message, so a failure names the box that
    // was not emptied.
    for (int box :
         {300, 303, 400, 428, 461, 472, 481, 114, 127, 180, 208, 211, 226, 240, 245, 250, 260, 265})
        QVERIFY2(f.form.model().text(box).isEmpty(), qPrintable(QString::number(box)));
    // No annex sum of the refused declaration ever came in: 103 and 105 are
    // as a new declaration has them.
    QCOMPARE(f.form.model().text(103), QString());
    QCOMPARE(f.form.model().text(105), QString());
}

// Opening the stored declaration swaps the contributor list for the fixed number field, shows
// frames 1, 2, 4 and 5 and fills the boxes.
void TestDeclarationForm::savedDeclarationLoads()
{
    FormFixture f;
    f.openSaved();
    const BoxModel &m = f.form.model();
    const FormControls &c = f.form.controls();
    QCOMPARE(c.text(QStringLiteral("TxtNumRuc")), QStringLiteral("20451872363"));
    QCOMPARE(c.text(QStringLiteral("TxtRazon")), QStringLiteral("CONSTRUCTORA LOS ANDES S.A.C."));
    QVERIFY(!c.isVisible(QStringLiteral("CmbRuc")));
    QVERIFY(!c.isEnabled(QStringLiteral("TxtRazon")));
    for (int i : {1, 2, 4, 5})
        QVERIFY(c.isVisible(QStringLiteral("frame1(%1)").arg(i)));
    QVERIFY(!c.isVisible(QStringLiteral("fraNOrden")));
    // Stored boxes in their places, derived ones recomputed.
    QCOMPARE(m.text(300), QStringLiteral("125,000"));
    QCOMPARE(m.text(330), QStringLiteral("1,830,000"));
    QCOMPARE(m.text(430), QStringLiteral("1,851,400"));
    QCOMPARE(m.text(492), QStringLiteral("183,100"));
    QCOMPARE(m.text(106), QStringLiteral("273,000"));
    QCOMPARE(m.text(103), QStringLiteral("10,000"));
    QCOMPARE(m.text(105), QStringLiteral("(2,000)"));
    QCOMPARE(m.text(128), QStringLiteral("(65,381)"));
    QCOMPARE(m.text(180), QStringLiteral("16,519"));
    // The payment amount of the payment control equals box 180, so both read "16,519".
    QCOMPARE(f.form.state().FormaDePagoZEL1.importe, QStringLiteral("16,519"));
    QCOMPARE(f.session.barraEstado.numdoc(), QStringLiteral("20451872363"));
    QCOMPARE(f.session.gcIndiceDic, Q_INT64_C(1023456));
}

// Lists take the stored codes, matched on the first two characters of each item, and option groups
// take the stored answers.
void TestDeclarationForm::savedDeclarationSelectsListsAndAnswers()
{
    FormFixture f;
    f.openSaved();
    const FormControls &c = f.form.controls();
    QCOMPARE(ItemText::zoneCode(c.list(QStringLiteral("CmbZona"))->currentText()),
             QStringLiteral("15"));
    QCOMPARE(f.form.model().text(209), QStringLiteral("15"));
    QCOMPARE(c.list(QStringLiteral("cboTipDocRepLegal"))->currentText().left(2),
             QStringLiteral("01"));
    QCOMPARE(c.list(QStringLiteral("cboTipoSocio241"))->currentText().left(2),
             QStringLiteral("02"));
    QCOMPARE(c.list(QStringLiteral("CmbTipDoc246"))->currentText().left(2), QStringLiteral("06"));
    // Empty code boxes select nothing, not the blank item.
    QCOMPARE(c.list(QStringLiteral("cboTipoSocio242"))->currentIndex(), -1);
    QCOMPARE(c.list(QStringLiteral("cboPais260"))->currentIndex(), -1);
    QCOMPARE(f.form.model().text(242), QString());
    // The document type gives the number box its length.
    QCOMPARE(f.form.model().boxes().maxLength(251), 11);
    QCOMPARE(f.form.model().boxes().maxLength(226), 8);
    const FormState &s = f.form.state();
    // is(n) tests which option of a group is selected; answered() is false when none of them is.
    QVERIFY(s.OptTipoCont.is(0));
    QVERIFY(s.OptDomiciliado.is(1));
    QVERIFY(s.OptLeyAmazonia.is(0));
    QVERIFY(s.OptRectifica.is(0));
    QVERIFY(!s.OptDomFiscal.answered());
    QVERIFY(!s.OptZona.answered());
    // With the zone question unanswered, the zone button stays disabled.
    QVERIFY(!c.isEnabled(QStringLiteral("CmdZona1")));
    // Domiciled with "No" to the three regimes: the Amazonía sub-tab shows
    // and the general rate applies.
    QVERIFY(s.amazonTabVisible());
    QCOMPARE(f.session.gsTasa, QStringLiteral("30"));
}

// The DET row is changed before openSaved so that the load reads the new value and must keep it
// instead of recomputing.
void TestDeclarationForm::storedBoxes113And140AreRestored()
{
    FormFixture f;
    // A stored 113 that the recomputation would not give.
    QVERIFY(!f.session.gdbBase
                 .exec(QStringLiteral("UPDATE DET SET i_valor = '80000' WHERE doc_id_d = ? AND "
                                      "Casilla = '113'"),
                       {QString::fromLatin1(FormFixture::SavedRuc)})
                 .isError());
    f.openSaved();
    // The restored 113 keeps the stored text "80000" without separators, while 500 shows the same
    // amount formatted as "80,000".
    QCOMPARE(f.form.model().text(113), QStringLiteral("80000"));
    QCOMPARE(f.form.model().text(140), QString());
    QCOMPARE(f.form.model().text(500), QStringLiteral("80,000"));
}

// One row per way of opening: 0 new, 1 saved, 2 sent copy.
void TestDeclarationForm::noChangeAfterLoad_data()
{
    QTest::addColumn<int>("mode");
    QTest::addRow("new declaration") << 0;
    QTest::addRow("saved declaration") << 1;
    QTest::addRow("sent copy") << 2;
}

// Filling controls during a load must not count as a user change, and the loading flag must be
// cleared once the load ends.
void TestDeclarationForm::noChangeAfterLoad()
{
    QFETCH(int, mode);
    FormFixture f;
    if (mode == 0)
        f.openNew();
    else if (mode == 1)
        f.openSaved();
    else
        f.openSent();
    QVERIFY(!f.form.state().AlgunCambio);
    QVERIFY(!f.form.state().bCargando);
}

// A sent copy is read-only: every box of DesignState::saveList is locked except 103, 105, 128 and
// 150.
void TestDeclarationForm::sentCopyLocks()
{
    FormFixture f;
    f.openSent();
    const BoxStore &b = f.form.model().boxes();
    for (int box : DesignState::saveList()) {
        if (box == 103 || box == 105 || box == 128 || box == 150) {
            QVERIFY2(!b.isLocked(box), qPrintable(QString::number(box)));
            continue;
        }
        QVERIFY2(b.isLocked(box), qPrintable(QString::number(box)));
        // Box 112 is locked but keeps its cyan colour, so it is left out of the grey check.
        if (box != 112)
            QCOMPARE(b.backColor(box), BoxColor::LightGrey);
    }
    QCOMPARE(b.backColor(300), BoxColor::LightGrey);
    QCOMPARE(b.backColor(112), BoxColor::Cyan);
    // 103 stays unlocked and cyan, which sets it apart from the locked grey boxes.
    QCOMPARE(b.backColor(103), BoxColor::Cyan);
    const FormControls &c = f.form.controls();
    for (const char *name : {"TxtTelefono",
                             "Frame17",
                             "OptRectifica(0)",
                             "OptRectifica(1)",
                             "frame1(4)",
                             "FormaDePagoZEL1",
                             "Frame6",
                             "Frame7",
                             "Frame8",
                             "Frame12",
                             "Frame14",
                             "Frame15",
                             "Frame19",
                             "Frame21",
                             "Frame22",
                             "Frame25",
                             "Frame28",
                             "Frame5",
                             "cboTipoSocio240",
                             "CmbTipDoc249",
                             "cboPais262",
                             "CmbZona",
                             "cboTipDocRepLegal",
                             "MaskEdBox1",
                             "MaskEdBox10",
                             "TxtAccion(10)",
                             "TxtAccion(14)",
                             "TxtNombreA",
                             "TxtNombreN",
                             "txtApellidoRL",
                             "txtNombreRL",
                             "cmdPerdida(0)",
                             "cmdPerdida(2)",
                             "cmdNoDomic(1)",
                             "CmdValidar"})
        QVERIFY2(!c.isEnabled(QString::fromLatin1(name)), name);
    // Saving, cancelling, changing tab and the order-number field stay usable on the copy, and the
    // order-number frame is shown.
    for (const char *name : {"CmdGrabar", "cmdCancelar", "SSTab1", "TxtNumOrdenE(0)"})
        QVERIFY2(c.isEnabled(QString::fromLatin1(name)), name);
    QVERIFY(c.isVisible(QStringLiteral("fraNOrden")));
    // The copy's own values.
    QCOMPARE(f.form.model().text(112), QStringLiteral("60,000"));
    // The copy's 113 keeps its stored text without separators, as in the stored-box test above.
    QCOMPARE(f.form.model().text(113), QStringLiteral("48000"));
    QCOMPARE(f.form.state().FormaDePagoZEL1.numcheque, QStringLiteral("00451278"));
}

// A saved, unsent declaration stays editable: its boxes are unlocked and white and validation is
// enabled.
void TestDeclarationForm::savedDeclarationIsNotLocked()
{
    FormFixture f;
    f.openSaved();
    const BoxStore &b = f.form.model().boxes();
    QVERIFY(!b.isLocked(300));
    QCOMPARE(b.backColor(300), BoxColor::White);
    QVERIFY(f.form.controls().isEnabled(QStringLiteral("CmdValidar")));
    QVERIFY(f.form.controls().isEnabled(QStringLiteral("frame1(4)")));
}

// Without this PARAM row a new declaration cannot be filled: both tabs, validation and saving are
// disabled, cancel becomes the default button and the index stays 0.
void TestDeclarationForm::indexMissingLocksANewDeclaration()
{
    FormFixture f;
    QVERIFY(!f.session.gdbBase
                 .exec(QStringLiteral("DELETE FROM PARAM WHERE Numero = '975' AND Argumento = "
                                      "'200112'"))
                 .isError());
    f.openNew();
    const FormControls &c = f.form.controls();
    QVERIFY(!f.form.state().bIndiceOk);
    for (const char *name : {"SSTab1", "SSTab2", "CmdValidar", "CmdGrabar"})
        QVERIFY2(!c.isEnabled(QString::fromLatin1(name)), name);
    QVERIFY(c.isEnabled(QStringLiteral("cmdCancelar")));
    QCOMPARE(f.form.state().defaultButton, QStringLiteral("cmdCancelar"));
    QCOMPARE(f.session.gcIndiceDic, 0);
    // The load itself shows nothing: the warning comes with each activation.
    QVERIFY(f.workspace.messages.shown.isEmpty());
}

// With the same row missing, a stored declaration still opens usable, and activating it shows no
// warning even though the index is 0.
void TestDeclarationForm::indexMissingDoesNotStopAStoredOne()
{
    FormFixture f;
    QVERIFY(!f.session.gdbBase
                 .exec(QStringLiteral("DELETE FROM PARAM WHERE Numero = '975' AND Argumento = "
                                      "'200112'"))
                 .isError());
    f.openSaved();
    QVERIFY(f.form.state().bIndiceOk);
    QVERIFY(f.form.controls().isEnabled(QStringLiteral("CmdGrabar")));
    QCOMPARE(f.session.gcIndiceDic, 0);
    f.form.Form_Activate();
    QVERIFY(f.workspace.messages.shown.isEmpty());
}

// The PARAM value carries a leading space and trailing letters, which the load must tolerate.
void TestDeclarationForm::indexValue()
{
    FormFixture f;
    QVERIFY(!f.session.gdbBase
                 .exec(QStringLiteral("UPDATE PARAM SET Funcion = ' 102.34565xyz' WHERE Numero = "
                                      "'975' AND Argumento = '200112'"))
                 .isError());
    // Traced: 102.34565 scaled by 10,000 gives 1023456.5, and the half rounds to the even 1023456.
    f.openSaved();
    // Four decimals as a currency value: the fifth rounds to even.
    QCOMPARE(f.session.gcIndiceDic, Q_INT64_C(1023456));
}

// The web address comes from the Options section of the settings file, which must exist for
// setValue to be read back.
void TestDeclarationForm::activateWarnsEachTime()
{
    FormFixture f;
    QVERIFY(f.workspace.paths().settingsFile.size() > 0);
    f.session.settings.setValue(QStringLiteral("Options"), QStringLiteral("PaginaWeb"),
                                QStringLiteral("www.indices.example.pe"));
    // Every row with this Numero is removed, so the index check fails on both activations.
    QVERIFY(!f.session.gdbBase.exec(QStringLiteral("DELETE FROM PARAM WHERE Numero = '975'"))
                 .isError());
    f.openNew();
    f.form.Form_Activate();
    f.form.Form_Activate();
    // One warning per activation, with no suppression of repeats: two activations give two
    // messages.
    QCOMPARE(f.workspace.messages.shown.size(), 2);
    const QString expected =
        QStringLiteral("Ud. no ha actualizado el parámetro de números indice correspondiente al "
                       "mes de diciembre. Las instrucciones para actualizar el parametro de "
                       "números indice deben haber sido publicadas en diarios de circulación "
                       "nacional o consulte nuestra pagina web: www.indices.example.pe");
    QCOMPARE(f.workspace.messages.shown.first().text, expected);
    QCOMPARE(f.workspace.messages.shown.first().icon, MessageSink::Icon::Exclamation);
    // indexWarning built from webAddress must give the same text that the activation shows.
    QVERIFY(DeclarationForm::indexWarning(DeclarationForm::webAddress(f.session))
                .endsWith(QStringLiteral("www.indices.example.pe")));
}

// Loads a stored declaration by setting the session and state fields directly and calling
// Form_Load, with the name empty, to show that the boxes are found without it.
void TestDeclarationForm::emptyNameStillLoads()
{
    FormFixture f;
    f.session.giOpcion = 1;
    FormState &s = f.form.state();
    s.iAccion = 1;
    s.sRuc = QString::fromLatin1(FormFixture::SavedRuc);
    s.sRazon.clear();
    f.form.Form_Load();
    QCOMPARE(f.form.model().text(300), QStringLiteral("125,000"));
}

// The expected window re-enabled on unload depends on how the declaration was opened; an empty
// name means none.
void TestDeclarationForm::unloadEnablesTheOpeningList_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("window");
    QTest::addRow("new declaration") << 0 << "";
    QTest::addRow("saved declaration") << 1 << "FrmContAbrir";
    QTest::addRow("sent copy") << 2 << "FrmContAbrirEnv";
}

void TestDeclarationForm::unloadEnablesTheOpeningList()
{
    QFETCH(int, mode);
    QFETCH(QString, window);
    FormFixture f;
    QStringList enabled;
    // The hook is set before opening, so any window enabled during the load would be recorded too
    // and make the comparison fail.
    f.form.hooks().enableWindow = [&enabled](const QString &name) { enabled << name; };
    if (mode == 0)
        f.openNew();
    else if (mode == 1)
        f.openSaved();
    else
        f.openSent();
    f.form.Form_Unload();
    QCOMPARE(enabled, window.isEmpty() ? QStringList() : QStringList{window});
}

void TestDeclarationForm::buttonsNotAvailableYet_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("text");
    QTest::addRow("Validar") << "CmdValidar"
                             << "Esta opción aún no está disponible (Validar).";
}

// CmdValidar_Click is called directly, so the row's button name is asserted to match.
void TestDeclarationForm::buttonsNotAvailableYet()
{
    QFETCH(QString, button);
    QFETCH(QString, text);
    FormFixture f;
    f.openSaved();
    QCOMPARE(button, QStringLiteral("CmdValidar"));
    // With no validar hook set, the click only shows the not-yet-available message under the form
    // caption.
    f.form.CmdValidar_Click();
    QCOMPARE(f.workspace.messages.lastText(), text);
    QCOMPARE(f.workspace.messages.shown.last().title, DeclarationForm::caption());
    bool hooked = false;
    // Once the hook is set, the click calls it instead of showing a message, so the message count
    // stays the same.
    f.form.hooks().validar = [&hooked] { hooked = true; };
    const qsizetype shown = f.workspace.messages.shown.size();
    f.form.CmdValidar_Click();
    QVERIFY(hooked);
    QCOMPARE(f.workspace.messages.shown.size(), shown);
}

// Cancelling calls the close hook, clears the location code and the status bar number, and leaves
// the exercise period at "2001".
void TestDeclarationForm::salirClosesTheForm()
{
    FormFixture f;
    f.openSaved();
    bool closed = false;
    f.form.hooks().close = [&closed] { closed = true; };
    f.session.gsUbigeo = QStringLiteral("010101");
    f.form.cmdCancelar_Click();
    QVERIFY(closed);
    QCOMPARE(f.session.gsUbigeo, QString());
    QCOMPARE(f.session.barraEstado.numdoc(), QString());
    QCOMPARE(f.session.barraEstado.periodo_ejercicio(), QStringLiteral("2001"));
}

// The option index is the second argument; index 1 of Domiciliado is the domiciled answer.
void TestDeclarationForm::amazonTabFollowsTheAnswers()
{
    FormFixture f;
    f.openNew();
    using Q = DeclarationForm::Question;
    f.form.Opt_Click(Q::Domiciliado, 1);
    QVERIFY(f.form.state().amazonTabVisible());
    QCOMPARE(f.form.state().sDomiciliado, QStringLiteral("1"));
    // Answering 1 to TipoCont hides the Amazonía tab, stores "1" in sExonerado and flags a change.
    f.form.Opt_Click(Q::TipoCont, 1);
    QVERIFY(!f.form.state().amazonTabVisible());
    QCOMPARE(f.form.state().sExonerado, QStringLiteral("1"));
    QVERIFY(f.form.state().AlgunCambio);
    f.form.Opt_Click(Q::Domiciliado, 0);
    f.form.Opt_Click(Q::TipoCont, 0);
    // Still not domiciled: the regular answers do not hold.
    QVERIFY(!f.form.state().amazonTabVisible());
    // "No Domiciliado" left the three regime questions unanswered: the page
    // shows with the last of their "No" answers.
    f.form.Opt_Click(Q::Domiciliado, 1);
    QVERIFY(!f.form.state().amazonTabVisible());
    // Two "No" answers are not enough: the tab appears only when Agraria, the third regime
    // question, is answered too.
    f.form.Opt_Click(Q::TipoCont, 0);
    f.form.Opt_Click(Q::ConvEstab, 0);
    QVERIFY(!f.form.state().amazonTabVisible());
    f.form.Opt_Click(Q::Agraria, 0);
    QVERIFY(f.form.state().amazonTabVisible());
}

// A new declaration kept with the design answers (domiciled, "No" to the
// three regimes) is taxed at the general rate once the Amazonía questions
// are answered, without clicking an answer that is already selected.
void TestDeclarationForm::newDeclarationWithDesignAnswersIsTaxed()
{
    FormFixture f;
    f.openNew();
    QVERIFY(f.form.state().amazonTabVisible());
    using Q = DeclarationForm::Question;
    f.form.Opt_Click(Q::LeyAmazonia, 0);
    f.form.Opt_Click(Q::UbicAmazonia, 0);
    // The rate stays at "30" and 113 is derived from box 100: 10,000 × 30 / 100 gives "3,000".
    f.form.model().setText(100, QStringLiteral("10000"));
    QCOMPARE(f.session.gsTasa, QStringLiteral("30"));
    QCOMPARE(f.form.model().text(113), QStringLiteral("3,000"));
}

// On the first tab the hint fits in TxtAyuda alone; on tab 5 it is split over TxtAyuda and
// TxtAyuda1.
void TestDeclarationForm::formHintOnTheComplementaryTab()
{
    FormFixture f;
    f.openSaved();
    f.form.Form_MouseMove();
    QCOMPARE(f.form.controls().text(QStringLiteral("TxtAyuda")),
             QStringLiteral("Anotar los importes en nuevos soles sin considerar céntimos."));
    QCOMPARE(f.form.controls().text(QStringLiteral("TxtAyuda1")), QString());
    f.form.model().setTab(TabControl::SSTab1, 5);
    f.form.Form_MouseMove();
    QCOMPARE(f.form.controls().text(QStringLiteral("TxtAyuda")),
             QStringLiteral("El registro de esta información es de caracter obligatorio"));
    QCOMPARE(f.form.controls().text(QStringLiteral("TxtAyuda1")),
             QStringLiteral("en los conceptos que le correspondan."));
}

// Activation copies gsUbigeo into TxtUbigeo, and editing the field writes back the trimmed text,
// so " 220101 " becomes "220101".
void TestDeclarationForm::locationCodeFollowsTheField()
{
    FormFixture f;
    f.openNew();
    f.session.gsUbigeo = QStringLiteral("160101");
    f.form.Form_Activate();
    QCOMPARE(f.form.controls().text(QStringLiteral("TxtUbigeo")), QStringLiteral("160101"));
    f.form.controls().setText(QStringLiteral("TxtUbigeo"), QStringLiteral(" 220101 "));
    QCOMPARE(f.session.gsUbigeo, QStringLiteral("220101"));
    QString caption;
    f.form.hooks().abreUbigeo = [&caption](const QString &c) { caption = c; };
    // Choosing zone answer 1 enables the zone button; clicking it sets gsZona to "2" and opens the
    // location list captioned with that zone.
    f.form.Opt_Click(DeclarationForm::Question::Zona, 1);
    f.form.CmdZona1_Click();
    QCOMPARE(f.session.gsZona, QStringLiteral("2"));
    QCOMPARE(caption, QStringLiteral("Ubigeo Zona 2"));
}

// Rows give the open mode, the SSTab1 and SSTab2 pages in front and the expected focus target; an
// empty target means no focus move.
void TestDeclarationForm::activationFocusStaysOnThePageInFront_data()
{
    QTest::addColumn<bool>("isNew");
    QTest::addColumn<int>("mainTab");
    QTest::addColumn<int>("identificationTab");
    QTest::addColumn<QString>("focus");
    QTest::addRow("new, general data in front") << true << 0 << 0 << QStringLiteral("CmbRuc");
    QTest::addRow("saved, general data in front")
        << false << 0 << 0 << QStringLiteral("TxtTelefono");
    // Back from the annex dialogs of the tax and credit boxes.
    QTest::addRow("new, back on the tax page") << true << 2 << 0 << QString();
    QTest::addRow("saved, back on the tax page") << false << 2 << 0 << QString();
    QTest::addRow("saved, back on the credits page") << false << 3 << 0 << QString();
    QTest::addRow("saved, back on the statements") << false << 1 << 0 << QString();
    // Back from the location list of the Amazon sub-tab.
    QTest::addRow("saved, back on the Amazon sub-tab") << false << 0 << 2 << QString();
    QTest::addRow("new, back on the Amazon sub-tab") << true << 0 << 2 << QString();
}

void TestDeclarationForm::activationFocusStaysOnThePageInFront()
{
    QFETCH(bool, isNew);
    QFETCH(int, mainTab);
    QFETCH(int, identificationTab);
    QFETCH(QString, focus);
    FormFixture f;
    if (isNew)
        f.openNew();
    else
        f.openSaved();
    f.form.model().setTab(TabControl::SSTab1, mainTab);
    f.form.model().setTab(TabControl::SSTab2, identificationTab);
    // Earlier events are cleared so that only the focus and tab events of this activation are
    // filtered below.
    f.view.events.clear();
    f.form.Form_Activate();
    // filter matches "focus " anywhere in an event, so any focus move is caught, not only those at
    // the start.
    const QStringList focusMoves = f.view.events.filter(QStringLiteral("focus "));
    if (focus.isEmpty())
        QVERIFY2(focusMoves.isEmpty(), qPrintable(focusMoves.join(u',')));
    else
        QCOMPARE(focusMoves, QStringList{QStringLiteral("focus ") + focus});
    // The activation turns no tab: the user stays where they were.
    QVERIFY(f.view.events.filter(QStringLiteral("tab ")).isEmpty());
    QCOMPARE(f.form.state().currentTab(TabControl::SSTab1), mainTab);
    QCOMPARE(f.form.state().currentTab(TabControl::SSTab2), identificationTab);
}

// A declaration that could not be read for a full disk says so, whatever
// step the engine names; an input/output failure gives the engine's
// number and words.
void TestDeclarationForm::unreadDeclarationSaysWhy_data()
{
    // The code column is the engine's native error code; systemErrno is the errno passed alongside
    // it.
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("systemErrno");
    QTest::addColumn<QString>("why");
    // Row 1 expects this text with no errno; row 2 expects it for the other code when errno is
    // ENOSPC.
    const QString full = "el disco de la base de datos está lleno y no se pudieron leer todos "
                         "sus datos. Libere espacio en el disco y abra nuevamente la declaración.";
    QTest::addRow("disk full") << "13" << 0 << full;
    QTest::addRow("shared memory not grown on a full disk") << "4874" << ENOSPC << full;
    // With EIO instead, the message gives the code and the engine's own words after a line break.
    QTest::addRow("shared memory not grown on a faulty disk")
        << "4874" << EIO
        << "no se pudieron leer todos sus datos.\nError Número : 4874\nNo se pudo leer o "
           "escribir la base de datos en el disco.";
}

void TestDeclarationForm::unreadDeclarationSaysWhy()
{
    QFETCH(QString, code);
    QFETCH(int, systemErrno);
    QFETCH(QString, why);
    // Database::errorOf combines the QSqlError, whose fourth argument is the native code, with the
    // errno into a DbError.
    const DbError e = Database::errorOf(
        QSqlError("Unable to fetch row", "disk I/O error", QSqlError::StatementError, code),
        systemErrno);
    // unreadDeclaration prefixes every reason with the same opening words, so only the reason
    // differs between rows.
    QCOMPARE(DeclarationForm::unreadDeclaration(e, false),
             QStringLiteral("No se puede abrir la declaración: ") + why);
}

// QTEST_GUILESS_MAIN starts a QCoreApplication, so the form runs without widgets; the moc include
// is needed because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestDeclarationForm)
#include "tst_declarationform.moc"
