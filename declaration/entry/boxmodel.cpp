/*
 * Implements the box model. It holds the dispatch that reruns formulas and rules after a box's
 * text changes, reads box texts through AmountFormat, and provides setters that update FormState
 * and then notify an optional view. It also batches database error messages. The change handler
 * installed in the constructor wraps each TxtValor_Change in an SqlErrorBatch, so a cascade of
 * setText calls made by formulas shows at most one SQL error, at its end. The rules open and close
 * boxes, ask questions through message, and move tabs and focus; while the state's bCargando flag
 * is set, several of them skip their messages or their clearing.
 */
#include "boxmodel.h"

#include "amountformat.h"
#include "claseutil.h"
#include "formview.h"
#include "itemtext.h"
#include "modfuncionesgenerales.h"
#include "session.h"

#include <QSqlQuery>
#include <cmath>

namespace {

// Linear scan; the lists passed here hold at most nine boxes.
bool inList(int box, std::initializer_list<int> boxes)
{
    for (int b : boxes)
        if (b == box)
            return true;
    return false;
}

bool inRange(int box, int first, int last)
{
    return box >= first && box <= last;
}

// Asset boxes of the balance sheet, historical column (309, 312, 317 and 320
// are not on the form).
bool isAssetBox(int box)
{
    // Adjusted-column assets are found by testing box - 100 against this same set, as
    // TxtValor_Change does for the 400 series.
    return inRange(box, 300, 308) || box == 310 || box == 311 || inRange(box, 313, 316) ||
           box == 318 || box == 319 || inRange(box, 321, 329);
}

bool isLiabilityBox(int box)
{
    // Box 334 is left out. The adjusted column's liabilities are tested through box - 100.
    return inRange(box, 331, 333) || inRange(box, 335, 341);
}

// The other box of an exclusive pair of the equity or the inflation result.
int partnerOf(int box)
{
    // Returns -1 for any box without a partner; the dispatch only calls it for boxes listed here.
    switch (box) {
    case 352:
        return 353;
    case 353:
        return 352;
    case 354:
        return 355;
    case 355:
        return 354;
    case 452:
        return 453;
    case 453:
        return 452;
    case 454:
        return 455;
    case 455:
        return 454;
    case 481:
        return 483;
    case 483:
        return 481;
    case 211:
        return 212;
    case 212:
        return 211;
    default:
        return -1;
    }
}

} // namespace

BoxModel::BoxModel(Session &session, Formulas formulas)
    : m_session(session), m_formulas(std::move(formulas))
{
    // Every text change of a box enters here. The batch raises the error depth, so SQL errors from
    // the whole resulting cascade are held until this outermost change returns.
    m_boxes.setChangeHandler([this](int box) {
        SqlErrorBatch batch(*this);
        TxtValor_Change(box);
    });
}

void BoxModel::reportSqlError(const DbError &e)
{
    // Outside any batch the error is shown at once.
    if (m_batchDepth == 0) {
        showSqlError(m_session, e);
        return;
    }
    // Only the first error of a batch is kept; later ones are dropped while it is held.
    if (!m_heldError)
        m_heldError = e;
}

BoxModel::SqlErrorBatch::~SqlErrorBatch()
{
    // Decrements first, so an inner batch ending only lowers the depth. Example: a change runs a
    // formula, giving depth 2. The formula's failure is held, the formula's batch ends at 1, and
    // the change's batch ends at 0 and shows the error.
    if (--m_model.m_batchDepth > 0 || !m_model.m_heldError)
        return;
    // Copied out and cleared before showing, so a later batch starts with no held error and this
    // one is not shown twice.
    const DbError e = *m_model.m_heldError;
    m_model.m_heldError.reset();
    showSqlError(m_model.m_session, e);
}

qint64 BoxModel::amount(int box) const
{
    return AmountFormat::amount(m_boxes.text(box));
}

qint64 BoxModel::magnitude(int box) const
{
    return AmountFormat::magnitude(m_boxes.text(box));
}

double BoxModel::plainValue(int box) const
{
    return AmountFormat::plainValue(m_boxes.text(box));
}

// True for an empty list. isEmpty counts "0" and blanks as filled, so {"0"} gives false.
bool BoxModel::allEmpty(std::initializer_list<int> boxes) const
{
    for (int b : boxes)
        if (!isEmpty(b))
            return false;
    return true;
}

void BoxModel::openBox(int box)
{
    m_boxes.setEnabled(box, true);
    m_boxes.setBackColor(box, BoxColor::White);
}

void BoxModel::closeBox(int box)
{
    m_boxes.setEnabled(box, false);
    m_boxes.setBackColor(box, BoxColor::LightGrey);
}

