#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// One drawing command of the findings printout, in twips from the top left
// corner of the page: a text whose top left corner stands at (x, y), a line
// from (x, y) to (x2, y2), or the start of a new page. Every text is
// "Courier new" at the given size in points.
struct PrintCommand
{
    enum class Kind
    {
        Text,
        Line,
        NewPage
    };
    Kind kind = Kind::Text;
    int x = 0;
    int y = 0;
    int x2 = 0;
    int y2 = 0;
    QString text;
    bool bold = false;
    int size = 0;

    friend bool operator==(const PrintCommand &, const PrintCommand &) = default;
};

// The printout of the findings file (ImprimeInconsistencias): a bold header
// with the date, the time and the titles, then the findings numbered from
// 1, 270 twips apart, the count line below the last one and a frame around
// them. A finding too long for the frame goes on over the following lines,
// indented under its text, so none of it is lost. Pages hold 40 lines;
// each page repeats the header and frames its own lines, and the count
// line follows the last finding on the last page.
class FindingsPrintout
{
  public:
    static constexpr int LinesPerPage = 40;
    // Findings of one line each: a page holds 40 of them.
    static constexpr int FindingsPerPage = LinesPerPage;
    static constexpr int LineStep = 270;
    static constexpr int FirstLine = 1000;
    static constexpr int TextLeft = 400;
    static constexpr int FrameLeft = 300;
    static constexpr int FrameRight = 10000;
    // A character of the 8-point monospaced face is 0.6 of its size wide:
    // 4.8 points, 96 twips. A line holds what fits from the text's left
    // edge to 100 twips short of the frame, as the frame stands 100 twips
    // left of the text.
    static constexpr int CharWidth = 96;
    static constexpr int LineChars = (FrameRight - 100 - TextLeft) / CharWidth; // 98
    static inline const QString FontName = QStringLiteral("Courier new");

    // The commands that print `findings` at the moment `now`.
    static QList<PrintCommand> layout(const QStringList &findings, const QDateTime &now);
    // The printed lines of one numbered finding (" 12. text"): as long as it
    // fits, one line; else broken at blanks (a word longer than a line is
    // cut), the following lines indented by blanks as wide as the number,
    // so the text stands in one column. The blanks where a line breaks are
    // not printed.
    static QStringList lines(const QString &numbered, int numberWidth);

    // Prints a text at (x, y) in "Courier new", bold or not, at `size`.
    static PrintCommand ImprimeTexto(int x, int y, const QString &text, bool bold, int size);
    // The four sides of a rectangle: left, right, top, bottom.
    static QList<PrintCommand> DibujaRecuadro(int left, int top, int right, int bottom);

    // What the user is told when the printout fails, by error number: 380
    // nothing to print (the findings file cannot be found), 482 a printer
    // error, 20545 the job was cancelled; any other number is a technical
    // error with its description. Titled "Impresión".
    static QString failureMessage(int number, const QString &description);
    static inline const QString FailureTitle = QStringLiteral("Impresión");
    // What the user is told when the printout went into a file rather than
    // to a printer: where it is, by its whole path
    // ("/home/zel/RPT/Inconsistencias-...pdf"). Titled "Impresión" too.
    static QString savedMessage(const QString &file);
};
