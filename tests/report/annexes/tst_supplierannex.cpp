#include "annexbuilders.h"
#include "annexfixture.h"
#include "golden.h"
#include "reporterror.h"
#include "supplierannex.h"

#include <QTest>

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
};

namespace {

using Supplier = SupplierAnnex::Supplier;

const QVariant Null = QVariant(QMetaType(QMetaType::QString));

// The y of every "pPos" whose text starts with `prefix`, in order.
QList<int> placesOf(const QStringList &commands, const QString &prefix)
{
    QList<int> ys;
    for (const QString &line : commands) {
        const QStringList p = line.split(u'|');
        if (p.value(0) == u"pPos" && p.value(3).startsWith(prefix))
            ys << p.value(2).toInt();
    }
    return ys;
}

} // namespace

void tst_SupplierAnnex::referenceOutput_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("reference");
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
        QVERIFY_DB(fx.addSuppliers(QStringLiteral("01"), 43, 900000));
        QVERIFY_DB(fx.addSuppliers(QStringLiteral("03"), 2, 50000, 44));
    } else if (rows == u"at foot") {
        QVERIFY_DB(fx.addSuppliers(QStringLiteral("01"), 42, 900000));
        QVERIFY_DB(fx.addSuppliers(QStringLiteral("02"), 3, 50000, 43));
    } else if (rows != u"none") {
        QVERIFY_DB(fx.addSuppliers(QStringLiteral("01"), rows.toInt(), 999000));
    }
    ReporteAnexos(fx.form, QStringLiteral("112"));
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
    QCOMPARE(int(fx.form.iUltHoja), 4 + extraSheets);
    QCOMPARE(fx.commands.count(QStringLiteral("pNuevaHoja")), 1 + extraSheets);
    // Each sheet from 7 on holds the next lines: 43 on the first, 44 on
    // each continuation, the first at 2240 or 620.
    const QList<int> ys = placesOf(fx.commands, QStringLiteral("RUC "));
    QCOMPARE(ys.size(), suppliers);
    for (int i = 0; i < ys.size(); ++i) {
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
    for (const auto &[bien, acogim] : rows) {
        ++k;
        QVERIFY_DB(fx.addSupplier(bien, 6, QStringLiteral("2000000000%1").arg(k),
                                  QStringLiteral("P%1").arg(k), 1, QVariant(), acogim, acogim));
    }
    ReporteAnexos(fx.form, QStringLiteral("112"));
    QStringList order;
    for (const QString &line : std::as_const(fx.commands)) {
        const QStringList p = line.split(u'|');
        if (p.value(3).startsWith(u"TIPO DE ACTIVO FIJO : "))
            order << p.value(3).mid(22, 2);
        else if (p.value(3).startsWith(u"RUC "))
            order << p.value(3).right(16).trimmed();
    }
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
    QCOMPARE(line.size(), 97);
    AnnexFixture fx;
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
    QVERIFY_DB(fx.exec(QStringLiteral(
        "CREATE TABLE F935REPROV (Tip_Doc_d INTEGER, doc_id_d TEXT, periodo TEXT, Formulario TEXT,"
        " cod_bien TEXT, tip_doc_prov INTEGER, doc_id_prov TEXT, des_doc_prov TEXT,"
        " des_nom_razon TEXT, ind_domic INTEGER, cod_pais TEXT, mto_adquisic TEXT,"
        " mto_acogim TEXT, cNumero TEXT)")));
    QVERIFY_DB(fx.addSuppliers(QStringLiteral("01"), 2, 5000));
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
    QVERIFY_DB(fx.exec(QStringLiteral("DROP TABLE ACTA")));
    ReporteAnexos(fx.form, key);
    QVERIFY(fx.commands.isEmpty());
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
    QCOMPARE(fx.form.iUltHoja, qint16(4));
}

QTEST_MAIN(tst_SupplierAnnex)
#include "tst_supplierannex.moc"
