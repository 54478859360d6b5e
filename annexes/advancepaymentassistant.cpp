/*
 * Holds the state of the fifteen-month advance-payment assistant for one declaration. load reads
 * the month factors, then feeds each stored month's amounts through setInput. Each changed box
 * makes CalcularTotal recompute its month's total and factor-adjusted amount, and a changed
 * adjusted amount recomputes the grand total. accept writes every month through writeMonths in one
 * transaction and sets m_dTotal from the grand total only after the commit. accept refuses a
 * historic copy and any state where the last load did not succeed.
 */
#include "advancepaymentassistant.h"

#include "amountformat.h"
#include "annexamountbox.h"
#include "controlcode.h"
#include "database.h"
#include "priceindexfactor.h"
#include "provisionalheader.h"
#include "session.h"

#include <QHash>
#include <QSqlQuery>

namespace {

// The TIPO_ASIST value that marks this assistant's rows; load reads only these rows, and
// writeMonths keeps them while deleting the declaration's other types.
const QString TipoAsist = QStringLiteral("4");

// keyParams binds these four placeholders in this order, so callers must append their extra
// parameters after keyParams' list for the later placeholders to get them.
const QString KeyCondition =
    QStringLiteral("DOC_ID_D = ? AND TIP_DOC_D = ? AND PERIODO = ? AND FORMULARIO = ?");

QVariantList keyParams(const StoredDeclaration &key)
{
    return {key.ruc, 6, key.periodo, key.formulario};
}

// A stored amount column: plain digits, or one blank for an empty box.
QString storedAmount(const QString &text)
{
    QString compact = text;
    compact.remove(u' ');
    // A text of nothing but spaces, such as the single blank that marks an empty stored column, is
    // written back as one blank instead of going through the pattern.
    if (compact.isEmpty())
        return QStringLiteral(" ");
    return AmountFormat::formatText(text, AnnexAmountBox::EditingPattern);
}

} // namespace

AdvancePaymentAssistant::AdvancePaymentAssistant(Session &s) : m_s(s)
{
    // Every month starts at the neutral factor until load replaces it.
    m_factor.fill(PriceIndexFactor::One);
}

bool AdvancePaymentAssistant::hasInflationAdjustment() const
{
    // Box 481 counts only when positive; box 483 counts when non-zero in either sign.
    return AnnexAmountBox::value(sCasilla481) > 0 || qAbs(AnnexAmountBox::value(sCasilla483)) > 0;
}

StoredDeclaration AdvancePaymentAssistant::declaration() const
{
    StoredDeclaration key;
    key.ruc = sRuc.trimmed();
    key.periodo = m_s.gsPeriodo;
    key.formulario = m_s.gsFormulario;
    key.historico = bHistorico;
    key.correl = sCorrel;
    return key;
}

QString AdvancePaymentAssistant::perPag(int row) const
{
    return advancePaymentMonth(row, m_s.gsPeriodo);
}

QString AdvancePaymentAssistant::monthCaption(int row) const
{
    const QString month = perPag(row);
    // perPag is read as year then month, so "200201" becomes "01 - 2002".
    return month.mid(4, 2) + QStringLiteral(" - ") + month.left(4);
}

bool AdvancePaymentAssistant::load(DbError *error)
{
    // Cleared first, so a reload that fails also blocks accept.
    m_loaded = false;
    DbError e;
    const std::optional<QList<qint64>> factors =
        readAdvanceFactors(m_s.gdbBase, hasInflationAdjustment(), m_s.gcIndiceDic, &e);
    // A failed factor read returns before any month is read and leaves the held factors as they
    // were.
    if (!factors) {
        if (error)
            *error = e;
        return false;
    }
    for (int i = 0; i < Months; ++i)
        m_factor[i] = factors->at(i);

    const StoredDeclaration key = declaration();
    QVariantList params = keyParams(key);
    params << TipoAsist;
    QString sql;
    // A historic copy is read from HACTA and also narrowed by CORREL, whose parameter follows
    // TIPO_ASIST.
    if (key.historico) {
        sql = QStringLiteral("SELECT PER_PAG, saluti, compen, otrcre, pago_r FROM HACTA WHERE ") +
              KeyCondition + QStringLiteral(" AND TIPO_ASIST = ? AND CORREL = ?");
        params << key.correl;
    } else {
        sql = QStringLiteral("SELECT PER_PAG, saluti, compen, otrcre, pago_r FROM ACTA WHERE ") +
              KeyCondition + QStringLiteral(" AND TIPO_ASIST = ?");
    }
    QSqlQuery rows = m_s.gdbBase.select(sql, params, &e);
    if (e.isError()) {
        if (error)
            *error = e;
        return false;
    }
    // Keyed by PER_PAG; when two rows share a month, the one read last wins.
    QHash<QString, QStringList> stored;
    while (rows.next()) {
        stored.insert(rows.value(0).toString(),
                      {rows.value(1).toString(), rows.value(2).toString(), rows.value(3).toString(),
                       rows.value(4).toString()});
    }
    // A month without a stored row keeps the texts it already held, which are empty on a first
    // load.
    for (int row = 1; row <= Months; ++row) {
        const auto it = stored.constFind(perPag(row));
        if (it == stored.constEnd())
            continue;
        // A stored blank stays a blank, and still counts as a change.
        for (int column = 0; column < Columns; ++column)
            setInput(row, column, AnnexAmountBox::displayText(it->at(column)));
    }
    m_loaded = true;
    return true;
}

