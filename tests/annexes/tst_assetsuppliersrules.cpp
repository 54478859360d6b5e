/*
 * Tests, without a window, the rules behind the supplier list of one asset type. Each test gets a
 * fresh TestWorkspace from init and seeds supplier rows through ReinvestmentFixture. It then calls
 * open, which builds the rules with a callback standing in for the supplier editor, sets sRuc,
 * iAccion, sActivoFijo and bHistorico, and only then calls load(). The assertions read the combo,
 * the grid model and the total texts, the editor calls recorded in m_calls, and the messages kept
 * by the workspace's message sink.
 */
#include "assetsuppliersrules.h"
#include "itemtext.h"
#include "modcombo.h"
#include "reinvestmentfixture.h"
#include "testworkspace.h"

#include <QTest>

using Rules = AssetSuppliersRules;
namespace F = ReinvestmentFixture;

// Both enums are used as QTest data columns, which needs them registered as metatypes.
Q_DECLARE_METATYPE(AssetSuppliersRules::NewRow)
Q_DECLARE_METATYPE(MessageSink::Answer)

namespace {

// One call of the editor callback, holding its five arguments in the order they are passed.
struct EditorCall
{
    int iAccion;
    QString sActivoFijo;
    int nTipDocProv;
    QString sDocProv;
    QString sTipoIngreso;
};

// Combo texts of asset types 01 and 02. They are compared with the sActivoFijo handed to the
// editor and with the combo's current text.
const QString Machines = ItemText::parameter("01", "MAQUINARIA Y EQUIPO                     ");
const QString Buildings = ItemText::parameter("02", "EDIFICACIONES Y OTRAS CONSTRUCCIONES    ");

} // namespace

// The suppliers of one asset type: the count rule of a new row, the list
// and its totals, and what the buttons hand to the supplier editor.
class TestAssetSuppliersRules : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void kindOfNewRow_data();
    void kindOfNewRow();
    void nuevoDecidesTheKind_data();
    void nuevoDecidesTheKind();
    void nuevoWithoutATypeIsRefused();
    void modifyModeFixesTheType();
    void listShowsKnownDocumentTypesOnce();
    void typeWithoutRowsEmptiesTheTotals();
    void modificarHandsTheRowOver_data();
    void modificarHandsTheRowOver();
    void eliminar_data();
    void eliminar();
    void sentCopyIsReadOnly();

  private:
    Rules &open(int iAccion, const QString &activo = QString(), bool historico = false);

    std::unique_ptr<TestWorkspace> m_ws;
    std::unique_ptr<Rules> m_rules;
    QList<EditorCall> m_calls;
};

// The rules are dropped before the workspace is replaced, so rules built on the old workspace's
// session never outlive it. m_calls is cleared so each test sees only its own editor calls.
void TestAssetSuppliersRules::init()
{
    m_rules.reset();
    m_calls.clear();
    m_ws = std::make_unique<TestWorkspace>();
    QVERIFY2(m_ws->isValid(), qPrintable(m_ws->error()));
    QVERIFY(m_ws->session().gdbBase.isOpen());
}

// Each call replaces any earlier rules. The fields are set before load(), so it runs with this
// test's RUC, mode, asset type and history flag.
Rules &TestAssetSuppliersRules::open(int iAccion, const QString &activo, bool historico)
{
    m_rules = std::make_unique<Rules>(m_ws->session(),
                                      [this](int accion, const QString &activoFijo, int tipo,
                                             const QString &doc, const QString &ingreso) {
                                          m_calls.append({accion, activoFijo, tipo, doc, ingreso});
                                      });
    m_rules->sRuc = F::Ruc;
    m_rules->iAccion = iAccion;
    m_rules->sActivoFijo = activo;
    m_rules->bHistorico = historico;
    m_rules->load();
    return *m_rules;
}

