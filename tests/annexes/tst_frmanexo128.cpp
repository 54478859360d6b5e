/*
 * Runs the box-128 assistant dialog FrmAnexo128 the way a user would, and checks what it shows,
 * stores and returns. Most tests open it through AssistantLaunch under the name "frmanexo131" and
 * act inside the callback while the dialog is up. After open returns, they check the total, the
 * ACTA and CAB rows in launch.s, the messages recorded by launch.ws and the busy pointer.
 * layoutAndCaptions and focusOrder instead build the form directly on a TestWorkspace and only
 * inspect its widgets. inputBox(row, column) addresses fifteen rows of four typed amounts; the row
 * totals, updated amounts and grand total are computed boxes.
 */
#include "assistantlaunch.h"
#include "filteredlineedit.h"
#include "frmanexo128.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

namespace {

// A RUC with nothing stored, so every row found afterwards came from the dialog.
const QString kNewRuc = QStringLiteral("20102938471");
// The RUC opened in sentCopyIsReadOnly, which has stored amounts for the dialog to show.
const QString kSentRuc = QStringLiteral("20336518297");

int count(Session &s, const QString &sql, const QVariantList &params)
{
    // A scalar that is not a number converts to 0 through toInt.
    return s.gdbBase.scalar(sql, params).toInt();
}

// Types digits into a box as a user does: focus, keys, then Enter.
void typeAndEnter(FilteredLineEdit *box, const QString &digits)
{
    // Uses a mouse reason rather than window activation, so the box counts the move as entering.
    box->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(box, digits);
    pressEnter();
}

} // namespace

// The box-128 assistant as a user meets it, opened through the launcher.
class tst_FrmAnexo128 : public QObject
{
    Q_OBJECT

  private slots:
    void acceptStoresMonthsAndReturnsTotal();
    void firstBoxTakesTenDigits();
    void cancelWritesNothing();
    void layoutAndCaptions();
    void focusOrder();
    void sentCopyIsReadOnly();
    void failingWriteKeepsDialogOpen();
    void failedReadDisablesAceptar();
};

void tst_FrmAnexo128::acceptStoresMonthsAndReturnsTotal()
{
    AssistantLaunch launch;
    QStringList shown;
    // The callback runs while the dialog is shown, and it must end by closing it, here through
    // Aceptar.
    const QVariant total =
        launch.open(QStringLiteral("frmanexo131"), kNewRuc, 0, false, {}, [&](QDialog &d) {
            auto &form = static_cast<FrmAnexo128 &>(d);
            QCOMPARE(QApplication::focusWidget(), form.inputBox(1, 0));
            typeAndEnter(form.inputBox(1, 3), QStringLiteral("1234567"));
            // Enter went on to the next month's first box.
            QCOMPARE(QApplication::focusWidget(), form.inputBox(2, 0));
            // One amount of 1,234,567 in row 1 shows grouped in its own box, in the row total, in
            // the updated box and in the grand total.
            shown << form.inputBox(1, 3)->text() << form.rowTotalBox(1)->text()
                  << form.updatedBox(1)->text() << form.grandTotalBox()->text();
            typeAndEnter(form.inputBox(2, 0), QStringLiteral("500"));
            // Adding 500 in row 2 gives 1,234,567 + 500 = 1,235,067.
            shown << form.grandTotalBox()->text();
            QTest::mouseClick(form.cmdGrabar(), Qt::LeftButton);
        });
    QVERIFY(launch.ran);
    QCOMPARE(shown, (QStringList{"1,234,567", "1,234,567", "1,234,567", "1,234,567", "1,235,067"}));
    // The total comes back as a double holding the same sum.
    QCOMPARE(total, QVariant(1235067.0));
    // Aceptar writes one ACTA row for each of the fifteen month rows, including the months left
    // empty.
    QCOMPARE(count(launch.s, "SELECT count(*) FROM ACTA WHERE DOC_ID_D = ? AND TIPO_ASIST = '4'",
                   {kNewRuc}),
             15);
    // Column 3 is stored as pago_r, as plain digits without separators.
    QCOMPARE(launch.s.gdbBase.scalar("SELECT pago_r FROM ACTA WHERE DOC_ID_D = ?"
                                     " AND PER_PAG = '200101'",
                                     {kNewRuc}),
             QVariant(QStringLiteral("1234567")));
    // Besides the month rows, exactly one CAB row with cNumero '0' is written.
    QCOMPARE(
        count(launch.s, "SELECT count(*) FROM CAB WHERE doc_id_d = ? AND cNumero = '0'", {kNewRuc}),
        1);
    // The busy pointer of the load and of the writes is gone again.
    QVERIFY(launch.ws.busy.changes.size() >= 4);
    QVERIFY(!launch.ws.busy.busy);
}

