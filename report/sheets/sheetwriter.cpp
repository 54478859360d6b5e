/*
 * Turns rows and cells into the report form's pImpritext commands. texto and marco build each
 * "pPos" and "pCuadro" argument list with the sheet index last. celda pairs a text on the running
 * line with a frame drawn down from the running frame top. Each row kind lays out its cells from
 * left to right and then calls avanza. Positions pass through ReportValue so they stay 16-bit, and
 * montoCelda formats box texts through AmountFormat and pads them with the form's utility object.
 */
#include "sheetwriter.h"

#include "amountformat.h"
#include "claseutil.h"
#include "reportform.h"
#include "reportvalue.h"

namespace {

// The first argument of every text and frame command.
const QString Pos = QStringLiteral("pPos");
const QString Cuadro = QStringLiteral("pCuadro");

// Where the two-amount rows' cells stand.
constexpr int LabelRight = 6000;
// Column edges of the two-amount rows: label 150-6000, box 6000-6400, amount 6400-8500, adjusted
// box 8500-8900, adjusted amount 8900-11000.
constexpr int BoxRight = 6400;
constexpr int AmountRight = 8500;
constexpr int AdjustedBoxRight = 8900;

} // namespace

SheetWriter::SheetWriter(ReportForm &f, int hoja, int linea)
    : SheetWriter(f, hoja, linea, linea - TextBelowFrame)
{}

// Here the frame top is taken as given and need not be 50 above the line; all three values are
// stored as qint16 through ReportValue::toInteger.
SheetWriter::SheetWriter(ReportForm &f, int hoja, int linea, int cuadro)
    : m_form(f), m_hoja(ReportValue::toInteger(hoja)), m_linea(ReportValue::toInteger(linea)),
      m_cuadro(ReportValue::toInteger(cuadro))
{}

void SheetWriter::setHoja(int hoja)
{
    m_hoja = ReportValue::toInteger(hoja);
}

void SheetWriter::setLinea(int linea)
{
    m_linea = ReportValue::toInteger(linea);
    // The frame top is recomputed from the new line, so any other offset a four-argument writer
    // carried is dropped.
    m_cuadro = ReportValue::add(m_linea, -TextBelowFrame);
}

void SheetWriter::avanza(int paso)
{
    m_linea = ReportValue::add(m_linea, paso);
    m_cuadro = ReportValue::add(m_cuadro, paso);
}

qint16 SheetWriter::size(int size) const
{
    // Ordinaria (-1) reads iTamaLetra each time a text is sent, so a change to the form's size
    // applies to every later text; any other value is passed on as a literal size.
    return size == Ordinaria ? m_form.iTamaLetra : ReportValue::toInteger(size);
}

void SheetWriter::cabecera(int nHojas)
{
    m_form.pImpritext({QStringLiteral("Cabecera"), nHojas});
}

void SheetWriter::nuevaHoja()
{
    m_form.pImpritext({QStringLiteral("pNuevaHoja")});
}

void SheetWriter::texto(int x, int y, const QString &text, bool bold, int sizeArg)
{
    // Argument order: command name, x, y, text, bold, size, then the sheet index.
    m_form.pImpritext({Pos, x, y, text, bold, size(sizeArg), m_hoja});
}

void SheetWriter::marco(int x1, int y1, int x2, int y2)
{
    m_form.pImpritext({Cuadro, x1, y1, x2, y2, m_hoja});
}

void SheetWriter::celda(int x, const QString &text, int x1, int x2, bool bold, int sizeArg,
                        int alto)
{
    texto(x, m_linea, text, bold, sizeArg);
    marco(x1, m_cuadro, x2, ReportValue::add(m_cuadro, alto));
}

void SheetWriter::celdaEtiqueta(int x1, int x2, const QString &text, bool bold, int sizeArg)
{
    celda(x1 + 150, text, x1, x2, bold, sizeArg);
}

void SheetWriter::celdaCasilla(int x1, int x2, int box)
{
    celda(x1 + 50, numeroCasilla(box), x1, x2);
}

void SheetWriter::celdaValor(int x1, int x2, const QString &text)
{
    celda(x1 + 100, text, x1, x2);
}

