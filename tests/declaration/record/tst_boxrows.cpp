/*
 * Tests how BoxRows turns box values into DET rows and back into the form. The pure conversions
 * come first: storedValue and isStored on the way in, idCasilla for the row's category, and
 * display/displayText on the way out. The write tests call GrabaCasilla, alone or through one
 * shared BoxRowWriter, on a FormFixture's demo database and read DET back. The load tests set
 * FormState (RUC, bCargando, and bHistorico with sCorrel for a sent copy) before pCargaCasillas.
 * They then read the BoxModel, the controls, the payment state and the TMPF935REPROV working
 * supplier rows.
 */
#include "boxrowwriter.h"
#include "controlcode.h"
#include "formfixture.h"
#include "itemtext.h"

#include <QTest>

// Each slot with a _data partner runs once per row added there. The others each build their own
// FormFixture, so no test sees another's database writes.
class TestBoxRows : public QObject
{
    Q_OBJECT

  private slots:
    void storedValue_data();
    void storedValue();
    void notStored_data();
    void notStored();
    void idCasilla_data();
    void idCasilla();
    void displayForms_data();
    void displayForms();
    void grabaCasillaAddsAndUpdates();
    void grabaCasillaSkipsEmptyValues();
    void oneWriterServesManyRows();
    void loadFromDet();
    void longStoredAmountLoadsAsTheLargest();
    void partnerNamesJoinedOnce();
    void loadFromHdet();
    void loadWithoutRowsStillLoadsHeaderAndSuppliers();
    void otherContributorsKeepTheirWorkingRows();
    void failedSupplierCopyKeepsTheWorkingRows_data();
    void failedSupplierCopyKeepsTheWorkingRows();
    void ignoredRowsChangeNothing();
};

void TestBoxRows::storedValue_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("stored");
    // Amounts lose grouping commas and leading zeros, and parentheses become a minus sign:
    // "(1,200)" is stored as "-1200". Code-like boxes such as telephone, registry, document, bank
    // and location keep every character as typed.
    QTest::addRow("amount in parentheses") << 300 << "(1,200)"
                                           << "-1200";
    QTest::addRow("grouped amount") << 461 << "2,850,000"
                                    << "2850000";
    QTest::addRow("leading zeros of an amount go") << 223 << "000120"
                                                   << "120";
    QTest::addRow("telephone keeps its leading zero") << 28 << "0421567"
                                                      << "0421567";
    QTest::addRow("registry number keeps its zeros") << 282 << "0012"
                                                     << "0012";
    QTest::addRow("registration number as typed") << 211 << "04512"
                                                  << "04512";
    QTest::addRow("document number as typed") << 250 << "08123456"
                                              << "08123456";
    QTest::addRow("bank code") << 15 << "02"
                               << "02";
    QTest::addRow("agrarian date") << 200 << "20010615"
                                   << "20010615";
    QTest::addRow("location code") << 812 << "010101"
                                   << "010101";
    QTest::addRow("form version") << 721 << "1.1"
                                  << "1.1";
    QTest::addRow("text that is no number") << 815 << "QUISPE"
                                            << "QUISPE";
    QTest::addRow("name half with blanks") << 519 << "AN CARLOS "
                                           << "AN CARLOS ";
}

void TestBoxRows::storedValue()
{
    QFETCH(int, box);
    QFETCH(QString, value);
    QFETCH(QString, stored);
    QCOMPARE(BoxRows::storedValue(box, value), stored);
}

void TestBoxRows::notStored_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("stored");
    // A value is skipped when it is null, empty, a single blank kind, or the unfilled date mask of
    // eight underscores, even with blanks around it. "0" counts as a real value and is stored.
    QTest::addRow("null") << QVariant() << false;
    QTest::addRow("empty") << QVariant(QString()) << false;
    QTest::addRow("blanks") << QVariant(QStringLiteral("   ")) << false;
    QTest::addRow("tab") << QVariant(QStringLiteral("\t")) << false;
    QTest::addRow("line feed") << QVariant(QStringLiteral("\n")) << false;
    QTest::addRow("carriage return") << QVariant(QStringLiteral("\r")) << false;
    QTest::addRow("empty date mask") << QVariant(QStringLiteral("________")) << false;
    QTest::addRow("empty date mask with blanks") << QVariant(QStringLiteral(" ________ ")) << false;
    QTest::addRow("zero") << QVariant(QStringLiteral("0")) << true;
    QTest::addRow("two tabs") << QVariant(QStringLiteral("\t\t")) << true;
}

