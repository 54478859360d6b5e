/*
 * Builds, once per process, the printed box rows of each sheet block and an index from box number
 * to caption. Small helpers make single rows, one function per block lists its rows in print
 * order, and Tables stores each list under its Section. Tables then walks the lists to fill the
 * caption index, where the first caption for a box wins. The public functions read these shared
 * tables through tables(). The text helpers split pair captions at column 37, the width that
 * pair() pads to.
 */
#include "boxcaptions.h"

#include <QHash>

namespace BoxCaptions {

namespace {

// box and secondBox stay 0, and Tables skips this kind when it builds the caption index.
Row heading(const QString &caption)
{
    return {RowKind::Heading, caption};
}

Row subHeading(const QString &caption)
{
    return {RowKind::SubHeading, caption};
}

// A single-amount row: secondBox stays 0, so only box n gets this caption.
Row box(const QString &caption, int n)
{
    return {RowKind::Box, caption, n};
}

// Here the twin is always n + 100: twin("Caja y Bancos", 300) gives boxes 300 and 400, and both
// carry that caption.
Row twin(const QString &caption, int n)
{
    return {RowKind::TwoAmounts, caption, n, n + 100};
}

// The two rows of a profit/loss pair: the name filled with blanks to 37
// characters and the closing word, then 37 blanks and the other word.
QList<Row> pair(const QString &name, const QString &first, int firstBox, const QString &second,
                int secondBox)
{
    // leftJustified pads but never truncates, so a name must stay within 37 characters for
    // pairName and pairWord to split the row where the word was placed; "Resultado antes de
    // participaciones", the longest name here, has 34.
    return {{RowKind::PairFirst, name.leftJustified(37, u' ') + first, firstBox},
            {RowKind::PairSecond, QString(37, u' ') + second, secondBox}};
}

// The box is kept so that the caption index can name it, although the sheet prints no number
// beside the answer.
Row answer(const QString &caption, int n)
{
    return {RowKind::Answer, caption, n};
}

// As with answers, the box feeds the caption index even though no number is printed.
Row name(const QString &caption, int n)
{
    return {RowKind::Name, caption, n};
}

// Boxes 309, 312, 317 and 320 and their twins are not listed in any block, so caption() gives the
// empty text for them.
QList<Row> assets()
{
    return {
        heading(QStringLiteral("ACTIVO")),
        twin(QStringLiteral("Caja y Bancos"), 300),
        twin(QStringLiteral("Clientes"), 301),
        twin(QStringLiteral("Cuentas por cobrar accionistas y personal"), 302),
        // The form's own order: the provision (303) stands below box 304.
        twin(QStringLiteral("Cuentas por cobrar diversas"), 304),
        twin(QStringLiteral("Provision de Cuentas por Cobranza Dudosa"), 303),
        twin(QStringLiteral("Mercaderías"), 305),
        twin(QStringLiteral("Productos terminados"), 306),
        twin(QStringLiteral("Subproductos, desechos y desperdicios"), 307),
        twin(QStringLiteral("Productos en proceso"), 308),
        twin(QStringLiteral("Materia prima y Auxiliares"), 310),
        twin(QStringLiteral("Envases y embalajes"), 311),
        twin(QStringLiteral("Suministros diversos"), 313),
        twin(QStringLiteral("Existencias por recibir"), 314),
        twin(QStringLiteral("Otras cuentas del activo corriente"), 315),
        twin(QStringLiteral("Valores"), 316),
        twin(QStringLiteral("Terrenos"), 318),
        twin(QStringLiteral("Edificios y otras construcciones"), 319),
        twin(QStringLiteral("Maquinarias y equipos"), 321),
        twin(QStringLiteral("Unidades de transporte"), 322),
        twin(QStringLiteral("Muebles y enseres"), 323),
        twin(QStringLiteral("Equipos diversos"), 324),
        twin(QStringLiteral("Intangibles"), 325),
        twin(QStringLiteral("Amortización de Intangibles"), 326),
        twin(QStringLiteral("Cargas Diferidas"), 327),
        twin(QStringLiteral("Depreciación de Inmueble Maquinaria y Equipo"), 328),
        twin(QStringLiteral("Otras cuentas del activo no corriente"), 329),
        twin(QStringLiteral("TOTAL ACTIVO NETO"), 330),
    };
}

QList<Row> liabilities()
{
    // Box 334 and its twin 434 are not listed.
    return {
        heading(QStringLiteral("PASIVO")),
        twin(QStringLiteral("Sobregiros bancarios"), 331),
        twin(QStringLiteral("Tributos por pagar"), 332),
        twin(QStringLiteral("Remuneraciones y participaciones por pagar"), 333),
        twin(QStringLiteral("Proveedores"), 335),
        twin(QStringLiteral("Dividendos por pagar"), 336),
        twin(QStringLiteral("Cuentas por pagar diversas"), 337),
        twin(QStringLiteral("Beneficios sociales de los trabajadores"), 338),
        twin(QStringLiteral("Provisiones diversas"), 339),
        twin(QStringLiteral("Ganancias diferidas"), 340),
        twin(QStringLiteral("Otras cuentas del pasivo"), 341),
        twin(QStringLiteral("TOTAL PASIVO"), 342),
    };
}

QList<Row> equity()
{
    // No rows for boxes 351 and 357 (nor 451 and 457).
    return {
        heading(QStringLiteral("PATRIMONIO")),
        twin(QStringLiteral("Capital"), 344),
        twin(QStringLiteral("Accionariado laboral"), 345),
        twin(QStringLiteral("Capital adicional"), 346),
        twin(QStringLiteral("Excedente de revaluación"), 347),
        twin(QStringLiteral("Utilidades Reinvertidas - Ley 27394"), 348),
        twin(QStringLiteral("Reservas"), 349),
        twin(QStringLiteral("Otras cuentas del patrimonio"), 350),
        twin(QStringLiteral("Resultados acumulados positivo"), 352),
        twin(QStringLiteral("Resultados acumulados negativo"), 353),
        twin(QStringLiteral("Utilidad de ejercicio"), 354),
        twin(QStringLiteral("Pérdida del ejercicio"), 355),
        twin(QStringLiteral("TOTAL PATRIMONIO"), 356),
        twin(QStringLiteral("TOTAL PASIVO Y PATRIMONIO"), 358),
    };
}

QList<Row> incomeStatement()
{
    // Several pairs below reuse these two closing words.
    const QString utilidad = QStringLiteral("Utilidad");
    const QString perdida = QStringLiteral("Pérdida");
    // The list starts with the fixed rows; += with a single Row appends that row, and += with
    // pair() appends both of its rows.
    QList<Row> r{
        heading(QStringLiteral("II.-Estado de Pérdidas y Ganancias-Valores Históricos")),
        box(QStringLiteral("Ventas Netas o ingresos por servicios"), 461),
        box(QStringLiteral("(-) Descuentos, rebajas y bonificaciones concedidas"), 462),
        box(QStringLiteral("Ventas Netas"), 463),
        box(QStringLiteral("(-) Costo de Ventas"), 464),
    };
    r += pair(QStringLiteral("Resultado Bruto"), utilidad, 466, perdida, 467);
    r += box(QStringLiteral("(-) Gastos de venta"), 468);
    r += box(QStringLiteral("(-) Gastos de administración"), 469);
    r += pair(QStringLiteral("Resultado de operación"), utilidad, 470, perdida, 471);
    r += box(QStringLiteral("(-) Gastos financieros"), 472);
    r += box(QStringLiteral("(+) Ingresos financieros gravados"), 473);
    r += box(QStringLiteral("(+) Otros ingresos gravados"), 475);
    r += box(QStringLiteral("(+) Otros ingresos no gravados"), 476);
    r += box(QStringLiteral("(+) Enajenación de valores y bienes del activo fijo"), 477);
    r += box(QStringLiteral("(-) Costo enajenación de valores y bienes activo fijo"), 478);
    r += box(QStringLiteral("(-) Gastos diversos"), 480);
    // This pair closes with Positivo and Negativo instead of Utilidad and Pérdida, and its boxes
    // are 481 and 483.
    r += pair(QStringLiteral("REI del ejercicio"), QStringLiteral("Positivo"), 481,
              QStringLiteral("Negativo"), 483);
    r += pair(QStringLiteral("Resultado antes de participaciones"), utilidad, 484, perdida, 485);
    r += box(QStringLiteral("(-) Distribución legal de la renta"), 486);
    r += pair(QStringLiteral("Resultado antes del impuesto"), utilidad, 487, perdida, 489);
    r += box(QStringLiteral("(-) Impuesto a la Renta"), 490);
    r += pair(QStringLiteral("Resultado del ejercicio"), utilidad, 492, perdida, 493);
    return r;
}

QList<Row> taxDetermination()
{
    // The rows follow the printed order, not box order: 150 stands between 108 and 110, and 151,
    // 152 and 153 are interleaved with 111 to 113.
    return {
        heading(QStringLiteral("2.-  DETERMINACION DEL IMPUESTO A LA RENTA")),
        box(QStringLiteral("Utilidad antes del impuesto"), 100),
        box(QStringLiteral("Pérdida del ejercicio"), 101),
        box(QStringLiteral("(+) Adiciones para determinar la renta imponible"), 103),
        box(QStringLiteral("(-) Deducciones para determinar la renta imponible"), 105),
        box(QStringLiteral("Renta neta del ejercicio"), 106),
        box(QStringLiteral("Pérdida del ejercicio"), 107),
        box(QStringLiteral("(-) Pérdida tributaria compensable de ejercicios anteriores"), 108),
        box(QStringLiteral("Inversión en la Amazonía"), 150),
        box(QStringLiteral("Renta Neta Imponible"), 110),
        box(QStringLiteral("Pérdida tributaria del ejercicio"), 111),
        box(QStringLiteral("Renta Neta Imponible No Reinvertida"), 151),
        box(QStringLiteral("Renta Neta Imponible Reinvertida"), 112),
        box(QStringLiteral("Impuesto a la Renta Correspondiente a la Renta Neta Imponible No "
                           "Reinvertida"),
            152),
        box(QStringLiteral(
                "Impuesto a la Renta Correspondiente a la Renta Neta Imponible Reinvertida"),
            153),
        box(QStringLiteral("Impuesto a la Renta"), 113),
    };
}

QList<Row> credits()
{
    // The two subHeading rows divide the credits into groups and carry no box; the subtotal rows
    // 500 and 504 are ordinary boxes whose caption is their formula text.
    return {
        heading(QStringLiteral("3.-  DETERMINACION DE LA DEUDA TRIBUTARIA-CREDITOS CONTRA EL "
                               "IMPUESTO A LA RENTA")),
        box(QStringLiteral("(-) Saldo del IEAN pagado durante 1999"), 114),
        box(QStringLiteral("SUBTOTAL (Cas. 113 - 114)"), 500),
        subHeading(QStringLiteral("Créditos sin devolución")),
        box(QStringLiteral("(-) Crédito por impuesto a la Renta de fuente extranjera"), 123),
        box(QStringLiteral("(-) Crédito por donaciones"), 124),
        box(QStringLiteral("(-) Crédito por reinversiones"), 136),
        box(QStringLiteral("(-) Otros créditos sin derecho a devolución"), 125),
        box(QStringLiteral("SUBTOTAL (Cas. 500 - (123+124+136+125))"), 504),
        subHeading(QStringLiteral("Créditos con devolución")),
        box(QStringLiteral("(-) Saldo a favor del ejercicio anterior"), 127),
        box(QStringLiteral("(-) Pagos a cuenta mensuales del ejercicio"), 128),
        box(QStringLiteral("(-) Otros créditos con derecho a devolución"), 129),
    };
}

// Boxes 12 and 15 close this block although their numbers lie far below the block's 137 to 180
// range.
QList<Row> taxDebt()
{
    // The balance block prints its captions in pieces around boxes 137 to
    // 139; each box takes the pieces that stand beside it.
    return {
        heading(QStringLiteral("4.- DEUDA TRIBUTARIA")),
        box(QStringLiteral("1.- Devolución  2.- Aplicación contra futuros pagos"), 137),
        box(QStringLiteral("SALDO POR REGULARIZAR A FAVOR DEL CONTRIBUYENTE"), 138),
        box(QStringLiteral("SALDO POR REGULARIZAR A FAVOR DEL FISCO"), 139),
        box(QStringLiteral("(+) Actualización del saldo"), 140),
        box(QStringLiteral("Total Deuda Tributaria (Cas. 139 + 140)"), 505),
        box(QStringLiteral("(-) Saldo a favor del exportador"), 141),
        box(QStringLiteral("(-) Pagos realizados antes de presentar este formulario"), 144),
        box(QStringLiteral("(+) Interés moratorio"), 145),
        box(QStringLiteral("SALDO DE LA DEUDA TRIBUTARIA (Cas. 505 - 141 - 144 + 145)"), 146),
        box(QStringLiteral("IMPORTE A PAGAR"), 180),
        box(QStringLiteral("Número de Cheque"), 12),
        box(QStringLiteral("Banco"), 15),
    };
}

QList<Row> identification()
{
    // Consecutive headings add nothing to the index. The Description row reuses box 812 from the
    // row above it, and Tables skips Description rows, so caption(812) is the Box row's text.
    return {
        heading(QStringLiteral("5.-  IDENTIFICACION")),
        heading(QStringLiteral("DATOS GENERALES")),
        answer(QStringLiteral("Está acogido a la Ley de promoción del sector agrario 26865"), 802),
        box(QStringLiteral("Fecha de Presentación del formulario de acogimiento"), 200),
        answer(QStringLiteral(
                   "Está exonerado totalmente del Impuesto a la Renta por alguna norma legal"),
               803),
        box(QStringLiteral("Base Legal de la Exoneración"), 210),
        box(QStringLiteral("Número de Orden del Formulario"), 220),
        answer(QStringLiteral("Convenio de Estabilidad"), 804),
        box(QStringLiteral("Número de Orden del Formulario 2305"), 224),
        answer(QStringLiteral("Condición de domicilio"), 807),
        answer(QStringLiteral("La presente declaración rectifica o sustituye a otra"), 805),
        heading(QStringLiteral("REGIMEN DE LA AMAZONIA")),
        answer(QStringLiteral("Acogimiento a la Ley de la Amazonía"), 810),
        answer(QStringLiteral("Contribuyente Ubicado en la Amazonía"), 809),
        heading(QStringLiteral("Domicilio Fiscal")),
        answer(QStringLiteral("Domicilio Fiscal ubicado en la Amazonía junto con su "
                              "Administración y Contabilidad"),
               860),
        answer(QStringLiteral("Zona a la que corresponde la ubicación de su domicilio"), 811),
        box(QStringLiteral("Ubicación Geográfica de su Domicilio Fiscal"), 812),
        {RowKind::Description,
         QStringLiteral("Descripción de Ubicación Geográfica de su Domicilio Fiscal"), 812},
        heading(QStringLiteral("Registros Públicos")),
        box(QStringLiteral("Oficina Registral"), 280),
        box(QStringLiteral("Tomo o Ficha"), 281),
        box(QStringLiteral("Folio"), 282),
        box(QStringLiteral("Asiento"), 283),
        heading(QStringLiteral("Activos Fijos")),
        box(QStringLiteral("Monto de Activos Fijos al 31/12/2001 ubicados en la Amazonía"), 223),
    };
}

QList<Row> complementary()
{
    // Both beneficiary rows use this caption and pair box n with n + 3 (231 with 234, 232 with
    // 235), so all four boxes read the same caption.
    const QString beneficiaries = QStringLiteral("RUC principales beneficiarios y Monto invertido");
    // Apellidos and Nombres each appear twice with different boxes (815 and 814 for the
    // accountant, 817 and 818 for the representative), so the same caption names two boxes each
    // time.
    return {
        heading(QStringLiteral("6.-  INFORMACION COMPLEMENTARIA")),
        heading(QStringLiteral("INFORMACION GENERAL")),
        subHeading(QStringLiteral("Datos del Contador")),
        name(QStringLiteral("Apellidos"), 815),
        name(QStringLiteral("Nombres"), 814),
        box(QStringLiteral("Código de zona de la colegiatura o registro"), 209),
        box(QStringLiteral("RUC"), 208),
        box(QStringLiteral("C. P. C.  Nro."), 211),
        box(QStringLiteral("I. C. P.  Nro."), 212),
        heading(QStringLiteral("Datos del Representante Legal")),
        box(QStringLiteral("Tipo de Documento"), 225),
        box(QStringLiteral("Número de Documento"), 226),
        name(QStringLiteral("Apellidos"), 817),
        name(QStringLiteral("Nombres"), 818),
        heading(QStringLiteral("Inversión en la Amazonía")),
        box(QStringLiteral("TOTAL INVERSION"), 230),
        {RowKind::TwoAmounts, beneficiaries, 231, 234},
        {RowKind::TwoAmounts, beneficiaries, 232, 235},
        heading(QStringLiteral("Ingresos Anuales Atribuidos")),
        box(QStringLiteral("Total de ingresos anuales"), 215),
    };
}

// The indexing loop in Tables does not reach this section; its column boxes are indexed
// separately, after the title block.
QList<Row> partners()
{
    // The form's column heads; each names the first box of its column
    // (the names of row 1 are boxes 518 and 519).
    return {
        box(QStringLiteral("Tipo de Socio"), 240),
        box(QStringLiteral("Apellidos y Nombres, Denominación  o Razón Social"), 518),
        box(QStringLiteral("Tipo de Documento"), 245),
        box(QStringLiteral("Número de Documento"), 250),
        box(QStringLiteral("Fecha de nacimiento"), 255),
        box(QStringLiteral("País de Residencia"), 260),
        box(QStringLiteral("% Particip. sobre el capital"), 265),
        box(QStringLiteral("Fecha en que se constituye como socio"), 270),
    };
}

// Constructed only through tables(). sections is keyed by int(Section) and captions by box number.
struct Tables
{
    QHash<int, QList<Row>> sections;
    QHash<int, QString> captions;

