#include "assistantdialogs.h"
#include "boxedit.h"
#include "dialogfactory.h"
#include "fieldedit.h"
#include "formadepagozel.h"
#include "formbuilder.h"
#include "frm935.h"
#include "listcombo.h"
#include "modobjetos.h"
#include "recorddialogs.h"
#include "testworkspace.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

// The declaration form on screen (offscreen), opened in a mode and shown.
struct Shown
{
    enum class Mode
    {
        New,
        Saved,
        Sent
    };

    // `prepare` changes the stored rows before the form opens.
    explicit Shown(Mode mode, const std::function<void(Database &)> &prepare = {})
        : session(workspace.session()), objetos(session, factory), form(session, objetos)
    {
        if (prepare)
            prepare(session.gdbBase);
        FormState &s = form.rules().state();
        if (mode == Mode::New) {
            session.giOpcion = 0;
            form.setIAccion(0);
        } else {
            session.giOpcion = 1;
            form.setIAccion(1);
            const bool sent = mode == Mode::Sent;
            form.setSRuc(sent ? QStringLiteral("20336518297") : QStringLiteral("20451872363"));
            form.setSRazon(QStringLiteral("RAZON"));
            form.setBHistorico(sent);
            if (sent)
                s.sCorrel = QStringLiteral("01");
        }
        form.show();
        form.activateWindow();
    }

    // Waits for the window to be active and for its activation (which puts
    // the focus on the telephone) to have run.
    bool active()
    {
        if (!QTest::qWaitForWindowActive(&form))
            return false;
        QCoreApplication::processEvents();
        return true;
    }

    BoxEdit *box(int n) { return form.builder().boxEdit(n); }
    QString text(int n) { return form.rules().model().text(n); }
    // Gives a box the focus as a user's click or Tab does.
    void enter(int n)
    {
        BoxEdit *edit = box(n);
        form.builder().form().model().setFocus(n);
        QTRY_VERIFY(edit->hasFocus());
    }

    TestWorkspace workspace;
    Session &session;
    DialogFactory factory;
    ModObjetos objetos;
    Frm935 form;
};

} // namespace

class TestFrm935 : public QObject
{
    Q_OBJECT

  private slots:
    void launcherOpensTheForm();
    void savedDeclarationOnScreen();
    void typingThroughTheBox();
    void typingLimitIsNotACut();
    void unchangedTextIsNotWrittenBack();
    void pastePathsAreClosed();
    void windowActivationIsNoEntry();
    void backFromAnAnnexDialog_data();
    void backFromAnAnnexDialog();
    void exclusivePairThroughTheWidget_data();
    void exclusivePairThroughTheWidget();
    void enterJumpsToTheSecondPage();
    void tabsMovedByTheRulesAreNoClicks();
    void backFromADialogTheClickedTabOpens();
    void sentCopyOnScreen();
    void dateFieldShowsItsMask();
    void validarRunsTheValidation();
    void paymentChangeAsksOnLeaving_data();
    void paymentChangeAsksOnLeaving();
};

void TestFrm935::launcherOpensTheForm()
{
    TestWorkspace workspace;
    Session &session = workspace.session();
    DialogFactory factory;
    registerRecordDialogs(factory);
    ModObjetos objetos(session, factory);
    QString seen;
    // The form lets pending events run while it loads: the check waits for
    // it on screen.
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&seen, &poll] {
        auto *form = qobject_cast<Frm935 *>(QApplication::activeModalWidget());
        if (!form || !form->isVisible())
            return;
        poll.stop();
        seen = form->rules().model().text(330);
        QTest::mouseClick(form->button(QStringLiteral("cmdCancelar")), Qt::LeftButton);
    });
    poll.start();
    objetos.AbreDeclaracion(
        1, {QStringLiteral("20451872363"), QStringLiteral("CONSTRUCTORA LOS ANDES S.A.C."), false});
    QCOMPARE(seen, QStringLiteral("1,830,000"));
    QVERIFY(workspace.messages.shown.isEmpty());
}