void TestBoxRows::notStored()
{
    QFETCH(QVariant, value);
    QFETCH(bool, stored);
    QCOMPARE(BoxRows::isStored(value), stored);
}

void TestBoxRows::idCasilla_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("id");
    // The id is chosen by box number, not by its digits: 18 and 181 both give "01" while 180 gives
    // "05".
    QTest::addRow("amount to pay") << 180 << "05";
    QTest::addRow("018") << 18 << "01";
    QTest::addRow("181") << 181 << "01";
}

void TestBoxRows::idCasilla()
{
    QFETCH(int, box);
    QFETCH(QString, id);
    QCOMPARE(BoxRows::idCasilla(box), id);
}

void TestBoxRows::displayForms_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    // Plain amounts get grouping and a minus sign. Loss boxes are always bracketed, even for
    // positive values and 0. Signed totals bracket only negatives. RUC, percentage, document and
    // non-numeric text are shown as stored.
    QTest::addRow("amount") << 300 << "-1200"
                            << "-1,200";
    QTest::addRow("loss box") << 108 << "-1200"
                              << "(1,200)";
    QTest::addRow("loss box of a positive number") << 303 << "1200"
                                                   << "(1,200)";
    QTest::addRow("loss box of zero") << 138 << "0"
                                      << "(0)";
    QTest::addRow("signed total") << 330 << "-1200"
                                  << "(1,200)";
    QTest::addRow("signed total positive") << 505 << "16519"
                                           << "16,519";
    QTest::addRow("RUC") << 208 << "10076543211"
                         << "10076543211";
    QTest::addRow("percentage as an amount") << 265 << "60"
                                             << "60";
    QTest::addRow("amount that is no number") << 215 << "ABC"
                                              << "ABC";
    QTest::addRow("partner document as stored") << 250 << "08123456"
                                                << "08123456";
    // Twenty stored digits are shown capped at fifteen nines with grouping, keeping the sign or
    // brackets of the box's display form.
    QTest::addRow("amount of twenty digits") << 300 << "99999999999999999999"
                                             << "999,999,999,999,999";
    QTest::addRow("negative amount of twenty digits") << 300 << "-99999999999999999999"
                                                      << "-999,999,999,999,999";
    QTest::addRow("loss box of twenty digits") << 108 << "-99999999999999999999"
                                               << "(999,999,999,999,999)";
    QTest::addRow("signed total of twenty digits") << 330 << "-99999999999999999999"
                                                   << "(999,999,999,999,999)";
}

void TestBoxRows::displayForms()
{
    QFETCH(int, box);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QCOMPARE(BoxRows::displayText(BoxRows::display(box), stored), shown);
}

void TestBoxRows::grabaCasillaAddsAndUpdates()
{
    FormFixture f;
    const QString ruc = QStringLiteral("20102938471");
    DbError e;
    // The period is passed with a trailing blank to check that it is stored trimmed as "2001". The
    // value "1,500" goes through storedValue and lands as "1500".
    QVERIFY(f.form.rows().GrabaCasilla(QStringLiteral("180"), QStringLiteral("1,500"), ruc,
                                       QStringLiteral("2001 "), &e));
    QVERIFY(!e.isError());
    QSqlQuery q = f.session.gdbBase.select(
        QStringLiteral("SELECT i_valor, idcasilla, cNumero, periodo FROM DET WHERE doc_id_d = ? "
                       "AND Casilla = '180'"),
        {ruc});
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("1500"));
    QCOMPARE(q.value(1).toString(), QStringLiteral("05"));
    // The control code is written alongside the row and is six characters long.
    QCOMPARE(q.value(2).toString().size(), 6);
    QCOMPARE(q.value(3).toString(), QStringLiteral("2001"));
    // The open query is finished before the next statements run on the same connection.
    q.finish();
    const QString firstCode =
        f.session.gdbBase
            .scalar(
                QStringLiteral("SELECT cNumero FROM DET WHERE doc_id_d = ? AND Casilla = '180'"),
                {ruc})
            .toString();

    // A second write to the same box and RUC updates the existing row: the count stays at 1 and
    // "(2,000)" becomes "-2000".
    QVERIFY(f.form.rows().GrabaCasilla(QStringLiteral("180"), QStringLiteral("(2,000)"), ruc,
                                       QStringLiteral("2001")));
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM DET WHERE doc_id_d = ?"), {ruc}), 1);
    QCOMPARE(f.session.gdbBase
                 .scalar(QStringLiteral("SELECT i_valor FROM DET WHERE doc_id_d = ?"), {ruc})
                 .toString(),
             QStringLiteral("-2000"));
    // The control code follows the value.
    QVERIFY(f.session.gdbBase
                .scalar(QStringLiteral("SELECT cNumero FROM DET WHERE doc_id_d = ?"), {ruc})
                .toString() != firstCode);
}