void BoxModel::setTab(TabControl control, int index)
{
    // The state is recorded before the view is told; without a view only the state changes, and
    // currentTab still reports the new index.
    m_state.tab[size_t(control)] = index;
    if (m_view)
        m_view->tabChanged(control, index);
}

void BoxModel::setTabVisible(TabControl control, int index, bool visible)
{
    // Indices outside 0..7 are ignored: neither the state nor the view changes.
    if (index < 0 || index >= 8)
        return;
    m_state.tabVisible[size_t(control)][size_t(index)] = visible;
    if (m_view)
        m_view->tabVisibilityChanged(control, index, visible);
}

void BoxModel::setFocus(int box)
{
    m_state.focusBox = box;
    if (m_view)
        m_view->focusBox(box);
}

void BoxModel::setFormaPago(const QString &formapago)
{
    m_state.FormaDePagoZEL1.formapago = formapago;
    if (m_view)
        m_view->paymentControlChanged();
}

void BoxModel::setImporte(const QString &importe)
{
    m_state.FormaDePagoZEL1.importe = importe;
    if (m_view)
        m_view->paymentControlChanged();
}

void BoxModel::setBanco(const QString &banco)
{
    m_state.FormaDePagoZEL1.banco = banco;
    if (m_view)
        m_view->paymentControlChanged();
}

void BoxModel::setNumcheque(const QString &numcheque)
{
    m_state.FormaDePagoZEL1.numcheque = numcheque;
    if (m_view)
        m_view->paymentControlChanged();
}

void BoxModel::setFocus(const QString &control)
{
    m_state.focusControl = control;
    if (m_view)
        m_view->focusControl(control);
}

void BoxModel::nextControl()
{
    if (m_view)
        m_view->nextControl();
}

void BoxModel::processEvents()
{
    if (m_view)
        m_view->processEvents();
}

void BoxModel::clearClipboard()
{
    if (m_view)
        m_view->clearClipboard();
}

MessageSink::Answer BoxModel::message(const QString &text, MessageSink::Icon icon,
                                      MessageSink::Buttons buttons,
                                      MessageSink::Answer defaultButton)
{
    // Without a sink the default button is the answer. For pTemCasillas that is Yes, so the
    // changed box keeps its text and its partner is emptied.
    if (!m_session.messages)
        return defaultButton;
    return m_session.messages->show(text, Caption, icon, buttons, defaultButton);
}

bool BoxModel::inflationAdjustment() const
{
    // 481 counts only when positive, 483 when non-zero with either sign.
    return amount(481) > 0 || magnitude(483) > 0;
}

void BoxModel::TxtValor_Change(int box)
{
    // Branches are tested in order and the first match wins. Each reruns the formulas or rules
    // that depend on the changed box. When a formula writes a computed box through setText, that
    // box comes back through this method and drives the next step of the chain.
    if (inList(box, {100, 101, 103, 105})) {
        Calcular106y107();
        Calcular103105(QStringLiteral("103"));
        Calcular103105(QStringLiteral("105"));
    } else if (inList(box, {106, 107, 108, 150})) {
        Calcular110y111();
        amazonInvestmentRule();
        if (box == 108)
            priorLossTabRule();
    } else if (box == 110) {
        Calcular151();
        Calcular152();
        Calcular113();
    } else if (box == 112) {
        Calcular151();
    } else if (box == 113 || box == 114) {
        Calcular500();
    } else if (inList(box, {123, 124, 125, 136, 500})) {
        Calcular504();
        // CalcularMax124 runs only for an edit of 124 outside loading.
        if (box == 124 && !m_state.bCargando)
            CalcularMax124();
    } else if (inList(box, {127, 128, 129, 139, 140, 141, 144, 145, 504})) {
        Calcular505_138y139();
        if (box == 128)
            Calcular128_131(128);
        // adjustmentRule runs only when balanceRule has just opened the debt boxes; otherwise
        // balanceRule already closed them.
        if (balanceRule())
            adjustmentRule();
        Calcular146();
    } else if (box == 137) {
        refundChoiceRule();
    } else if (box == 151) {
        Calcular152();
        Calcular153();
        Calcular113();
    } else if (box == 180) {
        amountToPayRule();
    } else if (inList(box, {208, 231, 232})) {
        rucRule(box);
    } else if (box == 211 || box == 212) {
        pTemCasillas(box, partnerOf(box));
    } else if (box == 226) {
        legalRepRucRule();
    } else if (inRange(box, 265, 269)) {
        percentageRule(box);
    } else if (isAssetBox(box)) {
        Calcular330();
    } else if (isLiabilityBox(box)) {
        Calcular342();
        Calcular356();
        Calcular358();
    } else if (inRange(box, 344, 350)) {
        Calcular356();
        Calcular358();
    } else if (inRange(box, 352, 355)) {
        pTemCasillas(box, partnerOf(box));
        Calcular356();
        Calcular358();
    } else if (isAssetBox(box - 100)) {
        Calcular430();
    } else if (isLiabilityBox(box - 100)) {
        Calcular442();
        Calcular456();
        Calcular458();
    } else if (inRange(box, 444, 450)) {
        Calcular456();
        Calcular458();
    } else if (inRange(box, 452, 455)) {
        pTemCasillas(box, partnerOf(box));
        Calcular456();
        Calcular458();
    } else if (box == 461 || box == 462) {
        Calcular463();
    } else if (box == 463 || box == 464) {
        // Each step's computed boxes are the inputs of the next branch, so 463 leads to 466/467,
        // then to 470/471, then to 484/485, as the formulas write them.
        Calcular466y467();
    } else if (inRange(box, 466, 469)) {
        Calcular470y471();
    } else if (inRange(box, 470, 473) || inRange(box, 475, 478) || box == 480) {
        Calcular484y485();
    } else if (box == 481 || box == 483) {
        // The pair check runs first, so after the question is answered at most one of 481 and 483
        // is non-zero when the formulas and the exposure rule read them.
        pTemCasillas(box, partnerOf(box));
        Calcular484y485();
        inflationExposureRule();
        Calcular128_131(128);
    } else if (inRange(box, 484, 486)) {
        Calcular487y489();
    } else if (inList(box, {487, 489, 490})) {
        Calcular492y493();
    }
    // Marks the declaration changed for any box outside loading, including boxes that no branch
    // handles.
    if (!m_state.bCargando)
        m_state.AlgunCambio = true;
}

