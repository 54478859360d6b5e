#include "hoja4.h"

#include "amountformat.h"
#include "claseutil.h"
#include "dateformat.h"
#include "itemtext.h"
#include "lookups.h"
#include "reportform.h"
#include "sheetblock.h"
#include "sheetwriter.h"

#include <functional>
#include <vector>

namespace {

constexpr int Hoja = 3;

enum class Tipo
{
    Titulo,            // bold, size 9
    Encabezado,        // bold heading across the row
    EncabezadoLlano,   // plain heading across the row
    EncabezadoDoble,   // bold heading whose frame is two rows high
    Respuesta,         // label and value (no box number)
    Ancha,             // label, box number and value
    Descripcion,       // label and the place names of the fiscal domicile
    Nombre,            // label and a name at 8950
    ColumnasInversion, // "RUC" and "MONTO" over the beneficiaries
    TotalInversion,    // label in 150-6000, box 230 and its amount cell
    Beneficiario,      // RUC of box n and the amount cell of box n + 3
};

using Valor = std::function<QString(ReportForm &)>;

struct Fila
{
    Tipo tipo;
    QString etiqueta;
    int casilla = 0;
    Valor valor = {};
};

// "SI" only for exactly "1"; an unanswered question reads "NO".
Valor siNo(QString ReportForm::*copia)
{
    return [copia](ReportForm &f) {
        return f.*copia == u"1" ? QStringLiteral("SI") : QStringLiteral("NO");
    };
}

// A question of the Amazon regime left unanswered prints a blank.
Valor siNoBlanco(QString ReportForm::*copia)
{
    return [copia](ReportForm &f) {
        const QString &v = f.*copia;
        if (v.isEmpty())
            return QStringLiteral(" ");
        return v == u"1" ? QStringLiteral("SI") : QStringLiteral("NO");
    };
}

Valor domicilio()
{
    return [](ReportForm &f) {
        return f.sCasilla807 == u"1" ? QStringLiteral("DOMICILIADO")
                                     : QStringLiteral("NO DOMICILIADO");
    };
}

Valor zona()
{
    return [](ReportForm &f) {
        if (f.sCasilla811.isEmpty())
            return QStringLiteral(" ");
        return f.sCasilla811 == u"0" ? QStringLiteral("ZONA 1") : QStringLiteral("ZONA 2");
    };
}

// The box's text as stored: no number or date format, not trimmed.
Valor casilla(int n)
{
    return [n](ReportForm &f) { return f.sValorCasilla(n); };
}

Valor copia(QString ReportForm::*c)
{
    return [c](ReportForm &f) { return f.*c; };
}

// Box 200, "yyyymmdd", as "dd/mm/yyyy". A text that is no date ends the run.
Valor fecha(int n)
{
    return [n](ReportForm &f) {
        const QString stored = f.sValorCasilla(n);
        bool ok = false;
        const QString text = FormatoFecha(stored, &ok);
        if (!ok) {
            throw ReportError::of(
                ReportError::TypeMismatch,
                QStringLiteral("casilla %1: \"%2\"").arg(SheetWriter::numeroCasilla(n), stored));
        }
        return text;
    };
}

// Box 209, the accountant's registration zone, with at least two digits.
Valor dosDigitos(int n)
{
    return [n](ReportForm &f) {
        return AmountFormat::formatText(f.sValorCasilla(n), QStringLiteral("0#"));
    };
}

QString nombre(Session &s, QString (*lookup)(Session &, const QString &, DbError *),
               const QString &ubigeo)
{
    DbError error;
    const QString name = lookup(s, ubigeo, &error);
    if (error.isError())
        throw ReportError::fromDb(error);
    return name;
}

// The fiscal domicile's department, province (its first 25 characters) and
// district, " - " between them; empty when box 812 holds no code. The three
// names are looked up in every run, province first.
QString descripcionUbigeo(ReportForm &f)
{
    const QString ubigeo = f.sValorCasilla(812);
    Session &s = f.session();
    const QString provincia = nombre(s, NombreProvincia, ubigeo);
    const QString departamento = nombre(s, NombreDepartamento, ubigeo);
    const QString distrito = nombre(s, NombreDistrito, ubigeo);
    if (ItemText::trim(ubigeo).isEmpty())
        return {};
    return ItemText::trim(departamento) + QStringLiteral(" - ") +
           ItemText::trim(provincia.left(25)) + QStringLiteral(" - ") + ItemText::trim(distrito);
}

// "RUC" and "MONTO" over the beneficiaries, framed inside the lower half of
// the heading's frame.
constexpr SheetCommand ColumnasInversion[] = {
    SheetCommand::text(7000, 0, u"RUC"),
    SheetCommand::frame(6000, 0, 8500, 270),
    SheetCommand::text(9500, 0, u"MONTO"),
    SheetCommand::frame(8500, 0, 11000, 270),
    SheetCommand::step(),
};

std::vector<Fila> filas()
{
    const QString beneficiarios = QStringLiteral("RUC principales beneficiarios y Monto invertido");
    return {
        // Section 5: identification.
        {Tipo::Titulo, QStringLiteral("5.-  IDENTIFICACION")},
        {Tipo::Encabezado, QStringLiteral("DATOS GENERALES")},
        {Tipo::Respuesta,
         QStringLiteral("Está acogido a la Ley de promoción del sector agrario 26865"), 0,
         siNo(&ReportForm::sCasilla802)},
        {Tipo::Ancha, QStringLiteral("Fecha de Presentación del formulario de acogimiento"), 200,
         fecha(200)},
        {Tipo::Respuesta,
         QStringLiteral("Está exonerado totalmente del Impuesto a la Renta por alguna norma legal"),
         0, siNo(&ReportForm::sCasilla803)},
        {Tipo::Ancha, QStringLiteral("Base Legal de la Exoneración"), 210, casilla(210)},
        {Tipo::Ancha, QStringLiteral("Número de Orden del Formulario"), 220, casilla(220)},
        {Tipo::Respuesta, QStringLiteral("Convenio de Estabilidad"), 0,
         siNo(&ReportForm::sCasilla804)},
        {Tipo::Ancha, QStringLiteral("Número de Orden del Formulario 2305"), 224, casilla(224)},
        {Tipo::Respuesta, QStringLiteral("Condición de domicilio"), 0, domicilio()},
        {Tipo::Respuesta, QStringLiteral("La presente declaración rectifica o sustituye a otra"), 0,
         siNo(&ReportForm::sNOrdenR)},
        {Tipo::Encabezado, QStringLiteral("REGIMEN DE LA AMAZONIA")},
        {Tipo::Respuesta, QStringLiteral("Acogimiento a la Ley de la Amazonía"), 0,
         siNoBlanco(&ReportForm::sCasilla810)},
        {Tipo::Respuesta, QStringLiteral("Contribuyente Ubicado en la Amazonía"), 0,
         siNoBlanco(&ReportForm::sCasilla809)},
        {Tipo::Encabezado, QStringLiteral("Domicilio Fiscal")},
        {Tipo::Respuesta,
         QStringLiteral("Domicilio Fiscal ubicado en la Amazonía junto con su Administración y "
                        "Contabilidad"),
         0, siNoBlanco(&ReportForm::sCasilla860)},
        {Tipo::Respuesta, QStringLiteral("Zona a la que corresponde la ubicación de su domicilio"),
         0, zona()},
        {Tipo::Ancha, QStringLiteral("Ubicación Geográfica de su Domicilio Fiscal"), 812,
         casilla(812)},
        {Tipo::Descripcion,
         QStringLiteral("Descripción de Ubicación Geográfica de su Domicilio Fiscal")},
        {Tipo::Encabezado, QStringLiteral("Registros Públicos")},
        {Tipo::Ancha, QStringLiteral("Oficina Registral"), 280, casilla(280)},
        {Tipo::Ancha, QStringLiteral("Tomo o Ficha"), 281, casilla(281)},
        {Tipo::Ancha, QStringLiteral("Folio"), 282, casilla(282)},
        {Tipo::Ancha, QStringLiteral("Asiento"), 283, casilla(283)},
        {Tipo::Encabezado, QStringLiteral("Activos Fijos")},
        // An amount, printed as stored all the same.
        {Tipo::Ancha,
         QStringLiteral("Monto de Activos Fijos al 31/12/2001 ubicados en la Amazonía"), 223,
         casilla(223)},

        // Section 6: complementary information.
        {Tipo::Titulo, QStringLiteral("6.-  INFORMACION COMPLEMENTARIA")},
        {Tipo::Encabezado, QStringLiteral("INFORMACION GENERAL")},
        {Tipo::EncabezadoLlano, QStringLiteral("Datos del Contador")},
        {Tipo::Nombre, QStringLiteral("Apellidos"), 815, copia(&ReportForm::sCasilla815)},
        {Tipo::Nombre, QStringLiteral("Nombres"), 814, copia(&ReportForm::sCasilla814)},
        {Tipo::Ancha, QStringLiteral("Código de zona de la colegiatura o registro"), 209,
         dosDigitos(209)},
        {Tipo::Ancha, QStringLiteral("RUC"), 208, casilla(208)},
        {Tipo::Ancha, QStringLiteral("C. P. C.  Nro."), 211, casilla(211)},
        {Tipo::Ancha, QStringLiteral("I. C. P.  Nro."), 212, casilla(212)},
        {Tipo::Encabezado, QStringLiteral("Datos del Representante Legal")},
        {Tipo::Ancha, QStringLiteral("Tipo de Documento"), 225, casilla(225)},
        {Tipo::Ancha, QStringLiteral("Número de Documento"), 226, casilla(226)},
        {Tipo::Nombre, QStringLiteral("Apellidos"), 817, casilla(817)},
        {Tipo::Nombre, QStringLiteral("Nombres"), 818, casilla(818)},
        {Tipo::EncabezadoDoble, QStringLiteral("Inversión en la Amazonía")},
        {Tipo::ColumnasInversion, {}},
        {Tipo::TotalInversion, QStringLiteral("TOTAL INVERSION"), 230},
        {Tipo::Beneficiario, beneficiarios, 231},
        {Tipo::Beneficiario, beneficiarios, 232},
        {Tipo::Encabezado, QStringLiteral("Ingresos Anuales Atribuidos")},
        {Tipo::Ancha, QStringLiteral("Total de ingresos anuales"), 215, casilla(215)},
    };
}

} // namespace

