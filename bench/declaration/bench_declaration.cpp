// The declaration form's own work on the demo's full declaration: loading
// it, one typed amount settling every total that depends on it, and one
// save. Each stands beside a floor measured in the same run: SQLite reading
// or writing the same rows with nothing around it, and the arithmetic of
// the totals without the form.
#include "amountformat.h"
#include "declarationform.h"
#include "declarationsave.h"
#include "designstate.h"
#include "testworkspace.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

const QString Ruc = QStringLiteral("20451872363");
const QString Name = QStringLiteral("CONSTRUCTORA LOS ANDES S.A.C.");
// A contributor of the floors' own rows, apart from the demo declaration.
const QString FloorRuc = QStringLiteral("20999999991");

TestWorkspace *g_workspace = nullptr;

Session &session()
{
    return g_workspace->session();
}

std::unique_ptr<DeclarationForm> openDeclaration()
{
    auto form = std::make_unique<DeclarationForm>(session());
    session().giOpcion = 1;
    FormState &st = form->state();
    st.iAccion = 1;
    st.sRuc = Ruc;
    st.sRazon = Name;
    form->setToday([] { return QDate(2002, 3, 20); });
    form->Form_Load();
    return form;
}

// The rows of the demo declaration, as a save leaves them.
QList<QVariantList> declarationRows()
{
    QList<QVariantList> rows;
    QSqlQuery q = session().gdbBase.select(
        QStringLiteral("SELECT Casilla, i_valor, idcasilla, cNumero FROM DET WHERE doc_id_d = ?"),
        {Ruc});
    while (q.next())
        rows.append({q.value(0), q.value(1), q.value(2), q.value(3)});
    return rows;
}

void BM_LoadFloor(benchmark::State &state)
{
    // Reading the declaration's header and box rows.
    for (auto _ : state) {
        int n = 0;
        QSqlQuery h =
            session().gdbBase.select(QStringLiteral("SELECT * FROM CAB WHERE doc_id_d = ?"), {Ruc});
        while (h.next())
            ++n;
        QSqlQuery q = session().gdbBase.select(
            QStringLiteral("SELECT Casilla, i_valor FROM DET WHERE doc_id_d = ? AND "
                           "Tip_doc_d = 6 AND periodo = '2001' AND Formulario = '0935'"),
            {Ruc});
        while (q.next())
            ++n;
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_LoadFloor)->Unit(benchmark::kMillisecond);

void BM_LoadDeclaration(benchmark::State &state)
{
    // A new form model and the load of the demo declaration into it.
    for (auto _ : state) {
        auto form = openDeclaration();
        benchmark::DoNotOptimize(form->model().text(113));
    }
}
BENCHMARK(BM_LoadDeclaration)->Unit(benchmark::kMillisecond);

void BM_ChainFloor(benchmark::State &state)
{
    // The arithmetic of the totals alone: the amounts of every box of the
    // form, read once, added up, and a dozen totals written as text.
    auto form = openDeclaration();
    QList<qint64> amounts;
    for (int box : DesignState::saveList())
        amounts << AmountFormat::amount(form->model().text(box));
    for (auto _ : state) {
        qint64 sum = 0;
        QStringList totals;
        for (qsizetype i = 0; i < amounts.size(); ++i) {
            sum += amounts[i];
            if (i % (amounts.size() / 12) == 0)
                totals << QString::number(sum);
        }
        benchmark::DoNotOptimize(totals);
    }
}
BENCHMARK(BM_ChainFloor)->Unit(benchmark::kMicrosecond);

void BM_TypedAmount(benchmark::State &state)
{
    // Box 300 (cash) typed: the assets, the balance totals, and what
    // follows them settle.
    auto form = openDeclaration();
    BoxModel &m = form->model();
    bool flip = false;
    for (auto _ : state) {
        m.setText(300, flip ? QStringLiteral("125,000") : QStringLiteral("126,000"));
        flip = !flip;
        benchmark::DoNotOptimize(m.text(330));
    }
}
BENCHMARK(BM_TypedAmount)->Unit(benchmark::kMicrosecond);

void BM_SaveFloor(benchmark::State &state)
{
    // The same rows written by SQLite in one transaction: the header
    // rewritten, the box rows deleted and inserted again.
    const QList<QVariantList> rows = declarationRows();
    Database &db = session().gdbBase;
    db.exec(QStringLiteral("INSERT OR REPLACE INTO CAB (doc_id_d, Tip_doc_d, periodo, "
                           "Formulario, cNumero) VALUES (?, 6, '2001', '0935', '1')"),
            {FloorRuc});
    for (auto _ : state) {
        Transaction t(db);
        db.exec(QStringLiteral("UPDATE CAB SET fec_pro = ?, estado = 0 WHERE doc_id_d = ? AND "
                               "Tip_doc_d = 6 AND periodo = '2001' AND Formulario = '0935'"),
                {QStringLiteral("20/03/2002"), FloorRuc});
        db.exec(QStringLiteral("DELETE FROM DET WHERE doc_id_d = ? AND Tip_doc_d = 6 AND "
                               "periodo = '2001' AND Formulario = '0935'"),
                {FloorRuc});
        for (const QVariantList &r : rows)
            db.exec(QStringLiteral("INSERT INTO DET VALUES (?, 6, '2001', '0935', ?, ?, ?, ?)"),
                    {FloorRuc, r[0], r[1], r[2], r[3]});
        t.commit();
    }
    state.counters["rows"] = double(rows.size());
}
BENCHMARK(BM_SaveFloor)->Unit(benchmark::kMillisecond);

void BM_SaveDeclaration(benchmark::State &state)
{
    // One "&Grabar" on the loaded demo declaration: checks, completeness,
    // header, box rows, further boxes, suppliers and losses in one
    // transaction.
    auto form = openDeclaration();
    for (auto _ : state) {
        const bool saved = form->CmdGrabar_Click();
        benchmark::DoNotOptimize(saved);
        g_workspace->messages.shown.clear();
    }
    state.counters["rows"] = double(declarationRows().size());
}
BENCHMARK(BM_SaveDeclaration)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TestWorkspace workspace;
    if (!workspace.isValid()) {
        fprintf(stderr, "%s\n", qPrintable(workspace.error()));
        return 1;
    }
    g_workspace = &workspace;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
