/*
 * Tests the save of a declaration. The pure helpers of DeclarationSave (payment columns, payment
 * notices and date masks) are checked against data rows. The other tests drive a FormFixture
 * through CmdGrabar_Click and inspect the rows the save leaves in CAB, DET and the annex tables.
 * Each fixture opens either a new declaration of the second contributor (NewRuc) or the saved
 * declaration of Ruc, with the day pinned by fixedDay so that fec_pro can be predicted. The
 * snapshot helper lets the refused and failed saves prove that nothing changed, and the last test
 * reopens the saved file in a second fixture to check a full round trip.
 */
#include "completenesscheck.h"
#include "controlcode.h"
#include "declarationsave.h"
#include "designstate.h"
#include "formfixture.h"

#include <QSqlRecord>
#include <QTest>

namespace {

// Ruc is the contributor that openSaved opens; NewRuc is the contributor that
// openNewWithContributor selects at index 1 of CmbRuc.
const QString Ruc = QString::fromLatin1(FormFixture::SavedRuc);
const QString NewRuc = QStringLiteral("20102938471");

// Every row of the declaration's tables that a save writes or removes, one
// line per row with its columns joined, in a fixed order.
QStringList snapshot(Session &s, const QString &ruc)
{
    QStringList lines;
    // The six tables are read in this fixed order, each sorted on its leading columns, so two
    // snapshots compare equal only when the same rows hold the same values.
    for (const char *table : {"CAB", "DET", "F935REPROV", "F935PTCEA", "ACTA", "F935NODOMIC"}) {
        QSqlQuery q = s.gdbBase.select(
            QStringLiteral("SELECT * FROM %1 WHERE DOC_ID_D = ? ORDER BY 1, 2, 3, 4, 5, 6, 7")
                .arg(QLatin1String(table)),
            {ruc});
        while (q.next()) {
            QStringList values;
            for (int i = 0; i < q.record().count(); ++i)
                values << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
            lines << QLatin1String(table) + u':' + values.join(u'|');
        }
    }
    return lines;
}

QString det(Session &s, const QString &ruc, const QString &box)
{
    const QVariant v = s.gdbBase.scalar(
        QStringLiteral("SELECT i_valor FROM DET WHERE doc_id_d = ? AND Casilla = ?"), {ruc, box});
    return v.isValid() ? v.toString() : QStringLiteral("<none>");
}

// Pins the form's clock to 20 March 2002, which the header tests read back from fec_pro as
// "20/03/2002".
void fixedDay(FormFixture &f)
{
    f.form.setToday([] { return QDate(2002, 3, 20); });
}

// A new declaration of the contributor without a saved one.
void openNewWithContributor(FormFixture &f)
{
    fixedDay(f);
    f.openNew();
    // The QCOMPARE confirms that choosing index 1 of CmbRuc set the form's sRuc to NewRuc before
    // any test goes on.
    f.form.controls().list(QStringLiteral("CmbRuc"))->setCurrentIndex(1);
    QCOMPARE(f.form.state().sRuc, NewRuc);
}

} // namespace

class TestDeclarationSave : public QObject
{
    Q_OBJECT

  private slots:
    void paymentColumns_data();
    void paymentColumns();
    void paymentNotices_data();
    void paymentNotices();
    void maskDate_data();
    void maskDate();
    void newDeclarationHeader();
    void headerOfASavedDeclaration();
    void emptyPaymentTextsAreNotNull();
    void provisionalHeaderIsFilled();
    void boxRowsAreRewrittenKeepingAnnexRows();
    void furtherBoxesInOrder();
    void chequeKeepsBox015();
    void supplierCopy_data();
    void supplierCopy();
    void hiddenLossPageRemovesLosses();
    void hiddenAmazonPageClearsItsAnswers();
    void savedStateAndMessages();
    void pointerStaysBusyThroughTheSave();
    void incompleteDeclaration();
    void refusedSaveWritesNothing();
    void failedSaveLeavesTheEarlierRows();
    void reopenedDeclarationShowsEveryBox();
};

void TestDeclarationSave::paymentColumns_data()
{
    QTest::addColumn<QString>("formapago");
    QTest::addColumn<QString>("box180");
    QTest::addColumn<QStringList>("columns"); // bcolibrad, nrocheque, cheque, efectivo

    // With a cheque, the bank and cheque number fill their columns and box 180 loses its thousands
    // separator, so "16,519" becomes "16519"; efectivo gets a single blank.
    QTest::addRow("cheque") << "C"
                            << "16,519" << QStringList{"02", "00451278", "16519", " "};
    // A blank box 180 with a cheque stores the empty text in cheque, not a blank, while the unused
    // efectivo column still gets " ".
    QTest::addRow("cheque, box 180 blank") << "C"
                                           << "  " << QStringList{"02", "00451278", "", " "};
    QTest::addRow("cash") << "E"
                          << "16,519" << QStringList{" ", " ", " ", "16519"};
    QTest::addRow("cash, box 180 blank") << "E"
                                         << "" << QStringList{" ", " ", " ", " "};
    // Type "X" puts the amount in efectivo, and so does the lowercase "c" below: only "C" counts
    // as a cheque.
    QTest::addRow("none chosen") << "X"
                                 << "700" << QStringList{" ", " ", " ", "700"};
    // Parentheses mark a negative amount, so "(1,500)" is stored as "-1500".
    QTest::addRow("negative in parentheses") << "E"
                                             << "(1,500)" << QStringList{" ", " ", " ", "-1500"};
    QTest::addRow("any other type is cash") << "c"
                                            << "5" << QStringList{" ", " ", " ", "5"};
}

