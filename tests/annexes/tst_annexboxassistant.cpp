/*
 * Tests AnnexBoxAssistant and AnnexBoxStore over the DET box rows of the additions annex, box 103,
 * and the deductions annex, box 105. Each kind owns two ranges of DET boxes, a 2000 column and a
 * 2001 column, given by annexBoxes. Additions map indexes 0 to 25 to boxes 520 to 545 and indexes
 * 26 to 51 to boxes 560 to 585, while deductions use boxes 546 to 552 and 586 to 592. load places
 * stored values by index and totals each column, and accept rewrites only the kind's own boxes,
 * with control codes, as one write that fails whole.
 */
#include "annexboxassistant.h"
#include "annexboxstore.h"
#include "annexconcepts.h"
#include "controlcode.h"
#include "database.h"
#include "session.h"
#include "testworkspace.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

// Lets QTest data columns and QFETCH carry AnnexKind.
Q_DECLARE_METATYPE(AnnexKind)

namespace {

using Typed = QList<QPair<int, QString>>; // amount box index, new text

// kNewRuc starts with no DET rows; each case adds the ones it needs.
const QString kNewRuc = QStringLiteral("20102938471");
// Stored: 528 2,000, 540 4,800, 568 3,500, 580 6,500 (box 103 10,000);
// 551 1,500 and 591 2,000 (box 105).
const QString kSavedRuc = QStringLiteral("20451872363");

struct Fixture
{
    // ws is declared before s, so the session exists when s binds to it.
    Fixture() : s(ws.session()) {}

    void exec(const QString &sql, const QVariantList &params = {})
    {
        const DbError e = s.gdbBase.exec(sql, params);
        QVERIFY2(!e.isError(), qPrintable(e.description));
    }
    // Seeds one DET row with idcasilla 01 and cNumero '000000'; the box and the value go in as
    // text.
    void det(const QString &ruc, const QString &casilla, const QString &valor)
    {
        exec(QStringLiteral("INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla,"
                            " i_valor, idcasilla, cNumero) VALUES (?, 6, '2001', '0935', ?, ?,"
                            " '01', '000000')"),
             {ruc, casilla, valor});
    }
    // "box=value" of every DET row of a RUC, by box.
    QStringList boxes(const QString &ruc)
    {
        QStringList list;
        // Casilla is ordered as text, which matches numeric order for three-digit boxes.
        QSqlQuery q = s.gdbBase.select(QStringLiteral("SELECT Casilla, i_valor FROM DET"
                                                      " WHERE doc_id_d = ? ORDER BY Casilla"),
                                       {ruc});
        while (q.next())
            list << q.value(0).toString() + u'=' + q.value(1).toString();
        return list;
    }
    // Nulls print as <null> and rows come in rowid order, so two dumps compare every column and
    // every row.
    QStringList dump(const QString &table, const QString &ruc)
    {
        QStringList rows;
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
    // Returns null and logs the error when load fails, so each caller checks the pointer with
    // QVERIFY.
    std::unique_ptr<AnnexBoxAssistant> open(AnnexKind kind, const QString &ruc, int iAccion)
    {
        auto rules = std::make_unique<AnnexBoxAssistant>(s, kind);
        rules->sRuc = ruc;
        rules->iAccion = iAccion;
        DbError e;
        const bool loaded = rules->load(&e);
        if (!loaded)
            qWarning() << e.description;
        return loaded ? std::move(rules) : nullptr;
    }

    TestWorkspace ws;
    Session &s;
};

// The boxes outside both lists, and the other list's boxes, that a save
// must never touch.
QStringList untouchedBy(const QStringList &rows, AnnexKind kind)
{
    // A row belongs to the kind when its box lies in either range; for additions, boxes 546 to 554
    // fall between the two ranges and are kept.
    const AnnexBoxes own = annexBoxes(kind);
    QStringList kept;
    for (const QString &row : rows) {
        // The box is the text before the first =.
        const int box = row.left(row.indexOf(u'=')).toInt();
        const bool mine = (box >= own.first2000 && box <= own.last2000()) ||
                          (box >= own.first2001() && box <= own.last2001());
        if (!mine)
            kept << row;
    }
    return kept;
}

} // namespace

// Most slots build their own Fixture; the key path cases need only a bare Session.
class tst_AnnexBoxAssistant : public QObject
{
    Q_OBJECT

