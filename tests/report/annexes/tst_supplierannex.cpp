/*
 * Tests annex IV as ReporteAnexos draws it for key "112". The annex lists suppliers from
 * F935REPROV (HF935REPROV for a sent copy), grouped by asset code, ascending. Within each group
 * the suppliers are ordered by benefit amount as numbers, descending, and each group is opened by
 * a header and the column heads. The first sheet holds 43 supplier lines and each continuation 44,
 * and iUltHoja grows by one per continuation. Preview tests make a second form with no command tap
 * whose annex sheets may be produced only when picture(sheet) is first asked for. Its commands and
 * pictures are compared with the whole build on fx.form, so the preview form must be made before
 * that build moves iUltHoja.
 */
#include "annexbuilders.h"
#include "annexfixture.h"
#include "golden.h"
#include "reporterror.h"
#include "supplierannex.h"

#include <QMap>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <memory>
#include <optional>

// Annex IV: the reinvestment suppliers, grouped by asset type, with
// continuation sheets.
class tst_SupplierAnnex : public QObject
{
    Q_OBJECT

  private slots:
    void referenceOutput_data();
    void referenceOutput();
    void continuationSheets_data();
    void continuationSheets();
    void groupRightAfterABreak();
    void groupHeaderFollowsTheLastSupplier();
    void amountsOrderAsNumbers();
    void supplierLine_data();
    void supplierLine();
    void nullFieldEndsTheRun_data();
    void nullFieldEndsTheRun();
    void otherKeysSendNothing_data();
    void otherKeysSendNothing();
    void failedReadEndsTheBuild();
    void previewSheetsAsTheWholeBuild_data();
    void previewSheetsAsTheWholeBuild();
    void previewReadsASheetWhenShown();
    void previewFailsAtItsRunAsTheWholeBuild_data();
    void previewFailsAtItsRunAsTheWholeBuild();
    void sheetsShownAfterTheTableIsGone();
};