// named counts third parties, and own says whether the declarant's own row exists. besides is
// named plus the aggregate row when there is one. Own plus 8 still takes a named supplier, while
// own plus 9 makes the next row the aggregate. Once that aggregate exists too, a new row is
// refused with the own row, but still yields Supplier without it.
void TestAssetSuppliersRules::kindOfNewRow_data()
{
    QTest::addColumn<int>("named");
    QTest::addColumn<bool>("own");
    QTest::addColumn<int>("besides");
    QTest::addColumn<Rules::NewRow>("kind");
    QTest::addRow("no row yet") << 0 << false << 0 << Rules::NewRow::Supplier;
    QTest::addRow("own row and 8 third parties: a named supplier")
        << 8 << true << 8 << Rules::NewRow::Supplier;
    QTest::addRow("own row and 9 third parties: the aggregate row")
        << 9 << true << 9 << Rules::NewRow::OtherSuppliers;
    QTest::addRow("no own row and 9 third parties: a named supplier")
        << 9 << false << 9 << Rules::NewRow::Supplier;
    QTest::addRow("no own row, 9 third parties and the aggregate row: the editor decides")
        << 9 << false << 10 << Rules::NewRow::Supplier;
    QTest::addRow("own row, 9 third parties and the aggregate row: refused")
        << 9 << true << 10 << Rules::NewRow::Refused;
}

void TestAssetSuppliersRules::kindOfNewRow()
{
    QFETCH(int, named);
    QFETCH(bool, own);
    QFETCH(int, besides);
    QTEST(Rules::kindOfNewRow(named, own, besides), "kind");
}

void TestAssetSuppliersRules::nuevoDecidesTheKind_data()
{
    QTest::addColumn<int>("thirdParties");
    QTest::addColumn<bool>("own");
    QTest::addColumn<bool>("aggregate");
    QTest::addColumn<QString>("tipoIngreso"); // "" refused
    // The same cases on real rows. The kind reaches the editor as tipoIngreso "PROV" for a named
    // supplier and "OTRO" for the aggregate; a refused row calls no editor and shows an error
    // instead.
    QTest::addRow("own + 8") << 8 << true << false << "PROV";
    QTest::addRow("own + 9") << 9 << true << false << "OTRO";
    QTest::addRow("none + 9") << 9 << false << false << "PROV";
    QTest::addRow("own + 9 + aggregate") << 9 << true << true << "";
}

void TestAssetSuppliersRules::nuevoDecidesTheKind()
{
    QFETCH(int, thirdParties);
    QFETCH(bool, own);
    QFETCH(bool, aggregate);
    QFETCH(QString, tipoIngreso);
    Session &s = m_ws->session();
    QVERIFY_DB(F::addThirdParties(s, "02", thirdParties));
    if (own)
        QVERIFY_DB(F::addOwnRow(s, "02"));
    if (aggregate)
        QVERIFY_DB(F::addOtherSuppliers(s, "02"));
    // Rows of another asset type and of another declaration do not count.
    QVERIFY_DB(F::addThirdParties(s, "03", 5));
    // If this row counted, the "own + 8" case would have 9 third parties beside its own row and
    // get "OTRO" instead of "PROV".
    F::Row elsewhere;
    elsewhere.codBien = "02";
    elsewhere.ruc = F::OtherRuc;
    elsewhere.docIdProv = F::SupplierRuc;
    QVERIFY_DB(F::add(s, elsewhere));

    Rules &r = open(0);
    // Selecting type 02 is why Buildings is the text that reaches the editor.
    QVERIFY(UbicaCombo(r.cboTipoActivoFijo(), "02", 2));
    r.nuevo();
    if (tipoIngreso.isEmpty()) {
        QVERIFY(m_calls.isEmpty());
        QCOMPARE(m_ws->messages.lastText(), "Ya ingresó el número máximo de proveedores.");
        QCOMPARE(m_ws->messages.shown.last().title, "Detalle de Activos Fijos");
        QCOMPARE(m_ws->messages.shown.last().icon, MessageSink::Icon::Critical);
    } else {
        QCOMPARE(m_calls.size(), 1);
        QCOMPARE(m_calls[0].iAccion, 0);
        QCOMPARE(m_calls[0].sActivoFijo, Buildings);
        // A new row is handed over in mode 0 with no supplier document.
        QCOMPARE(m_calls[0].nTipDocProv, 0);
        QCOMPARE(m_calls[0].sDocProv, QString());
        QCOMPARE(m_calls[0].sTipoIngreso, tipoIngreso);
        QVERIFY(m_ws->messages.shown.isEmpty());
    }
    // Refreshed either way: the benefit total without decimals.
    QCOMPARE(r.txtTotAdqui(), QString::number(thirdParties + (own ? 1 : 0) + (aggregate ? 1 : 0)));
    QVERIFY(!r.txtTotValAdqui().contains(u'.'));
}

