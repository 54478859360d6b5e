/*
 * Checks how a sent declaration's order number is recorded on its copy in HCAB and HDET under
 * Correl '01'. Tests type the two parts into TxtNumOrdenE(0) and (1) and press Grabar, or call
 * OrderNumber::write directly, which skips the match with the sent declaration. The first part
 * becomes the header's NORDEN and the second becomes the value of the box 806 row, whose control
 * code is recomputed; a mismatch writes neither. A trigger that aborts the HDET insert shows that
 * the header write is undone with it.
 */
#include "controlcode.h"
#include "formfixture.h"
#include "ordernumber.h"

#include <QTest>

namespace {

const QString SentRuc = QString::fromLatin1(FormFixture::SentRuc);
const char *const Registered = "El número de orden fue registrado satisfactoriamente.";
const char *const Mismatch = "Número de Orden Ingresado No corresponde a la declaración enviada.";

// The copy's NORDEN ("<null>" when Null, "<none>" without a header) and
// its box-806 row ("<none>" without one).
QString norden(Session &s)
{
    // Reads only the copy with CORREL '01' of SentRuc, the row the tests expect to be written.
    QSqlQuery q = s.gdbBase.select(
        QStringLiteral("SELECT NORDEN FROM HCAB WHERE doc_id_d = ? AND CORREL = '01'"), {SentRuc});
    if (!q.next())
        return QStringLiteral("<none>");
    // A Null value and a missing header get different markers, so a test can tell a cleared number
    // from a deleted header.
    return q.value(0).isNull() ? QStringLiteral("<null>") : q.value(0).toString();
}

QList<TableRow> box806(Session &s)
{
    // At most one row is expected; box806Branches checks that an update does not add a second one.
    return s.gdbBase.rows(QStringLiteral("HDET"),
                          QStringLiteral("doc_id_d = ? AND Correl = '01' AND Casilla = '806'"),
                          {SentRuc});
}

// Sets both parts as a user types them; nothing is written until CmdGrabar_Click.
void typeOrderNumber(FormFixture &f, const QString &first, const QString &second)
{
    f.form.controls().setText(QStringLiteral("TxtNumOrdenE(0)"), first);
    f.form.controls().setText(QStringLiteral("TxtNumOrdenE(1)"), second);
}

} // namespace

class TestOrderNumber : public QObject
{
    Q_OBJECT

  private slots:
    void recordedFromTheSentCopy();
    void mismatchWritesNothing_data();
    void mismatchWritesNothing();
    void box806Branches_data();
    void box806Branches();
    void firstPartAsNumber_data();
    void firstPartAsNumber();
    void copyWithoutHeader();
    void bothWritesOrNeither();
};

void TestOrderNumber::recordedFromTheSentCopy()
{
    FormFixture f;
    f.openSent();
    bool closed = false;
    f.form.hooks().close = [&closed] { closed = true; };
    f.session.gsUbigeo = QStringLiteral("160101");
    // Blanks around the first part are dropped, so " 2150348 " is stored as "2150348"; "40" is the
    // second part the fixture's sent declaration accepts with it.
    typeOrderNumber(f, QStringLiteral(" 2150348 "), QStringLiteral("40"));
    f.workspace.messages.shown.clear();

    QVERIFY(f.form.CmdGrabar_Click());
    QCOMPARE(norden(f.session), QStringLiteral("2150348"));
    const QList<TableRow> rows = box806(f.session);
    QCOMPARE(rows.size(), 1);
    const TableRow &row = rows.first();
    QCOMPARE(row.value(QStringLiteral("i_valor")).toString(), QStringLiteral("40"));
    QCOMPARE(row.value(QStringLiteral("idcasilla")).toString(), QStringLiteral("01"));
    QCOMPARE(row.value(QStringLiteral("estado")).toInt(), 0);
    QCOMPARE(row.value(QStringLiteral("Tip_Doc_d")).toInt(), 6);
    // The control code is recomputed from the stored row itself, so it follows i_valor.
    QCOMPARE(row.value(QStringLiteral("cNumero")).toString(), CalculaNumeroControl(row, 7));

    // Only one message, the success notice, is shown; after it the form closes and gsUbigeo is
    // cleared.
    QCOMPARE(f.workspace.messages.shown.size(), 1);
    QCOMPARE(f.workspace.messages.lastText(), QString::fromUtf8(Registered));
    QCOMPARE(f.workspace.messages.shown.last().title, QStringLiteral("Mensaje"));
    QCOMPARE(f.workspace.messages.shown.last().icon, MessageSink::Icon::Exclamation);
    QVERIFY(closed);
    QCOMPARE(f.session.gsUbigeo, QString());
    QVERIFY(!f.workspace.busy.busy);
    // Nothing of a saved declaration is touched.
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM CAB WHERE doc_id_d = ?"), {SentRuc}), 0);
}

