/*
 * Tests the supplier editor rules for one fixed-asset supplier row, each test against a fresh
 * TestWorkspace database. The static Valida function gets an Input and injected Checks, which
 * stand in for document validation, RUC validation and the count of other rows, so the data rows
 * can pin the order of checks 1 to 17 and their messages and focus. The other tests build a live
 * Rules through open(), which sets the public fields and then calls load(). They drive it with
 * chooseOrigin, chooseDomicile, UbicaCombo, setText, keyPress and aceptar. They then read the
 * combo, box and frame state, the messages the workspace collects, the focusRequested signals and
 * the TMPF935REPROV row read back by row().
 */
#include "controlcode.h"
#include "itemtext.h"
#include "modcombo.h"
#include "reinvestmentfixture.h"
#include "suppliereditorrules.h"
#include "testworkspace.h"

#include <QSignalSpy>
#include <QTest>

using Rules = SupplierEditorRules;
namespace F = ReinvestmentFixture;

// QFETCH and QTest::addColumn need Rules::Input registered as a metatype so that a whole input can
// be one data column.
Q_DECLARE_METATYPE(SupplierEditorRules::Input)

namespace {

// Document-type combo entries in ItemText's form, with each name padded to 30 characters.
// validaAsksTheTableOnlyWhenItGetsThere expects Valida to pass the code "06" for this entry.
const QString RucItem = ItemText::documentType(
    "6", QString("REG. UNICO DE CONTRIBUYENTES").leftJustified(30), "11", "5", "1");
const QString DniItem = ItemText::documentType(
    "1", QString("DOC. NACIONAL DE IDENTIDAD").leftJustified(30), "08", "5", "1");
const QString CarnetItem =
    ItemText::documentType("4", QString("CARNET DE EXTRANJERIA").leftJustified(30), "12", "0", "0");
const QString OtherDocItem = ItemText::documentType(
    "0", QString("OTROS TIPOS DE DOCUMENTOS").leftJustified(30), "15", "0", "0");
// The country entry for code "9023". It has a 40-character padded name and is expected to be the
// first entry of cboPaises.
const QString Germany = ItemText::parameter("9023", "ALEMANIA                                ");

// Builds the asset label for codes "01" to "03" in the form lblActivo shows. Any other code gets
// an empty name, because QHash::value returns a default QString.
QString asset(const QString &code)
{
    static const QHash<QString, QString> names{{"01", "MAQUINARIA Y EQUIPO                     "},
                                               {"02", "EDIFICACIONES Y OTRAS CONSTRUCCIONES    "},
                                               {"03", "UNIDADES DE TRANSPORTE                  "}};
    return ItemText::parameter(code, names.value(code));
}

// A complete new third party, domiciled, with a RUC.
Rules::Input thirdParty()
{
    // iAccion 0 is a new row. Check 8 and the supplier limit apply only to it, and iAccion 1 skips
    // them. origin 0 (third party) and domicile 1 make this the domiciled third party that passes
    // every check.
    Rules::Input in;
    in.sTipoIngreso = "PROV";
    in.iAccion = 0;
    in.sRuc = F::Ruc;
    in.origin = 0;
    in.domicile = 1;
    in.documentType = RucItem;
    in.description = QString("REG. UNICO DE CONTRIBUYENTES").leftJustified(30);
    in.number = F::SupplierRuc;
    in.name = "MAQUINARIAS S A";
    // The amounts carry thousands separators, because Valida compares them as numbers after
    // dropping the commas. "1,000" against "800" passes check 17.
    in.acquisition = "1,000";
    in.benefit = "800";
    return in;
}

// The aggregate "OTRO" row. Origin, domicile and the document fields are left at their defaults,
// because Valida skips checks 1 to 11 for this kind.
Rules::Input otherSuppliers()
{
    Rules::Input in;
    in.sTipoIngreso = "OTRO";
    in.sRuc = F::Ruc;
    in.name = "OTROS PROVEEDORES";
    in.acquisition = "5,000";
    in.benefit = "5,000";
    return in;
}

// An empty amount and an amount of 0 share the same message: AcqMissing for checks 13 and 15,
// BenMissing for checks 14 and 16.
const QString AcqMissing = "Debe registrar el monto de Adquisición del Activo Fijo.";
const QString BenMissing = "Debe registrar el monto de Acogimiento del Activo Fijo.";

// One stored supplier row split for comparison. values holds every column but the last, and
// cNumero holds the last column, the control code.
struct Written
{
    QVariantList values;
    QString cNumero;
};

} // namespace

// The supplier editor: its checks, its keys, what it loads and what it
// writes for each kind of row.
class TestSupplierEditorRules : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void valida_data();
    void valida();
    void validaAsksTheTableOnlyWhenItGetsThere();
    void newSupplierStartsWithNothingChosen();
    void assetTypeOneIsBoughtFromThirdParties();
    void declarantFillsItsOwnRow();
    void domicileSwitchAsksForTheTypeAgain();
    void documentTypeSetsDescriptionAndLength_data();
    void documentTypeSetsDescriptionAndLength();
    void keys_data();
    void keys();
    void numberBoxWithoutTypeShowsMessage();
    void numberBoxEnterChecksTheNumber();
    void amountBoxes_data();
    void amountBoxes();
    void writesEachKind_data();
    void writesEachKind();
    void newSupplierEmptiesTheDialogAndStays();
    void otherSuppliersRowClosesAndIsChangedWhenPresent();
    void duplicateRefused_data();
    void duplicateRefused();
    void supplierLimit_data();
    void supplierLimit();
    void changeLoadsAndRewritesTheRow_data();
    void changeLoadsAndRewritesTheRow();
    void changeOfAnAggregateRow();
    void changeKeepsTheStoredDescription();
    void sentCopyWritesNothing();

  private:
    // Creates a new Rules on the workspace session, replacing any earlier one. It sets the inputs
    // that load() reads and returns a reference owned by m_rules, which is valid until the next
    // open() or init(). nTipDocProv and docProv name the stored row to change when iAccion is 1.
    // historico marks a sent copy.
    Rules &open(const QString &activo, int iAccion, const QString &tipoIngreso, int nTipDocProv = 0,
                const QString &docProv = QString(), bool historico = false);
    // Reads back the single TMPF935REPROV row of the declarant with this asset, document type and
    // number.
    Written row(const QString &codBien, int tip, const QString &doc);

    // Rebuilt by init() before each test, so every test starts from the database state
    // TestWorkspace creates.
    std::unique_ptr<TestWorkspace> m_ws;
    // The editor under test, built by open(). Tests that only call Valida leave it null.
    std::unique_ptr<Rules> m_rules;
};

// QtTest calls init() before each test function. The rules are dropped first so that they never
// outlive the workspace session they were built on.
void TestSupplierEditorRules::init()
{
    m_rules.reset();
    m_ws = std::make_unique<TestWorkspace>();
    // QVERIFY2 reports the workspace's own error text if setup failed.
    QVERIFY2(m_ws->isValid(), qPrintable(m_ws->error()));
    QVERIFY(m_ws->session().gdbBase.isOpen());
}

