#include "hoja3.h"

#include "boxcaptions.h"
#include "claseutil.h"
#include "reportform.h"
#include "sheetblock.h"
#include "sheetwriter.h"

namespace {

constexpr int Hoja = 2;

using C = SheetCommand;

// The balance in favour of the taxpayer (box 137, the choice between a
// refund "1" and applying it to future payments "2", and its amount, box
// 138) and in favour of the treasury (box 139): three lines whose first
// two share cells 540 high, the box numbers and values of 137 and 138
// standing 100 below the first line. The choice prints as stored, never as
// an amount, 50 left of its own cell (inside the cell of "137").
constexpr SheetCommand BloqueSaldo[] = {
    C::text(300, 0, u" SALDO POR"),
    C::frame(150, 0, 1500, 810),
    C::text(1600, 0, u" A FAVOR DEL"),
    C::frame(1500, 0, 3200, 540),
    C::text(3300, 0, u"1.- Devolución"),
    C::frame(3200, 0, 7200, 540),
    C::text(7250, 100, u"137"),
    C::frame(7200, 0, 7600, 540),
    C::boxText(7550, 100, 137, 5),
    C::frame(7600, 0, 8500, 540),
    C::text(8550, 100, u"138"),
    C::frame(8500, 0, 8900, 540),
    C::amountCell(9000, 100, 138),
    C::frame(8900, 0, 11000, 540),
    C::text(300, 270, u"REGULARIZAR"),
    C::text(1600, 270, u"CONTRIBUYENTE"),
    C::text(3300, 270, u"2.- Aplicación contra futuros pagos"),
    C::text(1600, 540, u" A FAVOR DEL FISCO"),
    C::frame(1500, 540, 8500, 810),
    C::text(8550, 540, u"139"),
    C::frame(8500, 540, 8900, 810),
    C::amountCell(9000, 540, 139),
    C::frame(8900, 540, 11000, 810),
    C::step(810),
};

// The payment row: the cash and cheque tick cells, each empty until the
// tick goes in.
constexpr SheetCommand FilaPago[] = {
    C::text(300, 0, u"Forma de Pago"), C::frame(150, 0, 6000, 270),   C::frame(6000, 0, 6400, 270),
    C::text(6500, 0, u"EFECTIVO"),     C::frame(6400, 0, 8500, 270),  C::frame(8500, 0, 8900, 270),
    C::text(9000, 0, u"CHEQUE"),       C::frame(8900, 0, 11000, 270),
};

// The amount to pay: a box row whose label stands bold in the middle.
void filaImporteAPagar(SheetWriter &w, const QString &etiqueta)
{
    w.celda(3300, etiqueta, SheetWriter::Left, SheetWriter::Right, true);
    w.celdaCasilla(8500, 8900, 180);
    w.celdaMonto(8900, SheetWriter::Right, 180);
    w.avanza();
}

// The payment form: the cash and cheque tick cells, then the tick, and for
// a cheque its number (box 012) and its bank (box 015) with the bank's name.
void formaDePago(SheetWriter &w)
{
    ReportForm &f = w.form();
    sendBlock(w, FilaPago, SheetBlock::Running);

    // The header names a bank only for a cheque payment; anything else, a
    // header without a bank or no header at all, ticks cash.
    if (!f.fCargaPago()) {
        w.texto(6050, w.linea(), QStringLiteral(" X "));
        return;
    }
    const ClaseUtil &util = f.goUtil();
    w.texto(8550, w.linea(), QStringLiteral(" X "));
    w.avanza();
    // The cheque row has no frame between 6000 and 8500.
    w.celdaEtiqueta(SheetWriter::Left, 6000, BoxCaptions::caption(12));
    w.celdaCasilla(8500, 8900, 12);
    w.celdaValor(8900, SheetWriter::Right, util.RellenaIzquierda(f.sNroCheque, 16));
    w.avanza();
    w.celdaEtiqueta(SheetWriter::Left, 6000, BoxCaptions::caption(15));
    w.celdaCasilla(6000, 6400, 15);
    w.celdaValor(6400, 8500, util.RellenaIzquierda(f.sCodBanco, 16));
    // The bank's name spans 8500-11000, without the box-number division.
    const QString banco = f.GetBanco(f.sCodBanco);
    w.celda(9000, util.RellenaIzquierda(banco, 16), 8500, SheetWriter::Right);
}

// A section of the sheet in the order of the form's caption table (the
// agency's order, not that of the box numbers: 150 stands between 108 and
// 110, 151 between 111 and 112): its title bold in size 9, its sub-headings
// plain, a box row for each box. Section 4 has rows of its own: the balance
// block for boxes 137 to 139 and the amount to pay; the cheque's boxes 012
// and 015 print under the payment row.
void seccion(SheetWriter &w, BoxCaptions::Section s)
{
    for (const BoxCaptions::Row &row : BoxCaptions::rows(s)) {
        if (row.kind == BoxCaptions::RowKind::Heading) {
            w.filaTitulo(row.caption, true, 9);
            continue;
        }
        if (row.kind == BoxCaptions::RowKind::SubHeading) {
            w.filaTitulo(row.caption, false);
            continue;
        }
        switch (row.box) {
        case 137:
            sendBlock(w, BloqueSaldo, SheetBlock::Running);
            break;
        case 138:
        case 139:
        case 12:
        case 15:
            break;
        case 180:
            filaImporteAPagar(w, row.caption);
            break;
        default:
            w.filaAnchaMonto(row.caption, row.box);
            break;
        }
    }
}

} // namespace

void pHoja3(ReportForm &f)
{
    SheetWriter w(f, Hoja);
    w.nuevaHoja();
    seccion(w, BoxCaptions::Section::TaxDetermination);
    // One empty row ahead of each later section.
    w.avanza();
    seccion(w, BoxCaptions::Section::Credits);
    w.avanza();
    seccion(w, BoxCaptions::Section::TaxDebt);
    formaDePago(w);
}