namespace {

using Supplier = SupplierAnnex::Supplier;

// A variant typed as a string but holding no value, which the fixture writes to a field as Null.
const QVariant Null = QVariant(QMetaType(QMetaType::QString));

// The y of every "pPos" whose text starts with `prefix`, in order.
QList<int> placesOf(const QStringList &commands, const QString &prefix)
{
    // Lines other than pPos are skipped, e.g. "pCuadro|..." or "pNuevaHoja", whose field 3 may
    // also start with the prefix or not exist.
    QList<int> ys;
    for (const QString &line : commands) {
        const QStringList p = line.split(u'|');
        if (p.value(0) == u"pPos" && p.value(3).startsWith(prefix))
            ys << p.value(2).toInt();
    }
    return ys;
}

// A report form on the fixture's declaration, placed as the fixture's,
// without a command tap: a preview's run, which may leave annex IV's sheets
// to be produced when they are shown.
std::unique_ptr<ReportForm> previewForm(AnnexFixture &fx)
{
    // The new form shares fx.session, so it reads the same database, but it gets no command tap.
    // It copies fx.form's iUltHoja, so it has to be made before fx.form's own run advances it.
    auto f = std::make_unique<ReportForm>(fx.session);
    f->sRuc = fx.form.sRuc;
    f->bHistorico = fx.form.bHistorico;
    f->sCorrel = fx.form.sCorrel;
    f->sPeriodo = fx.form.sPeriodo;
    f->sFormulario = fx.form.sFormulario;
    f->iTamaLetra = fx.form.iTamaLetra;
    f->iUltHoja = fx.form.iUltHoja;
    // Picprevia as destination is what lets the run keep annex IV's sheets to be produced when
    // shown.
    f->sDestino = ReportForm::Picprevia;
    return f;
}

// The table as a damaged or foreign one may be: no types, no keys, Nulls
// allowed.
DbError looseTable(AnnexFixture &fx)
{
    // Dropping first ends the helper with that error, so no table is created over a failed drop.
    const DbError e = fx.exec(QStringLiteral("DROP TABLE F935REPROV"));
    if (e.isError())
        return e;
    // SQLite columns without a type keep each value as it was bound: an integer 1, a text "1" and
    // a real 1.0 stay distinct.
    return fx.exec(QStringLiteral(
        "CREATE TABLE F935REPROV (Tip_Doc_d, doc_id_d, periodo, Formulario, cod_bien,"
        " tip_doc_prov, doc_id_prov, des_doc_prov, des_nom_razon, ind_domic, cod_pais,"
        " mto_adquisic, mto_acogim, cNumero)"));
}

// `count` suppliers of asset type 01 at once.
DbError addMany(AnnexFixture &fx, int count)
{
    // A recursive CTE numbers 1 to count, so thousands of rows go in by one statement. Row i gets
    // document "20" plus i in nine digits, e.g. 20000000001, domicile i % 2 and a country only on
    // every third row. Its benefit is 100000 - i, so the listing's descending amounts keep the
    // order of i.
    return fx.exec(
        QStringLiteral("INSERT INTO F935REPROV (Tip_Doc_d, doc_id_d, periodo, Formulario,"
                       " cod_bien, tip_doc_prov, doc_id_prov, des_doc_prov, des_nom_razon,"
                       " ind_domic, cod_pais, mto_adquisic, mto_acogim)"
                       " WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n"
                       " WHERE i < ?)"
                       " SELECT 6, ?, '2001', '0935', '01', 6, printf('20%09d', i), 'RUC',"
                       " 'PROVEEDOR ' || i, i % 2, CASE WHEN i % 3 = 0 THEN '9023' END,"
                       " '1000', CAST(100000 - i AS TEXT) FROM n"),
        {count, fx.form.sRuc});
}

// The supplier sets of the preview's tests.
DbError fill(AnnexFixture &fx, const QString &set)
{
    // "none" returns a default DbError, which QVERIFY_DB accepts as no error.
    if (set == u"none")
        return {};
    if (set == u"sent copy") {
        fx.useSentCopy();
        // The copy's two suppliers and 60 more of a third asset type.
        for (int i = 1; i <= 60; ++i) {
            // The rows carry the copy's own correl and code 02, so they join the copy's listing.
            // Acquisition 3000 + i and benefit 2000 + i rise with i, so the listing prints them
            // from the 60th down.
            const DbError e =
                fx.exec(QStringLiteral(
                            "INSERT INTO HF935REPROV (Tip_Doc_d, doc_id_d, periodo, Formulario,"
                            " cod_bien, tip_doc_prov, doc_id_prov, des_doc_prov, des_nom_razon,"
                            " ind_domic, cod_pais, mto_adquisic, mto_acogim, correl, cnumero)"
                            " VALUES (6, ?, '2001', '0935', '02', 1, ?, 'DNI', ?, 0, '9623', ?, ?,"
                            " ?, '000000')"),
                        {fx.form.sRuc, QStringLiteral("4%1").arg(i, 7, 10, QLatin1Char('0')),
                         QStringLiteral("PERSONA %1").arg(i), QString::number(3000 + i),
                         QString::number(2000 + i), fx.form.sCorrel});
            if (e.isError())
                return e;
        }
        return {};
    }
    if (set == u"groups") {
        // Headers at the foot of the first sheet, right after a break, one
        // step before a continuation sheet is full, and so on.
        const int sizes[] = {42, 1, 38, 3, 43, 2, 1, 44, 5};
        int number = 1;
        for (int g = 0; g < 9; ++g) {
            // The running number makes supplier numbers rise across groups, e.g. group 02 starts
            // at 43 and group 03 at 44, as each group's first number is 1 plus the sizes before
            // it.
            const DbError e =
                fx.addSuppliers(QStringLiteral("0%1").arg(g + 1), sizes[g], 900000, number);
            if (e.isError())
                return e;
            number += sizes[g];
        }
        return {};
    }
    if (set == u"case") {
        // Codes the database groups as one, and the listing reads as two.
        for (int i = 1; i <= 30; ++i) {
            // Odd i gets "a1" and even i gets "A1", so the two codes alternate in insertion order.
            const QString code = i % 2 ? QStringLiteral("a1") : QStringLiteral("A1");
            const DbError e =
                fx.addSupplier(code, 6, QStringLiteral("20%1").arg(i, 9, 10, QLatin1Char('0')),
                               QStringLiteral("P%1").arg(i), 1, QVariant(), QStringLiteral("10"),
                               QString::number(1000 - i));
            if (e.isError())
                return e;
        }
        return {};
    }
    if (set == u"number and text" || set == u"integer and real" || set == u"null and empty") {
        // Codes of other kinds, as only a table without types holds them.
        const DbError e = looseTable(fx);
        if (e.isError())
            return e;
        const QMap<QString, QVariantList> codes{
            {QStringLiteral("number and text"), {1, QStringLiteral("1")}},
            {QStringLiteral("integer and real"), {1, 1.0}},
            {QStringLiteral("null and empty"), {QVariant(), QStringLiteral("")}},
        };
        int number = 0;
        for (int i = 0; i < 30; ++i) {
            for (const QVariant &code : codes.value(set)) {
                ++number;
                const QString doc = QStringLiteral("20%1").arg(number, 9, 10, QLatin1Char('0'));
                // addSupplier takes the code as text, so each row is first added with "X". The
                // UPDATE then binds the variant itself, storing an integer, real, text or Null
                // code.
                DbError e = fx.addSupplier(QStringLiteral("X"), 6, doc,
                                           QStringLiteral("P%1").arg(number), 1, QVariant(),
                                           QStringLiteral("10"), QString::number(1000 - number));
                if (!e.isError())
                    e = fx.exec(
                        QStringLiteral("UPDATE F935REPROV SET cod_bien = ? WHERE doc_id_prov = ?"),
                        {code, doc});
                if (e.isError())
                    return e;
            }
        }
        return {};
    }
    if (set.startsWith(u"from sheet 193: ")) {
        // Annex IV begins on sheet 193, near the 200th page.
        fx.form.iUltHoja = 190;
        // iUltHoja 190 puts the annex's first sheet at 193. The 16 characters of the prefix are
        // cut off to leave the count: 307 = 43 + 6 × 44 fills sheets 193 to 199 exactly, while 308
        // opens sheet 200.
        return fx.addSuppliers(QStringLiteral("01"), set.mid(16).toInt(), 999000);
    }
    const int count = set.toInt();
    // Sets over 100 go through the single-statement addMany, e.g. the 8420 suppliers.
    return count > 100 ? addMany(fx, count) : fx.addSuppliers(QStringLiteral("01"), count, 999000);
}

// The commands of one sheet in the order sent (spool lines, the sheet
// index last).
QStringList onSheet(const QStringList &commands, int sheet)
{
    QStringList out;
    for (const QString &line : commands) {
        const QStringList p = line.split(u'|');
        // Lines end with "|", so the split leaves an empty last field and the sheet is the one
        // before it, e.g. "pPos|350|620|X|False|8|9|" is on sheet 9. "pNuevaHoja" has one field
        // and is never kept.
        if (p.size() > 2 && p.at(p.size() - 2).toInt() == sheet)
            out << line;
    }
    return out;
}

QImage blankPicture()
{
    // What a sheet looks like with nothing drawn on it: the picture size filled with the
    // background colour.
    QImage image(PagePictures::pixelSize(), QImage::Format_RGB32);
    image.fill(PagePictures::Background);
    return image;
}

} // namespace

