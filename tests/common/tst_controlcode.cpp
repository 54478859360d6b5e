/*
 * Pins the behaviour of CalculaNumeroControl, which turns a TableRow into a six-character control
 * code, and of controlText, which turns one column value into the text that feeds it. detRow
 * builds a detail row whose identity columns are fixed, so each case varies only the box, the
 * value, the box id and the stored code. The tests assert that the first three characters follow
 * i_valor and the last three follow idcasilla, and that cNumero is left out. They also check that
 * null, blank and padded values add nothing, and that moving a text from one column to another
 * leaves the code unchanged.
 */
#include "controlcode.h"

#include <QDate>
#include <QTest>

// The row control code: its halves, what they depend on, and codes pinned
// so that a change of the constants (which would make stored codes differ
// from new ones) fails here.
class TestControlCode : public QObject
{
    Q_OBJECT

private slots:
    void pinnedCodes_data();
    void pinnedCodes();
    void halvesDependOnTheirColumns();
    void nullAndBlanksContributeNothing();
    void eachColumnRestartsAtPositionOne();
    void columnTexts_data();
    void columnTexts();
};

// Builds a "DET" row with RUC, document type 6, period 2001 and form 0935; `old` goes into
// cNumero, which the code must ignore.
static TableRow detRow(const QString &ruc, const QString &casilla, const QString &valor,
                       const QString &idcasilla, const QString &old = {})
{
    TableRow row("DET", {"doc_id_d", "Tip_Doc_d", "periodo", "Formulario", "Casilla", "i_valor",
                         "idcasilla", "cNumero"});
    row.setValue("doc_id_d", ruc);
    row.setValue("Tip_Doc_d", 6);
    row.setValue("periodo", "2001");
    row.setValue("Formulario", "0935");
    row.setValue("Casilla", casilla);
    row.setValue("i_valor", valor);
    row.setValue("idcasilla", idcasilla);
    row.setValue("cNumero", old);
    return row;
}

void TestControlCode::pinnedCodes_data()
{
    QTest::addColumn<QString>("casilla");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("idcasilla");
    QTest::addColumn<QString>("code");
    // In every row with idcasilla 01, the last three characters stay 146 while the first three
    // follow the value; idcasilla 05 changes them, as halvesDependOnTheirColumns asserts.
    QTest::addRow("box 100") << "100" << "1500000" << "01" << "775146";
    QTest::addRow("box 180 of the payment") << "180" << "0" << "05" << "776154";
    QTest::addRow("empty value") << "301" << "" << "01" << "418146";
    // Numbers of every shape the leading columns can hold: digits alone,
    // with leading zeros, more than 15 of them, signed, with decimals, and a
    // text that is no number.
    QTest::addRow("a RUC as value") << "002"
                                    << "20451872363"
                                    << "01"
                                    << "445146";
    // These rows fix the codes of long digit strings, with and without leading zeros, so any
    // change in how such values are read makes the codes differ.
    QTest::addRow("21 digits, leading zeros") << "100"
                                              << "000000000000000001500"
                                              << "01"
                                              << "505146";
    QTest::addRow("15 digits") << "104"
                               << "123456789012345"
                               << "01"
                               << "000146";
    QTest::addRow("16 digits, leading zeros") << "105"
                                              << "0000000000001500"
                                              << "01"
                                              << "655146";
    QTest::addRow("plus sign") << "101"
                               << "+15"
                               << "01"
                               << "850146";
    QTest::addRow("negative with decimals") << "102"
                                            << "-2.5"
                                            << "01"
                                            << "355146";
    QTest::addRow("exponent is no number") << "103"
                                           << "1e5"
                                           << "01"
                                           << "460146";
}

void TestControlCode::pinnedCodes()
{
    QFETCH(QString, casilla);
    QFETCH(QString, valor);
    QFETCH(QString, idcasilla);
    QFETCH(QString, code);
    QCOMPARE(CalculaNumeroControl(detRow("20100070970", casilla, valor, idcasilla), 6), code);
}

void TestControlCode::halvesDependOnTheirColumns()
{
    // Each variant differs from base in one column only: the value, the box id, or the stored
    // cNumero.
    const QString base = CalculaNumeroControl(detRow("20100070970", "100", "500", "01"), 6);
    const QString otherValue = CalculaNumeroControl(detRow("20100070970", "100", "501", "01"), 6);
    const QString otherId = CalculaNumeroControl(detRow("20100070970", "100", "500", "05"), 6);
    const QString oldCode = CalculaNumeroControl(detRow("20100070970", "100", "500", "01", "999999"), 6);
    QVERIFY(base.left(3) != otherValue.left(3));
    QCOMPARE(base.mid(3), otherValue.mid(3));
    QCOMPARE(base.left(3), otherId.left(3));
    QVERIFY(base.mid(3) != otherId.mid(3));
    QCOMPARE(oldCode, base); // the old cNumero never counts
}

void TestControlCode::nullAndBlanksContributeNothing()
{
    // Row a, with t2 never set, is the baseline; each copy differs from it only by a null t2, a
    // blank-only t2 or blanks around t1, and all must give the baseline's code.
    TableRow a("X", {"k", "t1", "t2", "cNumero"});
    a.setValue("k", 5);
    a.setValue("t1", "AB");
    TableRow b = a;
    b.setValue("t2", QVariant()); // Null
    TableRow c = a;
    c.setValue("t2", "    ");
    TableRow d = a;
    d.setValue("t1", "  AB ");
    QCOMPARE(CalculaNumeroControl(b, 1), CalculaNumeroControl(a, 1));
    QCOMPARE(CalculaNumeroControl(c, 1), CalculaNumeroControl(a, 1));
    QCOMPARE(CalculaNumeroControl(d, 1), CalculaNumeroControl(a, 1));
}

void TestControlCode::eachColumnRestartsAtPositionOne()
{
    // XYZ in t1 and XYZ in t2 give one code, so the position count starts again with each column
    // instead of running across the row.
    TableRow a("X", {"k", "t1", "t2", "cNumero"});
    a.setValue("k", 1);
    a.setValue("t1", "XYZ");
    TableRow b("X", {"k", "t1", "t2", "cNumero"});
    b.setValue("k", 1);
    b.setValue("t2", "XYZ");
    QCOMPARE(CalculaNumeroControl(a, 1), CalculaNumeroControl(b, 1));
}

void TestControlCode::columnTexts_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    // controlText writes integers in plain decimal with their sign, doubles as plain decimals such
    // as 1234.5, and dates as yyyyMMdd.
    QTest::addRow("integer") << QVariant(6) << "6";
    QTest::addRow("negative") << QVariant(-12) << "-12";
    QTest::addRow("double") << QVariant(1234.5) << "1234.5";
    QTest::addRow("factor") << QVariant(1.024) << "1.024";
    QTest::addRow("date") << QVariant(QDate(2001, 12, 31)) << "20011231";
    QTest::addRow("text trimmed") << QVariant(" 0935 ") << "0935";
    // Only spaces are stripped: the tab and newline survive, unlike with QString::trimmed, which
    // would remove them too.
    QTest::addRow("only blanks are trimmed") << QVariant("\tAV. LIMA 1\n ") << "\tAV. LIMA 1\n";
    // A null value and a boolean both give an empty text.
    QTest::addRow("null") << QVariant() << "";
    QTest::addRow("boolean") << QVariant(true) << "";
}

void TestControlCode::columnTexts()
{
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    QCOMPARE(controlText(value), text);
}

QTEST_GUILESS_MAIN(TestControlCode)
#include "tst_controlcode.moc"