void SheetWriter::celdaMonto(int x1, int x2, int box)
{
    celdaValor(x1, x2, montoCasilla(box));
}

void SheetWriter::filaTitulo(const QString &text, bool bold, int sizeArg, int alto)
{
    celda(Left + 150, text, Left, Right, bold, sizeArg, alto);
    avanza();
}

void SheetWriter::filaColumnas(const QString &titulo)
{
    // The header fills one 540 band: the framed titles sit on the first line and the dates one row
    // lower, and the two avanza calls of 270 add up to the frame height.
    celda(2600, titulo, Left, LabelRight, false, Ordinaria, HeaderHeight);
    celda(6400, QStringLiteral("Valor Histórico"), LabelRight, AmountRight, false, Ordinaria,
          HeaderHeight);
    celda(9000, QStringLiteral("Valor Ajustado"), AmountRight, Right, false, Ordinaria,
          HeaderHeight);
    avanza();
    texto(6250, m_linea, QStringLiteral("Al 31 Dic. de 2001"));
    texto(8750, m_linea, QStringLiteral("Al 31 Dic. de 2001"));
    avanza();
}

void SheetWriter::filaUnMonto(const QString &label, int box)
{
    celdaEtiqueta(Left, LabelRight, label);
    celdaCasilla(LabelRight, BoxRight, box);
    celdaMonto(BoxRight, AmountRight, box);
    avanza();
}

void SheetWriter::filaDosMontos(const QString &label, int box, int boxAjustado)
{
    celdaEtiqueta(Left, LabelRight, label);
    celdaCasilla(LabelRight, BoxRight, box);
    celdaMonto(BoxRight, AmountRight, box);
    celdaCasilla(AmountRight, AdjustedBoxRight, boxAjustado);
    celdaMonto(AdjustedBoxRight, Right, boxAjustado);
    avanza();
}

void SheetWriter::filaAncha(const QString &label, int box, const QString &valor)
{
    // The lambda holds valor by reference; this is sound because it is called before this call
    // returns.
    filaAncha(label, box, [&valor] { return valor; });
}

void SheetWriter::filaAncha(const QString &label, int box, const std::function<QString()> &valor)
{
    celdaEtiqueta(Left, Right, label);
    celdaCasilla(AmountRight, AdjustedBoxRight, box);
    // valor() runs only after the label and box-number cells have been sent.
    celdaValor(AdjustedBoxRight, Right, valor());
    avanza();
}

void SheetWriter::filaAnchaMonto(const QString &label, int box)
{
    // montoCasilla runs before any cell of the row is sent.
    filaAncha(label, box, montoCasilla(box));
}

void SheetWriter::filaRespuesta(const QString &label, const QString &valor)
{
    celdaEtiqueta(Left, Right, label);
    celdaValor(AdjustedBoxRight, Right, valor);
    avanza();
}

void SheetWriter::filaNombre(const QString &label, const QString &valor)
{
    celdaEtiqueta(Left, Right, label);
    // The value starts 50 right of the frame's edge instead of the 100 that celdaValor uses.
    celda(AdjustedBoxRight + 50, valor, AdjustedBoxRight, Right);
    avanza();
}

QString SheetWriter::numeroCasilla(int box)
{
    // The number is zero-padded to width 3: 12 gives "012" and 5 gives "005"; a number with four
    // or more digits prints in full.
    return QStringLiteral("%1").arg(box, 3, 10, QLatin1Char('0'));
}

QString SheetWriter::montoCasilla(int box) const
{
    return montoCelda(m_form.sValorCasilla(box), m_form.goUtil());
}

QString SheetWriter::montoCelda(const QString &boxText, const ClaseUtil &util)
{
    // A stored value that is no number (hand-edited data) prints as an
    // empty cell rather than as the raw text in an amount column.
    if (!AmountFormat::parseNumber(boxText))
        return util.RellenaIzquierda(QString(), 16);
    const QString formatted = AmountFormat::formatText(boxText, AmountFormat::Signed);
    // plainValue reads the number again; a value below zero widens the cell from 16 to 17
    // characters.
    const int width = AmountFormat::plainValue(boxText) < 0 ? 17 : 16;
    return util.RellenaIzquierda(formatted, width);
}