void TestOrderNumber::mismatchWritesNothing_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // Each row is refused with the same message; "first part zero" shows that a zero first part
    // does not match even with the accepted second part 40.
    QTest::addRow("wrong check") << "2150348"
                                 << "41";
    QTest::addRow("no check") << "2150348"
                              << "";
    QTest::addRow("nothing typed") << ""
                                   << "";
    QTest::addRow("first part zero") << "0"
                                     << "40";
}

void TestOrderNumber::mismatchWritesNothing()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    FormFixture f;
    f.openSent();
    bool closed = false;
    f.form.hooks().close = [&closed] { closed = true; };
    typeOrderNumber(f, first, second);
    f.workspace.messages.shown.clear();
    // NORDEN staying Null and no box 806 row show that nothing was written before the match
    // failed.
    QVERIFY(!f.form.CmdGrabar_Click());
    QCOMPARE(norden(f.session), QStringLiteral("<null>"));
    QVERIFY(box806(f.session).isEmpty());
    QCOMPARE(f.workspace.messages.shown.size(), 1);
    QCOMPARE(f.workspace.messages.lastText(), QString::fromUtf8(Mismatch));
    // The mismatch uses the Information icon and the form caption, unlike the success notice.
    QCOMPARE(f.workspace.messages.shown.last().icon, MessageSink::Icon::Information);
    QCOMPARE(f.workspace.messages.shown.last().title, DeclarationForm::caption());
    QVERIFY(!closed);
    QVERIFY(!f.workspace.busy.busy);
}

void TestOrderNumber::box806Branches_data()
{
    QTest::addColumn<QString>("stored"); // the row before, "" for none
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("after"); // the row after, "" for none
    // Each row gives the stored box 806 value, the typed second part and the expected row: an
    // empty second part removes an existing row, and a typed one adds or updates it.
    QTest::addRow("no row, second part typed: added") << ""
                                                      << "40"
                                                      << "40";
    QTest::addRow("no row, second part empty: none") << ""
                                                     << ""
                                                     << "";
    QTest::addRow("a row, second part empty: removed") << "40"
                                                       << ""
                                                       << "";
    QTest::addRow("a row, second part changed: updated") << "40"
                                                         << "17"
                                                         << "17";
}