void tst_SupplierAnnex::referenceOutput_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("reference");
    // The "none" row still starts with a page break and the titles; the reference files fix every
    // command of each set.
    QTest::addRow("no suppliers: the titles alone") << "none"
                                                    << "annex_4_none.txt";
    QTest::addRow("43 suppliers fill the first sheet") << "43"
                                                       << "annex_4_43.txt";
    QTest::addRow("the 44th opens a continuation sheet") << "44"
                                                         << "annex_4_44.txt";
    QTest::addRow("90 suppliers: two continuation sheets") << "90"
                                                           << "annex_4_90.txt";
    QTest::addRow("an asset type right after a break") << "after break"
                                                       << "annex_4_group_after_break.txt";
    QTest::addRow("an asset type at the foot of the first sheet") << "at foot"
                                                                  << "annex_4_group_at_foot.txt";
    QTest::addRow("the sent copy's suppliers") << "sent copy"
                                               << "annex_4_sent_copy.txt";
}

void tst_SupplierAnnex::referenceOutput()
{
    QFETCH(QString, rows);
    QFETCH(QString, reference);
    AnnexFixture fx;
    if (rows == u"sent copy") {
        fx.useSentCopy();
    } else if (rows == u"after break") {
        // Type 01's 43 suppliers fill the first sheet, so type 03's header and its two suppliers
        // must open the continuation sheet.
        QVERIFY_DB(fx.addSuppliers(QStringLiteral("01"), 43, 900000));
        QVERIFY_DB(fx.addSuppliers(QStringLiteral("03"), 2, 50000, 44));
    } else if (rows == u"at foot") {
        // With 42 suppliers, type 02's header falls at the foot of the first sheet.
        QVERIFY_DB(fx.addSuppliers(QStringLiteral("01"), 42, 900000));
        QVERIFY_DB(fx.addSuppliers(QStringLiteral("02"), 3, 50000, 43));
    } else if (rows != u"none") {
        QVERIFY_DB(fx.addSuppliers(QStringLiteral("01"), rows.toInt(), 999000));
    }
    ReporteAnexos(fx.form, QStringLiteral("112"));
    // The annex opens with a page break of its own, before any title, whatever the rows.
    QCOMPARE(fx.commands.first(), QStringLiteral("pNuevaHoja"));
    QVERIFY_GOLDEN(fx.commands, QFINDTESTDATA("data/" + reference));
}

void tst_SupplierAnnex::continuationSheets_data()
{
    QTest::addColumn<int>("suppliers");
    QTest::addColumn<int>("extraSheets");
    QTest::addRow("none") << 0 << 0;
    QTest::addRow("one") << 1 << 0;
    QTest::addRow("43: the first sheet full") << 43 << 0;
    QTest::addRow("44") << 44 << 1;
    QTest::addRow("87: the continuation full") << 87 << 1;
    QTest::addRow("88") << 88 << 2;
    QTest::addRow("90") << 90 << 2;
}

