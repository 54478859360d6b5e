/*
 * Records the order number of a sent copy. pGrabaNumeroOrden checks the two typed parts against
 * the copy's control number through the session's util object. write then stores them in one
 * transaction, and every exit path releases the busy pointer. leadingDigits turns the first part
 * into the integer put in HCAB.NORDEN, while the second part is kept as text in the copy's box-806
 * HDET row. The copy is located by the RUC box's text, document type 6, the session's period and
 * form, and the state's correlative.
 */
#include "ordernumber.h"

#include "claseutil.h"
#include "controlcode.h"
#include "declarationform.h"
#include "itemtext.h"
#include "modfuncionesgenerales.h"
#include "session.h"

namespace {

// The header key plus CORREL, so each query touches only this one copy.
const QString kCopyCondition = QStringLiteral(
    "DOC_ID_D = ? AND TIP_DOC_D = ? AND PERIODO = ? AND FORMULARIO = ? AND CORREL = ?");

void setBusy(Session &s, bool busy)
{
    // With no busy pointer in the session nothing is done.
    if (s.busy)
        s.busy->setBusy(busy);
}

} // namespace

OrderNumber::OrderNumber(DeclarationForm &form) : m_form(form) {}

qint64 OrderNumber::leadingDigits(const QString &text)
{
    qint64 value = 0;
    for (QChar ch : text) {
        // Stops at the first non-digit; the > 0x7F test also ends the run at digits of other
        // scripts that isDigit accepts, so "12a3" gives 12 and an empty text gives 0.
        if (!ch.isDigit() || ch.unicode() > 0x7F)
            break;
        // NORDEN holds an order number of eight digits: longer runs of
        // digits are held at the largest value rather than wrapping.
        if (value > (std::numeric_limits<qint64>::max() - 9) / 10)
            return std::numeric_limits<qint64>::max();
        value = value * 10 + (ch.unicode() - u'0');
    }
    return value;
}

bool OrderNumber::pGrabaNumeroOrden()
{
    Session &s = m_form.session();
    const FormState &st = m_form.state();
    const FormControls &c = m_form.controls();
    const QString first = ItemText::trim(c.text(QStringLiteral("TxtNumOrdenE(0)")));
    const QString second = ItemText::trim(c.text(QStringLiteral("TxtNumOrdenE(1)")));

    // A missing util object is refused like a number that does not match: nothing is written.
    if (!s.goUtil || !s.goUtil->ValidaNumeroOrden(st.sNumControl, first, second)) {
        m_form.model().message(
            QStringLiteral("Número de Orden Ingresado No corresponde a la declaración enviada."),
            MessageSink::Icon::Information);
        setBusy(s, false);
        return false;
    }

    const DbError e = write(first, second);
    if (e.isError()) {
        setBusy(s, false);
        showSqlError(s, e);
        return false;
    }
    if (s.messages)
        s.messages->show(QStringLiteral("El número de orden fue registrado satisfactoriamente."),
                         QStringLiteral("Mensaje"), MessageSink::Icon::Exclamation);
    setBusy(s, false);
    s.gsUbigeo.clear();
    m_form.closeForm();
    return true;
}

DbError OrderNumber::write(const QString &firstPart, const QString &secondPart)
{
    Session &s = m_form.session();
    Database &db = s.gdbBase;
    const FormState &st = m_form.state();
    // The RUC of a sent copy is the one its RUC box shows.
    const QString ruc = ItemText::trim(m_form.controls().text(QStringLiteral("TxtNumRuc")));
    const QVariantList key = {ruc, 6, s.gsPeriodo, s.gsFormulario, st.sCorrel};

    Transaction transaction(db);
    if (transaction.error().isError())
        return transaction.error();

    // An order number of 0 is none: NORDEN stays Null. A copy without its
    // header gets only its box row.
    const qint64 norden = leadingDigits(firstPart);
    DbError e = db.exec(QStringLiteral("UPDATE HCAB SET NORDEN = ? WHERE ") + kCopyCondition,
                        QVariantList{norden == 0 ? QVariant() : QVariant(norden)} + key);
    if (e.isError())
        return e;

    // The copy's existing box-806 row decides, with the second part, which of the four cases below
    // applies.
    const QList<TableRow> found =
        db.rows(QStringLiteral("HDET"), kCopyCondition + QStringLiteral(" AND CASILLA = ?"),
                key + QVariantList{QStringLiteral("806")}, {}, &e);
    if (e.isError())
        return e;
    // No row with text adds one; a row with no text removes it; a row with text updates i_valor;
    // no row and no text writes nothing.
    if (found.isEmpty() && !secondPart.isEmpty()) {
        TableRow row = db.newRow(QStringLiteral("HDET"));
        row.setValue(QStringLiteral("Tip_Doc_d"), 6);
        row.setValue(QStringLiteral("doc_id_d"), ruc);
        row.setValue(QStringLiteral("periodo"), s.gsPeriodo);
        row.setValue(QStringLiteral("Formulario"), s.gsFormulario);
        row.setValue(QStringLiteral("Correl"), st.sCorrel);
        row.setValue(QStringLiteral("Casilla"), QStringLiteral("806"));
        row.setValue(QStringLiteral("i_valor"), secondPart);
        row.setValue(QStringLiteral("idcasilla"), QStringLiteral("01"));
        row.setValue(QStringLiteral("estado"), 0);
        // Set last, once the row holds all its other fields, because the row is what
        // CalculaNumeroControl is given; the update path does the same.
        row.setValue(QStringLiteral("cNumero"), CalculaNumeroControl(row, 7));
        e = db.insert(row);
    } else if (!found.isEmpty() && secondPart.isEmpty()) {
        // Only the first row found is removed or updated.
        e = db.remove(found.first());
    } else if (!found.isEmpty()) {
        TableRow row = found.first();
        row.setValue(QStringLiteral("i_valor"), secondPart);
        row.setValue(QStringLiteral("cNumero"), CalculaNumeroControl(row, 7));
        e = db.update(row);
    }
    if (e.isError())
        return e;
    return transaction.commit();
}
