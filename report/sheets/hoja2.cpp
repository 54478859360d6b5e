#include "hoja2.h"

#include "reportform.h"
#include "sheetblock.h"
#include "sheetwriter.h"

namespace {

using C = SheetCommand;

// Equity: no rows for boxes 351 and 357 (nor 451 and 457).
constexpr BalanceRow Patrimonio[] = {
    {u"Capital", 344},
    {u"Accionariado laboral", 345},
    {u"Capital adicional", 346},
    {u"Excedente de revaluación", 347},
    {u"Utilidades Reinvertidas - Ley 27394", 348},
    {u"Reservas", 349},
    {u"Otras cuentas del patrimonio", 350},
    {u"Resultados acumulados positivo", 352},
    {u"Resultados acumulados negativo", 353},
    {u"Utilidad de ejercicio", 354},
    {u"Pérdida del ejercicio", 355},
    {u"TOTAL PATRIMONIO", 356},
    {u"TOTAL PASIVO Y PATRIMONIO", 358},
};

// The income statement has one amount column, so its heading and column
// header end at x 8500 where the balance sheet's reach 11000. The header's
// first cell is a frame without text.
constexpr SheetCommand EncabezadoResultados[] = {
    C::text(300, 0, u"II.-Estado de Pérdidas y Ganancias-Valores Históricos"),
    C::frame(150, 0, 8500, 270),
    C::step(),
    C::text(6900, 0, u"Importe"),
    C::frame(150, 0, 6000, 540),
    C::frame(6000, 0, 8500, 540),
    C::step(),
    C::text(6250, 0, u"Al 31 Dic. de 2001"),
    C::step(),
};

// A one-amount row of the income statement. A result held in two boxes (a
// profit and a loss, or a positive and a negative REI) prints as two rows,
// each with its own box whatever the values: the first row's label is the
// result's name and `cierre`, the second row's only `cierre`, and the
// closing word starts at the same column in both.
struct FilaResultado
{
    QStringView nombre;
    QStringView cierre;
    int box;
};

constexpr int ColumnaCierre = 37; // the closing word starts at the 38th character

constexpr FilaResultado Resultados[] = {
    {u"Ventas Netas o ingresos por servicios", {}, 461},
    {u"(-) Descuentos, rebajas y bonificaciones concedidas", {}, 462},
    {u"Ventas Netas", {}, 463},
    {u"(-) Costo de Ventas", {}, 464},
    {u"Resultado Bruto", u"Utilidad", 466},
    {u"", u"Pérdida", 467},
    {u"(-) Gastos de venta", {}, 468},
    {u"(-) Gastos de administración", {}, 469},
    {u"Resultado de operación", u"Utilidad", 470},
    {u"", u"Pérdida", 471},
    {u"(-) Gastos financieros", {}, 472},
    {u"(+) Ingresos financieros gravados", {}, 473},
    {u"(+) Otros ingresos gravados", {}, 475},
    {u"(+) Otros ingresos no gravados", {}, 476},
    {u"(+) Enajenación de valores y bienes del activo fijo", {}, 477},
    {u"(-) Costo enajenación de valores y bienes activo fijo", {}, 478},
    {u"(-) Gastos diversos", {}, 480},
    {u"REI del ejercicio", u"Positivo", 481},
    {u"", u"Negativo", 483},
    {u"Resultado antes de participaciones", u"Utilidad", 484},
    {u"", u"Pérdida", 485},
    {u"(-) Distribución legal de la renta", {}, 486},
    {u"Resultado antes del impuesto", u"Utilidad", 487},
    {u"", u"Pérdida", 489},
    {u"(-) Impuesto a la Renta", {}, 490},
    {u"Resultado del ejercicio", u"Utilidad", 492},
    {u"", u"Pérdida", 493},
};

QString etiqueta(const FilaResultado &fila)
{
    if (fila.cierre.isEmpty())
        return fila.nombre.toString();
    return fila.nombre.toString().leftJustified(ColumnaCierre, u' ') + fila.cierre.toString();
}

} // namespace

void pHoja2(ReportForm &f)
{
    SheetWriter w(f, 1);
    w.nuevaHoja();
    w.filaColumnas(QStringLiteral("PATRIMONIO"));
    sendBalanceRows(w, Patrimonio);
    // A blank band of one row before the income statement.
    w.avanza();
    sendBlock(w, EncabezadoResultados, SheetBlock::Running);
    for (const FilaResultado &fila : Resultados)
        w.filaUnMonto(etiqueta(fila), fila.box);
}