void TestAssetSuppliersRules::nuevoWithoutATypeIsRefused()
{
    // With no type chosen, the combo has 6 entries and no selection. Nuevo and Modificar each show
    // the same error and call nothing, while Eliminar stays silent.
    Rules &r = open(0);
    QVERIFY(r.typeListEnabled());
    QCOMPARE(r.cboTipoActivoFijo().currentIndex(), -1);
    QCOMPARE(r.cboTipoActivoFijo().count(), 6);
    r.nuevo();
    r.modificar();
    QVERIFY(m_calls.isEmpty());
    QCOMPARE(m_ws->messages.shown.size(), 2);
    for (const auto &shown : m_ws->messages.shown) {
        QCOMPARE(shown.text, "Debe seleccionar el tipo de activo fijo");
        QCOMPARE(shown.icon, MessageSink::Icon::Critical);
    }
    // Cleared so the check after Eliminar sees only what Eliminar itself shows.
    m_ws->messages.shown.clear();
    r.eliminar();
    QVERIFY(m_ws->messages.shown.isEmpty());
}

void TestAssetSuppliersRules::modifyModeFixesTheType()
{
    Session &s = m_ws->session();
    // Two type 01 rows under different suppliers. Because a is reused, the second row keeps
    // adquisic 2000 and changes only its document, name and benefit amount.
    F::Row a;
    a.codBien = "01";
    a.docIdProv = F::SupplierRuc;
    a.name = "B MAQUINAS";
    a.acogim = "1000";
    a.adquisic = "2000";
    QVERIFY_DB(F::add(s, a));
    a.docIdProv = F::OtherRuc;
    a.name = "A EQUIPOS";
    a.acogim = "500";
    QVERIFY_DB(F::add(s, a));

    // Mode 1 with type 01 fixes the selection and locks the type list.
    Rules &r = open(1, "01");
    QVERIFY(!r.typeListEnabled());
    QCOMPARE(r.cboTipoActivoFijo().currentText(), Machines);
    QCOMPARE(r.codBien(), "01");
    QCOMPARE(r.txtDesActivoFijo(), "MAQUINARIA Y EQUIPO                     ");
    QVERIFY(r.gridEnabled());
    // A EQUIPOS was added second but lists first, and row 0 is current. The benefit total is 1000
    // + 500 = 1,500.00 from acogim; adquisic does not enter it.
    QCOMPARE(r.rowCount(), 2);
    QCOMPARE(r.currentRow(), 0);
    // By name.
    QCOMPARE(r.model()->index(0, ReinvestmentTable::SupplierNomRazon).data().toString(),
             "A EQUIPOS");
    // Choosing a type shows the benefit total with two decimals.
    QCOMPARE(r.txtTotValAdqui(), "1,500.00");
    QCOMPARE(r.txtTotAdqui(), "2");
}

