/*
 * Describes and formats the read-only lookups over the PARAM table. For each `Kind`, this file
 * supplies its window title, column captions, SQL text and bound parameters. `load` stores the SQL
 * in `session.gsSql`, fills a `QSqlQueryModel` through `loadGridQuery` and captions its columns.
 * The `format` helpers turn the raw column text into display strings, and `isNumber` marks the
 * numeric columns. `kindForOpcion` turns the menu's `giOpcion` into a kind.
 */
#include "referencelookup.h"

#include "gridquery.h"
#include "session.h"

#include <QRegularExpression>
#include <QSqlQueryModel>

bool ReferenceLookup::kindForOpcion(int giOpcion, Kind *kind)
{
    // Only 1, 2 and 3 map to a kind, and the price index is never chosen this way. On false,
    // `*kind` is left untouched.
    switch (giOpcion) {
    case 1:
        *kind = Kind::Banks;
        return true;
    case 2:
        *kind = Kind::Countries;
        return true;
    case 3:
        *kind = Kind::Uit;
        return true;
    default:
        return false;
    }
}

QString ReferenceLookup::title(Kind kind)
{
    switch (kind) {
    case Kind::PriceIndex:
        return QStringLiteral("Número Indice Base 1994");
    case Kind::Banks:
        return QStringLiteral("Bancos");
    case Kind::Countries:
        return QStringLiteral("Paises");
    case Kind::Uit:
        return QStringLiteral("UIT");
    }
    return {};
}

QStringList ReferenceLookup::captions(Kind kind)
{
    switch (kind) {
    case Kind::PriceIndex:
        return {QStringLiteral("Mes"), QStringLiteral("Número Indice")};
    case Kind::Banks:
    case Kind::Countries:
        return {QStringLiteral("Código"), QStringLiteral("Descripción")};
    case Kind::Uit:
        return {QStringLiteral("Periodo"), QStringLiteral("Valor")};
    }
    return {};
}

// "The table's order" is the order the rows were stored in: rowid.
QString ReferenceLookup::sql(Kind kind)
{
    switch (kind) {
    case Kind::PriceIndex:
        // The key is "yyyymm"; PERI turns it into "mmyyyy". Always the year
        // 2001, whatever the session's period.
        return QStringLiteral("SELECT substr(Argumento, -2) || substr(Argumento, 1, 4) AS PERI, "
                              "Funcion AS FACTOR FROM PARAM "
                              "WHERE Numero = ? AND substr(Argumento, 1, 4) = ? ORDER BY rowid");
    case Kind::Banks:
        // The banks query drops the row whose trimmed key equals the second parameter, and both
        // columns are cut to fixed widths.
        return QStringLiteral("SELECT substr(Argumento, 1, 2) AS codigo, "
                              "substr(Funcion, 1, 36) AS descrip FROM PARAM "
                              "WHERE Numero = ? AND trim(Argumento) <> ? ORDER BY rowid");
    case Kind::Countries:
        // Countries are sorted by description without case, with storage order breaking ties.
        return QStringLiteral("SELECT substr(Argumento, 1, 4) AS codigo, "
                              "substr(Funcion, 1, 36) AS descrip FROM PARAM "
                              "WHERE Numero = ? ORDER BY 2 COLLATE NOCASE, rowid");
    case Kind::Uit:
        // The numeric value of the leading number of the first 12
        // characters, 0 when there is none: "3000 " is 3000, "" is 0.
        return QStringLiteral("SELECT substr(Argumento, 1, 8) AS codigo, "
                              "CAST(trim(substr(Funcion, 1, 12)) AS NUMERIC) AS descrip "
                              "FROM PARAM WHERE Numero = ? ORDER BY 1 DESC");
    }
    return {};
}

QVariantList ReferenceLookup::params(Kind kind)
{
    switch (kind) {
    case Kind::PriceIndex:
        return {QStringLiteral("975"), QStringLiteral("2001")};
    case Kind::Banks:
        return {QStringLiteral("004"), QStringLiteral("00")};
    case Kind::Countries:
        return {QStringLiteral("976")};
    case Kind::Uit:
        return {QStringLiteral("404")};
    }
    return {};
}