// The box that holds the focus when the dialog opens got it from the
// window's activation: it is entered all the same.
void tst_FrmAnexo128::firstBoxTakesTenDigits()
{
    AssistantLaunch launch;
    QString editing;
    QString shown;
    launch.open(QStringLiteral("frmanexo131"), kNewRuc, 0, false, {}, [&](QDialog &d) {
        auto &form = static_cast<FrmAnexo128 &>(d);
        QCOMPARE(QApplication::focusWidget(), form.inputBox(1, 0));
        // Eleven digits go to whichever box holds the focus, and the eleventh is refused.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12345678901"));
        editing = form.inputBox(1, 0)->text();
        QTest::mouseClick(form.cmdGrabar(), Qt::LeftButton);
        // Read after Aceptar, the box shows the same ten digits grouped by thousands.
        shown = form.inputBox(1, 0)->text();
    });
    QVERIFY(launch.ran);
    QCOMPARE(editing, QStringLiteral("1234567890"));
    QCOMPARE(shown, QStringLiteral("1,234,567,890"));
    // Column 0 is stored as saluti, without separators.
    QCOMPARE(launch.s.gdbBase.scalar("SELECT saluti FROM ACTA WHERE DOC_ID_D = ?"
                                     " AND PER_PAG = '200101'",
                                     {kNewRuc}),
             QVariant(QStringLiteral("1234567890")));
}

void tst_FrmAnexo128::cancelWritesNothing()
{
    AssistantLaunch launch;
    const QVariant total =
        launch.open(QStringLiteral("frmanexo131"), kNewRuc, 0, false, {}, [&](QDialog &d) {
            auto &form = static_cast<FrmAnexo128 &>(d);
            typeAndEnter(form.inputBox(3, 3), QStringLiteral("900"));
            // The grand total follows each amount as soon as it is entered, before anything is
            // saved.
            QCOMPARE(form.grandTotalBox()->text(), QStringLiteral("900"));
            // Escape in a box neither closes nor types.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QVERIFY(form.isVisible());
            QTest::mouseClick(form.cmdCerrar(), Qt::LeftButton);
        });
    QVERIFY(launch.ran);
    // Cerrar returns 0.0 and leaves both tables without rows for the RUC.
    QCOMPARE(total, QVariant(0.0));
    QCOMPARE(count(launch.s, "SELECT count(*) FROM ACTA WHERE DOC_ID_D = ?", {kNewRuc}), 0);
    QCOMPARE(count(launch.s, "SELECT count(*) FROM CAB WHERE doc_id_d = ?", {kNewRuc}), 0);
}

