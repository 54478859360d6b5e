#include "conceptannexes.h"

#include "amountformat.h"
#include "claseutil.h"
#include "printedconcepts.h"
#include "reporterror.h"
#include "reportform.h"
#include "reportvalue.h"
#include "session.h"
#include "sheetwriter.h"

#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

namespace {

const QString EntryPattern = QStringLiteral("#,###,###,##0");

// Where the rows of the annexes stand, in twips.
constexpr int LabelX = 300;
constexpr int Amount2000X = 6900;
constexpr int Amount2001X = 9000;
constexpr int Column2000Left = 6800;
constexpr int Column2001Left = 8900;
constexpr int Line = 270;
constexpr int MinRowHeight = 540;
constexpr int TitleSize = 9;
constexpr int CellWidth = 16;
// Additions 1 to 19 fill the first sheet; 20 to 26 open the second.
constexpr int AdditionsOnFirstSheet = 19;

// Rows in the order they were stored, so that of two rows for one box the
// later one is the one shown.
const QString DetSql = QStringLiteral(
    "SELECT CAST(Casilla AS INTEGER), i_valor FROM DET WHERE DOC_ID_D = ? AND TIP_DOC_D = 6"
    " AND PERIODO = ? AND FORMULARIO = ? AND CAST(Casilla AS INTEGER) BETWEEN ? AND ?"
    " ORDER BY rowid");
const QString HdetSql = QStringLiteral(
    "SELECT CAST(Casilla AS INTEGER), i_valor FROM HDET WHERE DOC_ID_D = ? AND TIP_DOC_D = 6"
    " AND PERIODO = ? AND FORMULARIO = ? AND CORREL = ? AND CAST(Casilla AS INTEGER)"
    " BETWEEN ? AND ? ORDER BY rowid");

// An amount cell: the amount's text (already grouped, empty when the
// concept has no row) through "###,###,###,##0", right-justified in 16
// characters; a negative amount keeps its minus sign ("-1,234"), and an
// empty text gives 16 blanks.
QString amountCell(const QString &entry, const ClaseUtil &util)
{
    return util.RellenaIzquierda(AmountFormat::formatText(entry, AmountFormat::Plain), CellWidth);
}

} // namespace

ConceptAnnexes::ConceptAnnexes(ReportForm &f) : m_f(f) {}

ConceptAnnexes::Column ConceptAnnexes::readColumn(int firstBox, int lastBox)
{
    Session &s = m_f.session();
    QVariantList params{m_f.sRuc.trimmed(), s.gsPeriodo, s.gsFormulario};
    if (m_f.bHistorico)
        params << m_f.sCorrel;
    params << firstBox << lastBox;
    s.gsSql = m_f.bHistorico ? HdetSql : DetSql;
    DbError error;
    QSqlQuery rows = s.gdbBase.select(s.gsSql, params, &error);
    if (error.isError())
        throw ReportError::fromDb(error);

    Column column;
    column.cells.resize(lastBox - firstBox + 1);
    while (rows.next()) {
        const int box = rows.value(0).toInt();
        const QVariant valor = rows.value(1);
        // A Null amount (never written by the assistants) prints an empty
        // cell and adds nothing; a text that is no number prints as stored
        // and adds its leading number, as boxes 103 and 105 read it.
        const QString stored = valor.isNull() ? QString() : valor.toString();
        column.cells[box - firstBox] = AmountFormat::formatText(stored, EntryPattern);
        column.total += AmountFormat::amount(stored);
    }
    if (rows.lastError().isValid())
        throw ReportError::fromDb(Database::errorOf(rows));
    return column;
}

void ConceptAnnexes::titleBlock(SheetWriter &w, const QString &title)
{
    w.texto(LabelX, w.linea(), title, true, TitleSize);
    w.marco(SheetWriter::Left, w.cuadro(), SheetWriter::Right, ReportValue::add(w.cuadro(), Line));
    w.avanza(Line);
    // A frame without height: the rule under the title.
    w.marco(SheetWriter::Left, w.cuadro(), SheetWriter::Right, w.cuadro());
}

