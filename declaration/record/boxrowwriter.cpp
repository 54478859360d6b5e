#include "boxrowwriter.h"

#include "controlcode.h"
#include "database.h"

#include <QSqlError>

namespace {

const QString Table = QStringLiteral("DET");

// The columns a box row fills, in the order of BoxRowWriter::Column.
const char *const Filled[] = {"doc_id_d", "Tip_Doc_d", "periodo",   "Formulario",
                              "Casilla",  "i_valor",   "idcasilla", "cNumero"};

QString quotedName(QString name)
{
    return u'"' + name.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// Whether a value binds as the one bound before: the same type, the same
// value and, for a text, the same null-ness (a null text binds as NULL, an
// empty one as '').
bool sameBinding(const QVariant &a, const QVariant &b)
{
    if (a.typeId() != b.typeId() || a.isNull() != b.isNull())
        return false;
    if (a.typeId() == QMetaType::QString) {
        const QString x = a.toString();
        const QString y = b.toString();
        return x.isNull() == y.isNull() && x == y;
    }
    return a == b;
}

} // namespace

BoxRowWriter::BoxRowWriter(Database &db) : m_db(db) {}

DbError BoxRowWriter::prepare()
{
    m_prepared = true;
    m_row = m_db.newRow(Table);
    if (m_row.count() == 0) {
        m_prepareError = {1, QStringLiteral("no such table: %1").arg(Table)};
        return m_prepareError;
    }
    for (int c = 0; c < ColumnCount; ++c) {
        m_index[c] = m_row.indexOf(QLatin1String(Filled[c]));
        if (m_index[c] < 0) {
            m_prepareError = {1, QStringLiteral("table %1 has no column named %2")
                                     .arg(Table, QLatin1String(Filled[c]))};
            return m_prepareError;
        }
    }
    QStringList names, marks;
    for (const QString &column : m_row.columns()) {
        names << quotedName(column);
        marks << QStringLiteral("?");
    }
    // The key is the table's primary key; a box already stored keeps its
    // row (and its key as stored) and takes the rest.
    const QString sql =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT (doc_id_d, Tip_Doc_d, "
                       "periodo, Formulario, Casilla) DO UPDATE SET i_valor = excluded.i_valor, "
                       "idcasilla = excluded.idcasilla, cNumero = excluded.cNumero")
            .arg(Table, names.join(u','), marks.join(u','));
    m_query = QSqlQuery(m_db.connection());
    if (!m_query.prepare(sql))
        m_prepareError = Database::errorOf(m_query);
    return m_prepareError;
}

DbError BoxRowWriter::write(const QString &ruc, const QString &periodo, const QString &formulario,
                            const QString &casilla, const QString &iValor, const QString &idCasilla)
{
    if (!m_prepared)
        prepare();
    if (m_prepareError.isError())
        return m_prepareError;
    m_row.setValue(m_index[DocIdD], ruc);
    m_row.setValue(m_index[TipDocD], 6);
    m_row.setValue(m_index[Periodo], periodo);
    m_row.setValue(m_index[Formulario], formulario);
    m_row.setValue(m_index[Casilla], casilla);
    m_row.setValue(m_index[IValor], iValor);
    m_row.setValue(m_index[IdCasilla], idCasilla);
    m_row.setValue(m_index[CNumero], CalculaNumeroControl(m_row, 6));
    // The statement keeps its values between rows: only those that differ
    // from the last row's (the box, its value, kind and code, as a rule)
    // are bound again.
    for (int i = 0; i < m_row.count(); ++i) {
        const QVariant value = m_row.value(i);
        if (i >= m_bound.size()) {
            m_bound.append(value);
        } else {
            QVariant &bound = m_bound[i];
            if (sameBinding(bound, value))
                continue;
            bound = value;
        }
        m_query.bindValue(i, value);
    }
    if (!m_query.exec())
        return Database::errorOf(m_query);
    return {};
}
