/*
 * Tests AdvancePaymentAssistant, which covers fifteen payment months of one declaration's ACTA
 * rows, January 2001 to March 2002. Each case builds a Fixture over a TestWorkspace session and
 * seeds the PARAM entries numbered 975, the ACTA rows or the CAB headers it needs. It sets the
 * assistant's RUC, action and REI box texts, and only then calls load through open. The cases then
 * read formatted inputs, factors scaled by 10000 and totals, call accept, and compare the tables
 * afterwards, row by row or as text dumps taken before and after. Failing writes are provoked with
 * SQLite triggers that raise an abort.
 */
#include "advancepaymentassistant.h"
#include "controlcode.h"
#include "database.h"
#include "session.h"
#include "testworkspace.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

namespace {

// A contributor without any stored declaration, and the demo declaration
// whose 15 months are stored (box 128 of 65,381 with REI).
const QString kNewRuc = QStringLiteral("20102938471");
const QString kSavedRuc = QStringLiteral("20451872363");

// Members are built in declaration order, so ws exists before s binds to its session and rules is
// built over s.
struct Fixture
{
    Fixture() : s(ws.session()), rules(s) {}

    // A QVERIFY2 failure here returns from this helper only; the calling case records the failure
    // but runs on.
    void exec(const QString &sql, const QVariantList &params = {})
    {
        const DbError e = s.gdbBase.exec(sql, params);
        QVERIFY2(!e.isError(), qPrintable(e.description));
    }
    // Only the indexes a case names.
    void indexes(const QList<QPair<QString, QString>> &entries)
    {
        // Clears every 975 entry first, so the workspace's own indexes cannot reach a case and a
        // month without an entry has no index.
        exec(QStringLiteral("DELETE FROM PARAM WHERE Numero = '975'"));
        for (const auto &[argumento, funcion] : entries) {
            exec(QStringLiteral("INSERT INTO PARAM (Numero, Argumento, Funcion)"
                                " VALUES ('975', ?, ?)"),
                 {argumento, funcion});
        }
    }
    void acta(const QString &ruc, const QString &perPag, const QString &tipo,
              const QStringList &amounts)
    {
        // The four amounts fill saluti, compen, otrcre and pago_r, which are input columns 0 to 3
        // of the assistant; amounts needs at least four entries.
        exec(QStringLiteral("INSERT INTO ACTA (DOC_ID_D, TIP_DOC_D, PERIODO, FORMULARIO, PER_PAG,"
                            " saluti, compen, otrcre, pago_r, TIPO_ASIST, FACTOR, cNumero)"
                            " VALUES (?, 6, '2001', '0935', ?, ?, ?, ?, ?, ?, 1, '000000')"),
             {ruc, perPag, amounts[0], amounts[1], amounts[2], amounts[3], tipo});
    }
    // Every row of a table for one RUC, as text, in a stable order.
    QStringList dump(const QString &table, const QString &ruc)
    {
        QStringList rows;
        // Nulls print as <null> and rows come in rowid order, so comparing two dumps catches any
        // change of value, of row count or of insertion order.
        QSqlQuery q = s.gdbBase.select(
            QStringLiteral("SELECT * FROM %1 WHERE doc_id_d = ? ORDER BY rowid").arg(table), {ruc});
        while (q.next()) {
            QStringList values;
            for (int i = 0; i < q.record().count(); ++i)
                values << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
            rows << values.join(u'|');
        }
        return rows;
    }
    // Ordered by PER_PAG, whose yyyymm text sorts by date, so with only the fifteen months stored,
    // index i is month i + 1.
    QList<TableRow> actaRows(const QString &ruc)
    {
        return s.gdbBase.rows(QStringLiteral("ACTA"), QStringLiteral("DOC_ID_D = ?"), {ruc},
                              QStringLiteral("PER_PAG"));
    }
    // load reads these fields, so they are set before it; empty REI box texts mean no REI.
    void open(const QString &ruc, int iAccion, const QString &s481 = {}, const QString &s483 = {})
    {
        rules.sRuc = ruc;
        rules.iAccion = iAccion;
        rules.sCasilla481 = s481;
        rules.sCasilla483 = s483;
        DbError e;
        QVERIFY2(rules.load(&e), qPrintable(e.description));
    }

