// The report of the demo declaration with its annexes: the preview's first
// page on screen and a print to PDF, each timed beside its floor in the same
// run, then the preview's peak memory, each figure from a process of its
// own.
//
//   bench_report                 every pair, then the memory figures
//   bench_report --peak PAGES    (a child) one preview of 9, 200 or 300 pages:
//                                prints its peak memory with page 1 on
//                                screen, then after paging to the last page
#include "benchpair.h"
#include "declarationbuilders.h"
#include "frmvprevia.h"
#include "pagepictures.h"
#include "reportfonts.h"
#include "reportform.h"
#include "reportprinter.h"
#include "session.h"
#include "testworkspace.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTextStream>
#include <memory>
#include <vector>

namespace {

const QString Ruc = QStringLiteral("20451872363");
// Reinvestment suppliers that make the demo report 200 pages long: annex IV
// runs onto 191 further sheets; and 300 pages long, 291 further sheets.
constexpr int SuppliersFor200Pages = 8420;
constexpr int SuppliersFor300Pages = 12830;

int suppliersFor(int pages)
{
    switch (pages) {
    case 200:
        return SuppliersFor200Pages;
    case 300:
        return SuppliersFor300Pages;
    default:
        return 0;
    }
}

// A demo workspace, with as many extra supplier rows as asked.
std::unique_ptr<TestWorkspace> workspace(int suppliers)
{
    auto ws = std::make_unique<TestWorkspace>();
    if (!ws->isValid())
        return nullptr;
    Session &s = ws->session();
    if (suppliers > 0) {
        const DbError e = s.gdbBase.exec(
            QStringLiteral(
                "INSERT INTO F935REPROV (Tip_Doc_d, doc_id_d, periodo, Formulario, cod_bien,"
                " tip_doc_prov, doc_id_prov, des_doc_prov, des_nom_razon, ind_domic, cod_pais,"
                " mto_adquisic, mto_acogim)"
                " WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?)"
                " SELECT 6, ?, '2001', '0935', '01', 6, printf('20%09d', i), 'RUC',"
                " 'PROVEEDOR ' || i, 1, NULL, '1000', CAST(100000 - i AS TEXT) FROM n"),
            {suppliers, Ruc});
        if (e.isError())
            return nullptr;
    }
    return ws;
}

void setUp(frmVPrevia &w, int iOpcion)
{
    w.setIOpcion(iOpcion);
    w.setBAnexo(true);
    w.setSRuc(Ruc);
    w.setSRaSoc(QStringLiteral("CONSTRUCTORA LOS ANDES S.A.C."));
    w.setSPeriodo(QStringLiteral("2001"));
    w.setSFormulario(QStringLiteral("0935"));
    w.setSCodReporte(QStringLiteral("TQD003"));
    const QString folder = w.form().session().gsRutaRpt;
    w.form().setPrinterFactory([folder] {
        return std::make_unique<ReportPrinter>(ReportPrinter::Output::PdfFile, folder);
    });
}

// Until the window is on screen and painted.
void onScreen(QWidget &w)
{
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        qFatal("the window did not show");
    QCoreApplication::processEvents();
}

void emptyReportFolder(const Session &s)
{
    QDir rpt(s.gsRutaRpt);
    for (const QString &name : rpt.entryList(QDir::Files))
        rpt.remove(name);
}

// The preview as the print list opens it: the run, page 1 painted, the
// window on screen. The window is closed outside the time.
double previewFirstPage(Session &s, int *pages = nullptr)
{
    QElapsedTimer t;
    t.start();
    frmVPrevia w(s, declarationBuilders());
    setUp(w, 1);
    onScreen(w);
    const double ms = t.nsecsElapsed() / 1e6;
    if (pages)
        *pages = w.form().iTotHojas;
    return ms;
}

// One drawing command of a run, as its spool line says it.
struct Drawn
{
    enum Kind
    {
        Text,
        Frame,
        PageBreak
    } kind = Text;
    int x = 0, y = 0, x2 = 0, y2 = 0, size = 0, sheet = 0;
    bool bold = false;
    QString text;
};

Drawn parse(const QString &line)
{
    const QStringList f = line.split(u'|');
    Drawn d;
    if (f.first() == u"pPos") {
        d.x = f.at(1).toInt();
        d.y = f.at(2).toInt();
        d.text = f.mid(3, f.size() - 7).join(u'|');
        d.bold = f.at(f.size() - 4) == u"TRUE";
        d.size = f.at(f.size() - 3).toInt();
        d.sheet = f.at(f.size() - 2).toInt();
    } else if (f.first() == u"pCuadro") {
        d.kind = Drawn::Frame;
        d.x = f.at(1).toInt();
        d.y = f.at(2).toInt();
        d.x2 = f.at(3).toInt();
        d.y2 = f.at(4).toInt();
        d.sheet = f.at(5).toInt();
    } else {
        d.kind = Drawn::PageBreak;
    }
    return d;
}

// The commands of one preview run of the report, in the order they came.
struct Recorded
{
    QStringList lines; // spool lines, "Cabecera" and "Fin" left out
    std::vector<Drawn> drawn;
};

Recorded record(Session &s)
{
    Recorded r;
    ReportForm f(s);
    f.iOpcion = 1;
    f.bAnexo = true;
    f.sRuc = Ruc;
    f.sPeriodo = QStringLiteral("2001");
    f.sFormulario = QStringLiteral("0935");
    f.sCodReporte = QStringLiteral("TQD003");
    f.setBuilders(declarationBuilders());
    f.setCommandTap([&r](const QString &line) {
        if (line.startsWith(u"pPos|") || line.startsWith(u"pCuadro|") || line == u"pNuevaHoja") {
            r.lines << line;
            r.drawn.push_back(parse(line));
        }
    });
    f.cargaVistaPrevia();
    return r;
}

double toPixels(int twips)
{
    return double(twips) / PagePictures::TwipsPerPixel;
}

// Floor of the preview: the texts and frames of page 1, known beforehand,
// painted straight onto one fresh picture that a bare window shows.
double previewFloor(const Recorded &r)
{
    QElapsedTimer t;
    t.start();
    QImage image(PagePictures::pixelSize(), QImage::Format_RGB32);
    image.fill(PagePictures::Background);
    {
        QPainter painter(&image);
        for (const Drawn &d : r.drawn) {
            if (d.kind == Drawn::PageBreak || d.sheet != 0)
                continue;
            if (d.kind == Drawn::Frame) {
                painter.setPen(QPen(Qt::black, 0));
                painter.drawLine(QPointF(toPixels(d.x), toPixels(d.y)),
                                 QPointF(toPixels(d.x), toPixels(d.y2)));
                painter.drawLine(QPointF(toPixels(d.x2), toPixels(d.y)),
                                 QPointF(toPixels(d.x2), toPixels(d.y2)));
                painter.drawLine(QPointF(toPixels(d.x), toPixels(d.y)),
                                 QPointF(toPixels(d.x2), toPixels(d.y)));
                painter.drawLine(QPointF(toPixels(d.x), toPixels(d.y2)),
                                 QPointF(toPixels(d.x2), toPixels(d.y2)));
            } else if (!d.text.isEmpty()) {
                painter.setFont(ReportFonts::font(ReportFonts::Family, d.size, d.bold));
                painter.setPen(Qt::black);
                const QFontMetricsF metrics(painter.font(), painter.device());
                painter.drawText(QPointF(toPixels(d.x), toPixels(d.y) + metrics.ascent()), d.text);
            }
        }
    }
    QLabel window;
    window.setPixmap(QPixmap::fromImage(image));
    onScreen(window);
    return t.nsecsElapsed() / 1e6;
}

// A print without a window, as the print list's Imprimir button makes it:
// the run, a SPOOL row, the spool file and the PDF.
double print(Session &s)
{
    emptyReportFolder(s);
    QElapsedTimer t;
    t.start();
    {
        frmVPrevia w(s, declarationBuilders());
        setUp(w, 2);
        w.pImprimir();
    }
    return t.nsecsElapsed() / 1e6;
}

// Floor of the print: the same spool lines written to a file and the same
// texts, frames and page breaks drawn on a PDF printer, all known
// beforehand.
double printFloor(const Session &s, const Recorded &r)
{
    emptyReportFolder(s);
    const QString folder = s.gsRutaRpt;
    QElapsedTimer t;
    t.start();
    QFile spool(QDir(folder).filePath(QStringLiteral("floor.PRN")));
    if (!spool.open(QIODevice::WriteOnly))
        qFatal("cannot write the floor's spool file");
    QByteArray bytes = "<!nHojas!>4<!/nHojas!>\r\n<!Color!> &H00FFFFC0&<!/Color!>\r\n"
                       "<!Orientacion!> V<!/Orientacion!>\r\n";
    for (const QString &line : r.lines)
        bytes += line.toLatin1() + "\r\n";
    spool.write(bytes);
    spool.close();

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFullPage(true);
    printer.setOutputFileName(QDir(folder).filePath(QStringLiteral("floor.pdf")));
    QPainter painter(&printer);
    painter.setPen(QPen(Qt::black, 0));
    const double scale = printer.resolution() / 1440.0;
    for (const Drawn &d : r.drawn) {
        switch (d.kind) {
        case Drawn::PageBreak:
            printer.newPage();
            break;
        case Drawn::Frame:
            painter.drawLine(QPointF(d.x * scale, d.y * scale), QPointF(d.x * scale, d.y2 * scale));
            painter.drawLine(QPointF(d.x2 * scale, d.y * scale),
                             QPointF(d.x2 * scale, d.y2 * scale));
            painter.drawLine(QPointF(d.x * scale, d.y * scale), QPointF(d.x2 * scale, d.y * scale));
            painter.drawLine(QPointF(d.x * scale, d.y2 * scale),
                             QPointF(d.x2 * scale, d.y2 * scale));
            break;
        case Drawn::Text: {
            painter.setFont(ReportFonts::font(ReportFonts::Family, d.size, d.bold));
            const QFontMetricsF metrics(painter.font(), &printer);
            painter.drawText(QPointF(d.x * scale, d.y * scale + metrics.ascent()), d.text);
            break;
        }
        }
    }
    painter.end();
    return t.nsecsElapsed() / 1e6;
}

// Resident memory of this process from /proc/self/status, in MB: "VmRSS"
// now, "VmHWM" its peak.
double residentMb(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(qstrlen(key) + 1).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

// Starts the peak over from what is resident now, so that making the
// workspace (the demo database, the supplier rows) is not counted.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// A child: one preview of `pages` pages, its peak memory with page 1 on
// screen and after paging to the last page, counted from the moment the
// workspace was ready.
int peakChild(int pages)
{
    const std::unique_ptr<TestWorkspace> ws = workspace(suppliersFor(pages));
    if (!ws)
        return 1;
    ws->session();
    QTextStream out(stdout);
    out << "before " << residentMb("VmRSS:") << '\n';
    resetPeak();
    frmVPrevia w(ws->session(), declarationBuilders());
    setUp(w, 1);
    onScreen(w);
    out << "pages " << w.form().iTotHojas << '\n';
    out << "first " << residentMb("VmHWM:") << '\n';
    for (int page = 1; page < w.form().iTotHojas; ++page) {
        w.tlbPrevia_ButtonClick(3);
        QCoreApplication::processEvents();
    }
    out << "last " << w.txtPag()->text() << '\n';
    out << "every " << residentMb("VmHWM:") << '\n';
    return 0;
}

struct Peak
{
    int pages = 0;
    double before = 0; // resident with the workspace ready, before the preview
    double first = 0;  // peak with page 1 on screen
    double every = 0;  // peak after paging to the last page
};

Peak peakOf(int pages)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--peak"), QString::number(pages)});
    child.waitForFinished(600000);
    const QString out = QString::fromLatin1(child.readAllStandardOutput());
    const auto value = [&out](const QString &key) {
        const QRegularExpression re(QStringLiteral("^%1 ([\\d.]+)$").arg(key),
                                    QRegularExpression::MultilineOption);
        return re.match(out).captured(1).toDouble();
    };
    return {int(value(QStringLiteral("pages"))), value(QStringLiteral("before")),
            value(QStringLiteral("first")), value(QStringLiteral("every"))};
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == u"--peak")
        return peakChild(args.at(2).toInt());

