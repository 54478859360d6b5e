#include "declarationbuilders.h"
#include "dialogfactory.h"
#include "frmvprevia.h"
#include "modobjetos.h"
#include "previewrules.h"
#include "recordingbuilders.h"
#include "reportprinter.h"
#include "testworkspace.h"
#include "windowhelpers.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>

class tst_frmVPrevia : public QObject
{
    Q_OBJECT

  private slots:
    void loadShowsPageOne();
    void toolbarTurnsThePages();
    void printFromTheWindow();
    void printAtOnceShowsNoWindow();
    void launcherPrintsThroughTheRegistry();
    void tableOfBuildersWritesTheSpoolFile();
    void widerWindowCentresThePage();
    void opensShowingTheWholePageWidth();
};

namespace {

// The launcher's properties for the saved declaration of 20451872363.
void setUp(QDialog &d, int iOpcion, bool bAnexo)
{
    d.setProperty("iOpcion", iOpcion);
    d.setProperty("bAnexo", bAnexo);
    d.setProperty("sRuc", QStringLiteral("20451872363"));
    d.setProperty("sRaSoc", QStringLiteral("CONSTRUCTORA LOS ANDES S.A.C."));
    d.setProperty("sPeriodo", QStringLiteral("2001"));
    d.setProperty("sFormulario", QStringLiteral("0935"));
    d.setProperty("bHistorico", false);
    d.setProperty("sCodReporte", bAnexo ? QStringLiteral("TQD003") : QStringLiteral("TQD001"));
}

void printToPdf(frmVPrevia &w, const Session &s)
{
    const QString folder = s.gsRutaRpt;
    w.form().setPrinterFactory([folder] {
        return std::make_unique<ReportPrinter>(ReportPrinter::Output::PdfFile, folder);
    });
}

QStringList spoolFiles(const Session &s)
{
    return QDir(s.gsRutaRpt).entryList({QStringLiteral("*.PRN")}, QDir::Files, QDir::Name);
}

} // namespace

void tst_frmVPrevia::loadShowsPageOne()
{
    TestWorkspace ws;
    RecordingBuilders recorder;
    frmVPrevia w(ws.session(), recorder.builders());
    setUp(w, 1, false);
    w.show();
    QCOMPARE(w.windowTitle(), QStringLiteral("Vista Preliminar del Impuesto a la Renta"));
    QCOMPARE(recorder.calls.size(), 5);
    QCOMPARE(w.txtPag()->text(), QStringLiteral("1/5"));
    QCOMPARE(w.txtPag()->toolTip(), QStringLiteral("Número de Paginas"));
    QCOMPARE(w.page()->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
             w.form().picPrevia().picture(0));
    QCOMPARE(w.page()->y(), 0);
    QCOMPARE(w.toolbarButton(2)->toolTip(), QStringLiteral("Pag Anterior"));
    QCOMPARE(w.toolbarButton(3)->toolTip(), QStringLiteral("Pag Sgt"));
    QCOMPARE(w.toolbarButton(4)->toolTip(), QStringLiteral("Imprimir"));
    QCOMPARE(w.toolbarButton(5)->toolTip(), QStringLiteral("Salir"));
    // The page box stands right of the exit button.
    QVERIFY(w.txtPag()->x() > w.toolbarButton(5)->geometry().right());
    QCOMPARE(w.vsbPic()->maximum(), 15900 - Twips::fromPixels(w.vsbPic()->height()) + 1000);
    // At the design size the page stands at the top left corner and can be
    // scrolled sideways.
    w.resize(Twips::toPixels(9510), Twips::toPixels(6345));
    QCOMPARE(w.page()->pos(), QPoint(0, 0));
    QCOMPARE(w.hsbPrevia()->maximum(), 2000);
    QVERIFY(ws.messages.shown.isEmpty());
    QVERIFY(spoolFiles(ws.session()).isEmpty());
}

