/*
 * Checks how ReportForm::pConsulta fills the form's box values, phone, partner names and order
 * number from a declaration's database rows, and how fCargaPago and GetBanco load the payment
 * fields. Each test builds a fresh ReportFixture, may change its session's tables (DET rows for a
 * declaration of its own, HCAB and HDET after useSentCopy, CAB for payment), then runs the form
 * method and compares the fields. ReportError exceptions are turned into their number by errorOf
 * so QCOMPARE can check them. Several cases pin that a field with no row keeps what the form held
 * before the run, while partner names are reset.
 */
#include "reportfixture.h"

#include <QTest>
#include <optional>

class tst_ReportState : public QObject
{
    Q_OBJECT

  private slots:
    void savedDeclarationBoxes();
    void sentCopyBoxes();
    void boxesFromTheLastRunStay();
    void boxesBeyond899AreNotKept();
    void boxZeroIsARunError_data();
    void boxZeroIsARunError();
    void partnerNames_data();
    void partnerNames();
    void boxValueArrayBounds();
    void chequePayment_data();
    void chequePayment();
    void bankName();
};

namespace {

// Runs f and returns the number of the ReportError it throws, or nullopt when f returns normally;
// any other exception passes through. Callers apply value_or(0), so a run that raises nothing
// compares as 0.
std::optional<int> errorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const ReportError &e) {
        return e.number;
    }
    return std::nullopt;
}

// A declaration of its own for rows the demo does not have.
const QString Ruc = QStringLiteral("20600145275");

// Inserts one DET row for Ruc in period 2001, form 0935, with the given box text and value. The
// value is bound as a QVariant, so a Null QString variant reaches the table as a database Null. A
// failed insert is recorded as a test failure with the database's own description.
void addBox(Session &s, const QString &casilla, const QVariant &valor)
{
    const DbError e = s.gdbBase.exec(
        QStringLiteral("INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, "
                       "i_valor, idcasilla, cNumero) VALUES (?, 6, '2001', '0935', ?, ?, '01', "
                       "'000000')"),
        {Ruc, casilla, valor});
    QVERIFY2(!e.isError(), qPrintable(e.description));
}

} // namespace

// Reads the fixture's saved declaration: each box value comes back as its text with a minus sign
// kept, and a box without a row reads as a null QString. Partner 3 has no rows and reads as a
// single blank, the same result partnerNames shows for "neither box". A saved declaration leaves
// sNumOrden empty.
void tst_ReportState::savedDeclarationBoxes()
{
    ReportFixture fx;
    fx.form.pConsulta();
    ReportForm &f = fx.form;
    QCOMPARE(f.sValorCasilla(2), QStringLiteral("20451872363"));
    QCOMPARE(f.sValorCasilla(300), QStringLiteral("125000"));
    QCOMPARE(f.sValorCasilla(303), QStringLiteral("-15000"));
    QCOMPARE(f.sValorCasilla(180), QStringLiteral("16519"));
    QCOMPARE(f.sValorCasilla(302), QString()); // no row
    QCOMPARE(f.sTelefono, QStringLiteral("4215678"));
    QCOMPARE(f.sNOrdenR, QStringLiteral("0"));
    QCOMPARE(f.sCasilla807, QStringLiteral("1"));
    QCOMPARE(f.sCasilla814, QStringLiteral("ROSA ELENA"));
    QCOMPARE(f.sCasilla815, QStringLiteral("QUISPE MAMANI"));
    QCOMPARE(f.sCasilla811, QString()); // box 811 has no row
    QCOMPARE(f.sNombreSocio(1), QStringLiteral("GARCIA PEREZ JUAN CARLOS"));
    QCOMPARE(f.sNombreSocio(2), QStringLiteral("INVERSIONES ANDINAS S.A.C."));
    QCOMPARE(f.sNombreSocio(3), QStringLiteral(" "));
    QCOMPARE(f.sNumOrden, QString());
}

// After useSentCopy the form reads a sent copy. The UPDATE gives the header an order number, and
// the insert adds a second copy (Correl '02') of box 113 holding 999, so the comparison shows
// pConsulta reads copy '01' and not '02'. sNumOrden takes the header's NORDEN.
void tst_ReportState::sentCopyBoxes()
{
    ReportFixture fx;
    fx.useSentCopy();
    // The copy's own rows, not those of another copy or of a saved declaration.
    QVERIFY_DB(fx.session.gdbBase.exec(
        QStringLiteral("UPDATE HCAB SET NORDEN = 2150348 WHERE doc_id_d = '20336518297'")));
    QVERIFY_DB(fx.session.gdbBase.exec(QStringLiteral(
        "INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, "
        "idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '02', '113', "
        "'999', '01', 0, '000000')")));
    fx.form.pConsulta();
    // The expected value is read from HDET rather than written out, so the test follows whatever
    // the fixture stores for copy '01'.
    const QString tax = fx.session.gdbBase
                            .scalar(QStringLiteral("SELECT i_valor FROM HDET WHERE doc_id_d = "
                                                   "'20336518297' AND Correl = '01' AND "
                                                   "Casilla = '113'"))
                            .toString();
    // Without this guard an absent row would make both sides empty and the comparison pass for
    // nothing.
    QVERIFY(!tax.isEmpty());
    QCOMPARE(fx.form.sValorCasilla(113), tax);
    QCOMPARE(fx.form.sNumOrden, QStringLiteral("2150348"));
}

