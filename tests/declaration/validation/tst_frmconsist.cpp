/*
 * Tests the dialog that lists validation findings read back from the findings file. Each test
 * writes two findings to Mens.txt in the session's system folder and then builds FrmConsist on
 * that session. It checks the shown text, the labels, the layout and the busy flag. It also checks
 * that every way of closing stores "A" in gsAceptado, and that printing leaves the dialog open and
 * saves a PDF in the report folder. TestWorkspace supplies the session and the busy and message
 * sinks the dialog reports to; the last test opens the dialog modally through the validation
 * dialog registry.
 */
#include "childcheck.h"
#include "dialogfactory.h"
#include "findingsfile.h"
#include "frmconsist.h"
#include "modobjetos.h"
#include "session.h"
#include "systemfaults.h"
#include "testworkspace.h"
#include "validationdialogs.h"

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// The same two findings feed every test, so the expected box text is always these lines joined by
// newlines with one more newline at the end.
const QStringList kFindings{
    "Identificación-Datos Generales : Ingrese su número de teléfono o un número de referencia",
    "Determinación de la Deuda : Indique la forma de pago."};

// Points gsArchMens at Mens.txt before writing, so the dialog later reads the very file written
// here. A failing QVERIFY returns only from this helper; the calling test goes on and fails at a
// later check.
void writeFindings(Session &s, const QStringList &lines)
{
    s.gsArchMens = s.gsRutaSistema + QStringLiteral("Mens.txt");
    FindingsFile file;
    QVERIFY(file.open(s.gsArchMens));
    for (const QString &line : lines)
        file.write(line);
    // A failed close fails the test as well, so a short write is not taken as a good findings
    // file.
    QVERIFY(file.close());
}

} // namespace

class tst_FrmConsist : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void showsTheFindings();
    void findingsFileThatFailsMidwayIsNotShown();
    void layoutInTwips();
    void closing_data();
    void closing();
    void printKeepsTheDialogOpen();
    void openedThroughTheRegistry();
};

void tst_FrmConsist::initTestCase()
{
    // Points the print system at a socket that does not exist, so the print test finds no printer
    // and takes the path that saves a PDF instead.
    qputenv("CUPS_SERVER", "/nonexistent/cups.sock");
}

void tst_FrmConsist::showsTheFindings()
{
    TestWorkspace ws;
    Session &s = ws.session();
    writeFindings(s, kFindings);
    // The flag is raised before the dialog is built, so the check below shows that loading the
    // findings lowers it.
    ws.busy.busy = true;
    FrmConsist dialog(s);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Inconsistencias detectadas"));
    QCOMPARE(dialog.TxtPreliminar()->toPlainText(), kFindings.join(u'\n') + u'\n');
    QVERIFY(dialog.TxtPreliminar()->isReadOnly());
    QVERIFY(!ws.busy.busy);
    // The title bar offers no close button; the button marked Aceptar is the intended way out.
    QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
    const QLabel *label = dialog.findChild<QLabel *>();
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("En su declaración se han detectado las siguientes "
                                           "inconsistencias :"));
    QCOMPARE(dialog.CmdImprimir()->text(), QStringLiteral("&Imprimir"));
    QCOMPARE(dialog.CmdGrabar()->text(), QStringLiteral("&Aceptar"));
    // A good read tells the user nothing.
    QCOMPARE(ws.messages.shown.size(), 0);
}

// The disk errs partway through the findings file: the box shows none of
// them and the user is told why, rather than shown the first finding as if
// it were all of them.
void tst_FrmConsist::findingsFileThatFailsMidwayIsNotShown()
{
    TestWorkspace ws;
    Session &s = ws.session();
    writeFindings(s, kFindings);
    ws.busy.busy = true;
    // The first finding and its line end, then the failure.
    const int bytes = int(kFindings.first().toUtf8().size()) + 2;

    // In a child, whose count of opens starts here: only the dialog's
    // reading of the findings file fails.
    QCOMPARE(qvSystemFaults(), 1);
    // Everything the child observed comes back as one string, so the box text, the busy flag and
    // the messages are compared together in one check.
    const QString said = answerOfChild([&] {
        failFirstReadOf("/Mens.txt", bytes);
        FrmConsist dialog(s);
        QStringList answer{QStringLiteral("box: \"%1\"").arg(dialog.TxtPreliminar()->toPlainText()),
                           ws.busy.busy ? QStringLiteral("busy") : QStringLiteral("not busy")};
        return (answer + ws.messages.lines()).join(u'\n');
    });
    // An empty box, the busy flag lowered even on failure, and one critical message naming the
    // file with native separators followed by the system's reason.
    QCOMPARE(said,
             QStringLiteral("box: \"\"\nnot busy\ncritical Inconsistencias detectadas: No se pudo "
                            "leer el archivo de inconsistencias ") +
                 QDir::toNativeSeparators(s.gsArchMens) +
                 QStringLiteral(".\nError de entrada/salida"));
}

