/*
 * Tests pHoja3, the sheet for tax determination, credits, tax debt and payment. A HojaFixture
 * loads a saved demo declaration, a sent copy or an empty one. The form is filled through
 * pConsulta or by setting boxes directly, and the sheet's commands are compared with golden files
 * or checked line by line. The payment cases pin the end of the stream. A cash payment ends with
 * its tick at x 6050. A cheque moves the tick to 8550 and adds the cheque number row, the bank
 * code and the bank name. That name comes from the PARAM table, since dropping the table cuts the
 * sheet short.
 */
#include "golden.h"
#include "hoja3.h"
#include "hojafixture.h"

#include <QTest>

// Sheet 3: tax determination, credits, tax debt and payment.
class tst_Hoja3 : public QObject
{
    Q_OBJECT

  private slots:
    void reference_data();
    void reference();
    void payment_data();
    void payment();
    void amountCells_data();
    void amountCells();
    void boldAndSizes();
    void bankLookupFailureEndsTheSheet();
};

void tst_Hoja3::reference_data()
{
    QTest::addColumn<QString>("declaration");
    QTest::addColumn<QString>("reference");
    QTest::addRow("paid in cash: the saved demo declaration")
        << QStringLiteral("saved") << QStringLiteral("data/hoja3_efectivo.txt");
    QTest::addRow("paid by cheque: the sent demo copy")
        << QStringLiteral("sent") << QStringLiteral("data/hoja3_cheque.txt");
    QTest::addRow("empty declaration without header")
        << QStringLiteral("empty") << QStringLiteral("data/hoja3_vacia.txt");
}

void tst_Hoja3::reference()
{
    QFETCH(QString, declaration);
    QFETCH(QString, reference);
    HojaFixture fx;
    // The saved demo declaration is the fixture's default; the other two cases replace it before
    // the form is loaded.
    if (declaration == u"sent")
        fx.useSentCopy();
    else if (declaration == u"empty")
        fx.useEmptyDeclaration();
    // pConsulta loads the chosen declaration into the form before the sheet is built.
    fx.form.pConsulta();
    QVERIFY_RUNS(fx, pHoja3);
    QVERIFY_GOLDEN(fx.commands, QFINDTESTDATA(reference));
}

