#include "declarationbuilders.h"
#include "dialogfactory.h"
#include "frmvprevia.h"
#include "golden.h"
#include "modobjetos.h"
#include "previewlaunch.h"
#include "previewrules.h"
#include "recordingbuilders.h"
#include "referencepictures.h"
#include "reportprinter.h"
#include "testworkspace.h"
#include "windowhelpers.h"
#include "windows1252.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <memory>

class tst_frmVPrevia : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void loadShowsPageOne();
    void toolbarTurnsThePages();
    void printFromTheWindow();
    void printAtOnceShowsNoWindow();
    void launcherPrintsThroughTheRegistry();
    void tableOfBuildersWritesTheSpoolFile();
    void widerWindowCentresThePage();
    void opensShowingTheWholePageWidth();
    void pagesShowWhatTheRunDrew();
    void bigReportKeepsFewPagesPainted();
    void printAfterPagingIsUnchanged();
    void printWithoutPrinterNamesTheFile();
    void previewShowsTheSheetsOfTheWholeRun_data();
    void previewShowsTheSheetsOfTheWholeRun();
    void annexSheetsAreReadWhenShown();
    void printThenTurnToAnnexSheets();
    void unprintableSupplierEndsThePreviewRun();
    void annexSheetsOutliveTheirTable();
    void previewKeepsTheSuppliersOfItsOpening_data();
    void previewKeepsTheSuppliersOfItsOpening();
    void previewOfARollbackJournalIsBuiltAtOnce();
    void previewShowsEveryPageThatPrints_data();
    void previewShowsEveryPageThatPrints();
};