    TestWorkspace ws;
    Session &s;
    AdvancePaymentAssistant rules;
};

// Factor of each month row, 1 to Months, scaled by 10000, so 1.035 is 10350.
QList<qint64> factorsOf(const AdvancePaymentAssistant &rules)
{
    QList<qint64> list;
    for (int row = 1; row <= AdvancePaymentAssistant::Months; ++row)
        list << rules.factor(row);
    return list;
}

} // namespace

// Each slot builds its own Fixture and so its own TestWorkspace.
class tst_AdvancePaymentAssistant : public QObject
{
    Q_OBJECT

  private slots:
    void factors_data();
    void factors();
    void factorText_data();
    void factorText();
    void monthCaptions();
    void loadShowsStoredMonths();
    void monthWithoutRowStaysEmpty();
    void acceptWritesFifteenRows();
    void acceptRemovesOtherKindsKeepsOtherMonths();
    void negativeTotalGivesZero();
    void headerOfNewDeclaration_data();
    void headerOfNewDeclaration();
    void failingWriteLeavesEverythingWhole_data();
    void failingWriteLeavesEverythingWhole();
    void failedLoadRefusesAccept();
    void sentCopyReadsHistoryAndWritesNothing();
};

void tst_AdvancePaymentAssistant::factors_data()
{
    QTest::addColumn<QString>("s481");
    QTest::addColumn<QString>("s483");
    QTest::addColumn<QList<qint64>>("factors");

    // Fifteen factors of 1, scaled by 10000.
    const QList<qint64> ones(15, 10000);
    // December 120; January 116 (1.0345 held, 1.035 kept), February 0,
    // March no number, April 120; no other month of 2001 has an index.
    const QList<qint64> indexed{10350, 0, 0, 10000, 0, 0, 0, 0, 0, 0, 0, 0, 10000, 10000, 10000};
    QTest::addRow("no REI: every month 1") << ""
                                           << "" << ones;
    // Zero in either box, with or without parentheses, counts as no REI.
    QTest::addRow("REI boxes showing 0: every month 1") << "0"
                                                        << "(0)" << ones;
    // A negative 481 gives no REI, while 483 in parentheses, in the rows below, does give it.
    QTest::addRow("negative 481 is no REI") << "(500)"
                                            << "" << ones;
    QTest::addRow("481 with separators") << "3,000"
                                         << "" << indexed;
    QTest::addRow("483 in parentheses") << ""
                                        << "(2,500)" << indexed;
    QTest::addRow("483 without parentheses") << ""
                                             << "2,500" << indexed;
}

void tst_AdvancePaymentAssistant::factors()
{
    QFETCH(QString, s481);
    QFETCH(QString, s483);
    QFETCH(QList<qint64>, factors);
    Fixture f;
    // 1200000 stands for a December index of 120, the numerator of each 2001 factor.
    f.s.gcIndiceDic = 1200000;
    // An entry of 0, an entry of n/d and no entry at all each give factor 0, while the 200201
    // entry leaves January 2002 at 1.
    f.indexes({{"200101", "116"},
               {"200102", "0"},
               {"200103", "n/d"},
               {"200104", "120.0000"},
               {"200201", "90"}});
    f.open(kNewRuc, 0, s481, s483);
    QCOMPARE(factorsOf(f.rules), factors);
}

void tst_AdvancePaymentAssistant::factorText_data()
{
    QTest::addColumn<qint64>("factor");
    QTest::addColumn<QString>("text");
    // The factor is divided by 10000 and trailing zeros are dropped: 10350 gives 1.035, 11000
    // gives 1.1 and 10000 gives 1.
    QTest::addRow("three decimals") << qint64(10350) << "1.035";
    QTest::addRow("one") << qint64(10000) << "1";
    QTest::addRow("zero") << qint64(0) << "0";
    QTest::addRow("below one") << qint64(9990) << "0.999";
    QTest::addRow("one decimal") << qint64(11000) << "1.1";
}

void tst_AdvancePaymentAssistant::factorText()
{
    QFETCH(qint64, factor);
    QFETCH(QString, text);
    QCOMPARE(AdvancePaymentAssistant::factorText(factor), text);
}