  private slots:
    void concepts();
    void loadPlacesBoxes_data();
    void loadPlacesBoxes();
    void nothingStoredOpensEmpty();
    void acceptRewritesOwnRanges_data();
    void acceptRewritesOwnRanges();
    void headerOfNewDeclaration_data();
    void headerOfNewDeclaration();
    void grabaCasilla_data();
    void grabaCasilla();
    void failingWriteLeavesRowsWhole_data();
    void failingWriteLeavesRowsWhole();
    void failedLoadRefusesAccept();
    void sentCopyReadsHistoryAndWritesNothing();
    void enterPath_data();
    void enterPath();
    void tabOrder();
};

void tst_AnnexBoxAssistant::concepts()
{
    // The caption and legal basis texts are compared character by character, spacing and spelling
    // included.
    const QList<AnnexConcept> &additions = annexConcepts(AnnexKind::Additions);
    const QList<AnnexConcept> &deductions = annexConcepts(AnnexKind::Deductions);
    QCOMPARE(additions.size(), 26);
    QCOMPARE(deductions.size(), 7);
    QCOMPARE(additions[20].caption,
             QStringLiteral("Exceso de gastos de Representación (0.5  %  ingresos  brutos,  "
                            "límite 40 UIT) ."));
    QCOMPARE(additions[22].legalBasis,
             QStringLiteral("Base Legal : Artículo 37 de la Ley de Imp. a la Renta e Inc. ñ) del "
                            "Artículo 21 del Reglamento"));
    QCOMPARE(additions[25].caption, QStringLiteral("Otros"));
    QVERIFY(additions[25].legalBasis.isEmpty());
    QCOMPARE(deductions[3].caption,
             QStringLiteral("Deducciones  para lo señalado en el Artídulo 63 en empresas de "
                            "construcción o similares."));
    QVERIFY(deductions[6].legalBasis.isEmpty());
    // Index 51, the last of the additions 2001 column, is box 585; index 7, the first of the
    // deductions 2001 column, is box 586.
    QCOMPARE(annexBoxes(AnnexKind::Additions).box(51), 585);
    QCOMPARE(annexBoxes(AnnexKind::Deductions).box(7), 586);
}

void tst_AnnexBoxAssistant::loadPlacesBoxes_data()
{
    QTest::addColumn<AnnexKind>("kind");
    QTest::addColumn<QStringList>("stored"); // box=value
    QTest::addColumn<QStringList>("shown");  // index=text of every box that is not empty
    QTest::addColumn<QString>("total2000");
    QTest::addColumn<QString>("total2001");

    // The same rows serve both kinds: 519 and 593 lie outside both lists, and 553 and 554 belong
    // to neither, so each kind shows only its own boxes.
    const QStringList rows{"520=1234567", "545=5",    "546=7", "552=8",   "553=99", "554=98",
                           "560=0",       "585=1000", "586=9", "592=abc", "519=1",  "593=2"};
    // Stored digits are grouped on display and 560 shows 0; the totals are 1,234,567 + 5 and 0 +
    // 1,000.
    QTest::addRow("additions") << AnnexKind::Additions << rows
                               << QStringList{"0=1,234,567", "25=5", "26=0", "51=1,000"}
                               << "1,234,572"
                               << "1,000";
    // abc is shown as stored but adds nothing, so the 2001 total is 9.
    QTest::addRow("deductions") << AnnexKind::Deductions << rows
                                << QStringList{"0=7", "6=8", "7=9", "13=abc"} << "15"
                                << "9";
}

void tst_AnnexBoxAssistant::loadPlacesBoxes()
{
    QFETCH(AnnexKind, kind);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, shown);
    QFETCH(QString, total2000);
    QFETCH(QString, total2001);
    Fixture f;
    for (const QString &row : stored)
        f.det(kNewRuc, row.section(u'=', 0, 0), row.section(u'=', 1));
    // iAccion 1 reads the stored rows of the declaration.
    const auto rules = f.open(kind, kNewRuc, 1);
    QVERIFY(rules);
    QStringList actual;
    // Only boxes with text are listed, so a missing box and an empty one look the same here.
    for (int index = 0; index < rules->boxCount(); ++index) {
        if (!rules->amount(index).isEmpty())
            actual << QString::number(index) + u'=' + rules->amount(index);
    }
    QCOMPARE(actual, shown);
    QCOMPARE(rules->total2000(), total2000);
    QCOMPARE(rules->total2001(), total2001);
}

