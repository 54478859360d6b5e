#pragma once

#include "boxcaptions.h"
#include "sheetwriter.h"

#include <QStringView>
#include <span>

class ReportForm;

// The irregular parts of a sheet (a title block, a column header of its
// own, a heading that stops short of the right edge) written as literal
// command tables and sent in order through a SheetWriter.
//
// A table is either fixed (its y values are the page's) or running (a
// text's y is added to the running text line, a frame's y values to the
// running frame top, and a step advances both positions), so a block that
// stands on the running positions keeps its shape wherever it lands:
//
//   constexpr SheetCommand Copia[] = {
//       SheetCommand::text(300, 0, u"Nro. Control:"),
//       SheetCommand::frame(150, 0, 2800, 270),
//       SheetCommand::field(1600, 0, &ReportForm::sControl, 10),
//   };
//   sendBlock(w, Copia, SheetBlock::Running);
struct SheetCommand
{
    enum Kind
    {
        Text,
        Frame,
        Step
    };

    Kind kind = Text;
    int x = 0;  // a text's x; a frame's left edge
    int y = 0;  // a text's y; a frame's top edge
    int x2 = 0; // a frame's right edge
    int y2 = 0; // a frame's bottom edge
    QStringView literal;
    // A text read from the form when the command is sent (the taxpayer's
    // RUC and name, the telephone, the copy's numbers).
    QString ReportForm::*source = nullptr;
    // Above 0: a box of the declaration: its stored text (justified as
    // below, never formatted), or its amount cell when `amount` is set.
    int box = 0;
    bool amount = false;
    // Above 0: the text right-justified in that many characters by the
    // utility object's RellenaIzquierda.
    int width = 0;
    bool bold = false;
    int size = SheetWriter::Ordinaria;

    static constexpr SheetCommand text(int x, int y, QStringView literal, bool bold = false,
                                       int size = SheetWriter::Ordinaria)
    {
        SheetCommand c;
        c.kind = Text;
        c.x = x;
        c.y = y;
        c.literal = literal;
        c.bold = bold;
        c.size = size;
        return c;
    }
    static constexpr SheetCommand field(int x, int y, QString ReportForm::*source, int width = 0,
                                        bool bold = false, int size = SheetWriter::Ordinaria)
    {
        SheetCommand c;
        c.kind = Text;
        c.x = x;
        c.y = y;
        c.source = source;
        c.width = width;
        c.bold = bold;
        c.size = size;
        return c;
    }
    // The stored text of box `box`, right-justified in `width` characters.
    static constexpr SheetCommand boxText(int x, int y, int box, int width)
    {
        SheetCommand c;
        c.kind = Text;
        c.x = x;
        c.y = y;
        c.box = box;
        c.width = width;
        return c;
    }
    // The amount cell of box `box` (SheetWriter::montoCasilla).
    static constexpr SheetCommand amountCell(int x, int y, int box)
    {
        SheetCommand c;
        c.kind = Text;
        c.x = x;
        c.y = y;
        c.box = box;
        c.amount = true;
        return c;
    }
    static constexpr SheetCommand frame(int x1, int y1, int x2, int y2)
    {
        SheetCommand c;
        c.kind = Frame;
        c.x = x1;
        c.y = y1;
        c.x2 = x2;
        c.y2 = y2;
        return c;
    }
    // Both running positions grow by `paso`.
    static constexpr SheetCommand step(int paso = SheetWriter::RowHeight)
    {
        SheetCommand c;
        c.kind = Step;
        c.y = paso;
        return c;
    }
};

enum class SheetBlock
{
    Fixed,
    Running
};

// A block of the balance sheet as the caption table holds it, in order:
// its heading as the column header (SheetWriter::filaColumnas), then one
// two-amount row per box pair (SheetWriter::filaDosMontos).
void sendBalanceRows(SheetWriter &w, const QList<BoxCaptions::Row> &rows);

// Sends the table's commands in order on the writer's sheet index, every x
// moved right by `dx` (a second column of the same heads). A step in a fixed
// table is a programming error.
void sendBlock(SheetWriter &w, std::span<const SheetCommand> block, SheetBlock placement,
               int dx = 0);