void TestFrm935::savedDeclarationOnScreen()
{
    Shown f(Shown::Mode::Saved);
    QVERIFY(f.form.loaded());
    QCOMPARE(f.box(300)->text(), QStringLiteral("125,000"));
    QCOMPARE(f.box(303)->text(), QStringLiteral("(15,000)"));
    QVERIFY(f.box(330)->isReadOnly());
    QCOMPARE(f.box(330)->text(), QStringLiteral("1,830,000"));
    QCOMPARE(f.form.findChild<FieldEdit *>(QStringLiteral("TxtTelefono"))->text(),
             QStringLiteral("4215678"));
    QCOMPARE(f.form.findChild<FieldEdit *>(QStringLiteral("TxtAccion(10)"))->text(),
             QStringLiteral("GARCIA PEREZ JUAN CARLOS"));
    QCOMPARE(f.form.paymentControl()->formapago(), QStringLiteral("E"));
    QCOMPARE(f.form.paymentControl()->importe(), QStringLiteral("16,519"));
    QVERIFY(!f.form.findChild<QWidget *>(QStringLiteral("fraNOrden"))->isVisibleTo(&f.form));
    QVERIFY(!f.form.AlgunCambio());
    // The whole form fits a 1280 x 800 screen.
    QVERIFY(f.form.frameGeometry().width() <= 1280);
    QVERIFY(f.form.frameGeometry().height() <= 800);
}

void TestFrm935::typingThroughTheBox()
{
    Shown f(Shown::Mode::Saved);
    QVERIFY(f.active());
    f.form.setAlgunCambio(false);
    f.enter(300);
    // Entering shows the editing form.
    QCOMPARE(f.box(300)->text(), QStringLiteral("125000"));
    f.box(300)->end(false);
    QTest::keyClicks(f.box(300), QStringLiteral("9a-"));
    QCOMPARE(f.text(300), QStringLiteral("1250009"));
    QVERIFY(f.form.AlgunCambio());
    // Leaving shows the display form, and the total follows.
    f.enter(301);
    QCOMPARE(f.box(300)->text(), QStringLiteral("1,250,009"));
    QCOMPARE(f.text(330), QStringLiteral("2,955,009"));
    // Enter moves on to the next box.
    QTest::keyClick(f.box(301), Qt::Key_Return);
    QTRY_VERIFY(f.box(401)->hasFocus());
}

void TestFrm935::typingLimitIsNotACut()
{
    Shown f(Shown::Mode::Saved);
    QVERIFY(f.active());
    f.enter(302);
    QTest::keyClicks(f.box(302), QStringLiteral("12345678901234"));
    QCOMPARE(f.text(302), QStringLiteral("123456789012"));
    // A text set by the rules is shown whole, past the typing limit.
    f.form.rules().model().setText(302, QStringLiteral("98765432109876543210"));
    QCOMPARE(f.box(302)->text(), QStringLiteral("98765432109876543210"));
    // The refund choice takes one character.
    f.form.rules().model().boxes().setMaxLength(137, 1);
    QCOMPARE(f.box(137)->maxLength(), 32767);
}

void TestFrm935::unchangedTextIsNotWrittenBack()
{
    Shown f(Shown::Mode::Saved);
    QVERIFY(f.active());
    f.enter(302);
    QTest::keyClicks(f.box(302), QStringLiteral("4567"));
    f.box(302)->setCursorPosition(2);
    QVERIFY(f.box(302)->isUndoAvailable());
    // A write of the same text changes nothing on screen.
    f.form.rules().model().setText(302, QStringLiteral("4567"));
    QCOMPARE(f.box(302)->cursorPosition(), 2);
    QVERIFY(f.box(302)->isUndoAvailable());
}

