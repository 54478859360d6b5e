/*
 * Builds the SQL text and parameters for the declaration lists, and turns a listed row into grid
 * values and launcher items. The select lists in selectList fix the column order that
 * DeclarationList::Column names, so Estado and Norden share position 4. sql() and params() must
 * get the same allContributors flag, because the user name is added as the last placeholder and
 * the last value only when that flag is false.
 */
#include "declarationlist.h"

#include "session.h"

#include <QDate>

namespace {

// Saved and SavedForPrint read CAB while Sent reads HCAB. SavedForPrint stops after FORMULARIO, so
// positions 4 and up are missing from its rows.
QString selectList(DeclarationList::Source source)
{
    switch (source) {
    case DeclarationList::Source::Saved:
        return QStringLiteral("SELECT A.DOC_ID_D, B.NOMBRE, A.PERIODO, A.FORMULARIO, A.ESTADO "
                              "FROM CAB A INNER JOIN CONT B ON A.DOC_ID_D = B.DOC_ID_D ");
    case DeclarationList::Source::Sent:
        return QStringLiteral("SELECT A.DOC_ID_D, B.NOMBRE, A.PERIODO, A.FORMULARIO, A.NORDEN, "
                              "A.FEC_ENV, A.CONTROL, A.CORREL "
                              "FROM HCAB A INNER JOIN CONT B ON A.DOC_ID_D = B.DOC_ID_D ");
    case DeclarationList::Source::SavedForPrint:
        return QStringLiteral("SELECT A.DOC_ID_D, B.NOMBRE, A.PERIODO, A.FORMULARIO "
                              "FROM CAB A INNER JOIN CONT B ON A.DOC_ID_D = B.DOC_ID_D ");
    }
    return {};
}

// QList::value gives a null QVariant past the end of the row, so this yields an empty string, for
// example Correl of a saved row.
QString text(const QVariantList &row, int column)
{
    return row.value(column).toString();
}

} // namespace

QString DeclarationList::sql(Source source, bool allContributors)
{
    // The two placeholders take period and form number in that order, which is the order params()
    // gives.
    QString sql = selectList(source) + QStringLiteral("WHERE A.TIP_DOC_D = 6 AND B.TIP_DOC_D = 6 "
                                                      "AND A.PERIODO = ? AND A.FORMULARIO = ? ");
    if (!allContributors)
        sql += QStringLiteral("AND B.USUARIO = ? ");
    // The copy number breaks ties between sent copies of one contributor, so
    // a remembered row position finds the same copy again.
    sql += source == Source::Sent ? QStringLiteral("ORDER BY A.DOC_ID_D, A.CORREL")
                                  : QStringLiteral("ORDER BY A.DOC_ID_D");
    return sql;
}

QVariantList DeclarationList::params(const Session &s, bool allContributors)
{
    // The value order must follow the placeholders: period, form number, then the user only when
    // the list is limited to his contributors.
    QVariantList p{s.gsPeriodo, s.gsFormulario};
    if (!allContributors)
        p.append(s.gsUsuario);
    return p;
}

DeclarationList::EstadoPicture DeclarationList::estadoPicture(const QVariant &estado)
{
    // Trimming lets a padded " 9" still match. Null, empty and every value other than "9" or "1"
    // give None.
    const QString value = estado.toString().trimmed();
    if (value == QLatin1String("9"))
        return EstadoPicture::RedCross;
    if (value == QLatin1String("1"))
        return EstadoPicture::Diskette;
    return EstadoPicture::None;
}

QString DeclarationList::fechaEnvio(const QVariant &fecEnv)
{
    if (fecEnv.isNull())
        return {};
    // A value with a time after the date is parsed from its first ten characters; a compact
    // eight-digit form is tried next; anything else is shown trimmed as stored.
    const QString stored = fecEnv.toString().trimmed();
    // Dates are stored "yyyy-mm-dd", possibly with a time after them.
    QDate date = QDate::fromString(stored.left(10), Qt::ISODate);
    if (!date.isValid())
        date = QDate::fromString(stored, QStringLiteral("yyyyMMdd"));
    if (!date.isValid())
        return stored;
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

QVariantList DeclarationList::itemsModificar(const QVariantList &row)
{
    // Trimmed RUC and name plus a false flag; itemsRegistrar sets that flag to true and appends
    // the untrimmed CORREL value and the trimmed CONTROL.
    return {text(row, Ruc).trimmed(), text(row, Nombre).trimmed(), false};
}

QVariantList DeclarationList::itemsRegistrar(const QVariantList &row)
{
    return {text(row, Ruc).trimmed(), text(row, Nombre).trimmed(), true, row.value(Correl),
            text(row, Control).trimmed()};
}

QVariantList DeclarationList::itemsImprimir(const QVariantList &row, bool bHistorico)
{
    // These values are not trimmed. There are always seven items: sent rows add Correl, Norden and
    // Control in that order, which is not column order, and other rows add three empty strings so
    // the count stays seven.
    QVariantList items{text(row, Ruc), text(row, Nombre), text(row, Periodo),
                       text(row, Formulario)};
    if (bHistorico)
        items << text(row, Correl) << text(row, Norden) << text(row, Control);
    else
        items << QString() << QString() << QString();
    return items;
}
