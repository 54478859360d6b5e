#include "hoja4.h"

#include "amountformat.h"
#include "boxcaptions.h"
#include "claseutil.h"
#include "dateformat.h"
#include "itemtext.h"
#include "lookups.h"
#include "reportform.h"
#include "sheetblock.h"
#include "sheetwriter.h"

#include <functional>

namespace {

constexpr int Hoja = 3;

using Valor = std::function<QString(ReportForm &)>;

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

// The value of a box's row: the answers, the date of box 200, the
// registration zone and the accountant's names (the report form's copies)
// have rules of their own; every other box prints its text as stored (box
// 223, although an amount, too).
Valor valorDe(int box)
{
    switch (box) {
    case 802:
        return siNo(&ReportForm::sCasilla802);
    case 803:
        return siNo(&ReportForm::sCasilla803);
    case 804:
        return siNo(&ReportForm::sCasilla804);
    case 805: // the rectification, read from the copy of box 005
        return siNo(&ReportForm::sNOrdenR);
    case 807:
        return domicilio();
    case 809:
        return siNoBlanco(&ReportForm::sCasilla809);
    case 810:
        return siNoBlanco(&ReportForm::sCasilla810);
    case 860:
        return siNoBlanco(&ReportForm::sCasilla860);
    case 811:
        return zona();
    case 200:
        return fecha(200);
    case 209:
        return dosDigitos(209);
    case 814:
        return copia(&ReportForm::sCasilla814);
    case 815:
        return copia(&ReportForm::sCasilla815);
    default:
        return casilla(box);
    }
}

// The investment in the Amazon region: its heading stands two rows high over
// the column heads of its total (box 230) and of its beneficiaries.
constexpr int TotalInversion = 230;

// One section of the sheet in the order of the form's caption table: its
// title bold in size 9, its headings bold, its sub-heading plain.
void seccion(SheetWriter &w, BoxCaptions::Section s)
{
    ReportForm &f = w.form();
    const ClaseUtil &util = f.goUtil();
    // Every value cell of the sheet stands right-justified in 16 characters.
    const auto justificado = [&f, &util](const Valor &valor) {
        return [&f, &util, valor] { return util.RellenaIzquierda(valor(f), 16); };
    };

    const QList<BoxCaptions::Row> &filas = BoxCaptions::rows(s);
    for (qsizetype i = 0; i < filas.size(); ++i) {
        const BoxCaptions::Row &fila = filas.at(i);
        switch (fila.kind) {
        case BoxCaptions::RowKind::Heading:
            if (i == 0) {
                w.filaTitulo(fila.caption, true, 9);
            } else if (i + 1 < filas.size() && filas.at(i + 1).box == TotalInversion) {
                w.filaTitulo(fila.caption, true, SheetWriter::Ordinaria, SheetWriter::HeaderHeight);
                sendBlock(w, ColumnasInversion, SheetBlock::Running);
            } else {
                w.filaTitulo(fila.caption, true);
            }
            break;
        case BoxCaptions::RowKind::SubHeading:
            w.filaTitulo(fila.caption, false);
            break;
        case BoxCaptions::RowKind::Answer:
            w.filaRespuesta(fila.caption, justificado(valorDe(fila.box))());
            break;
        case BoxCaptions::RowKind::Name:
            w.filaNombre(fila.caption, justificado(valorDe(fila.box))());
            break;
        case BoxCaptions::RowKind::Description: {
            const QString descripcion = descripcionUbigeo(f);
            w.celdaEtiqueta(SheetWriter::Left, SheetWriter::Right, fila.caption);
            // The description has no frame of its own.
            w.texto(6700, w.linea(), util.RellenaIzquierda(descripcion.left(40), 40));
            w.avanza();
            break;
        }
        case BoxCaptions::RowKind::TwoAmounts:
            // A beneficiary: its RUC (box n) and the amount invested (its
            // second box).
            w.celdaEtiqueta(SheetWriter::Left, 6000, fila.caption);
            w.celdaCasilla(6000, 6400, fila.box);
            w.celdaValor(6400, 8500, util.RellenaIzquierda(f.sValorCasilla(fila.box), 16));
            w.celdaCasilla(8500, 8900, fila.secondBox);
            w.celdaMonto(8900, SheetWriter::Right, fila.secondBox);
            w.avanza();
            break;
        default:
            if (fila.box == TotalInversion) {
                // Nothing between 6000 and 8500 on this line.
                w.celdaEtiqueta(SheetWriter::Left, 6000, fila.caption);
                w.celdaCasilla(8500, 8900, fila.box);
                w.celdaMonto(8900, SheetWriter::Right, fila.box);
                w.avanza();
            } else {
                w.filaAncha(fila.caption, fila.box, justificado(valorDe(fila.box)));
            }
            break;
        }
    }
}

} // namespace

void pHoja4(ReportForm &f)
{
    SheetWriter w(f, Hoja);
    w.nuevaHoja();
    seccion(w, BoxCaptions::Section::Identification);
    seccion(w, BoxCaptions::Section::Complementary);
}
