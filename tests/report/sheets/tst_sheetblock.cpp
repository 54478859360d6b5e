/*
 * Tests sendBlock, which walks a constexpr array of SheetCommand entries through a SheetWriter and
 * collects the pPos and pCuadro strings in the SheetFixture. The writer holds the sheet index, the
 * text line (linea) and the frame line (cuadro), which is 50 above it. In Running blocks y offsets
 * are relative to those lines, and step advances both. Fixed blocks use absolute coordinates and
 * leave linea alone. Further tests cover sendBalanceRows, the overflow error past 16 bits, box
 * texts, amount cells and an x offset for a second column.
 */
#include "sheetblock.h"
#include "sheetfixture.h"

#include <QTest>
#include <optional>

class tst_SheetBlock : public QObject
{
    Q_OBJECT

  private slots:
    void runningBlockFollowsThePositions();
    void fixedBlockStaysPut();
    void balanceRowsTakeTheAdjustedBox();
    void overflowEndsTheRun();
    void boxTextsAndAmountCells();
    void secondColumnShiftsEveryX();
};

namespace {

using C = SheetCommand;

// Traced from linea 2000, the first frame runs from cuadro 1950 to 1950 + 270. step() adds 270,
// and sControl is right-justified to width 10. The -270 frame then reaches back from cuadro 2220
// to 1950, and its bottom is 2220 + 270 = 2490.
constexpr SheetCommand Bloque[] = {
    C::text(300, 0, u"Nro. Control:"),
    C::frame(150, 0, 2800, 270),
    C::step(),
    C::field(1600, 0, &ReportForm::sControl, 10),
    C::field(3000, 0, &ReportForm::sRaSoc, 0, true, 12),
    C::frame(150, -270, 8500, 270),
    C::step(540),
};

} // namespace

void tst_SheetBlock::runningBlockFollowsThePositions()
{
    SheetFixture fx;
    fx.form().sControl = QStringLiteral("17");
    fx.form().sRaSoc = QStringLiteral("ACME");
    SheetWriter w(fx.form(), 2, 2000);
    sendBlock(w, Bloque, SheetBlock::Running);
    QCOMPARE(fx.commands, QStringList({
                              QStringLiteral("pPos|300|2000|Nro. Control:|False|8|2|"),
                              QStringLiteral("pCuadro|150|1950|2800|2220|2|"),
                              QStringLiteral("pPos|1600|2270|        17|False|8|2|"),
                              QStringLiteral("pPos|3000|2270|ACME|TRUE|12|2|"),
                              QStringLiteral("pCuadro|150|1950|8500|2490|2|"),
                          }));
    // The block advances linea by its two steps, 270 and 540, to 2810.
    QCOMPARE(int(w.linea()), 2000 + 270 + 540);
    QCOMPARE(int(w.cuadro()), 1950 + 270 + 540);
    // The justified property is read, not changed.
    QCOMPARE(fx.form().sControl, QStringLiteral("17"));
}

void tst_SheetBlock::fixedBlockStaysPut()
{
    constexpr SheetCommand fijo[] = {
        C::text(300, 350, u"KESTA", true, 16),
        C::frame(150, 300, 1700, 1640),
    };
    SheetFixture fx;
    SheetWriter w(fx.form(), 0, 5000);
    sendBlock(w, fijo, SheetBlock::Fixed);
    QCOMPARE(fx.commands, QStringList({QStringLiteral("pPos|300|350|KESTA|TRUE|16|0|"),
                                       QStringLiteral("pCuadro|150|300|1700|1640|0|")}));
    // A Fixed block prints at its own coordinates (350, 300) and leaves linea at 5000.
    QCOMPARE(int(w.linea()), 5000);
}