Rules &TestSupplierEditorRules::open(const QString &activo, int iAccion, const QString &tipoIngreso,
                                     int nTipDocProv, const QString &docProv, bool historico)
{
    // The fields below must be set before load(), which uses them to fill the controls. With
    // iAccion 1, for example, load() shows the stored row named by nTipDocProv and sDocProv.
    m_rules = std::make_unique<Rules>(m_ws->session());
    m_rules->sActivoFijo = activo;
    m_rules->sRuc = F::Ruc;
    m_rules->iAccion = iAccion;
    m_rules->bHistorico = historico;
    m_rules->nTipDocProv = nTipDocProv;
    m_rules->sDocProv = docProv;
    m_rules->sTipoIngreso = tipoIngreso;
    m_rules->load();
    return *m_rules;
}

Written TestSupplierEditorRules::row(const QString &codBien, int tip, const QString &doc)
{
    Database &db = m_ws->session().gdbBase;
    // The four conditions cover the row's full key as this test uses it: declarant RUC, asset
    // code, document type and document number.
    const QList<TableRow> rows = db.rows("TMPF935REPROV",
                                         "doc_id_d = ? AND cod_bien = ? AND tip_doc_prov = ? AND "
                                         "doc_id_prov = ?",
                                         {F::Ruc, codBien, tip, doc});
    // Zero or several matches give an empty Written. Its zero-size values then make the caller's
    // size or value comparisons fail.
    if (rows.size() != 1)
        return {};
    const TableRow &r = rows.first();
    Written w;
    // Stops one column short, so the control code is kept out of values, and index 7 of values is
    // the description, 8 the name, 10 the country, 11 the acquisition and 12 the benefit.
    for (int i = 0; i < r.count() - 1; ++i)
        w.values << r.value(i);
    // If the control code is not what CalculaNumeroControl computes, cNumero gets the "mismatch "
    // prefix. That makes it longer than 6 characters, so the callers' size check of 6 fails.
    w.cNumero = r.value(r.count() - 1).toString();
    // The control code is computed over the row as written.
    if (CalculaNumeroControl(r, 8) != w.cNumero)
        w.cNumero = "mismatch " + w.cNumero;
    return w;
}

// Each row starts from a complete third party or from otherSuppliers and breaks one thing, so the
// expected check number shows which rule fires first.
void TestSupplierEditorRules::valida_data()
{
    QTest::addColumn<Rules::Input>("input");
    QTest::addColumn<bool>("documentValid");
    QTest::addColumn<bool>("rucValid");
    QTest::addColumn<int>("otherRows");
    QTest::addColumn<int>("check");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("focus");

    // Defaults for the add helper: no focus (-1), both validators accept, and no other rows. A row
    // overrides only what its case needs.
    const auto add = [](const char *name, Rules::Input in, int check, const QString &message,
                        int focus = -1, bool documentValid = true, bool rucValid = true,
                        int otherRows = 0) {
        QTest::addRow("%s", name) << in << documentValid << rucValid << otherRows << check
                                  << message << focus;
    };
    Rules::Input in = thirdParty();
    add("a complete third party passes", in, 0, QString());

    in = thirdParty();
    // Origin is removed together with the acquisition. Check 1 must come out, not check 13, which
    // proves the choices are checked before the amounts.
    in.origin = -1;
    in.acquisition.clear();
    add("1 no origin, before the amounts", in, 1, "Debe elegir el origen de la Adquisición");
    in = thirdParty();
    in.domicile = -1;
    add("2 no domicile", in, 2, "Debe elegir la condición de domicilio.");
    in = thirdParty();
    in.domicile = 0;
    add("3 not domiciled without a country", in, 3, "Debe elegir el país de domicilio.");
    // The same not-domiciled input now passes, so the country is the only thing check 3 needs.
    in.country = Germany;
    add("3 not domiciled with a country passes", in, 0, QString());
    in = thirdParty();
    in.documentType.clear();
    add("4 no document type", in, 4, "Debe elegir el tipo de documento.");
    in = thirdParty();
    in.description.clear();
    add("5 no description", in, 5, "Debe registrar la descripción del documento.");
    in = thirdParty();
    in.number.clear();
    add("6 no number", in, 6, "Debe registrar el número de documento.");
    in = thirdParty();
    in.name.clear();
    add("7 no name", in, 7, "Debe registrar el nombre o razón social.");
    // Three blanks count as a name. Check 7 tests for emptiness without trimming.
    in.name = "   ";
    add("7 a name of blanks is not empty", in, 0, QString());

    in = thirdParty();
    in.number = F::Ruc;
    add("8 a new third party with the declarant's RUC", in, 8,
        "Debe ingresar un número de RUC distinto al del declarante.");
    // With origin 1 the declarant's own RUC is allowed, and ten other rows do not refuse it
    // either.
    in.origin = 1;
    add("8 the declarant's own row has its RUC", in, 0, QString(), -1, true, true, 10);
    in = thirdParty();
    in.number = F::Ruc;
    // In a change (iAccion 1) the declarant's RUC is not refused, because check 8 runs only for a
    // new row.
    in.iAccion = 1;
    add("8 only a new row is checked", in, 0, QString());

    in = thirdParty();
    // These two rows reuse one input. The document validator refusing gives check 9. Then, with
    // the document accepted and the RUC validator refusing, the result is check 10.
    add("9 a number the document type refuses", in, 9, "Número de documento inválido.", -1, false);
    add("10 a RUC with a wrong check digit", in, 10, "Número de RUC inválido.", -1, true, false);
    // With a DNI entry, a RUC validator that refuses is ignored and the input passes, so check 10
    // applies only to the RUC document type.
    in.documentType = DniItem;
    in.number = "40506070";
    add("10 only a RUC is checked as a RUC", in, 0, QString(), -1, true, false);

    in = thirdParty();
    // The reserved number of the aggregate row, fifteen nines, is refused with the "00" type
    // (OtherDocItem) but accepted with the carnet type.
    in.documentType = OtherDocItem;
    in.description = "TAXID";
    in.number = "999999999999999";
    add("11 the aggregate row's number with document type 00", in, 11,
        "Número de Documento reservado para OTROS PROVEEDORES (Total).");
    in.documentType = CarnetItem;
    add("11 the same number with another type passes", in, 0, QString());

    in = thirdParty();
    // The count injected through otherRows decides check 12. Ten refuses and nine accepts, so a
    // new third party may be the tenth row but not the eleventh.
    add("12 ten rows besides the own row refuse a third party", in, 12,
        "Ya ingresó los 10 principales proveedores.", -1, true, true, 10);
    add("12 nine rows accept a third party", in, 0, QString(), -1, true, true, 9);
    in.iAccion = 1;
    add("12 a change is not counted", in, 0, QString(), -1, true, true, 10);
    in = thirdParty();
    // The declarant's own row, with origin 1 and its RUC, is exempt from the limit of ten.
    in.origin = 1;
    in.number = F::Ruc;
    add("12 the own row is accepted at ten rows", in, 0, QString(), -1, true, true, 10);

    in = otherSuppliers();
    // Both validators refuse here, yet the aggregate row passes, because checks 1 to 11 are
    // skipped for it. Check 12 still counts it at ten other rows.
    add("other suppliers skip checks 1 to 11", in, 0, QString(), -1, false, false);
    add("12 other suppliers at ten rows", in, 12, "Ya ingresó los 10 principales proveedores.", -1,
        true, true, 10);
    in.iAccion = 1;
    add("12 a change of the other suppliers is not counted", in, 0, QString(), -1, true, true, 10);

    in = thirdParty();
    // The amount checks also set focus on the amount box that has to be fixed, unlike the earlier
    // checks, which leave it at -1.
    in.acquisition.clear();
    add("13 no acquisition", in, 13, AcqMissing, Rules::TxtTotAdquisic);
    in = otherSuppliers();
    in.benefit.clear();
    add("14 no benefit", in, 14, BenMissing, Rules::TxtTotAcogim);
    in = thirdParty();
    in.acquisition = "0";
    add("15 an acquisition of 0", in, 15, AcqMissing, Rules::TxtTotAdquisic);
    in = thirdParty();
    in.benefit = "0";
    add("16 a benefit of 0", in, 16, BenMissing, Rules::TxtTotAcogim);
    in = thirdParty();
    // Separators are dropped and the amounts compared as numbers: 1001 > 1000 gives check 17.
    // After that, "1000" against "1,000" is equal and passes, and so are 1,234,567 and 1234567.
    in.acquisition = "1,000";
    in.benefit = "1,001";
    add("17 a benefit one above the acquisition", in, 17,
        "El Monto de Acogimiento no puede ser mayor al monto de Adquisición.", Rules::TxtTotAcogim);
    in.benefit = "1000";
    add("17 equal amounts pass, separators ignored", in, 0, QString());
    in.acquisition = "1,234,567";
    in.benefit = "1234567";
    add("17 large amounts compare as numbers", in, 0, QString());
}