// Ruc has no rows at all, so pConsulta finds nothing for box 302 or the phone and leaves the
// values set before the run; partner name 1 is still reset to a single blank.
void tst_ReportState::boxesFromTheLastRunStay()
{
    ReportFixture fx;
    // set(i, v) writes a box value and sValorCasilla(i) reads it; both check the index (see
    // boxValueArrayBounds).
    fx.form.sValorCasilla.set(302, QStringLiteral("left from before"));
    fx.form.sTelefono = QStringLiteral("old");
    fx.form.sRuc = Ruc; // a declaration without rows
    fx.form.pConsulta();
    QCOMPARE(fx.form.sValorCasilla(302), QStringLiteral("left from before"));
    QCOMPARE(fx.form.sTelefono, QStringLiteral("old"));
    QCOMPARE(fx.form.sNombreSocio(1), QStringLiteral(" "));
}

// Boxes 899 and 900 are both inserted: 899 is stored and 900 is passed over without an error,
// unlike box 000 in boxZeroIsARunError. A read of 900 would itself raise OutOfRange.
void tst_ReportState::boxesBeyond899AreNotKept()
{
    ReportFixture fx;
    addBox(fx.session, QStringLiteral("899"), QStringLiteral("last"));
    addBox(fx.session, QStringLiteral("900"), QStringLiteral("past"));
    // Box 028 carries a database Null; the run turns the phone from "old" into an empty text, so
    // this row is what feeds sTelefono.
    addBox(fx.session, QStringLiteral("028"), QVariant(QMetaType(QMetaType::QString)));
    fx.form.sRuc = Ruc;
    fx.form.sTelefono = QStringLiteral("old");
    fx.form.pConsulta();
    QCOMPARE(fx.form.sValorCasilla(899), QStringLiteral("last"));
    QCOMPARE(fx.form.sTelefono, QString()); // a Null value is the empty text
}

// Box texts that give no number from 1 upward: zero, a negative number and text that is no number.
// Each makes pConsulta raise OutOfRange.
void tst_ReportState::boxZeroIsARunError_data()
{
    QTest::addColumn<QString>("casilla");
    QTest::addRow("box 000") << QStringLiteral("000");
    QTest::addRow("a negative box") << QStringLiteral("-12");
    QTest::addRow("no number") << QStringLiteral("ABC");
}

void tst_ReportState::boxZeroIsARunError()
{
    QFETCH(QString, casilla);
    ReportFixture fx;
    addBox(fx.session, casilla, QStringLiteral("1"));
    fx.form.sRuc = Ruc;
    // value_or(0) turns a run that raises nothing into 0, which fails the comparison unless no
    // error was expected.
    QCOMPARE(errorOf([&] { fx.form.pConsulta(); }).value_or(0), int(ReportError::OutOfRange));
}

// rows holds flattened box and value pairs. Name 1 joins boxes 518 and 519 with nothing between
// them ("GARCIA PEREZ JU" + "AN CARLOS"); name 5 joins 510 and 511. A missing first box reads as
// one blank and a missing second box as nothing, so only 511 = "SOCIO" gives " SOCIO" and no rows
// give " ". A Null in the second box empties the whole name even though 510 holds "ROJAS".
void tst_ReportState::partnerNames_data()
{
    QTest::addColumn<QVariantList>("rows"); // box, value pairs
    QTest::addColumn<QString>("name1");
    QTest::addColumn<QString>("name5");

    QTest::addRow("both boxes") << QVariantList{QStringLiteral("518"),
                                                QStringLiteral("GARCIA PEREZ JU"),
                                                QStringLiteral("519"), QStringLiteral("AN CARLOS")}
                                << QStringLiteral("GARCIA PEREZ JUAN CARLOS")
                                << QStringLiteral(" ");
    QTest::addRow("only the second box")
        << QVariantList{QStringLiteral("511"), QStringLiteral("SOCIO")} << QStringLiteral(" ")
        << QStringLiteral(" SOCIO");
    QTest::addRow("a Null second box empties the name")
        << QVariantList{QStringLiteral("510"), QStringLiteral("ROJAS"), QStringLiteral("511"),
                        QVariant(QMetaType(QMetaType::QString))}
        << QStringLiteral(" ") << QString();
    QTest::addRow("neither box") << QVariantList{} << QStringLiteral(" ") << QStringLiteral(" ");
}