void tst_FrmAnexo128::layoutAndCaptions()
{
    TestWorkspace ws;
    FrmAnexo128 form(ws.session());
    form.setProperty("sRuc", kNewRuc);
    form.show();
    QCOMPARE(form.windowTitle(), QStringLiteral("Asistente de Cálculo de Casilla 128"));
    // The dialog has a fixed size, and the geometries below are checked against it.
    QCOMPARE(form.size(), QSize(633, 395));
    QCOMPARE(form.findChild<QLabel *>("lblA131_0")->text(), QStringLiteral("01 - 2001"));
    QCOMPARE(form.findChild<QLabel *>("lblA131_14")->text(), QStringLiteral("03 - 2002"));
    QCOMPARE(form.findChild<QLabel *>("lblA131_21")->text(),
             QStringLiteral("Actualizado al  31/12/2001"));
    // Row 15's amount paid at 5400, 4730 twips; the grand total at 8070, 5070.
    QCOMPARE(form.inputBox(15, 3)->geometry(), QRect(360, 315, 89, 19));
    QCOMPARE(form.grandTotalBox()->geometry(), QRect(538, 338, 89, 19));
    QCOMPARE(form.cmdCerrar()->geometry(), QRect(539, 367, 87, 25));
    // Every control lies inside the window.
    for (const QWidget *w : form.findChildren<QWidget *>()) {
        // Only direct children are checked, because a deeper widget's geometry is relative to its
        // own parent.
        if (w->parentWidget() == &form)
            QVERIFY2(form.rect().contains(w->geometry()), qPrintable(w->objectName()));
    }
    // Ten digits with their separators fit a box (frame and margins aside).
    const QFontMetrics metrics = form.inputBox(1, 0)->fontMetrics();
    // The 8 pixels allow for the frame and margins inside a box 89 pixels wide.
    QVERIFY(metrics.horizontalAdvance(QStringLiteral("9,999,999,999")) + 8 <=
            form.inputBox(1, 0)->width());
    // The computed boxes are disabled, so they take no typing and no Tab stop.
    QVERIFY(!form.rowTotalBox(1)->isEnabled());
    QVERIFY(!form.updatedBox(15)->isEnabled());
    QVERIFY(form.cmdGrabar()->isVisible());
}

void tst_FrmAnexo128::focusOrder()
{
    TestWorkspace ws;
    FrmAnexo128 form(ws.session());
    form.setProperty("sRuc", kNewRuc);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The first amount box has the focus as soon as the window is active.
    QCOMPARE(QApplication::focusWidget(), form.inputBox(1, 0));
    // Row by row, the four amounts; the computed boxes take no focus.
    QList<QWidget *> expected;
    for (int row = 1; row <= 15; ++row) {
        for (int column = 0; column < 4; ++column)
            expected << form.inputBox(row, column);
    }
    // Sixty amounts, then Aceptar and Cerrar, then back round to the first box: 63 entries in all.
    expected << form.cmdGrabar() << form.cmdCerrar() << form.inputBox(1, 0);
    QList<QWidget *> visited{QApplication::focusWidget()};
    // The first entry is already recorded, so Tab is pressed 62 times.
    for (int i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget();
    }
    QCOMPARE(visited, expected);
    // Enter walks the same way, from the last amount to Aceptar.
    form.inputBox(15, 3)->setFocus(Qt::TabFocusReason);
    // pressEnter acts on the focused box, which is why the focus is set first.
    pressEnter();
    QCOMPARE(QApplication::focusWidget(), form.cmdGrabar());
}

void tst_FrmAnexo128::sentCopyIsReadOnly()
{
    AssistantLaunch launch;
    const QVariant total = launch.open(
        QStringLiteral("frmanexo131"), kSentRuc, 1, true, QStringLiteral("01"), [&](QDialog &d) {
            auto &form = static_cast<FrmAnexo128 &>(d);
            // Stored amounts are shown grouped: 2,500 in row 2's last box and 30,000 as the grand
            // total.
            QCOMPARE(form.inputBox(2, 3)->text(), QStringLiteral("2,500"));
            QCOMPARE(form.grandTotalBox()->text(), QStringLiteral("30,000"));
            // Aceptar is hidden rather than only disabled.
            QVERIFY(!form.cmdGrabar()->isVisible());
            for (int row = 1; row <= 15; ++row) {
                for (int column = 0; column < 4; ++column)
                    QVERIFY(form.inputBox(row, column)->isReadOnly());
            }
            form.inputBox(2, 3)->setFocus(Qt::MouseFocusReason);
            QTest::keyClicks(form.inputBox(2, 3), QStringLiteral("9"));
            // The typed 9 is refused, and the focused box shows the amount without its separator,
            // as it would while editing.
            QCOMPARE(form.inputBox(2, 3)->text(), QStringLiteral("2500"));
            QTest::mouseClick(form.cmdCerrar(), Qt::LeftButton);
        });
    QVERIFY(launch.ran);
    QCOMPARE(total, QVariant(0.0));
    // Closing this copy writes no ACTA row for its RUC.
    QCOMPARE(count(launch.s, "SELECT count(*) FROM ACTA WHERE DOC_ID_D = ?", {kSentRuc}), 0);
}

