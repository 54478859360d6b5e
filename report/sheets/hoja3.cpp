#include "hoja3.h"

#include "claseutil.h"
#include "reportform.h"
#include "sheetblock.h"
#include "sheetwriter.h"

#include <array>

namespace {

constexpr int Hoja = 2;

using C = SheetCommand;

enum class Tipo
{
    Titulo,    // section title: bold, size 9, frame across the row
    Subtitulo, // plain heading across the row
    Casilla,   // label, box number and amount cell
    Blanco,    // an empty row: nothing drawn
};

struct Fila
{
    Tipo tipo;
    const char16_t *texto;
    int casilla;
};

// Sections 2 and 3 and the title of section 4, in the agency's order (not
// the order of the box numbers: 150 stands between 108 and 110, 151
// between 111 and 112).
constexpr std::array Determinacion{
    Fila{Tipo::Titulo, u"2.-  DETERMINACION DEL IMPUESTO A LA RENTA", 0},
    Fila{Tipo::Casilla, u"Utilidad antes del impuesto", 100},
    Fila{Tipo::Casilla, u"Pérdida del ejercicio", 101},
    Fila{Tipo::Casilla, u"(+) Adiciones para determinar la renta imponible", 103},
    Fila{Tipo::Casilla, u"(-) Deducciones para determinar la renta imponible", 105},
    Fila{Tipo::Casilla, u"Renta neta del ejercicio", 106},
    Fila{Tipo::Casilla, u"Pérdida del ejercicio", 107},
    Fila{Tipo::Casilla, u"(-) Pérdida tributaria compensable de ejercicios anteriores", 108},
    Fila{Tipo::Casilla, u"Inversión en la Amazonía", 150},
    Fila{Tipo::Casilla, u"Renta Neta Imponible", 110},
    Fila{Tipo::Casilla, u"Pérdida tributaria del ejercicio", 111},
    Fila{Tipo::Casilla, u"Renta Neta Imponible No Reinvertida", 151},
    Fila{Tipo::Casilla, u"Renta Neta Imponible Reinvertida", 112},
    Fila{Tipo::Casilla,
         u"Impuesto a la Renta Correspondiente a la Renta Neta Imponible No Reinvertida", 152},
    Fila{Tipo::Casilla,
         u"Impuesto a la Renta Correspondiente a la Renta Neta Imponible Reinvertida", 153},
    Fila{Tipo::Casilla, u"Impuesto a la Renta", 113},
    Fila{Tipo::Blanco, nullptr, 0},
    Fila{Tipo::Titulo,
         u"3.-  DETERMINACION DE LA DEUDA TRIBUTARIA-CREDITOS CONTRA EL IMPUESTO A LA RENTA", 0},
    Fila{Tipo::Casilla, u"(-) Saldo del IEAN pagado durante 1999", 114},
    Fila{Tipo::Casilla, u"SUBTOTAL (Cas. 113 - 114)", 500},
    Fila{Tipo::Subtitulo, u"Créditos sin devolución", 0},
    Fila{Tipo::Casilla, u"(-) Crédito por impuesto a la Renta de fuente extranjera", 123},
    Fila{Tipo::Casilla, u"(-) Crédito por donaciones", 124},
    Fila{Tipo::Casilla, u"(-) Crédito por reinversiones", 136},
    Fila{Tipo::Casilla, u"(-) Otros créditos sin derecho a devolución", 125},
    Fila{Tipo::Casilla, u"SUBTOTAL (Cas. 500 - (123+124+136+125))", 504},
    Fila{Tipo::Subtitulo, u"Créditos con devolución", 0},
    Fila{Tipo::Casilla, u"(-) Saldo a favor del ejercicio anterior", 127},
    Fila{Tipo::Casilla, u"(-) Pagos a cuenta mensuales del ejercicio", 128},
    Fila{Tipo::Casilla, u"(-) Otros créditos con derecho a devolución", 129},
    Fila{Tipo::Blanco, nullptr, 0},
    Fila{Tipo::Titulo, u"4.- DEUDA TRIBUTARIA", 0},
};

// Section 4 below the balance block.
constexpr std::array Deuda{
    Fila{Tipo::Casilla, u"(+) Actualización del saldo", 140},
    Fila{Tipo::Casilla, u"Total Deuda Tributaria (Cas. 139 + 140)", 505},
    Fila{Tipo::Casilla, u"(-) Saldo a favor del exportador", 141},
    Fila{Tipo::Casilla, u"(-) Pagos realizados antes de presentar este formulario", 144},
    Fila{Tipo::Casilla, u"(+) Interés moratorio", 145},
    Fila{Tipo::Casilla, u"SALDO DE LA DEUDA TRIBUTARIA (Cas. 505 - 141 - 144 + 145)", 146},
};

template <size_t N> void filas(SheetWriter &w, const std::array<Fila, N> &tabla)
{
    for (const Fila &fila : tabla) {
        const QString texto = fila.texto ? QString::fromUtf16(fila.texto) : QString();
        switch (fila.tipo) {
        case Tipo::Titulo:
            w.filaTitulo(texto, true, 9);
            break;
        case Tipo::Subtitulo:
            w.filaTitulo(texto, false);
            break;
        case Tipo::Casilla:
            w.filaAnchaMonto(texto, fila.casilla);
            break;
        case Tipo::Blanco:
            w.avanza();
            break;
        }
    }
}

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
void filaImporteAPagar(SheetWriter &w)
{
    w.celda(3300, QStringLiteral("IMPORTE A PAGAR"), SheetWriter::Left, SheetWriter::Right, true);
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
    w.celdaEtiqueta(SheetWriter::Left, 6000, QStringLiteral("Número de Cheque"));
    w.celdaCasilla(8500, 8900, 12);
    w.celdaValor(8900, SheetWriter::Right, util.RellenaIzquierda(f.sNroCheque, 16));
    w.avanza();
    w.celdaEtiqueta(SheetWriter::Left, 6000, QStringLiteral("Banco"));
    w.celdaCasilla(6000, 6400, 15);
    w.celdaValor(6400, 8500, util.RellenaIzquierda(f.sCodBanco, 16));
    // The bank's name spans 8500-11000, without the box-number division.
    const QString banco = f.GetBanco(f.sCodBanco);
    w.celda(9000, util.RellenaIzquierda(banco, 16), 8500, SheetWriter::Right);
}

} // namespace

void pHoja3(ReportForm &f)
{
    SheetWriter w(f, Hoja);
    w.nuevaHoja();
    filas(w, Determinacion);
    sendBlock(w, BloqueSaldo, SheetBlock::Running);
    filas(w, Deuda);
    filaImporteAPagar(w);
    formaDePago(w);
}
