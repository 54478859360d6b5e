#include "lookups.h"

#include "itemtext.h"
#include "session.h"

#include <QSqlQuery>

namespace {

// The Funcion text of one PARAM entry; null when the entry is absent.
// *isNull is set when the entry exists with a Null Funcion.
QString funcion(Session &s, const QString &numero, const QString &argumento, bool *found,
                DbError *error, bool *isNull = nullptr)
{
    DbError e;
    QSqlQuery q = s.gdbBase.select(
        QStringLiteral("SELECT Funcion FROM PARAM WHERE Numero = ? AND Argumento = ?"),
        {numero, argumento}, &e);
    if (error)
        *error = e;
    *found = !e.isError() && q.next();
    if (isNull)
        *isNull = *found && q.value(0).isNull();
    return *found ? q.value(0).toString() : QString();
}

// The first column of the first row as text ("" for Null); `fallback` when
// there is no row or the read failed. *isNull is set for a Null value.
QString firstText(Session &s, const QString &sql, const QVariantList &params,
                  const QString &fallback, DbError *error, bool *isNull = nullptr)
{
    DbError e;
    QSqlQuery q = s.gdbBase.select(sql, params, &e);
    if (error)
        *error = e;
    if (isNull)
        *isNull = false;
    if (e.isError() || !q.next())
        return fallback;
    if (isNull)
        *isNull = q.value(0).isNull();
    return q.value(0).toString();
}

// A document-type code as the number it reads as, without leading zeros or
// blanks: "06" and " 6" give "6". White space is skipped wherever it stands
// ("0 6" gives "6") and the digits up to the first other character count;
// no digit gives "0".
QString typeCodeNumber(const QString &code)
{
    QString digits;
    for (QChar c : code) {
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r')
            continue;
        if (!c.isDigit() || c.unicode() > 127)
            break;
        digits += c;
    }
    while (digits.size() > 1 && digits.startsWith(u'0'))
        digits.remove(0, 1);
    return digits.isEmpty() ? QStringLiteral("0") : digits;
}

// The numeric value of a length field such as "11" or " 8"; 0 when it holds
// no number.
int lengthValue(const QString &field)
{
    return ItemText::trim(field).toInt();
}

} // namespace

QString ValorParam(Session &s, const QString &sNumParm, const QString &sArgumento, int iLenFuncion,
                   int iDesde, DbError *error)
{
    bool found = false;
    const QString f = funcion(s, sNumParm, sArgumento, &found, error);
    return ItemText::mid(f, iDesde, iLenFuncion);
}

QString NombreDepartamento(Session &s, const QString &sUbigeo, DbError *error)
{
    return ItemText::trim(ValorParam(s, QStringLiteral("030"), sUbigeo.left(2), 25, 1, error));
}

QString NombreProvincia(Session &s, const QString &sUbigeo, DbError *error)
{
    return ItemText::trim(ValorParam(s, QStringLiteral("031"), sUbigeo.left(4), 30, 1, error));
}

QString NombreDistrito(Session &s, const QString &sUbigeo, DbError *error)
{
    return ItemText::trim(ValorParam(s, QStringLiteral("001"), sUbigeo, 30, 1, error));
}

QString DescripcionDoc(Session &s, const QString &sCodigo, int bModo, DbError *error)
{
    const QString code = ItemText::trim(sCodigo);
    if (bModo == 1)
        return ValorParam(s, QStringLiteral("044"), code, 30, 1, error);
    return ValorParam(s, QStringLiteral("044"), code, 11, 32, error);
}

QString GetBanco(Session &s, const QString &pCodBanco, DbError *error, bool *isNull)
{
    bool found = false;
    const QString f = funcion(s, QStringLiteral("004"), pCodBanco, &found, error, isNull);
    return ItemText::trim(ItemText::mid(f, 38, 12));
}