void TestDeclarationSave::paymentColumns()
{
    QFETCH(QString, formapago);
    QFETCH(QString, box180);
    QFETCH(QStringList, columns);
    // Bank "02" and number "00451278" are the same in every row; only the payment type and box 180
    // vary.
    const DeclarationSave::Payment p = DeclarationSave::paymentColumns(
        formapago, QStringLiteral("02"), QStringLiteral("00451278"), box180);
    QCOMPARE((QStringList{p.bcolibrad, p.nrocheque, p.cheque, p.efectivo}), columns);
    // Every column must be a non-null QString, because the header treats the empty text and Null
    // differently (see emptyPaymentTextsAreNotNull).
    for (const QString &column : {p.bcolibrad, p.nrocheque, p.cheque, p.efectivo})
        QVERIFY(!column.isNull());
}

void TestDeclarationSave::paymentNotices_data()
{
    QTest::addColumn<qint64>("pay");
    QTest::addColumn<qint64>("balance");
    QTest::addColumn<QStringList>("notices");
    const QString more = QStringLiteral(
        "El importe a pagar es mayor que el saldo definitivo a pagar. Se generará un pago en "
        "exceso.");
    const QString less = QStringLiteral("El importe a pagar es menor que el saldo definitivo a "
                                        "pagar. La KESTA emitirá una Orden de Pago.");
    // Paying 100 against a balance of 80 gives the excess notice, paying 50 gives the
    // payment-order notice, and equal amounts give no notice.
    QTest::addRow("more than the balance") << qint64(100) << qint64(80) << QStringList{more};
    QTest::addRow("less than the balance") << qint64(50) << qint64(80) << QStringList{less};
    QTest::addRow("the balance") << qint64(80) << qint64(80) << QStringList{};
    // With a balance in favour (-20), paying 0 gives no notice, but any payment, such as 5, counts
    // as more than the balance.
    QTest::addRow("nothing against a balance in favour")
        << qint64(0) << qint64(-20) << QStringList{};
    QTest::addRow("something against a balance in favour")
        << qint64(5) << qint64(-20) << QStringList{more};
}

void TestDeclarationSave::paymentNotices()
{
    QFETCH(qint64, pay);
    QFETCH(qint64, balance);
    QFETCH(QStringList, notices);
    QCOMPARE(DeclarationSave::paymentNotices(pay, balance), notices);
}

void TestDeclarationSave::maskDate_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("stored");
    // A dd/mm/yyyy mask is stored as yyyymmdd: "15/08/1962" becomes "19620815".
    QTest::addRow("date") << "15/08/1962"
                          << "19620815";
    // An untouched mask keeps its eight underscores rather than becoming empty.
    QTest::addRow("untouched") << "__/__/____"
                               << "________";
    // Blanks are dropped, not zero-filled: " 5/08/ 962" gives "962" + "08" + "5" = "962085".
    QTest::addRow("blanks around day and year") << " 5/08/ 962"
                                                << "962085";
}

void TestDeclarationSave::maskDate()
{
    QFETCH(QString, mask);
    QFETCH(QString, stored);
    QCOMPARE(DeclarationSave::maskDate(mask), stored);
}

void TestDeclarationSave::newDeclarationHeader()
{
    FormFixture f;
    openNewWithContributor(f);
    // Box 180 is paid in cash, so "1,200" must reach efectivo as "1200" and cheque must hold a
    // single blank.
    f.form.model().setText(180, QStringLiteral("1,200"));
    f.form.model().setFormaPago(QStringLiteral("E"));
    QVERIFY(f.form.CmdGrabar_Click());

    const QList<TableRow> rows =
        f.session.gdbBase.rows(QStringLiteral("CAB"), QStringLiteral("doc_id_d = ?"), {NewRuc});
    QCOMPARE(rows.size(), 1);
    const TableRow &h = rows.first();
    QCOMPARE(h.value(QStringLiteral("Tip_doc_d")).toInt(), 6);
    QCOMPARE(h.value(QStringLiteral("periodo")).toString(), QStringLiteral("2001"));
    QCOMPARE(h.value(QStringLiteral("Formulario")).toString(), QStringLiteral("0935"));
    QCOMPARE(h.value(QStringLiteral("fec_pro")).toString(), QStringLiteral("20/03/2002"));
    QCOMPARE(h.value(QStringLiteral("efectivo")).toString(), QStringLiteral("1200"));
    QCOMPARE(h.value(QStringLiteral("cheque")).toString(), QStringLiteral(" "));
    // estado 9 is the value the incomplete declaration also stores; the complete declaration in
    // savedStateAndMessages gets 0.
    QCOMPARE(h.value(QStringLiteral("estado")).toInt(), 9);
    QCOMPARE(h.value(QStringLiteral("rectifica")).toString(), QStringLiteral("0"));
    // The header's cNumero is CalculaNumeroControl over the stored row with 5 as its second
    // argument (DET rows use 6). It must not be the "0" that a provisional header carries.
    QCOMPARE(h.value(QStringLiteral("cNumero")).toString(), CalculaNumeroControl(h, 5));
    QVERIFY(h.value(QStringLiteral("cNumero")).toString() != u"0");
    QCOMPARE(det(f.session, NewRuc, QStringLiteral("180")), QStringLiteral("1200"));
    // Box 180's DET row carries idcasilla "05".
    QCOMPARE(f.session.gdbBase
                 .scalar(QStringLiteral("SELECT idcasilla FROM DET WHERE doc_id_d = ? AND "
                                        "Casilla = '180'"),
                         {NewRuc})
                 .toString(),
             QStringLiteral("05"));
}

