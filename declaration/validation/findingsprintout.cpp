/*
 * Turns the findings into PrintCommand values without using a printer. Each finding gets a
 * numbered prefix, lines() breaks it into printed lines, and layout stacks them 270 twips apart
 * from FirstLine. When 40 lines fill a page, endPage frames that page, adds a NewPage command and
 * repeats the header. The count line and the last frame follow the final finding.
 */
#include "findingsprintout.h"

#include <algorithm>

namespace {

// The frame's top edge at 720 lies below the header's second row at 570 and above the first
// finding line at 1000.
constexpr int kFontSize = 8;
constexpr int kFrameTop = 720;

// A number as the printout writes it: one leading blank.
QString number(int n)
{
    // For example, 7 gives " 7", so the prefix " 7. " is 4 characters wide and later lines of that
    // finding are indented by 4 blanks.
    return u' ' + QString::number(n);
}

void header(QList<PrintCommand> &commands, const QDateTime &now)
{
    commands.append(FindingsPrintout::ImprimeTexto(
        400, 300, now.date().toString(QStringLiteral("dd/MM/yyyy")), true, kFontSize));
    commands.append(FindingsPrintout::ImprimeTexto(
        4500, 300, QStringLiteral("INCONSISTENCIAS DETECTADAS "), true, kFontSize));
    commands.append(FindingsPrintout::ImprimeTexto(
        400, 570, now.time().toString(QStringLiteral("HH:mm:ss")), true, kFontSize));
    commands.append(FindingsPrintout::ImprimeTexto(
        3500, 570, QStringLiteral("DECLARACION PAGO ANUAL IMPUESTO A LA RENTA 3RA. CAT. 2001"),
        true, kFontSize));
}

} // namespace

PrintCommand FindingsPrintout::ImprimeTexto(int x, int y, const QString &text, bool bold, int size)
{
    PrintCommand c;
    c.kind = PrintCommand::Kind::Text;
    c.x = x;
    c.y = y;
    c.text = text;
    c.bold = bold;
    c.size = size;
    return c;
}

QList<PrintCommand> FindingsPrintout::DibujaRecuadro(int left, int top, int right, int bottom)
{
    const auto line = [](int x, int y, int x2, int y2) {
        PrintCommand c;
        c.kind = PrintCommand::Kind::Line;
        c.x = x;
        c.y = y;
        c.x2 = x2;
        c.y2 = y2;
        return c;
    };
    return {line(left, top, left, bottom), line(right, top, right, bottom),
            line(left, top, right, top), line(left, bottom, right, bottom)};
}

// A worked case: a 150-character text with prefix width 4 is first cut at the last blank within 98
// characters. Its next lines are indented by 4 blanks and hold at most 94 more characters each.
QStringList FindingsPrintout::lines(const QString &numbered, int numberWidth)
{
    QStringList result;
    QString rest = numbered;
    QString indent;
    int room = LineChars;
    // The first line may not break inside the number.
    int firstBreak = numberWidth;
    while (rest.size() > room) {
        // The search goes back from index room itself, so a blank just past the line still allows
        // a full line. With no blank at all, cut is -1 and the hard cut below is taken.
        int cut = int(rest.lastIndexOf(u' ', room));
        // Blanks before the break are dropped, but on the first line never back into the number
        // prefix.
        while (cut > firstBreak && rest.at(cut - 1) == u' ')
            --cut;
        // No blank beyond the number, or the only blanks are in the prefix: the word is cut at
        // exactly room characters.
        if (cut <= firstBreak) {
            result.append(indent + rest.left(room));
            rest = rest.mid(room);
        } else {
            result.append(indent + rest.left(cut));
            int next = cut;
            while (next < rest.size() && rest.at(next) == u' ')
                ++next;
            rest = rest.mid(next);
        }
        indent = QString(numberWidth, u' ');
        // The max keeps room at least 1 when the number is as wide as a line, so each pass
        // consumes text and the loop ends.
        room = std::max(1, LineChars - numberWidth);
        firstBreak = 0;
    }
    // An empty finding still yields one line holding its indent. A text used up exactly at a break
    // adds no empty line.
    if (!rest.isEmpty() || result.isEmpty())
        result.append(indent + rest);
    return result;
}

QList<PrintCommand> FindingsPrintout::layout(const QStringList &findings, const QDateTime &now)
{
    QList<PrintCommand> commands;
    header(commands, now);
    // Lines already placed on the current page; it also gives the y of the next line.
    int onPage = 0;
    // A page ends framed down to the line below its last line.
    const auto endPage = [&commands, &onPage, &now] {
        commands.append(
            DibujaRecuadro(FrameLeft, kFrameTop, FrameRight, FirstLine + LineStep * onPage));
        PrintCommand newPage;
        newPage.kind = PrintCommand::Kind::NewPage;
        commands.append(newPage);
        header(commands, now);
        onPage = 0;
    };
    for (int n = 1; n <= findings.size(); ++n) {
        const QString prefix = number(n) + QStringLiteral(". ");
        const QStringList printed = lines(prefix + findings.at(n - 1), int(prefix.size()));
        // A finding that does not fit on what is left of the page begins the
        // next one; one longer than a whole page runs on across pages.
        if (onPage > 0 && onPage + printed.size() > LinesPerPage)
            endPage();
        for (const QString &line : printed) {
            commands.append(
                ImprimeTexto(TextLeft, FirstLine + LineStep * onPage, line, false, kFontSize));
            if (++onPage == LinesPerPage)
                endPage();
        }
    }
    // The count goes on the next free line, and the frame below reaches one line further to
    // enclose it. With exactly 40 one-line findings, the page has already ended, so the count
    // stands alone at y 1000 on page 2, framed down to 1270.
    commands.append(ImprimeTexto(500, FirstLine + LineStep * onPage,
                                 QStringLiteral(" Inconsistencias Detectadas : ") +
                                     number(int(findings.size())),
                                 false, kFontSize));
    commands.append(
        DibujaRecuadro(FrameLeft, kFrameTop, FrameRight, FirstLine + LineStep * (onPage + 1)));
    return commands;
}

QString FindingsPrintout::savedMessage(const QString &file)
{
    return QStringLiteral("La impresión de las Inconsistencias ha sido finalizada y guardada en ") +
           file + u'.';
}

QString FindingsPrintout::failureMessage(int number, const QString &description)
{
    switch (number) {
    case 380:
        return QStringLiteral("No Existe Información a Imprimir.Verifique.");
    case 482:
        return QStringLiteral("No existe una impresora seleccionada.Verifique.");
    case 20545:
        return QStringLiteral("La Impresión ha sido Cancelada.");
    // For example, 57 with "denied" gives "Error Técnico : ( 57) denied".
    default:
        return QStringLiteral("Error Técnico : (") + u' ' + QString::number(number) +
               QStringLiteral(") ") + description;
    }
}