void tst_SupplierAnnex::continuationSheets()
{
    QFETCH(int, suppliers);
    QFETCH(int, extraSheets);
    AnnexFixture fx;
    QVERIFY_DB(fx.addSuppliers(QStringLiteral("05"), suppliers, 999000));
    ReporteAnexos(fx.form, QStringLiteral("112"));
    // The annex's first sheet is not added to iUltHoja; only continuations are, e.g. 88 suppliers
    // = 43 + 44 + 1 gives 4 + 2.
    QCOMPARE(int(fx.form.iUltHoja), 4 + extraSheets);
    QCOMPARE(fx.commands.count(QStringLiteral("pNuevaHoja")), 1 + extraSheets);
    // Each sheet from 7 on holds the next lines: 43 on the first, 44 on
    // each continuation, the first at 2240 or 620.
    const QList<int> ys = placesOf(fx.commands, QStringLiteral("RUC "));
    QCOMPARE(ys.size(), suppliers);
    for (int i = 0; i < ys.size(); ++i) {
        // The supplier at index i = 43 is the first on sheet 8, at 620, and index 87 the first on
        // sheet 9, again at 620.
        const int onSheet = i < 43 ? i : (i - 43) % 44;
        QCOMPARE(ys[i], i < 43 ? 2240 + 270 * onSheet : 620 + 270 * onSheet);
    }
    // Every command after the sheet's break carries the new sheet.
    int sheet = 7;
    for (const QString &line : std::as_const(fx.commands).mid(1)) {
        if (line == u"pNuevaHoja")
            ++sheet;
        else
            QVERIFY2(line.endsWith(QStringLiteral("|%1|").arg(sheet)), qPrintable(line));
    }
}

void tst_SupplierAnnex::groupRightAfterABreak()
{
    AnnexFixture fx;
    QVERIFY_DB(fx.addSuppliers(QStringLiteral("01"), 43, 900000));
    QVERIFY_DB(fx.addSuppliers(QStringLiteral("03"), 1, 50000, 44));
    ReporteAnexos(fx.form, QStringLiteral("112"));
    // After 43 lines of type 01, the break comes before the new group's header, which starts at
    // 890 rather than at a continuation's usual 620.
    const qsizetype brk = fx.commands.lastIndexOf(QStringLiteral("pNuevaHoja"));
    QCOMPARE(fx.commands.mid(brk + 1),
             (QStringList{
                 QStringLiteral("pPos|350|890|TIPO DE ACTIVO FIJO : 03 - UNIDADES DE TRANSPORTE"
                                "%1|TRUE|8|8|")
                     .arg(QString(13, u' ')),
                 QStringLiteral("pPos|350|1430|") + SupplierAnnex::columnHeads() +
                     QStringLiteral("|False|8|8|"),
                 QStringLiteral("pPos|350|1700|RUC          20000000044     PROVEEDOR 044 S.A.    "
                                "SI                      50,500          50,000|False|8|8|"),
             }));
    // Only the one continuation sheet is added.
    QCOMPARE(fx.form.iUltHoja, qint16(5));
}

void tst_SupplierAnnex::groupHeaderFollowsTheLastSupplier()
{
    AnnexFixture fx;
    QVERIFY_DB(fx.addSuppliers(QStringLiteral("02"), 2, 50000));
    QVERIFY_DB(fx.addSuppliers(QStringLiteral("04"), 1, 7000, 3));
    ReporteAnexos(fx.form, QStringLiteral("112"));
    QCOMPARE(placesOf(fx.commands, QStringLiteral("TIPO DE ACTIVO FIJO : ")),
             (QList<int>{1430, 3050}));
    QCOMPARE(placesOf(fx.commands, QStringLiteral("T.Doc.Prov.")), (QList<int>{1970, 3590}));
    QCOMPARE(placesOf(fx.commands, QStringLiteral("RUC ")), (QList<int>{2240, 2510, 3860}));
    QCOMPARE(fx.form.iUltHoja, qint16(4));
}

void tst_SupplierAnnex::amountsOrderAsNumbers()
{
    AnnexFixture fx;
    // Stored as digit texts: as texts "9" > "25" > "100" > "1000".
    const QList<std::pair<QString, QString>> rows = {
        {QStringLiteral("03"), QStringLiteral("9")},
        {QStringLiteral("03"), QStringLiteral("100")},
        {QStringLiteral("01"), QStringLiteral("25")},
        {QStringLiteral("03"), QStringLiteral("1000")},
        {QStringLiteral("01"), QStringLiteral("9")},
        {QStringLiteral("03"), QStringLiteral("25")},
    };
    int k = 0;
    // The pairs give one row each, asset code and a benefit used as both amounts, with documents
    // 20000000001 to 20000000006.
    for (const auto &[bien, acogim] : rows) {
        ++k;
        QVERIFY_DB(fx.addSupplier(bien, 6, QStringLiteral("2000000000%1").arg(k),
                                  QStringLiteral("P%1").arg(k), 1, QVariant(), acogim, acogim));
    }
    ReporteAnexos(fx.form, QStringLiteral("112"));
    QStringList order;
    for (const QString &line : std::as_const(fx.commands)) {
        const QStringList p = line.split(u'|');
        // Field 3 of a header holds the code after the 22-character "TIPO DE ACTIVO FIJO : ". The
        // benefit fills the last 16 characters of a supplier line.
        if (p.value(3).startsWith(u"TIPO DE ACTIVO FIJO : "))
            order << p.value(3).mid(22, 2);
        else if (p.value(3).startsWith(u"RUC "))
            order << p.value(3).right(16).trimmed();
    }
    // Groups come in code order, and inside each group the benefits descend as numbers: 1,000
    // before 100 before 25 before 9.
    QCOMPARE(order, (QStringList{"01", "25", "9", "03", "1,000", "100", "25", "9"}));
}