void TestBoxRows::grabaCasillaSkipsEmptyValues()
{
    FormFixture f;
    const QString ruc = QString::fromLatin1(FormFixture::SavedRuc);
    // A blank value makes GrabaCasilla return false. The demo row for box 300 of the saved RUC
    // still holds 125000 afterwards.
    QVERIFY(!f.form.rows().GrabaCasilla(QStringLiteral("300"), QStringLiteral("  "), ruc,
                                        QStringLiteral("2001")));
    // Writing an empty value never removes the stored row.
    QCOMPARE(f.session.gdbBase
                 .scalar(QStringLiteral("SELECT i_valor FROM DET WHERE doc_id_d = ? AND "
                                        "Casilla = '300'"),
                         {ruc})
                 .toString(),
             QStringLiteral("125000"));
    // The unfilled date mask is likewise not written, so no row for box 200 appears.
    QVERIFY(!f.form.rows().GrabaCasilla(QStringLiteral("200"), QStringLiteral("________"), ruc,
                                        QStringLiteral("2001")));
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM DET WHERE doc_id_d = ? AND Casilla = "
                                    "'200'"),
                     {ruc}),
             0);
}

void TestBoxRows::oneWriterServesManyRows()
{
    // One writer, rows of two declarations in turn: every row has its own
    // key, value and control code, and a box already held is rewritten
    // where it stands.
    FormFixture f;
    Database &db = f.session.gdbBase;
    const QString a = QStringLiteral("20102938471");
    const QString b = QStringLiteral("20600145275");
    // The writer is built once on the form's database and passed to every GrabaCasilla call below.
    BoxRowWriter writer(db);
    BoxRows &rows = f.form.rows();
    QVERIFY(rows.GrabaCasilla(writer, QStringLiteral("300"), QStringLiteral("1,000"), a,
                              QStringLiteral("2001")));
    // The rowid of the first row is kept to show, at the end, that the later rewrite of box 300
    // for a did not move it.
    const qint64 first =
        db.scalar(QStringLiteral("SELECT rowid FROM DET WHERE doc_id_d = ? AND Casilla = '300'"),
                  {a})
            .toLongLong();
    QVERIFY(rows.GrabaCasilla(writer, QStringLiteral("300"), QStringLiteral("2"), b,
                              QStringLiteral("2001")));
    QVERIFY(rows.GrabaCasilla(writer, QStringLiteral("180"), QStringLiteral("3"), a,
                              QStringLiteral("2001")));
    // The blank value for b's box 301 returns false and adds no row, so only three rows remain.
    QVERIFY(!rows.GrabaCasilla(writer, QStringLiteral("301"), QStringLiteral(" "), b,
                               QStringLiteral("2001")));
    QVERIFY(rows.GrabaCasilla(writer, QStringLiteral("300"), QStringLiteral("(4)"), a,
                              QStringLiteral("2001")));

    QStringList stored;
    const QList<TableRow> found =
        db.rows(QStringLiteral("DET"), QStringLiteral("doc_id_d IN (?, ?)"), {a, b},
                QStringLiteral("rowid"));
    for (const TableRow &row : found) {
        stored << QStringList{row.value(QStringLiteral("doc_id_d")).toString(),
                              row.value(QStringLiteral("Casilla")).toString(),
                              row.value(QStringLiteral("i_valor")).toString(),
                              row.value(QStringLiteral("idcasilla")).toString()}
                      .join(u'|');
        // Every stored row's cNumero must equal CalculaNumeroControl over that same row with
        // length 6. A rewritten row therefore carries a code for its new value.
        QCOMPARE(row.value(QStringLiteral("cNumero")).toString(), CalculaNumeroControl(row, 6));
    }
    // Ordered by rowid: a's 300 holds the last value -4 in its first place, then b's 300, then a's
    // 180 with id "05".
    QCOMPARE(stored, (QStringList{a + QStringLiteral("|300|-4|01"), b + QStringLiteral("|300|2|01"),
                                  a + QStringLiteral("|180|3|05")}));
    QCOMPARE(found.first().rowId(), first);
}

