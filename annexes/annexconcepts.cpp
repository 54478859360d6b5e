/*
 * Holds the captions and legal bases of both annex lists as two constant lists, in box order, and
 * hands out the one for a kind. A concept's place k in its list is its number in the dialog and
 * picks its boxes: for the additions, concept 0 has boxes 520 and 560, and the last, "Otros" at
 * 25, has 545 and 585. For the deductions, the seven concepts take boxes 546 .. 552 and 586 ..
 * 592. The additions hold 26 entries, which the dialog splits into two pages of 13. "Otros" closes
 * each list and is the only concept with an empty legal basis, so the dialog shows its caption
 * alone.
 */
#include "annexconcepts.h"

using namespace Qt::StringLiterals;

namespace {

// Concept and legal basis of each addition, in box order (520/560 first).
const QList<AnnexConcept> Additions{
    {u"Mayor depreciación como consecuencia de revaluaciones voluntarias."_s,
     u"Base Legal : Inc. I) del Artículo 44"_s},
    {u"Depreciaciones de activo fijo en exceso."_s,
     u"Base Legal : Inc f) del Artículo 37, 39 y 40 de la Ley del Imp. a la Renta y Artículo 22 del Reglamento"_s},
    {u"Mermas y desmedros de existencias no sustentados."_s,
     u"Base Legal : Inc f) del Artículo 37 de la Ley del Imp. a la Renta"_s},
    {u"Adiciones por arrendamiento financiero."_s, u"Base Legal : D.Leg 299 y modificatorias"_s},
    {u"La amortización de llaves, marcas,patentes,procedimientos de fabricación,juanillos y otros activos intangibles similares."_s,
     u"Base Legal :  Inc. g) del Artículo 44 de la Ley del Imp. a la Renta"_s},
    {u"Agregados para lo señalado en el Artídulo 63 en empresas de construcción o similares."_s,
     u"Base Legal : Artículo 63 de la Ley del Imp. a la Renta"_s},
    {u"Gastos Personales y de sustento del contribuyente y sus familiares."_s,
     u"Base Legal : Inc. a) del Artículo 44 de la Ley de Imp. a la Renta"_s},
    {u"El Impuesto a la Renta."_s,
     u"Base Legal :  Inc. b) del Artículo 44 de la Ley del Imp. a la Renta"_s},
    {u"Multas, recargos, intereses moratorios y sanciones."_s,
     u"Base Legal :  Inc. c) del Artículo 44 de la Ley del Imp. a la Renta"_s},
    {u"Donaciones y cualquier acto de liberalidad."_s,
     u"Base Legal :  Inc. d) del Artículo 44 de la Ley del Imp. a la Renta"_s},
    {u"Sumas Invertidas en adquisición de bienes o mejoras de carácter permanente cargado a gastos."_s,
     u"Base Legal :  Inc. e) del Artículo 44 y Artículo 41 de la Ley del Imp. a la Renta"_s},
    {u"Las asignaciones destinadas a la constitución de reservas o provisiones cuya deducción no admite la Ley del Imp. a la Renta."_s,
     u"Base Legal :  Inc. f) del Artículo 44 de la Ley del Imp. a la Renta"_s},
    {u"Parte que exceda el porcentaje usual de comisiones mercantiles originadas en el exterior."_s,
     u"Base Legal : Inc. h) del Artículo 44 de la ley del Imp a la Renta."_s},
    {u"Gastos cuya documentación sustentatoria no cumpla con los requisitos y caract. establecidas en el Regl. de Comp. de Pago."_s,
     u"Base Legal : Inc j) del Artículo 44 de la Ley del Imp. a la Renta"_s},
    {u"El Impuesto General a las Ventas que grava el retiro de bienes."_s,
     u"Base Legal : Inc k) del Artículo 44 de la Ley del Imp. a la Renta"_s},
    {u"Impuesto a la Renta de Terceros asumido por el contribuyente."_s,
     u"Base Legal : Artículo 47 de la Ley del Imp. a la Renta"_s},
    {u"La parte de los intereses que no excede el monto de los ingresos por intereses exonerados."_s,
     u"Base Legal :  Inc. a) del Artículo 37 de la Ley del Imp. a la Renta"_s},
    {u"Castigos por deudas incobrables que incumplen con los requisitos legales."_s,
     u"Base Legal : Inc. i) del Artículo 37 de la Ley del Imp. a la Renta  e Inc. g) del Artículo 21 del Reglamento"_s},
    {u"Provisiones por  deudas de cobranza dudosa que incumplen con los requisitos legales."_s,
     u"Base Legal : Inc. i) del Artículo 37 de la Ley del  Imp. a la Renta e Inc. f) del Artículo 21 del Reglamento"_s},
    {u"Exceso de remuneraciones al Directorio (6% de la utilidad comercial)."_s,
     u"Base Legal : Inc. m) del Artículo 37 de la Ley del Imp. a la Renta e Inc. l) del Artículo 21 del Reglamento"_s},
    {u"Exceso de gastos de Representación (0.5  %  ingresos  brutos,  límite 40 UIT) ."_s,
     u"Base Legal : Inc. q) del Artículo 37 de la Ley del Imp. a la Renta e Inc. m)  del Artículo 21 del Reglamento"_s},
    {u"Exceso de viaticos cargados a gastos."_s,
     u"Base Legal : Inc. r) del Artículo 37 de la Ley de Imp. a la Renta  y  Artículo 21 del Reglamento"_s},
    {u"Exceso de Gastos sustentados con boleta de venta."_s,
     u"Base Legal : Artículo 37 de la Ley de Imp. a la Renta e Inc. ñ) del Artículo 21 del Reglamento"_s},
    {u"Gastos no devengados cargados a resultados."_s,
     u"Base Legal :  Inc. a) del Artículo 57 de la Ley del Imp. a la Renta"_s},
    {u"Gastos de ejercicios anteriores."_s,
     u"Base Legal :  Inc. a) del Artículo 57 de la Ley del Imp. a la Renta"_s},
    {u"Otros"_s, QString()},
};

// The deductions, in box order (546/586 first).
const QList<AnnexConcept> Deductions{
    {u"Depreciaciones de activo fijo."_s,
     u"Base Legal : Inc. f) del Artículo 37, 39 y 40 de la Ley del Imp. a la Renta y Artículo 22 del Reglamento"_s},
    {u"Deducciones por arrendamiento financiero."_s,
     u"Base Legal : Artículo 19 del D.Leg 299 y D.S. 559-84-EFC"_s},
    {u"La amortización de llaves, marcas,patentes,procedimientos de fabricación,juanillos y otros activos intangibles similares."_s,
     u"Base Legal :  Inc. g) del Artículo 44 de la Ley del Imp. a la Renta e Inc. a) del Artículo 25 del Reglamento"_s},
    {u"Deducciones  para lo señalado en el Artídulo 63 en empresas de construcción o similares."_s,
     u"Base Legal : Artículo 63 de la Ley del Imp. a la Renta  y Artículo 36 del Reglamento"_s},
    {u"Dividendos percibidos."_s,
     u"Base Legal :  Inc. a) del Artículo 25 de la Ley del Imp. a la Renta"_s},
    {u"Ingresos financieros exonerados neto ."_s,
     u"Base Legal : Artículo 37 de la Ley del Imp. a la Renta  e Inc. p) del Artículo 21 del Reglamento"_s},
    {u"Otros"_s, QString()},
};

} // namespace

// Returns a reference to a namespace-scope constant list, so it stays valid for the whole program
// and may be held without copying.
const QList<AnnexConcept> &annexConcepts(AnnexKind kind)
{
    // Any kind other than Additions gets the deductions.
    return kind == AnnexKind::Additions ? Additions : Deductions;
}