void tst_AdvancePaymentAssistant::monthCaptions()
{
    Fixture f;
    // Rows 1 to 12 are the months of 2001 and rows 13 to 15 are January to March 2002.
    QCOMPARE(f.rules.monthCaption(1), QStringLiteral("01 - 2001"));
    QCOMPARE(f.rules.monthCaption(12), QStringLiteral("12 - 2001"));
    QCOMPARE(f.rules.monthCaption(13), QStringLiteral("01 - 2002"));
    QCOMPARE(f.rules.monthCaption(15), QStringLiteral("03 - 2002"));
    // perPag gives the same month as yyyymm, the PER_PAG text of ACTA rows.
    QCOMPARE(f.rules.perPag(15), QStringLiteral("200203"));
}

void tst_AdvancePaymentAssistant::loadShowsStoredMonths()
{
    Fixture f;
    // The December index as the declaration form loads it.
    f.s.gcIndiceDic = 1023456;
    // iAccion 1 loads the stored months, and a 481 of 3,000 turns REI on, so the factors come from
    // the indexes.
    f.open(kSavedRuc, 1, QStringLiteral("3,000"));

    // February: 1,000 + 4,800 at 102.3456 / 100.2154 (1.0213, kept 1.021).
    QCOMPARE(f.rules.input(2, 0), QStringLiteral("1,000"));
    // A stored blank stays a single space, unlike the empty text of a month without a row.
    QCOMPARE(f.rules.input(2, 1), QStringLiteral(" "));
    QCOMPARE(f.rules.input(2, 3), QStringLiteral("4,800"));
    QCOMPARE(f.rules.factor(2), qint64(10210));
    QCOMPARE(f.rules.rowTotal(2), QStringLiteral("5,800"));
    // 5,800 times 1.021 is 5,921.8, shown rounded as 5,922.
    QCOMPARE(f.rules.updated(2), QStringLiteral("5,922"));
    // A stored month of blanks still shows its totals.
    QCOMPARE(f.rules.input(1, 3), QStringLiteral(" "));
    QCOMPARE(f.rules.rowTotal(1), QStringLiteral("0"));
    QCOMPARE(f.rules.updated(1), QStringLiteral("0"));
    // The same total as box 128 of the stored declaration.
    QCOMPARE(f.rules.grandTotal(), QStringLiteral("65,381"));
    // dTotal stays 0 until an accept succeeds.
    QCOMPARE(f.rules.dTotal(), 0.0);
}

void tst_AdvancePaymentAssistant::monthWithoutRowStaysEmpty()
{
    Fixture f;
    f.acta(kNewRuc, QStringLiteral("200103"), QStringLiteral("4"), {"100", " ", " ", "200"});
    f.open(kNewRuc, 0);
    // February has no ACTA row, so its inputs and totals are empty text rather than 0.
    QCOMPARE(f.rules.input(2, 0), QString());
    QCOMPARE(f.rules.rowTotal(2), QString());
    QCOMPARE(f.rules.updated(2), QString());
    // Without REI, March's factor is 1: 100 + 200 gives 300, both as the row total and as the
    // grand total.
    QCOMPARE(f.rules.rowTotal(3), QStringLiteral("300"));
    QCOMPARE(f.rules.grandTotal(), QStringLiteral("300"));

    // Typing into an empty month computes it; emptying it again shows 0.
    f.rules.setInput(2, 3, QStringLiteral("1234567"));
    QCOMPARE(f.rules.rowTotal(2), QStringLiteral("1,234,567"));
    QCOMPARE(f.rules.grandTotal(), QStringLiteral("1,234,867"));
    // Once typed into, an emptied month counts as 0, not as a month without a row.
    f.rules.setInput(2, 3, QString());
    QCOMPARE(f.rules.rowTotal(2), QStringLiteral("0"));
    QCOMPARE(f.rules.grandTotal(), QStringLiteral("300"));
}