void TestSupplierEditorRules::valida()
{
    QFETCH(Rules::Input, input);
    QFETCH(bool, documentValid);
    QFETCH(bool, rucValid);
    QFETCH(int, otherRows);
    Rules::Checks checks;
    // The lambdas capture the fetched values by reference. Valida calls them only during this
    // function, while the locals still exist.
    checks.validaDocumento = [&](const QString &, const QString &) { return documentValid; };
    checks.validaRuc = [&](const QString &) { return rucValid; };
    checks.otherRows = [&] { return std::optional<int>(otherRows); };
    const Rules::Finding f = Rules::Valida(input, checks);
    QTEST(f.check, "check");
    QTEST(f.message, "message");
    QTEST(f.focus, "focus");
}

// Shows that Valida calls otherRows only after checks 1 to 11 pass, and that it counts the calls.
void TestSupplierEditorRules::validaAsksTheTableOnlyWhenItGetsThere()
{
    int asked = 0;
    Rules::Checks checks;
    // This validator accepts only the code "06" with the supplier RUC. Check 9 therefore passes
    // only if Valida derives "06" from the RucItem entry.
    checks.validaDocumento = [](const QString &code, const QString &number) {
        return code == u"06" && number == F::SupplierRuc;
    };
    checks.validaRuc = [](const QString &) { return true; };
    checks.otherRows = [&] {
        ++asked;
        return std::optional<int>(0);
    };
    Rules::Input in = thirdParty();
    in.name.clear();
    // A missing name stops Valida at check 7, before the row count is asked for. A complete input
    // then asks exactly once.
    QCOMPARE(Rules::Valida(in, checks).check, 7);
    QCOMPARE(asked, 0);
    QCOMPARE(Rules::Valida(thirdParty(), checks).check, 0);
    QCOMPARE(asked, 1);
    // A count that cannot be read stops the save without a message of its
    // own (the read error is shown instead).
    checks.otherRows = [] { return std::optional<int>(); };
    // An empty optional makes Valida return check -1 with no message and the default focus.
    const Rules::Finding f = Rules::Valida(thirdParty(), checks);
    QCOMPARE(f.check, -1);
    QVERIFY(f.message.isEmpty());
}

// A new third-party supplier for asset 02 starts with origin and domicile unset and no document
// types listed. The number, name and description boxes are locked until choices are made. The
// number box allows 15 characters.
void TestSupplierEditorRules::newSupplierStartsWithNothingChosen()
{
    Rules &r = open(asset("02"), 0, "PROV");
    QCOMPARE(r.origin(), -1);
    QCOMPARE(r.domicile(), -1);
    QCOMPARE(r.cboTipDocProv().count(), 0);
    QVERIFY(r.box(Rules::TxtNumDocProv).locked);
    QVERIFY(r.box(Rules::TxtNomRazonProv).locked);
    QVERIFY(r.box(Rules::TxtDescDocProv).locked);
    QCOMPARE(r.box(Rules::TxtNumDocProv).maxLength, 15);
    QVERIFY(r.controlEnabled(Rules::OptDeclarante));
    QVERIFY(r.aceptarEnabled());
    QCOMPARE(r.lblActivo(), asset("02"));
    // Countries by name, never the home country.
    const QStringList countries = r.cboPaises().items();
    // Germany is first and there are ten countries in all. No entry starts with "9589".
    QCOMPARE(countries.first(), Germany);
    QCOMPARE(countries.size(), 10);
    for (const QString &item : countries)
        QVERIFY(!item.startsWith("9589"));
    // No country is chosen at the start.
    QCOMPARE(r.cboPaises().currentIndex(), -1);
}

// Asset 01 forces origin 0 and disables both the origin frame and the declarant option. Domicile
// is still left unchosen.
void TestSupplierEditorRules::assetTypeOneIsBoughtFromThirdParties()
{
    Rules &r = open(asset("01"), 0, "PROV");
    QCOMPARE(r.origin(), 0);
    QVERIFY(!r.frameEnabled(Rules::FraOrigenAdqui));
    QVERIFY(!r.controlEnabled(Rules::OptDeclarante));
    QVERIFY(r.frameEnabled(Rules::FraCondicDomicilio));
    QVERIFY(!r.box(Rules::TxtNumDocProv).locked);
    QVERIFY(!r.box(Rules::TxtNomRazonProv).locked);
    // The country frame and the not-domiciled document types, nothing chosen.
    QCOMPARE(r.domicile(), -1);
    // With domicile still unset, asset 01 already shows the country frame and the three
    // not-domiciled document types. Asset 02, in the test above, shows none.
    QVERIFY(r.frameVisible(Rules::FraNoDomic));
    QStringList codes;
    for (const QString &item : r.cboTipDocProv().items())
        codes << ItemText::documentCode(item);
    // In the list's own order (characters 56-57 of each entry).
    QCOMPARE(codes, QStringList({"04", "07", "00"}));
}

