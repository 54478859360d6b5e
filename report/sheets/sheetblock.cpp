/*
 * Sends literal command tables and caption rows through a SheetWriter. sendBlock walks a table in
 * order, turning each text into a "pPos" through texto and each frame into a "pCuadro" through
 * marco. In a running table it offsets y by the writer's current text line or frame top.
 * sendBalanceRows hands each caption row to the writer's column header or two-amount row, and
 * these advance the positions themselves.
 */
#include "sheetblock.h"

#include "claseutil.h"
#include "reportform.h"
#include "reportvalue.h"

void sendBlock(SheetWriter &w, std::span<const SheetCommand> block, SheetBlock placement, int dx)
{
    const bool running = placement == SheetBlock::Running;
    for (const SheetCommand &c : block) {
        switch (c.kind) {
        case SheetCommand::Text: {
            QString text;
            // The text comes from the first source that is set: the amount cell, then the box's
            // stored text, then the form's field, and otherwise the literal.
            if (c.amount)
                text = w.montoCasilla(c.box);
            else if (c.box > 0)
                text = w.form().sValorCasilla(c.box);
            else
                text = c.source ? w.form().*c.source : c.literal.toString();
            if (c.width > 0)
                text = w.form().goUtil().RellenaIzquierda(text, c.width);
            const int y = running ? ReportValue::add(w.linea(), c.y) : c.y;
            w.texto(c.x + dx, y, text, c.bold, c.size);
            break;
        }
        case SheetCommand::Frame: {
            const int y1 = running ? ReportValue::add(w.cuadro(), c.y) : c.y;
            const int y2 = running ? ReportValue::add(w.cuadro(), c.y2) : c.y2;
            w.marco(c.x + dx, y1, c.x2 + dx, y2);
            break;
        }
        // A step sends nothing; it only moves both running positions, so later texts and frames of
        // the same table land lower.
        case SheetCommand::Step:
            Q_ASSERT(running);
            w.avanza(c.y);
            break;
        }
    }
}

void sendBalanceRows(SheetWriter &w, const QList<BoxCaptions::Row> &rows)
{
    for (const BoxCaptions::Row &row : rows) {
        if (row.kind == BoxCaptions::RowKind::Heading)
            w.filaColumnas(row.caption);
        else
            w.filaDosMontos(row.caption, row.box, row.secondBox);
    }
}
