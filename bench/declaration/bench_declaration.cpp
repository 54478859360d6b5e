// The declaration form's own work on the demo's full declaration, each
// beside a floor timed alternately with it in the same run:
//
// - the load of the declaration into a form model (no window), beside
//   SQLite reading its header and box rows;
// - a hundred typed amounts, each settling every total that depends on it,
//   beside the arithmetic of the totals alone;
// - one "&Grabar", beside SQLite writing the same rows (header, delete,
//   the same box rows with the same values) through one prepared statement
//   in one transaction;
// - the opening of the form on screen (offscreen) on the declaration with
//   500 reinvestment suppliers, beside the same opening without them.
//
// Runs on a fresh demo workspace in a temporary folder (TMPDIR): on the
// disk, a save's floor is mostly the commit's sync. An argument runs only
// the pairs it names (load, typed, save, open); QV_BENCH_ROUNDS sets the
// rounds of every pair.
#include "amountformat.h"
#include "benchpair.h"
#include "declarationform.h"
#include "designstate.h"
#include "dialogfactory.h"
#include "frm935.h"
#include "modobjetos.h"
#include "testworkspace.h"

#include <QApplication>
#include <QSqlQuery>
#include <QTextStream>
#include <memory>

namespace {

const QString Ruc = QStringLiteral("20451872363");
const QString Name = QStringLiteral("CONSTRUCTORA LOS ANDES S.A.C.");
// A contributor of the floors' own rows, apart from the demo declaration.
const QString FloorRuc = QStringLiteral("20999999991");
constexpr int Suppliers = 500;
constexpr int TypedAmounts = 100;

TestWorkspace *g_workspace = nullptr;

Session &session()
{
    return g_workspace->session();
}

Database &db()
{
    return session().gdbBase;
}

void mustRun(const QString &sql, const QVariantList &params = {})
{
    const DbError e = db().exec(sql, params);
    if (e.isError())
        qFatal("%s: %s", qPrintable(sql), qPrintable(e.description));
}

// The rounds of a pair: QV_BENCH_ROUNDS when set (a profiler wants many),
// else the pair's own.
int rounds(int standard)
{
    const int asked = qEnvironmentVariableIntValue("QV_BENCH_ROUNDS");
    return asked > 0 ? asked : standard;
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

// Load: a new form model and the demo declaration loaded into it.
bench::Pair loadPair()
{
    bench::Pair p;
    p.name = QStringLiteral("load of the demo declaration (form model, no window)");
    p.subjectName = QStringLiteral("a new form model and its load");
    p.subject = [] {
        std::unique_ptr<DeclarationForm> form;
        const double ms = bench::timed([&form] { form = openDeclaration(); });
        form.reset();
        return ms;
    };
    p.floorName = QStringLiteral("SQLite reading its header and box rows");
    p.floor = [] {
        return bench::timed([] {
            int n = 0;
            QSqlQuery h = db().select(
                QStringLiteral("SELECT * FROM CAB WHERE doc_id_d = ? AND Tip_doc_d = 6 AND "
                               "periodo = '2001' AND Formulario = '0935'"),
                {Ruc});
            while (h.next())
                ++n;
            QSqlQuery q = db().select(
                QStringLiteral("SELECT Casilla, i_valor FROM DET WHERE doc_id_d = ? AND "
                               "Tip_doc_d = 6 AND periodo = '2001' AND Formulario = '0935'"),
                {Ruc});
            while (q.next())
                ++n;
            if (n == 0)
                qFatal("the demo declaration has no rows");
        });
    };
    p.rounds = rounds(21);
    return p;
}

// Typed amount: box 300 (cash) typed on the loaded form, a hundred times;
// the assets, the balance totals and what follows them settle each time.
bench::Pair typedAmountPair(DeclarationForm &form, const QList<qint64> &amounts)
{
    bench::Pair p;
    p.name = QStringLiteral("%1 typed amounts (box 300) settling their totals").arg(TypedAmounts);
    p.subjectName = QStringLiteral("the form model's rules");
    p.subject = [&form] {
        BoxModel &m = form.model();
        return bench::timed([&m] {
            for (int i = 0; i < TypedAmounts; ++i)
                m.setText(300, i % 2 ? QStringLiteral("125,000") : QStringLiteral("126,000"));
            if (m.text(330).isEmpty())
                qFatal("box 330 was not computed");
        });
    };
    p.floorName = QStringLiteral("the arithmetic alone: every box added, a dozen totals as text");
    p.floor = [&amounts] {
        return bench::timed([&amounts] {
            qsizetype written = 0;
            for (int i = 0; i < TypedAmounts; ++i) {
                qint64 sum = i;
                QStringList totals;
                for (qsizetype k = 0; k < amounts.size(); ++k) {
                    sum += amounts[k];
                    if (k % (amounts.size() / 12) == 0)
                        totals << QString::number(sum);
                }
                written += totals.size();
            }
            if (written == 0)
                qFatal("no totals");
        });
    };
    p.rounds = rounds(21);
    return p;
}

// The box rows a save writes: the declaration's DET rows but the annex
// dialogs' (520-554, 560-592), as the last save left them.
QList<QVariantList> savedBoxRows()
{
    QList<QVariantList> rows;
    QSqlQuery q = db().select(
        QStringLiteral("SELECT Casilla, i_valor, idcasilla, cNumero FROM DET WHERE doc_id_d = ? "
                       "AND NOT (CAST(CASILLA AS INTEGER) BETWEEN 520 AND 554 OR "
                       "CAST(CASILLA AS INTEGER) BETWEEN 560 AND 592) ORDER BY rowid"),
        {Ruc});
    while (q.next())
        rows.append({q.value(0), q.value(1), q.value(2), q.value(3)});
    return rows;
}

// Save: one "&Grabar" on the loaded demo declaration (checks, completeness,
// header, box rows, further boxes, suppliers and losses in one
// transaction), beside the cheapest honest way to store the same rows.
bench::Pair savePair(DeclarationForm &form, const QList<QVariantList> &rows)
{
    bench::Pair p;
    p.name = QStringLiteral("save, %1 box rows").arg(rows.size());
    p.subjectName = QStringLiteral("one \"&Grabar\" of the loaded demo declaration");
    p.subject = [&form] {
        bool saved = false;
        const double ms = bench::timed([&] { saved = form.CmdGrabar_Click(); });
        if (!saved)
            qFatal("the save failed");
        g_workspace->messages.shown.clear();
        return ms;
    };
    p.floorName = QStringLiteral("SQLite: header, delete, the same rows through one prepared "
                                 "INSERT, one transaction");
    p.floor = [&rows] {
        return bench::timed([&rows] {
            Transaction t(db());
            QSqlQuery header(db().connection());
            header.prepare(QStringLiteral(
                "UPDATE CAB SET fec_pro = ?, bcolibrad = ?, nrocheque = ?, cheque = ?, "
                "efectivo = ?, estado = ?, rectifica = ?, cNumero = ? WHERE doc_id_d = ? AND "
                "Tip_doc_d = 6 AND periodo = '2001' AND Formulario = '0935'"));
            for (const QVariant &v :
                 QVariantList{"20/03/2002", " ", " ", " ", "16519", 0, "0", "123456", FloorRuc})
                header.addBindValue(v);
            if (!header.exec())
                qFatal("floor header");
            QSqlQuery del(db().connection());
            del.prepare(QStringLiteral(
                "DELETE FROM DET WHERE DOC_ID_D = ? AND TIP_DOC_D = 6 AND PERIODO = '2001' AND "
                "FORMULARIO = '0935' AND NOT (CAST(CASILLA AS INTEGER) BETWEEN 520 AND 554 OR "
                "CAST(CASILLA AS INTEGER) BETWEEN 560 AND 592)"));
            del.addBindValue(FloorRuc);
            if (!del.exec())
                qFatal("floor delete");
            QSqlQuery insert(db().connection());
            insert.prepare(
                QStringLiteral("INSERT INTO DET VALUES (?, 6, '2001', '0935', ?, ?, ?, ?)"));
            for (const QVariantList &r : rows) {
                insert.bindValue(0, FloorRuc);
                for (int i = 0; i < 4; ++i)
                    insert.bindValue(i + 1, r[i]);
                if (!insert.exec())
                    qFatal("floor insert");
            }
            if (t.commit().isError())
                qFatal("floor commit");
        });
    };
    p.target = 2;
    p.rounds = rounds(21);
    return p;
}

// 500 suppliers of the demo declaration in F935REPROV: ten of each of fifty
// asset types.
void addSuppliers()
{
    Transaction t(db());
    QSqlQuery q(db().connection());
    q.prepare(QStringLiteral("INSERT INTO F935REPROV VALUES (6, ?, '2001', '0935', ?, 6, ?, "
                             "'REG. UNICO DE CONTRIBUYENTES  ', ?, 1, NULL, '1000', '800', ?)"));
    for (int i = 0; i < Suppliers; ++i) {
        q.addBindValue(Ruc);
        q.addBindValue(QStringLiteral("%1").arg(i / 10 + 1, 2, 10, QLatin1Char('0')));
        q.addBindValue(QStringLiteral("20%1").arg(100000000 + i));
        q.addBindValue(QStringLiteral("PROVEEDOR %1").arg(i));
        q.addBindValue(QStringLiteral("%1").arg(i % 1000, 6, 10, QLatin1Char('0')));
        if (!q.exec())
            qFatal("suppliers");
    }
    if (t.commit().isError())
        qFatal("suppliers commit");
}

// Opening: Frm935 shown on the demo declaration, its load done and the
// event queue drained (the activation included); closing it is not timed.
// Every round starts without working rows of the declaration, so that
// neither side removes the other's.
double openOnScreen(bool withSuppliers)
{
    static bool suppliersStored = false;
    mustRun(QStringLiteral("DELETE FROM TMPF935REPROV WHERE doc_id_d = ?"), {Ruc});
    if (withSuppliers && !suppliersStored)
        addSuppliers();
    if (!withSuppliers && suppliersStored)
        mustRun(QStringLiteral("DELETE FROM F935REPROV WHERE doc_id_d = ?"), {Ruc});
    suppliersStored = withSuppliers;

    DialogFactory factory;
    ModObjetos objetos(session(), factory);
    std::unique_ptr<Frm935> form;
    const double ms = bench::timed([&] {
        session().giOpcion = 1;
        form = std::make_unique<Frm935>(session(), objetos);
        form->setIAccion(1);
        form->setSRuc(Ruc);
        form->setSRazon(Name);
        form->show();
        form->activateWindow();
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    });
    if (!form->loaded() || form->rules().model().text(100).isEmpty())
        qFatal("the form did not load the declaration");
    const int working =
        db().scalar(QStringLiteral("SELECT COUNT(*) FROM TMPF935REPROV WHERE doc_id_d = ?"), {Ruc})
            .toInt();
    if (working != (withSuppliers ? Suppliers : 0))
        qFatal("%d working rows after the load", working);
    form->hide();
    form.reset();
    QCoreApplication::processEvents();
    g_workspace->messages.shown.clear();
    return ms;
}

bench::Pair openPair()
{
    bench::Pair p;
    p.name = QStringLiteral("open the demo declaration on screen with %1 suppliers").arg(Suppliers);
    p.subjectName = QStringLiteral("Frm935 shown, loaded, events drained; %1 suppliers in "
                                   "F935REPROV")
                        .arg(Suppliers);
    p.subject = [] { return openOnScreen(true); };
    p.floorName = QStringLiteral("the same opening without suppliers");
    p.floor = [] { return openOnScreen(false); };
    p.target = 1.5;
    p.rounds = rounds(15);
    return p;
}

QtMessageHandler g_standardHandler = nullptr;

// The offscreen platform says, for every window shown, that it cannot
// size it to its hints: noise between the figures.
void quietPlatform(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text.contains(QLatin1String("propagateSizeHints")))
        return;
    if (g_standardHandler)
        g_standardHandler(type, context, text);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    g_standardHandler = qInstallMessageHandler(quietPlatform);
    QApplication app(argc, argv);
    TestWorkspace workspace;
    if (!workspace.isValid()) {
        fprintf(stderr, "%s\n", qPrintable(workspace.error()));
        return 1;
    }
    g_workspace = &workspace;
    // An argument runs only the pairs it names: load, typed, save, open.
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const auto wanted = [&only](const QString &name) { return name.contains(only); };

    if (wanted(QStringLiteral("load")))
        bench::run(loadPair());

    if (wanted(QStringLiteral("typed"))) {
        auto form = openDeclaration();
        QList<qint64> amounts;
        for (int box : DesignState::saveList())
            amounts << AmountFormat::amount(form->model().text(box));
        bench::run(typedAmountPair(*form, amounts));
    }

    if (wanted(QStringLiteral("save"))) {
        auto form = openDeclaration();
        // One save first, so that the floor writes the rows a save writes.
        if (!form->CmdGrabar_Click())
            qFatal("the first save failed");
        workspace.messages.shown.clear();
        mustRun(QStringLiteral("INSERT OR REPLACE INTO CAB (doc_id_d, Tip_doc_d, periodo, "
                               "Formulario, cNumero) VALUES (?, 6, '2001', '0935', '1')"),
                {FloorRuc});
        const QList<QVariantList> rows = savedBoxRows();
        bench::run(savePair(*form, rows));
    }

    if (wanted(QStringLiteral("open")))
        bench::run(openPair());
    QTextStream(stdout)
        << QStringLiteral("peak memory %1 MB\n").arg(bench::peakMemoryMb(), 0, 'f', 1);
    return 0;
}
