/*
 * Builds annex V on one sheet. build first reads all fifteen months through readMonth, which
 * queries ACTA or HACTA as bHistorico chooses and turns the four amounts and FACTOR of the month's
 * first row into a Month. It then draws the two title rows, the column heads and one framed row
 * per month, and ends with the grand total. readMonth leaves its SQL in the session's gsSql before
 * running it.
 */
#include "advancepaymentannex.h"

#include "advancepayments.h"
#include "amountformat.h"
#include "claseutil.h"
#include "priceindexfactor.h"
#include "reporterror.h"
#include "reportform.h"
#include "reportvalue.h"
#include "session.h"
#include "sheetwriter.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

const QString MonthPattern = QStringLiteral("#,###,###,##0");
constexpr int HeadSize = 8;
// Line is one row's height; Gap is two rows (2 × 270 = 540), the height of the two-line column
// heads.
constexpr int Line = 270;
constexpr int Gap = 540;
// Amount texts are right-justified into this many characters.
constexpr int CellWidth = 14;

// Of two rows for one month the first stored is the one that counts.
const QString Sql = QStringLiteral(
    "SELECT saluti, compen, otrcre, pago_r, FACTOR FROM ACTA WHERE DOC_ID_D = ? AND"
    " TIP_DOC_D = 6 AND PERIODO = ? AND FORMULARIO = ? AND PER_PAG = ? AND TIPO_ASIST = ?"
    " ORDER BY rowid");
const QString HistorySql = QStringLiteral(
    "SELECT saluti, compen, otrcre, pago_r, FACTOR FROM HACTA WHERE DOC_ID_D = ? AND"
    " TIP_DOC_D = 6 AND PERIODO = ? AND FORMULARIO = ? AND CORREL = ? AND PER_PAG = ? AND"
    " TIPO_ASIST = ? ORDER BY rowid");

// The column heads: x of the texts, their lines, and the frame around them.
struct Head
{
    int x;
    const char16_t *first;
    const char16_t *second; // nullptr: one line
    // left and right are the x of the head's frame.
    int left;
    int right;
};
// The heads' texts stand in the same order as MonthX. Every frame is Gap tall and starts at the
// same top, because the writer advances only after the whole loop.
constexpr Head Heads[] = {
    {350, u" Mes de", u"  Pago", 300, 1250},
    {1300, u"Utilización del", u"saldo a favor", 1250, 2900},
    {3100, u"Compensación", u"    SFMB", 2900, 4550},
    {4650, u"Otros créditos.", u"No incluye IEAN", 4550, 6200},
    {6700, u"Monto", u"Pagado", 6200, 7750},
    {8250, u"Total", nullptr, 7750, 9400},
    // The last frame spans the whole head.
    {9600, u"Actualizado", u"al 31/12/2001", 300, 11000},
};

// x of a month row's texts: label, the four amounts, total, updated.
constexpr int MonthX[] = {400, 1300, 2950, 4600, 6250, 7900, 9500};
// The frames of a month row; laid over one another they rule every column.
constexpr int MonthFrames[][2] = {
    {300, 1250}, {2900, 4550}, {6200, 7750}, {7750, 9400}, {300, 11000}};

} // namespace

AdvancePaymentAnnex::AdvancePaymentAnnex(ReportForm &f) : m_f(f) {}

qint64 AdvancePaymentAnnex::factorOf(const QVariant &stored)
{
    // A Null is refused here rather than read as a text.
    if (stored.isNull())
        throw ReportError::of(ReportError::InvalidNull, QStringLiteral("FACTOR"));
    const QString text = stored.toString();
    const std::optional<qint64> factor = PriceIndexFactor::tenThousandthsOf(text);
    if (!factor)
        throw ReportError::of(ReportError::TypeMismatch, QStringLiteral("FACTOR ") + text);
    return *factor;
}

QString AdvancePaymentAnnex::monthLabel(int n)
{
    // Months past 12 fall in 2002 (13 gives "01-2002"). The number is zero-padded to two digits (3
    // gives "03-2001").
    const bool nextYear = n > 12;
    return QStringLiteral("%1").arg(nextYear ? n - 12 : n, 2, 10, QLatin1Char('0')) +
           (nextYear ? QStringLiteral("-2002") : QStringLiteral("-2001"));
}