// Choosing origin 1 emits changed and fills the declarant's own row: domiciled, type "06", the RUC
// description greyed, the declarant's RUC and name. The identity frame is disabled and the amounts
// stay editable.
void TestSupplierEditorRules::declarantFillsItsOwnRow()
{
    Rules &r = open(asset("02"), 0, "PROV");
    QSignalSpy changed(&r, &Rules::changed);
    r.chooseOrigin(1);
    QVERIFY(changed.count() > 0);
    QCOMPARE(r.origin(), 1);
    QCOMPARE(r.domicile(), 1);
    QVERIFY(!r.frameEnabled(Rules::FraCondicDomicilio));
    QVERIFY(!r.frameVisible(Rules::FraNoDomic));
    QCOMPARE(ItemText::documentCode(r.cboTipDocProv().currentText()), "06");
    QCOMPARE(r.box(Rules::TxtDescDocProv).text, F::RucDescription);
    QVERIFY(r.box(Rules::TxtDescDocProv).grey);
    QCOMPARE(r.box(Rules::TxtNumDocProv).text, F::Ruc);
    QCOMPARE(r.box(Rules::TxtNomRazonProv).text, F::RucName);
    QVERIFY(!r.frameEnabled(Rules::FraIdProveedor));
    QVERIFY(!r.controlEnabled(Rules::TxtNumDocProv));
    QVERIFY(r.controlEnabled(Rules::TxtTotAdquisic));

    // Back to a third party: everything asked again.
    r.chooseOrigin(0);
    QCOMPARE(r.domicile(), -1);
    QVERIFY(r.frameEnabled(Rules::FraIdProveedor));
    QVERIFY(r.frameEnabled(Rules::FraCondicDomicilio));
    QCOMPARE(r.cboTipDocProv().currentIndex(), -1);
    QVERIFY(r.box(Rules::TxtNumDocProv).text.isEmpty());
    QVERIFY(r.box(Rules::TxtNomRazonProv).text.isEmpty());
    QVERIFY(r.box(Rules::TxtDescDocProv).text.isEmpty());
}

// Switching from not domiciled to domiciled hides the country frame and loads the four domiciled
// document types with none chosen. It clears the type's description but keeps the typed number and
// name and the chosen country.
void TestSupplierEditorRules::domicileSwitchAsksForTheTypeAgain()
{
    Rules &r = open(asset("02"), 0, "PROV");
    r.chooseOrigin(0);
    r.chooseDomicile(0);
    // UbicaCombo looks for an entry with the given key and key width (4 for countries, 2 for
    // document types). QVERIFY fails the test if no entry matches.
    QVERIFY(UbicaCombo(r.cboPaises(), "9023", 4));
    // The country description box holds the name at 30 characters: "ALEMANIA" plus 22 blanks. The
    // combo entry pads the name to 40.
    QCOMPARE(r.box(Rules::TxtDescPais).text, "ALEMANIA" + QString(22, u' '));
    QVERIFY(UbicaCombo(r.cboTipDocProv(), "04", 2));
    r.setText(Rules::TxtNumDocProv, "X123");
    r.setText(Rules::TxtNomRazonProv, "ACME");

    r.chooseDomicile(1);
    QVERIFY(!r.frameVisible(Rules::FraNoDomic));
    QCOMPARE(r.cboTipDocProv().currentIndex(), -1);
    QCOMPARE(r.cboTipDocProv().count(), 4);
    QVERIFY(r.box(Rules::TxtDescDocProv).text.isEmpty());
    QCOMPARE(r.box(Rules::TxtNumDocProv).text, "X123");
    QCOMPARE(r.box(Rules::TxtNomRazonProv).text, "ACME");
    QCOMPARE(r.cboPaises().currentText(), Germany);
}

// For each document type: the description it puts in the box, whether that box is locked, and the
// number's maximum length. For example, RUC gives 11, passport 12, and "00" gives 15 with a blank,
// editable description.
void TestSupplierEditorRules::documentTypeSetsDescriptionAndLength_data()
{
    QTest::addColumn<int>("domicile");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<int>("maxLength");
    QTest::addRow("RUC: its padded long name, 11 digits")
        << 1 << "06" << F::RucDescription << true << 11;
    QTest::addRow("passport, not domiciled")
        << 0 << "07" << QString("PASAPORTE").leftJustified(30) << true << 12;
    QTest::addRow("other documents: described by the user") << 0 << "00"
                                                            << "" << false << 15;
}

void TestSupplierEditorRules::documentTypeSetsDescriptionAndLength()
{
    QFETCH(int, domicile);
    QFETCH(QString, code);
    Rules &r = open(asset("02"), 0, "PROV");
    r.chooseOrigin(0);
    r.chooseDomicile(domicile);
    // A description typed before the type is chosen is replaced, even for "00", where the box
    // becomes empty.
    r.setText(Rules::TxtDescDocProv, "LEFT OVER");
    QVERIFY(UbicaCombo(r.cboTipDocProv(), code, 2));
    QTEST(r.box(Rules::TxtDescDocProv).text, "description");
    QTEST(r.box(Rules::TxtDescDocProv).locked, "locked");
    // A greyed description box is always a locked one, and an editable one is not grey.
    QCOMPARE(r.box(Rules::TxtDescDocProv).grey, r.box(Rules::TxtDescDocProv).locked);
    QTEST(r.box(Rules::TxtNumDocProv).maxLength, "maxLength");
}

// Keys are given as character codes. result is the code the editor lets through, where 0 means the
// key is swallowed, and tab says whether focus moves on.
void TestSupplierEditorRules::keys_data()
{
    QTest::addColumn<int>("control");
    QTest::addColumn<QString>("type"); // document type chosen ("" none)
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("tab");
    // 13 is Enter and 8 is Backspace, as the number-box and amount-box rows use them.
    const int enter = 13, backspace = 8;
    QTest::addRow("Enter in an option moves on")
        << int(Rules::OptTerceros) << "" << enter << 0 << true;
    QTest::addRow("Enter in the country list moves on")
        << int(Rules::CboPaises) << "" << enter << 0 << true;
    QTest::addRow("description: lower case typed upper case")
        << int(Rules::TxtDescDocProv) << "00" << int('t') << int('T') << false;
    QTest::addRow("description: no blank")
        << int(Rules::TxtDescDocProv) << "00" << int(' ') << 0 << false;
    QTest::addRow("description: Enter moves on and types nothing")
        << int(Rules::TxtDescDocProv) << "00" << enter << 0 << true;
    QTest::addRow("name: a blank passes")
        << int(Rules::TxtNomRazonProv) << "" << int(' ') << int(' ') << false;
    QTest::addRow("name: an accented letter becomes plain")
        << int(Rules::TxtNomRazonProv) << "" << 0xF1 << int('N') << false;
    QTest::addRow("name: a full stop is dropped")
        << int(Rules::TxtNomRazonProv) << "" << int('.') << 0 << false;
    QTest::addRow("amount: a digit")
        << int(Rules::TxtTotAdquisic) << "" << int('7') << int('7') << false;
    QTest::addRow("amount: a comma is dropped")
        << int(Rules::TxtTotAcogim) << "" << int(',') << 0 << false;
    QTest::addRow("amount: Backspace")
        << int(Rules::TxtTotAcogim) << "" << backspace << backspace << false;
    QTest::addRow("amount: Enter moves on")
        << int(Rules::TxtTotAdquisic) << "" << enter << 0 << true;
    QTest::addRow("number of a digits-only type: a letter is dropped")
        << int(Rules::TxtNumDocProv) << "01" << int('a') << 0 << false;
    QTest::addRow("number of a digits-only type: a digit")
        << int(Rules::TxtNumDocProv) << "01" << int('4') << int('4') << false;
    QTest::addRow("number of another type: a letter typed upper case")
        << int(Rules::TxtNumDocProv) << "04" << int('x') << int('X') << false;
    QTest::addRow("number of another type: no hyphen")
        << int(Rules::TxtNumDocProv) << "04" << int('-') << 0 << false;
}