void tst_AnnexBoxAssistant::nothingStoredOpensEmpty()
{
    Fixture f;
    const auto rules = f.open(AnnexKind::Additions, kNewRuc, 0);
    QVERIFY(rules);
    for (int index = 0; index < rules->boxCount(); ++index)
        QVERIFY(rules->amount(index).isEmpty());
    // With nothing stored and nothing typed, the totals are empty text, not 0.
    QVERIFY(rules->total2000().isEmpty());
    QVERIFY(rules->total2001().isEmpty());
    // Once a box has changed the totals show, also when all are empty again.
    rules->setAmount(30, QStringLiteral("12"));
    // Index 30 is box 564 in the 2001 column.
    QCOMPARE(rules->total2001(), QStringLiteral("12"));
    rules->setAmount(30, QString());
    // After a change both totals show 0, the untouched 2000 total as well.
    QCOMPARE(rules->total2000(), QStringLiteral("0"));
    QCOMPARE(rules->total2001(), QStringLiteral("0"));
    // Accepting with every box empty writes no box row and returns 0.
    QVERIFY(rules->accept());
    QCOMPARE(rules->dTotal(), 0.0);
    QVERIFY(f.boxes(kNewRuc).isEmpty());
}

void tst_AnnexBoxAssistant::acceptRewritesOwnRanges_data()
{
    QTest::addColumn<AnnexKind>("kind");
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QStringList>("own"); // the list's rows afterwards
    QTest::addColumn<double>("total");

    // Index 8 (box 528) is cleared and so deleted, index 0 becomes 520, index 26 stores 0 at 560,
    // and blanks at index 51 write no 585; dTotal is the 2001 column, 3,500 + 6,500 + 0.
    QTest::addRow("additions") << AnnexKind::Additions
                               << Typed{{8, ""}, {0, "1,234,567"}, {26, "0"}, {51, "   "}}
                               << QStringList{"520=1234567", "540=4800", "560=0", "568=3500",
                                              "580=6500"}
                               << 10000.0;
    // 551 is cleared, 552 and 592 get new values, and dTotal is 2,000 + 40.
    QTest::addRow("deductions") << AnnexKind::Deductions << Typed{{5, ""}, {6, "250"}, {13, "40"}}
                                << QStringList{"552=250", "591=2000", "592=40"} << 2040.0;
}

void tst_AnnexBoxAssistant::acceptRewritesOwnRanges()
{
    QFETCH(AnnexKind, kind);
    QFETCH(Typed, typed);
    QFETCH(QStringList, own);
    QFETCH(double, total);
    Fixture f;
    // Nothing writes boxes 553 and 554; rows put there from outside stay.
    f.det(kSavedRuc, QStringLiteral("553"), QStringLiteral("11"));
    f.det(kSavedRuc, QStringLiteral("554"), QStringLiteral("12"));
    // Snapshot of every DET row of the stored declaration, the seeded 553 and 554 included.
    const QStringList before = f.boxes(kSavedRuc);

    const auto rules = f.open(kind, kSavedRuc, 1);
    QVERIFY(rules);
    for (const auto &[index, text] : typed)
        rules->setAmount(index, text);
    DbError e;
    QVERIFY2(rules->accept(&e), qPrintable(e.description));
    QCOMPARE(rules->dTotal(), total);

    const QStringList after = f.boxes(kSavedRuc);
    // Outside its two ranges, including inside the other kind's ranges, nothing changed.
    QCOMPARE(untouchedBy(after, kind), untouchedBy(before, kind));
    QStringList mine = after;
    // What is left after removing the untouched rows is the kind's own list, compared with the
    // expected one.
    for (const QString &kept : untouchedBy(after, kind))
        mine.removeOne(kept);
    QCOMPARE(mine, own);

    // Every row written carries its code over the first six columns.
    const QList<TableRow> rows = f.s.gdbBase.rows(
        QStringLiteral("DET"),
        QStringLiteral("doc_id_d = ? AND CAST(Casilla AS INTEGER) BETWEEN ? AND ?"),
        {kSavedRuc, annexBoxes(kind).first2000, annexBoxes(kind).last2001()});
    // The rows read span first2000 to last2001, which also covers the boxes lying between the
    // kind's two columns.
    for (const TableRow &row : rows) {
        const int box = row.value("Casilla").toInt();
        const AnnexBoxes own = annexBoxes(kind);
        // Those in-between boxes are skipped; for deductions they are 553 to 585, the additions
        // 2001 column among them.
        if (box > own.last2000() && box < own.first2001())
            continue;
        QCOMPARE(row.value("idcasilla").toString(), QStringLiteral("01"));
        // The control code covers the first six columns of the row as stored.
        QCOMPARE(row.value("cNumero").toString(), CalculaNumeroControl(row, 6));
        // A pinned value, so a change to the code computation shows here.
        if (box == 520)
            QCOMPARE(row.value("cNumero").toString(), QStringLiteral("650146"));
    }
}