void TestOrderNumber::box806Branches()
{
    QFETCH(QString, stored);
    QFETCH(QString, second);
    QFETCH(QString, after);
    FormFixture f;
    f.openSent();
    // The old row has estado 3 and cNumero 'old000', so an update can be seen to keep the first
    // and replace the second.
    if (!stored.isEmpty())
        QVERIFY_DB(f.session.gdbBase.exec(
            QStringLiteral("INSERT INTO HDET VALUES (6, ?, '2001', '0935', '01', '806', ?, '01', "
                           "3, 'old000')"),
            {SentRuc, stored}));
    // Calling write directly skips the match check, so only the box 806 branch is under test.
    QVERIFY_DB(OrderNumber(f.form).write(QStringLiteral("2150348"), second));
    const QList<TableRow> rows = box806(f.session);
    QCOMPARE(rows.size(), after.isEmpty() ? 0 : 1);
    if (after.isEmpty())
        return;
    const TableRow &row = rows.first();
    QCOMPARE(row.value(QStringLiteral("i_valor")).toString(), after);
    // cNumero is recomputed for the changed value, while estado keeps the old 3.
    QCOMPARE(row.value(QStringLiteral("cNumero")).toString(), CalculaNumeroControl(row, 7));
    // A changed row keeps what it held besides the number.
    QCOMPARE(row.value(QStringLiteral("estado")).toInt(), stored.isEmpty() ? 0 : 3);
    QCOMPARE(row.value(QStringLiteral("idcasilla")).toString(), QStringLiteral("01"));
}

void TestOrderNumber::firstPartAsNumber_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("stored");
    // The first part is read as a number from its leading digits: "12ab" gives 12, while "a12", ""
    // and "0" all give Null.
    QTest::addRow("leading zeros dropped") << "02150348"
                                           << "2150348";
    QTest::addRow("empty is Null") << ""
                                   << "<null>";
    QTest::addRow("zero is Null") << "0"
                                  << "<null>";
    QTest::addRow("leading digits only") << "12ab"
                                         << "12";
    QTest::addRow("no leading digit") << "a12"
                                      << "<null>";
}

void TestOrderNumber::firstPartAsNumber()
{
    QFETCH(QString, first);
    QFETCH(QString, stored);
    FormFixture f;
    f.openSent();
    // NORDEN starts at 99, so a Null result proves the write cleared it rather than leaving it.
    QVERIFY_DB(f.session.gdbBase.exec(QStringLiteral("UPDATE HCAB SET NORDEN = 99")));
    QVERIFY_DB(OrderNumber(f.form).write(first, QStringLiteral("40")));
    QCOMPARE(norden(f.session), stored);
}

void TestOrderNumber::copyWithoutHeader()
{
    FormFixture f;
    f.openSent();
    QVERIFY_DB(f.session.gdbBase.exec(QStringLiteral("DELETE FROM HCAB")));
    typeOrderNumber(f, QStringLiteral("2150348"), QStringLiteral("40"));
    QVERIFY(f.form.CmdGrabar_Click());
    QCOMPARE(norden(f.session), QStringLiteral("<none>"));
    QCOMPARE(box806(f.session).size(), 1);
    QCOMPARE(f.workspace.messages.lastText(), QString::fromUtf8(Registered));
}

void TestOrderNumber::bothWritesOrNeither()
{
    FormFixture f;
    f.openSent();
    bool closed = false;
    f.form.hooks().close = [&closed] { closed = true; };
    // Aborting the HDET insert makes the second write fail after NORDEN was set.
    QVERIFY_DB(f.session.gdbBase.exec(QStringLiteral(
        "CREATE TRIGGER fail_806 BEFORE INSERT ON HDET BEGIN SELECT RAISE(ABORT, 'sin espacio'); "
        "END")));
    typeOrderNumber(f, QStringLiteral("2150348"), QStringLiteral("40"));
    f.workspace.messages.shown.clear();
    QVERIFY(!f.form.CmdGrabar_Click());
    // The header's number was written first; it went back with the row.
    QCOMPARE(norden(f.session), QStringLiteral("<null>"));
    QVERIFY(box806(f.session).isEmpty());
    // Only the SQL error message is shown, not the success notice, and the form stays open.
    QCOMPARE(f.workspace.messages.shown.size(), 1);
    QCOMPARE(f.workspace.messages.shown.last().title,
             QStringLiteral("Error al Ejecutar Sentencia SQL"));
    QVERIFY(!closed);
}

QTEST_GUILESS_MAIN(TestOrderNumber)
#include "tst_ordernumber.moc"