void tst_FrmAnexo128::failingWriteKeepsDialogOpen()
{
    AssistantLaunch launch;
    // The trigger aborts any ACTA insert with that PER_PAG, so the save fails on one of its
    // inserts.
    QVERIFY_DB(launch.s.gdbBase.exec(
        QStringLiteral("CREATE TRIGGER fail BEFORE INSERT ON ACTA WHEN NEW.PER_PAG = '200203'"
                       " BEGIN SELECT RAISE(ABORT, 'disco lleno'); END")));
    bool stayedOpen = false;
    const QVariant total =
        launch.open(QStringLiteral("frmanexo131"), kNewRuc, 0, false, {}, [&](QDialog &d) {
            auto &form = static_cast<FrmAnexo128 &>(d);
            typeAndEnter(form.inputBox(1, 3), QStringLiteral("100"));
            // A failed save leaves the dialog open with the typed amount still in place.
            QTest::mouseClick(form.cmdGrabar(), Qt::LeftButton);
            stayedOpen = form.isVisible();
            QCOMPARE(form.inputBox(1, 3)->text(), QStringLiteral("100"));
            QTest::mouseClick(form.cmdCerrar(), Qt::LeftButton);
        });
    QVERIFY(launch.ran);
    QVERIFY(stayedOpen);
    QCOMPARE(total, QVariant(0.0));
    // Exactly one message is recorded, and its title and the start of its text are checked.
    QCOMPARE(launch.ws.messages.shown.size(), 1);
    QCOMPARE(launch.ws.messages.shown[0].title, QStringLiteral("Error al Ejecutar Sentencia SQL"));
    QVERIFY(launch.ws.messages.shown[0].text.startsWith(QStringLiteral("Error Número : ")));
    // No ACTA or CAB row remains, so inserts made before the failing one are not kept.
    QCOMPARE(count(launch.s, "SELECT count(*) FROM ACTA WHERE DOC_ID_D = ?", {kNewRuc}), 0);
    QCOMPARE(count(launch.s, "SELECT count(*) FROM CAB WHERE doc_id_d = ?", {kNewRuc}), 0);
}

void tst_FrmAnexo128::failedReadDisablesAceptar()
{
    AssistantLaunch launch;
    // Renaming ACTA makes the dialog's load query fail.
    QVERIFY_DB(launch.s.gdbBase.exec(QStringLiteral("ALTER TABLE ACTA RENAME TO ACTA_AWAY")));
    bool aceptarEnabled = true;
    const QVariant total =
        launch.open(QStringLiteral("frmanexo131"), kNewRuc, 0, false, {}, [&](QDialog &d) {
            auto &form = static_cast<FrmAnexo128 &>(d);
            aceptarEnabled = form.cmdGrabar()->isEnabled();
            QTest::mouseClick(form.cmdCerrar(), Qt::LeftButton);
        });
    QVERIFY(launch.ran);
    // After a failed load Aceptar stays disabled, and Cerrar returns 0.0.
    QVERIFY(!aceptarEnabled);
    QCOMPARE(total, QVariant(0.0));
    QCOMPARE(launch.ws.messages.shown.size(), 1);
    QCOMPARE(launch.ws.messages.shown[0].title, QStringLiteral("Error al Ejecutar Sentencia SQL"));
    // The message came once the busy pointer was gone.
    QVERIFY(!launch.ws.busy.busy);
}

QTEST_MAIN(tst_FrmAnexo128)
#include "tst_frmanexo128.moc"