void TestDeclarationSave::headerOfASavedDeclaration()
{
    // Saved again another day: one header, the later day, its key as it was.
    FormFixture f;
    fixedDay(f);
    f.openSaved();
    // The first save falls on the pinned day and the second on 2 April 2002. A single header must
    // remain, holding the later day.
    QVERIFY(f.form.CmdGrabar_Click());
    f.form.setToday([] { return QDate(2002, 4, 2); });
    QVERIFY(f.form.CmdGrabar_Click());
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM CAB WHERE doc_id_d = ?"), {Ruc}), 1);
    QCOMPARE(f.session.gdbBase
                 .scalar(QStringLiteral("SELECT fec_pro FROM CAB WHERE doc_id_d = ?"), {Ruc})
                 .toString(),
             QStringLiteral("02/04/2002"));
}

void TestDeclarationSave::emptyPaymentTextsAreNotNull()
{
    // A cheque with box 180 blank stores the empty text, which the
    // submission summary reads differently from Null.
    FormFixture f;
    openNewWithContributor(f);
    f.form.model().setFormaPago(QStringLiteral("C"));
    f.form.model().setBanco(QStringLiteral("02"));
    f.form.model().setNumcheque(QStringLiteral("123"));
    f.form.model().setText(180, QString());
    QVERIFY(f.form.CmdGrabar_Click());
    // The count matches only when cheque is '' and efectivo is a single blank, so a Null in either
    // column fails the test.
    QCOMPARE(
        f.count(QStringLiteral("SELECT COUNT(*) FROM CAB WHERE doc_id_d = ? AND cheque = '' "
                               "AND efectivo = ' ' AND bcolibrad = '02' AND nrocheque = '123'"),
                {NewRuc}),
        1);
    // An unanswered rectifying question is the empty text too.
    f.form.setAnswer(DeclarationForm::Question::Rectifica, -1);
    // An answer of -1 leaves the rectifying question unanswered before the second save.
    QVERIFY(f.form.CmdGrabar_Click());
    QCOMPARE(
        f.count(QStringLiteral("SELECT COUNT(*) FROM CAB WHERE doc_id_d = ? AND rectifica = ''"),
                {NewRuc}),
        1);
}

void TestDeclarationSave::provisionalHeaderIsFilled()
{
    FormFixture f;
    openNewWithContributor(f);
    // A provisional header with cNumero '0' is inserted first. The save must fill that row rather
    // than add a second one, giving it the control code and the pinned day and setting sRucGrabado
    // to NewRuc.
    QVERIFY_DB(f.session.gdbBase.exec(
        QStringLiteral("INSERT INTO CAB (doc_id_d, Tip_doc_d, periodo, Formulario, cNumero) "
                       "VALUES (?, 6, '2001', '0935', '0')"),
        {NewRuc}));
    QVERIFY(f.form.CmdGrabar_Click());
    const QList<TableRow> rows =
        f.session.gdbBase.rows(QStringLiteral("CAB"), QStringLiteral("doc_id_d = ?"), {NewRuc});
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().value(QStringLiteral("cNumero")).toString(),
             CalculaNumeroControl(rows.first(), 5));
    QCOMPARE(rows.first().value(QStringLiteral("fec_pro")).toString(),
             QStringLiteral("20/03/2002"));
    QCOMPARE(f.form.state().sRucGrabado, NewRuc);
}

