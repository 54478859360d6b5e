#include "dialogfactory.h"
#include "frm935.h"
#include "gridcheck.h"
#include "modobjetos.h"
#include "nodomiclist.h"
#include "perdidalist.h"
#include "testscreen.h"
#include "testworkspace.h"

#include <QHeaderView>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace {

const QString Ruc = QStringLiteral("20451872363");

} // namespace

// The grids of the declaration form (the expenses with non-domiciled
// beneficiaries and the prior-year losses) on the real form, at its design
// size on a screen of 1280 x 800 and larger, with the demo declaration.
class TestFormGrids : public QObject
{
    Q_OBJECT

  public:
    static void initMain() { useOffscreenScreen(1280, 800); }

  private slots:
    void init();
    void cleanup();
    void gridsFillTheirPage_data();
    void gridsFillTheirPage();

  private:
    // Shows the complementary-information tab's sub-tab `subTab` as a
    // user's clicks do and returns its grid.
    QTableView *showSubTab(int subTab);

    std::unique_ptr<TestWorkspace> m_ws;
    std::unique_ptr<DialogFactory> m_factory;
    std::unique_ptr<ModObjetos> m_objetos;
    std::unique_ptr<Frm935> m_form;
};

void TestFormGrids::init()
{
    m_ws = std::make_unique<TestWorkspace>();
    QVERIFY2(m_ws->isValid(), qPrintable(m_ws->error()));
    Session &s = m_ws->session();
    // A second beneficiary beside the demo's, prior-year losses and box
    // 108, which shows the losses' sub-tab.
    QVERIFY_DB(s.gdbBase.exec(
        "INSERT INTO F935NODOMIC VALUES (?, 6, '2001', '0935', 0, 'TAX ID', 'US-4455667788', "
        "'SOFTWARE CORP', '9249', '1200 MARKET STREET SAN FRANCIS', '12000', '20000', '6000', "
        "'000000')",
        {Ruc}));
    QVERIFY_DB(s.gdbBase.exec(
        "INSERT INTO F935PTCEA VALUES (6, ?, '2001', '0935', '1999', 150000, '000000')", {Ruc}));
    QVERIFY_DB(s.gdbBase.exec(
        "INSERT INTO F935PTCEA VALUES (6, ?, '2001', '0935', '2000', 98765432, '000000')", {Ruc}));
    QVERIFY_DB(s.gdbBase.exec("DELETE FROM DET WHERE doc_id_d = ? AND Casilla = '108'", {Ruc}));
    QVERIFY_DB(s.gdbBase.exec("INSERT INTO DET VALUES (?, 6, '2001', '0935', '108', '5000', "
                              "'01', '000000')",
                              {Ruc}));
    m_factory = std::make_unique<DialogFactory>();
    m_objetos = std::make_unique<ModObjetos>(s, *m_factory);
    s.giOpcion = 1;
    m_form = std::make_unique<Frm935>(s, *m_objetos);
    m_form->setIAccion(1);
    m_form->setSRuc(Ruc);
    m_form->setSRazon(QStringLiteral("CONSTRUCTORA LOS ANDES S.A.C."));
    m_form->setBHistorico(false);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TestFormGrids::cleanup()
{
    m_form.reset();
    m_objetos.reset();
    m_factory.reset();
    m_ws.reset();
}

QTableView *TestFormGrids::showSubTab(int subTab)
{
    const auto click = [](QTabWidget *tabs, int index) {
        QTabBar *bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        QCoreApplication::processEvents();
    };
    click(m_form->tabControl(TabControl::SSTab1), 5);
    click(m_form->tabControl(TabControl::SSTab4), subTab);
    if (m_form->tabControl(TabControl::SSTab4)->currentIndex() != subTab)
        return nullptr;
    return m_form->findChild<QTableView *>(subTab == 3 ? QStringLiteral("grdGastos")
                                                       : QStringLiteral("grdPerdidaTributaria"));
}

void TestFormGrids::gridsFillTheirPage_data()
{
    QTest::addColumn<int>("subTab");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<int>>("hidden");
    QTest::addColumn<int>("width");
    QTest::addRow("expenses at the design size") << 3 << 2 << QList<int>{NoDomicList::CodPais} << 0;
    QTest::addRow("losses at the design size") << 2 << 2 << QList<int>{0, 1, 2, 3} << 0;
    QTest::addRow("expenses on a wider form") << 3 << 2 << QList<int>{NoDomicList::CodPais} << 1600;
    QTest::addRow("losses on a wider form") << 2 << 2 << QList<int>{0, 1, 2, 3} << 1600;
}

void TestFormGrids::gridsFillTheirPage()
{
    QFETCH(int, subTab);
    QFETCH(int, rows);
    QFETCH(QList<int>, hidden);
    QFETCH(int, width);
    // The form's design size fits the screen of 1280 x 800.
    QCOMPARE(m_form->size(), QSize(1240, 750));
    if (width > 0)
        m_form->resize(width, m_form->height());
    QTableView *grid = showSubTab(subTab);
    QVERIFY(grid);
    QTRY_COMPARE(grid->model()->rowCount(), rows);

    // The grid takes its page's width, less the page's margins.
    QWidget *page = grid->parentWidget();
    QVERIFY2(grid->width() >= page->width() - 30,
             qPrintable(QStringLiteral("%1 of %2").arg(grid->width()).arg(page->width())));
    QStringList faults = GridCheck::faults(grid, hidden);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
    // The room beyond what the columns need is shared out among them: the
    // columns fill the grid.
    int total = 0;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        total += grid->isColumnHidden(c) ? 0 : grid->columnWidth(c);
    QCOMPARE(total, grid->viewport()->width());

    // Read again (the sub-tab shown anew), hidden columns stay hidden and
    // the others whole.
    showSubTab(subTab == 3 ? 0 : 3);
    QCOMPARE(showSubTab(subTab), grid);
    faults = GridCheck::faults(grid, hidden);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
}

QTEST_MAIN(TestFormGrids)
#include "tst_formgrids.moc"