// Every key case runs on a domiciled third party for asset 02. A document type is chosen only when
// the row names one, as the number box's rules depend on it.
void TestSupplierEditorRules::keys()
{
    QFETCH(int, control);
    QFETCH(QString, type);
    QFETCH(int, key);
    Rules &r = open(asset("02"), 0, "PROV");
    r.chooseOrigin(0);
    r.chooseDomicile(1);
    if (!type.isEmpty())
        QVERIFY(UbicaCombo(r.cboTipDocProv(), type, 2));
    const Rules::Key result = r.keyPress(Rules::Control(control), key);
    QTEST(result.keyAscii, "result");
    QTEST(result.tab, "tab");
    // None of these keys may show a message.
    QVERIFY(m_ws->messages.shown.isEmpty());
}

// Before a type is chosen, every key in the number box, including Backspace and Enter, is
// swallowed. Each key shows one message under the editor's caption and asks for focus on the type
// combo.
void TestSupplierEditorRules::numberBoxWithoutTypeShowsMessage()
{
    Rules &r = open(asset("02"), 0, "PROV");
    QSignalSpy focus(&r, &Rules::focusRequested);
    for (int key : {int('1'), 8, 13}) {
        // The messages and the spy are cleared on each pass, so every key is checked for exactly
        // one message and one focus request.
        m_ws->messages.shown.clear();
        focus.clear();
        const Rules::Key result = r.keyPress(Rules::TxtNumDocProv, key);
        QCOMPARE(result.keyAscii, 0);
        QVERIFY(!result.tab);
        QCOMPARE(m_ws->messages.shown.size(), 1);
        QCOMPARE(m_ws->messages.lastText(), "Debe seleccionar primero el tipo de documento.");
        QCOMPARE(m_ws->messages.shown.last().title, Rules::caption());
        QCOMPARE(focus.size(), 1);
        QCOMPARE(focus.first().first().toInt(), int(Rules::CboTipDocProv));
    }
}

// With type "01", Enter on a seven-digit number shows an error, does not tab and sends focus back
// to the number box. An eight-digit number tabs on with no message.
void TestSupplierEditorRules::numberBoxEnterChecksTheNumber()
{
    Rules &r = open(asset("02"), 0, "PROV");
    r.chooseOrigin(0);
    r.chooseDomicile(1);
    QVERIFY(UbicaCombo(r.cboTipDocProv(), "01", 2));
    QSignalSpy focus(&r, &Rules::focusRequested);
    r.setText(Rules::TxtNumDocProv, "1234567");
    Rules::Key result = r.keyPress(Rules::TxtNumDocProv, 13);
    QCOMPARE(result.keyAscii, 0);
    QVERIFY(!result.tab);
    QCOMPARE(m_ws->messages.lastText(),
             "El número de documento no es válido para el tipo de documento seleccionado.");
    QCOMPARE(focus.size(), 1);
    QCOMPARE(focus.first().first().toInt(), int(Rules::TxtNumDocProv));

    m_ws->messages.shown.clear();
    r.setText(Rules::TxtNumDocProv, "12345678");
    result = r.keyPress(Rules::TxtNumDocProv, 13);
    QCOMPARE(result.keyAscii, 0);
    QVERIFY(result.tab);
    QVERIFY(m_ws->messages.shown.isEmpty());
}

// An amount box loses its separators when entered, an entered "0" shows as empty, and leaving the
// box puts the separators back. For example, "999999999999" leaves as "999,999,999,999", which is
// 15 characters, more than the typing limit of 12.
void TestSupplierEditorRules::amountBoxes_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("editing");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");
    QTest::addRow("separators go while editing") << "1,234,567"
                                                 << "1234567"
                                                 << "1234567"
                                                 << "1,234,567";
    QTest::addRow("a zero is empty while editing, 0 after") << "0"
                                                            << ""
                                                            << "0"
                                                            << "0";
    QTest::addRow("an empty box stays empty") << ""
                                              << ""
                                              << ""
                                              << "";
    QTest::addRow("twelve digits show whole with separators") << ""
                                                              << ""
                                                              << "999999999999"
                                                              << "999,999,999,999";
}

// Both amount boxes get the same enter and leave handling, checked one after the other on a fresh
// aggregate-row editor.
void TestSupplierEditorRules::amountBoxes()
{
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    Rules &r = open(asset("02"), 0, "OTRO");
    for (Rules::Control c : {Rules::TxtTotAdquisic, Rules::TxtTotAcogim}) {
        r.setText(c, shown);
        r.enterAmount(c);
        QTEST(r.box(c).text, "editing");
        QCOMPARE(r.box(c).maxLength, 12);
        r.setText(c, typed);
        r.leaveAmount(c);
        QTEST(r.box(c).text, "left");
        // The limit is for typing; the formatted text is kept whole.
        QCOMPARE(r.box(c).maxLength, 12);
    }
}

// The expected stored columns in order: the five key values, then document type, number,
// description, name, domicile, country, acquisition and benefit. There is no country (an invalid
// QVariant) when domiciled, and the amounts are always stored without separators.
void TestSupplierEditorRules::writesEachKind_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("tip");
    QTest::addColumn<QString>("doc");
    QTest::addColumn<QVariantList>("values");
    // The first five stored values for the given asset, shared by every row. The fixed values are
    // taken as they stand.
    const auto key = [](const QString &bien) {
        return QVariantList{6, F::Ruc, "2001", "0935", bien};
    };
    QTest::addRow("third party, domiciled, no country")
        << "domiciled" << 6 << F::SupplierRuc
        << (key("02") << 6 << F::SupplierRuc << F::RucDescription << "MAQUINARIAS SA" << 1
                      << QVariant() << "45000"
                      << "40000");
    QTest::addRow("third party, not domiciled, with its country")
        << "abroad" << 7 << "P1234567"
        << (key("02") << 7 << "P1234567" << QString("PASAPORTE").leftJustified(30) << "NORD GMBH"
                      << 0 << "9023"
                      << "25000"
                      << "20000");
    QTest::addRow("other document, typed description") << "other document" << 0 << "DE129274202"
                                                       << (key("02") << 0 << "DE129274202"
                                                                     << "TAXID"
                                                                     << "NORD GMBH" << 0 << "9105"
                                                                     << "1500"
                                                                     << "1500");
    QTest::addRow("the declarant's own row")
        << "declarant" << 6 << F::Ruc
        << (key("02") << 6 << F::Ruc << F::RucDescription << F::RucName << 1 << QVariant() << "7000"
                      << "1");
    // The aggregate row is stored with type 0, the reserved number of fifteen nines, the fixed
    // description and name, and domicile 9.
    QTest::addRow("the other suppliers")
        << "aggregate" << 0 << "999999999999999"
        << (key("02") << 0 << "999999999999999"
                      << "OTROS DOCUMENTOS"
                      << "OTROS PROVEEDORES" << 9 << QVariant() << "12345678"
                      << "12000000");
}