void tst_frmVPrevia::toolbarTurnsThePages()
{
    TestWorkspace ws;
    RecordingBuilders recorder;
    frmVPrevia w(ws.session(), recorder.builders());
    setUp(w, 1, true);
    w.show();
    // At the design size a shown page stands at the top left corner.
    w.resize(Twips::toPixels(9510), Twips::toPixels(6345));
    QCOMPARE(w.txtPag()->text(), QStringLiteral("1/9"));
    QTest::mouseClick(w.toolbarButton(2), Qt::LeftButton);
    QCOMPARE(w.txtPag()->text(), QStringLiteral("1/9"));
    w.vsbPic()->setValue(1500);
    QCOMPARE(w.page()->y(), -100);
    QTest::mouseClick(w.toolbarButton(3), Qt::LeftButton);
    QCOMPARE(w.txtPag()->text(), QStringLiteral("2/9"));
    QCOMPARE(w.vsbPic()->value(), 0);
    QCOMPARE(w.page()->pos(), QPoint(0, 0));
    QCOMPARE(w.page()->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
             w.form().picPrevia().picture(1));
    QTest::keyClick(&w, Qt::Key_PageDown);
    QCOMPARE(w.txtPag()->text(), QStringLiteral("3/9"));
    for (int i = 0; i < 10; ++i)
        QTest::mouseClick(w.toolbarButton(3), Qt::LeftButton);
    QCOMPARE(w.txtPag()->text(), QStringLiteral("9/9"));
    QCOMPARE(w.page()->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
             w.form().picPrevia().picture(8));
    QTest::keyClick(&w, Qt::Key_PageUp);
    QCOMPARE(w.txtPag()->text(), QStringLiteral("8/9"));
    QTest::keyClick(&w, Qt::Key_Home);
    QCOMPARE(w.txtPag()->text(), QStringLiteral("1/9"));
    QCOMPARE(w.page()->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
             w.form().picPrevia().picture(0));
    QTest::keyClick(&w, Qt::Key_End);
    QCOMPARE(w.txtPag()->text(), QStringLiteral("9/9"));
    QCOMPARE(w.page()->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
             w.form().picPrevia().picture(8));
    QVERIFY(!w.toolbarButton(4)->icon().isNull());
    QTest::mouseClick(w.toolbarButton(5), Qt::LeftButton);
    QVERIFY(!w.isVisible());
}

void tst_frmVPrevia::printFromTheWindow()
{
    TestWorkspace ws;
    RecordingBuilders recorder;
    frmVPrevia w(ws.session(), recorder.builders());
    printToPdf(w, ws.session());
    setUp(w, 1, false);
    w.show();
    QTest::mouseClick(w.toolbarButton(3), Qt::LeftButton);
    QTest::mouseClick(w.toolbarButton(4), Qt::LeftButton);
    QTest::mouseClick(w.toolbarButton(4), Qt::LeftButton);
    QCOMPARE(spoolFiles(ws.session()),
             QStringList({QStringLiteral("00000001.PRN"), QStringLiteral("00000002.PRN")}));
    QCOMPARE(ws.messages.shown.size(), 2);
    QCOMPARE(ws.messages.shown.last().text, ReportForm::finishedText());
    // The window stays on the same page and still turns pages.
    QVERIFY(w.isVisible());
    QCOMPARE(w.txtPag()->text(), QStringLiteral("2/5"));
    QTest::mouseClick(w.toolbarButton(3), Qt::LeftButton);
    QCOMPARE(w.txtPag()->text(), QStringLiteral("3/5"));
    QCOMPARE(w.page()->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
             w.form().picPrevia().picture(2));
}

void tst_frmVPrevia::printAtOnceShowsNoWindow()
{
    TestWorkspace ws;
    RecordingBuilders recorder;
    frmVPrevia w(ws.session(), recorder.builders());
    printToPdf(w, ws.session());
    setUp(w, 2, true);
    QVERIFY(QMetaObject::invokeMethod(&w, "pImprimir"));
    QVERIFY(!w.isVisible());
    QCOMPARE(recorder.calls.size(), 8);
    QCOMPARE(spoolFiles(ws.session()), QStringList{QStringLiteral("00000001.PRN")});
    QCOMPARE(ws.messages.shown.size(), 1);
    QCOMPARE(ws.messages.shown[0].text, ReportForm::finishedText());
}

void tst_frmVPrevia::launcherPrintsThroughTheRegistry()
{
    TestWorkspace ws;
    Session &s = ws.session();
    DialogFactory factory;
    registerReportDialogs(factory);
    QVERIFY(factory.contains(QStringLiteral("frmVPrevia")));
    // The same dialog, printing to a PDF.
    factory.add(QStringLiteral("frmVPrevia"), [](const DialogContext &c) {
        auto w = std::make_unique<frmVPrevia>(c.session, declarationBuilders(), c.parent);
        printToPdf(*w, c.session);
        return w;
    });
    ModObjetos objetos(s, factory);
    objetos.AbreVistaPrevia(
        2, true, false,
        {QStringLiteral("20451872363"), QStringLiteral("CONSTRUCTORA LOS ANDES S.A.C."),
         QStringLiteral("2001"), QStringLiteral("0935"), QString(), QString(), QString()});
    QSqlQuery row = s.gdbBase.select(QStringLiteral("SELECT CodRep, doc_id_d FROM SPOOL"));
    QVERIFY(row.next());
    QCOMPARE(row.value(0).toString(), QStringLiteral("TQD003"));
    QCOMPARE(row.value(1).toString(), QStringLiteral("20451872363"));
    QCOMPARE(ws.messages.lastText(), ReportForm::finishedText());
}