void AdvancePaymentAssistant::setInput(int row, int column, const QString &text)
{
    QString &held = m_input[row - 1][column];
    // An unchanged text skips the recompute, which is why computed texts stay empty until some
    // amount of their month changes.
    if (held == text)
        return;
    held = text;
    CalcularTotal(row);
}

void AdvancePaymentAssistant::CalcularTotal(int row)
{
    qint64 total = 0;
    for (const QString &text : m_input.at(row - 1))
        total += AnnexAmountBox::value(text);
    m_total[row - 1] = AnnexAmountBox::display(total);
    // PriceIndexFactor::adjust takes the month's factor in ten-thousandths and the summed total,
    // and the result is kept in display form.
    const QString actual = AnnexAmountBox::display(PriceIndexFactor::adjust(factor(row), total));
    // The grand total sums only these shown texts, so an unchanged text cannot change it.
    if (actual == m_actual.at(row - 1))
        return;
    m_actual[row - 1] = actual;
    computeGrandTotal();
}

void AdvancePaymentAssistant::computeGrandTotal()
{
    // The updated amounts as shown, each already whole.
    qint64 sum = 0;
    for (const QString &actual : m_actual)
        sum += AnnexAmountBox::value(actual);
    // A negative sum shows as 0: months adding up to -500 give "0".
    m_totalImp = AnnexAmountBox::display(sum < 0 ? 0 : sum);
}

bool AdvancePaymentAssistant::accept(DbError *error)
{
    // Refused without setting an error, so the dialog closes nothing and shows nothing.
    if (bHistorico || !m_loaded)
        return false;
    DbError e;
    if (!writeMonths(&e)) {
        if (error)
            *error = e;
        return false;
    }
    m_dTotal = double(AnnexAmountBox::value(m_totalImp));
    return true;
}

bool AdvancePaymentAssistant::writeMonths(DbError *error)
{
    Database &db = m_s.gdbBase;
    const StoredDeclaration key = declaration();
    // All or nothing: a failure part way must not leave some months new
    // and others old, nor a header without its rows.
    Transaction transaction(db);
    // e aliases *error, so writeMonths needs a non-null pointer; accept always passes its own
    // local.
    DbError &e = *error;
    if ((e = transaction.error()).isError())
        return false;
    // The provisional header is ensured only when the launcher says the declaration may be
    // unsaved.
    if (iAccion == 0 && (e = ensureProvisionalHeader(db, key)).isError())
        return false;
    QVariantList params = keyParams(key);
    params << TipoAsist;
    // Removes this declaration's rows of every other assistant type; rows of this type are kept
    // and updated in place below.
    e = db.exec(QStringLiteral("DELETE FROM ACTA WHERE ") + KeyCondition +
                    QStringLiteral(" AND TIPO_ASIST <> ?"),
                params);
    if (e.isError())
        return false;

    for (int row = 1; row <= Months; ++row) {
        QVariantList monthParams = keyParams(key);
        monthParams << perPag(row) << TipoAsist;
        const QList<TableRow> found =
            db.rows(QStringLiteral("ACTA"),
                    KeyCondition + QStringLiteral(" AND PER_PAG = ? AND TIPO_ASIST = ?"),
                    monthParams, {}, &e);
        if (e.isError())
            return false;
        TableRow r;
        // Only a new row gets the key columns; a found row keeps its own, and only its first match
        // is updated.
        if (found.isEmpty()) {
            r = db.newRow(QStringLiteral("ACTA"));
            r.setValue(QStringLiteral("DOC_ID_D"), key.ruc);
            r.setValue(QStringLiteral("TIP_DOC_D"), 6);
            r.setValue(QStringLiteral("PERIODO"), key.periodo);
            r.setValue(QStringLiteral("FORMULARIO"), key.formulario);
            r.setValue(QStringLiteral("PER_PAG"), perPag(row));
        } else {
            r = found.first();
        }
        r.setValue(QStringLiteral("saluti"), storedAmount(input(row, 0)));
        r.setValue(QStringLiteral("compen"), storedAmount(input(row, 1)));
        r.setValue(QStringLiteral("otrcre"), storedAmount(input(row, 2)));
        r.setValue(QStringLiteral("pago_r"), storedAmount(input(row, 3)));
        r.setValue(QStringLiteral("TIPO_ASIST"), TipoAsist);
        r.setValue(QStringLiteral("FACTOR"), storedFactor(factor(row)));
        // The control code is computed from the row as it stands, so every other column must
        // already be set.
        r.setValue(QStringLiteral("cNumero"), CalculaNumeroControl(r, 5));
        // A negative rowId is treated as a row not yet in the table and inserted; any other is
        // updated.
        e = r.rowId() < 0 ? db.insert(r) : db.update(r);
        if (e.isError())
            return false;
    }
    // Only the commit makes the writes final; every earlier return leaves the transaction
    // uncommitted.
    e = transaction.commit();
    return !e.isError();
}

QString AdvancePaymentAssistant::factorText(qint64 factor)
{
    return PriceIndexFactor::toText(factor);
}

QVariant AdvancePaymentAssistant::storedFactor(qint64 factor)
{
    return factorText(factor);
}
