#include "hoja2.h"

#include "reportform.h"
#include "sheetblock.h"
#include "sheetwriter.h"

namespace {

using C = SheetCommand;

// The income statement has one amount column, so its heading and column
// header end at x 8500 where the balance sheet's reach 11000. The header's
// first cell is a frame without text.
constexpr int FinResultados = 8500;
constexpr SheetCommand ColumnaImporte[] = {
    C::text(6900, 0, u"Importe"),
    C::frame(150, 0, 6000, 540),
    C::frame(6000, 0, 8500, 540),
    C::step(),
    C::text(6250, 0, u"Al 31 Dic. de 2001"),
    C::step(),
};

} // namespace

void pHoja2(ReportForm &f)
{
    SheetWriter w(f, 1);
    w.nuevaHoja();
    sendBalanceRows(w, BoxCaptions::rows(BoxCaptions::Section::Equity));
    // A blank band of one row before the income statement.
    w.avanza();
    // A result held in two boxes (a profit and a loss, a positive and a
    // negative REI) prints as two rows, each with its own box whatever the
    // values; their captions align the closing words at the 38th character.
    for (const BoxCaptions::Row &row : BoxCaptions::rows(BoxCaptions::Section::IncomeStatement)) {
        if (row.kind == BoxCaptions::RowKind::Heading) {
            w.celdaEtiqueta(SheetWriter::Left, FinResultados, row.caption);
            w.avanza();
            sendBlock(w, ColumnaImporte, SheetBlock::Running);
        } else {
            w.filaUnMonto(row.caption, row.box);
        }
    }
}