// Builds each kind of supplier through the editor, saves it and compares the stored row column by
// column. The amounts mix forms with and without separators: "20,000" must be stored as "20000"
// and "25000" kept as it is.
void TestSupplierEditorRules::writesEachKind()
{
    QFETCH(QString, kind);
    QFETCH(int, tip);
    QFETCH(QString, doc);
    QFETCH(QVariantList, values);
    Rules &r = open(asset("02"), 0, kind == u"aggregate" ? "OTRO" : "PROV");
    QString acq = "45,000", ben = "40,000";
    if (kind == u"domiciled") {
        r.chooseOrigin(0);
        r.chooseDomicile(1);
        QVERIFY(UbicaCombo(r.cboTipDocProv(), "06", 2));
        r.setText(Rules::TxtNumDocProv, F::SupplierRuc);
        r.setText(Rules::TxtNomRazonProv, "MAQUINARIAS SA");
    } else if (kind == u"abroad") {
        r.chooseOrigin(0);
        r.chooseDomicile(0);
        QVERIFY(UbicaCombo(r.cboPaises(), "9023", 4));
        QVERIFY(UbicaCombo(r.cboTipDocProv(), "07", 2));
        r.setText(Rules::TxtNumDocProv, "P1234567");
        r.setText(Rules::TxtNomRazonProv, "NORD GMBH");
        acq = "25000";
        ben = "20,000";
    } else if (kind == u"other document") {
        r.chooseOrigin(0);
        r.chooseDomicile(0);
        QVERIFY(UbicaCombo(r.cboPaises(), "9105", 4));
        QVERIFY(UbicaCombo(r.cboTipDocProv(), "00", 2));
        r.setText(Rules::TxtDescDocProv, "TAXID");
        r.setText(Rules::TxtNumDocProv, "DE129274202");
        r.setText(Rules::TxtNomRazonProv, "NORD GMBH");
        acq = "1,500";
        ben = "1500";
    } else if (kind == u"declarant") {
        r.chooseOrigin(1);
        acq = "7,000";
        ben = "1";
    } else {
        acq = "12,345,678";
        ben = "12000000";
    }
    r.setText(Rules::TxtTotAdquisic, acq);
    r.setText(Rules::TxtTotAcogim, ben);
    const Rules::Outcome outcome = r.aceptar();
    // A save shows the success message with the exclamation icon. The aggregate row closes the
    // dialog and every other kind stays open.
    QCOMPARE(m_ws->messages.lastText(), "Información del proveedor grabada satisfactoriamente.");
    QCOMPARE(m_ws->messages.shown.last().icon, MessageSink::Icon::Exclamation);
    QCOMPARE(outcome, kind == u"aggregate" ? Rules::Outcome::Close : Rules::Outcome::Stay);

    const Written w = row("02", tip, doc);
    QCOMPARE(w.values.size(), values.size());
    for (int i = 0; i < values.size(); ++i) {
        // An invalid expected value stands for a column that must be stored as SQL null, such as
        // the country of a domiciled row.
        if (!values[i].isValid())
            QVERIFY2(w.values[i].isNull(), qPrintable(QString::number(i)));
        else
            QCOMPARE(w.values[i].toString(), values[i].toString());
    }
    // The control code has 6 characters and matches its recomputation in row(), and exactly one
    // row exists.
    QCOMPARE(w.cNumero.size(), 6);
    QCOMPARE(F::rows(m_ws->session()), 1);
    // The row written last is handed back.
    QCOMPARE(r.nTipDocProv, kind == u"aggregate" ? 0 : tip);
    QCOMPARE(r.sDocProv, kind == u"aggregate" ? QString() : doc);
}

// After a new supplier is saved, the dialog stays open and empties for the next one. Origin stays
// third party, domicile goes back to unset, the type list goes back to the domiciled types, the
// boxes are empty and focus goes to OptTerceros.
void TestSupplierEditorRules::newSupplierEmptiesTheDialogAndStays()
{
    Rules &r = open(asset("02"), 0, "PROV");
    r.chooseOrigin(0);
    r.chooseDomicile(0);
    QVERIFY(UbicaCombo(r.cboPaises(), "9023", 4));
    QVERIFY(UbicaCombo(r.cboTipDocProv(), "07", 2));
    r.setText(Rules::TxtNumDocProv, "P1");
    r.setText(Rules::TxtNomRazonProv, "NORD");
    r.setText(Rules::TxtTotAdquisic, "10");
    r.setText(Rules::TxtTotAcogim, "10");
    QSignalSpy focus(&r, &Rules::focusRequested);
    QCOMPARE(r.aceptar(), Rules::Outcome::Stay);

    QCOMPARE(r.origin(), 0);
    QCOMPARE(r.domicile(), -1);
    QVERIFY(!r.frameVisible(Rules::FraNoDomic));
    QCOMPARE(r.cboTipDocProv().count(), 4); // the domiciled types
    QCOMPARE(r.cboTipDocProv().currentIndex(), -1);
    for (Rules::Control c : {Rules::TxtDescDocProv, Rules::TxtDescPais, Rules::TxtNomRazonProv,
                             Rules::TxtNumDocProv, Rules::TxtTotAdquisic, Rules::TxtTotAcogim})
        QVERIFY2(r.box(c).text.isEmpty(), qPrintable(QString::number(c)));
    QCOMPARE(focus.size(), 1);
    QCOMPARE(focus.first().first().toInt(), int(Rules::OptTerceros));

    // The next supplier of the same opening.
    r.chooseDomicile(1);
    QVERIFY(UbicaCombo(r.cboTipDocProv(), "01", 2));
    r.setText(Rules::TxtNumDocProv, "40506070");
    r.setText(Rules::TxtNomRazonProv, "JUAN PEREZ");
    r.setText(Rules::TxtTotAdquisic, "20");
    r.setText(Rules::TxtTotAcogim, "5");
    QCOMPARE(r.aceptar(), Rules::Outcome::Stay);
    QCOMPARE(F::rows(m_ws->session()), 2);
}