void TestFrm935::pastePathsAreClosed()
{
    Shown f(Shown::Mode::Saved);
    QVERIFY(f.active());
    QClipboard *clipboard = QGuiApplication::clipboard();
    f.enter(302);
    BoxEdit *edit = f.box(302);

    clipboard->setText(QStringLiteral("555"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.text(302), QString());

    // Shift+Insert pastes nothing and empties the clipboard.
    QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(f.text(302), QString());
    QCOMPARE(clipboard->text(), QString());

    // The right button empties the clipboard and opens no menu.
    clipboard->setText(QStringLiteral("555"));
    QTest::mouseClick(edit, Qt::RightButton);
    QCOMPARE(clipboard->text(), QString());
    QCOMPARE(edit->contextMenuPolicy(), Qt::PreventContextMenu);

    // The middle button pastes no selection.
    clipboard->setText(QStringLiteral("555"));
    if (clipboard->supportsSelection())
        clipboard->setText(QStringLiteral("555"), QClipboard::Selection);
    QTest::mouseClick(edit, Qt::MiddleButton);
    QCOMPARE(f.text(302), QString());

    // Nothing can be dropped.
    QVERIFY(!edit->acceptDrops());
    QMimeData mime;
    mime.setText(QStringLiteral("555"));
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &drop);
    QCOMPARE(f.text(302), QString());
    QVERIFY(!edit->testAttribute(Qt::WA_InputMethodEnabled));
}

void TestFrm935::windowActivationIsNoEntry()
{
    Shown f(Shown::Mode::Saved);
    QVERIFY(f.active());
    f.enter(300);
    QCOMPARE(f.text(300), QStringLiteral("125000"));
    // A message box over the form takes and gives back the focus with this
    // reason: the box stays in its editing form.
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(f.box(300), &out);
    QCOMPARE(f.text(300), QStringLiteral("125000"));
    QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(f.box(300), &in);
    QCOMPARE(f.text(300), QStringLiteral("125000"));
    // A user's move does reformat.
    QFocusEvent tabOut(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(f.box(300), &tabOut);
    QCOMPARE(f.text(300), QStringLiteral("125,000"));
    // A box that the window's activation gives the focus to is entered, as
    // a click or Tab would enter it.
    f.form.rules().model().setText(301, QStringLiteral("1,000"));
    QApplication::sendEvent(f.box(301), &in);
    QCOMPARE(f.text(301), QStringLiteral("1000"));
    QCOMPARE(f.form.rules().model().boxes().maxLength(301), 12);
}

void TestFrm935::backFromAnAnnexDialog_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("next");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("editing");
    QTest::addColumn<QString>("display");
    // Box 105 is recomputed from its stored rows at every change, the
    // change of entering it included: it keeps its display form.
    QTest::addRow("box 103's dialog, then box 105") << 103 << 105 << QString() << "(2,000)"
                                                    << "(2,000)";
    QTest::addRow("box 105's dialog, then box 108") << 105 << 108 << "(2,500)"
                                                    << "2500"
                                                    << "(2,500)";
    QTest::addRow("box 128's dialog, then box 129") << 128 << 129 << "(700)"
                                                    << "700"
                                                    << "(700)";
}

// Enter opens the box's annex dialog; once it closes the focus moves on
// while the form is still inactive, and reaches the next box only with the
// form's activation. That box is entered all the same (editing form and
// typing limit) and left again as any other, and the box of the dialog is
// left.
void TestFrm935::backFromAnAnnexDialog()
{
    QFETCH(int, box);
    QFETCH(int, next);
    QFETCH(QString, preset);
    QFETCH(QString, editing);
    QFETCH(QString, display);
    Shown f(Shown::Mode::Saved);
    registerAssistantDialogs(f.factory);
    QVERIFY(f.active());
    BoxModel &m = f.form.rules().model();
    if (!preset.isEmpty())
        m.setText(next, preset);
    const QString shown = f.text(box);
    f.enter(box);
    bool accepted = false;
    QTimer::singleShot(0, qApp, [&accepted] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (QTest::qWaitForWindowActive(dialog)) {
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("CmdGrabar")),
                              Qt::LeftButton);
            accepted = !dialog->isVisible();
        }
        if (dialog->isVisible())
            dialog->reject();
    });
    QTest::keyClick(f.box(box), Qt::Key_Return);
    QVERIFY(accepted);
    // The window system gives the form its activation back.
    f.form.activateWindow();
    QVERIFY(f.active());
    QTRY_VERIFY(f.box(next)->hasFocus());
    QCOMPARE(f.text(next), editing);
    QCOMPARE(m.boxes().maxLength(next), 12);
    QCOMPARE(f.text(box), shown);
    QCOMPARE(m.boxes().maxLength(box), box == 103 ? 15 : 17);
    // Leaving shows the display form.
    QTest::keyClick(f.box(next), Qt::Key_Tab);
    QTRY_VERIFY(!f.box(next)->hasFocus());
    QCOMPARE(f.text(next), display);
    QCOMPARE(m.boxes().maxLength(next), 17);
}