void TestDeclarationSave::boxRowsAreRewrittenKeepingAnnexRows()
{
    FormFixture f;
    fixedDay(f);
    // Rows of the annex dialogs at the edges of their ranges, and rows of
    // other boxes that the form no longer holds.
    for (const char *box : {"520", "553", "554", "560", "592", "509", "555", "559", "593", "700"})
        QVERIFY_DB(f.session.gdbBase.exec(
            QStringLiteral("INSERT OR REPLACE INTO DET VALUES (?, 6, '2001', '0935', ?, '77', "
                           "'01', 'annex!')"),
            {Ruc, QLatin1String(box)}));
    // Box 301 is emptied and box 302 changed before the save, so the rewrite both removes a row
    // and stores a new value.
    f.openSaved();
    f.form.model().setText(301, QString()); // emptied since the last save
    f.form.model().setText(302, QStringLiteral("1,234"));
    QVERIFY(f.form.CmdGrabar_Click());

    // The edge rows show which rows are kept: 520 to 554 and 560 to 592, together with other boxes
    // in that span such as 528 or 580. The five 'annex!' rows are kept untouched rather than
    // rewritten.
    for (const char *box :
         {"520", "553", "554", "560", "592", "528", "540", "551", "568", "580", "591"})
        QVERIFY2(det(f.session, Ruc, QLatin1String(box)) != u"<none>", box);
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM DET WHERE doc_id_d = ? AND "
                                    "cNumero = 'annex!'"),
                     {Ruc}),
             5);
    // Rows just outside those spans (509, 555, 559, 593, 700) are deleted, along with box 301,
    // which was emptied on the form.
    for (const char *box : {"509", "555", "559", "593", "700", "301"})
        QVERIFY2(det(f.session, Ruc, QLatin1String(box)) == u"<none>", box);
    // Box 302, typed as "1,234", is stored without its separator.
    QCOMPARE(det(f.session, Ruc, QStringLiteral("302")), QStringLiteral("1234"));
    // Every row written has its control code.
    const QList<TableRow> rows = f.session.gdbBase.rows(
        QStringLiteral("DET"), QStringLiteral("doc_id_d = ? AND cNumero <> 'annex!'"), {Ruc});
    for (const TableRow &row : rows) {
        const QString box = row.value(QStringLiteral("Casilla")).toString();
        // Rows from 520 to 592 are skipped, so only rows of the form's own boxes must carry
        // CalculaNumeroControl with 6.
        if (box.toInt() >= 520 && box.toInt() <= 592)
            continue;
        QCOMPARE(row.value(QStringLiteral("cNumero")).toString(), CalculaNumeroControl(row, 6));
    }
}

void TestDeclarationSave::furtherBoxesInOrder()
{
    FormFixture f;
    fixedDay(f);
    f.openSaved();
    QStringList boxes;
    // furtherBoxes lists the boxes saved in addition to the box array, and the comparison checks
    // the whole list in this exact order.
    for (const DeclarationSave::FurtherBox &b : DeclarationSave(f.form).furtherBoxes())
        boxes << b.box;
    const QStringList expected = {
        "002", "801", "805", "005", "871", "028", "802", "200", "803", "210", "220", "804", "224",
        "807", "809", "810", "860", "811", "812", "280", "281", "282", "283", "223", "599", "012",
        "721", "815", "814", "817", "818", "518", "519", "516", "517", "514", "515", "512", "513",
        "510", "511", "255", "256", "257", "258", "259", "270", "271", "272", "273", "274"};
    QCOMPARE(boxes, expected);

    // The partner names go in halves of 15 characters, cut, not trimmed.
    f.form.controls().setText(QStringLiteral("TxtAccion(10)"),
                              QStringLiteral(" ABCDEFGHIJKLMN OPQRSTUVWXYZ 12"));
    f.form.controls().setText(QStringLiteral("TxtNombreA"), QStringLiteral("RODRIGUEZ PAREDES"));
    QVERIFY(f.form.CmdGrabar_Click());
    // The text has 31 characters. Box 518 takes the first 15, keeping the leading blank, box 519
    // takes the next 15, and the final "2" is dropped.
    QCOMPARE(det(f.session, Ruc, QStringLiteral("518")), QStringLiteral(" ABCDEFGHIJKLMN"));
    QCOMPARE(det(f.session, Ruc, QStringLiteral("519")), QStringLiteral(" OPQRSTUVWXYZ 1"));
    // TxtNombreA is cut the same way: "RODRIGUEZ PAREDES" keeps its first 15 characters.
    QCOMPARE(det(f.session, Ruc, QStringLiteral("815")), QStringLiteral("RODRIGUEZ PARED"));
    QCOMPARE(det(f.session, Ruc, QStringLiteral("801")), QStringLiteral("CONSTRUCTORA LO"));
    QCOMPARE(det(f.session, Ruc, QStringLiteral("721")), QStringLiteral("1.1"));
    // Box 002 holds the RUC, 255 holds a birth date in maskDate's yyyymmdd form, 257 has no row,
    // and 599 holds the payment type "E".
    QCOMPARE(det(f.session, Ruc, QStringLiteral("002")), Ruc);
    QCOMPARE(det(f.session, Ruc, QStringLiteral("255")), QStringLiteral("19620815"));
    QCOMPARE(det(f.session, Ruc, QStringLiteral("257")), QStringLiteral("<none>"));
    QCOMPARE(det(f.session, Ruc, QStringLiteral("005")), QStringLiteral("0"));
    QCOMPARE(det(f.session, Ruc, QStringLiteral("871")), QStringLiteral("0"));
    QCOMPARE(det(f.session, Ruc, QStringLiteral("807")), QStringLiteral("1"));
    QCOMPARE(det(f.session, Ruc, QStringLiteral("599")), QStringLiteral("E"));
}

