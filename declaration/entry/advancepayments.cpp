/*
 * Computes two kinds of declaration box values from stored rows. The advance-payment total takes
 * fifteen monthly rows of ACTA, or HACTA for a historical declaration. It scales each month by a
 * price-index factor and sums the results. The annex sums add DET or HDET values over a range of
 * box numbers. The key of a declaration comes from the BoxModel's state. A historical key adds its
 * correlative as the last bound value, matching the extra condition that closes each history
 * query.
 */
#include "advancepayments.h"

#include "amountformat.h"
#include "boxmodel.h"
#include "database.h"
#include "exactdecimal.h"
#include "modfuncionesgenerales.h"
#include "priceindexfactor.h"
#include "session.h"

#include <QMap>
#include <QSqlQuery>

namespace {

// The key of a declaration's rows, bound in the order of the conditions.
QVariantList keyParams(const StoredDeclaration &key)
{
    // Bound to DOC_ID_D, TIP_DOC_D, PERIODO, FORMULARIO in that order; the document type is always
    // 6.
    return {key.ruc, 6, key.periodo, key.formulario};
}

const QString IndexSql =
    QStringLiteral("SELECT Funcion FROM PARAM WHERE Numero = ? AND Argumento = ?");

const QString ActaSql =
    QStringLiteral("SELECT saluti, compen, otrcre, pago_r FROM ACTA"
                   " WHERE DOC_ID_D = ? AND TIP_DOC_D = ? AND PERIODO = ? AND FORMULARIO = ?"
                   " AND PER_PAG = ? AND TIPO_ASIST = ?");
const QString HactaSql =
    QStringLiteral("SELECT saluti, compen, otrcre, pago_r FROM HACTA"
                   " WHERE DOC_ID_D = ? AND TIP_DOC_D = ? AND PERIODO = ? AND FORMULARIO = ?"
                   " AND PER_PAG = ? AND TIPO_ASIST = ? AND CORREL = ?");

// In row order, so that a second row of the same box number replaces the
// first.
const QString DetSql =
    QStringLiteral("SELECT Casilla, i_valor FROM DET"
                   " WHERE doc_id_d = ? AND Tip_Doc_d = ? AND periodo = ? AND Formulario = ?"
                   " AND CAST(Casilla AS INTEGER) BETWEEN ? AND ? ORDER BY rowid");
const QString HdetSql =
    QStringLiteral("SELECT Casilla, i_valor FROM HDET"
                   " WHERE doc_id_d = ? AND Tip_Doc_d = ? AND periodo = ? AND Formulario = ?"
                   " AND CAST(Casilla AS INTEGER) BETWEEN ? AND ? AND Correl = ? ORDER BY rowid");

// A stored amount column: digits, or one blank when empty (which counts 0);
// any other text counts as its amount reading does.
qint64 storedAmount(const QVariant &value)
{
    return ExactDecimal::clampAmount(AmountFormat::amount(value.toString()));
}

} // namespace

// Months 1-12 fall in the period, 13-15 in the first months of 2002: with periodo "2001", i = 3
// gives "200103" and i = 14 gives "200202".
QString advancePaymentMonth(int i, const QString &periodo)
{
    if (i <= 12)
        return periodo + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return QStringLiteral("2002") + QStringLiteral("%1").arg(i - 12, 2, 10, QLatin1Char('0'));
}

std::optional<QList<qint64>> readAdvanceFactors(Database &db, bool inflationAdjustment,
                                                qint64 indiceDic, DbError *error)
{
    QList<qint64> factors;
    // One factor per month, in month order. Only months 1-12 with inflation adjustment read list
    // 975 (entry "2001" plus the month, e.g. "200107"). All others use the neutral factor.
    for (int i = 1; i <= 15; ++i) {
        if (!inflationAdjustment || i > 12) {
            factors << PriceIndexFactor::One;
            continue;
        }
        const QString argumento =
            QStringLiteral("2001") + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        DbError e;
        QSqlQuery index = db.select(IndexSql, {QStringLiteral("975"), argumento}, &e);
        if (e.isError()) {
            if (error)
                *error = e;
            return std::nullopt;
        }
        // A month without an index counts 0.
        factors << (index.next() ? PriceIndexFactor::factor(indiceDic, index.value(0).toString())
                                 : 0);
    }
    return factors;
}