// With an aggregate row already stored, opening "OTRO" as new hides the identity controls and
// shows the fixed name. aceptar then rewrites that row instead of adding one, and closes the
// dialog.
void TestSupplierEditorRules::otherSuppliersRowClosesAndIsChangedWhenPresent()
{
    Session &s = m_ws->session();
    QVERIFY_DB(F::addOtherSuppliers(s, "02"));
    Rules &r = open(asset("02"), 0, "OTRO");
    QVERIFY(!r.frameVisible(Rules::FraOrigenAdqui));
    QVERIFY(!r.frameVisible(Rules::FraCondicDomicilio));
    QVERIFY(!r.controlVisible(Rules::CboTipDocProv));
    QVERIFY(!r.controlVisible(Rules::TxtNumDocProv));
    QVERIFY(!r.documentLabelsVisible());
    QCOMPARE(r.box(Rules::TxtNomRazonProv).text, "OTROS PROVEEDORES");
    QVERIFY(!r.controlEnabled(Rules::TxtNomRazonProv));
    r.setText(Rules::TxtTotAdquisic, "9,000");
    r.setText(Rules::TxtTotAcogim, "8,000");
    QCOMPARE(r.aceptar(), Rules::Outcome::Close);
    QCOMPARE(F::rows(s), 1);
    const Written w = row("02", 0, "999999999999999");
    // Indices 11 and 12 are the acquisition and the benefit, stored as "9000" and "8000" from the
    // typed "9,000" and "8,000".
    QCOMPARE(w.values.value(11).toString(), "9000");
    QCOMPARE(w.values.value(12).toString(), "8000");
    QCOMPARE(w.cNumero.size(), 6);
}

// Stored descriptions that differ from the typed one only in blanks or case still count as the
// same supplier.
void TestSupplierEditorRules::duplicateRefused_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addRow("stored with trailing blanks") << "TAXID     "
                                                 << "TAXID";
    QTest::addRow("stored with leading blanks") << "  TAXID"
                                                << "TAXID";
    QTest::addRow("stored in lower case") << "taxid"
                                          << "TAXID";
    QTest::addRow("the same text") << "TAXID"
                                   << "TAXID";
}

// A new type "00" supplier with an existing number and a matching description is refused with a
// critical message. The stored row is left unchanged and the typed entries stay in the dialog.
void TestSupplierEditorRules::duplicateRefused()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    Session &s = m_ws->session();
    F::Row existing;
    existing.codBien = "02";
    existing.tipDocProv = 0;
    existing.docIdProv = "DE129274202";
    existing.desDocProv = stored;
    existing.name = "NORDFAHRZEUG GMBH";
    existing.indDomic = 0;
    existing.codPais = "9023";
    existing.adquisic = "25000";
    existing.acogim = "20000";
    QVERIFY_DB(F::add(s, existing));

    Rules &r = open(asset("02"), 0, "PROV");
    r.chooseOrigin(0);
    r.chooseDomicile(0);
    QVERIFY(UbicaCombo(r.cboPaises(), "9105", 4));
    QVERIFY(UbicaCombo(r.cboTipDocProv(), "00", 2));
    r.setText(Rules::TxtDescDocProv, typed);
    r.setText(Rules::TxtNumDocProv, "DE129274202");
    r.setText(Rules::TxtNomRazonProv, "OTRA EMPRESA");
    r.setText(Rules::TxtTotAdquisic, "1");
    r.setText(Rules::TxtTotAcogim, "1");
    QCOMPARE(r.aceptar(), Rules::Outcome::Stay);
    QCOMPARE(m_ws->messages.lastText(), "El proveedor que desea registrar ya existe.");
    QCOMPARE(m_ws->messages.shown.last().icon, MessageSink::Icon::Critical);
    // Nothing written: the other supplier keeps its row, and the entries stay.
    QCOMPARE(F::rows(s), 1);
    const Written w = row("02", 0, "DE129274202");
    QCOMPARE(w.values.value(7).toString(), stored);
    QCOMPARE(w.values.value(8).toString(), "NORDFAHRZEUG GMBH");
    QCOMPARE(w.values.value(10).toString(), "9023");
    QCOMPARE(w.values.value(11).toString(), "25000");
    QCOMPARE(r.box(Rules::TxtNomRazonProv).text, "OTRA EMPRESA");

    // Another description of the same number is another supplier.
    r.setText(Rules::TxtDescDocProv, "VATNR");
    QCOMPARE(r.aceptar(), Rules::Outcome::Stay);
    QCOMPARE(F::rows(s), 2);
}

// Cases for the limit of ten. Nine third parties accept one more. Ten refuse one. Nine plus the
// aggregate row also refuse, so the aggregate row counts toward the ten. The declarant's own row
// is accepted at ten.
void TestSupplierEditorRules::supplierLimit_data()
{
    QTest::addColumn<int>("thirdParties");
    QTest::addColumn<bool>("aggregate");
    QTest::addColumn<bool>("declarant");
    QTest::addColumn<QString>("message");
    QTest::addRow("nine rows: a third party is accepted")
        << 9 << false << false << "Información del proveedor grabada satisfactoriamente.";
    QTest::addRow("ten rows: a third party is refused")
        << 10 << false << false << "Ya ingresó los 10 principales proveedores.";
    QTest::addRow("nine and the aggregate row: refused")
        << 9 << true << false << "Ya ingresó los 10 principales proveedores.";
    QTest::addRow("ten rows: the declarant's own row is accepted")
        << 10 << false << true << "Información del proveedor grabada satisfactoriamente.";
}

void TestSupplierEditorRules::supplierLimit()
{
    QFETCH(int, thirdParties);
    QFETCH(bool, aggregate);
    QFETCH(bool, declarant);
    Session &s = m_ws->session();
    QVERIFY_DB(F::addThirdParties(s, "02", thirdParties));
    if (aggregate)
        QVERIFY_DB(F::addOtherSuppliers(s, "02"));
    // Rows stored before the save, so the count after it can show whether a row was added.
    const int before = F::rows(s);
    Rules &r = open(asset("02"), 0, "PROV");
    if (declarant) {
        r.chooseOrigin(1);
    } else {
        r.chooseOrigin(0);
        r.chooseDomicile(1);
        QVERIFY(UbicaCombo(r.cboTipDocProv(), "06", 2));
        r.setText(Rules::TxtNumDocProv, F::OtherRuc);
        r.setText(Rules::TxtNomRazonProv, "SOCIO");
    }
    r.setText(Rules::TxtTotAdquisic, "3");
    r.setText(Rules::TxtTotAcogim, "3");
    r.aceptar();
    QTEST(m_ws->messages.lastText(), "message");
    // Whether the save happened is taken from the message shown. The row count must grow by one
    // only in that case.
    const bool saved = m_ws->messages.lastText().startsWith(u"Información");
    QCOMPARE(F::rows(s), before + (saved ? 1 : 0));
}

void TestSupplierEditorRules::changeLoadsAndRewritesTheRow_data()
{
    QTest::addColumn<bool>("declarant");
    QTest::addRow("a third party not domiciled") << false;
    QTest::addRow("the declarant's own row") << true;
}