void TestDeclarationSave::chequeKeepsBox015()
{
    // Box 015 (the bank) is stored with a cheque only: saved in cash
    // afterwards, the declaration loses it.
    FormFixture f;
    fixedDay(f);
    f.openSaved();
    f.form.model().setFormaPago(QStringLiteral("C"));
    f.form.model().setBanco(QStringLiteral("09"));
    f.form.model().setNumcheque(QStringLiteral("0077"));
    QVERIFY(f.form.CmdGrabar_Click());
    // The cheque's bank goes to box 015, and its number goes to 012 without leading zeros, so
    // "0077" is stored as "77".
    QCOMPARE(det(f.session, Ruc, QStringLiteral("015")), QStringLiteral("09"));
    QCOMPARE(det(f.session, Ruc, QStringLiteral("012")), QStringLiteral("77"));
    // After switching to cash and saving again, box 015's row is deleted while 599 becomes "E".
    f.form.model().setFormaPago(QStringLiteral("E"));
    QVERIFY(f.form.CmdGrabar_Click());
    QCOMPARE(det(f.session, Ruc, QStringLiteral("015")), QStringLiteral("<none>"));
    QCOMPARE(det(f.session, Ruc, QStringLiteral("599")), QStringLiteral("E"));
}

void TestDeclarationSave::supplierCopy_data()
{
    QTest::addColumn<QString>("box112");
    QTest::addColumn<QStringList>("saved");
    // With box 112 empty, F935REPROV keeps no row, not even the saved 'OLD' row. With box 112
    // filled, this RUC's two working rows replace the saved row.
    QTest::addRow("box 112 empty") << "" << QStringList{};
    QTest::addRow("box 112 filled")
        << "45,000"
        << QStringList{"01|20384756124|45000|40000|ctl001", "02|999999999999999|9000|5000|ctl002"};
}

void TestDeclarationSave::supplierCopy()
{
    QFETCH(QString, box112);
    QFETCH(QStringList, saved);
    FormFixture f;
    fixedDay(f);
    f.openSaved();
    Database &db = f.session.gdbBase;
    // A saved row the working rows no longer hold, and the working rows.
    QVERIFY_DB(
        db.exec(QStringLiteral("INSERT INTO F935REPROV VALUES (6, ?, '2001', '0935', '03', 6, "
                               "'20511122237', 'RUC', 'OLD', 1, '', '1', '1', 'old000')"),
                {Ruc}));
    QVERIFY_DB(db.exec(QStringLiteral("INSERT INTO TMPF935REPROV VALUES (6, ?, '2001', '0935', "
                                      "'01', 6, '20384756124', 'RUC', 'PROVEEDOR', 1, '', "
                                      "'45000', '40000', 'ctl001')"),
                       {Ruc}));
    QVERIFY_DB(
        db.exec(QStringLiteral("INSERT INTO TMPF935REPROV VALUES (6, ?, '2001', '0935', '02', 0, "
                               "'999999999999999', 'OTROS DOCUMENTOS', 'OTROS PROVEEDORES', 9, '', "
                               "'9000', '5000', 'ctl002')"),
                {Ruc}));
    // Another declaration's working rows are not this one's.
    QVERIFY_DB(db.exec(QStringLiteral("INSERT INTO TMPF935REPROV VALUES (6, ?, '2001', '0935', "
                                      "'01', 6, '20384756124', 'RUC', 'X', 1, '', '1', '1', "
                                      "'other0')"),
                       {NewRuc}));
    f.form.model().setText(112, box112);
    QVERIFY(f.form.CmdGrabar_Click());

    QStringList rows;
    // The rows are read sorted by cod_bien and joined with '|' so they can be compared with the
    // data rows.
    QSqlQuery q = db.select(QStringLiteral("SELECT cod_bien, doc_id_prov, mto_adquisic, "
                                           "mto_acogim, cNumero FROM F935REPROV WHERE "
                                           "doc_id_d = ? ORDER BY cod_bien"),
                            {Ruc});
    while (q.next())
        rows << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                            q.value(3).toString(), q.value(4).toString()}
                    .join(u'|');
    QCOMPARE(rows, saved);
    // The working row of NewRuc must not be copied into F935REPROV.
    QCOMPARE(
        f.count(QStringLiteral("SELECT COUNT(*) FROM F935REPROV WHERE doc_id_d = ?"), {NewRuc}), 0);
}