void BoxModel::pTemCasillas(int box, int partner)
{
    // For 211/212 any text conflicts, even "0" in both. For the amount pairs only non-zero
    // magnitudes conflict, so "0" in both boxes is accepted.
    const bool conflict = (box == 211 || box == 212) ? !isEmpty(box) && !isEmpty(partner)
                                                     : magnitude(box) > 0 && magnitude(partner) > 0;
    if (!conflict)
        return;
    const QString question = QStringLiteral("Las casillas ") + QString::number(box) +
                             QStringLiteral(" y ") + QString::number(partner) +
                             QStringLiteral(" son excluyentes.") + u'\n' +
                             QStringLiteral("Desea registrar información en la casilla ") +
                             QString::number(box) + QStringLiteral("?.");
    const auto answer = message(question, MessageSink::Icon::Question, MessageSink::Buttons::YesNo,
                                MessageSink::Answer::Yes);
    // Yes empties the partner and keeps the focus on the box; No empties the changed box and moves
    // the focus to the partner. The emptying re-enters the dispatch for the emptied box.
    if (answer == MessageSink::Answer::Yes) {
        setText(partner, QString());
        setFocus(box);
    } else {
        setText(box, QString());
        setFocus(partner);
    }
}

QString BoxModel::SumaAcogimiento(DbError *error)
{
    // The first parameter, 6, fills TIP_DOC_D; the other parameters restrict the sum to this
    // taxpayer, period and form.
    const QVariant total = m_session.gdbBase.scalar(
        QStringLiteral("SELECT SUM(CAST(mto_acogim AS REAL)) AS VALOR_ACOG FROM TMPF935REPROV"
                       " WHERE TIP_DOC_D = ? AND DOC_ID_D = ? AND PERIODO = ? AND FORMULARIO = ?"),
        {6, m_state.sRuc, m_session.gsPeriodo, m_session.gsFormulario}, error);
    // SUM over no rows gives NULL, so no matching row returns the empty text. A failed read
    // returns an invalid value and also ends here.
    if (!total.isValid() || total.isNull())
        return QString();
    return AmountFormat::format(total.toDouble(), AmountFormat::Plain);
}

void BoxModel::amazonInvestmentRule()
{
    static const int boxes[] = {230, 231, 232, 234, 235};
    // Boxes 230, 231, 232, 234 and 235 open only while 150 is non-zero.
    if (magnitude(150) > 0) {
        for (int b : boxes)
            openBox(b);
        return;
    }
    // Emptied before they are closed. Each emptying re-enters the dispatch, where 231 and 232
    // reach rucRule, which returns at once for a text that is not 11 characters long.
    for (int b : boxes)
        setText(b, QString());
    for (int b : boxes)
        closeBox(b);
}

void BoxModel::priorLossTabRule()
{
    // A blank 108 and a zero 108 both hide page 2 of SSTab4.
    const bool visible = !text(108).trimmed().isEmpty() && magnitude(108) != 0;
    setTabVisible(TabControl::SSTab4, 2, visible);
}

