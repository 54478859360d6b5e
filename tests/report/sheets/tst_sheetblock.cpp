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
};

namespace {

using C = SheetCommand;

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
    QCOMPARE(int(w.linea()), 5000);
}

void tst_SheetBlock::balanceRowsTakeTheAdjustedBox()
{
    constexpr BalanceRow filas[] = {{u"Capital", 344}, {u"Reservas", 349}};
    SheetFixture fx;
    fx.form().sValorCasilla.set(449, QStringLiteral("-5"));
    SheetWriter w(fx.form(), 1, 890);
    sendBalanceRows(w, filas);
    QCOMPARE(int(fx.commands.size()), 20);
    QCOMPARE(fx.commands.at(6), QStringLiteral("pPos|8550|890|444|False|8|1|"));
    QCOMPARE(fx.commands.at(18), QStringLiteral("pPos|9000|1160|              (5)|False|8|1|"));
    QCOMPARE(int(w.linea()), 1430);
}

void tst_SheetBlock::overflowEndsTheRun()
{
    SheetFixture fx;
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

QTEST_MAIN(tst_SheetBlock)
#include "tst_sheetblock.moc"
