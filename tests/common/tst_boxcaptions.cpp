/*
 * Checks the caption table of BoxCaptions: the caption of single boxes, the income statement's
 * profit and loss pairs, the order in which each section prints its boxes, and the text a caption
 * shows on screen. Each test slot calls the BoxCaptions functions directly and keeps no state, so
 * the slots can run in any order. Each _data slot feeds the rows of the slot with the same name.
 */
#include "boxcaptions.h"

#include <QSet>
#include <QTest>

using BoxCaptions::Row;
using BoxCaptions::RowKind;
using BoxCaptions::Section;

class TestBoxCaptions : public QObject
{
    Q_OBJECT

  private slots:
    void captions_data();
    void captions();
    void profitLossPairs();
    void sheetOrder_data();
    void sheetOrder();
    void screenText();
};

void TestBoxCaptions::captions_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("caption");
    QTest::addRow("cash") << 300 << "Caja y Bancos";
    QTest::addRow("adjusted twin takes its row")
        << 403 << "Provision de Cuentas por Cobranza Dudosa";
    QTest::addRow("equity") << 348 << "Utilidades Reinvertidas - Ley 27394";
    QTest::addRow("sales discounts")
        << 462 << "(-) Descuentos, rebajas y bonificaciones concedidas";
    // A pair's second row: 37 spaces and then its word, so "Pérdida" starts at the 38th character
    // and the row is 44 characters long.
    QTest::addRow("gross loss") << 467 << "                                     Pérdida";
    QTest::addRow("tax on income not reinvested")
        << 152 << "Impuesto a la Renta Correspondiente a la Renta Neta Imponible No Reinvertida";
    QTest::addRow("first loss of the year") << 101 << "Pérdida del ejercicio";
    QTest::addRow("subtotal") << 504 << "SUBTOTAL (Cas. 500 - (123+124+136+125))";
    QTest::addRow("amount to pay") << 180 << "IMPORTE A PAGAR";
    QTest::addRow("registration") << 211 << "C. P. C.  Nro.";
    QTest::addRow("beneficiary amount") << 234 << "RUC principales beneficiarios y Monto invertido";
    QTest::addRow("telephone") << 28 << " N° DE TELEFONO";
    QTest::addRow("registry folio") << 282 << "Folio";
    QTest::addRow("partner's country") << 263 << "País de Residencia";
    QTest::addRow("partner 5's names")
        << 511 << "Apellidos y Nombres, Denominación  o Razón Social";
    // A box with no caption gives an empty string rather than a failure.
    QTest::addRow("no caption") << 999 << "";
}

void TestBoxCaptions::captions()
{
    QFETCH(int, box);
    QFETCH(QString, caption);
    QCOMPARE(BoxCaptions::caption(box), caption);
}

void TestBoxCaptions::profitLossPairs()
{
    // Every pair puts its closing word at the 38th character; the first
    // rows are 45 characters long, the "Pérdida" rows 44.
    int pairs = 0;
    const QList<Row> &rows = BoxCaptions::rows(Section::IncomeStatement);
    for (const Row &r : rows) {
        if (r.kind == RowKind::PairFirst) {
            ++pairs;
            // A first row's closing word starts at index 37, so "Utilidad" (8 characters) makes 37
            // + 8 = 45.
            QCOMPARE(r.caption.size(), 45);
            // Index 36 is the 37th character and must be blank. Index 37 is the 38th and starts
            // the closing word.
            QVERIFY(r.caption[36] == u' ');
            QVERIFY(r.caption[37] != u' ');
        } else if (r.kind == RowKind::PairSecond) {
            QCOMPARE(r.caption.left(37), QString(37, u' '));
            // Box 483 is the one second row of 45 characters: "Negativo" has 8 letters, one more
            // than "Pérdida".
            QCOMPARE(r.caption.size(), r.box == 483 ? 45 : 44);
        }
    }
    // The income statement has exactly six pairs.
    QCOMPARE(pairs, 6);
    QCOMPARE(BoxCaptions::pairName(BoxCaptions::caption(484)),
             QStringLiteral("Resultado antes de participaciones"));
    QCOMPARE(BoxCaptions::pairWord(BoxCaptions::caption(484)), QStringLiteral("Utilidad"));
    QCOMPARE(BoxCaptions::pairWord(BoxCaptions::caption(483)), QStringLiteral("Negativo"));
    // A second row gives its word but no name.
    QCOMPARE(BoxCaptions::pairName(BoxCaptions::caption(483)), QString());
}

void TestBoxCaptions::sheetOrder_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<QList<int>>("boxes");
    QTest::addRow("assets: 304 above 303")
        << int(Section::Assets)
        << QList<int>{300, 301, 302, 304, 303, 305, 306, 307, 308, 310, 311, 313, 314, 315,
                      316, 318, 319, 321, 322, 323, 324, 325, 326, 327, 328, 329, 330};
    QTest::addRow("equity without 351 and 357")
        << int(Section::Equity)
        << QList<int>{344, 345, 346, 347, 348, 349, 350, 352, 353, 354, 355, 356, 358};
    QTest::addRow("tax: 150 after 108, 151 after 111")
        << int(Section::TaxDetermination)
        << QList<int>{100, 101, 103, 105, 106, 107, 108, 150, 110, 111, 151, 112, 152, 153, 113};
    QTest::addRow("credits") << int(Section::Credits)
                             << QList<int>{114, 500, 123, 124, 136, 125, 504, 127, 128, 129};
}

void TestBoxCaptions::sheetOrder()
{
    QFETCH(int, section);
    QFETCH(QList<int>, boxes);
    QList<int> printed;
    // The data column holds the section as an int, so it is cast back to Section here.
    for (const Row &r : BoxCaptions::rows(Section(section))) {
        // Rows with box 0 carry no box number and are left out of the order compared.
        if (r.box != 0)
            printed << r.box;
    }
    QCOMPARE(printed, boxes);
}

void TestBoxCaptions::screenText()
{
    QCOMPARE(BoxCaptions::screenText(BoxCaptions::caption(466)),
             QStringLiteral("Resultado Bruto Utilidad"));
    // The leading space of " N° DE TELEFONO" is dropped on screen.
    QCOMPARE(BoxCaptions::screenText(BoxCaptions::caption(28)), QStringLiteral("N° DE TELEFONO"));
}

QTEST_APPLESS_MAIN(TestBoxCaptions)
#include "tst_boxcaptions.moc"