    const std::unique_ptr<TestWorkspace> short_ = workspace(0);
    const std::unique_ptr<TestWorkspace> long_ = workspace(SuppliersFor200Pages);
    const std::unique_ptr<TestWorkspace> longer = workspace(SuppliersFor300Pages);
    if (!short_ || !long_ || !longer) {
        qCritical("the demo workspaces could not be made");
        return 1;
    }
    Session &s9 = short_->session();
    Session &s200 = long_->session();
    Session &s300 = longer->session();
    int pages9 = 0;
    int pages200 = 0;
    int pages300 = 0;
    previewFirstPage(s9, &pages9);
    previewFirstPage(s200, &pages200);
    previewFirstPage(s300, &pages300);
    if (pages9 != 9 || pages200 != 200 || pages300 != 300) {
        qCritical("the reports have %d, %d and %d pages, not 9, 200 and 300", pages9, pages200,
                  pages300);
        return 1;
    }
    const Recorded recorded = record(s9);

    bench::run({QStringLiteral("preview, first page on screen, 9 pages (demo with annexes)"),
                QStringLiteral("the preview window: run, page 1 painted, shown"),
                [&] { return previewFirstPage(s9); },
                QStringLiteral("page 1's known texts and frames painted, shown in a bare window"),
                [&] { return previewFloor(recorded); }});
    bench::run({QStringLiteral("preview, first page on screen, 200 pages against 9"),
                QStringLiteral("200 pages (annex IV on 192 sheets)"),
                [&] { return previewFirstPage(s200); }, QStringLiteral("9 pages"),
                [&] { return previewFirstPage(s9); }, 2.0});
    bench::run({QStringLiteral("preview, first page on screen, 300 pages against 9"),
                QStringLiteral("300 pages (annex IV on 292 sheets)"),
                [&] { return previewFirstPage(s300); }, QStringLiteral("9 pages"),
                [&] { return previewFirstPage(s9); }, 2.0});
    bench::run({QStringLiteral("print to PDF, 9 pages (demo with annexes)"),
                QStringLiteral("direct print: run, SPOOL row, spool file, PDF"),
                [&] { return print(s9); },
                QStringLiteral("the known spool lines written, the known drawing on a PDF"),
                [&] { return printFloor(s9, recorded); }});
    emptyReportFolder(s9);