void TestFrm935::exclusivePairThroughTheWidget_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addRow("keep the box typed in") << true;
    QTest::addRow("keep the partner") << false;
}

void TestFrm935::exclusivePairThroughTheWidget()
{
    QFETCH(bool, yes);
    Shown f(Shown::Mode::Saved);
    QVERIFY(f.active());
    BoxModel &m = f.form.rules().model();
    m.setText(352, QString());
    m.setText(353, QStringLiteral("(500)"));
    f.enter(352);
    f.workspace.messages.answers.enqueue(yes ? MessageSink::Answer::Yes : MessageSink::Answer::No);
    QTest::keyClicks(f.box(352), QStringLiteral("7"));
    QCOMPARE(f.workspace.messages.lastText(),
             QStringLiteral("Las casillas 352 y 353 son excluyentes.\nDesea registrar "
                            "información en la casilla 352?."));
    if (yes) {
        QCOMPARE(f.text(352), QStringLiteral("7"));
        QCOMPARE(f.text(353), QString());
        QVERIFY(f.box(352)->hasFocus());
    } else {
        QCOMPARE(f.text(352), QString());
        QTRY_VERIFY(f.box(353)->hasFocus());
        // Entering 353 gave it its editing form.
        QCOMPARE(f.text(353), QStringLiteral("500"));
    }
    // One question for one key.
    QCOMPARE(f.workspace.messages.shown.size(), 1);
}

void TestFrm935::enterJumpsToTheSecondPage()
{
    Shown f(Shown::Mode::Saved);
    QVERIFY(f.active());
    f.enter(415);
    QTest::keyClick(f.box(415), Qt::Key_Return);
    QTRY_VERIFY(f.box(316)->hasFocus());
    QVERIFY(f.form.findChild<QWidget *>(QStringLiteral("Frame34"))->isVisible());
    QVERIFY(!f.form.findChild<QWidget *>(QStringLiteral("Frame26"))->isVisible());
    f.enter(429);
    QTest::keyClick(f.box(429), Qt::Key_Return);
    QTRY_VERIFY(f.box(300)->hasFocus());
    QVERIFY(f.form.findChild<QWidget *>(QStringLiteral("Frame26"))->isVisible());
}

void TestFrm935::tabsMovedByTheRulesAreNoClicks()
{
    Shown f(Shown::Mode::Saved);
    QVERIFY(f.active());
    QSignalSpy clicks(&f.form, &Frm935::tabClicked);
    f.form.rules().model().setTab(TabControl::SSTab1, 5);
    QCOMPARE(f.form.tabControl(TabControl::SSTab1)->currentIndex(), 5);
    QCOMPARE(clicks.count(), 0);
    // A focus move to a box on another page turns to that page, again
    // without a click.
    f.form.rules().model().setFocus(461);
    QCOMPARE(f.form.tabControl(TabControl::SSTab1)->currentIndex(), 1);
    QCOMPARE(f.form.tabControl(TabControl::SSTab3)->currentIndex(), 2);
    QCOMPARE(clicks.count(), 0);
    QTabBar *bar = f.form.tabControl(TabControl::SSTab1)->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.first().at(1).toInt(), 2);
    QCOMPARE(f.form.rules().state().currentTab(TabControl::SSTab1), 2);
}