// Decided on the plain value of 139. True when the debt boxes were opened
// (a balance in favour of the agency).
bool BoxModel::balanceRule()
{
    // A positive 139 wins. Otherwise 137 closes only when both 138 and 139 are exactly "0", and
    // any other texts open it.
    if (plainValue(139) > 0) {
        closeBox(137);
        openBox(140);
        openBox(141);
        openBox(145);
        return true;
    }
    if (text(138) == u"0" && text(139) == u"0")
        closeBox(137);
    else
        openBox(137);
    closeDebtBoxes();
    return false;
}

void BoxModel::closeDebtBoxes()
{
    // Unlike closeBox, the steps are split so that the emptying can be skipped while loading, when
    // the stored values must survive.
    for (int b : {140, 141, 145})
        m_boxes.setEnabled(b, false);
    if (!m_state.bCargando) {
        for (int b : {140, 141, 145})
            setText(b, QString());
    }
    for (int b : {140, 141, 145})
        m_boxes.setBackColor(b, BoxColor::LightGrey);
}

void BoxModel::adjustmentRule()
{
    if (inflationAdjustment()) {
        openBox(140);
    } else {
        closeBox(140);
        // Emptied even while loading, unlike the boxes in closeDebtBoxes.
        setText(140, QString());
    }
}

void BoxModel::inflationExposureRule()
{
    adjustmentRule();
    // Runs after adjustmentRule, so with an adjustment present balanceRule sets the final state of
    // 140. When balanceRule returns false, closeDebtBoxes closes the 140 that adjustmentRule just
    // opened.
    if (inflationAdjustment())
        balanceRule();
}

void BoxModel::refundChoiceRule()
{
    // The same test balanceRule applies to 137, without touching the debt boxes.
    if (plainValue(139) > 0 || (text(138) == u"0" && text(139) == u"0"))
        closeBox(137);
    else
        openBox(137);
}

void BoxModel::amountToPayRule()
{
    // A filled 180 with a zero amount sets the payment mode to "E". The payment amount copies
    // 180's text on every change.
    if (!text(180).trimmed().isEmpty() && amount(180) == 0)
        setFormaPago(QStringLiteral("E"));
    setImporte(text(180));
}

void BoxModel::rucRule(int box)
{
    // Skipped while loading and for any text that is not exactly 11 characters long; the length is
    // measured before trimming.
    if (m_state.bCargando || text(box).size() != 11)
        return;
    const QString ruc = text(box).trimmed();
    // A missing util object counts as an invalid RUC. The two checks are independent, so one text
    // can raise both messages.
    if (!m_session.goUtil || !m_session.goUtil->ValidaRuc(ruc)) {
        message(QStringLiteral("El RUC no es Válido."), MessageSink::Icon::Critical);
        setTab(TabControl::SSTab1, 5);
        setFocus(box);
    }
    if (ruc == m_state.sRuc.trimmed()) {
        message(QStringLiteral("El RUC no puede ser igual al RUC del Contribuyente."),
                MessageSink::Icon::Critical);
        setTab(TabControl::SSTab1, 5);
        setFocus(box);
    }
}

void BoxModel::legalRepRucRule()
{
    if (m_state.bCargando)
        return;
    // Checked only for document code "06" and an 11-character text, and only outside loading.
    if (ItemText::documentCode(m_state.cboTipDocRepLegal) != u"06" || text(226).size() != 11)
        return;
    if (m_session.goUtil && m_session.goUtil->ValidaRuc(text(226).trimmed()))
        return;
    message(QStringLiteral("El RUC no es válido."), MessageSink::Icon::Critical);
    setTab(TabControl::SSTab1, 5);
    setTab(TabControl::SSTab4, 0);
    setFocus(226);
}

void BoxModel::percentageRule(int box)
{
    // A single box over 100 is reported before the total is checked, so one change can show both
    // messages. While loading only the tabs move.
    if (plainValue(box) > 100) {
        setTab(TabControl::SSTab1, 5);
        setTab(TabControl::SSTab4, 1);
        if (!m_state.bCargando)
            message(QStringLiteral("El Porcentaje no puede ser mayor a 100%."),
                    MessageSink::Icon::Critical);
    }
    double sum = 0;
    // Adds all five percentage boxes, not only the one that changed.
    for (int b = 265; b <= 269; ++b)
        sum += plainValue(b);
    // The sum is taken to a whole number (halves to even) before the
    // comparison, so 100.4 passes and 100.6 does not.
    if (std::nearbyint(sum) > 100) {
        setTab(TabControl::SSTab1, 5);
        setTab(TabControl::SSTab4, 1);
        if (!m_state.bCargando)
            message(QStringLiteral("La suma de porcentajes no puede ser mayor a 100%."),
                    MessageSink::Icon::Critical);
    }
}