void TestBoxRows::loadFromDet()
{
    FormFixture f;
    FormState &s = f.form.state();
    s.sRuc = QString::fromLatin1(FormFixture::SavedRuc);
    f.form.controls().setText(QStringLiteral("TxtNumRuc"), s.sRuc);
    // bCargando is set as during a real load before pCargaCasillas fills the model and controls.
    s.bCargando = true;
    QVERIFY(f.form.rows().pCargaCasillas());
    const BoxModel &m = f.form.model();
    // Stored amounts come back in their display forms: 125000 as "125,000", and box 303 as a
    // bracketed loss.
    QCOMPARE(m.text(300), QStringLiteral("125,000"));
    QCOMPARE(m.text(303), QStringLiteral("(15,000)"));
    QCOMPARE(m.text(330), QStringLiteral("1,830,000"));
    QCOMPARE(m.text(208), QStringLiteral("10076543211"));
    QCOMPARE(m.text(211), QStringLiteral("04512"));
    QCOMPARE(m.text(250), QStringLiteral("08123456"));
    QCOMPARE(m.text(265), QStringLiteral("60"));
    const FormControls &c = f.form.controls();
    QCOMPARE(c.text(QStringLiteral("TxtTelefono")), QStringLiteral("4215678"));
    // Dates are shown in day/month/year order with slashes.
    QCOMPARE(c.text(QStringLiteral("MaskEdBox1")), QStringLiteral("15/08/1962"));
    QCOMPARE(c.text(QStringLiteral("MaskEdBox7")), QStringLiteral("01/06/1998"));
    QCOMPARE(c.text(QStringLiteral("TxtNombreA")), QStringLiteral("QUISPE MAMANI"));
    QCOMPARE(c.text(QStringLiteral("txtNombreRL")), QStringLiteral("JUAN CARLOS"));
    // Some stored boxes fill FormState fields rather than model boxes. Fields with no stored value
    // stay empty strings.
    QCOMPARE(s.sDomiciliado, QStringLiteral("1"));
    QCOMPARE(s.sRectifica, QStringLiteral("0"));
    QCOMPARE(s.sZona, QString());
    QCOMPARE(s.sCasilla113, QStringLiteral("81900"));
    QCOMPARE(s.sCasilla140, QString());
    QCOMPARE(s.FormaDePagoZEL1.formapago, QStringLiteral("E"));
}

void TestBoxRows::longStoredAmountLoadsAsTheLargest()
{
    FormFixture f;
    FormState &s = f.form.state();
    s.sRuc = QString::fromLatin1(FormFixture::SavedRuc);
    QVERIFY_DB(f.session.gdbBase.exec(
        QStringLiteral("UPDATE DET SET i_valor = ? WHERE doc_id_d = ? AND Casilla = '300'"),
        {QStringLiteral("-99999999999999999999"), s.sRuc}));
    QVERIFY_DB(f.session.gdbBase.exec(
        QStringLiteral("UPDATE DET SET i_valor = ? WHERE doc_id_d = ? AND Casilla = '303'"),
        {QStringLiteral("99999999999999999999"), s.sRuc}));
    s.bCargando = true;
    QVERIFY(f.form.rows().pCargaCasillas());
    BoxModel &m = f.form.model();
    QCOMPARE(m.text(300), QStringLiteral("-999,999,999,999,999"));
    QCOMPARE(m.text(303), QStringLiteral("(999,999,999,999,999)"));
    // A change of the column adds them up at the largest amount each: the
    // other assets come to 1,380,000 once 301 is emptied.
    m.setText(301, QString());
    // Worked through: -999,999,999,999,999 from 300, minus 999,999,999,999,999 for the loss in
    // 303, plus 1,380,000 gives -1,999,999,999,998,619,998. The signed total shows it bracketed.
    QCOMPARE(m.text(330), QStringLiteral("(1,999,999,998,619,998)"));
}

void TestBoxRows::partnerNamesJoinedOnce()
{
    FormFixture f;
    FormState &s = f.form.state();
    s.sRuc = QString::fromLatin1(FormFixture::SavedRuc);
    s.bCargando = true;
    QVERIFY(f.form.rows().pCargaCasillas());
    // Loading a second time must not append the halves again to what the first load put in the
    // controls.
    QVERIFY(f.form.rows().pCargaCasillas());
    const FormControls &c = f.form.controls();
    // Halves of 15 characters each, blanks kept: "GARCIA PEREZ JU" + "AN CARLOS".
    QCOMPARE(c.text(QStringLiteral("TxtAccion(10)")), QStringLiteral("GARCIA PEREZ JUAN CARLOS"));
    QCOMPARE(c.text(QStringLiteral("TxtAccion(11)")), QStringLiteral("INVERSIONES ANDINAS S.A.C."));
    // A partner with no stored halves leaves its box empty.
    QCOMPARE(c.text(QStringLiteral("TxtAccion(12)")), QString());
}

