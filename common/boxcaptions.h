#pragma once

#include <QList>
#include <QString>

// The captions that the printed declaration gives its boxes, in the order
// the sheets print them, so the declaration form and the sheet builders name
// every box alike. Captions are kept exactly as printed: accents, the blank
// runs of the profit/loss pairs and the trailing blanks included.
namespace BoxCaptions {

enum class RowKind
{
    Heading,    // a section or block title (no box)
    SubHeading, // a plain title inside a block (no box)
    Box,        // caption, box number, value
    TwoAmounts, // caption, box n and its twin (n + 100, or n + 3 for the beneficiaries)
    PairFirst,  // first row of a profit/loss pair: name, blanks to 37, closing word
    PairSecond, // second row of a pair: 37 blanks, closing word
    Answer,     // an identification answer: printed without a box number
    Name,       // a name printed without a box number
    Description // a text derived from a box (the location's names), no box number
};

struct Row
{
    RowKind kind;
    QString caption;
    int box = 0;       // 0 for a heading
    int secondBox = 0; // the second box of a two-amount row; 0 otherwise
};

// The blocks of the printed sheets that carry boxes.
enum class Section
{
    Assets,           // sheet 1: ACTIVO, 300-330 with 400-430
    Liabilities,      // sheet 1: PASIVO, 331-342 with 431-442
    Equity,           // sheet 2: PATRIMONIO, 344-358 with 444-458
    IncomeStatement,  // sheet 2: 461-493
    TaxDetermination, // sheet 3, section 2: 100-113 with 150-153
    Credits,          // sheet 3, section 3: 114-129 with 500 and 504
    TaxDebt,          // sheet 3, section 4: 137-146, 505 and 180
    Identification,   // sheet 4, section 5
    Complementary,    // sheet 4, section 6
    Partners          // sheet 5 and the form: the partner table's columns
};

// The rows of a block, in print order. Block titles are included.
const QList<Row> &rows(Section section);

// The caption of a box: the text of the first row that prints it (the
// twin of a two-amount row takes that row's caption). The empty text for a
// box no sheet names.
QString caption(int box);

// A caption for a screen label: blank runs inside it reduced to one blank
// and the blanks at both ends removed ("Resultado Bruto Utilidad").
QString screenText(const QString &caption);

// The closing word of a profit/loss pair row ("Utilidad", "Pérdida",
// "Positivo", "Negativo"): the text from the 38th character, blanks removed;
// and the name before it (empty for a second row).
QString pairWord(const QString &caption);
QString pairName(const QString &caption);

} // namespace BoxCaptions
