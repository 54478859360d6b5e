/*
 * Runs the "&Grabar" path of the declaration form. CmdGrabar_Click either hands a sent copy to
 * OrderNumber, or runs SaveChecks and the completeness check and then write(), which stores
 * everything inside one Transaction on the session's database. furtherBoxes turns the
 * identification and complementary controls into three-digit box/value pairs, using answerText and
 * maskDate. Those pairs are written after the boxes of DesignState::saveList, through the same
 * BoxRowWriter. Only after a successful write does the click clear the hidden Amazonía answers,
 * refresh the loss grid, show the notices and the completeness message, and reset AlgunCambio;
 * every earlier return leaves the form marked changed.
 */
#include "declarationsave.h"

#include "amountformat.h"
#include "boxrowwriter.h"
#include "completenesscheck.h"
#include "controlcode.h"
#include "declarationform.h"
#include "designstate.h"
#include "itemtext.h"
#include "lookups.h"
#include "modfuncionesgenerales.h"
#include "ordernumber.h"
#include "savechecks.h"
#include "session.h"

namespace {

// A text bound as a value: QtSql stores a null QString as NULL, and the
// readers of the header (the summary writer among them) tell NULL from the
// empty text.
QString nonNull(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

// The single blank stored in payment columns that do not apply to the chosen payment type.
const QString kBlank = QStringLiteral(" ");

// Four placeholders bound in the order sRuc, 6, period, form; the supplier key further down binds
// the first two the other way round.
const QString kKeyCondition =
    QStringLiteral("DOC_ID_D = ? AND TIP_DOC_D = ? AND PERIODO = ? AND FORMULARIO = ?");

// Pads the number to three digits, for example 5 gives "005" and 871 stays "871", the form that
// every box handed to GrabaCasilla takes.
QString boxText(int box)
{
    return QStringLiteral("%1").arg(box, 3, 10, QLatin1Char('0'));
}

// Without a busy indicator in the session (as in tests), nothing happens.
void setBusy(Session &s, bool busy)
{
    if (s.busy)
        s.busy->setBusy(busy);
}

} // namespace

DeclarationSave::Payment DeclarationSave::paymentColumns(const QString &formapago,
                                                         const QString &banco,
                                                         const QString &numcheque,
                                                         const QString &box180)
{
    // The amount goes through nonNull, so neither cheque nor efectivo is ever bound as NULL.
    const QString amount = nonNull(AmountFormat::normalize(box180));
    const bool blank = ItemText::isBlank(box180);
    Payment p;
    // For cheque with a blank box 180, cheque gets "" and efectivo " "; the cash branch below
    // instead turns a blank amount into " ".
    if (formapago == u"C") {
        p.bcolibrad = nonNull(banco);
        p.nrocheque = nonNull(numcheque);
        p.cheque = blank ? QStringLiteral("") : amount;
        p.efectivo = kBlank;
        return p;
    }
    p.bcolibrad = kBlank;
    p.nrocheque = kBlank;
    p.cheque = kBlank;
    p.efectivo = blank ? QStringLiteral("") : amount;
    // Also catches an amount that normalizes to blank text, so efectivo never stays empty.
    if (ItemText::isBlank(p.efectivo))
        p.efectivo = kBlank;
    return p;
}

// Selection 1 is tested first; an unanswered pair (neither selected) gives the empty text, which
// GrabaCasilla skips, so no row is stored for it.
QString DeclarationSave::answerText(const OptionPair &pair)
{
    if (pair.is(1))
        return QStringLiteral("1");
    if (pair.is(0))
        return QStringLiteral("0");
    return QStringLiteral("");
}

QString DeclarationSave::maskDate(const QString &mask)
{
    // Takes the year from characters 7-10, the month from 4-5 and the day from 1-2 of the
    // "dd/mm/yyyy" mask; year and day are trimmed, the month is not.
    return ItemText::trim(mask.right(4)) + mask.mid(3, 2) + ItemText::trim(mask.left(2));
}

QStringList DeclarationSave::paymentNotices(qint64 amountToPay, qint64 finalBalance)
{
    // With P=100 and S=80 only the first notice is given, with P=50 and S=80 only the second, and
    // with P equal to S none; P=0 above a negative S gives none because of the zero test.
    QStringList notices;
    if (amountToPay > finalBalance && amountToPay != 0)
        notices << QStringLiteral("El importe a pagar es mayor que el saldo definitivo a pagar.") +
                       QStringLiteral(" Se generará un pago en exceso.");
    if (amountToPay < finalBalance)
        notices << QStringLiteral("El importe a pagar es menor que el saldo definitivo a pagar.") +
                       u' ' + QStringLiteral("La KESTA emitirá una Orden de Pago.");
    return notices;
}

DeclarationSave::DeclarationSave(DeclarationForm &form) : m_form(form) {}

// Reads FormState answers and control texts only; nothing here touches the database.
QList<DeclarationSave::FurtherBox> DeclarationSave::furtherBoxes() const
{
    const FormState &st = m_form.state();
    const FormControls &c = m_form.controls();
    // Hidden Amazonía questions are no answers: their boxes are not stored.
    const bool amazon = st.amazonTabVisible();
    const auto text = [&c](const char *name) { return c.text(QLatin1String(name)); };
    const auto trimmed = [&text](const char *name) { return ItemText::trim(text(name)); };
    // A hidden page yields a null QString, so the box's value is blank and its row is not stored.
    const auto amazonAnswer = [amazon](const OptionPair &p) {
        return amazon ? answerText(p) : QString();
    };
    const auto amazonText = [amazon, &trimmed](const char *name) {
        return amazon ? trimmed(name) : QString();
    };

    QList<FurtherBox> b;
    // Appends in call order, and that order is the order write() stores the rows.
    const auto add = [&b](int box, const QString &value) { b.append({boxText(box), value}); };
    add(2, st.sRuc);
    // Only the first 15 characters of the name are kept; the partner and representative names
    // below are cut the same way.
    add(801, text("TxtRazon").left(15));
    // The rectifying answer is stored three times, in boxes 805, 005 and 871, with the same text.
    const QString rectifica = answerText(st.OptRectifica);
    add(805, rectifica);
    add(5, rectifica);
    add(871, rectifica);
    add(28, trimmed("TxtTelefono"));
    add(802, answerText(st.OptAgraria));
    // Box 200 takes the period mask as "yyyymmdd"; an untouched mask gives underscores.
    add(200, maskDate(text("MkePeriodo")));
    add(803, answerText(st.OptTipoCont));
    add(210, trimmed("TxtBaseLegal"));
    add(220, trimmed("TxtNumOrdenF2119"));
    add(804, answerText(st.OptConvEstab));
    add(224, trimmed("TxtNumOrdenF2305"));
    add(807, answerText(st.OptDomiciliado));
    add(809, amazonAnswer(st.OptUbicAmazonia));
    add(810, amazonAnswer(st.OptLeyAmazonia));
    add(860, amazonAnswer(st.OptDomFiscal));
    add(811, amazonAnswer(st.OptZona));
    add(812, amazonText("TxtUbigeo"));
    add(280, amazonText("TxtOfReg"));
    add(281, amazonText("TxtFicha"));
    add(282, amazonText("TxtFolio"));
    add(283, amazonText("TxtAsiento"));
    add(223, amazonText("TxtActFijAmazonia"));
    const PaymentControl &payment = st.FormaDePagoZEL1;
    // Box 599 holds the payment type and box 012 the cheque number for every type; the bank goes
    // to 015 only for cheque.
    add(599, payment.formapago);
    add(12, payment.numcheque);
    if (payment.formapago == u"C")
        add(15, payment.banco);
    // Box 721 always holds the fixed text "1.1".
    add(721, QStringLiteral("1.1"));
    add(815, text("TxtNombreA").left(15));
    add(814, text("TxtNombreN").left(15));
    add(817, text("txtApellidoRL").left(15));
    add(818, text("txtNombreRL").left(15));
    // Partner 1 (TxtAccion(10)) is boxes 518 and 519, down to partner 5 in
    // 510 and 511; each name is stored in two halves of 15 characters.
    for (int k = 0; k < 5; ++k) {
        const QString name = c.text(QStringLiteral("TxtAccion(%1)").arg(10 + k));
        add(518 - 2 * k, name.mid(0, 15));
        add(519 - 2 * k, name.mid(15, 15));
    }
    // MaskEdBox1-5 go to boxes 255-259 and MaskEdBox6-10 to boxes 270-274.
    for (int i = 1; i <= 5; ++i)
        add(254 + i, maskDate(c.text(QStringLiteral("MaskEdBox%1").arg(i))));
    for (int i = 6; i <= 10; ++i)
        add(264 + i, maskDate(c.text(QStringLiteral("MaskEdBox%1").arg(i))));
    return b;
}

DeclarationSave::Result DeclarationSave::CmdGrabar_Click()
{
    Session &s = m_form.session();
    FormState &st = m_form.state();
    BoxModel &m = m_form.model();
    setBusy(s, true);

    // A sent copy is never rewritten: only its order number is recorded, with no checks and no
    // completeness label.
    if (st.bHistorico)
        return OrderNumber(m_form).pGrabaNumeroOrden() ? Result::Saved : Result::Refused;

    // A refusal returns before any read or write, leaving AlgunCambio as it was.
    if (!SaveChecks(m, m_form.validationView(), m_form.today()).ValidaGrabacion())
        return Result::Refused;

    // The completeness check reads the form, not the stored rows, so it
    // runs before anything is written. A read it could not make stops the
    // save rather than labelling the declaration by half of its rows.
    DbError e;
    const bool complete = CompletenessCheck(m, m_form.validationView()).DeclaracionCompleta(&e);
    // write runs only when the completeness read succeeded, so a single DbError carries either
    // failure to the same message.
    if (!e.isError())
        e = write(complete);
    if (e.isError()) {
        setBusy(s, false);
        showSqlError(s, e);
        return Result::Failed;
    }

    // Records which RUC was last stored.
    st.sRucGrabado = st.sRuc;
    // 1 marks complete and 3 incomplete; the value chooses between messages 151 and 152 below and
    // is then set back to 1.
    s.giEstadoDecl = complete ? 1 : 3;
    // furtherBoxes already stored no Amazonía answers for a hidden page; clearing the controls now
    // makes the screen match what was saved.
    if (!st.amazonTabVisible())
        clearAmazonAnswers();
    // write deleted the loss rows while their page is hidden, so the grid is read again.
    if (!st.lossTabVisible())
        m_form.validationView().refreshLossGrid();
    setBusy(s, false);

    for (const QString &notice : paymentNotices(m.amount(180), m.amount(146)))
        m.message(notice, MessageSink::Icon::Information);
    // Cleared only here, after a save that succeeded.
    st.AlgunCambio = false;
    if (s.giEstadoDecl == 3)
        m.message(MensajeError(s, 152), MessageSink::Icon::Exclamation);
    else
        m.message(MensajeError(s, 151), MessageSink::Icon::Information);
    s.giEstadoDecl = 1;
    return Result::Saved;
}

DbError DeclarationSave::write(bool complete)
{
    Session &s = m_form.session();
    Database &db = s.gdbBase;
    const FormState &st = m_form.state();
    BoxModel &m = m_form.model();
    // Bound in kKeyCondition's order: DOC_ID_D, TIP_DOC_D (always 6), PERIODO, FORMULARIO.
    const QVariantList key = {st.sRuc, 6, s.gsPeriodo, s.gsFormulario};

    // Every early return below leaves the transaction uncommitted; only the final commit stores
    // the rows.
    Transaction transaction(db);
    if (transaction.error().isError())
        return transaction.error();

    // The header: a provisional one left by an annex dialog is filled like
    // any other and gets its computed control code.
    DbError e;
    const QList<TableRow> found = db.rows(QStringLiteral("CAB"), kKeyCondition, key, {}, &e);
    if (e.isError())
        return e;
    TableRow header;
    // A new header gets its four key columns; a found one keeps its other columns and only the
    // ones set below change.
    if (found.isEmpty()) {
        header = db.newRow(QStringLiteral("CAB"));
        header.setValue(QStringLiteral("doc_id_d"), st.sRuc);
        header.setValue(QStringLiteral("Tip_doc_d"), 6);
        header.setValue(QStringLiteral("periodo"), s.gsPeriodo);
        header.setValue(QStringLiteral("Formulario"), s.gsFormulario);
    } else {
        header = found.first();
    }
    // The processing date comes from the form's clock, so tests can fix it.
    header.setValue(QStringLiteral("fec_pro"), m_form.today()().toString(u"dd/MM/yyyy"));
    const PaymentControl &pay = st.FormaDePagoZEL1;
    const Payment p = paymentColumns(pay.formapago, pay.banco, pay.numcheque, m.text(180));
    header.setValue(QStringLiteral("bcolibrad"), p.bcolibrad);
    header.setValue(QStringLiteral("nrocheque"), p.nrocheque);
    header.setValue(QStringLiteral("cheque"), p.cheque);
    header.setValue(QStringLiteral("efectivo"), p.efectivo);
    // 0 marks a complete declaration, 9 an incomplete one.
    header.setValue(QStringLiteral("estado"), complete ? 0 : 9);
    header.setValue(QStringLiteral("rectifica"), answerText(st.OptRectifica));
    // The control code is computed from the header's values, so it must stay the last column set
    // before the insert or update.
    header.setValue(QStringLiteral("cNumero"), CalculaNumeroControl(header, 5));
    e = found.isEmpty() ? db.insert(header) : db.update(header);
    if (e.isError())
        return e;

    // Every box row goes but those of the annex dialogs (520-554,
    // 560-592), then every box is written again: a box emptied since the
    // last save loses its row.
    e = db.exec(QStringLiteral("DELETE FROM DET WHERE ") + kKeyCondition +
                    QStringLiteral(" AND NOT (CAST(CASILLA AS INTEGER) BETWEEN 520 AND 554 OR "
                                   "CAST(CASILLA AS INTEGER) BETWEEN 560 AND 592)"),
                key);
    if (e.isError())
        return e;
    // One statement, prepared once, serves every box of the save.
    {
        BoxRows &rows = m_form.rows();
        BoxRowWriter writer(db);
        for (int box : DesignState::saveList()) {
            // The box's text is trimmed before it is handed over.
            rows.GrabaCasilla(writer, boxText(box), ItemText::trim(m.text(box)), st.sRuc,
                              s.gsPeriodo, &e);
            if (e.isError())
                return e;
        }
        for (const FurtherBox &further : furtherBoxes()) {
            rows.GrabaCasilla(writer, further.box, further.value, st.sRuc, s.gsPeriodo, &e);
            if (e.isError())
                return e;
        }
    }

    // The suppliers are the working rows, copied column by column with
    // their control codes; without a reinvestment (box 112 empty) none.
    const QString supplierKey =
        QStringLiteral(" WHERE TIP_DOC_D = ? AND DOC_ID_D = ? AND PERIODO = ? AND FORMULARIO = ?");
    const QVariantList supplierParams = {6, st.sRuc, s.gsPeriodo, s.gsFormulario};
    // Suppliers are always deleted first, so an emptied box 112 also drops the suppliers stored by
    // an earlier save.
    e = db.exec(QStringLiteral("DELETE FROM F935REPROV") + supplierKey, supplierParams);
    if (e.isError())
        return e;
    if (!m.text(112).isEmpty()) {
        // SELECT * needs the working table and F935REPROV to have the same columns in the same
        // order; ordering by rowid keeps the working order.
        e = db.exec(QStringLiteral("INSERT INTO F935REPROV SELECT * FROM TMPF935REPROV") +
                        supplierKey + QStringLiteral(" ORDER BY rowid"),
                    supplierParams);
        if (e.isError())
            return e;
    }

    // Losses are declared only while box 108 shows their page.
    if (!st.lossTabVisible()) {
        // A visible page leaves its stored losses as they are.
        e = db.exec(QStringLiteral("DELETE FROM F935PTCEA") + supplierKey, supplierParams);
        if (e.isError())
            return e;
    }
    return transaction.commit();
}

void DeclarationSave::clearAmazonAnswers()
{
    // A selection of -1 deselects without running the click, so no answer effects run and no boxes
    // are recomputed.
    for (DeclarationForm::Question q :
         {DeclarationForm::Question::LeyAmazonia, DeclarationForm::Question::UbicAmazonia,
          DeclarationForm::Question::DomFiscal, DeclarationForm::Question::Zona})
        m_form.setAnswer(q, -1);
    FormControls &c = m_form.controls();
    for (const char *name :
         {"TxtUbigeo", "TxtOfReg", "TxtFicha", "TxtFolio", "TxtAsiento", "TxtActFijAmazonia"})
        c.setText(QLatin1String(name), QString());
}