void tst_AnnexBoxAssistant::headerOfNewDeclaration_data()
{
    QTest::addColumn<int>("iAccion");
    QTest::addColumn<QString>("existing");
    QTest::addColumn<bool>("provisionalAdded");
    // Only iAccion 0 with no CAB row adds a provisional header, whatever cNumero an existing
    // header has.
    QTest::addRow("new declaration without header") << 0 << "" << true;
    QTest::addRow("new declaration with provisional header") << 0 << "0" << false;
    QTest::addRow("new declaration saved meanwhile") << 0 << "123456" << false;
    QTest::addRow("saved declaration never adds one") << 1 << "" << false;
}

void tst_AnnexBoxAssistant::headerOfNewDeclaration()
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
    const auto rules = f.open(AnnexKind::Deductions, kNewRuc, iAccion);
    QVERIFY(rules);
    // Index 7 of deductions is box 586.
    rules->setAmount(7, QStringLiteral("5"));
    QVERIFY(rules->accept());
    const QStringList after = f.dump(QStringLiteral("CAB"), kNewRuc);
    if (provisionalAdded) {
        QCOMPARE(after, QStringList{kNewRuc + QStringLiteral("|6|2001|0935|<null>|<null>|<null>|"
                                                             "<null>|<null>|<null>|<null>|0")});
    } else {
        QCOMPARE(after, before);
    }
    // The box row is written in every case, header or not.
    QCOMPARE(f.boxes(kNewRuc), QStringList{"586=5"});
}

void tst_AnnexBoxAssistant::grabaCasilla_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("stored"); // empty: no row
    // Text that is empty, blank or the bare date mask writes no row and returns false without an
    // error.
    QTest::addRow("empty") << "" << false << "";
    QTest::addRow("blanks") << "   " << false << "";
    QTest::addRow("empty date mask") << "________" << false << "";
    QTest::addRow("zero") << "0" << true << "0";
    // Grouping commas are dropped; text that is no number is stored unchanged.
    QTest::addRow("grouped amount as plain digits") << "1,234,567" << true << "1234567";
    QTest::addRow("plain digits") << "9999999999" << true << "9999999999";
    QTest::addRow("no number stored as it stands") << "abc" << true << "abc";
}

void tst_AnnexBoxAssistant::grabaCasilla()
{
    QFETCH(QString, value);
    QFETCH(bool, written);
    QFETCH(QString, stored);
    Fixture f;
    // Store key for form 0935, period 2001, of kNewRuc.
    StoredDeclaration key{kNewRuc, QStringLiteral("2001"), QStringLiteral("0935"), false, {}};
    AnnexBoxStore store(f.s.gdbBase, AnnexKind::Additions, key);
    DbError e;
    QCOMPARE(store.GrabaCasilla(QStringLiteral("530"), value, &e), written);
    QVERIFY(!e.isError());
    QCOMPARE(f.boxes(kNewRuc), stored.isEmpty() ? QStringList() : QStringList{"530=" + stored});
    // A second write changes the row instead of adding one.
    QVERIFY(store.GrabaCasilla(QStringLiteral("530"), QStringLiteral("42"), &e));
    QCOMPARE(f.boxes(kNewRuc), QStringList{"530=42"});
}