// Three rows under type 03: a type-0 foreign supplier, the aggregate row and a type-9 row. Only
// the first two are listed.
void TestAssetSuppliersRules::listShowsKnownDocumentTypesOnce()
{
    Session &s = m_ws->session();
    F::Row r;
    r.codBien = "03";
    r.tipDocProv = 0;
    r.docIdProv = "DE129274202";
    r.desDocProv = "TAXID";
    r.name = "NORDFAHRZEUG GMBH";
    r.indDomic = 0;
    r.codPais = "9023";
    r.acogim = "20000";
    QVERIFY_DB(F::add(s, r));
    QVERIFY_DB(F::addOtherSuppliers(s, "03"));
    // A document type without an entry in list 044.
    r.tipDocProv = 9;
    // r is reused, so this unlisted row also carries acogim 20000.
    r.docIdProv = "X1";
    r.name = "SIN TIPO";
    QVERIFY_DB(F::add(s, r));

    Rules &rules = open(1, "03");
    // A letter key of list 044 ("A") is no number: type 0 is listed once.
    QCOMPARE(rules.rowCount(), 2);
    // Row 0 takes its document description from list 044 for type 0 and shows its country code as
    // stored.
    QAbstractItemModel *m = rules.model();
    QCOMPARE(m->index(0, ReinvestmentTable::SupplierNomRazon).data().toString(),
             "NORDFAHRZEUG GMBH");
    QCOMPARE(m->index(0, ReinvestmentTable::SupplierDescDoc).data().toString(), "OTROS       ");
    QCOMPARE(m->index(0, ReinvestmentTable::SupplierCodPais).data().toString(), "9023");
    QCOMPARE(m->index(1, ReinvestmentTable::SupplierNomRazon).data().toString(),
             "OTROS PROVEEDORES");
    // 21,000.00 is the foreign supplier's 20,000 plus the aggregate row's 1,000, the same amount
    // modificarHandsTheRowOver sees for it. The type-9 row's 20,000 is not counted.
    QCOMPARE(rules.txtTotValAdqui(), "21,000.00");
    QCOMPARE(rules.txtTotAdqui(), "2");
}

// Switching from a type with rows to type 03, which has none here, turns the grid off and clears
// the current row and both totals. The description still follows the newly chosen type.
void TestAssetSuppliersRules::typeWithoutRowsEmptiesTheTotals()
{
    QVERIFY_DB(F::addThirdParties(m_ws->session(), "02", 2));
    Rules &r = open(0);
    QVERIFY(UbicaCombo(r.cboTipoActivoFijo(), "02", 2));
    QVERIFY(r.gridEnabled());
    QCOMPARE(r.txtTotAdqui(), "2");
    QVERIFY(UbicaCombo(r.cboTipoActivoFijo(), "03", 2));
    QVERIFY(!r.gridEnabled());
    QCOMPARE(r.currentRow(), -1);
    QVERIFY(r.txtTotAdqui().isEmpty());
    QVERIFY(r.txtTotValAdqui().isEmpty());
    QCOMPARE(r.txtDesActivoFijo(), "UNIDADES DE TRANSPORTE                  ");
    // With an empty list Modificar only refreshes.
    r.modificar();
    QVERIFY(m_calls.isEmpty());
    QVERIFY(m_ws->messages.shown.isEmpty());
}

// The aggregate row reaches the editor as document type 0 with its fixed document and "OTRO". A
// named supplier reaches it as type 6 with SupplierRuc and "PROV".
void TestAssetSuppliersRules::modificarHandsTheRowOver_data()
{
    QTest::addColumn<bool>("aggregate");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("doc");
    QTest::addColumn<QString>("ingreso");
    QTest::addRow("the aggregate row") << true << 0 << "999999999999999"
                                       << "OTRO";
    QTest::addRow("a named supplier") << false << 6 << F::SupplierRuc << "PROV";
}

void TestAssetSuppliersRules::modificarHandsTheRowOver()
{
    QFETCH(bool, aggregate);
    Session &s = m_ws->session();
    if (aggregate) {
        QVERIFY_DB(F::addOtherSuppliers(s, "01"));
    } else {
        F::Row a;
        a.codBien = "01";
        a.docIdProv = F::SupplierRuc;
        QVERIFY_DB(F::add(s, a));
    }
    // The asset key carries a trailing space and still selects type 01, as the Machines check
    // shows.
    Rules &r = open(1, "01 ");
    r.modificar();
    // In either case the single row's benefit amount makes the 1,000 total checked last.
    QCOMPARE(m_calls.size(), 1);
    QCOMPARE(m_calls[0].iAccion, 1);
    QCOMPARE(m_calls[0].sActivoFijo, Machines);
    QTEST(m_calls[0].nTipDocProv, "tipo");
    QTEST(m_calls[0].sDocProv, "doc");
    QTEST(m_calls[0].sTipoIngreso, "ingreso");
    // Refreshed afterwards: the benefit total without decimals.
    QCOMPARE(r.txtTotValAdqui(), "1,000");
}