void tst_ReportState::partnerNames()
{
    QFETCH(QVariantList, rows);
    QFETCH(QString, name1);
    QFETCH(QString, name5);
    ReportFixture fx;
    // Steps two at a time over the pairs; an odd element left at the end has no value and is not
    // inserted.
    for (int i = 0; i + 1 < rows.size(); i += 2)
        addBox(fx.session, rows[i].toString(), rows[i + 1]);
    fx.form.sRuc = Ruc;
    // Set before the run to show pConsulta replaces partner name 1 even when its boxes have no
    // rows.
    fx.form.sNombreSocio(1) = QStringLiteral("from before");
    fx.form.pConsulta();
    QCOMPARE(fx.form.sNombreSocio(1), name1);
    QCOMPARE(fx.form.sNombreSocio(5), name5);
}

// Box indexes run from 1 to 899 and partner indexes stop at 5; reads and set both raise OutOfRange
// outside these ranges. Index 1 is the lowest that reads without error.
void tst_ReportState::boxValueArrayBounds()
{
    ReportFixture fx;
    QCOMPARE(errorOf([&] { fx.form.sValorCasilla(0); }).value_or(0), int(ReportError::OutOfRange));
    QCOMPARE(errorOf([&] { fx.form.sValorCasilla(900); }).value_or(0),
             int(ReportError::OutOfRange));
    QCOMPARE(errorOf([&] { fx.form.sValorCasilla.set(-1, QString()); }).value_or(0),
             int(ReportError::OutOfRange));
    QCOMPARE(errorOf([&] { fx.form.sNombreSocio(6); }).value_or(0), int(ReportError::OutOfRange));
    QCOMPARE(errorOf([&] { fx.form.sValorCasilla(1); }), std::nullopt);
}

// bank and cheque go into CAB's bcolibrad and nrocheque. A blank or Null bank means no cheque:
// fCargaPago returns false and both payment fields are null QStrings. A bank code makes it return
// true and copy the code and the cheque number; a Null number leaves sNroCheque empty while the
// result stays true.
void tst_ReportState::chequePayment_data()
{
    QTest::addColumn<QVariant>("bank");
    QTest::addColumn<QVariant>("cheque");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("codBanco");
    QTest::addColumn<QString>("nroCheque");

    // A QVariant built from a QMetaType alone is a Null of that type, which the binding passes as
    // a database Null.
    const QVariant null = QVariant(QMetaType(QMetaType::QString));
    // A single-blank bank is treated like a Null one: the field is not kept as " " but left empty.
    QTest::addRow("cash: a blank bank")
        << QVariant(QStringLiteral(" ")) << QVariant(QStringLiteral(" ")) << false << QString()
        << QString();
    QTest::addRow("a Null bank") << null << null << false << QString() << QString();
    QTest::addRow("cheque") << QVariant(QStringLiteral("09"))
                            << QVariant(QStringLiteral("00771234")) << true << QStringLiteral("09")
                            << QStringLiteral("00771234");
    QTest::addRow("cheque without its number")
        << QVariant(QStringLiteral("11")) << null << true << QStringLiteral("11") << QString();
}

// Changes the fixture's saved declaration header through bound values, so the Null rows reach the
// table as Nulls, then loads the payment.
void tst_ReportState::chequePayment()
{
    QFETCH(QVariant, bank);
    QFETCH(QVariant, cheque);
    QFETCH(bool, result);
    QFETCH(QString, codBanco);
    QFETCH(QString, nroCheque);
    ReportFixture fx;
    QVERIFY_DB(fx.session.gdbBase.exec(
        QStringLiteral("UPDATE CAB SET bcolibrad = ?, nrocheque = ? WHERE doc_id_d = ?"),
        {bank, cheque, fx.form.sRuc}));
    QCOMPARE(fx.form.fCargaPago(), result);
    QCOMPARE(fx.form.sCodBanco, codBanco);
    QCOMPARE(fx.form.sNroCheque, nroCheque);
}

// The sent copy pays with bank 02 and cheque 00451278. GetBanco gives the bank's name from the
// PARAM row with Numero '004' and Argumento equal to the code: SQL substr counts from 1, so
// characters 38 to 49 of Funcion, trimmed. A code with no such row, 77, gives a null QString.
void tst_ReportState::bankName()
{
    ReportFixture fx;
    fx.useSentCopy();
    QVERIFY(fx.form.fCargaPago());
    QCOMPARE(fx.form.sCodBanco, QStringLiteral("02"));
    QCOMPARE(fx.form.sNroCheque, QStringLiteral("00451278"));
    const QString expected =
        fx.session.gdbBase
            .scalar(QStringLiteral("SELECT trim(substr(Funcion, 38, 12)) FROM PARAM WHERE Numero = "
                                   "'004' AND Argumento = '02'"))
            .toString();
    // Guards against an absent PARAM row, where both sides would be empty and the comparison would
    // pass for nothing.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(fx.form.GetBanco(fx.form.sCodBanco), expected);
    QCOMPARE(fx.form.GetBanco(QStringLiteral("77")), QString());
    // A header without a row keeps what the form held.
    fx.form.sRuc = Ruc;
    // fCargaPago still returns true here, and the code loaded for the sent copy stays in place.
    QVERIFY(fx.form.fCargaPago());
    QCOMPARE(fx.form.sCodBanco, QStringLiteral("02"));
}

QTEST_MAIN(tst_ReportState)
#include "tst_reportstate.moc"
