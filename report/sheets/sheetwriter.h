#pragma once

#include <QString>
#include <functional>

class ClaseUtil;
class ReportForm;

// The one way a sheet builder draws: the running positions of a sheet, its
// cells and row kinds, and the amount cell, turned into commands of the
// report form's pImpritext. Every builder of the declaration's sheets (and
// the annex sheets for their plain texts and frames) writes through it.
//
// Geometry, in twips: the printed area spans x 150 to 11000; a row is 270
// high (a column header 540); a row's text stands 50 below its frame top;
// inside a frame a label starts 150 right of the frame's left edge, a box
// number 50, an amount 100. A cell is its text ("pPos") and then its frame
// ("pCuadro"); a row is sent cell by cell from left to right; neighbouring
// frames share (and both draw) an edge.
//
// Running positions: the text line and the frame top (50 above it), signed
// 16-bit values that every row kind advances by 270 once sent (the column
// header by 540). An advance out of the 16-bit range is the overflow error
// of the run. The sheet index travels with every "pPos" and "pCuadro".
//
// Texts are plain at the ordinary size (the form's iTamaLetra, read when the
// command is sent) unless a call gives bold or a literal size.
//
//   SheetWriter w(f, 1);                  // sheet 2: index 1, line 350
//   w.nuevaHoja();
//   w.filaColumnas(QStringLiteral("PATRIMONIO"));
//   w.filaDosMontos(QStringLiteral("Capital"), 344, 444);
//
// A failure (a command the form refuses, an overflow) is thrown and ends the
// run; nothing is caught here.
class SheetWriter
{
  public:
    static constexpr int Left = 150;    // left edge of a full-width row
    static constexpr int Right = 11000; // right edge
    static constexpr int RowHeight = 270;
    static constexpr int HeaderHeight = 540;
    static constexpr int FirstLine = 350; // text line of a sheet's first row (frame 300)
    static constexpr int TextBelowFrame = 50;
    // A size argument that means "the ordinary size" (iTamaLetra); any size
    // of 1 or more is a literal size in points.
    static constexpr int Ordinaria = -1;

    // A writer for sheet index `hoja`, its text line at `linea` and its
    // frame top 50 above it.
    SheetWriter(ReportForm &f, int hoja, int linea = FirstLine);
    // A writer that takes over both running positions of another procedure
    // of the same sheet (sheet 1 hands them from pHoja1 to pHoja1_1).
    SheetWriter(ReportForm &f, int hoja, int linea, int cuadro);

    ReportForm &form() { return m_form; }

    // Running positions and sheet index.
    qint16 linea() const { return m_linea; }
    qint16 cuadro() const { return m_cuadro; }
    qint16 hoja() const { return m_hoja; }
    void setHoja(int hoja);
    // Moves the text line; the frame top follows 50 above it.
    void setLinea(int linea);
    // Both positions grow by `paso` (270 a row; 540 where one block ends
    // and another begins, leaving a blank band).
    void avanza(int paso = RowHeight);

    // Commands.
    void cabecera(int nHojas = 4);
    void nuevaHoja();
    void texto(int x, int y, const QString &text, bool bold = false, int size = Ordinaria);
    void marco(int x1, int y1, int x2, int y2);

    // Cells on the running positions, `alto` high from the frame top.
    // A text at x and its frame x1..x2:
    void celda(int x, const QString &text, int x1, int x2, bool bold = false, int size = Ordinaria,
               int alto = RowHeight);
    // A label 150 right of the frame's left edge.
    void celdaEtiqueta(int x1, int x2, const QString &text, bool bold = false,
                       int size = Ordinaria);
    // The box number as a three-digit text, 50 right of the left edge.
    void celdaCasilla(int x1, int x2, int box);
    // A value 100 right of the left edge (an amount, a code, a date).
    void celdaValor(int x1, int x2, const QString &text);
    // The amount cell of a box, 100 right of the left edge.
    void celdaMonto(int x1, int x2, int box);

    // Row kinds. Each sends its cells and then advances the positions.
    // Heading: the text at 300, the frame across the row (150 to 11000).
    void filaTitulo(const QString &text, bool bold, int size = Ordinaria, int alto = RowHeight);
    // Column header of the two-amount rows (540 high): the block's title at
    // 2600 in 150-6000, "Valor Histórico" at 6400 in 6000-8500, "Valor
    // Ajustado" at 9000 in 8500-11000; then, one line down and without
    // frames, "Al 31 Dic. de 2001" at 6250 and 8750. Advances 540.
    void filaColumnas(const QString &titulo);
    // Label (150-6000), box number (6000-6400), amount cell (6400-8500).
    void filaUnMonto(const QString &label, int box);
    // The one-amount row, then the adjusted box's number (8500-8900) and its
    // amount cell (8900-11000).
    void filaDosMontos(const QString &label, int box, int boxAjustado);
    // Wide row: the label's frame across the row, the box number at 8550
    // (8500-8900) and the value at 9000 (8900-11000), over its right end.
    void filaAncha(const QString &label, int box, const QString &valor);
    // The same with a value worked out once the box number's frame has been
    // sent: a value that fails (a date that is no date) ends the run there,
    // with the label and the box number already drawn.
    void filaAncha(const QString &label, int box, const std::function<QString()> &valor);
    // The wide row with the box's amount cell as its value.
    void filaAnchaMonto(const QString &label, int box);
    // Answer row: the wide row without its box-number cell.
    void filaRespuesta(const QString &label, const QString &valor);
    // Name row: the answer row with its value at 8950.
    void filaNombre(const QString &label, const QString &valor);

    // Texts.
    // A box number as three digits: 12 -> "012".
    static QString numeroCasilla(int box);
    // The amount cell of box `box` of the form's box values.
    QString montoCasilla(int box) const;
    // The amount cell of a box text: formatted "###,###,###,##0;(###,###,
    // ###,##0)" and right-justified by the utility object in 16 characters,
    // 17 when the text's leading number is below zero, so the digits of a
    // negative amount stand under those of a positive one and its ")" one
    // column further right. An empty text, or a stored value that is no
    // number, prints as 16 blanks.
    static QString montoCelda(const QString &boxText, const ClaseUtil &util);

  private:
    qint16 size(int size) const;

    ReportForm &m_form;
    qint16 m_hoja;
    qint16 m_linea;
    qint16 m_cuadro;
};