void tst_AdvancePaymentAssistant::acceptWritesFifteenRows()
{
    Fixture f;
    f.s.gcIndiceDic = 1200000;
    f.indexes({{"200101", "116"}});
    // A 481 of 1,500 turns REI on; only January has an index, so February to December 2001 get
    // factor 0 and the 2002 months get 1.
    f.open(kNewRuc, 0, QStringLiteral("1,500"));
    f.rules.setInput(1, 3, QStringLiteral("1,000"));
    f.rules.setInput(15, 3, QStringLiteral("2500"));
    // Two amounts of 9999999999 in month 14 add up to 19,999,999,998 at factor 1.
    f.rules.setInput(14, 0, QStringLiteral("9999999999"));
    f.rules.setInput(14, 1, QStringLiteral("9999999999"));
    // Amounts past 32 bits: 1,035 + 19,999,999,998 + 2,500.
    QCOMPARE(f.rules.grandTotal(), QStringLiteral("20,000,003,533"));

    DbError e;
    QVERIFY2(f.rules.accept(&e), qPrintable(e.description));
    QCOMPARE(f.rules.dTotal(), 20000003533.0);

    const QList<TableRow> rows = f.actaRows(kNewRuc);
    // Accept writes all fifteen months as kind 4 rows, including those left empty.
    QCOMPARE(rows.size(), 15);
    for (int i = 0; i < 15; ++i) {
        const TableRow &r = rows[i];
        // Row i holds month i + 1, since only these fifteen periods are stored for kNewRuc.
        QCOMPARE(r.value("PER_PAG").toString(), f.rules.perPag(i + 1));
        QCOMPARE(r.value("TIPO_ASIST").toString(), QStringLiteral("4"));
        QCOMPARE(r.value("TIP_DOC_D").toInt(), 6);
        // The code is computed over the row as stored, factor included.
        QCOMPARE(r.value("cNumero").toString(), CalculaNumeroControl(r, 5));
    }
    // January: 1.035 from 120 over 116.
    QCOMPARE(rows[0].value("pago_r").toString(), QStringLiteral("1000"));
    // Amounts are stored as typed, without grouping and before the factor: pago_r is 1000, not
    // 1035, and an untouched input is a single space.
    QCOMPARE(rows[0].value("saluti").toString(), QStringLiteral(" "));
    QCOMPARE(rows[0].value("FACTOR").toString(), QStringLiteral("1.035"));
    // Pinned values, so a change to how the control code is computed shows here.
    QCOMPARE(rows[0].value("cNumero").toString(), QStringLiteral("336290"));
    // February of 2001 has no index: 0.
    QCOMPARE(rows[1].value("FACTOR").toDouble(), 0.0);
    QCOMPARE(rows[1].value("pago_r").toString(), QStringLiteral(" "));
    // The months of 2002 keep 1.
    QCOMPARE(rows[13].value("saluti").toString(), QStringLiteral("9999999999"));
    QCOMPARE(rows[14].value("FACTOR").toDouble(), 1.0);
    QCOMPARE(rows[14].value("cNumero").toString(), QStringLiteral("405593"));
}

void tst_AdvancePaymentAssistant::acceptRemovesOtherKindsKeepsOtherMonths()
{
    Fixture f;
    // Seeds a kind 3 row and a kind 4 row for May 2001, and a kind 4 row for April 2002, which
    // lies past March 2002.
    f.acta(kNewRuc, QStringLiteral("200105"), QStringLiteral("3"), {"1", "2", "3", "4"});
    f.acta(kNewRuc, QStringLiteral("200204"), QStringLiteral("4"), {" ", " ", " ", "77"});
    f.acta(kNewRuc, QStringLiteral("200105"), QStringLiteral("4"), {" ", " ", " ", "500"});
    // Another declaration's rows of another kind stay.
    f.acta(kSavedRuc, QStringLiteral("200105"), QStringLiteral("3"), {"1", " ", " ", " "});
    f.open(kNewRuc, 1);
    // The kind 4 row of May is the one loaded, not the kind 3 one.
    QCOMPARE(f.rules.input(5, 3), QStringLiteral("500"));
    f.rules.setInput(5, 3, QStringLiteral("600"));
    QVERIFY(f.rules.accept());

    const QList<TableRow> rows = f.actaRows(kNewRuc);
    // The fifteen written months plus April 2002: no kind 3 row remains and May appears only once.
    QCOMPARE(rows.size(), 16);
    QStringList kinds;
    for (const TableRow &r : rows)
        kinds << r.value("TIPO_ASIST").toString();
    QCOMPARE(kinds.count(QStringLiteral("4")), 16);
    QCOMPARE(rows[4].value("pago_r").toString(), QStringLiteral("600"));
    // The month outside the fifteen is left as it was.
    QCOMPARE(rows[15].value("PER_PAG").toString(), QStringLiteral("200204"));
    // The untouched month keeps the cNumero '000000' it was seeded with.
    QCOMPARE(rows[15].value("cNumero").toString(), QStringLiteral("000000"));
    QCOMPARE(f.s.gdbBase
                 .scalar(QStringLiteral("SELECT count(*) FROM ACTA WHERE DOC_ID_D = ?"
                                        " AND TIPO_ASIST = '3'"),
                         {kSavedRuc})
                 .toInt(),
             1);
}