void tst_SupplierAnnex::supplierLine_data()
{
    QTest::addColumn<QVariant>("tipo");
    QTest::addColumn<QVariant>("numero");
    QTest::addColumn<QVariant>("nombre");
    QTest::addColumn<QVariant>("domic");
    QTest::addColumn<QVariant>("pais");
    QTest::addColumn<QVariant>("adquisic");
    QTest::addColumn<QVariant>("acogim");
    QTest::addColumn<QString>("line");
    // Columns: type 1-13, number 14-29, name 30-51, domicile 52-54,
    // country 55-65, acquisition 66-81, benefit 82-97.
    QTest::addRow("domiciled, with a RUC")
        << QVariant(6) << QVariant("20384756124") << QVariant("MAQUINARIAS INDUSTRIALES S.A.")
        << QVariant(1) << Null << QVariant("45000") << QVariant("40000")
        << "RUC          20384756124     MAQUINARIAS INDUSTRIA SI                      45,000"
           "          40,000";
    QTest::addRow("not domiciled, with its country")
        << QVariant(0) << QVariant("DE129274202") << QVariant("NORDFAHRZEUG GMBH") << QVariant(0)
        << QVariant("9023") << QVariant("25000") << QVariant("20000")
        << "OTROS        DE129274202     NORDFAHRZEUG GMBH     NO ALEMANIA             25,000"
           "          20,000";
    QTest::addRow("a country name cut to 10")
        << QVariant(7) << QVariant("P1234567") << QVariant("ROYAL SUPPLY LTD") << QVariant(0)
        << QVariant("9628") << QVariant("1") << QVariant("0")
        << "PASAPORTE    P1234567        ROYAL SUPPLY LTD      NO REINO UNID                1"
           "               0";
    // Domicile 9 reads NO, not SI: only a value of 1 gives SI, as the " 1" text row below shows.
    QTest::addRow("the other suppliers' row")
        << QVariant(0) << QVariant("999999999999999") << QVariant("OTROS PROVEEDORES")
        << QVariant(9) << Null << QVariant("123456789012") << QVariant("999999999999")
        << "OTROS        999999999999999 OTROS PROVEEDORES     NO             123,456,789,012"
           " 999,999,999,999";
    QTest::addRow("domicile Null")
        << QVariant(1) << QVariant("40506070") << QVariant("PEREZ") << Null << Null
        << QVariant("10") << QVariant("5")
        << "DNI          40506070        PEREZ                 NO                          10"
           "               5";
    QTest::addRow("domicile stored as a text that reads 1")
        << QVariant(1) << QVariant("40506070") << QVariant("PEREZ") << QVariant(" 1") << Null
        << QVariant("10") << QVariant("5")
        << "DNI          40506070        PEREZ                 SI                          10"
           "               5";
    QTest::addRow("no list entries for the type and the country")
        << QVariant(5) << QVariant("X1") << QVariant("ACME") << QVariant(0) << QVariant("0001")
        << QVariant("1000") << QVariant("900")
        << "             X1              ACME                  NO                       1,000"
           "             900";
    // Null amounts leave both 16-character columns blank instead of printing 0.
    QTest::addRow("amounts missing: empty fields")
        << QVariant(6) << QVariant("20384756124") << QVariant("A") << QVariant(1) << Null << Null
        << Null
        << "RUC          20384756124     A                     SI                            "
           "                ";
}

void tst_SupplierAnnex::supplierLine()
{
    QFETCH(QVariant, tipo);
    QFETCH(QVariant, numero);
    QFETCH(QVariant, nombre);
    QFETCH(QVariant, domic);
    QFETCH(QVariant, pais);
    QFETCH(QVariant, adquisic);
    QFETCH(QVariant, acogim);
    QFETCH(QString, line);
    // The expected line must fill the 97 columns exactly, so a mistyped row fails here and not in
    // the comparison.
    QCOMPARE(line.size(), 97);
    AnnexFixture fx;
    // The line is formatted straight from a Supplier, with no table rows; only the type and
    // country names are looked up.
    SupplierAnnex annex(fx.form);
    QCOMPARE(annex.supplierLine(
                 Supplier{QVariant("01"), tipo, numero, nombre, domic, pais, adquisic, acogim}),
             line);
}