// The tick and the rows below it follow the declaration's header alone.
void tst_Hoja3::payment_data()
{
    QTest::addColumn<bool>("header");
    QTest::addColumn<QVariant>("bank");
    QTest::addColumn<QVariant>("cheque");
    QTest::addColumn<QString>("box180");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("tail");

    // In cash cases the tick is the last command, drawn after the final frame, and the stream has
    // 235 commands.
    const QString cash = QStringLiteral("pPos|6050|11690| X |False|8|2|");
    const QString lastCashFrame = QStringLiteral("pCuadro|8900|11640|11000|11910|2|");
    QTest::addRow("no header: cash") << false << QVariant() << QVariant() << QStringLiteral("100")
                                     << 235 << QStringList{lastCashFrame, cash};
    QTest::addRow("header paid in cash")
        << true << QVariant(QStringLiteral(" ")) << QVariant(QStringLiteral(" "))
        << QStringLiteral("100") << 235 << QStringList{lastCashFrame, cash};
    // A stored header whose bank is Null counts as cash even with box 180 empty; only a bank in
    // the header switches to the cheque rows.
    QTest::addRow("provisional header (Null bank): cash")
        << true << QVariant() << QVariant() << QString() << 235 << QStringList{lastCashFrame, cash};
    // A cheque stream has 249 commands, 14 more than cash. It closes with the bank code
    // right-aligned in 16, its frame, and then the bank name and its frame.
    QTest::addRow("cheque of a listed bank")
        << true << QVariant(QStringLiteral("02")) << QVariant(QStringLiteral("00451278"))
        << QStringLiteral("16519") << 249
        << QStringList{QStringLiteral("pPos|6500|12230|              02|False|8|2|"),
                       QStringLiteral("pCuadro|6400|12180|8500|12450|2|"),
                       QStringLiteral("pPos|9000|12230|      B. CREDITO|False|8|2|"),
                       QStringLiteral("pCuadro|8500|12180|11000|12450|2|")};
    // A bank code missing from the list still prints its code, but the name cell is 16 blanks.
    QTest::addRow("cheque of a bank the list lacks: blank name")
        << true << QVariant(QStringLiteral("77")) << QVariant(QStringLiteral("123"))
        << QStringLiteral("16519") << 249
        << QStringList{QStringLiteral("pPos|6500|12230|              77|False|8|2|"),
                       QStringLiteral("pCuadro|6400|12180|8500|12450|2|"),
                       QStringLiteral("pPos|9000|12230|                |False|8|2|"),
                       QStringLiteral("pCuadro|8500|12180|11000|12450|2|")};
    // The stored header's bank is what counts, even with nothing to pay.
    QTest::addRow("cheque with box 180 empty: still the cheque")
        << true << QVariant(QStringLiteral("03")) << QVariant(QStringLiteral("9")) << QString()
        << 249
        << QStringList{QStringLiteral("pPos|6500|12230|              03|False|8|2|"),
                       QStringLiteral("pCuadro|6400|12180|8500|12450|2|"),
                       QStringLiteral("pPos|9000|12230|       INTERBANK|False|8|2|"),
                       QStringLiteral("pCuadro|8500|12180|11000|12450|2|")};
    // A Null cheque number leaves the bank rows as they are; only the number's row turns blank.
    QTest::addRow("cheque row without its number")
        << true << QVariant(QStringLiteral("02")) << QVariant() << QStringLiteral("16519") << 249
        << QStringList{QStringLiteral("pPos|6500|12230|              02|False|8|2|"),
                       QStringLiteral("pCuadro|6400|12180|8500|12450|2|"),
                       QStringLiteral("pPos|9000|12230|      B. CREDITO|False|8|2|"),
                       QStringLiteral("pCuadro|8500|12180|11000|12450|2|")};
}

void tst_Hoja3::payment()
{
    QFETCH(bool, header);
    QFETCH(QVariant, bank);
    QFETCH(QVariant, cheque);
    QFETCH(QString, box180);
    QFETCH(int, count);
    QFETCH(QStringList, tail);
    HojaFixture fx;
    fx.useEmptyDeclaration();
    if (header)
        QVERIFY(fx.addHeader(bank, cheque));
    // Box 180 is set in every case, even to an empty string, so the amount to pay differs between
    // rows but the payment mode does not depend on it.
    fx.form.sValorCasilla.set(180, box180);
    QVERIFY_RUNS(fx, pHoja3);
    QCOMPARE(fx.commands.size(), count);
    QCOMPARE(fx.commands.mid(fx.commands.size() - tail.size()), tail);
    if (count == 249) {
        // The tick in the cheque cell, then the cheque number's row.
        QCOMPARE(fx.commands.at(234), QStringLiteral("pPos|8550|11690| X |False|8|2|"));
        // arg with width 16 right-aligns the number, so a Null cheque gives 16 blanks.
        const QString number = cheque.isNull() ? QString() : cheque.toString();
        QCOMPARE(fx.commands.at(239),
                 QStringLiteral("pPos|9000|11960|%1|False|8|2|").arg(number, 16));
    }
}