void tst_AdvancePaymentAssistant::negativeTotalGivesZero()
{
    Fixture f;
    // Only February is negative; March's 200 brings the sum to -300.
    f.acta(kNewRuc, QStringLiteral("200102"), QStringLiteral("4"), {" ", " ", " ", "-500"});
    f.acta(kNewRuc, QStringLiteral("200103"), QStringLiteral("4"), {" ", " ", " ", "200"});
    f.open(kNewRuc, 1);
    QCOMPARE(f.rules.updated(2), QStringLiteral("-500"));
    // A negative sum is shown as 0, and after accept it is stored in dTotal as 0, while the month
    // itself keeps -500.
    QCOMPARE(f.rules.grandTotal(), QStringLiteral("0"));
    QVERIFY(f.rules.accept());
    QCOMPARE(f.rules.dTotal(), 0.0);
}

void tst_AdvancePaymentAssistant::headerOfNewDeclaration_data()
{
    QTest::addColumn<int>("iAccion");
    QTest::addColumn<QString>("existing"); // cNumero of a header there before; empty: none
    QTest::addColumn<bool>("provisionalAdded");
    // iAccion 0 is a new declaration; only it adds a provisional header, and only when no CAB row
    // exists, whatever the cNumero of an existing one.
    QTest::addRow("new declaration without header") << 0 << "" << true;
    QTest::addRow("new declaration with provisional header") << 0 << "0" << false;
    QTest::addRow("new declaration saved meanwhile") << 0 << "123456" << false;
    QTest::addRow("saved declaration never adds one") << 1 << "" << false;
}

void tst_AdvancePaymentAssistant::headerOfNewDeclaration()
{
    QFETCH(int, iAccion);
    QFETCH(QString, existing);
    QFETCH(bool, provisionalAdded);
    Fixture f;
    if (!existing.isEmpty()) {
        f.exec(QStringLiteral("INSERT INTO CAB (doc_id_d, Tip_doc_d, periodo, Formulario,"
                              " fec_pro, efectivo, estado, cNumero)"
                              " VALUES (?, 6, '2001', '0935', '01/03/2002', '100', 9, ?)"),
               {kNewRuc, existing});
    }
    const QStringList before = f.dump(QStringLiteral("CAB"), kNewRuc);
    f.open(kNewRuc, iAccion);
    QVERIFY(f.rules.accept());
    const QStringList after = f.dump(QStringLiteral("CAB"), kNewRuc);
    if (provisionalAdded) {
        // The provisional header has cNumero 0 and nulls in every column the insert leaves unset.
        QCOMPARE(after, QStringList{kNewRuc + QStringLiteral("|6|2001|0935|<null>|<null>|<null>|"
                                                             "<null>|<null>|<null>|<null>|0")});
    } else {
        QCOMPARE(after, before);
    }
}

