#include "sheetblock.h"

#include "claseutil.h"
#include "reportform.h"
#include "reportvalue.h"

void sendBlock(SheetWriter &w, std::span<const SheetCommand> block, SheetBlock placement)
{
    const bool running = placement == SheetBlock::Running;
    for (const SheetCommand &c : block) {
        switch (c.kind) {
        case SheetCommand::Text: {
            QString text = c.source ? w.form().*c.source : c.literal.toString();
            if (c.width > 0)
                text = w.form().goUtil().RellenaIzquierda(text, c.width);
            const int y = running ? ReportValue::add(w.linea(), c.y) : c.y;
            w.texto(c.x, y, text, c.bold, c.size);
            break;
        }
        case SheetCommand::Frame: {
            const int y1 = running ? ReportValue::add(w.cuadro(), c.y) : c.y;
            const int y2 = running ? ReportValue::add(w.cuadro(), c.y2) : c.y2;
            w.marco(c.x, y1, c.x2, y2);
            break;
        }
        case SheetCommand::Step:
            Q_ASSERT(running);
            w.avanza(c.y);
            break;
        }
    }
}

void sendBalanceRows(SheetWriter &w, std::span<const BalanceRow> rows)
{
    for (const BalanceRow &row : rows)
        w.filaDosMontos(row.caption.toString(), row.box, row.box + 100);
}