void tst_frmVPrevia::tableOfBuildersWritesTheSpoolFile()
{
    TestWorkspace ws;
    frmVPrevia w(ws.session(), declarationBuilders());
    printToPdf(w, ws.session());
    setUp(w, 1, true);
    w.show();
    // At the design size a shown page stands at the top left corner.
    w.resize(Twips::toPixels(9510), Twips::toPixels(6345));
    QCOMPARE(w.txtPag()->text(), QStringLiteral("1/9"));
    for (int i = 0; i < 8; ++i)
        QTest::mouseClick(w.toolbarButton(3), Qt::LeftButton);
    QCOMPARE(w.txtPag()->text(), QStringLiteral("9/9"));
    QVERIFY(!w.page()->pixmap().isNull());
    QTest::mouseClick(w.toolbarButton(4), Qt::LeftButton);
    QCOMPARE(ws.messages.lastText(), ReportForm::finishedText());
    QFile spool(QDir(ws.session().gsRutaRpt).filePath(QStringLiteral("00000001.PRN")));
    QVERIFY(spool.open(QIODevice::ReadOnly));
    const QByteArray written = spool.readAll();
    // The header, then sheet 1 from its first text on, and sheets 2 to 5
    // each after its page break.
    QVERIFY(written.startsWith("<!nHojas!>4<!/nHojas!>\r\n<!Color!> &H00FFFFC0&<!/Color!>"
                               "\r\n<!Orientacion!> V<!/Orientacion!>\r\n"
                               "pPos|300|350|KESTA|TRUE|16|0|\r\n"));
    for (const QByteArray &first :
         {QByteArray("\r\npNuevaHoja\r\npPos|2600|350|PATRIMONIO|False|8|1|\r\n"),
          QByteArray("\r\npNuevaHoja\r\npPos|300|350|2.-  DETERMINACION DEL IMPUESTO A LA "
                     "RENTA|TRUE|9|2|\r\n"),
          QByteArray("\r\npNuevaHoja\r\npPos|300|350|5.-  IDENTIFICACION|TRUE|9|3|\r\n"),
          QByteArray("\r\npNuevaHoja\r\npPos|300|350|INFORMACION DE LOS PRINCIPALES "
                     "SOCIOS|TRUE|8|4|\r\n")})
        QVERIFY2(written.contains(first), first.constData());
    QVERIFY(written.endsWith("\r\n"));
}

void tst_frmVPrevia::widerWindowCentresThePage()
{
    TestWorkspace ws;
    frmVPrevia w(ws.session(), declarationBuilders());
    setUp(w, 1, false);
    w.show();
    w.resize(1000, 700);
    QCOMPARE(w.hsbPrevia()->maximum(), 0);
    const int fondo = Twips::fromPixels(w.picFondo()->width());
    QVERIFY(fondo > 11175);
    QCOMPARE(w.page()->x(), Twips::toPixels((fondo - 11175) / 2));
    // The bars follow the window's edges (to a pixel of rounding).
    QVERIFY(qAbs(w.vsbPic()->geometry().right() + 1 - (w.width() - Twips::toPixels(10))) <= 1);
    QVERIFY(qAbs(w.hsbPrevia()->geometry().bottom() + 1 - (w.height() - Twips::toPixels(360))) <=
            1);
}

void tst_frmVPrevia::opensShowingTheWholePageWidth()
{
    TestWorkspace ws;
    frmVPrevia w(ws.session(), declarationBuilders());
    setUp(w, 1, false);
    w.show();
    const QRect room = w.screen()->availableGeometry();
    QCOMPARE(w.pos(), QPoint(0, Twips::toPixels(100)));
    // The room right of and below the window's corner, less its decoration.
    const int decorationWidth = w.frameGeometry().width() - w.width();
    const int decorationHeight = w.frameGeometry().height() - w.height();
    const PreviewRules::Size expected = PreviewRules::openingSize(
        Twips::fromPixels(room.right() + 1 - w.x() - decorationWidth),
        Twips::fromPixels(room.bottom() + 1 - w.y() - decorationHeight), 90, 400, 360, 255, 235);
    QCOMPARE(w.size(), QSize(Twips::toPixels(expected.width), Twips::toPixels(expected.height)));
    // Larger than its design size, and no larger than the screen.
    QVERIFY(w.width() > Twips::toPixels(9510));
    QVERIFY(w.height() >= Twips::toPixels(6345));
    QVERIFY(w.frameGeometry().right() <= room.right());
    QVERIFY(w.frameGeometry().bottom() <= room.bottom());
    // Where the screen is wide enough, the page shows whole across, centred.
    if (expected.width == 12120) {
        QCOMPARE(w.hsbPrevia()->maximum(), 0);
        QVERIFY(w.page()->x() > 0);
        QVERIFY(w.page()->geometry().right() < w.picFondo()->width());
    }
}

QTEST_MAIN(tst_frmVPrevia)
#include "tst_frmvprevia.moc"