void TestFrm935::backFromADialogTheClickedTabOpens()
{
    Shown f(Shown::Mode::Saved);
    QVERIFY(f.active());
    QTabWidget *tabs = f.form.tabControl(TabControl::SSTab1);
    QTabBar *bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    QCOMPARE(tabs->currentIndex(), 2);
    QTRY_VERIFY(f.box(103)->hasFocus());

    // A dialog over the form (as an annex dialog opened from box 103) takes
    // the activation and closes again.
    {
        QDialog dialog(&f.form);
        bool dialogActive = false;
        QTimer::singleShot(0, &dialog, [&] {
            dialogActive = QTest::qWaitForWindowActive(&dialog);
            dialog.reject();
        });
        dialog.exec();
        QVERIFY(dialogActive);
    }
    // The form is active again (at once, or at the user's next click where
    // the window system gives the activation back late) and its activation
    // has run.
    f.form.activateWindow();
    QVERIFY(f.active());
    QCOMPARE(tabs->currentIndex(), 2);
    QCOMPARE(f.form.rules().state().currentTab(TabControl::SSTab1), 2);
    QVERIFY(f.box(103)->hasFocus());

    // The next click opens the tab clicked, the first time.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(3).center());
    QCoreApplication::processEvents();
    QCOMPARE(tabs->currentIndex(), 3);
    QCOMPARE(f.form.rules().state().currentTab(TabControl::SSTab1), 3);
    QTRY_VERIFY(f.box(114)->hasFocus() || f.box(123)->hasFocus());
}

void TestFrm935::sentCopyOnScreen()
{
    Shown f(Shown::Mode::Sent);
    QVERIFY(f.box(300)->isReadOnly());
    QVERIFY(!f.box(103)->isReadOnly());
    QVERIFY(f.box(112)->isReadOnly());
    QVERIFY(!f.form.button(QStringLiteral("CmdValidar"))->isEnabled());
    QVERIFY(f.form.button(QStringLiteral("CmdGrabar"))->isEnabled());
    QVERIFY(f.form.findChild<QWidget *>(QStringLiteral("fraNOrden"))->isVisibleTo(&f.form));
    QVERIFY(!f.form.paymentControl()->isEnabled());
    QCOMPARE(f.form.paymentControl()->numcheque(), QStringLiteral("00451278"));
}

void TestFrm935::dateFieldShowsItsMask()
{
    Shown f(Shown::Mode::Saved);
    auto *birth = f.form.findChild<FieldEdit *>(QStringLiteral("MaskEdBox1"));
    QCOMPARE(birth->fieldText(), QStringLiteral("15/08/1962"));
    auto *other = f.form.findChild<FieldEdit *>(QStringLiteral("MaskEdBox3"));
    QCOMPARE(other->fieldText(), QStringLiteral("__/__/____"));
    f.form.rules().controls().setText(QStringLiteral("MaskEdBox3"), QStringLiteral("12/__/2001"));
    QCOMPARE(other->fieldText(), QStringLiteral("12/__/2001"));
}

void TestFrm935::validarRunsTheValidation()
{
    Shown f(Shown::Mode::Saved);
    QVERIFY(f.active());
    f.session.giEstadoDecl = 0;
    QTest::mouseClick(f.form.button(QStringLiteral("CmdValidar")), Qt::LeftButton);
    QVERIFY(!f.workspace.messages.shown.isEmpty());
    for (const auto &m : std::as_const(f.workspace.messages.shown))
        QVERIFY(m.text != ModObjetos::notAvailableText(QStringLiteral("Validar")));
    // "&Grabar" stores the declaration: its closing message (complete or
    // not) and the header's day of the save.
    QVERIFY_DB(f.session.gdbBase.exec(QStringLiteral("UPDATE CAB SET fec_pro = '01/01/2002'")));
    QTest::mouseClick(f.form.button(QStringLiteral("CmdGrabar")), Qt::LeftButton);
    QVERIFY2(f.workspace.messages.lastText().startsWith(
                 QStringLiteral("La declaración ha sido grabada")),
             qPrintable(f.workspace.messages.lastText()));
    QCOMPARE(f.session.gdbBase
                 .scalar(QStringLiteral("SELECT fec_pro FROM CAB WHERE doc_id_d = ?"),
                         {f.form.rules().state().sRuc})
                 .toString(),
             QDate::currentDate().toString(u"dd/MM/yyyy"));
}

