// The report of the demo declaration: preview of every sheet and print to a
// PDF, each beside a floor measured in the same run (the bare pictures and
// the bare PDF of the same page count, nothing drawn).
#include "declarationbuilders.h"
#include "reportform.h"
#include "reportprinter.h"
#include "sheetwriter.h"
#include "testworkspace.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int Pages = 9; // five sheets and four annex sheets

// The demo workspace, made in main() once the application exists.
TestWorkspace *g_workspace = nullptr;

TestWorkspace &workspace()
{
    return *g_workspace;
}

void setUp(ReportForm &f)
{
    f.iOpcion = 1;
    f.bAnexo = true;
    f.sRuc = QStringLiteral("20451872363");
    f.sRaSoc = QStringLiteral("CONSTRUCTORA LOS ANDES S.A.C.");
    f.sPeriodo = QStringLiteral("2001");
    f.sFormulario = QStringLiteral("0935");
    f.sCodReporte = QStringLiteral("TQD003");
    const QString folder = workspace().session().gsRutaRpt;
    f.setPrinterFactory([folder] {
        return std::make_unique<ReportPrinter>(ReportPrinter::Output::PdfFile, folder);
    });
}

// Sheets as full as sheet 1 (a title block, a column header and 38 two-amount
// rows, about 430 commands), on the nine pages of a report with annexes: the
// engine's cost per command while the real sheets are still to come.
ReportBuilders fullSheets()
{
    auto sheet = [](int hoja) {
        return [hoja](ReportForm &f) {
            SheetWriter w(f, hoja);
            if (hoja == 0)
                w.cabecera();
            else
                w.nuevaHoja();
            w.filaTitulo(QStringLiteral("1.-  ESTADOS FINANCIEROS"), true, 9);
            w.filaColumnas(QStringLiteral("ACTIVO"));
            for (int row = 0; row < 38; ++row)
                w.filaDosMontos(QStringLiteral("Caja y Bancos"), 300 + row, 400 + row);
        };
    };
    ReportBuilders b;
    b.pHoja1 = sheet(0);
    b.pHoja2 = sheet(1);
    b.pHoja3 = sheet(2);
    b.pHoja4 = sheet(3);
    b.pHoja5 = [sheet](ReportForm &f) {
        f.iUltHoja = 4;
        sheet(4)(f);
    };
    // The run's own page break precedes annex I.
    b.ReporteAnexos1 = [](ReportForm &f) {
        SheetWriter w(f, f.iUltHoja + 1);
        w.filaTitulo(QStringLiteral("ANEXO I"), true, 9);
        for (int row = 0; row < 38; ++row)
            w.filaUnMonto(QStringLiteral("Adición"), 520 + row);
        w.nuevaHoja();
        w.setHoja(f.iUltHoja + 2);
        w.setLinea(SheetWriter::FirstLine);
        w.filaTitulo(QStringLiteral("ANEXO II"), true, 9);
    };
    b.ReporteAnexos = [sheet](ReportForm &f, const QString &key) {
        sheet(f.iUltHoja + (key == u"112" ? 3 : 4))(f);
    };
    return b;
}

void preview(benchmark::State &state, ReportBuilders (*builders)())
{
    Session &s = workspace().session();
    for (auto _ : state) {
        ReportForm f(s);
        setUp(f);
        f.setBuilders(builders());
        f.cargaVistaPrevia();
        benchmark::DoNotOptimize(f.picPrevia().count());
    }
}

void BM_PreviewDeclaration(benchmark::State &state)
{
    preview(state, declarationBuilders);
}

void BM_PreviewFullSheets(benchmark::State &state)
{
    preview(state, fullSheets);
}

// Floor: the nine pale pictures alone, made as the preview makes them.
void BM_PreviewFloor(benchmark::State &state)
{
    for (auto _ : state) {
        PagePictures pictures;
        pictures.ensure(Pages - 1);
        benchmark::DoNotOptimize(pictures.count());
    }
}

void print(benchmark::State &state, ReportBuilders (*builders)())
{
    Session &s = workspace().session();
    ReportForm f(s);
    setUp(f);
    f.setBuilders(builders());
    for (auto _ : state)
        f.pImprimir();
    // Each print leaves its spool file and PDF; keep the folder small.
    QDir rpt(s.gsRutaRpt);
    for (const QString &name : rpt.entryList(QDir::Files))
        rpt.remove(name);
}

void BM_PrintDeclaration(benchmark::State &state)
{
    print(state, declarationBuilders);
}

void BM_PrintFullSheets(benchmark::State &state)
{
    print(state, fullSheets);
}

// Floor: a PDF of nine empty pages.
void BM_PrintFloor(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("floor.pdf"));
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setFullPage(true);
        QPainter painter(&printer);
        for (int i = 1; i < Pages; ++i)
            printer.newPage();
        painter.end();
    }
}

} // namespace

BENCHMARK(BM_PreviewFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewDeclaration)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewFullSheets)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintDeclaration)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintFullSheets)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestWorkspace ws;
    if (!ws.isValid())
        return 1;
    g_workspace = &ws;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
