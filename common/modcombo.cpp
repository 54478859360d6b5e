#include "modcombo.h"

#include "itemlist.h"
#include "itemtext.h"
#include "session.h"

#include <QSqlQuery>

namespace {

// The key pattern as a LIKE pattern with "\" as escape character: "*" and
// "?" become "%" and "_"; the LIKE wildcards and the escape character stand
// for themselves.
QString likePattern(const QString &slike)
{
    QString pattern;
    for (QChar c : slike) {
        if (c == u'*')
            pattern += u'%';
        else if (c == u'?')
            pattern += u'_';
        else if (c == u'%' || c == u'_' || c == u'\\')
            pattern += u'\\' + QString(c);
        else
            pattern += c;
    }
    return pattern;
}

DbError loadDocumentTypes(Session &s, ItemList &list, int iPosicion, bool blankFirst,
                          bool shortName)
{
    list.clear();
    if (blankFirst)
        list.addItem(ItemText::blank());
    DbError e;
    QSqlQuery q = s.gdbBase.select(
        QStringLiteral("SELECT Argumento, Funcion FROM PARAM WHERE Numero = '044' "
                       "AND substr(Funcion, ?, 1) = '1' "
                       "ORDER BY substr(Funcion, 56, 2) COLLATE NOCASE, Argumento"),
        {iPosicion}, &e);
    if (e.isError())
        return e;
    while (q.next()) {
        const QString f = q.value(1).toString();
        const QString name = shortName ? ItemText::mid(f, 32, 11) : ItemText::mid(f, 1, 30);
        const QString item =
            ItemText::documentType(q.value(0).toString(), name, ItemText::mid(f, 46, 2),
                                   ItemText::mid(f, 128, 1), ItemText::mid(f, 130, 1));
        list.addItem(item, ItemText::documentTypeShown(item));
    }
    return {};
}

// One item per entry of a parameter list whose key matches the pattern,
// leaving out the entry `excluded` (none when empty).
DbError loadParameters(Session &s, ItemList &list, const QString &sNumParm, const QString &slike,
                       int iLenFuncion, int iDesde, bool blankFirst, const QString &excluded)
{
    list.clear();
    if (blankFirst)
        list.addItem(ItemText::blank());
    DbError e;
    // The text part is cut in the query only to order by it; the item takes
    // it from Funcion in the one place that cuts texts.
    QSqlQuery q = s.gdbBase.select(
        QStringLiteral("SELECT Argumento, Funcion FROM PARAM WHERE Numero = ? "
                       "AND Argumento LIKE ? ESCAPE '\\' AND Argumento IS NOT ? "
                       "ORDER BY substr(ifnull(Funcion, ''), ?, ?) COLLATE NOCASE, Argumento"),
        {sNumParm, likePattern(slike), excluded.isEmpty() ? QVariant() : QVariant(excluded), iDesde,
         qMax(0, iLenFuncion)},
        &e);
    if (e.isError())
        return e;
    while (q.next()) {
        const QString text = ItemText::mid(q.value(1).toString(), iDesde, iLenFuncion);
        list.addItem(ItemText::parameter(q.value(0).toString(), text));
    }
    return {};
}

} // namespace

DbError CargaComboParam(Session &s, ItemList &cboCombo, const QString &sNumParm,
                        const QString &slike, int iLenFuncion, int iDesde, bool pbElementoBlanco)
{
    return loadParameters(s, cboCombo, sNumParm, slike, iLenFuncion, iDesde, pbElementoBlanco, {});
}

DbError CargaComboPais(Session &s, ItemList &cboCombo, const QString &sNumParm,
                       const QString &slike, int iLenFuncion, int iDesde, bool pbElementoBlanco)
{
    // The home country is never a non-domiciled beneficiary's country.
    return loadParameters(s, cboCombo, sNumParm, slike, iLenFuncion, iDesde, pbElementoBlanco,
                          QStringLiteral("9589"));
}

DbError CargaComboTipDoc(Session &s, ItemList &cboCombo, int iPosicion, bool pbElementoBlanco)
{
    return loadDocumentTypes(s, cboCombo, iPosicion, pbElementoBlanco, false);
}

DbError CargaComboTipDocAbrev(Session &s, ItemList &cboCombo, int iPosicion, bool pbElementoBlanco)
{
    return loadDocumentTypes(s, cboCombo, iPosicion, pbElementoBlanco, true);
}

bool UbicaCombo(ItemList &cboCombo, const QString &sValor, int iLargo)
{
    const QString wanted = ItemText::trim(sValor);
    for (int i = 0; i < cboCombo.count(); ++i) {
        if (ItemText::key(cboCombo.item(i), iLargo) == wanted) {
            cboCombo.setCurrentIndex(i);
            return true;
        }
    }
    return false;
}