// The amount cells and box 137 as they stand in the stream.
void tst_Hoja3::amountCells_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("line");

    // An empty stored value still draws the cell as 16 blanks.
    QTest::addRow("no row: 16 blanks")
        << 100 << QString() << QStringLiteral("pPos|9000|620|                |False|8|2|");
    QTest::addRow("zero") << 100 << QStringLiteral("0")
                          << QStringLiteral("pPos|9000|620|               0|False|8|2|");
    QTest::addRow("grouped") << 113 << QStringLiteral("81900")
                             << QStringLiteral("pPos|9000|4400|          81,900|False|8|2|");
    // "(65,381)" is 8 characters after 9 blanks: a negative takes 17, one more than a positive
    // cell.
    QTest::addRow("negative: parentheses in 17")
        << 128 << QStringLiteral("-65381")
        << QStringLiteral("pPos|9000|7910|         (65,381)|False|8|2|");
    QTest::addRow("box 138 stands 100 below its line")
        << 138 << QStringLiteral("2500")
        << QStringLiteral("pPos|9000|9090|           2,500|False|8|2|");
    QTest::addRow("box 139 on the block's third line")
        << 139 << QStringLiteral("-1")
        << QStringLiteral("pPos|9000|9530|              (1)|False|8|2|");
    // Box 137 is printed as stored, right-aligned in 5 at x 7550, with no comma grouping: "1000"
    // becomes " 1000".
    QTest::addRow("box 137 as stored, in 5 from 7550")
        << 137 << QStringLiteral("1") << QStringLiteral("pPos|7550|9090|    1|False|8|2|");
    QTest::addRow("box 137 empty: five blanks")
        << 137 << QString() << QStringLiteral("pPos|7550|9090|     |False|8|2|");
    QTest::addRow("box 137 is never an amount")
        << 137 << QStringLiteral("1000") << QStringLiteral("pPos|7550|9090| 1000|False|8|2|");
    QTest::addRow("amount to pay") << 180 << QStringLiteral("16519")
                                   << QStringLiteral("pPos|9000|11420|          16,519|False|8|2|");
}

void tst_Hoja3::amountCells()
{
    QFETCH(int, box);
    QFETCH(QString, stored);
    QFETCH(QString, line);
    HojaFixture fx;
    fx.useEmptyDeclaration();
    fx.form.sValorCasilla.set(box, stored);
    QVERIFY_RUNS(fx, pHoja3);
    QVERIFY2(fx.commands.contains(line), qPrintable(line));
}

void tst_Hoja3::boldAndSizes()
{
    HojaFixture fx;
    QVERIFY_RUNS(fx, pHoja3);
    QStringList bold;
    for (const QString &line : fx.commands) {
        if (!line.startsWith(u"pPos|"))
            continue;
        // Fields 4 and 5 are the bold flag and the size; section(1, 5) keeps x, y, text, flag and
        // size without the command name and sheet index.
        const QString style = line.section(u'|', 4, 5);
        if (style != u"False|8")
            bold << line.section(u'|', 1, 5);
    }
    // Only the three numbered headings (bold, size 9) and "IMPORTE A PAGAR" (bold, size 8) differ
    // from plain size 8.
    QCOMPARE(bold, QStringList(
                       {QStringLiteral("300|350|2.-  DETERMINACION DEL IMPUESTO A LA RENTA|TRUE|9"),
                        QStringLiteral("300|4940|3.-  DETERMINACION DE LA DEUDA TRIBUTARIA-"
                                       "CREDITOS CONTRA EL IMPUESTO A LA RENTA|TRUE|9"),
                        QStringLiteral("300|8720|4.- DEUDA TRIBUTARIA|TRUE|9"),
                        QStringLiteral("3300|11420|IMPORTE A PAGAR|TRUE|8")}));
    // Every command of the sheet is on sheet index 2.
    for (const QString &line : fx.commands.mid(1))
        QVERIFY2(line.endsWith(u"|2|"), qPrintable(line));
    QCOMPARE(fx.commands.first(), QStringLiteral("pNuevaHoja"));
}

// A failed bank lookup ends the sheet after the bank code's frame.
void tst_Hoja3::bankLookupFailureEndsTheSheet()
{
    HojaFixture fx;
    fx.useSentCopy();
    fx.form.pConsulta();
    // With the bank list gone, the name lookup of the sent copy's cheque fails.
    QVERIFY(fx.exec(QStringLiteral("DROP TABLE PARAM")));
    // run yields a value only when the sheet stops early, here as in the invalid-date test of
    // sheet 4.
    QVERIFY(fx.run(pHoja3).has_value());
    // The full cheque stream has 249 commands; stopping after the code's frame drops the bank name
    // text and its frame, leaving 247.
    QCOMPARE(fx.commands.size(), 247);
    QCOMPARE(fx.commands.last(), QStringLiteral("pCuadro|6400|12180|8500|12450|2|"));
}

QTEST_MAIN(tst_Hoja3)
#include "tst_hoja3.moc"