AdvancePaymentAnnex::Month AdvancePaymentAnnex::readMonth(int n)
{
    Session &s = m_f.session();
    // The parameters follow the placeholders: DOC_ID_D, PERIODO and FORMULARIO, then CORREL for
    // HACTA only, then PER_PAG and TIPO_ASIST.
    QVariantList params{m_f.sRuc, s.gsPeriodo, s.gsFormulario};
    if (m_f.bHistorico)
        params << m_f.sCorrel;
    params << advancePaymentMonth(n, s.gsPeriodo) << QStringLiteral("4");
    s.gsSql = m_f.bHistorico ? HistorySql : Sql;
    DbError error;
    QSqlQuery row = s.gdbBase.select(s.gsSql, params, &error);
    if (error.isError())
        throw ReportError::fromDb(error);

    Month month;
    // Only the first row is read. When next() is false, lastError tells a failed read from a month
    // with no row.
    if (!row.next()) {
        if (row.lastError().isValid())
            throw ReportError::fromDb(Database::errorOf(row));
        // A month without a row prints blank amounts and 0.
        return month;
    }
    // Each amount's value is read back from its formatted text, so the total adds what prints.
    for (int k = 0; k < 4; ++k) {
        // The assistant stores digits or one blank; a Null (never stored)
        // prints like the blank and counts 0, as box 128 reads it.
        const QVariant v = row.value(k);
        month.amounts[size_t(k)] =
            AmountFormat::formatText(v.isNull() ? QString() : v.toString(), MonthPattern);
        month.total += AmountFormat::amount(month.amounts[size_t(k)]);
    }
    // A Null or unreadable FACTOR throws and stops the whole annex. A month without a row never
    // gets here and keeps updated at 0.
    month.updated = PriceIndexFactor::adjust(factorOf(row.value(4)), month.total);
    return month;
}

void AdvancePaymentAnnex::build()
{
    const ClaseUtil &util = m_f.goUtil();
    const auto cell = [&util](const QString &text, int width = CellWidth) {
        return util.RellenaIzquierda(text, width);
    };
    const auto amount = [](qint64 value) { return AmountFormat::format(value, MonthPattern); };

    // The annex goes on sheet iUltHoja + 4, which nuevaHoja opens.
    SheetWriter w(m_f, ReportValue::add(m_f.iUltHoja, 4));
    w.nuevaHoja();

    // All months are read before any text is drawn, so a failing read throws before the sheet has
    // content.
    std::array<Month, Months> months;
    qint64 grandTotal = 0;
    for (int n = 1; n <= Months; ++n) {
        months[size_t(n - 1)] = readMonth(n);
        grandTotal += months[size_t(n - 1)].updated;
    }
    // Only the sum is clamped; a month row can still print a negative total or updated amount.
    if (grandTotal < 0)
        grandTotal = 0;

    // Draws a frame from the current frame top down by height.
    const auto frame = [&w](int left, int right, int height) {
        w.marco(left, w.cuadro(), right, ReportValue::add(w.cuadro(), height));
    };

    w.avanza(Gap);
    w.texto(350, w.linea(),
            QStringLiteral("V.-  ASISTENTE DE LA CASILLA 128 (Pagos a cuenta mensuales del "
                           "Ejercicio)"),
            true, HeadSize);
    frame(300, SheetWriter::Right, Line);
    w.avanza(Line);
    w.texto(370, w.linea(),
            QStringLiteral("PAGOS A CUENTA DEL IMPUESTO A LA RENTA DEL EJERCICIO 2001"), true,
            HeadSize);
    frame(300, SheetWriter::Right, Line);
    w.avanza(Line);

    for (const Head &head : Heads) {
        w.texto(head.x, w.linea(), QString::fromUtf16(head.first), false, HeadSize);
        if (head.second)
            w.texto(head.x, ReportValue::add(w.linea(), Line), QString::fromUtf16(head.second),
                    false, HeadSize);
        frame(head.left, head.right, Gap);
    }
    w.avanza(Gap);

    // The four amounts print as formatted when read. The total and updated amount are formatted
    // again through MonthPattern.
    for (int n = 1; n <= Months; ++n) {
        const Month &m = months[size_t(n - 1)];
        w.texto(MonthX[0], w.linea(), monthLabel(n));
        for (int k = 0; k < 4; ++k)
            w.texto(MonthX[k + 1], w.linea(), cell(m.amounts[size_t(k)]));
        w.texto(MonthX[5], w.linea(), cell(amount(m.total)));
        w.texto(MonthX[6], w.linea(), cell(amount(m.updated)));
        // The frames overlap so that together they rule every column of the row.
        for (const auto &f : MonthFrames)
            frame(f[0], f[1], Line);
        w.avanza(Line);
    }

    w.texto(4650, w.linea(), cell(QStringLiteral("TOTAL IMPORTE ACTUALIZADO")), true);
    // The grand total gets a wider cell, 19 characters.
    w.texto(9000, w.linea(), cell(amount(grandTotal), 19), true);
    frame(300, SheetWriter::Right, Line);
}
