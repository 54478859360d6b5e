#pragma once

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

// A two-amount row of the balance sheet: its caption and its historical
// box; the adjusted value is the box 100 above it.
struct BalanceRow
{
    QStringView caption;
    int box;
};

// One two-amount row per entry, in order (SheetWriter::filaDosMontos).
void sendBalanceRows(SheetWriter &w, std::span<const BalanceRow> rows);

// Sends the table's commands in order on the writer's sheet index. A step
// in a fixed table is a programming error.
void sendBlock(SheetWriter &w, std::span<const SheetCommand> block, SheetBlock placement);