// Yes leaves 2 of the 4 rows, the type 02 row and B SEGUNDO. No leaves all 4.
void TestAssetSuppliersRules::eliminar_data()
{
    QTest::addColumn<MessageSink::Answer>("answer");
    QTest::addColumn<int>("left");
    QTest::addRow("yes removes the current supplier of this type, every description")
        << MessageSink::Answer::Yes << 2;
    QTest::addRow("no removes nothing") << MessageSink::Answer::No << 4;
}

void TestAssetSuppliersRules::eliminar()
{
    Session &s = m_ws->session();
    // Four rows: A PRIMERO twice under type 01 with two descriptions and once under type 02, plus
    // B SEGUNDO under type 01.
    F::Row a;
    a.codBien = "01";
    a.docIdProv = F::SupplierRuc;
    a.name = "A PRIMERO";
    QVERIFY_DB(F::add(s, a));
    // The same supplier under another description, and in another type.
    a.desDocProv = "RUC";
    QVERIFY_DB(F::add(s, a));
    a.codBien = "02";
    QVERIFY_DB(F::add(s, a));
    a.codBien = "01";
    a.docIdProv = F::OtherRuc;
    a.name = "B SEGUNDO";
    QVERIFY_DB(F::add(s, a));

    Rules &r = open(1, "01");
    // Row 0 is A PRIMERO, first by name, so it is the supplier Eliminar targets.
    QCOMPARE(r.currentRow(), 0);
    QFETCH(MessageSink::Answer, answer);
    // The answer is queued before eliminar, so the confirmation it asks for takes this answer from
    // the sink.
    m_ws->messages.answers.enqueue(answer);
    r.eliminar();
    QCOMPARE(m_ws->messages.shown.size(), 1);
    QCOMPARE(m_ws->messages.lastText(),
             "¿Está seguro de eliminar todos los datos de este proveedor?");
    QCOMPARE(m_ws->messages.shown[0].icon, MessageSink::Icon::Question);
    QCOMPARE(m_ws->messages.shown[0].buttons, MessageSink::Buttons::YesNo);
    QCOMPARE(m_ws->messages.shown[0].defaultButton, MessageSink::Answer::Yes);
    QCOMPARE(m_ws->messages.shown[0].title, "Detalle de Activos Fijos");
    QTEST(F::rows(s), "left");
    QCOMPARE(F::rows(s, "cod_bien = '02'"), 1);
    // The grid lists A PRIMERO once per description, so type 01 shows 3 rows before deletion and
    // only B SEGUNDO after Yes. The type 02 row survives either way.
    QCOMPARE(r.rowCount(), answer == MessageSink::Answer::Yes ? 1 : 3);
}

// In a sent copy, Nuevo and Eliminar are disabled, and called anyway they do nothing and show
// nothing. Modificar still hands the row to the editor in mode 1.
void TestAssetSuppliersRules::sentCopyIsReadOnly()
{
    QVERIFY_DB(F::addThirdParties(m_ws->session(), "01", 1));
    Rules &r = open(1, "01", true);
    QVERIFY(!r.nuevoEnabled());
    QVERIFY(!r.eliminarEnabled());
    r.nuevo();
    r.eliminar();
    QVERIFY(m_calls.isEmpty());
    QVERIFY(m_ws->messages.shown.isEmpty());
    QCOMPARE(F::rows(m_ws->session()), 1);
    r.modificar();
    QCOMPARE(m_calls.size(), 1);
    QCOMPARE(m_calls[0].iAccion, 1);
}

QTEST_GUILESS_MAIN(TestAssetSuppliersRules)
#include "tst_assetsuppliersrules.moc"