void TestBoxRows::loadFromHdet()
{
    FormFixture f;
    FormState &s = f.form.state();
    s.sRuc = QString::fromLatin1(FormFixture::SentRuc);
    // bHistorico with sCorrel "01" makes the load read the sent copy, whose figures differ from
    // the saved one's.
    s.bHistorico = true;
    s.sCorrel = QStringLiteral("01");
    f.form.controls().setText(QStringLiteral("TxtNumRuc"), s.sRuc);
    s.bCargando = true;
    QVERIFY(f.form.rows().pCargaCasillas());
    const BoxModel &m = f.form.model();
    QCOMPARE(m.text(108), QStringLiteral("(35,000)"));
    QCOMPARE(m.text(461), QStringLiteral("1,500,000"));
    // The payment form, bank and cheque number of the sent copy are loaded into FormaDePagoZEL1.
    QCOMPARE(s.FormaDePagoZEL1.formapago, QStringLiteral("C"));
    QCOMPARE(s.FormaDePagoZEL1.banco, QStringLiteral("02"));
    QCOMPARE(s.FormaDePagoZEL1.numcheque, QStringLiteral("00451278"));
    // The copy's suppliers became working rows, without correl and with
    // the control codes they had.
    QCOMPARE(
        f.count(QStringLiteral("SELECT COUNT(*) FROM TMPF935REPROV WHERE doc_id_d = ?"), {s.sRuc}),
        2);
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM TMPF935REPROV t JOIN HF935REPROV h ON "
                                    "h.doc_id_d = t.doc_id_d AND h.cod_bien = t.cod_bien AND "
                                    "h.doc_id_prov = t.doc_id_prov AND h.cnumero = t.cNumero AND "
                                    "h.mto_acogim = t.mto_acogim")),
             2);
}

void TestBoxRows::loadWithoutRowsStillLoadsHeaderAndSuppliers()
{
    FormFixture f;
    const QString ruc = QStringLiteral("20102938471");
    QSqlDatabase db = f.session.gdbBase.connection();
    // Only a header and one stored supplier row are created for this RUC, with no box rows at all.
    QVERIFY(!f.session.gdbBase
                 .exec(QStringLiteral("INSERT INTO CAB (doc_id_d, Tip_doc_d, periodo, Formulario, "
                                      "bcolibrad, nrocheque, cNumero) VALUES (?, 6, '2001', "
                                      "'0935', NULL, NULL, '0')"),
                       {ruc})
                 .isError());
    QVERIFY(!f.session.gdbBase
                 .exec(QStringLiteral("INSERT INTO F935REPROV VALUES (6, ?, '2001', '0935', '01', "
                                      "6, '20384756124', 'RUC', 'PROVEEDOR', 1, '', '1000', "
                                      "'900', '123456')"),
                       {ruc})
                 .isError());
    FormState &s = f.form.state();
    s.sRuc = ruc;
    f.form.controls().setText(QStringLiteral("TxtNumRuc"), ruc);
    // Bank and cheque are preset through the model so the test can see which of them the Null
    // header values overwrite.
    f.form.model().setBanco(QStringLiteral("09"));
    f.form.model().setNumcheque(QStringLiteral("777"));
    // With no box rows pCargaCasillas returns false, yet the header and suppliers below are still
    // loaded.
    QVERIFY(!f.form.rows().pCargaCasillas());
    // A Null bank leaves the control's bank; a Null cheque number empties it.
    QCOMPARE(s.FormaDePagoZEL1.banco, QStringLiteral("09"));
    QCOMPARE(s.FormaDePagoZEL1.numcheque, QString());
    // The stored supplier is copied into the working table with its control code "123456".
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM TMPF935REPROV WHERE doc_id_d = ? AND "
                                    "cNumero = '123456'"),
                     {ruc}),
             1);
}