void tst_SupplierAnnex::nullFieldEndsTheRun_data()
{
    QTest::addColumn<QString>("column");
    QTest::addRow("document type") << "tip_doc_prov";
    QTest::addRow("document number") << "doc_id_prov";
    QTest::addRow("name") << "des_nom_razon";
}

void tst_SupplierAnnex::nullFieldEndsTheRun()
{
    QFETCH(QString, column);
    AnnexFixture fx;
    // A table that lets the column be Null, as a damaged or foreign one may.
    QVERIFY_DB(fx.exec(QStringLiteral("DROP TABLE F935REPROV")));
    // The columns keep their types but have no NOT NULL, so the UPDATE below can store a Null.
    QVERIFY_DB(fx.exec(QStringLiteral(
        "CREATE TABLE F935REPROV (Tip_Doc_d INTEGER, doc_id_d TEXT, periodo TEXT, Formulario TEXT,"
        " cod_bien TEXT, tip_doc_prov INTEGER, doc_id_prov TEXT, des_doc_prov TEXT,"
        " des_nom_razon TEXT, ind_domic INTEGER, cod_pais TEXT, mto_adquisic TEXT,"
        " mto_acogim TEXT, cNumero TEXT)")));
    QVERIFY_DB(fx.addSuppliers(QStringLiteral("01"), 2, 5000));
    // Supplier 20000000002 is the second line of the listing, so the first is sent before the Null
    // is met.
    QVERIFY_DB(
        fx.exec(QStringLiteral("UPDATE F935REPROV SET %1 = NULL WHERE doc_id_prov = ?").arg(column),
                {QStringLiteral("20000000002")}));
    try {
        ReporteAnexos(fx.form, QStringLiteral("112"));
        QFAIL("the build went through");
    } catch (const ReportError &e) {
        QCOMPARE(e.number, int(ReportError::InvalidNull));
    }
    // What came before the row stays sent: the titles, the group and the
    // first supplier; the failing row prints nothing.
    QCOMPARE(fx.commands.size(), 1 + 4 + 2 + 1);
    QVERIFY(fx.commands.last().startsWith(u"pPos|350|2240|RUC "));
}

void tst_SupplierAnnex::otherKeysSendNothing_data()
{
    QTest::addColumn<QString>("key");
    // Only the exact key "112" builds annex IV: an empty key, "103" or "128" with a blank each
    // send nothing.
    QTest::addRow("empty") << "";
    QTest::addRow("with a trailing blank") << "112 ";
    QTest::addRow("another box") << "103";
    QTest::addRow("annex V's key with a trailing blank") << "128 ";
    QTest::addRow("annex V's key with a leading blank") << " 128";
}

void tst_SupplierAnnex::otherKeysSendNothing()
{
    QFETCH(QString, key);
    AnnexFixture fx;
    // Not even a query: a missing table would fail it.
    QVERIFY_DB(fx.exec(QStringLiteral("DROP TABLE F935REPROV")));
    // With both tables gone, any query made for these keys would throw, so an empty command list
    // shows none was read.
    QVERIFY_DB(fx.exec(QStringLiteral("DROP TABLE ACTA")));
    ReporteAnexos(fx.form, key);
    QVERIFY(fx.commands.isEmpty());
    // The run leaves the fixture's declaration sheet unchanged.
    QCOMPARE(fx.form.iUltHoja, qint16(4));
}

void tst_SupplierAnnex::failedReadEndsTheBuild()
{
    AnnexFixture fx;
    QVERIFY_DB(fx.exec(QStringLiteral("DROP TABLE F935REPROV")));
    QVERIFY_THROWS_EXCEPTION(ReportError, ReporteAnexos(fx.form, QStringLiteral("112")));
    // The suppliers are read on the annex's own sheet: its page break is
    // sent, its titles are not.
    QCOMPARE(fx.commands, QStringList{QStringLiteral("pNuevaHoja")});
    // No continuation sheet is counted, since no line was read.
    QCOMPARE(fx.form.iUltHoja, qint16(4));
}

void tst_SupplierAnnex::previewSheetsAsTheWholeBuild_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<bool>("deferred");
    QTest::addColumn<QString>("order");
    // Sets marked false are ones whose preview run builds annex IV at once, so nothing is left to
    // produce when shown.
    const QList<std::pair<const char *, std::pair<QString, bool>>> sets = {
        {"no suppliers", {QStringLiteral("none"), true}},
        {"one supplier", {QStringLiteral("1"), true}},
        {"43: the first sheet full", {QStringLiteral("43"), true}},
        {"44: one over", {QStringLiteral("44"), true}},
        {"asset types at and around the breaks", {QStringLiteral("groups"), true}},
        {"a sent copy", {QStringLiteral("sent copy"), true}},
        {"8420 suppliers", {QStringLiteral("8420"), true}},
        {"a Null code beside an empty one: one asset type to the listing",
         {QStringLiteral("null and empty"), true}},
        {"a number beside a text that reads alike", {QStringLiteral("number and text"), true}},
        {"codes that differ in case only: built at once", {QStringLiteral("case"), false}},
        {"an integer and a real in one group: built at once",
         {QStringLiteral("integer and real"), false}},
        {"up to page 200", {QStringLiteral("from sheet 193: 307"), true}},
        {"past page 200", {QStringLiteral("from sheet 193: 308"), true}},
    };
    for (const auto &[name, set] : sets) {
        for (const char *order : {"forward", "backward", "last first"}) {
            // 13 sets in 3 orders, less the 2 skipped for the longest, make 37 rows.
            if (set.first == u"8420" && qstrcmp(order, "forward") != 0)
                continue; // one order is enough for the longest
            QTest::addRow("%s, %s", name, order) << set.first << set.second << order;
        }
    }
}

