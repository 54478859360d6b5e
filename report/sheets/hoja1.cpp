#include "hoja1.h"

#include "reportform.h"
#include "sheetblock.h"
#include "sheetwriter.h"

namespace {

using C = SheetCommand;

// The title block at its fixed place: the agency and form number on the
// left, the title above the RUC and name rows, the copy's addressee and the
// telephone on the right. Its sizes are its own, except where a text
// follows the ordinary size of the report.
constexpr SheetCommand Titulo[] = {
    C::text(300, 350, u"KESTA", true, 16),
    C::text(300, 750, u"DECLARACION", false, 8),
    C::text(550, 1100, u"PAGO", false, 8),
    C::text(550, 1330, u"935", true, 12),
    C::frame(150, 300, 1700, 1640),
    C::text(3000, 400, u"DECLARACION PAGO ANUAL IMPUESTO A LA RENTA", true, 9),
    C::text(4100, 600, u"TERCERA CATEGORIA", true, 11),
    C::text(4300, 850, u"Ejercicio gravable 2001", false, 7),
    C::frame(1700, 300, 8500, 1100),
    C::text(1750, 1170, u"RUC"),
    C::field(3500, 1170, &ReportForm::sRuc, 0, true),
    C::frame(1700, 1100, 3400, 1370),
    C::frame(3400, 1100, 8500, 1370),
    C::text(1750, 1450, u"RAZON SOCIAL"),
    C::field(3500, 1450, &ReportForm::sRaSoc, 0, true),
    C::frame(1700, 1370, 3400, 1640),
    C::frame(3400, 1370, 8500, 1640),
    C::text(9000, 400, u"Copia para el"),
    C::text(9000, 700, u"Contribuyente", false, 9),
    C::frame(8500, 300, 11000, 1100),
    C::frame(8500, 1100, 11000, 1640),
    C::text(8700, 1170, u" N° DE TELEFONO"),
    C::field(9000, 1450, &ReportForm::sTelefono),
    C::frame(8500, 1100, 11000, 1370),
};

// A sent copy's control and order numbers, on the running line: each frame
// encloses a label and its number, right-justified in 10 characters.
constexpr SheetCommand CopiaEnviada[] = {
    C::text(300, 0, u"Nro. Control:"),
    C::frame(150, 0, 2800, 270),
    C::field(1600, 0, &ReportForm::sControl, 10),
    C::text(8700, 0, u"Nro. Orden:"),
    C::field(9800, 0, &ReportForm::sNumOrden, 10),
    C::frame(8500, 0, 11000, 270),
};

// Where the running part of the sheet starts: the sent copy's line.
constexpr int PrimeraLinea = 2000;

} // namespace

void pHoja1(ReportForm &f)
{
    SheetWriter w(f, 0, PrimeraLinea);
    // The report's first command: it opens the spool file when printing.
    // The 4 is the header's fixed sheet count, not a count of what follows.
    w.cabecera(4);
    sendBlock(w, Titulo, SheetBlock::Fixed);
    if (f.bHistorico)
        sendBlock(w, CopiaEnviada, SheetBlock::Running);
    // With or without the copy's line the statements start at one place.
    w.avanza(2 * SheetWriter::RowHeight);
    w.filaTitulo(QStringLiteral("1.-  ESTADOS FINANCIEROS"), true, 9);
    w.filaTitulo(QStringLiteral("I.-Balance General Ajustado "), false);
    sendBalanceRows(w, BoxCaptions::rows(BoxCaptions::Section::Assets));
    // A blank band of one row between the assets and the liabilities.
    w.avanza();
    pHoja1_1(f, w.linea(), w.cuadro());
}

void pHoja1_1(ReportForm &f, qint16 xLinea, qint16 xCuadro)
{
    SheetWriter w(f, 0, xLinea, xCuadro);
    sendBalanceRows(w, BoxCaptions::rows(BoxCaptions::Section::Liabilities));
}
