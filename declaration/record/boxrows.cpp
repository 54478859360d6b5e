#include "boxrows.h"

#include "amountformat.h"
#include "boxmodel.h"
#include "boxrowwriter.h"
#include "designstate.h"
#include "itemtext.h"
#include "modfuncionesgenerales.h"
#include "session.h"

#include <QList>
#include <utility>

namespace {

bool inRange(int box, int first, int last)
{
    return box >= first && box <= last;
}

bool in(int box, std::initializer_list<int> boxes)
{
    for (int b : boxes)
        if (b == box)
            return true;
    return false;
}

int boxNumber(const QString &sCasilla)
{
    return int(AmountFormat::leadingNumber(ItemText::trim(sCasilla)));
}

// The control that shows a stored box other than the array's.
QString fieldOf(int box)
{
    switch (box) {
    case 28:
        return QStringLiteral("TxtTelefono");
    case 200:
        return QStringLiteral("MkePeriodo");
    case 210:
        return QStringLiteral("TxtBaseLegal");
    case 220:
        return QStringLiteral("TxtNumOrdenF2119");
    case 223:
        return QStringLiteral("TxtActFijAmazonia");
    case 224:
        return QStringLiteral("TxtNumOrdenF2305");
    case 280:
        return QStringLiteral("TxtOfReg");
    case 281:
        return QStringLiteral("TxtFicha");
    case 282:
        return QStringLiteral("TxtFolio");
    case 283:
        return QStringLiteral("TxtAsiento");
    case 814:
        return QStringLiteral("TxtNombreN");
    case 815:
        return QStringLiteral("TxtNombreA");
    case 817:
        return QStringLiteral("txtApellidoRL");
    case 818:
        return QStringLiteral("txtNombreRL");
    default:
        break;
    }
    if (inRange(box, 255, 259))
        return QStringLiteral("MaskEdBox%1").arg(box - 254);
    if (inRange(box, 270, 274))
        return QStringLiteral("MaskEdBox%1").arg(box - 264);
    return QString();
}

// The answer flag a stored answer box sets.
QString *flagOf(FormState &s, int box)
{
    switch (box) {
    case 802:
        return &s.sAgrario;
    case 803:
        return &s.sExonerado;
    case 804:
        return &s.sConvenio;
    case 805:
        return &s.sRectifica;
    case 807:
        return &s.sDomiciliado;
    case 809:
        return &s.sUbicAmazonia;
    case 810:
        return &s.sLeyAmazonia;
    case 860:
        return &s.sDomFiscal;
    case 811:
        return &s.sZona;
    default:
        return nullptr;
    }
}

// The partner-name box that a name half goes to: 510/511 row 5
// (TxtAccion(14)) up to 518/519 row 1 (TxtAccion(10)).
QString partnerNameOf(int box)
{
    return QStringLiteral("TxtAccion(%1)").arg(14 - (box - 510) / 2);
}

QVariantList declarationKey(const Session &s, const QString &ruc)
{
    return {ruc, 6, s.gsPeriodo, s.gsFormulario};
}

const QString keyCondition =
    QStringLiteral("DOC_ID_D = ? AND TIP_DOC_D = ? AND PERIODO = ? AND FORMULARIO = ?");

QString quotedName(QString name)
{
    return u'"' + name.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// The copy of a declaration's supplier rows into the working table, up to
// its WHERE: the source's columns paired with the working table's by
// position; a sent copy's correl (named exactly so) is left out, so that
// its cnumero lands in the working row's cNumero. Control codes are
// copied, never computed again.
QString supplierCopy(Database &db, bool sentCopy, DbError *error)
{
    const QString target = QStringLiteral("TMPF935REPROV");
    const QString source = sentCopy ? QStringLiteral("HF935REPROV") : QStringLiteral("F935REPROV");
    const QStringList work = db.columns(target);
    QStringList from;
    for (const QString &column : db.columns(source)) {
        if (!(sentCopy && column == u"correl"))
            from << column;
    }
    if (work.isEmpty() || from.isEmpty()) {
        *error = {1, QStringLiteral("no such table: %1").arg(work.isEmpty() ? target : source)};
        return {};
    }
    QStringList into, values;
    for (qsizetype i = 0; i < std::min(work.size(), from.size()); ++i) {
        into << quotedName(work[i]);
        values << quotedName(from[i]);
    }
    *error = {};
    return QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 WHERE ")
        .arg(target, into.join(u','), values.join(u','), source);
}

} // namespace

bool BoxRows::isStored(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return false;
    const QString text = value.toString();
    if (ItemText::isBlank(text))
        return false;
    if (text == u"\t" || text == u"\n" || text == u"\r")
        return false;
    return ItemText::trim(text) != u"________";
}

QString BoxRows::storedValue(int box, const QString &value)
{
    // Codes, document numbers, dates and the location code are texts; the
    // telephone and the registry numbers are typed numbers whose leading
    // zeros belong to them.
    if (in(box, {15, 28, 200, 209, 211, 212, 220, 224, 225, 226, 721, 812}) ||
        inRange(box, 240, 254) || inRange(box, 280, 283))
        return value;
    return AmountFormat::normalize(value);
}

QString BoxRows::idCasilla(int box)
{
    return box == 180 ? QStringLiteral("05") : QStringLiteral("01");
}

BoxRows::Display BoxRows::display(int box)
{
    if (in(box, {2, 5, 12, 15, 721, 801, 806, 871}) || inRange(box, 520, 554) ||
        inRange(box, 560, 592))
        return Display::Ignored;
    if (in(box, {101, 105, 107, 108, 111, 114, 123, 124, 125, 127, 128, 129, 136, 138, 141,
                 144, 146, 150, 152, 303, 326, 328, 353, 355, 403, 426, 428, 453, 455, 462,
                 464, 467, 468, 469, 471, 472, 478, 480, 483, 485, 486, 489, 490, 493}))
        return Display::Loss;
    if (in(box, {330, 342, 356, 358, 430, 442, 456, 458, 505}))
        return Display::Signed;
    if (in(box, {208, 231, 232}))
        return Display::Ruc;
    if (box == 200 || inRange(box, 255, 259) || inRange(box, 270, 274))
        return Display::Date;
    if (in(box, {28,  209, 210, 211, 212, 220, 223, 224, 225, 226, 599, 802, 803,
                 804, 805, 807, 809, 810, 811, 812, 814, 815, 817, 818, 860}) ||
        inRange(box, 240, 254) || inRange(box, 260, 264) || inRange(box, 280, 283) ||
        inRange(box, 510, 519))
        return Display::Plain;
    return Display::Amount;
}

QString BoxRows::displayText(Display form, const QString &value)
{
    const qint64 number = AmountFormat::leadingAmount(value);
    const qint64 magnitude = number < 0 ? -number : number;
    switch (form) {
    case Display::Amount:
        return AmountFormat::formatText(value, AmountFormat::Plain);
    case Display::Loss:
        return AmountFormat::loss(number);
    case Display::Signed:
        return AmountFormat::format(number, AmountFormat::Signed);
    case Display::Ruc:
        return AmountFormat::format(magnitude, QStringLiteral("########"));
    case Display::Date:
        return ItemText::mid(value, 7, 2) + u'/' + ItemText::mid(value, 5, 2) + u'/' +
               ItemText::mid(value, 1, 4);
    case Display::Plain:
    case Display::Ignored:
        break;
    }
    return value;
}

bool BoxRows::GrabaCasilla(const QString &sCasilla, const QVariant &vValor, const QString &sRuc,
                           const QString &sPeriodo, DbError *error)
{
    Session &s = m_model.session();
    // The pointer stays busy when the value is skipped: the save that
    // calls this restores it when it ends.
    if (s.busy)
        s.busy->setBusy(true);
    if (!isStored(vValor))
        return false;
    BoxRowWriter writer(s.gdbBase);
    const bool stored = GrabaCasilla(writer, sCasilla, vValor, sRuc, sPeriodo, error);
    if (s.busy)
        s.busy->setBusy(false);
    return stored;
}

bool BoxRows::GrabaCasilla(BoxRowWriter &writer, const QString &sCasilla, const QVariant &vValor,
                           const QString &sRuc, const QString &sPeriodo, DbError *error)
{
    // The pointer is the caller's: a save holds the hourglass over all its
    // boxes, where switching it back and forth for each one cost as much
    // as storing the rows.
    if (!isStored(vValor))
        return false;
    Session &s = m_model.session();
    const int box = boxNumber(sCasilla);
    const DbError e = writer.write(ItemText::trim(sRuc), ItemText::trim(sPeriodo), s.gsFormulario,
                                   sCasilla, storedValue(box, vValor.toString()), idCasilla(box));
    if (error)
        *error = e;
    return !e.isError();
}

void BoxRows::pMuestraCasilla(const QString &sCasilla, const QString &sValor)
{
    const int box = boxNumber(sCasilla);
    const Display form = display(box);
    if (form == Display::Ignored)
        return;
    FormState &st = m_model.state();
    FormControls &c = m_model.controls();
    const QString shown = displayText(form, sValor);

    if (inRange(box, 510, 519)) {
        const QString name = partnerNameOf(box);
        c.setText(name, c.text(name) + sValor);
        return;
    }
    if (QString *flag = flagOf(st, box)) {
        *flag = sValor;
        return;
    }
    if (box == 599) {
        m_model.setFormaPago(sValor);
        return;
    }
    if (box == 812) {
        m_model.session().gsUbigeo = sValor;
        c.setText(QStringLiteral("TxtUbigeo"), sValor);
        return;
    }
    const QString field = fieldOf(box);
    if (!field.isEmpty()) {
        c.setText(field, shown);
        return;
    }
    // A stored box the form has no element for is left where it is.
    if (!DesignState::exists(box))
        return;
    if (box == 113)
        st.sCasilla113 = sValor;
    else if (box == 140)
        st.sCasilla140 = sValor;
    m_model.setText(box, shown);
}

bool BoxRows::pCargaCasillas(DbError *error)
{
    Session &s = m_model.session();
    const FormState &st = m_model.state();
    FormControls &c = m_model.controls();
    DbError e;
    const auto fail = [&](const DbError &failure) {
        if (error)
            *error = failure;
        return false;
    };

    QVariantList params = declarationKey(s, st.sRuc);
    QString sql = QStringLiteral("SELECT Casilla, i_valor FROM %1 WHERE ") + keyCondition;
    if (st.bHistorico) {
        sql = sql.arg(QStringLiteral("HDET")) + QStringLiteral(" AND CORREL = ?");
        params << st.sCorrel;
    } else {
        sql = sql.arg(QStringLiteral("DET"));
    }
    // Box order puts the first half of each partner's name before the
    // second.
    sql += QStringLiteral(" ORDER BY Casilla");
    QSqlQuery rows = s.gdbBase.select(sql, params, &e);
    if (e.isError())
        return fail(e);
    // Read whole before anything shows: a load that fails further on (the
    // header, the suppliers' copy) leaves the form as it was, and a pick
    // undone for it leaves nothing of that contributor behind.
    QList<std::pair<QString, QString>> stored;
    while (rows.next())
        stored.append({ItemText::trim(rows.value(0).toString()), rows.value(1).toString()});
    rows.finish();

    // Cheque data of the header, looked up by the RUC shown (empty for a
    // new declaration, whose payment control keeps its reset state).
    QVariantList headerParams =
        declarationKey(s, ItemText::trim(c.text(QStringLiteral("TxtNumRuc"))));
    QString headerSql = QStringLiteral("SELECT bcolibrad, nrocheque FROM %1 WHERE ") + keyCondition;
    if (st.bHistorico) {
        headerSql = headerSql.arg(QStringLiteral("HCAB")) + QStringLiteral(" AND CORREL = ?");
        headerParams << st.sCorrel;
    } else {
        headerSql = headerSql.arg(QStringLiteral("CAB"));
    }
    QSqlQuery header = s.gdbBase.select(headerSql, headerParams, &e);
    if (e.isError())
        return fail(e);
    const bool hasHeader = header.next();
    const QVariant banco = hasHeader ? header.value(0) : QVariant();
    const QString numcheque = hasHeader ? ItemText::trim(header.value(1).toString()) : QString();
    header.finish();

    // Suppliers: the declaration's working rows are replaced by its saved
    // (or sent) rows in one statement and one transaction, so that a copy
    // that fails leaves them as they were. A delete that fails stops the
    // copy too: the copied rows added to the ones left would be rows this
    // load did not read.
    Transaction transaction(s.gdbBase);
    if (transaction.error().isError())
        return fail(transaction.error());
    const QVariantList supplierKey = {6, st.sRuc, s.gsPeriodo, s.gsFormulario};
    e = s.gdbBase.exec(QStringLiteral("DELETE FROM TMPF935REPROV WHERE TIP_DOC_D = ? AND "
                                      "DOC_ID_D = ? AND PERIODO = ? AND FORMULARIO = ?"),
                       supplierKey);
    if (e.isError())
        return fail(e);
    QVariantList sourceParams = declarationKey(s, st.sRuc);
    QString where = keyCondition;
    if (st.bHistorico) {
        where += QStringLiteral(" AND CORREL = ?");
        sourceParams << st.sCorrel;
    }
    const QString copy = supplierCopy(s.gdbBase, st.bHistorico, &e);
    if (e.isError())
        return fail(e);
    e = s.gdbBase.exec(copy + where, sourceParams);
    if (!e.isError())
        e = transaction.commit();
    if (e.isError())
        return fail(e);

    // The names are joined from their halves: whatever an earlier load of
    // this form put there goes first.
    for (int i = 10; i <= 14; ++i)
        c.setText(QStringLiteral("TxtAccion(%1)").arg(i), QString());
    for (const auto &[casilla, raw] : std::as_const(stored))
        pMuestraCasilla(casilla, inRange(boxNumber(casilla), 510, 519) ? raw : ItemText::trim(raw));
    if (hasHeader) {
        if (!banco.isNull())
            m_model.setBanco(banco.toString());
        m_model.setNumcheque(numcheque);
    }
    if (error)
        *error = {};
    return !stored.isEmpty();
}
