/*
 * Holds the printed labels of annex I's 26 addition concepts and annex II's 7 deduction concepts
 * as two constant tables, each entry one concept given as the lines it prints on. The two
 * accessors return references to these tables, so every caller reads the same objects. Nothing
 * changes an entry after it is built. An entry's position is the concept's position in its annex,
 * so the first table's entry 0 is the first addition and its last entry, "Otros", the last.
 */
#include "printedconcepts.h"

using namespace Qt::StringLiterals;

namespace {

// Lines keep their trailing and doubled blanks: they print unchanged.
const QList<QStringList> Additions{
    {u"Mayor depreciación como consecuencia de revaluaciones "_s, u"voluntarias."_s,
     u"Base Legal : Inc. I) del Artículo 44"_s},
    {u"Depreciaciones de activo fijo en exceso."_s,
     u"Base Legal : Inc f) del Artículo 37, 39 y 40 de la Ley del "_s,
     u"Imp. a la Renta y Artículo 22 del Reglamento"_s},
    {u"Mermas y desmedros de existencias no sustentados."_s,
     u"Base Legal:Inc f) del Artículo 37 de la Ley del Imp.a la Renta"_s},
    {u"Adiciones por arrendamiento financiero."_s, u"Base Legal : D.Leg 299 y modificatorias"_s},
    {u"La amortización de llaves, marcas,patentes,procedimientos de "_s,
     u"fabricación, juanillos y otros activos intangibles similares."_s,
     u"Base Legal:Inc.g) del Artículo 44 de la Ley del Imp.a la Renta"_s},
    {u"Agregados para lo señalado en el Artículo 63 en empresas de "_s,
     u"construcción o similares."_s, u"Base Legal : Artículo 63 de la Ley del Imp. a la Renta"_s},
    {u"Gastos Personales y de sustento del contribuyente y sus famil."_s,
     u"Base Legal:Inc.a) del Artículo 44 de la Ley de Imp.a la Renta"_s},
    {u"El Impuesto a la Renta."_s,
     u"Base Legal:Inc.b) del Artículo 44 de la Ley del Imp.a la Renta"_s},
    {u"Multas, recargos, intereses moratorios y sanciones."_s,
     u"Base Legal:Inc.c) del Artículo 44 de la Ley del Imp.a la Renta"_s},
    {u"Donaciones y cualquier acto de liberalidad."_s,
     u"Base Legal:Inc.d) del Artículo 44 de la Ley del Imp.a la Renta"_s},
    {u"Sumas Invertidas en adquisición de bienes o mejoras de "_s,
     u"carácter permanente cargado a gastos."_s,
     u"Base Legal : Inc. e) del Artículo 44 y Artículo 41 "_s, u"de la Ley del Imp. a la Renta"_s},
    {u"Las asignaciones destinadas a la constitución de reservas o"_s,
     u"provisiones cuya deducción no admite la Ley del Imp.a la Renta"_s,
     u"Base Legal:Inc.f) del Artículo 44 de la Ley del Imp.a la Renta"_s},
    {u"Parte que exceda el porcentaje usual de comisiones "_s,
     u"mercantiles originadas en el exterior"_s,
     u"Base Legal:Inc.h) del Artículo 44 de la ley del Imp.a la Renta"_s},
    {u"Gastos cuya documentación sustentatoria no cumpla con los "_s,
     u"requisitos y caract. establecidas en el Regl. de Comp. de Pago"_s,
     u"Base Legal:Inc j) del Artículo 44 de la Ley del Imp.a la Renta"_s},
    {u"El Impuesto General a las Ventas que grava el retiro de bienes"_s,
     u"Base Legal:Inc k) del Artículo 44 de la Ley del Imp.a la Renta"_s},
    {u"Impuesto a la Renta de Terceros asumido por el contribuyente."_s,
     u"Base Legal : Artículo 47 de la Ley del Imp. a la Renta"_s},
    {u"La parte de los intereses que no excede el monto de "_s,
     u"los ingresos por intereses exonerados."_s,
     u"Base Legal:Inc.a) del Artículo 37 de la Ley del Imp.a la Renta"_s},
    {u"Castigos por deudas incobrables que incumplen con"_s, u"los requisitos legales."_s,
     u"Base Legal : Inc. i) del Artículo 37 de la Ley del "_s,
     u"Imp. a la Renta  e Inc. g) del Artículo 21 del Reglamento"_s},
    {u"Provisiones por deudas de cobranza dudosa que incumplen con "_s,
     u"los requisitos legales."_s, u"Base Legal : Inc. i) del Artículo 37 de la Ley del  "_s,
     u"Imp. a la Renta e Inc. f) del Artículo 21 del Reglamento"_s},
    {u"Exceso de remuneraciones al Directorio(6% de la "_s, u"utilidad comercial)"_s,
     u"Base Legal : Inc. m) del Artículo 37 de la Ley del Imp."_s,
     u"a la Renta e Inc. l) del Artículo 21 del Reglamento"_s},
    {u"Exceso de gastos de Representación (0.5% ingresos  brutos,"_s, u"límite 40 UIT)"_s,
     u"Base Legal : Inc. q) del Artículo 37 de la Ley del Imp. a la "_s,
     u"Renta e Inc. m) del Artículo 21 del Reglamento"_s},
    {u"Exceso de viáticos cargados a gastos."_s,
     u"Base Legal : Inc. r) del Artículo 37 de la Ley del "_s,
     u"Imp. a la Renta y  Artículo 21 del Reglamento"_s},
    {u"Exceso de Gastos sustentados con boleta de venta."_s,
     u"Base Legal : Artículo 37 de la Ley de Imp. a la Renta e "_s,
     u"Inc. ñ) del Artículo 21 del Reglamento"_s},
    {u"Gastos no devengados cargados a resultados."_s,
     u"Base Legal:Inc.a) del Artículo 57 de la Ley del Imp.a la Renta"_s},
    {u"Gastos de ejercicios anteriores."_s,
     u"Base Legal:Inc.a) del Artículo 57 de la Ley del Imp.a la Renta"_s},
    {u"Otros"_s},
};
// Seven entries, in the same concept order as annex II. As in Additions, an entry has one to four
// lines and "Otros" has only one, so a reader that prints a row per line cannot assume a fixed
// line count per concept: entry 2 here has four lines, entry 4 has two.
const QList<QStringList> Deductions{
    {u"Depreciaciones de activo fijo."_s, u"Base Legal : Inc. f) del Artículo 37, 39 y 40 de la "_s,
     u"Ley del Imp. a la Renta y Artículo 22 del Reglamento"_s},
    {u"Deducciones por arrendamiento financiero."_s,
     u"Base Legal : Artículo 19 del D.Leg 299 y D.S. 559-84-EFC"_s},
    {u"La amortización de llaves, marcas,patentes,procedimientos de"_s,
     u"fabricación,juanillos y otros activos intangibles similares."_s,
     u"Base Legal :  Inc. g) del Artículo 44 de la Ley del"_s,
     u"Imp. a la Renta e Inc. a) del Artículo 25 del Reglamento"_s},
    {u"Deducciones  para lo señalado en el Artículo 63 "_s,
     u"en empresas de construcción o similares."_s,
     u"Base Legal : Artículo 63 de la Ley del Imp. a la "_s,
     u"Renta  y Artículo 36 del Reglamento"_s},
    {u"Dividendos percibidos."_s,
     u"Base Legal:Inc.a) del Artículo 25 de la Ley del Imp.a la Renta"_s},
    {u"Ingresos financieros exonerados neto."_s,
     u"Base Legal : Artículo 37 de la Ley del Imp. a la Renta "_s,
     u"e Inc. p) del Artículo 21 del Reglamento"_s},
    {u"Otros"_s},
};

} // namespace

// Returns the addition table itself. Its 26 entries pair with annex I's boxes by position alone,
// as the header gives them, so inserting or removing an entry moves every later label onto another
// box's amounts.
const QList<QStringList> &PrintedConcepts::additions()
{
    return Additions;
}

// Returns the deduction table. As with additions(), the reference names a namespace-scope object
// and stays valid for as long as the program runs.
const QList<QStringList> &PrintedConcepts::deductions()
{
    return Deductions;
}