void TestFrm935::paymentChangeAsksOnLeaving_data()
{
    QTest::addColumn<bool>("storedCheque");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("formapago");
    QTest::addColumn<QString>("bcolibrad");
    QTest::addColumn<QString>("nrocheque");
    // The saved declaration pays in cash; with a stored cheque it pays by
    // cheque 111 of bank 02.
    QTest::addRow("cheque, its bank and number instead of cash")
        << false << "cheque bank number:4521"
        << "C"
        << "02"
        << "4521";
    QTest::addRow("another bank") << true << "bank"
                                  << "C"
                                  << "03"
                                  << "111";
    QTest::addRow("another cheque number") << true << "number:9"
                                           << "C"
                                           << "02"
                                           << "1119";
    QTest::addRow("cash instead of a cheque") << true << "cash"
                                              << "E"
                                              << " "
                                              << " ";
}

void TestFrm935::paymentChangeAsksOnLeaving()
{
    QFETCH(bool, storedCheque);
    QFETCH(QString, change);
    QFETCH(QString, formapago);
    QFETCH(QString, bcolibrad);
    QFETCH(QString, nrocheque);
    const QString ruc = QStringLiteral("20451872363");
    Shown f(Shown::Mode::Saved, [&](Database &db) {
        if (!storedCheque)
            return;
        QVERIFY_DB(db.exec(QStringLiteral("UPDATE CAB SET bcolibrad = '02', nrocheque = '111', "
                                          "cheque = '16519', efectivo = ' ' WHERE doc_id_d = ?"),
                           {ruc}));
        QVERIFY_DB(db.exec(
            QStringLiteral("UPDATE DET SET i_valor = 'C' WHERE doc_id_d = ? AND Casilla = '599'"),
            {ruc}));
    });
    QVERIFY(f.active());
    FormaDePagoZEL *payment = f.form.paymentControl();
    QCOMPARE(payment->formapago(), storedCheque ? QStringLiteral("C") : QStringLiteral("E"));
    // Loading the payment is no change.
    QVERIFY(!f.form.AlgunCambio());

    // The user turns to the debt page and changes the payment alone.
    QTabBar *bar = f.form.tabControl(TabControl::SSTab1)->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(4).center());
    QCOMPARE(f.form.tabControl(TabControl::SSTab1)->currentIndex(), 4);
    QVERIFY(!f.form.AlgunCambio());
    for (const QString &step : change.split(u' ')) {
        if (step == u"cheque") {
            QTest::mouseClick(payment->chequeButton(), Qt::LeftButton);
        } else if (step == u"cash") {
            QTest::mouseClick(payment->efectivoButton(), Qt::LeftButton);
        } else if (step == u"bank") {
            // The next bank of the list.
            payment->bancoCombo()->setFocus();
            QTest::keyClick(payment->bancoCombo(), Qt::Key_Down);
        } else if (step.startsWith(u"number:")) {
            payment->chequeEdit()->setFocus();
            payment->chequeEdit()->end(false);
            QTest::keyClicks(payment->chequeEdit(), step.section(u':', 1));
        }
    }
    QVERIFY(f.form.AlgunCambio());

    // "&Salir" asks; "Sí" stores the payment.
    f.workspace.messages.shown.clear();
    f.workspace.messages.answers.enqueue(MessageSink::Answer::Yes);
    QTest::mouseClick(f.form.button(QStringLiteral("cmdCancelar")), Qt::LeftButton);
    QVERIFY(!f.workspace.messages.shown.isEmpty());
    QCOMPARE(f.workspace.messages.shown.first().text,
             QStringLiteral("¿La declaración ha sido modificada, desea guardar los cambios?"));
    QVERIFY(!f.form.isVisible());
    Database &db = f.session.gdbBase;
    QCOMPARE(db.scalar(QStringLiteral("SELECT i_valor FROM DET WHERE doc_id_d = ? AND "
                                      "Casilla = '599'"),
                       {ruc})
                 .toString(),
             formapago);
    QSqlQuery header =
        db.select(QStringLiteral("SELECT bcolibrad, nrocheque FROM CAB WHERE doc_id_d = ?"), {ruc});
    QVERIFY(header.next());
    QCOMPARE(header.value(0).toString(), bcolibrad);
    QCOMPARE(header.value(1).toString(), nrocheque);
}

QTEST_MAIN(TestFrm935)
#include "tst_frm935.moc"