// A preview's annex IV, whose sheets may be produced only when shown, sends
// on each sheet the very commands the whole build sends, and its pictures
// are the same pixel for pixel, in whatever order its pages are shown.
void tst_SupplierAnnex::previewSheetsAsTheWholeBuild()
{
    QFETCH(QString, set);
    QFETCH(bool, deferred);
    QFETCH(QString, order);
    AnnexFixture fx;
    QVERIFY_DB(fill(fx, set));
    const std::unique_ptr<ReportForm> preview = previewForm(fx);
    // The annex's first sheet, taken before the whole build moves fx.form.iUltHoja, e.g. 4 + 3 =
    // 7.
    const int first = fx.form.iUltHoja + 3;
    ReporteAnexos(fx.form, QStringLiteral("112")); // with a tap: the whole build
    // fx.form's run with a tap sends every command at once, while the preview, made before it,
    // gets the same starting sheet.
    ReporteAnexos(*preview, QStringLiteral("112"));
    QCOMPARE(preview->iUltHoja, fx.form.iUltHoja);
    const int sheets = fx.form.picPrevia().count();
    QCOMPARE(preview->picPrevia().count(), sheets);
    QCOMPARE(fx.form.picPrevia().deferredCount(), 0);
    // Every annex sheet is deferred, e.g. 44 suppliers: sheets 0 to 8 make 9, less the first annex
    // sheet 7, leave 2.
    QCOMPARE(preview->picPrevia().deferredCount(), deferred ? sheets - first : 0);

    QList<int> pages;
    for (int sheet = 0; sheet < sheets; ++sheet)
        pages << sheet;
    if (order == u"backward")
        std::reverse(pages.begin(), pages.end());
    else if (order == u"last first")
        pages.prepend(sheets - 1);
    QStringList produced;
    // The tap is set after the run, so it catches only what showing a sheet produces.
    preview->setCommandTap([&produced](const QString &line) { produced << line; });
    QSet<int> shown;
    for (int sheet : std::as_const(pages)) {
        produced.clear();
        const QImage picture = preview->picPrevia().picture(sheet);
        // A deferred sheet sends its commands when first shown, and only
        // then.
        if (deferred && sheet >= first && !shown.contains(sheet))
            QCOMPARE(produced, onSheet(fx.commands, sheet));
        else
            QVERIFY(produced.isEmpty());
        shown.insert(sheet);
        QVERIFY2(picture == fx.form.picPrevia().picture(sheet), qPrintable(QString::number(sheet)));
    }
    QCOMPARE(preview->picPrevia().deferredCount(), 0);
    QVERIFY(fx.workspace.messages.shown.isEmpty());
}

// After the run, a preview has read none of annex IV's suppliers; showing
// one of its sheets reads and sends that sheet's lines only, once.
void tst_SupplierAnnex::previewReadsASheetWhenShown()
{
    AnnexFixture fx;
    // Sheets 7 (43 lines), 8 to 10 (44 each) and 11 (25).
    QVERIFY_DB(fx.addSuppliers(QStringLiteral("05"), 200, 999000));
    const std::unique_ptr<ReportForm> preview = previewForm(fx);
    ReporteAnexos(*preview, QStringLiteral("112"));
    QCOMPARE(preview->iUltHoja, qint16(8));
    QCOMPARE(preview->picPrevia().count(), 12);
    QCOMPARE(preview->picPrevia().deferredCount(), 5);

    QStringList sent;
    preview->setCommandTap([&sent](const QString &line) { sent << line; });
    preview->picPrevia().picture(9);
    QCOMPARE(sent.size(), 44);
    QCOMPARE(onSheet(sent, 9), sent);
    QCOMPARE(placesOf(sent, QStringLiteral("RUC ")).first(), 620);
    // Sheets 7 and 8 hold 43 + 44 = 87 lines, so sheet 9 opens with supplier 88.
    QVERIFY(sent.first().contains(u"PROVEEDOR 088 S.A."));
    QCOMPARE(preview->picPrevia().deferredCount(), 4);
    // Each further sheet once; sheet 9 again is painted from what it keeps.
    sent.clear();
    for (int sheet : {10, 11, 8, 9})
        preview->picPrevia().picture(sheet);
    // Sheet 9 is shown again here but adds nothing, so the count is sheets 10, 11 and 8 only, and
    // sheet 7 is the one still deferred.
    QCOMPARE(sent.size(), 44 + 25 + 44);
    QCOMPARE(preview->picPrevia().deferredCount(), 1);
    // The first sheet keeps its titles and its header.
    sent.clear();
    preview->picPrevia().picture(7);
    // 4 titles, the group header and column heads, and 43 suppliers.
    QCOMPARE(sent.size(), 4 + 2 + 43);
    QVERIFY(sent.first().startsWith(u"pPos|350|890|IV.-  ASISTENTE"));
}