void TestDeclarationSave::hiddenLossPageRemovesLosses()
{
    FormFixture f;
    fixedDay(f);
    // A loss row for year 2000 exists before the form opens.
    QVERIFY_DB(f.session.gdbBase.exec(
        QStringLiteral("INSERT INTO F935PTCEA VALUES (6, ?, '2001', '0935', '2000', 500, 'x')"),
        {Ruc}));
    int refreshed = 0;
    // Counts how many times the save asks the loss grid to refresh.
    f.form.validationView().setRefreshLossGrid([&refreshed] { ++refreshed; });
    f.openSaved();
    // With box 108 at 500 the loss page shows, and the save keeps the one row. With 0 the page
    // hides, and the save deletes the row and refreshes the grid exactly once.
    f.form.model().setText(108, QStringLiteral("500"));
    QVERIFY(f.form.state().lossTabVisible());
    QVERIFY(f.form.CmdGrabar_Click());
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM F935PTCEA WHERE DOC_ID_D = ?"), {Ruc}),
             1);
    f.form.model().setText(108, QStringLiteral("0"));
    QVERIFY(!f.form.state().lossTabVisible());
    refreshed = 0;
    QVERIFY(f.form.CmdGrabar_Click());
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM F935PTCEA WHERE DOC_ID_D = ?"), {Ruc}),
             0);
    QCOMPARE(refreshed, 1);
}

void TestDeclarationSave::hiddenAmazonPageClearsItsAnswers()
{
    FormFixture f;
    fixedDay(f);
    f.openSaved();
    using Q = DeclarationForm::Question;
    // Located in the Amazon: the Amazon-law question closes unanswered.
    f.form.Opt_Click(Q::UbicAmazonia, 1);
    f.form.Opt_Click(Q::DomFiscal, 1);
    f.form.Opt_Click(Q::Zona, 0);
    for (const char *name :
         {"TxtUbigeo", "TxtOfReg", "TxtFicha", "TxtFolio", "TxtAsiento", "TxtActFijAmazonia"})
        f.form.controls().setText(QLatin1String(name), QStringLiteral("0012"));
    QVERIFY(f.form.state().amazonTabVisible());
    QVERIFY(f.form.CmdGrabar_Click());
    for (const char *box : {"809", "860", "811", "812", "280", "281", "282", "283", "223"})
        QVERIFY2(det(f.session, Ruc, QLatin1String(box)) != u"<none>", box);

    // Exonerated: the page hides, and its answers are neither stored nor
    // kept on the form.
    f.form.Opt_Click(Q::TipoCont, 1);
    QVERIFY(!f.form.state().amazonTabVisible());
    QVERIFY(f.form.CmdGrabar_Click());
    // Box 810 is also checked here: once the page hides, none of its boxes may keep a row.
    for (const char *box : {"809", "810", "860", "811", "812", "280", "281", "282", "283", "223"})
        QVERIFY2(det(f.session, Ruc, QLatin1String(box)) == u"<none>", box);
    // The four answers are reset, the six fields emptied and the session's gsUbigeo cleared, not
    // just left unsaved.
    const FormState &st = f.form.state();
    for (const OptionPair *p :
         {&st.OptLeyAmazonia, &st.OptUbicAmazonia, &st.OptDomFiscal, &st.OptZona})
        QVERIFY(!p->answered());
    for (const char *name :
         {"TxtUbigeo", "TxtOfReg", "TxtFicha", "TxtFolio", "TxtAsiento", "TxtActFijAmazonia"})
        QCOMPARE(f.form.controls().text(QLatin1String(name)), QString());
    QCOMPARE(f.session.gsUbigeo, QString());
}

void TestDeclarationSave::savedStateAndMessages()
{
    FormFixture f;
    fixedDay(f);
    f.openSaved();
    // An edit, undone by hand: the form is changed, its boxes as loaded.
    const QString typed = f.form.model().text(302);
    f.form.model().setText(302, QStringLiteral("1"));
    f.form.model().setText(302, typed);
    // AlgunCambio stays set after the text is restored, so the flag tracks edits, not differences
    // from what was loaded.
    QVERIFY(f.form.state().AlgunCambio);
    // The partners as their answers leave them: both are domiciled (no
    // country) and the second one is a company (no birth date).
    for (const char *closed : {"cboPais260", "cboPais261", "MaskEdBox2"})
        f.form.controls().setEnabled(QLatin1String(closed), false);
    // The demo declaration is complete: estado 0, the ERROR text of code
    // 0151 in an information box titled with the form's caption.
    QVERIFY(CompletenessCheck(f.form.model(), f.form.validationView()).DeclaracionCompleta());
    // The messages are cleared so that only the box shown by the save itself is counted.
    f.workspace.messages.shown.clear();
    QVERIFY(f.form.CmdGrabar_Click());
    QVERIFY(!f.form.state().AlgunCambio);
    QCOMPARE(f.form.state().sRucGrabado, Ruc);
    // After a successful save, giEstadoDecl is 1 and the busy pointer is off.
    QCOMPARE(f.session.giEstadoDecl, 1);
    QVERIFY(!f.workspace.busy.busy);
    // The query reads estado, which is 0 for this complete declaration.
    QCOMPARE(f.count(QStringLiteral("SELECT estado FROM CAB WHERE doc_id_d = ?"), {Ruc}), 0);
    QCOMPARE(f.workspace.messages.shown.size(), 1);
    QCOMPARE(f.workspace.messages.lastText(),
             QStringLiteral("La declaración ha sido grabada satisfactoriamente."));
    QCOMPARE(f.workspace.messages.shown.last().icon, MessageSink::Icon::Information);
    QCOMPARE(f.workspace.messages.shown.last().title, DeclarationForm::caption());
    // The form stays as it was, in its mode.
    QCOMPARE(f.form.state().iAccion, 1);
    QCOMPARE(f.form.model().text(302), typed);
}

