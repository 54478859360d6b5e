#include "hoja3.h"

#include "claseutil.h"
#include "reportform.h"
#include "sheetwriter.h"

#include <array>

namespace {

constexpr int Hoja = 2;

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
// centred 100 below the first line.
void bloqueSaldo(SheetWriter &w)
{
    ReportForm &f = w.form();
    using O = SheetWriter::Orden;
    w.bloque({
        O::Texto(300, 0, QStringLiteral(" SALDO POR")),
        O::Marco(150, 0, 1500, 810),
        O::Texto(1600, 0, QStringLiteral(" A FAVOR DEL")),
        O::Marco(1500, 0, 3200, 540),
        O::Texto(3300, 0, QStringLiteral("1.- Devolución")),
        O::Marco(3200, 0, 7200, 540),
        O::Texto(7250, 100, QStringLiteral("137")),
        O::Marco(7200, 0, 7600, 540),
        // The choice prints as stored, never as an amount; it starts 50 left
        // of its own cell, inside the cell of "137".
        O::Valor(7550, 100, [&f] { return f.goUtil().RellenaIzquierda(f.sValorCasilla(137), 5); }),
        O::Marco(7600, 0, 8500, 540),
        O::Texto(8550, 100, QStringLiteral("138")),
        O::Marco(8500, 0, 8900, 540),
        O::Valor(9000, 100, [&w] { return w.montoCasilla(138); }),
        O::Marco(8900, 0, 11000, 540),
        O::Texto(300, 270, QStringLiteral("REGULARIZAR")),
        O::Texto(1600, 270, QStringLiteral("CONTRIBUYENTE")),
        O::Texto(3300, 270, QStringLiteral("2.- Aplicación contra futuros pagos")),
        O::Texto(1600, 540, QStringLiteral(" A FAVOR DEL FISCO")),
        O::Marco(1500, 540, 8500, 810),
        O::Texto(8550, 540, QStringLiteral("139")),
        O::Marco(8500, 540, 8900, 810),
        O::Valor(9000, 540, [&w] { return w.montoCasilla(139); }),
        O::Marco(8900, 540, 11000, 810),
    });
    w.avanza(810);
}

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
    using O = SheetWriter::Orden;
    w.bloque({
        O::Texto(300, 0, QStringLiteral("Forma de Pago")),
        O::Marco(150, 0, 6000, 270),
        O::Marco(6000, 0, 6400, 270),
        O::Texto(6500, 0, QStringLiteral("EFECTIVO")),
        O::Marco(6400, 0, 8500, 270),
        O::Marco(8500, 0, 8900, 270),
        O::Texto(9000, 0, QStringLiteral("CHEQUE")),
        O::Marco(8900, 0, 11000, 270),
    });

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
    bloqueSaldo(w);
    filas(w, Deuda);
    filaImporteAPagar(w);
    formaDePago(w);
}