void ConceptAnnexes::yearHeads(SheetWriter &w)
{
    const qint16 bottom = ReportValue::add(w.cuadro(), Line);
    w.texto(7300, w.linea(), QStringLiteral("Año 2000"), true);
    w.marco(Column2000Left, w.cuadro(), Column2001Left, bottom);
    w.texto(9400, w.linea(), QStringLiteral("Año 2001"), true);
    w.marco(Column2001Left, w.cuadro(), SheetWriter::Right, bottom);
    w.avanza(Line);
}

void ConceptAnnexes::conceptRow(SheetWriter &w, const QStringList &lines, const QString &cell2000,
                                const QString &cell2001, int middleRight)
{
    const int height = std::max<int>(Line * int(lines.size()), MinRowHeight);
    for (int j = 0; j < lines.size(); ++j)
        w.texto(LabelX, ReportValue::add(w.linea(), Line * j), lines[j]);
    const qint16 bottom = ReportValue::add(w.cuadro(), height);
    w.marco(SheetWriter::Left, w.cuadro(), SheetWriter::Right, bottom);
    w.texto(Amount2000X, w.linea(), cell2000);
    w.marco(Column2000Left, w.cuadro(), middleRight, bottom);
    w.texto(Amount2001X, w.linea(), cell2001);
    w.marco(Column2001Left, w.cuadro(), SheetWriter::Right, bottom);
    w.avanza(height);
}

void ConceptAnnexes::build()
{
    const ClaseUtil &util = m_f.goUtil();
    const auto totalCell = [&util](qint64 total) {
        return util.RellenaIzquierda(AmountFormat::format(total, AmountFormat::Plain), CellWidth);
    };
    const auto cell = [&util](const Column &c, int i) { return amountCell(c.cells[i], util); };

    SheetWriter w(m_f, ReportValue::add(m_f.iUltHoja, 1));

    const QList<QStringList> &additions = PrintedConcepts::additions();
    const Column additions2000 = readColumn(520, 545);
    const Column additions2001 = readColumn(560, 585);
    titleBlock(w, QStringLiteral("I.-  ASISTENTE DE LA CASILLA 103 (Adiciones para determinar "
                                 "la Renta Imponible)"));
    yearHeads(w);
    for (int i = 0; i < additions.size(); ++i) {
        if (i == AdditionsOnFirstSheet) {
            // The second sheet repeats the year heads but not the title.
            w.setHoja(ReportValue::add(m_f.iUltHoja, 2));
            w.setLinea(SheetWriter::FirstLine);
            w.nuevaHoja();
            yearHeads(w);
        }
        // The first row's middle frame stops at the 2001 column; the lines
        // drawn are the same either way.
        conceptRow(w, additions[i], cell(additions2000, i), cell(additions2001, i),
                   i == 0 ? Column2001Left : SheetWriter::Right);
    }
    conceptRow(w, {QStringLiteral("TOTAL ADICIONES")}, totalCell(additions2000.total),
               totalCell(additions2001.total), SheetWriter::Right);

    const QList<QStringList> &deductions = PrintedConcepts::deductions();
    const Column deductions2000 = readColumn(546, 552);
    const Column deductions2001 = readColumn(586, 592);
    titleBlock(w, QStringLiteral("II.-  ASISTENTE DE LA CASILLA 105 (Deducciones para "
                                 "determinar la Renta Imponible)"));
    yearHeads(w);
    for (int i = 0; i < deductions.size(); ++i)
        conceptRow(w, deductions[i], cell(deductions2000, i), cell(deductions2001, i),
                   SheetWriter::Right);
    conceptRow(w, {QStringLiteral("TOTAL DEDUCCIONES")}, totalCell(deductions2000.total),
               totalCell(deductions2001.total), SheetWriter::Right);
}
