/*
 * Reads and writes the box rows of one annex list in DET, or in HDET for a sent copy. load reads
 * the 2000 range, then the 2001 range, selecting boxes by the integer value of Casilla, and puts
 * each row at its box's offset in a list of 2 * count texts. save runs in one transaction: it
 * writes the provisional header when asked, then deletes each year's range and writes a row per
 * box holding an amount through GrabaCasilla. GrabaCasilla finds the row by key and box number or
 * makes a new one, then sets its value, kind and control code.
 */
#include "annexboxstore.h"

#include "amountformat.h"
#include "controlcode.h"
#include "database.h"
#include "provisionalheader.h"

#include <QSqlQuery>

namespace {

// Every query binds its parameters in this order: ruc, document type 6, periodo, formulario, then
// its own.
const QString KeyCondition =
    QStringLiteral("doc_id_d = ? AND Tip_Doc_d = ? AND periodo = ? AND Formulario = ?");

} // namespace

std::optional<QStringList> AnnexBoxStore::load(DbError *error)
{
    // Every entry starts empty, so a box without a row reads as an empty text.
    QStringList values(2 * m_boxes.count);
    const auto readRange = [&](int from, int to, int firstIndex) {
        QVariantList params{m_key.ruc, 6, m_key.periodo, m_key.formulario, from, to};
        QString sql = QStringLiteral("SELECT Casilla, i_valor FROM ") +
                      (m_key.historico ? QStringLiteral("HDET") : QStringLiteral("DET")) +
                      QStringLiteral(" WHERE ") + KeyCondition +
                      QStringLiteral(" AND CAST(Casilla AS INTEGER) BETWEEN ? AND ?");
        if (m_key.historico) {
            sql += QStringLiteral(" AND Correl = ?");
            params << m_key.correl;
        }
        sql += QStringLiteral(" ORDER BY rowid");
        DbError e;
        QSqlQuery rows = m_db.select(sql, params, &e);
        while (!e.isError() && rows.next()) {
            const int box = int(AmountFormat::leadingNumber(rows.value(0).toString()));
            // A row's slot is its offset in the range: box 523 read for the additions' 2000 range
            // lands at 0 + 523 - 520 = 3, and box 563 read for 2001 lands at 26 + 563 - 560 = 29.
            values[firstIndex + box - from] = rows.value(1).toString();
        }
        return e;
    };
    // The 2001 range is read only if the 2000 read succeeded; a failure yields no values at all.
    DbError e = readRange(m_boxes.first2000, m_boxes.last2000(), 0);
    if (!e.isError())
        e = readRange(m_boxes.first2001(), m_boxes.last2001(), m_boxes.count);
    if (e.isError()) {
        if (error)
            *error = e;
        return std::nullopt;
    }
    return values;
}

DbError AnnexBoxStore::removeRange(int from, int to)
{
    // Deletes from DET only; HDET rows are never removed here.
    return m_db.exec(QStringLiteral("DELETE FROM DET WHERE ") + KeyCondition +
                         QStringLiteral(" AND CAST(Casilla AS INTEGER) BETWEEN ? AND ?"),
                     {m_key.ruc, 6, m_key.periodo, m_key.formulario, from, to});
}

DbError AnnexBoxStore::save(const QStringList &values, bool newDeclaration)
{
    Q_ASSERT(!m_key.historico);
    Q_ASSERT(values.size() == 2 * m_boxes.count);
    // All or nothing: a range removed but not yet rewritten would lose the
    // user's amounts.
    Transaction transaction(m_db);
    if (transaction.error().isError())
        return transaction.error();
    DbError e;
    if (newDeclaration && (e = ensureProvisionalHeader(m_db, m_key)).isError())
        return e;
    const auto writeYear = [&](int from, int to, int firstIndex) {
        DbError e = removeRange(from, to);
        // Only a database error stops the loop; GrabaCasilla's false for an empty value just
        // leaves that box without a row.
        for (int box = from; box <= to && !e.isError(); ++box)
            GrabaCasilla(QString::number(box), values.at(firstIndex + box - from), &e);
        return e;
    };
    if ((e = writeYear(m_boxes.first2000, m_boxes.last2000(), 0)).isError())
        return e;
    if ((e = writeYear(m_boxes.first2001(), m_boxes.last2001(), m_boxes.count)).isError())
        return e;
    // A return before this line leaves the transaction uncommitted.
    return transaction.commit();
}

bool AnnexBoxStore::GrabaCasilla(const QString &casilla, const QString &valor, DbError *error)
{
    const QString trimmed = valor.trimmed();
    // An empty value or the blank mask text writes nothing and reports no error.
    if (trimmed.isEmpty() || trimmed == u"________")
        return false;
    DbError e;
    // A box is matched by its text number, so the same box gives the same row on every save.
    const QList<TableRow> found =
        m_db.rows(QStringLiteral("DET"), KeyCondition + QStringLiteral(" AND Casilla = ?"),
                  {m_key.ruc, 6, m_key.periodo, m_key.formulario, casilla}, {}, &e);
    TableRow row;
    if (!e.isError()) {
        if (found.isEmpty()) {
            row = m_db.newRow(QStringLiteral("DET"));
            row.setValue(QStringLiteral("doc_id_d"), m_key.ruc);
            row.setValue(QStringLiteral("Tip_Doc_d"), 6);
            row.setValue(QStringLiteral("periodo"), m_key.periodo);
            row.setValue(QStringLiteral("Formulario"), m_key.formulario);
            row.setValue(QStringLiteral("Casilla"), casilla);
        } else {
            row = found.first();
        }
        row.setValue(QStringLiteral("i_valor"), AmountFormat::normalize(valor));
        row.setValue(QStringLiteral("idcasilla"),
                     casilla == u"180" ? QStringLiteral("05") : QStringLiteral("01"));
        // The control code is computed last, from the row as filled so far.
        row.setValue(QStringLiteral("cNumero"), CalculaNumeroControl(row, 6));
        // A row with a negative rowId is new and is inserted; a found row is updated.
        e = row.rowId() < 0 ? m_db.insert(row) : m_db.update(row);
    }
    if (e.isError()) {
        if (error)
            *error = e;
        return false;
    }
    return true;
}