void tst_AnnexBoxAssistant::failingWriteLeavesRowsWhole_data()
{
    QTest::addColumn<AnnexKind>("kind");
    QTest::addColumn<QString>("trigger");
    // The failing box is the last of each kind's 2001 column, which is set below through boxCount
    // - 1.
    QTest::addRow("last box of box 103's 2001 column")
        << AnnexKind::Additions
        << "CREATE TRIGGER fail BEFORE INSERT ON DET WHEN NEW.Casilla = '585'"
           " BEGIN SELECT RAISE(ABORT, 'disco lleno'); END";
    QTest::addRow("box 105's 2001 column")
        << AnnexKind::Deductions
        << "CREATE TRIGGER fail BEFORE INSERT ON DET WHEN NEW.Casilla = '592'"
           " BEGIN SELECT RAISE(ABORT, 'disco lleno'); END";
    // Fails the provisional header, which this declaration gets because it has no CAB row.
    QTest::addRow("provisional header")
        << AnnexKind::Additions
        << "CREATE TRIGGER fail BEFORE INSERT ON CAB BEGIN SELECT RAISE(ABORT, 'disco lleno');"
           " END";
}

void tst_AnnexBoxAssistant::failingWriteLeavesRowsWhole()
{
    QFETCH(AnnexKind, kind);
    QFETCH(QString, trigger);
    Fixture f;
    // A declaration never saved, whose earlier rows the failure must keep.
    f.det(kNewRuc, QStringLiteral("528"), QStringLiteral("100"));
    f.det(kNewRuc, QStringLiteral("568"), QStringLiteral("200"));
    f.det(kNewRuc, QStringLiteral("551"), QStringLiteral("300"));
    f.det(kNewRuc, QStringLiteral("591"), QStringLiteral("400"));
    f.exec(trigger);
    // The DET snapshot is taken with the trigger in place and before load.
    const QStringList det = f.dump(QStringLiteral("DET"), kNewRuc);
    const auto rules = f.open(kind, kNewRuc, 0);
    QVERIFY(rules);
    // Clearing index 0 deletes 528 or 551, so the unchanged snapshot also proves that this delete
    // is undone.
    rules->setAmount(0, QString());
    // The last index is box 585 for additions and 592 for deductions.
    rules->setAmount(rules->boxCount() - 1, QStringLiteral("5"));
    DbError e;
    QVERIFY(!rules->accept(&e));
    QVERIFY2(e.description.contains(QStringLiteral("disco lleno")), qPrintable(e.description));
    QCOMPARE(rules->dTotal(), 0.0);
    QCOMPARE(f.dump(QStringLiteral("DET"), kNewRuc), det);
    // No provisional header survives the failure either.
    QVERIFY(f.dump(QStringLiteral("CAB"), kNewRuc).isEmpty());
}

void tst_AnnexBoxAssistant::failedLoadRefusesAccept()
{
    Fixture f;
    // Without DET, load fails.
    f.exec(QStringLiteral("ALTER TABLE DET RENAME TO DET_AWAY"));
    // Built directly, because open returns null on a failed load and this case still needs to call
    // accept.
    AnnexBoxAssistant rules(f.s, AnnexKind::Additions);
    rules.sRuc = kNewRuc;
    DbError e;
    QVERIFY(!rules.load(&e));
    QVERIFY(e.isError());
    // After a failed load, accept refuses and no CAB header appears.
    QVERIFY(!rules.accept(&e));
    QVERIFY(f.dump(QStringLiteral("CAB"), kNewRuc).isEmpty());
}