namespace {

void printToPdf(frmVPrevia &w, const Session &s)
{
    const QString folder = s.gsRutaRpt;
    w.form().setPrinterFactory([folder] {
        return std::make_unique<ReportPrinter>(ReportPrinter::Output::PdfFile, folder);
    });
}

// A PDF of the report folder as the closing message names it: by its
// whole path.
QString savedPdf(const Session &s, const QString &name)
{
    return QDir(s.gsRutaRpt).absoluteFilePath(name);
}

QStringList spoolFiles(const Session &s)
{
    return QDir(s.gsRutaRpt).entryList({QStringLiteral("*.PRN")}, QDir::Files, QDir::Name);
}

// `count` reinvestment suppliers of one asset type for the demo
// declaration: annex IV runs onto a further sheet for every 43 or so.
DbError addSuppliers(Session &s, int count, const QString &codBien = QStringLiteral("01"))
{
    return s.gdbBase.exec(
        QStringLiteral("INSERT INTO F935REPROV (Tip_Doc_d, doc_id_d, periodo, Formulario,"
                       " cod_bien, tip_doc_prov, doc_id_prov, des_doc_prov, des_nom_razon,"
                       " ind_domic, cod_pais, mto_adquisic, mto_acogim)"
                       " WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n"
                       " WHERE i < ?)"
                       " SELECT 6, '20451872363', '2001', '0935', ?, 6, printf('20%09d', i),"
                       " 'RUC', 'PROVEEDOR ' || i, 1, NULL, '1000', CAST(100000 - i AS TEXT)"
                       " FROM n"),
        {count, codBien});
}

// One supplier of asset type 01 written by another program: a connection of
// its own on the same file.
DbError addSupplierElsewhere(const Session &s, const QString &docId, const QString &acogim)
{
    Database other;
    DbError e = other.openUnchecked(s.gdbBase.filePath(), false);
    if (!e.isError())
        e = other.exec(
            QStringLiteral("INSERT INTO F935REPROV (Tip_Doc_d, doc_id_d, periodo, Formulario,"
                           " cod_bien, tip_doc_prov, doc_id_prov, des_doc_prov, des_nom_razon,"
                           " ind_domic, cod_pais, mto_adquisic, mto_acogim)"
                           " VALUES (6, '20451872363', '2001', '0935', '01', 6, ?, 'RUC',"
                           " 'PROVEEDOR NUEVO', 1, NULL, '1000', ?)"),
            {docId, acogim});
    return e;
}

DbError deleteSupplierElsewhere(const Session &s, const QString &docId)
{
    Database other;
    other.setBusyTimeout(0);
    DbError e = other.openUnchecked(s.gdbBase.filePath(), false);
    if (!e.isError())
        e = other.exec(QStringLiteral("DELETE FROM F935REPROV WHERE doc_id_prov = ?"), {docId});
    return e;
}

// The document number addSuppliers gives supplier `i`.
QString supplierDoc(int i)
{
    return QStringLiteral("20%1").arg(i, 9, 10, QLatin1Char('0'));
}

QImage shown(const frmVPrevia &w)
{
    return w.page()->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A PDF without the moment it was made, the one thing that differs between
// two prints of the same report.
QByteArray withoutMoment(QByteArray pdf)
{
    static const QRegularExpression moment(QStringLiteral("/CreationDate \\(D:[^)]*\\)"));
    return QString::fromLatin1(pdf).replace(moment, QStringLiteral("/CreationDate ()")).toLatin1();
}

// The text of a PDF laid out as printed (poppler's pdftotext).
QString pdfText(const QString &pdf)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (program.isEmpty())
        return QStringLiteral("<pdftotext missing: install poppler-utils>");
    QProcess p;
    p.start(program, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The preview of the demo declaration with its annexes, shown; with a
// command tap (which sees the whole run as it is sent) when `commands` is
// given.
std::unique_ptr<frmVPrevia> shownPreview(Session &s, QStringList *commands = nullptr)
{
    auto w = std::make_unique<frmVPrevia>(s, declarationBuilders());
    if (commands)
        w->form().setCommandTap([commands](const QString &line) { *commands << line; });
    printToPdf(*w, s);
    setUpSavedDeclaration(*w, 1, true);
    w->show();
    return w;
}

// Presses `key` on the preview and checks the page it then shows against
// the reference.
void turnAndCompare(frmVPrevia &w, Qt::Key key, const ReferencePictures &reference)
{
    QTest::keyClick(&w, key);
    const int page = w.form().iHojaAct;
    QCOMPARE(w.txtPag()->text(), QStringLiteral("%1/%2").arg(page).arg(reference.count()));
    QVERIFY2(shown(w) == reference.picture(page - 1), qPrintable(QString::number(page)));
}

} // namespace

void tst_frmVPrevia::initTestCase()
{
    // No printer of the machine running the tests is ever used.
    qputenv("CUPS_SERVER", "/nonexistent/cups.sock");
}

void tst_frmVPrevia::loadShowsPageOne()
{
    TestWorkspace ws;
    RecordingBuilders recorder;
    frmVPrevia w(ws.session(), recorder.builders());
    setUpSavedDeclaration(w, 1, false);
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
    setUpSavedDeclaration(w, 1, true);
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
    setUpSavedDeclaration(w, 1, false);
    w.show();
    QTest::mouseClick(w.toolbarButton(3), Qt::LeftButton);
    QTest::mouseClick(w.toolbarButton(4), Qt::LeftButton);
    QTest::mouseClick(w.toolbarButton(4), Qt::LeftButton);
    QCOMPARE(spoolFiles(ws.session()),
             QStringList({QStringLiteral("00000001.PRN"), QStringLiteral("00000002.PRN")}));
    QCOMPARE(ws.messages.shown.size(), 2);
    QCOMPARE(ws.messages.shown.first().text,
             ReportForm::finishedText(savedPdf(ws.session(), QStringLiteral("00000001.pdf"))));
    QCOMPARE(ws.messages.shown.last().text,
             ReportForm::finishedText(savedPdf(ws.session(), QStringLiteral("00000002.pdf"))));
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
    setUpSavedDeclaration(w, 2, true);
    QVERIFY(QMetaObject::invokeMethod(&w, "pImprimir"));
    QVERIFY(!w.isVisible());
    QCOMPARE(recorder.calls.size(), 8);
    QCOMPARE(spoolFiles(ws.session()), QStringList{QStringLiteral("00000001.PRN")});
    QCOMPARE(ws.messages.shown.size(), 1);
    QCOMPARE(ws.messages.shown[0].text,
             ReportForm::finishedText(savedPdf(ws.session(), QStringLiteral("00000001.pdf"))));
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
    QCOMPARE(ws.messages.lastText(),
             ReportForm::finishedText(savedPdf(ws.session(), QStringLiteral("00000001.pdf"))));
}

void tst_frmVPrevia::tableOfBuildersWritesTheSpoolFile()
{
    TestWorkspace ws;
    frmVPrevia w(ws.session(), declarationBuilders());
    printToPdf(w, ws.session());
    setUpSavedDeclaration(w, 1, true);
    w.show();
    // At the design size a shown page stands at the top left corner.
    w.resize(Twips::toPixels(9510), Twips::toPixels(6345));
    QCOMPARE(w.txtPag()->text(), QStringLiteral("1/9"));
    for (int i = 0; i < 8; ++i)
        QTest::mouseClick(w.toolbarButton(3), Qt::LeftButton);
    QCOMPARE(w.txtPag()->text(), QStringLiteral("9/9"));
    QVERIFY(!w.page()->pixmap().isNull());
    QTest::mouseClick(w.toolbarButton(4), Qt::LeftButton);
    QCOMPARE(ws.messages.lastText(),
             ReportForm::finishedText(savedPdf(ws.session(), QStringLiteral("00000001.pdf"))));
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
    setUpSavedDeclaration(w, 1, false);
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
    setUpSavedDeclaration(w, 1, false);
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

// The preview paints a page when it is shown and keeps only a few: what it
// shows must be what the run drew on that sheet, on every page, forward and
// back.
void tst_frmVPrevia::pagesShowWhatTheRunDrew()
{
    TestWorkspace ws;
    frmVPrevia w(ws.session(), declarationBuilders());
    QStringList commands;
    w.form().setCommandTap([&commands](const QString &line) { commands << line; });
    setUpSavedDeclaration(w, 1, true);
    w.show();
    const ReferencePictures reference(commands);
    QCOMPARE(reference.count(), 9);
    QCOMPARE(w.form().picPrevia().count(), 9);

    QList<int> pages;
    for (int page = 1; page <= 9; ++page)
        pages << page;
    for (int page = 8; page >= 1; --page)
        pages << page;
    for (int i = 0; i < pages.size(); ++i) {
        const int page = pages.at(i);
        if (i > 0)
            QTest::mouseClick(w.toolbarButton(page > pages.at(i - 1) ? 3 : 2), Qt::LeftButton);
        QCOMPARE(w.txtPag()->text(), QStringLiteral("%1/9").arg(page));
        QVERIFY2(shown(w) == reference.picture(page - 1), qPrintable(QString::number(page)));
        QVERIFY(w.form().picPrevia().paintedCount() <= PagePictures::CachedPictures);
    }
    // Every page asked for once more, out of order.
    for (int sheet : {8, 0, 4, 4, 7, 1})
        QVERIFY2(w.form().picPrevia().picture(sheet) == reference.picture(sheet),
                 qPrintable(QString::number(sheet)));
    QCOMPARE(w.form().picPrevia().paintedCount(), PagePictures::CachedPictures);
}

// A report of many sheets counts and reaches every sheet, yet holds no more
// painted pages than a short one.
void tst_frmVPrevia::bigReportKeepsFewPagesPainted()
{
    TestWorkspace ws;
    QVERIFY_DB(addSuppliers(ws.session(), 4500));
    frmVPrevia w(ws.session(), declarationBuilders());
    QStringList commands;
    w.form().setCommandTap([&commands](const QString &line) { commands << line; });
    setUpSavedDeclaration(w, 1, true);
    w.show();
    QVERIFY(ws.messages.shown.isEmpty());
    const ReferencePictures reference(commands);
    const int pages = reference.count();
    QVERIFY2(pages > 100, qPrintable(QString::number(pages)));
    QCOMPARE(w.form().picPrevia().count(), pages);
    QCOMPARE(w.txtPag()->text(), QStringLiteral("1/%1").arg(pages));
    QVERIFY(shown(w) == reference.picture(0));
    QCOMPARE(w.form().picPrevia().paintedCount(), 1);

    QTest::keyClick(&w, Qt::Key_End);
    QCOMPARE(w.txtPag()->text(), QStringLiteral("%1/%1").arg(pages));
    QVERIFY(shown(w) == reference.picture(pages - 1));
    // The longer page count shows whole (a line edit keeps 2 pixels of
    // margin each side of its text).
    QVERIFY(w.txtPag()->fontMetrics().horizontalAdvance(w.txtPag()->text()) + 4 <=
            w.txtPag()->width());
    for (int page = pages - 1; page > pages - 6; --page) {
        QTest::keyClick(&w, Qt::Key_PageUp);
        QCOMPARE(w.txtPag()->text(), QStringLiteral("%1/%2").arg(page).arg(pages));
        QVERIFY2(shown(w) == reference.picture(page - 1), qPrintable(QString::number(page)));
        QVERIFY(w.form().picPrevia().paintedCount() <= PagePictures::CachedPictures);
    }
    QTest::keyClick(&w, Qt::Key_Home);
    QCOMPARE(w.txtPag()->text(), QStringLiteral("1/%1").arg(pages));
    QVERIFY(shown(w) == reference.picture(0));
    QCOMPARE(w.form().picPrevia().paintedCount(), PagePictures::CachedPictures);
}

// Painting pages on demand changes nothing that is printed: after paging
// through the preview, its print writes the spool file it always wrote, and
// the same PDF, byte for byte, as a print made without any preview.
void tst_frmVPrevia::printAfterPagingIsUnchanged()
{
    TestWorkspace ws;
    const QDir rpt(ws.session().gsRutaRpt);
    {
        frmVPrevia w(ws.session(), declarationBuilders());
        printToPdf(w, ws.session());
        setUpSavedDeclaration(w, 1, true);
        w.show();
        for (int i = 0; i < 8; ++i)
            QTest::keyClick(&w, Qt::Key_PageDown);
        QTest::keyClick(&w, Qt::Key_Home);
        QTest::mouseClick(w.toolbarButton(4), Qt::LeftButton);
    }
    {
        frmVPrevia w(ws.session(), declarationBuilders());
        printToPdf(w, ws.session());
        setUpSavedDeclaration(w, 2, true);
        QVERIFY(QMetaObject::invokeMethod(&w, "pImprimir"));
    }
    QCOMPARE(spoolFiles(ws.session()),
             QStringList({QStringLiteral("00000001.PRN"), QStringLiteral("00000002.PRN")}));
    for (const QString &spool : spoolFiles(ws.session()))
        QVERIFY_GOLDEN(readFile(rpt.filePath(spool)), QFINDTESTDATA("data/demo-annexes.prn"));
    const QString afterPaging = rpt.filePath(QStringLiteral("00000001.pdf"));
    const QString direct = rpt.filePath(QStringLiteral("00000002.pdf"));
    QVERIFY(readFile(afterPaging).startsWith("%PDF"));
    QVERIFY(withoutMoment(readFile(afterPaging)) == withoutMoment(readFile(direct)));
    QVERIFY_GOLDEN(pdfText(afterPaging).toUtf8(), QFINDTESTDATA("data/demo-annexes.txt"));
}

// Through the program's own launcher and report form, with no printer: the
// report goes into a PDF in the report folder, and the closing message says
// which, from the program folder.
void tst_frmVPrevia::printWithoutPrinterNamesTheFile()
{
    TestWorkspace ws;
    Session &s = ws.session();
    QVERIFY(!ReportPrinter::hasSystemPrinter());
    DialogFactory factory;
    registerReportDialogs(factory);
    ModObjetos objetos(s, factory);
    const QVariantList datos{QStringLiteral("20451872363"),
                             QStringLiteral("CONSTRUCTORA LOS ANDES S.A.C."),
                             QStringLiteral("2001"),
                             QStringLiteral("0935"),
                             QString(),
                             QString(),
                             QString()};
    objetos.AbreVistaPrevia(2, false, false, datos);
    objetos.AbreVistaPrevia(2, true, false, datos);
    QCOMPARE(ws.messages.shown.size(), 2);
    QCOMPARE(ws.messages.shown[0].text,
             QStringLiteral("La impresión del Reporte ha sido finalizada y guardada en ") +
                 savedPdf(s, QStringLiteral("00000001.pdf")) + u'.');
    QCOMPARE(ws.messages.shown[1].text,
             QStringLiteral("La impresión del Reporte ha sido finalizada y guardada en ") +
                 savedPdf(s, QStringLiteral("00000002.pdf")) + u'.');
    for (const RecordingMessageSink::Shown &m : std::as_const(ws.messages.shown)) {
        QCOMPARE(m.title, QStringLiteral("Reporte Formulario Renta Anual Tercera Categoría 2001"));
        QCOMPARE(m.icon, MessageSink::Icon::Information);
    }
    for (const char *pdf : {"RPT/00000001.pdf", "RPT/00000002.pdf"})
        QVERIFY(readFile(s.gsRutaSistema + QLatin1String(pdf)).startsWith("%PDF"));
    // With a printer, or when nothing went into a file, the message is the
    // one it always was.
    QCOMPARE(ReportForm::finishedText(QString()),
             QStringLiteral("La impresión del Reporte ha sido finalizada."));
}

void tst_frmVPrevia::previewShowsTheSheetsOfTheWholeRun_data()
{
    QTest::addColumn<int>("suppliers");
    QTest::addColumn<int>("others");
    QTest::addColumn<int>("pages");
    QTest::addRow("the demo: annex IV's titles alone") << 0 << 0 << 9;
    QTest::addRow("two asset types over five sheets") << 130 << 70 << 13;
    QTest::addRow("8420 suppliers: 200 pages") << 8420 << 0 << 200;
}

// Annex IV's sheets come into a preview only when their pages are shown;
// what every page shows, paged forward, back and from the end, and the page
// count are those of the whole run.
void tst_frmVPrevia::previewShowsTheSheetsOfTheWholeRun()
{
    QFETCH(int, suppliers);
    QFETCH(int, others);
    QFETCH(int, pages);
    TestWorkspace ws;
    QVERIFY_DB(addSuppliers(ws.session(), suppliers));
    QVERIFY_DB(addSuppliers(ws.session(), others, QStringLiteral("03")));
    QStringList commands;
    const ReferencePictures reference = [&] {
        shownPreview(ws.session(), &commands);
        return ReferencePictures(commands);
    }();
    QCOMPARE(reference.count(), pages);

    const std::unique_ptr<frmVPrevia> w = shownPreview(ws.session());
    QCOMPARE(w->txtPag()->text(), QStringLiteral("1/%1").arg(pages));
    QCOMPARE(w->form().picPrevia().count(), pages);
    // Annex IV's sheets, from sheet 7 to the one before annex V's, wait to
    // be shown.
    QCOMPARE(w->form().picPrevia().deferredCount(), pages - 8);
    QVERIFY(shown(*w) == reference.picture(0));
    // From the end back, then forward from the start.
    turnAndCompare(*w, Qt::Key_End, reference);
    for (int i = 0; i < std::min(pages - 1, 12); ++i)
        turnAndCompare(*w, Qt::Key_PageUp, reference);
    turnAndCompare(*w, Qt::Key_Home, reference);
    for (int page = 2; page <= pages; ++page)
        turnAndCompare(*w, Qt::Key_PageDown, reference);
    QCOMPARE(w->form().picPrevia().deferredCount(), 0);
    QVERIFY(ws.messages.shown.isEmpty());
}

// With page 1 on screen none of annex IV's suppliers has been read; turning
// to one of its sheets reads and draws that sheet alone.
void tst_frmVPrevia::annexSheetsAreReadWhenShown()
{
    TestWorkspace ws;
    QVERIFY_DB(addSuppliers(ws.session(), 8420));
    const std::unique_ptr<frmVPrevia> w = shownPreview(ws.session());
    QCOMPARE(w->txtPag()->text(), QStringLiteral("1/200"));
    // Annex IV on sheets 7 to 198: the first with 43 suppliers, the others
    // with 44, the last with the 17 left.
    QCOMPARE(w->form().picPrevia().deferredCount(), 192);
    QStringList sent;
    w->form().setCommandTap([&sent](const QString &line) { sent << line; });

    QTest::keyClick(w.get(), Qt::Key_End); // annex V, drawn by the run
    QVERIFY(sent.isEmpty());
    QTest::keyClick(w.get(), Qt::Key_PageUp);
    QCOMPARE(w->txtPag()->text(), QStringLiteral("199/200"));
    QCOMPARE(sent.size(), 17);
    for (const QString &line : std::as_const(sent))
        QVERIFY2(line.startsWith(u"pPos|350|") && line.endsWith(u"|False|8|198|"),
                 qPrintable(line));
    QVERIFY(sent.first().contains(u"PROVEEDOR 8404 "));
    QCOMPARE(w->form().picPrevia().deferredCount(), 191);

    sent.clear();
    QTest::keyClick(w.get(), Qt::Key_PageUp);
    QCOMPARE(sent.size(), 44);
    QVERIFY(sent.first().contains(u"PROVEEDOR 8360 "));
    QVERIFY(sent.last().endsWith(u"|197|"));
    // Back to a sheet already drawn: nothing is read again.
    sent.clear();
    QTest::keyClick(w.get(), Qt::Key_PageDown);
    QVERIFY(sent.isEmpty());
    QCOMPARE(w->form().picPrevia().deferredCount(), 190);
}

// A print from the preview leaves the form printing; the annex sheets shown
// after it are still drawn on their pages alone: the print's spool file and
// PDF stay as they were.
void tst_frmVPrevia::printThenTurnToAnnexSheets()
{
    TestWorkspace ws;
    QVERIFY_DB(addSuppliers(ws.session(), 100));
    QStringList commands;
    const ReferencePictures reference = [&] {
        shownPreview(ws.session(), &commands);
        return ReferencePictures(commands);
    }();
    const std::unique_ptr<frmVPrevia> w = shownPreview(ws.session());
    QTest::mouseClick(w->toolbarButton(4), Qt::LeftButton);
    QCOMPARE(ws.messages.shown.size(), 1);
    const QDir rpt(ws.session().gsRutaRpt);
    const QByteArray spool = readFile(rpt.filePath(QStringLiteral("00000001.PRN")));
    const QByteArray pdf = readFile(rpt.filePath(QStringLiteral("00000001.pdf")));
    QVERIFY(spool.contains("PROVEEDOR 100 "));

    turnAndCompare(*w, Qt::Key_End, reference);
    for (int i = 0; i < 4; ++i)
        turnAndCompare(*w, Qt::Key_PageUp, reference);
    QCOMPARE(w->txtPag()->text(), QStringLiteral("7/11"));
    QCOMPARE(w->form().picPrevia().deferredCount(), 0);
    QCOMPARE(readFile(rpt.filePath(QStringLiteral("00000001.PRN"))), spool);
    QCOMPARE(readFile(rpt.filePath(QStringLiteral("00000001.pdf"))), pdf);
    QCOMPARE(spoolFiles(ws.session()), QStringList{QStringLiteral("00000001.PRN")});
    QCOMPARE(ws.messages.shown.size(), 1);
}

// A supplier whose line cannot be printed ends the preview's run as it
// always did: the same message, the same pages, drawn up to that line.
void tst_frmVPrevia::unprintableSupplierEndsThePreviewRun()
{
    TestWorkspace ws;
    QVERIFY_DB(addSuppliers(ws.session(), 100));
    QVERIFY_DB(ws.session().gdbBase.exec(
        QStringLiteral("UPDATE F935REPROV SET des_nom_razon = NULL WHERE doc_id_prov = ?"),
        {QStringLiteral("20000000070")}));
    QStringList commands;
    const ReferencePictures reference = [&] {
        shownPreview(ws.session(), &commands);
        return ReferencePictures(commands);
    }();
    QCOMPARE(ws.messages.shown.size(), 1);
    const RecordingMessageSink::Shown whole = ws.messages.shown.takeFirst();
    QCOMPARE(whole.text, QStringLiteral("Uso no válido de Null (des_nom_razon)"));

    const std::unique_ptr<frmVPrevia> w = shownPreview(ws.session());
    QCOMPARE(ws.messages.shown.size(), 1);
    QCOMPARE(ws.messages.shown[0].text, whole.text);
    QCOMPARE(ws.messages.shown[0].title, whole.title);
    QCOMPARE(ws.messages.shown[0].icon, MessageSink::Icon::Critical);
    QCOMPARE(w->form().picPrevia().deferredCount(), 0);
    QCOMPARE(w->form().picPrevia().count(), reference.count());
    QCOMPARE(w->txtPag()->text(), QStringLiteral("1/%1").arg(w->form().iTotHojas));
    for (int page = 2; page <= w->form().iTotHojas; ++page)
        turnAndCompare(*w, Qt::Key_PageDown, reference);
}

// The supplier table dropped by another program while the preview is open:
// the annex sheets not yet shown still show the suppliers as they were at
// its opening; a print from it reads the table afresh and fails with the
// run's error, and the preview still turns its pages.
void tst_frmVPrevia::annexSheetsOutliveTheirTable()
{
    TestWorkspace ws;
    Session &s = ws.session();
    QVERIFY_DB(addSuppliers(s, 100));
    QStringList commands;
    const ReferencePictures atOpening = [&] {
        shownPreview(s, &commands);
        return ReferencePictures(commands);
    }();
    const std::unique_ptr<frmVPrevia> w = shownPreview(s);
    QCOMPARE(w->txtPag()->text(), QStringLiteral("1/11"));
    {
        Database other;
        QVERIFY_DB(other.openUnchecked(s.gdbBase.filePath(), false));
        QVERIFY_DB(other.exec(QStringLiteral("DROP TABLE F935REPROV")));
    }
    turnAndCompare(*w, Qt::Key_End, atOpening);
    turnAndCompare(*w, Qt::Key_PageUp, atOpening);
    QCOMPARE(w->txtPag()->text(), QStringLiteral("10/11"));
    QVERIFY(ws.messages.shown.isEmpty());

    QTest::mouseClick(w->toolbarButton(4), Qt::LeftButton);
    QCOMPARE(ws.messages.shown.size(), 1);
    QVERIFY2(ws.messages.lastText().contains(u"F935REPROV"), qPrintable(ws.messages.lastText()));
    QCOMPARE(ws.messages.shown[0].title, QStringLiteral("Qv935"));
    QCOMPARE(ws.messages.shown[0].icon, MessageSink::Icon::Critical);
    // Shown again, and the other pages still turn.
    turnAndCompare(*w, Qt::Key_PageUp, atOpening);
    turnAndCompare(*w, Qt::Key_PageDown, atOpening);
    turnAndCompare(*w, Qt::Key_Home, atOpening);
    for (int page = 2; page <= atOpening.count(); ++page)
        turnAndCompare(*w, Qt::Key_PageDown, atOpening);
    QCOMPARE(ws.messages.shown.size(), 1);
}

void tst_frmVPrevia::previewKeepsTheSuppliersOfItsOpening_data()
{
    QTest::addColumn<int>("seen");
    QTest::addColumn<QString>("added");
    QTest::addColumn<int>("deleted");
    // 300 suppliers: annex IV on pages 8 to 14, the amounts falling from
    // the first supplier to the last.
    QTest::addRow("one added first, one deleted from the last sheet, after page 9")
        << 9 << QStringLiteral("999999") << 290;
    QTest::addRow("one deleted from the first sheet, one added last, after page 8")
        << 8 << QStringLiteral("1") << 5;
}

// Another program adds a supplier and deletes one while the preview is
// open, after some of annex IV's pages were seen: every page, seen before
// or after, stays as the preview built it at its opening, with the same
// page count. A print from the preview reads the suppliers as they are by
// then.
void tst_frmVPrevia::previewKeepsTheSuppliersOfItsOpening()
{
    QFETCH(int, seen);
    QFETCH(QString, added);
    QFETCH(int, deleted);
    TestWorkspace ws;
    Session &s = ws.session();
    QVERIFY_DB(addSuppliers(s, 300));
    QStringList commands;
    const ReferencePictures atOpening = [&] {
        shownPreview(s, &commands);
        return ReferencePictures(commands);
    }();
    QCOMPARE(atOpening.count(), 15);

    const std::unique_ptr<frmVPrevia> w = shownPreview(s);
    for (int page = 2; page <= seen; ++page)
        turnAndCompare(*w, Qt::Key_PageDown, atOpening);
    QVERIFY_DB(addSupplierElsewhere(s, QStringLiteral("20999999999"), added));
    QVERIFY_DB(deleteSupplierElsewhere(s, supplierDoc(deleted)));

    turnAndCompare(*w, Qt::Key_End, atOpening);
    turnAndCompare(*w, Qt::Key_Home, atOpening);
    for (int page = 2; page <= atOpening.count(); ++page)
        turnAndCompare(*w, Qt::Key_PageDown, atOpening);
    QVERIFY(ws.messages.shown.isEmpty());

    QTest::mouseClick(w->toolbarButton(4), Qt::LeftButton);
    const QByteArray spool = readFile(QDir(s.gsRutaRpt).filePath(QStringLiteral("00000001.PRN")));
    QVERIFY(spool.contains("20999999999     PROVEEDOR NUEVO "));
    QVERIFY(!spool.contains(supplierDoc(deleted).toLatin1()));
    QVERIFY(spool.contains(supplierDoc(deleted + 1).toLatin1()));
    QCOMPARE(w->txtPag()->text(), QStringLiteral("15/15"));
}

// A database not in WAL mode cannot be held as it was without keeping
// every other program from writing: the preview then reads annex IV whole
// at its opening, and writers go on.
void tst_frmVPrevia::previewOfARollbackJournalIsBuiltAtOnce()
{
    TestWorkspace ws;
    Session &s = ws.session();
    QVERIFY_DB(addSuppliers(s, 300));
    QCOMPARE(s.gdbBase.scalar(QStringLiteral("PRAGMA journal_mode = DELETE")).toString(),
             QStringLiteral("delete"));
    QStringList commands;
    const ReferencePictures atOpening = [&] {
        shownPreview(s, &commands);
        return ReferencePictures(commands);
    }();

    const std::unique_ptr<frmVPrevia> w = shownPreview(s);
    QCOMPARE(w->form().picPrevia().deferredCount(), 0);
    QVERIFY_DB(deleteSupplierElsewhere(s, supplierDoc(100)));
    QVERIFY_DB(addSupplierElsewhere(s, QStringLiteral("20999999999"), QStringLiteral("999999")));
    turnAndCompare(*w, Qt::Key_End, atOpening);
    turnAndCompare(*w, Qt::Key_Home, atOpening);
    for (int page = 2; page <= atOpening.count(); ++page)
        turnAndCompare(*w, Qt::Key_PageDown, atOpening);
    QVERIFY(ws.messages.shown.isEmpty());
}

void tst_frmVPrevia::previewShowsEveryPageThatPrints_data()
{
    QTest::addColumn<int>("suppliers");
    QTest::addColumn<int>("pages");
    QTest::addRow("8448 suppliers: annex V on page 201") << 8448 << 201;
    QTest::addRow("12400 suppliers: 290 pages") << 12400 << 290;
}

// However long the report, the preview shows every page the print prints,
// with the print's page count in its page box and no message; its last
// page is the print's last.
void tst_frmVPrevia::previewShowsEveryPageThatPrints()
{
    QFETCH(int, suppliers);
    QFETCH(int, pages);
    TestWorkspace ws;
    Session &s = ws.session();
    QVERIFY_DB(addSuppliers(s, suppliers));
    {
        frmVPrevia print(s, declarationBuilders());
        printToPdf(print, s);
        setUpSavedDeclaration(print, 2, true);
        QVERIFY(QMetaObject::invokeMethod(&print, "pImprimir"));
    }
    QCOMPARE(ws.messages.shown.size(), 1);
    QCOMPARE(ws.messages.shown[0].icon, MessageSink::Icon::Information);
    ws.messages.shown.clear();
    const QStringList lines =
        Windows1252::decode(readFile(QDir(s.gsRutaRpt).filePath(QStringLiteral("00000001.PRN"))))
            .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.count(QStringLiteral("pNuevaHoja")) + 1, pages);
    const ReferencePictures printed(lines);
    QCOMPARE(printed.count(), pages);

    const std::unique_ptr<frmVPrevia> w = shownPreview(s);
    QVERIFY2(ws.messages.shown.isEmpty(), qPrintable(ws.messages.lastText()));
    QCOMPARE(w->txtPag()->text(), QStringLiteral("1/%1").arg(pages));
    QVERIFY(shown(*w) == printed.picture(0));
    // Annex V, the print's last page, then back to the first.
    turnAndCompare(*w, Qt::Key_End, printed);
    QVERIFY(w->txtPag()->fontMetrics().horizontalAdvance(w->txtPag()->text()) + 4 <=
            w->txtPag()->width());
    for (int i = 0; i < 3; ++i)
        turnAndCompare(*w, Qt::Key_PageUp, printed);
    turnAndCompare(*w, Qt::Key_Home, printed);
    for (int page = 2; page <= pages; ++page)
        turnAndCompare(*w, Qt::Key_PageDown, printed);
    QVERIFY(w->form().picPrevia().paintedCount() <= PagePictures::CachedPictures);
    QVERIFY(ws.messages.shown.isEmpty());
}

QTEST_MAIN(tst_frmVPrevia)
#include "tst_frmvprevia.moc"