void tst_AdvancePaymentAssistant::failingWriteLeavesEverythingWhole_data()
{
    QTest::addColumn<QString>("ruc");
    QTest::addColumn<QString>("trigger");
    // The stored declaration already has its months in ACTA, so 200203 is written by an update;
    // for the new one it is written by an insert.
    QTest::addRow("last month of a stored declaration")
        << kSavedRuc
        << "CREATE TRIGGER fail BEFORE UPDATE ON ACTA WHEN NEW.PER_PAG = '200203'"
           " BEGIN SELECT RAISE(ABORT, 'disco lleno'); END";
    QTest::addRow("last month of a new declaration")
        << kNewRuc
        << "CREATE TRIGGER fail BEFORE INSERT ON ACTA WHEN NEW.PER_PAG = '200203'"
           " BEGIN SELECT RAISE(ABORT, 'disco lleno'); END";
    // Fails the provisional header, which only the new declaration gets.
    QTest::addRow("provisional header")
        << kNewRuc
        << "CREATE TRIGGER fail BEFORE INSERT ON CAB BEGIN SELECT RAISE(ABORT, 'disco lleno');"
           " END";
}

void tst_AdvancePaymentAssistant::failingWriteLeavesEverythingWhole()
{
    QFETCH(QString, ruc);
    QFETCH(QString, trigger);
    Fixture f;
    // A kind 3 row that a successful accept deletes, so the failed accept must leave it in place.
    f.acta(ruc, QStringLiteral("200110"), QStringLiteral("3"), {"9", " ", " ", " "});
    f.exec(trigger);
    // The snapshots are taken after the trigger exists and before load, so any write left behind
    // by the failure shows up as a difference.
    const QStringList acta = f.dump(QStringLiteral("ACTA"), ruc);
    const QStringList cab = f.dump(QStringLiteral("CAB"), ruc);
    f.open(ruc, 0);
    f.rules.setInput(1, 3, QStringLiteral("777"));
    DbError e;
    QVERIFY(!f.rules.accept(&e));
    QVERIFY(e.isError());
    QVERIFY2(e.description.contains(QStringLiteral("disco lleno")), qPrintable(e.description));
    QCOMPARE(f.rules.dTotal(), 0.0);
    // Both tables equal their snapshots: whatever was written before the failing statement is
    // undone as well.
    QCOMPARE(f.dump(QStringLiteral("ACTA"), ruc), acta);
    QCOMPARE(f.dump(QStringLiteral("CAB"), ruc), cab);

    // Once the cause is gone the same dialog stores its months.
    f.exec(QStringLiteral("DROP TRIGGER fail"));
    // The same loaded assistant can accept again; the kind 3 row goes and the fifteen months
    // remain.
    QVERIFY(f.rules.accept(&e));
    QCOMPARE(f.actaRows(ruc).size(), 15);
}

void tst_AdvancePaymentAssistant::failedLoadRefusesAccept()
{
    Fixture f;
    // Without ACTA, load fails.
    f.exec(QStringLiteral("ALTER TABLE ACTA RENAME TO ACTA_AWAY"));
    // The fields are set by hand, since open would fail the case on the load error this case
    // expects.
    f.rules.sRuc = kNewRuc;
    DbError e;
    QVERIFY(!f.rules.load(&e));
    QVERIFY(e.isError());
    // After a failed load, accept refuses and writes nothing, not even a provisional CAB header.
    QVERIFY(!f.rules.accept(&e));
    QVERIFY(f.dump(QStringLiteral("CAB"), kNewRuc).isEmpty());
}

void tst_AdvancePaymentAssistant::sentCopyReadsHistoryAndWritesNothing()
{
    Fixture f;
    const QString sentRuc = QStringLiteral("20336518297");
    // bHistorico with sCorrel 01 loads the months of sent copy 01 of this declaration.
    f.rules.bHistorico = true;
    f.rules.sCorrel = QStringLiteral("01");
    f.open(sentRuc, 1);
    QCOMPARE(f.rules.input(2, 3), QStringLiteral("2,500"));
    QCOMPARE(f.rules.grandTotal(), QStringLiteral("30,000"));
    // A sent copy is read only: accept returns false and neither ACTA nor CAB gets a row.
    QVERIFY(!f.rules.accept());
    QCOMPARE(f.rules.dTotal(), 0.0);
    QVERIFY(f.dump(QStringLiteral("ACTA"), sentRuc).isEmpty());
    QVERIFY(f.dump(QStringLiteral("CAB"), sentRuc).isEmpty());
}

QTEST_GUILESS_MAIN(tst_AdvancePaymentAssistant)
#include "tst_advancepaymentassistant.moc"