// Opening with iAccion 1 and a stored key loads that row. Origin, domicile, type, description and
// number are shown but disabled. The name is editable only for a third party, and a country is
// chosen only for a not-domiciled row.
void TestSupplierEditorRules::changeLoadsAndRewritesTheRow()
{
    QFETCH(bool, declarant);
    Session &s = m_ws->session();
    F::Row stored;
    stored.codBien = "03";
    if (declarant) {
        stored.docIdProv = F::Ruc;
        stored.name = F::RucName;
    } else {
        stored.tipDocProv = 4;
        stored.docIdProv = "CE777";
        stored.desDocProv = QString("CARNET DE EXTRANJERIA").leftJustified(30);
        stored.name = "JOHN SMITH";
        stored.indDomic = 0;
        stored.codPais = "9249";
    }
    stored.adquisic = "25000";
    stored.acogim = "20000";
    QVERIFY_DB(F::add(s, stored));

    // The stored document type and number are passed as the key of the row to change.
    Rules &r = open(asset("03"), 1, "PROV", stored.tipDocProv, stored.docIdProv);
    QCOMPARE(r.origin(), declarant ? 1 : 0);
    QCOMPARE(r.domicile(), declarant ? 1 : 0);
    QVERIFY(!r.frameEnabled(Rules::FraOrigenAdqui));
    QVERIFY(!r.frameEnabled(Rules::FraCondicDomicilio));
    QVERIFY(!r.controlEnabled(Rules::CboTipDocProv));
    QVERIFY(!r.controlEnabled(Rules::TxtDescDocProv));
    QVERIFY(!r.controlEnabled(Rules::TxtNumDocProv));
    QCOMPARE(r.controlEnabled(Rules::TxtNomRazonProv), !declarant);
    QVERIFY(r.controlEnabled(Rules::TxtTotAcogim));
    QCOMPARE(r.cboPaises().currentIndex() >= 0, !declarant);
    if (!declarant)
        QCOMPARE(ItemText::key(r.cboPaises().currentText(), 4), "9249");
    QCOMPARE(ItemText::documentCode(r.cboTipDocProv().currentText()), declarant ? "06" : "04");
    QCOMPARE(r.box(Rules::TxtDescDocProv).text, stored.desDocProv);
    QCOMPARE(r.box(Rules::TxtNumDocProv).text, stored.docIdProv);
    QCOMPARE(r.box(Rules::TxtNomRazonProv).text, stored.name);
    // As stored: without separators until the box is entered and left.
    QCOMPARE(r.box(Rules::TxtTotAdquisic).text, "25000");
    QCOMPARE(r.box(Rules::TxtTotAcogim).text, "20000");

    if (!declarant)
        r.setText(Rules::TxtNomRazonProv, "JOHN A SMITH");
    // In a change aceptar rewrites the one row and stays open. It keeps the stored description,
    // stores "21,000" as "21000", and leaves the country empty (null) for the declarant's own row.
    r.setText(Rules::TxtTotAcogim, "21,000");
    QCOMPARE(r.aceptar(), Rules::Outcome::Stay);
    QCOMPARE(F::rows(s), 1);
    const Written w = row("03", stored.tipDocProv, stored.docIdProv);
    QCOMPARE(w.values.value(7).toString(), stored.desDocProv);
    QCOMPARE(w.values.value(8).toString(), declarant ? F::RucName : QString("JOHN A SMITH"));
    QCOMPARE(w.values.value(10).toString(), declarant ? QString() : QString("9249"));
    QCOMPARE(w.values.value(12).toString(), "21000");
    QCOMPARE(w.cNumero.size(), 6);
}

// A change of the aggregate row loads its stored acquisition ("1000") and keeps the identity
// controls hidden. Unlike a new aggregate save, which closes, it stays open after rewriting the
// single row.
void TestSupplierEditorRules::changeOfAnAggregateRow()
{
    Session &s = m_ws->session();
    QVERIFY_DB(F::addOtherSuppliers(s, "02"));
    Rules &r = open(asset("02"), 1, "OTRO", 0, "999999999999999");
    QVERIFY(!r.frameVisible(Rules::FraOrigenAdqui));
    QVERIFY(!r.controlVisible(Rules::TxtNumDocProv));
    QCOMPARE(r.box(Rules::TxtNomRazonProv).text, "OTROS PROVEEDORES");
    QCOMPARE(r.box(Rules::TxtTotAdquisic).text, "1000");
    r.setText(Rules::TxtTotAcogim, "600");
    QCOMPARE(r.aceptar(), Rules::Outcome::Stay);
    QCOMPARE(F::rows(s), 1);
    QCOMPARE(row("02", 0, "999999999999999").values.value(12).toString(), "600");
}

void TestSupplierEditorRules::changeKeepsTheStoredDescription()
{
    // A row copied in from elsewhere with a description that is not the
    // document type's name: its change changes that row, never adds one.
    Session &s = m_ws->session();
    F::Row stored;
    stored.codBien = "02";
    stored.docIdProv = F::SupplierRuc;
    stored.desDocProv = "RUC";
    QVERIFY_DB(F::add(s, stored));
    Rules &r = open(asset("02"), 1, "PROV", 6, F::SupplierRuc);
    // The box shows the type's standard description, yet the save still finds and rewrites the
    // stored row and keeps its "RUC" description in column 7.
    QCOMPARE(r.box(Rules::TxtDescDocProv).text, F::RucDescription);
    r.setText(Rules::TxtTotAcogim, "10");
    QCOMPARE(r.aceptar(), Rules::Outcome::Stay);
    QCOMPARE(F::rows(s), 1);
    const Written w = row("02", 6, F::SupplierRuc);
    QCOMPARE(w.values.value(7).toString(), "RUC");
    QCOMPARE(w.values.value(12).toString(), "10");
}

// Opening a row as a sent copy (historico) disables Aceptar. Calling aceptar anyway returns Stay,
// shows no message and leaves the stored benefit at "1000".
void TestSupplierEditorRules::sentCopyWritesNothing()
{
    Session &s = m_ws->session();
    F::Row stored;
    stored.codBien = "02";
    stored.docIdProv = F::SupplierRuc;
    QVERIFY_DB(F::add(s, stored));
    Rules &r = open(asset("02"), 1, "PROV", 6, F::SupplierRuc, true);
    QVERIFY(!r.aceptarEnabled());
    QVERIFY(!r.controlEnabled(Rules::CmdAceptar));
    r.setText(Rules::TxtTotAcogim, "10");
    QCOMPARE(r.aceptar(), Rules::Outcome::Stay);
    QVERIFY(m_ws->messages.shown.isEmpty());
    QCOMPARE(row("02", 6, F::SupplierRuc).values.value(12).toString(), "1000");
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication without a GUI. The moc include is
// needed because this Q_OBJECT class is declared in the .cpp file.
QTEST_GUILESS_MAIN(TestSupplierEditorRules)
#include "tst_suppliereditorrules.moc"