void TestDeclarationSave::pointerStaysBusyThroughTheSave()
{
    // The hourglass shows from the click to the notices: the boxes do not
    // switch it back to the default pointer one by one.
    FormFixture f;
    fixedDay(f);
    f.openSaved();
    // changes records every switch of the busy pointer. It must start with true and contain
    // exactly one false, the last entry, so the pointer is restored once at the end.
    f.workspace.busy.changes.clear();
    QVERIFY(f.form.CmdGrabar_Click());
    const QList<bool> &changes = f.workspace.busy.changes;
    QVERIFY(!changes.isEmpty());
    QCOMPARE(changes.first(), true);
    QCOMPARE(changes.count(false), 1);
    QCOMPARE(changes.last(), false);
}

void TestDeclarationSave::incompleteDeclaration()
{
    FormFixture f;
    openNewWithContributor(f);
    // Paying 50 in box 180 with 80 in box 300 gives an incomplete declaration. It is still saved,
    // with estado 9, and giEstadoDecl becomes 1.
    f.form.model().setText(180, QStringLiteral("50"));
    f.form.model().setText(300, QStringLiteral("80"));
    f.workspace.messages.shown.clear();
    QVERIFY(f.form.CmdGrabar_Click());
    QCOMPARE(f.count(QStringLiteral("SELECT estado FROM CAB WHERE doc_id_d = ?"), {NewRuc}), 9);
    QCOMPARE(f.session.giEstadoDecl, 1);
    QStringList texts;
    for (const RecordingMessageSink::Shown &m : f.workspace.messages.shown)
        texts << m.text;
    // Box 146 is 0: 50 to pay is more than the balance.
    QCOMPARE(texts, (QStringList{QStringLiteral("El importe a pagar es mayor que el saldo "
                                                "definitivo a pagar. Se generará un pago en "
                                                "exceso."),
                                 QStringLiteral("La declaración ha sido grabada, pero está "
                                                "incompleta. Use la opción Validar para revisar "
                                                "las inconsistencias.")}));
    // The payment notice comes first as information, and the incomplete warning comes last as an
    // exclamation.
    QCOMPARE(f.workspace.messages.shown.first().icon, MessageSink::Icon::Information);
    QCOMPARE(f.workspace.messages.shown.last().icon, MessageSink::Icon::Exclamation);
}

void TestDeclarationSave::refusedSaveWritesNothing()
{
    FormFixture f;
    fixedDay(f);
    f.openSaved();
    const QStringList before = snapshot(f.session, Ruc);
    f.form.model().setText(302, QStringLiteral("1"));
    // The date "99/99/1999" in MaskEdBox2 makes the save refuse before any write. The snapshot is
    // unchanged, AlgunCambio stays set and sRucGrabado stays empty.
    f.form.controls().setText(QStringLiteral("MaskEdBox2"), QStringLiteral("99/99/1999"));
    // DeclarationSave is called directly to read its Result rather than the form's boolean.
    QCOMPARE(DeclarationSave(f.form).CmdGrabar_Click(), DeclarationSave::Result::Refused);
    QCOMPARE(snapshot(f.session, Ruc), before);
    QVERIFY(f.form.state().AlgunCambio);
    QCOMPARE(f.form.state().sRucGrabado, QString());
}

void TestDeclarationSave::failedSaveLeavesTheEarlierRows()
{
    FormFixture f;
    fixedDay(f);
    f.openSaved();
    f.form.setAnswer(DeclarationForm::Question::TipoCont, 1);
    f.form.model().setText(108, QString());
    const QStringList before = snapshot(f.session, Ruc);
    QVERIFY(!before.isEmpty());
    // The write of one box late in the save fails: the header, the delete
    // of the box rows and the boxes before it were already done.
    QVERIFY_DB(f.session.gdbBase.exec(
        QStringLiteral("CREATE TRIGGER fail_box BEFORE INSERT ON DET WHEN NEW.Casilla = '208' "
                       "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END")));
    f.form.model().setText(302, QStringLiteral("1,000"));
    f.workspace.messages.shown.clear();

    QVERIFY(!f.form.CmdGrabar_Click());
    // Matching the earlier snapshot shows that the writes done before the failure were undone
    // together with it.
    QCOMPARE(snapshot(f.session, Ruc), before);
    QCOMPARE(f.workspace.messages.shown.size(), 1);
    // A single message appears, titled as an SQL error, with the trigger's text in its body.
    QCOMPARE(f.workspace.messages.shown.last().title,
             QStringLiteral("Error al Ejecutar Sentencia SQL"));
    QVERIFY(f.workspace.messages.lastText().contains(QStringLiteral("disco lleno")));
    QVERIFY(f.form.state().AlgunCambio);
    QCOMPARE(f.form.state().sRucGrabado, QString());
    QVERIFY(!f.workspace.busy.busy);

    // Once the cause is gone the same save goes through.
    QVERIFY_DB(f.session.gdbBase.exec(QStringLiteral("DROP TRIGGER fail_box")));
    QVERIFY(f.form.CmdGrabar_Click());
    QCOMPARE(det(f.session, Ruc, QStringLiteral("302")), QStringLiteral("1000"));
    QVERIFY(!f.form.state().AlgunCambio);
}