void tst_AnnexBoxAssistant::sentCopyReadsHistoryAndWritesNothing()
{
    Fixture f;
    // Copy 01 holds 521 (6,000) and 561 (8,000); another copy's row is no
    // part of it.
    const QString sentRuc = QStringLiteral("20336518297");
    // A row of copy 02 at box 562, index 28, which copy 01 must not show.
    f.exec(QStringLiteral("INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl,"
                          " Casilla, i_valor, idcasilla, estado) VALUES (6, ?, '2001', '0935',"
                          " ?, ?, ?, '01', 0)"),
           {sentRuc, QStringLiteral("02"), QStringLiteral("562"), QStringLiteral("800")});
    AnnexBoxAssistant rules(f.s, AnnexKind::Additions);
    rules.sRuc = sentRuc;
    rules.iAccion = 1;
    rules.bHistorico = true;
    // bHistorico with sCorrel 01 reads the rows of sent copy 01.
    rules.sCorrel = QStringLiteral("01");
    QVERIFY(rules.load());
    // Index 1 is box 521 and index 27 is box 561, both from copy 01.
    QCOMPARE(rules.amount(1), QStringLiteral("6,000"));
    QCOMPARE(rules.amount(27), QStringLiteral("8,000"));
    QVERIFY(rules.amount(28).isEmpty());
    QCOMPARE(rules.total2001(), QStringLiteral("8,000"));
    // A sent copy is read only: accept returns false and DET gets no row.
    QVERIFY(!rules.accept());
    QCOMPARE(rules.dTotal(), 0.0);
    QVERIFY(f.boxes(sentRuc).isEmpty());
}

void tst_AnnexBoxAssistant::enterPath_data()
{
    QTest::addColumn<AnnexKind>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("tab");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("focus");
    // Additions spread over two pages of 13 boxes per column: page 1 holds indexes 0 to 12 and 26
    // to 38, and page 2 holds 13 to 25 and 39 to 51. Enter at the end of a page moves the page and
    // the focus; everywhere else it acts as a tab.
    QTest::addRow("103: last 2000 box of page 1 goes to page 2")
        << AnnexKind::Additions << 12 << false << 2 << 13;
    QTest::addRow("103: last 2000 box of page 2 goes to 2001 on page 1")
        << AnnexKind::Additions << 25 << false << 1 << 26;
    QTest::addRow("103: last 2001 box of page 1 goes to page 2")
        << AnnexKind::Additions << 38 << false << 2 << 39;
    // When tab is true, the page and focus are not checked.
    QTest::addRow("103: last box moves on") << AnnexKind::Additions << 51 << true << 0 << -1;
    QTest::addRow("103: inside a column") << AnnexKind::Additions << 13 << true << 0 << -1;
    // Deductions fit on one page, so Enter at 6 or at 12 is a plain tab.
    QTest::addRow("105: end of the 2000 column") << AnnexKind::Deductions << 6 << true << 0 << -1;
    QTest::addRow("105: box 12 is no page end") << AnnexKind::Deductions << 12 << true << 0 << -1;
}

void tst_AnnexBoxAssistant::enterPath()
{
    QFETCH(AnnexKind, kind);
    QFETCH(int, index);
    QFETCH(bool, tab);
    QFETCH(int, page);
    QFETCH(int, focus);
    // A bare Session is enough here, since enterMove is called without load.
    Session s;
    const AnnexBoxAssistant rules(s, kind);
    const AnnexBoxAssistant::EnterMove move = rules.enterMove(index);
    QCOMPARE(move.tab, tab);
    if (!tab) {
        QCOMPARE(move.page, page);
        QCOMPARE(move.focus, focus);
    }
}

void tst_AnnexBoxAssistant::tabOrder()
{
    Session s;
    // Tab goes down page 1's 2000 column, then page 1's 2001 column, then the same two columns on
    // page 2.
    QList<int> additions;
    for (int i = 0; i <= 12; ++i)
        additions << i;
    for (int i = 26; i <= 38; ++i)
        additions << i;
    for (int i = 13; i <= 25; ++i)
        additions << i;
    for (int i = 39; i <= 51; ++i)
        additions << i;
    QCOMPARE(AnnexBoxAssistant(s, AnnexKind::Additions).tabOrder(), additions);
    QCOMPARE(AnnexBoxAssistant(s, AnnexKind::Deductions).tabOrder(),
             (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    // Index 39 opens page 2's 2001 column, while index 38 ends page 1's.
    QCOMPARE(AnnexBoxAssistant(s, AnnexKind::Additions).pageOf(39), 2);
    QCOMPARE(AnnexBoxAssistant(s, AnnexKind::Additions).pageOf(38), 1);
}

QTEST_GUILESS_MAIN(tst_AnnexBoxAssistant)
#include "tst_annexboxassistant.moc"