// A block's heading heads its columns; each row then prints its two boxes.
void tst_SheetBlock::balanceRowsTakeTheAdjustedBox()
{
    const QList<BoxCaptions::Row> filas{
        {BoxCaptions::RowKind::Heading, QStringLiteral("PATRIMONIO")},
        {BoxCaptions::RowKind::TwoAmounts, QStringLiteral("Capital"), 344, 444},
        {BoxCaptions::RowKind::TwoAmounts, QStringLiteral("Reservas"), 349, 449}};
    SheetFixture fx;
    // A negative box value prints in parentheses, so -5 appears as (5).
    fx.form().sValorCasilla.set(449, QStringLiteral("-5"));
    SheetWriter w(fx.form(), 1, 350);
    sendBalanceRows(w, filas);
    QCOMPARE(int(fx.commands.size()), 28);
    QCOMPARE(fx.commands.at(0), QStringLiteral("pPos|2600|350|PATRIMONIO|False|8|1|"));
    QCOMPARE(fx.commands.at(1), QStringLiteral("pCuadro|150|300|6000|840|1|"));
    QCOMPARE(fx.commands.at(8), QStringLiteral("pPos|300|890|Capital|False|8|1|"));
    QCOMPARE(fx.commands.at(14), QStringLiteral("pPos|8550|890|444|False|8|1|"));
    QCOMPARE(fx.commands.at(26), QStringLiteral("pPos|9000|1160|              (5)|False|8|1|"));
    // The Capital row sits at 890 = 350 + 540 and Reservas 270 lower at 1160. linea ends another
    // 270 on, at 1430.
    QCOMPARE(int(w.linea()), 1430);
}

void tst_SheetBlock::overflowEndsTheRun()
{
    SheetFixture fx;
    // The text at 32600 is sent, but the frame's bottom would be 32550 + 270 = 32820, past 32767.
    // The writer throws before sending it.
    SheetWriter w(fx.form(), 0, 32600);
    std::optional<int> error;
    try {
        sendBlock(w, Bloque, SheetBlock::Running);
    } catch (const ReportError &e) {
        error = e.number;
    }
    QCOMPARE(error.value_or(0), int(ReportError::Overflow));
    // The frame whose bottom edge would pass 16 bits is never sent.
    QCOMPARE(fx.commands, QStringList{QStringLiteral("pPos|300|32600|Nro. Control:|False|8|0|")});
}

// A box's stored text justified, never formatted, beside its amount cell.
void tst_SheetBlock::boxTextsAndAmountCells()
{
    // The box text is justified to width 5, giving " 1000". Amount -2500 prints as (2,500),
    // right-justified to 17, and the empty box 139 prints blanks. The y values are 8990 + 100 and
    // 8990 + 540.
    constexpr SheetCommand saldo[] = {
        C::boxText(7550, 100, 137, 5),
        C::amountCell(9000, 100, 138),
        C::amountCell(9000, 540, 139),
    };
    SheetFixture fx;
    fx.form().sValorCasilla.set(137, QStringLiteral("1000"));
    fx.form().sValorCasilla.set(138, QStringLiteral("-2500"));
    SheetWriter w(fx.form(), 2, 8990);
    sendBlock(w, saldo, SheetBlock::Running);
    QCOMPARE(fx.commands,
             QStringList({QStringLiteral("pPos|7550|9090| 1000|False|8|2|"),
                          QStringLiteral("pPos|9000|9090|          (2,500)|False|8|2|"),
                          QStringLiteral("pPos|9000|9530|                |False|8|2|")}));
    QCOMPARE(fx.form().sValorCasilla(137), QStringLiteral("1000"));
}

// The same heads again 4000 to the right, at the same lines.
void tst_SheetBlock::secondColumnShiftsEveryX()
{
    constexpr SheetCommand cabecera[] = {
        C::text(200, 0, u"   Año"),
        C::frame(150, 0, 1350, 810),
        C::step(540),
    };
    SheetFixture fx;
    SheetWriter w(fx.form(), 4, 5580);
    sendBlock(w, cabecera, SheetBlock::Running);
    // Rewinds linea so the second column starts on the same line as the first.
    w.setLinea(5580);
    // The 4000 offset is added to every x: 200 becomes 4200 and the frame's 150 and 1350 become
    // 4150 and 5350. linea ends at 5580 + 540 = 6120.
    sendBlock(w, cabecera, SheetBlock::Running, 4000);
    QCOMPARE(fx.commands, QStringList({QStringLiteral("pPos|200|5580|   Año|False|8|4|"),
                                       QStringLiteral("pCuadro|150|5530|1350|6340|4|"),
                                       QStringLiteral("pPos|4200|5580|   Año|False|8|4|"),
                                       QStringLiteral("pCuadro|4150|5530|5350|6340|4|")}));
    QCOMPARE(int(w.linea()), 6120);
}

QTEST_MAIN(tst_SheetBlock)
#include "tst_sheetblock.moc"