void tst_SupplierAnnex::previewFailsAtItsRunAsTheWholeBuild_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addRow("a Null document type")
        << "UPDATE F935REPROV SET tip_doc_prov = NULL WHERE doc_id_prov = '20000000050'";
    QTest::addRow("a Null document number")
        << "UPDATE F935REPROV SET doc_id_prov = NULL WHERE doc_id_prov = '20000000050'";
    QTest::addRow("a Null name")
        << "UPDATE F935REPROV SET des_nom_razon = NULL WHERE doc_id_prov = '20000000050'";
    QTest::addRow("the reference lists missing") << "DROP TABLE PARAM";
}

// What ends the whole build ends the preview's run too, at the same command
// with the same error: the preview builds the annex at once then.
void tst_SupplierAnnex::previewFailsAtItsRunAsTheWholeBuild()
{
    QFETCH(QString, damage);
    AnnexFixture fx;
    QVERIFY_DB(looseTable(fx));
    // Row 20000000050 is the 50th supplier and lies on the first continuation, a sheet the preview
    // would otherwise leave for later. Its error must still come during the run.
    QVERIFY_DB(fx.addSuppliers(QStringLiteral("01"), 60, 999000));
    QVERIFY_DB(fx.exec(damage));
    const std::unique_ptr<ReportForm> preview = previewForm(fx);
    const auto failure = [](ReportForm &f) -> std::optional<ReportError> {
        try {
            ReporteAnexos(f, QStringLiteral("112"));
        } catch (const ReportError &e) {
            return e;
        }
        return std::nullopt;
    };
    const std::optional<ReportError> whole = failure(fx.form);
    const std::optional<ReportError> previewed = failure(*preview);
    QVERIFY(whole);
    QVERIFY(previewed);
    QCOMPARE(previewed->number, whole->number);
    QCOMPARE(previewed->description, whole->description);
    // Once its run has failed, the preview defers nothing, and its sheets equal the whole build's.
    QCOMPARE(preview->picPrevia().deferredCount(), 0);
    QCOMPARE(preview->picPrevia().count(), fx.form.picPrevia().count());
    for (int sheet = 0; sheet < fx.form.picPrevia().count(); ++sheet)
        QVERIFY(preview->picPrevia().picture(sheet) == fx.form.picPrevia().picture(sheet));
}

// Another program drops the supplier table once the preview's run is over:
// the sheets shown after it still show the suppliers as they were at the
// run, without a message, while a build made now, as a print's, reads the
// table afresh and fails.
void tst_SupplierAnnex::sheetsShownAfterTheTableIsGone()
{
    AnnexFixture fx;
    // 100 = 43 + 44 + 13 supplier lines fill annex sheets 7 to 9, all three deferred in the
    // preview.
    QVERIFY_DB(fx.addSuppliers(QStringLiteral("01"), 100, 999000));
    const std::unique_ptr<ReportForm> preview = previewForm(fx);
    ReporteAnexos(*preview, QStringLiteral("112"));
    QCOMPARE(preview->picPrevia().deferredCount(), 3);
    ReporteAnexos(fx.form, QStringLiteral("112"));
    {
        // A second connection on the same file drops the table; leaving the scope closes it before
        // any sheet is shown.
        Database other;
        QVERIFY_DB(other.openUnchecked(fx.session.gdbBase.filePath(), false));
        QVERIFY_DB(other.exec(QStringLiteral("DROP TABLE F935REPROV")));
    }

    for (int sheet : {8, 9, 7})
        QVERIFY2(preview->picPrevia().picture(sheet) == fx.form.picPrevia().picture(sheet),
                 qPrintable(QString::number(sheet)));
    QCOMPARE(preview->picPrevia().deferredCount(), 0);
    QVERIFY(fx.workspace.messages.shown.isEmpty());
    // A blank sheet here would mean the supplier lines could not be produced after the drop.
    QVERIFY(preview->picPrevia().picture(8) != blankPicture());

    // The whole build above raised iUltHoja to 6, so it is put back to 4 to build the annex from
    // its start again.
    fx.form.iUltHoja = 4;
    QVERIFY_THROWS_EXCEPTION(ReportError, ReporteAnexos(fx.form, QStringLiteral("112")));
}

QTEST_MAIN(tst_SupplierAnnex)
#include "tst_supplierannex.moc"