void pHoja4(ReportForm &f)
{
    const ClaseUtil &util = f.goUtil();
    // Every value cell of the sheet stands right-justified in 16 characters.
    const auto justificado = [&](const Valor &valor) {
        return [&f, &util, &valor] { return util.RellenaIzquierda(valor(f), 16); };
    };

    SheetWriter w(f, Hoja);
    w.nuevaHoja();
    for (const Fila &fila : filas()) {
        switch (fila.tipo) {
        case Tipo::Titulo:
            w.filaTitulo(fila.etiqueta, true, 9);
            break;
        case Tipo::Encabezado:
            w.filaTitulo(fila.etiqueta, true);
            break;
        case Tipo::EncabezadoLlano:
            w.filaTitulo(fila.etiqueta, false);
            break;
        case Tipo::EncabezadoDoble:
            w.filaTitulo(fila.etiqueta, true, SheetWriter::Ordinaria, SheetWriter::HeaderHeight);
            break;
        case Tipo::Respuesta:
            w.filaRespuesta(fila.etiqueta, justificado(fila.valor)());
            break;
        case Tipo::Ancha:
            w.filaAncha(fila.etiqueta, fila.casilla, justificado(fila.valor));
            break;
        case Tipo::Descripcion: {
            const QString descripcion = descripcionUbigeo(f);
            w.celdaEtiqueta(SheetWriter::Left, SheetWriter::Right, fila.etiqueta);
            // The description has no frame of its own.
            w.texto(6700, w.linea(), util.RellenaIzquierda(descripcion.left(40), 40));
            w.avanza();
            break;
        }
        case Tipo::Nombre:
            w.filaNombre(fila.etiqueta, justificado(fila.valor)());
            break;
        case Tipo::ColumnasInversion:
            sendBlock(w, ColumnasInversion, SheetBlock::Running);
            break;
        case Tipo::TotalInversion:
            // Nothing between 6000 and 8500 on this line.
            w.celdaEtiqueta(SheetWriter::Left, 6000, fila.etiqueta);
            w.celdaCasilla(8500, 8900, fila.casilla);
            w.celdaMonto(8900, SheetWriter::Right, fila.casilla);
            w.avanza();
            break;
        case Tipo::Beneficiario:
            w.celdaEtiqueta(SheetWriter::Left, 6000, fila.etiqueta);
            w.celdaCasilla(6000, 6400, fila.casilla);
            w.celdaValor(6400, 8500, util.RellenaIzquierda(f.sValorCasilla(fila.casilla), 16));
            w.celdaCasilla(8500, 8900, fila.casilla + 3);
            w.celdaMonto(8900, SheetWriter::Right, fila.casilla + 3);
            w.avanza();
            break;
        }
    }
}