void TestBoxRows::otherContributorsKeepTheirWorkingRows()
{
    FormFixture f;
    const QString other = QStringLiteral("20600145275");
    // A working supplier row of another RUC is put in place before the saved declaration is
    // opened.
    QVERIFY(!f.session.gdbBase
                 .exec(QStringLiteral("INSERT INTO TMPF935REPROV VALUES (6, ?, '2001', '0935', "
                                      "'01', 6, '20384756124', 'RUC', 'PROVEEDOR', 1, '', '1000', "
                                      "'900', '123456')"),
                       {other})
                 .isError());
    // openSaved runs the full form load for the saved RUC, which replaces that RUC's working rows.
    f.openSaved();
    QCOMPARE(
        f.count(QStringLiteral("SELECT COUNT(*) FROM TMPF935REPROV WHERE doc_id_d = ?"), {other}),
        1);
}

void TestBoxRows::failedSupplierCopyKeepsTheWorkingRows_data()
{
    QTest::addColumn<QString>("trigger");
    // The trigger aborts the insert of the third supplier, so the copy fails after two rows.
    QTest::addRow("copy fails half-way")
        << "CREATE TRIGGER fail_supplier BEFORE INSERT ON TMPF935REPROV WHEN NEW.cod_bien = '03' "
           "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END";
    // The stored rows are never added to the ones an earlier session left.
    QTest::addRow("delete of the rows left fails")
        << "CREATE TRIGGER fail_supplier BEFORE DELETE ON TMPF935REPROV "
           "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END";
}

void TestBoxRows::failedSupplierCopyKeepsTheWorkingRows()
{
    // The working rows are replaced in one transaction: a copy that fails
    // half-way leaves them as they were, never a part of the saved ones.
    QFETCH(QString, trigger);
    FormFixture f;
    Database &db = f.session.gdbBase;
    const QString ruc = QString::fromLatin1(FormFixture::SavedRuc);
    const QString row = QStringLiteral("INSERT INTO %1 VALUES (6, ?, '2001', '0935', ?, 6, ?, "
                                       "'RUC', 'PROVEEDOR', 1, NULL, '1000', '900', ?)");
    // Three stored suppliers, coded "01" to "03", each with its own control code "sv" plus the
    // code.
    for (const char *code : {"01", "02", "03"})
        QVERIFY_DB(db.exec(row.arg(QStringLiteral("F935REPROV")),
                           {ruc, QLatin1String(code), QStringLiteral("20384756124"),
                            QStringLiteral("sv") + QLatin1String(code)}));
    // One working row left from before, "05" with "old005". It must be all that remains after the
    // failed load.
    QVERIFY_DB(db.exec(
        row.arg(QStringLiteral("TMPF935REPROV")),
        {ruc, QStringLiteral("05"), QStringLiteral("20511122237"), QStringLiteral("old005")}));
    QVERIFY_DB(db.exec(trigger));

    FormState &s = f.form.state();
    s.sRuc = ruc;
    DbError e;
    // The load reports failure through the DbError it is given, and the trigger's message reaches
    // its description.
    QVERIFY(!f.form.rows().pCargaCasillas(&e));
    QVERIFY(e.description.contains(QStringLiteral("disco lleno")));
    // The failure is the caller's to tell, once.
    QVERIFY(f.workspace.messages.shown.isEmpty());
    QStringList working;
    QSqlQuery q = db.select(
        QStringLiteral("SELECT cod_bien, cNumero FROM TMPF935REPROV WHERE doc_id_d = ?"), {ruc});
    while (q.next())
        working << q.value(0).toString() + u'|' + q.value(1).toString();
    QCOMPARE(working, QStringList{QStringLiteral("05|old005")});
}

void TestBoxRows::ignoredRowsChangeNothing()
{
    FormFixture f;
    for (const char *box :
         {"002", "005", "012", "015", "520", "554", "560", "592", "721", "801", "806", "871"})
        f.form.rows().pMuestraCasilla(QString::fromLatin1(box), QStringLiteral("9"));
    // Each box index from 0 up to BoxStore::BoxCount is checked, and the failing index is printed,
    // so a single stray write shows which box it hit.
    for (int box = 0; box < BoxStore::BoxCount; ++box)
        QVERIFY2(f.form.model().text(box).isEmpty(), qPrintable(QString::number(box)));
    QCOMPARE(f.form.controls().text(QStringLiteral("TxtTelefono")), QString());
    // The payment form keeps its starting "X", so none of these boxes reaches FormaDePagoZEL1
    // either.
    QCOMPARE(f.form.state().FormaDePagoZEL1.formapago, QStringLiteral("X"));
}

// No GUI application is needed, because the form runs without its window.
QTEST_GUILESS_MAIN(TestBoxRows)
#include "tst_boxrows.moc"