    const Peak p9 = peakOf(9);
    const Peak p200 = peakOf(200);
    const Peak p300 = peakOf(300);
    QTextStream out(stdout);
    out << "peak memory of the preview, each in a process of its own (peak resident memory\n"
           "from the moment the workspace is ready)\n";
    for (const Peak &p : {p9, p200, p300}) {
        out << QStringLiteral("  %1 pages: %2 MB before the preview, %3 MB with page 1 on screen, "
                              "%4 MB after paging to the last page\n")
                   .arg(p.pages)
                   .arg(p.before, 0, 'f', 1)
                   .arg(p.first, 0, 'f', 1)
                   .arg(p.every, 0, 'f', 1);
    }
    for (const Peak &p : {p200, p300}) {
        const double firstDifference = (p.first - p.before) - (p9.first - p9.before);
        const double everyDifference = (p.every - p.before) - (p9.every - p9.before);
        out << QStringLiteral("  %1 pages hold %2 MB more with page 1 on screen, %3 MB more after "
                              "paging (target <= 50 MB: %4)\n")
                   .arg(p.pages)
                   .arg(firstDifference, 0, 'f', 1)
                   .arg(everyDifference, 0, 'f', 1)
                   .arg(firstDifference <= 50 && everyDifference <= 50 ? QStringLiteral("met")
                                                                       : QStringLiteral("NOT met"));
    }
    return 0;
}