DbError ReferenceLookup::load(Session &s, Kind kind, QSqlQueryModel &model)
{
    // The SQL is kept in the session before the query runs, so it stays there even if loading
    // fails.
    s.gsSql = sql(kind);
    const DbError e = loadGridQuery(s.gdbBase, model, s.gsSql, params(kind));
    const QStringList headers = captions(kind);
    // Captions go only on columns the model actually has, so a failed query with no columns gets
    // none.
    for (int i = 0; i < headers.size() && i < model.columnCount(); ++i)
        model.setHeaderData(i, Qt::Horizontal, headers.at(i));
    return e;
}

QString ReferenceLookup::formatMes(const QVariant &peri)
{
    // For example, "12001" parses as 12001 and is padded to "012001", which gives "01/2001". Text
    // that is not a whole number, or is negative, is returned trimmed.
    const QString text = peri.toString().trimmed();
    bool ok = false;
    const qlonglong number = text.toLongLong(&ok);
    if (!ok || number < 0)
        return text;
    const QString digits = QString::number(number).rightJustified(6, u'0');
    // Everything but the last four digits becomes the month part, so a 7-digit number gives a
    // 3-character month part, as in "123/4567".
    return digits.left(digits.size() - 4) + u'/' + digits.right(4);
}

QString ReferenceLookup::formatIndice(const QVariant &factor)
{
    static const QRegularExpression decimal(QStringLiteral("^([+-]?)(\\d*)(?:\\.(\\d*))?$"));
    const QString text = factor.toString().trimmed();
    const QRegularExpressionMatch m = decimal.match(text);
    // Empty text, text that does not match (such as "1e5") and a lone "." or sign are returned
    // unchanged.
    if (text.isEmpty() || !m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        return text;

    // Whole digits and exactly three decimals, rounded on the decimal text
    // itself so no binary fraction moves a half.
    QString whole = m.captured(2);
    // Padding to four decimals gives a rounding digit; for example, "1.2345" gives scaled "1234"
    // with rounding digit 5, so the result is "1.235".
    QString fraction = m.captured(3).leftJustified(4, u'0');
    QString scaled = whole + fraction.left(3);
    const bool roundUp = fraction.at(3) >= u'5';
    if (roundUp) {
        int i = int(scaled.size()) - 1;
        // The carry runs through trailing 9s: "9.9996" scales to "9999", becomes "0000" and, with
        // the prepended 1, "10000", which gives "10.000".
        while (i >= 0 && scaled.at(i) == u'9') {
            scaled[i] = u'0';
            --i;
        }
        if (i < 0)
            scaled.prepend(u'1');
        else
            scaled[i] = QChar(scaled.at(i).unicode() + 1);
    }
    whole = scaled.left(scaled.size() - 3);
    fraction = scaled.right(3);
    // Leading zeros of the whole part are all removed, so "0.5" gives ".500".
    while (whole.startsWith(u'0'))
        whole.remove(0, 1);
    // The minus sign is kept only when some digit of the rounded value is non-zero; for example,
    // "-0.0001" gives ".000".
    const bool negative = m.captured(1) == QLatin1String("-") &&
                          (whole + fraction).count(u'0') != (whole + fraction).size();
    return (negative ? QStringLiteral("-") : QString()) + whole + u'.' + fraction;
}

QString ReferenceLookup::formatValor(const QVariant &valor)
{
    static const QRegularExpression decimal(QStringLiteral("^(-?)(\\d+)(\\.\\d+)?$"));
    // A null value shows as an empty string; text that is not a plain decimal is returned trimmed.
    const QString text = valor.isNull() ? QString() : valor.toString().trimmed();
    const QRegularExpressionMatch m = decimal.match(text);
    if (!m.hasMatch())
        return text;
    const QString digits = m.captured(2);
    QString grouped;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A comma goes before each digit whose remaining count is a multiple of 3; for example,
        // "1234567.5" gives "1,234,567.5".
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped.append(u',');
        grouped.append(digits.at(i));
    }
    return m.captured(1) + grouped + m.captured(3);
}

bool ReferenceLookup::isNumber(Kind kind, int column)
{
    // Only the second column of the price index and the UIT lookups holds numbers.
    return column == 1 && (kind == Kind::PriceIndex || kind == Kind::Uit);
}