bool ValidaDocumento(Session &s, const QString &sTipoDoc, const QString &sNumDoc, DbError *error)
{
    if (error)
        *error = {};
    if (ItemText::trim(sTipoDoc).isEmpty() || ItemText::trim(sNumDoc).isEmpty())
        return false;
    bool found = false;
    const QString f = funcion(s, QStringLiteral("044"), typeCodeNumber(sTipoDoc), &found, error);
    if (!found)
        return false;

    const int maxLength = lengthValue(ItemText::mid(f, 46, 2));
    const int length = int(ItemText::trim(sNumDoc).size());
    const bool exactLength = ItemText::mid(f, 130, 1) != u"0";
    const bool lengthOk = exactLength ? length == maxLength : length <= maxLength;

    // The content check runs whatever the length gave, on the number as
    // passed.
    Q_ASSERT(s.goUtil);
    if (!s.goUtil)
        return false;
    const bool contentOk = ItemText::mid(f, 128, 1) == u"0"
                               ? s.goUtil->ValidaDocGeneral(sNumDoc, 0, 0)
                               : s.goUtil->ValidaDocTipoDato(sNumDoc, 0, 0, 0);
    return lengthOk && contentOk;
}

BoundQuery SqlContribuyentes(Session &s, const QString &sFormulario, DbError *error)
{
    // Without a RUC entry in list 044 the built-in one applies: length 11,
    // length type "0", so no length condition.
    bool found = false;
    DbError e;
    QString ruc = funcion(s, QStringLiteral("044"), QStringLiteral("6"), &found, &e);
    if (!found)
        ruc.clear();
    const QString lengthField = found ? ItemText::mid(ruc, 46, 2) : QStringLiteral("11");
    const QString lengthType = found ? ItemText::mid(ruc, 130, 1) : QStringLiteral("0");

    BoundQuery q;
    q.sql = QStringLiteral("SELECT * FROM CONT WHERE Tip_doc_d = 6");
    // Only an entry that fixes the RUC at exactly 11 characters narrows the
    // list; any other length or length type lists every RUC row.
    if (lengthField == u"11" && lengthType == u"1") {
        q.sql += QStringLiteral(" AND length(trim(Doc_id_d, ' ')) = ?");
        q.params << 11;
    }
    if (sFormulario == u"0932" || sFormulario == u"0934" || sFormulario == u"0936")
        q.sql += QStringLiteral(" AND Tipo_Ingreso = 2");

    DbError userError;
    if (TipoUsuario(s, &userError) != u"0") {
        q.sql += QStringLiteral(" AND Usuario = ? COLLATE NOCASE");
        q.params << s.gsUsuario;
    }
    q.sql += QStringLiteral(" ORDER BY Tip_doc_d, Doc_id_d");
    if (error)
        *error = e.isError() ? e : userError;
    return q;
}

QString TipoUsuario(Session &s, DbError *error)
{
    return firstText(s, QStringLiteral("SELECT Tipo FROM CLAVES WHERE Usuario = ? COLLATE NOCASE"),
                     {s.gsUsuario}, QStringLiteral("1"), error);
}

QString NombreContribuyente(Session &s, int iTipDoc, const QString &sNumDoc, DbError *error,
                            bool *isNull)
{
    return ItemText::trim(
        firstText(s, QStringLiteral("SELECT Nombre FROM CONT WHERE Tip_doc_d = ? AND Doc_id_d = ?"),
                  {iTipDoc, ItemText::trim(sNumDoc)}, QString(), error, isNull));
}

QString MensajeError(Session &s, int iCodError, DbError *error)
{
    return firstText(s, QStringLiteral("SELECT DescError FROM ERROR WHERE CodError = ?"),
                     {QStringLiteral("%1").arg(iCodError, 4, 10, QChar(u'0'))}, QString(), error);
}

QString ValorCasilla(Session &s, const QString &sCasilla, const QString &sRuc,
                     const QString &sPeriodo, const QString &sFormulario, bool bHistorico,
                     const QString &sCorrel, DbError *error)
{
    if (bHistorico) {
        return firstText(s,
                         QStringLiteral("SELECT i_valor FROM HDET WHERE doc_id_d = ? AND "
                                        "Tip_Doc_d = 6 AND periodo = ? AND Formulario = ? AND "
                                        "Correl = ? AND Casilla = ? ORDER BY rowid LIMIT 1"),
                         {sRuc, sPeriodo, sFormulario, sCorrel, sCasilla}, QStringLiteral("0"),
                         error);
    }
    return firstText(s,
                     QStringLiteral("SELECT i_valor FROM DET WHERE doc_id_d = ? AND "
                                    "Tip_Doc_d = 6 AND periodo = ? AND Formulario = ? AND "
                                    "Casilla = ? ORDER BY rowid LIMIT 1"),
                     {sRuc, sPeriodo, sFormulario, sCasilla}, QStringLiteral("0"), error);
}