std::optional<AdvancePayments> readAdvancePayments(Database &db, const StoredDeclaration &key,
                                                   bool inflationAdjustment, qint64 indiceDic,
                                                   DbError *error)
{
    // A failure here has already filled *error.
    const std::optional<QList<qint64>> factors =
        readAdvanceFactors(db, inflationAdjustment, indiceDic, error);
    if (!factors)
        return std::nullopt;
    DbError e;
    AdvancePayments result;
    // Every month is listed, even without a row; such a month keeps stored false and adds nothing
    // to the total.
    for (int i = 1; i <= 15; ++i) {
        AdvancePaymentMonth month;
        month.perPag = advancePaymentMonth(i, key.periodo);
        month.factor = factors->at(i - 1);

        QVariantList params = keyParams(key);
        // The period month and assistance type "4" follow the key, with the correlative last,
        // matching the placeholder order of both queries.
        params << month.perPag << QStringLiteral("4");
        if (key.historico)
            params << key.correl;
        QSqlQuery row = db.select(key.historico ? HactaSql : ActaSql, params, &e);
        // Leaves the loop at the first failed query. The check after the loop then returns no
        // result, even when some months were already read.
        if (e.isError())
            break;
        if (row.next()) {
            month.stored = true;
            month.payments = storedAmount(row.value(0)) + storedAmount(row.value(1)) +
                             storedAmount(row.value(2)) + storedAmount(row.value(3));
            // Each month is rounded to whole units before the sum.
            month.updated = PriceIndexFactor::adjust(month.factor, month.payments);
            result.total += month.updated;
        }
        result.months << month;
    }
    if (e.isError()) {
        if (error)
            *error = e;
        return std::nullopt;
    }
    // A negative total is shown as zero.
    if (result.total < 0)
        result.total = 0;
    return result;
}

std::optional<qint64> readAnnexSum(Database &db, const StoredDeclaration &key, int from, int to,
                                   DbError *error)
{
    QVariantList params = keyParams(key);
    params << from << to;
    if (key.historico)
        params << key.correl;
    DbError e;
    QSqlQuery rows = db.select(key.historico ? HdetSql : DetSql, params, &e);
    if (e.isError()) {
        if (error)
            *error = e;
        return std::nullopt;
    }
    // One value per box: a later row of the same box number replaces it.
    // A stored value that is no number counts as its amount reading does.
    QMap<int, qint64> values;
    while (rows.next()) {
        // Boxes are keyed by their leading number. Because rows come in rowid order, insert keeps
        // the last row: rows for box 560 of 100 then 40 count 40.
        const int box = AmountFormat::leadingNumber(rows.value(0).toString());
        values.insert(box, storedAmount(rows.value(1)));
    }
    qint64 sum = 0;
    for (qint64 v : std::as_const(values))
        sum += v;
    return sum;
}

StoredDeclaration storedDeclaration(BoxModel &m)
{
    StoredDeclaration key;
    // The RUC is trimmed so stored keys match without padding.
    key.ruc = m.state().sRuc.trimmed();
    key.periodo = m.session().gsPeriodo;
    key.formulario = m.session().gsFormulario;
    key.historico = m.state().bHistorico;
    key.correl = m.state().sCorrel;
    return key;
}

void Calcular128_131(BoxModel &m, int box)
{
    DbError e;
    const std::optional<AdvancePayments> payments =
        readAdvancePayments(m.session().gdbBase, storedDeclaration(m), m.inflationAdjustment(),
                            m.session().gcIndiceDic, &e);
    // A failed read is shown and leaves the box as it was, rather than
    // writing a total that misses months.
    if (!payments) {
        m.reportSqlError(e);
        return;
    }
    // Written in loss format.
    m.setText(box, AmountFormat::loss(payments->total));
}

void Calcular103105(BoxModel &m, const QString &box)
{
    int from = 0;
    int to = 0;
    int target = 0;
    // Box 103 sums annex boxes 560-585 and is shown plain. Box 105 sums 586-592 in loss format.
    // Any other box leaves the model untouched.
    if (box == u"103") {
        from = 560;
        to = 585;
        target = 103;
    } else if (box == u"105") {
        from = 586;
        to = 592;
        target = 105;
    } else {
        return;
    }
    DbError e;
    const std::optional<qint64> sum =
        readAnnexSum(m.session().gdbBase, storedDeclaration(m), from, to, &e);
    if (!sum) {
        m.reportSqlError(e);
        return;
    }
    m.setText(target, target == 103 ? AmountFormat::plain(*sum) : AmountFormat::loss(*sum));
}