void TestDeclarationSave::reopenedDeclarationShowsEveryBox()
{
    // A new declaration typed, saved, and opened again from the saved list
    // shows every box, field and answer as typed.
    FormFixture typed;
    openNewWithContributor(typed);
    BoxModel &m = typed.form.model();
    FormControls &c = typed.form.controls();
    using Q = DeclarationForm::Question;
    // These answers show the Amazon page, so its boxes and fields take part in the round trip.
    typed.form.Opt_Click(Q::Domiciliado, 1);
    QVERIFY(typed.form.state().amazonTabVisible());
    c.setText(QStringLiteral("TxtTelefono"), QStringLiteral("0421356"));
    m.setText(300, QStringLiteral("125,000"));
    m.setText(400, QStringLiteral("125,000"));
    // Negative amounts in parentheses must come back with their parentheses and separators.
    m.setText(303, QStringLiteral("(15,000)"));
    m.setText(403, QStringLiteral("(15,000)"));
    m.setText(461, QStringLiteral("900,000"));
    m.setText(462, QStringLiteral("(600,000)"));
    m.setText(208, QStringLiteral("10076543211"));
    typed.form.Opt_Click(Q::UbicAmazonia, 1);
    typed.form.Opt_Click(Q::DomFiscal, 0);
    c.setText(QStringLiteral("TxtNombreA"), QStringLiteral("PEREZ"));
    c.setText(QStringLiteral("TxtAccion(11)"), QStringLiteral("ANA MARIA TORRES DEL CASTILLO"));
    c.setText(QStringLiteral("MaskEdBox2"), QStringLiteral("05/05/1970"));
    c.setText(QStringLiteral("MaskEdBox7"), QStringLiteral("01/02/1999"));
    m.setFormaPago(QStringLiteral("C"));
    m.setBanco(QStringLiteral("09"));
    m.setNumcheque(QStringLiteral("00451"));
    m.setText(180, QStringLiteral("300"));
    QVERIFY(typed.form.CmdGrabar_Click());

    FormFixture reopened;
    // The same database: the second fixture reads the first one's file.
    reopened.session.gdbBase.close();
    QVERIFY_DB(reopened.session.gdbBase.openUnchecked(typed.session.gdbBase.filePath(), false));
    // giOpcion, iAccion, the RUC and the name are set before Form_Load, so the load reads the
    // saved rows of NewRuc.
    reopened.session.giOpcion = 1;
    FormState &s = reopened.form.state();
    s.iAccion = 1;
    s.sRuc = NewRuc;
    s.sRazon = QStringLiteral("TEXTILES SAN MARTIN DE PORRES S.A.");
    reopened.form.Form_Load();

    // Every box in saveList must show the text typed on the first form.
    for (int box : DesignState::saveList()) {
        // Boxes 113 and 140 come back as stored, without separators.
        const QString expected =
            box == 113 || box == 140 ? QString(m.text(box)).remove(u',') : m.text(box);
        QVERIFY2(reopened.form.model().text(box) == expected,
                 qPrintable(QStringLiteral("%1: %2 / %3")
                                .arg(box)
                                .arg(reopened.form.model().text(box), expected)));
    }
    for (const QString &name : DesignState::textFields() + DesignState::dateFields()) {
        // TxtNumRuc, TxtRazon and the txtTotal fields are skipped, so every other text and date
        // field must match.
        if (name == u"TxtNumRuc" || name == u"TxtRazon" || name.startsWith(u"txtTotal"))
            continue;
        QVERIFY2(reopened.form.controls().text(name) == c.text(name),
                 qPrintable(QStringLiteral("%1: %2 / %3")
                                .arg(name, reopened.form.controls().text(name), c.text(name))));
    }
    // Each question must have the same option selected on both forms.
    for (Q q : DeclarationForm::questions())
        QVERIFY2(reopened.form.pair(q).selected == typed.form.pair(q).selected,
                 qPrintable(DeclarationForm::optionName(q)));
    // The payment type, bank and cheque number are read back as they were saved.
    const PaymentControl &p = reopened.form.state().FormaDePagoZEL1;
    QCOMPARE(p.formapago, QStringLiteral("C"));
    QCOMPARE(p.banco, QStringLiteral("09"));
    QCOMPARE(p.numcheque, QStringLiteral("00451"));
}

QTEST_GUILESS_MAIN(TestDeclarationSave)
#include "tst_declarationsave.moc"