    Tables()
    {
        // Every Section enumerator gets an entry here, so rows() finds each of them.
        sections.insert(int(Section::Assets), assets());
        sections.insert(int(Section::Liabilities), liabilities());
        sections.insert(int(Section::Equity), equity());
        sections.insert(int(Section::IncomeStatement), incomeStatement());
        sections.insert(int(Section::TaxDetermination), taxDetermination());
        sections.insert(int(Section::Credits), credits());
        sections.insert(int(Section::TaxDebt), taxDebt());
        sections.insert(int(Section::Identification), identification());
        sections.insert(int(Section::Complementary), complementary());
        sections.insert(int(Section::Partners), partners());

        // note keeps the first caption for a box: box 0 (a heading, or a row without a twin) is
        // dropped, and a later row that names the same box cannot overwrite it.
        const auto note = [this](int n, const QString &text) {
            if (n > 0 && !captions.contains(n))
                captions.insert(n, text);
        };
        // The loop stops at Complementary; the Partners rows name only the first box of each
        // column and are spread out further below.
        for (int s = int(Section::Assets); s <= int(Section::Complementary); ++s) {
            for (const Row &r : std::as_const(sections[s])) {
                // These kinds print no box of their own. Description repeats a box already noted,
                // so skipping it keeps its text out of the index.
                if (r.kind == RowKind::Heading || r.kind == RowKind::SubHeading ||
                    r.kind == RowKind::Description)
                    continue;
                note(r.box, r.caption);
                // For Box, Answer, Name and pair rows, secondBox is 0 and note drops it; for
                // TwoAmounts it indexes the twin.
                note(r.secondBox, r.caption);
            }
        }
        // The title block of sheet 1.
        note(2, QStringLiteral("RUC"));
        // These titles are noted after the blocks, so a block row naming box 2, 801 or 28 would
        // keep its own caption; no block lists them.
        note(801, QStringLiteral("RAZON SOCIAL"));
        note(28, QStringLiteral(" N° DE TELEFONO"));
        // Every box of a partner column takes the column's head; the names
        // run the other way: row 1 is 518/519, row 5 is 510/511.
        for (const Row &r : std::as_const(sections[int(Section::Partners)])) {
            // k runs over the five table rows: column 240 covers 240 to 244, and column 265 covers
            // 265 to 269.
            for (int k = 0; k < 5; ++k) {
                if (r.box == 518) {
                    note(518 - 2 * k, r.caption);
                    note(519 - 2 * k, r.caption);
                } else {
                    note(r.box + k, r.caption);
                }
            }
        }
    }
};

const Tables &tables()
{
    // A function-local static is built on the first call, its initialisation is thread-safe under
    // C++11, and later calls reuse it.
    static const Tables t;
    return t;
}

} // namespace

const QList<Row> &rows(Section section)
{
    // none is returned only for a value with no entry, and since every enumerator is inserted that
    // takes a cast outside the enum. Either way the reference points into static data and stays
    // valid for the program's life.
    static const QList<Row> none;
    const auto &sections = tables().sections;
    const auto it = sections.constFind(int(section));
    return it == sections.constEnd() ? none : *it;
}

QString caption(int box)
{
    // value() gives an empty QString for a box that is not in the index.
    return tables().captions.value(box);
}

QString screenText(const QString &caption)
{
    // simplified also turns tabs and newlines into single blanks.
    return caption.simplified();
}

QString pairWord(const QString &caption)
{
    // Index 37 onward holds the closing word: "Resultado Bruto" padded to 37 and followed by
    // "Utilidad" gives "Utilidad".
    return caption.mid(37).trimmed();
}

QString pairName(const QString &caption)
{
    // On a first row this gives the name without its padding, for example "REI del ejercicio".
    return caption.left(37).trimmed();
}

} // namespace BoxCaptions