void tst_FrmConsist::layoutInTwips()
{
    TestWorkspace ws;
    Session &s = ws.session();
    writeFindings(s, kFindings);
    FrmConsist dialog(s);
    // 15 twips to a pixel.
    QCOMPARE(dialog.size(), QSize(550, 275));
    // Each size is a twip value divided by 15; for example, the 550-pixel width is 8250 twips.
    QCOMPARE(dialog.TxtPreliminar()->geometry(), QRect(16, 32, 520, 172));
    QCOMPARE(dialog.CmdImprimir()->geometry(), QRect(361, 241, 87, 25));
    QCOMPARE(dialog.CmdGrabar()->geometry(), QRect(449, 241, 87, 25));
    // Long finding lines scroll sideways instead of wrapping.
    QCOMPARE(dialog.TxtPreliminar()->lineWrapMode(), QPlainTextEdit::NoWrap);
}

void tst_FrmConsist::closing_data()
{
    // Each row names one way of closing, which the test below maps to a click, a key or close().
    QTest::addColumn<QString>("how");
    QTest::addRow("Aceptar") << "click";
    QTest::addRow("Escape") << "escape";
    QTest::addRow("window manager's close") << "close";
}

// However it is closed, the dialog answers "A": the findings were shown.
void tst_FrmConsist::closing()
{
    QFETCH(QString, how);
    TestWorkspace ws;
    Session &s = ws.session();
    writeFindings(s, kFindings);
    // Cleared first, so the "A" checked at the end can only come from this dialog.
    s.gsAceptado.clear();
    FrmConsist dialog(s);
    dialog.show();
    // Clicks and keys reach the dialog only once it is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    if (how == u"click")
        QTest::mouseClick(dialog.CmdGrabar(), Qt::LeftButton);
    else if (how == u"escape")
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        dialog.close();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(s.gsAceptado, QStringLiteral("A"));
}

void tst_FrmConsist::printKeepsTheDialogOpen()
{
    TestWorkspace ws;
    Session &s = ws.session();
    writeFindings(s, kFindings);
    FrmConsist dialog(s);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(dialog.CmdImprimir(), Qt::LeftButton);
    // Printing must not close the dialog.
    QVERIFY(dialog.isVisible());
    // Without a printer the printout lands in the report folder, and the
    // user is told where.
    const QStringList pdfs =
        QDir(s.gsRutaRpt).entryList({QStringLiteral("Inconsistencias-*.pdf")}, QDir::Files);
    QCOMPARE(pdfs.size(), 1);
    // The PDF must exist and hold something.
    QVERIFY(QFileInfo(QDir(s.gsRutaRpt).filePath(pdfs.first())).size() > 0);
    QCOMPARE(ws.messages.shown.size(), 1);
    QCOMPARE(ws.messages.shown[0].text,
             QStringLiteral("La impresión de las Inconsistencias ha sido finalizada y guardada "
                            "en ") +
                 QDir(s.gsRutaRpt).absoluteFilePath(pdfs.first()) + u'.');
    QCOMPARE(ws.messages.shown[0].title, QStringLiteral("Impresión"));
    QCOMPARE(ws.messages.shown[0].icon, MessageSink::Icon::Information);
    // The busy flag is lowered again once printing ends.
    QVERIFY(!ws.busy.busy);
}

void tst_FrmConsist::openedThroughTheRegistry()
{
    TestWorkspace ws;
    Session &s = ws.session();
    writeFindings(s, kFindings);
    s.gsAceptado.clear();
    DialogFactory factory;
    registerValidationDialogs(factory);
    QVERIFY(factory.contains(QStringLiteral("FrmConsist")));
    ModObjetos objetos(s, factory);
    // Close the modal dialog with Escape as soon as it shows.
    std::function<void()> escapeWhenShown = [&escapeWhenShown] {
        if (QWidget *modal = QApplication::activeModalWidget())
            QTest::keyClick(modal, Qt::Key_Escape);
        else
            QTimer::singleShot(0, escapeWhenShown);
    };
    // Posted before abreDialogo because that call does not return until the modal dialog closes;
    // the timer fires inside the dialog's own event loop.
    QTimer::singleShot(0, escapeWhenShown);
    objetos.abreDialogo(QStringLiteral("FrmConsist"));
    // Escape through the registry gives "A" just as it does when the dialog is built directly.
    QCOMPARE(s.gsAceptado, QStringLiteral("A"));
}

QTEST_MAIN(tst_FrmConsist)
#include "tst_frmconsist.moc"
