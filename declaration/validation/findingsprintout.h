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
// them. Pages hold 40 findings; each page repeats the header and frames its
// own findings, and the count line follows the last finding on the last
// page.
class FindingsPrintout
{
  public:
    static constexpr int FindingsPerPage = 40;
    static constexpr int LineStep = 270;
    static constexpr int FirstLine = 1000;
    static inline const QString FontName = QStringLiteral("Courier new");

    // The commands that print `findings` at the moment `now`.
    static QList<PrintCommand> layout(const QStringList &findings, const QDateTime &now);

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
};
