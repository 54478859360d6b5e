/*
 * Runs the declaration form: the constructor wires the lists, the identification callbacks and the
 * hooks, and then Form_Initialize, Form_Load and Form_Activate set it up. Form_Load fills the
 * lookup lists, sets up the identification for a new declaration (iAccion 0) or an opened one
 * (iAccion 1), reads the December price index, and locks a sent copy. Each yes/no question keeps
 * two pieces of state in FormState: an OptionPair, reached through pair(), and a "0"/"1" flag
 * string, reached through flag(); Opt_Click updates both and recomputes the dependent boxes.
 * Setting the contributor's name goes through TxtRazon_Change, which loads the stored boxes. A
 * failed read sets m_unread, and that flag then keeps the declaration from being opened or saved.
 */
#include "declarationform.h"

#include "amountformat.h"
#include "declarationchecks.h"
#include "declarationsave.h"
#include "designstate.h"
#include "exactdecimal.h"
#include "identificationgate.h"
#include "itemtext.h"
#include "leaveform.h"
#include "lookups.h"
#include "modcombo.h"
#include "modfuncionesgenerales.h"
#include "modobjetos.h"
#include "session.h"

#include <QSqlRecord>
#include <QWidget>

namespace {

// Used by webAddress whenever the PaginaWeb setting is empty.
const QString DefaultWebAddress = QStringLiteral("www.kesta.gob.pe");

// Builds a control-array name: indexed("frame1", 4) gives "frame1(4)".
QString indexed(const QString &name, int index)
{
    return name + u'(' + QString::number(index) + u')';
}

// The box pages that a new declaration keeps hidden until its contributor
// is accepted (the pages of frame1 1, 2, 4 and 5).
void showBoxPages(FormControls &c, bool visible)
{
    for (int i : {1, 2, 4, 5})
        c.setVisible(indexed(QStringLiteral("frame1"), i), visible);
}

// A price index as the form holds it: a fixed-point value in
// ten-thousandths, the text read up to the first character that cannot
// continue the number, rounded to four decimals as a currency value is.
qint64 tenThousandths(const QString &text)
{
    // Text with no leading number counts as 0. For "12.5", the mantissa is 125 at scale 1, so the
    // result is 125 * 10^3 = 125000.
    const std::optional<ExactDecimal> n = ExactDecimal::leadingNumber(text);
    if (!n)
        return 0;
    // Four decimals or fewer are scaled up exactly. More decimals are divided down with ties going
    // to the even result: "1.23455" (mantissa 123455, scale 5) divided by 10 is 12345.5, which
    // becomes 12346.
    if (n->scale() <= 4)
        return qint64(n->mantissa() * ExactDecimal::pow10(4 - n->scale()));
    return qint64(ExactDecimal::divideHalfEven(n->mantissa(), ExactDecimal::pow10(n->scale() - 4)));
}

} // namespace

// The fixed order of the questions. questionOf scans it, and pCargaIdent replays the stored
// answers in it, so when a later answer runs amazonTabRule it reads the earlier answers already
// set.
const QList<DeclarationForm::Question> &DeclarationForm::questions()
{
    static const QList<Question> order = {
        Question::TipoCont,    Question::ConvEstab,   Question::Agraria,
        Question::Domiciliado, Question::LeyAmazonia, Question::UbicAmazonia,
        Question::DomFiscal,   Question::Zona,        Question::Rectifica};
    return order;
}

// Gives the option-group name the identification part uses for each question. Any value outside
// the switch gets an empty string.
QString DeclarationForm::optionName(Question q)
{
    switch (q) {
    case Question::TipoCont:
        return QStringLiteral("OptTipoCont");
    case Question::ConvEstab:
        return QStringLiteral("OptConvEstab");
    case Question::Agraria:
        return QStringLiteral("OptAgraria");
    case Question::Domiciliado:
        return QStringLiteral("OptDomiciliado");
    case Question::LeyAmazonia:
        return QStringLiteral("OptLeyAmazonia");
    case Question::UbicAmazonia:
        return QStringLiteral("OptUbicAmazonia");
    case Question::DomFiscal:
        return QStringLiteral("OptDomFiscal");
    case Question::Zona:
        return QStringLiteral("OptZona");
    case Question::Rectifica:
        return QStringLiteral("OptRectifica");
    }
    return QString();
}

// Reverse of optionName, found by a linear scan over questions(). For a name that is not listed it
// returns false and leaves *q untouched, so the constructor's callbacks ignore unknown groups.
bool DeclarationForm::questionOf(const QString &optionName, Question *q)
{
    for (Question candidate : questions()) {
        if (DeclarationForm::optionName(candidate) == optionName) {
            *q = candidate;
            return true;
        }
    }
    return false;
}

// Returns a reference into FormState, so callers change the stored answer directly. Rectifica, and
// any value outside the switch, falls through to OptRectifica.
OptionPair &DeclarationForm::pair(Question q)
{
    FormState &s = state();
    switch (q) {
    case Question::TipoCont:
        return s.OptTipoCont;
    case Question::ConvEstab:
        return s.OptConvEstab;
    case Question::Agraria:
        return s.OptAgraria;
    case Question::Domiciliado:
        return s.OptDomiciliado;
    case Question::LeyAmazonia:
        return s.OptLeyAmazonia;
    case Question::UbicAmazonia:
        return s.OptUbicAmazonia;
    case Question::DomFiscal:
        return s.OptDomFiscal;
    case Question::Zona:
        return s.OptZona;
    case Question::Rectifica:
        break;
    }
    return s.OptRectifica;
}

// Same mapping as pair(), but for the flag string that each question keeps as "0" or "1".
// Rectifica and any other value fall through to sRectifica.
QString &DeclarationForm::flag(Question q)
{
    FormState &s = state();
    switch (q) {
    case Question::TipoCont:
        return s.sExonerado;
    case Question::ConvEstab:
        return s.sConvenio;
    case Question::Agraria:
        return s.sAgrario;
    case Question::Domiciliado:
        return s.sDomiciliado;
    case Question::LeyAmazonia:
        return s.sLeyAmazonia;
    case Question::UbicAmazonia:
        return s.sUbicAmazonia;
    case Question::DomFiscal:
        return s.sDomFiscal;
    case Question::Zona:
        return s.sZona;
    case Question::Rectifica:
        break;
    }
    return s.sRectifica;
}

// The warning Form_Activate shows while the price index is missing; the configured or default web
// address goes at its end.
QString DeclarationForm::indexWarning(const QString &webAddress)
{
    return QStringLiteral("Ud. no ha actualizado el parámetro de números indice correspondiente "
                          "al mes de diciembre. ") +
           QStringLiteral("Las instrucciones para actualizar el parametro de números indice "
                          "deben haber sido ") +
           QStringLiteral("publicadas en diarios de circulación nacional o consulte nuestra "
                          "pagina web: ") +
           webAddress;
}

// The closing advice depends on the action: for a new declaration the user picks the contributor
// again, for an opened one they reopen it. Lock and full-disk errors get their own advice. Any
// other error shows its number and description on separate lines.
QString DeclarationForm::unreadDeclaration(const DbError &e, bool newDeclaration)
{
    const QString again = newDeclaration ? QStringLiteral("elija nuevamente el contribuyente.")
                                         : QStringLiteral("abra nuevamente la declaración.");
    const QString unread = QStringLiteral("No se puede abrir la declaración: ");
    if (e.isLock())
        return unread +
               QStringLiteral("la base de datos está siendo usada por otro programa y no se "
                              "pudieron leer todos sus datos. Cierre los otros programas que "
                              "usan la base de datos y ") +
               again;
    if (e.isDiskFull())
        return unread +
               QStringLiteral("el disco de la base de datos está lleno y no se pudieron leer "
                              "todos sus datos. Libere espacio en el disco y ") +
               again;
    return unread + QStringLiteral("no se pudieron leer todos sus datos.") + u'\n' +
           QStringLiteral("Error Número : ") + QString::number(e.number) + u'\n' + e.description;
}

// A missing or empty setting gives the built-in default address.
QString DeclarationForm::webAddress(const Session &s)
{
    const QString configured =
        s.settings.value(QStringLiteral("Options"), QStringLiteral("PaginaWeb"));
    return configured.isEmpty() ? DefaultWebAddress : configured;
}

// The identification part receives two callbacks. The first turns an option-group name back into a
// Question and runs Opt_Click. The second clears that answer with -1, which setAnswer treats as
// unanswered. Names that questionOf does not know do nothing.
DeclarationForm::DeclarationForm(Session &session)
    : m_session(session), m_model(session), m_entry(m_model), m_navigation(m_model, m_entry),
      m_help(m_model), m_rows(m_model),
      m_identification(m_model, {[this](const QString &option, int index) {
                                     Question q;
                                     if (questionOf(option, &q))
                                         Opt_Click(q, index);
                                 },
                                 [this](const QString &option) {
                                     Question q;
                                     if (questionOf(option, &q))
                                         setAnswer(q, -1);
                                 }}),
      m_validationView(*this), m_tabs(*this), m_today([] { return QDate::currentDate(); })
{
    // The design state is applied to the model before any handler is connected, so its setup
    // triggers none of the form's handlers.
    DesignState::applyTo(m_model);
    // When navigation needs to ask about an adjustment for a box, the box number goes to
    // ConfirmaAjuste.
    m_navigation.setAdjustmentQuestion(
        [this](int box) { return DeclarationChecks::ConfirmaAjuste(m_model, box); });
    FormControls &c = controls();
    c.setChangeHandler(QStringLiteral("TxtRazon"), [this] { TxtRazon_Change(); });
    c.setChangeHandler(QStringLiteral("TxtUbigeo"), [this] { TxtUbigeo_Change(); });
    connectLists();

    // The identification rules: the answers' effects, the partners' rows
    // and the check that guards the identification tab.
    m_hooks.answerEffects = [this](Question q, int index, const QString &previousFlag) {
        m_identification.answers().applyEffects(optionName(q), index, previousFlag);
    };
    // The form counts partner rows from 0, the partners part from 1, so each row is passed on as
    // row + 1.
    m_hooks.partnerTypeChosen = [this](int row) {
        m_identification.partners().partnerTypeChosen(row + 1);
    };
    m_hooks.documentTypeChosen = [this](int row) {
        m_identification.partners().documentTypeChosen(row + 1);
    };
    // Leaving the identification tab for another main tab waits for the
    // identification check.
    m_hooks.identificationGate = [this] { return IdentificationGate(m_model).ValidaContForm1(); };
}

// Each list's selected signal goes to its handler. The list itself is the context object, so Qt
// drops the connection when the list is destroyed.
void DeclarationForm::connectLists()
{
    FormControls &c = controls();
    const auto on = [&c](const QString &name, std::function<void(int)> handler) {
        QObject::connect(c.list(name), &ItemList::selected, c.list(name), std::move(handler));
    };
    on(QStringLiteral("CmbRuc"), [this](int i) { CmbRuc_Click(i); });
    on(QStringLiteral("CmbZona"), [this](int i) { CmbZona_Click(i); });
    on(QStringLiteral("cboTipDocRepLegal"), [this](int i) { cboTipDocRepLegal_Click(i); });
    // Five partner rows, k = 0..4. Their lists are named after boxes: partner type 240–244,
    // document type 245–249, country 260–264. The handlers get k as the zero-based row.
    for (int k = 0; k < 5; ++k) {
        on(QStringLiteral("cboTipoSocio%1").arg(240 + k),
           [this, k](int i) { cboTipoSocio_Click(k, i); });
        on(QStringLiteral("CmbTipDoc%1").arg(245 + k), [this, k](int i) { CmbTipDoc_Click(k, i); });
        on(QStringLiteral("cboPais%1").arg(260 + k), [this, k](int i) { cboPais_Click(k, i); });
    }
}

void DeclarationForm::comboFailure(const DbError &e)
{
    // One message for the set-up's lists: the form stays usable with what
    // could be read.
    if (!e.isError() || m_loadErrorShown)
        return;
    m_loadErrorShown = true;
    showSqlError(m_session, e);
}

// The busy indicator is optional; it is only touched when the session has one.
void DeclarationForm::Form_Initialize()
{
    if (m_session.busy)
        m_session.busy->setBusy(true);
}

// Steps: reset the session values, fill the lists, set up the identification (which loads the
// boxes), stop here if the read failed, then read the price index, lock a sent copy and recompute.
void DeclarationForm::Form_Load()
{
    Session &s = m_session;
    FormState &st = state();
    FormControls &c = controls();
    if (s.busy)
        s.busy->setBusy(true);
    // A read that fails again and again while the boxes load is shown once,
    // when the load is done.
    BoxModel::SqlErrorBatch batch(m_model);

    // These session values would otherwise carry over from the previously opened declaration;
    // Opt_Click sets gsTasa again from the answers.
    s.gsTasa.clear();
    s.gsAceptado.clear();
    s.giEstadoDecl = 0;

    // The first tab is put in front, and processEvents lets it repaint before the slower reads
    // start.
    m_model.setTab(TabControl::SSTab1, 0);
    m_model.processEvents();
    st.helpContextId = 1034;
    m_model.processEvents();

    st.iTabActual = 0;
    // While bCargando is true, FormaDePagoZEL1_Change does not count a payment change as the
    // user's.
    st.bCargando = true;

    pCargaZona();
    // Each failing list is passed to comboFailure. Only the first error is shown, and a list that
    // fails simply stays empty.
    for (int k = 0; k < 5; ++k) {
        comboFailure(CargaComboParam(s, *c.list(QStringLiteral("cboTipoSocio%1").arg(240 + k)),
                                     QStringLiteral("978"), QStringLiteral("*"), 30, 1, true));
        comboFailure(
            CargaComboTipDoc(s, *c.list(QStringLiteral("CmbTipDoc%1").arg(245 + k)), 52, true));
    }
    comboFailure(CargaComboTipDocAbrev(s, *c.list(QStringLiteral("cboTipDocRepLegal")), 82, true));
    for (int k = 0; k < 5; ++k)
        comboFailure(CargaComboParam(s, *c.list(QStringLiteral("cboPais%1").arg(260 + k)),
                                     QStringLiteral("976"), QStringLiteral("*"), 40, 1, true));

    m_model.setFormaPago(QStringLiteral("X"));
    // Sub-tab 2 of SSTab4 starts hidden. fraNOrden shows only for a sent copy (bHistorico).
    m_model.setTabVisible(TabControl::SSTab4, 2, false);
    c.setVisible(QStringLiteral("fraNOrden"), st.bHistorico);

    // The working supplier rows are not emptied here for every contributor:
    // the load of a declaration replaces its own rows (BoxRows), so another
    // user's rows in the shared table stay.

    pCargaIdent(st.iAccion);

    st.bCargando = false;

    // A stored declaration or sent copy that could not be read whole is not
    // opened: its message has been shown, and nothing more is set up.
    if (st.iAccion == 1 && m_unread) {
        m_refusedOpen = true;
        st.AlgunCambio = false;
        ActualizaBarraEstado(s, QString(), QString(), s.gsPeriodo, s.gsFormulario);
        s.gsUbigeo.clear();
        if (s.busy)
            s.busy->setBusy(false);
        return;
    }

    // The index starts at 0 and counts as present. A failed query is reported and leaves it
    // counted as present. Only a missing row, with giOpcion 0, disables the tabs and the Validate
    // and Save buttons and makes Cancel the default button; with any other giOpcion a missing row
    // just leaves 0.
    s.gcIndiceDic = 0;
    st.bIndiceOk = true;
    DbError e;
    QSqlQuery index = s.gdbBase.select(
        QStringLiteral("SELECT argumento, funcion FROM PARAM WHERE numero = ? AND argumento = ?"),
        {QStringLiteral("975"), QStringLiteral("200112")}, &e);
    if (e.isError()) {
        comboFailure(e);
    } else if (index.next()) {
        // The stored text is trimmed and held as ten-thousandths, so "1.5" becomes 15000.
        s.gcIndiceDic = tenThousandths(ItemText::trim(index.value(1).toString()));
    } else if (s.giOpcion == 0) {
        st.bIndiceOk = false;
        c.setEnabled(QStringLiteral("SSTab1"), false);
        c.setEnabled(QStringLiteral("SSTab2"), false);
        c.setEnabled(QStringLiteral("CmdValidar"), false);
        c.setEnabled(QStringLiteral("CmdGrabar"), false);
        st.defaultButton = QStringLiteral("cmdCancelar");
    }
    // Releases the query's result set.
    index.finish();

    if (st.bHistorico)
        applySentCopyLocks();

    // AlgunCambio is cleared after this recomputation and after the answer replay in pCargaIdent,
    // because Opt_Click sets it during the replay. The declaration thus opens marked as unchanged.
    m_model.Calcular128_131(128);
    st.AlgunCambio = false;

    if (s.busy)
        s.busy->setBusy(false);
    m_model.processEvents();
    st.helpContextId = 1034;
}

// Each row of the zone parameters becomes one item, built from its function and argument columns
// and shown as ItemText::zoneShown renders it. A failed query is reported and leaves the list
// empty.
void DeclarationForm::pCargaZona()
{
    DbError e;
    QSqlQuery q = m_session.gdbBase.select(
        QStringLiteral("SELECT argumento, funcion FROM PARAM WHERE numero = ?"),
        {QStringLiteral("030")}, &e);
    if (e.isError()) {
        comboFailure(e);
        return;
    }
    ItemList &zonas = *controls().list(QStringLiteral("CmbZona"));
    while (q.next()) {
        const QString item = ItemText::zone(q.value(1).toString(), q.value(0).toString());
        zonas.addItem(item, ItemText::zoneShown(item));
    }
}

// Lists the contributors for the session's current form; SqlContribuyentes supplies the SQL and
// its parameters. A failed query leaves CmbRuc empty after a single error message.
void DeclarationForm::pCargaRuc()
{
    DbError e;
    const BoundQuery sql = SqlContribuyentes(m_session, m_session.gsFormulario, &e);
    QSqlQuery q = m_session.gdbBase.select(sql.sql, sql.params, &e);
    if (e.isError()) {
        comboFailure(e);
        return;
    }
    ItemList &rucs = *controls().list(QStringLiteral("CmbRuc"));
    // CONT's columns by name: the number and the contributor's name.
    const int number = q.record().indexOf(QStringLiteral("Doc_id_d"));
    const int name = q.record().indexOf(QStringLiteral("Nombre"));
    while (q.next())
        rucs.addItem(ItemText::contributor(q.value(number).toString(), q.value(name).toString()));
}

// iAccion 0 (new declaration): fill the contributor list, hide the box pages, and disable the name
// and the period until a contributor is picked. iAccion 1 (opened declaration): show the stored
// contributor, load the boxes, then point the lists and the answers at what was stored. Any other
// value does nothing.
void DeclarationForm::pCargaIdent(int iAccion)
{
    Session &s = m_session;
    FormState &st = state();
    FormControls &c = controls();
    if (iAccion == 0) {
        pCargaRuc();
        ActualizaBarraEstado(s, QString(), QString(), s.gsPeriodo, s.gsFormulario);
        showBoxPages(c, false);
        c.setEnabled(QStringLiteral("TxtNumRuc"), false);
        c.setVisible(QStringLiteral("TxtNumRuc"), false);
        c.setEnabled(QStringLiteral("CmbRuc"), true);
        c.setVisible(QStringLiteral("CmbRuc"), true);
        c.setEnabled(QStringLiteral("TxtRazon"), false);
        c.setEnabled(QStringLiteral("TxtTelefono"), true);
        c.setEnabled(QStringLiteral("Label1(9)"), false);
        c.setBackColor(QStringLiteral("MkePeriodo"), BoxColor::LightGrey);
        c.setEnabled(QStringLiteral("MkePeriodo"), false);
        return;
    }
    if (iAccion != 1)
        return;

    ActualizaBarraEstado(s, st.sRuc, st.sRazon, s.gsPeriodo, s.gsFormulario);
    showBoxPages(c, true);
    c.setEnabled(QStringLiteral("CmbRuc"), false);
    c.setVisible(QStringLiteral("CmbRuc"), false);
    c.setEnabled(QStringLiteral("TxtNumRuc"), false);
    c.setEnabled(QStringLiteral("TxtRazon"), false);
    c.setEnabled(QStringLiteral("TxtTelefono"), true);

    c.setText(QStringLiteral("TxtNumRuc"), st.sRuc);
    // Setting the name loads the declaration. A name that does not change
    // the box (an empty one) must load it all the same: a declaration shown
    // without its rows would be saved over them.
    if (c.text(QStringLiteral("TxtRazon")) == st.sRazon)
        TxtRazon_Change();
    else
        c.setText(QStringLiteral("TxtRazon"), st.sRazon);
    // After a failed read the boxes hold no stored codes, so the lists and answers are left as
    // they are.
    if (m_unread)
        return;

    // The zone code is matched at the end of each item, every other code at the start. Country
    // codes use four characters, matching what cboPais_Click stores with item.left(4).
    selectByCode(QStringLiteral("CmbZona"), m_model.text(209), true, 2);
    selectByCode(QStringLiteral("cboTipDocRepLegal"), m_model.text(225), false, 2);
    for (int k = 0; k < 5; ++k)
        selectByCode(QStringLiteral("cboTipoSocio%1").arg(240 + k), m_model.text(240 + k), false,
                     2);
    for (int k = 0; k < 5; ++k)
        selectByCode(QStringLiteral("CmbTipDoc%1").arg(245 + k), m_model.text(245 + k), false, 2);
    for (int k = 0; k < 5; ++k)
        selectByCode(QStringLiteral("cboPais%1").arg(260 + k), m_model.text(260 + k), false, 4);

    // Stored flags are replayed as clicks: "0" gives answer 0, "1" gives answer 1, and anything
    // else, an empty flag included, leaves the question unanswered and runs no click.
    for (Question q : questions()) {
        const QString answer = ItemText::trim(flag(q));
        const int index = answer == u"0" ? 0 : answer == u"1" ? 1 : -1;
        if (index >= 0)
            Opt_Click(q, index);
        // CmdZona1 opens the location dialog; it is enabled once the zone question has a stored
        // answer.
        if (q == Question::Zona && index >= 0)
            c.setEnabled(QStringLiteral("CmdZona1"), true);
        // A stored Rectifica answer 0 while OptAgraria is still unanswered keeps the period box
        // disabled and grey, as for a new declaration.
        if (q == Question::Rectifica && index == 0 && !st.OptAgraria.answered()) {
            c.setEnabled(QStringLiteral("Label1(9)"), false);
            c.setBackColor(QStringLiteral("MkePeriodo"), BoxColor::LightGrey);
            c.setEnabled(QStringLiteral("MkePeriodo"), false);
        }
    }

    // The recomputation runs first, and then boxes 113 and 140 get their stored values back, so a
    // recomputed value does not replace what was saved.
    m_model.Calcular113();
    m_model.Calcular152();
    m_model.Calcular153();
    m_model.setText(113, st.sCasilla113);
    m_model.setText(140, st.sCasilla140);
}

// The first item whose piece of the given length equals the trimmed code becomes current. With no
// match the selection stays as it was and false is returned. Example: code " 07", fromEnd, length
// 2 matches an item ending in "07".
bool DeclarationForm::selectByCode(const QString &list, const QString &code, bool fromEnd,
                                   int length)
{
    ItemList &items = *controls().list(list);
    const QString wanted = ItemText::trim(code);
    for (int i = 0; i < items.count(); ++i) {
        const QString item = items.item(i);
        const QString part = fromEnd ? item.right(length) : item.left(length);
        if (part == wanted) {
            items.setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

void DeclarationForm::applySentCopyLocks()
{
    BoxStore &boxes = m_model.boxes();
    // Every saved box is locked except 103, 105, 128 and 150, which stay editable.
    for (int box : DesignState::saveList()) {
        if (box == 103 || box == 105 || box == 128 || box == 150)
            continue;
        boxes.setLocked(box, true);
        // 112 keeps its colour, so its reinvestment dialog still opens.
        if (box != 112)
            boxes.setBackColor(box, BoxColor::LightGrey);
    }
    FormControls &c = controls();
    // The identification, payment and frame controls of a sent copy, plus the Validate button, are
    // disabled. The loops below add the partner rows, MaskEdBox1–10, and the loss and
    // non-domiciled buttons 0–2.
    QStringList off = {
        QStringLiteral("TxtTelefono"),     QStringLiteral("Frame17"),
        QStringLiteral("OptRectifica(0)"), QStringLiteral("OptRectifica(1)"),
        QStringLiteral("frame1(4)"),       QStringLiteral("FormaDePagoZEL1"),
        QStringLiteral("Frame6"),          QStringLiteral("Frame7"),
        QStringLiteral("Frame8"),          QStringLiteral("Frame12"),
        QStringLiteral("Frame14"),         QStringLiteral("Frame15"),
        QStringLiteral("Frame19"),         QStringLiteral("Frame21"),
        QStringLiteral("Frame22"),         QStringLiteral("Frame25"),
        QStringLiteral("Frame28"),         QStringLiteral("Frame5"),
        QStringLiteral("CmbZona"),         QStringLiteral("cboTipDocRepLegal"),
        QStringLiteral("TxtNombreA"),      QStringLiteral("TxtNombreN"),
        QStringLiteral("txtApellidoRL"),   QStringLiteral("txtNombreRL"),
        QStringLiteral("CmdValidar"),
    };
    for (int k = 0; k < 5; ++k) {
        off << QStringLiteral("cboTipoSocio%1").arg(240 + k)
            << QStringLiteral("CmbTipDoc%1").arg(245 + k)
            << QStringLiteral("cboPais%1").arg(260 + k)
            << indexed(QStringLiteral("TxtAccion"), 10 + k);
    }
    for (int i = 1; i <= 10; ++i)
        off << QStringLiteral("MaskEdBox%1").arg(i);
    for (int i = 0; i <= 2; ++i)
        off << indexed(QStringLiteral("cmdPerdida"), i) << indexed(QStringLiteral("cmdNoDomic"), i);
    for (const QString &name : std::as_const(off))
        c.setEnabled(name, false);
}

// Also runs each time a dialog opened by the form closes, so it only moves the focus when the
// general-data page is in front.
void DeclarationForm::Form_Activate()
{
    Session &s = m_session;
    FormState &st = state();
    FormControls &c = controls();
    // While there are unsaved changes the status bar is left as it is.
    if (!st.AlgunCambio)
        ActualizaBarraEstado(s, st.sRuc, st.sRazon, s.gsPeriodo, s.gsFormulario);
    m_model.processEvents();
    // The contributor and the telephone take the focus only while their
    // page is in front. The form is also activated again when a dialog it
    // opened closes (an annex of a box, the location list): the user then
    // stays on the page and in the box they were working on, instead of
    // being turned to the identification by a focus move.
    const bool generalDataShown =
        st.currentTab(TabControl::SSTab1) == 0 && st.currentTab(TabControl::SSTab2) == 0;
    if (st.iAccion == 0) {
        if (generalDataShown && c.isEnabled(QStringLiteral("CmbRuc")))
            m_model.setFocus(QStringLiteral("CmbRuc"));
        // For a new declaration the missing-index warning repeats on every activation until the
        // index parameter exists.
        if (!st.bIndiceOk)
            m_model.message(indexWarning(webAddress(s)), MessageSink::Icon::Exclamation);
    } else if (generalDataShown && c.isEnabled(QStringLiteral("TxtTelefono"))) {
        m_model.setFocus(QStringLiteral("TxtTelefono"));
    }
    // Shows the location code the location dialog left in the session; setting the box runs
    // TxtUbigeo_Change, which stores the trimmed text back.
    c.setText(QStringLiteral("TxtUbigeo"), s.gsUbigeo);
}

// A new declaration shows no contributor in the status bar, even after one has been picked.
void DeclarationForm::Form_Click()
{
    Session &s = m_session;
    const FormState &st = state();
    const bool isNew = st.iAccion == 0;
    ActualizaBarraEstado(s, isNew ? QString() : st.sRuc, isNew ? QString() : st.sRazon, s.gsPeriodo,
                         s.gsFormulario);
}

void DeclarationForm::Form_MouseMove()
{
    m_help.defaultHint();
}

// Only an opened declaration gives the window back: the sent-copies list if it is a sent copy,
// otherwise the list of stored declarations. With no enableWindow hook nothing happens.
void DeclarationForm::Form_Unload()
{
    const FormState &st = state();
    if (st.iAccion != 1 || !m_hooks.enableWindow)
        return;
    m_hooks.enableWindow(st.bHistorico ? QStringLiteral("FrmContAbrirEnv")
                                       : QStringLiteral("FrmContAbrir"));
}

// m_emptyingName lets CmbRuc_Click clear the name without a second, failing load. m_unread is set
// again on every load, so a later successful read clears it.
void DeclarationForm::TxtRazon_Change()
{
    if (m_emptyingName)
        return;
    BoxModel::SqlErrorBatch batch(m_model);
    DbError e;
    const bool loaded = m_rows.pCargaCasillas(&e);
    m_unread = e.isError();
    if (m_unread) {
        // A failed read is not "nothing stored": the boxes stay as they are.
        // Nor is the declaration opened: its boxes, and the working supplier
        // rows an earlier session left, would be saved over the stored ones.
        m_model.message(unreadDeclaration(e, state().iAccion == 0), MessageSink::Icon::Critical);
        return;
    }
    // When nothing is stored for the contributor, every saved box is emptied so that values from
    // the previous contributor do not remain.
    if (loaded)
        return;
    for (int box : DesignState::saveList())
        m_model.setText(box, QString());
}

// The session holds the trimmed code, which CmdZona1_Click and Form_Activate show again.
void DeclarationForm::TxtUbigeo_Change()
{
    m_session.gsUbigeo = ItemText::trim(controls().text(QStringLiteral("TxtUbigeo")));
}

// gsZona is "1" for answer 0, "2" for answer 1, and empty while unanswered; the location dialog's
// title ends with it.
void DeclarationForm::CmdZona1_Click()
{
    const FormState &st = state();
    m_session.gsZona = st.OptZona.is(0)   ? QStringLiteral("1")
                       : st.OptZona.is(1) ? QStringLiteral("2")
                                          : QString();
    if (!m_hooks.abreUbigeo)
        return;
    m_hooks.abreUbigeo(QStringLiteral("Ubigeo Zona ") + m_session.gsZona);
    // The code chosen shows at once, as the form's next activation would
    // show it: the form is not always activated again when a dialog closes.
    controls().setText(QStringLiteral("TxtUbigeo"), m_session.gsUbigeo);
}

// A negative index means nothing is selected. For an opened declaration only the name is shown,
// which loads its boxes.
void DeclarationForm::CmbRuc_Click(int index)
{
    if (index < 0)
        return;
    Session &s = m_session;
    FormState &st = state();
    FormControls &c = controls();
    const QString item = c.list(QStringLiteral("CmbRuc"))->item(index);
    const QString ruc = ItemText::contributorRuc(item);
    const QString name = ItemText::contributorName(item);
    // Setting the name loads the boxes stored under sRuc; the same name
    // loads them all the same.
    const auto showName = [this, &c, &name] {
        if (c.text(QStringLiteral("TxtRazon")) == name)
            TxtRazon_Change();
        else
            c.setText(QStringLiteral("TxtRazon"), name);
    };
    if (st.iAccion != 0) {
        showName();
        return;
    }

    // Whether the contributor already has a declaration is known before its
    // name loads anything: a refused contributor's declaration is never
    // loaded into the new one, where its telephone, names and answers would
    // stay behind the next contributor picked.
    DbError e;
    // Counts the headers stored for this number with document type 6 in the current period and
    // form. Zero means the declaration is new and may be registered.
    const QVariant header = s.gdbBase.scalar(
        QStringLiteral("SELECT COUNT(*) FROM CAB WHERE DOC_ID_D = ? AND TIP_DOC_D = ? "
                       "AND PERIODO = ? AND FORMULARIO = ?"),
        {ruc, 6, s.gsPeriodo, s.gsFormulario}, &e);
    if (e.isError()) {
        // Not knowing whether the declaration exists, the pick is undone:
        // the identification check then asks for a contributor again.
        showSqlError(s, e);
        st.sRuc.clear();
        c.list(QStringLiteral("CmbRuc"))->setCurrentIndex(-1);
        return;
    }
    // sRuc is set before showName, because the load inside TxtRazon_Change reads the boxes stored
    // under sRuc.
    if (header.toInt() == 0) {
        st.sRuc = ruc;
        showName();
        if (m_unread) {
            // Its rows could not be read (the message said why): the pick is
            // undone, so nothing is saved for it until a pick reads them. Its
            // name goes with it (the failed load showed nothing else): the
            // form shows no contributor that "&Grabar" would say was never
            // chosen. Emptying the name loads nothing, which would only fail
            // again and say so twice.
            st.sRuc.clear();
            c.list(QStringLiteral("CmbRuc"))->setCurrentIndex(-1);
            m_emptyingName = true;
            c.setText(QStringLiteral("TxtRazon"), QString());
            m_emptyingName = false;
            return;
        }
        // "S" marks a new declaration for the save. The pick counts as a change, so leaving the
        // form asks about it.
        st.sNuevaDecl = QStringLiteral("S");
        m_model.setFocus(QStringLiteral("TxtTelefono"));
        ActualizaBarraEstado(s, ruc, ItemText::trim(name), s.gsPeriodo, s.gsFormulario);
        st.AlgunCambio = true;
        return;
    }
    // Refused: no RUC, so the name's load finds nothing and empties the
    // boxes; the name stays shown.
    st.sRuc.clear();
    showName();
    m_model.setTab(TabControl::SSTab1, 0);
    st.sNuevaDecl = QStringLiteral("N");
    showBoxPages(c, false);
    m_model.message(QStringLiteral("La declaración que desea registrar ya existe, elija la opción "
                                   "modificar declaración o elija otro contribuyente."),
                    MessageSink::Icon::Critical);
    m_model.setFocus(QStringLiteral("CmbRuc"));
}

// Nothing happens when the answer does not change, so answerChanged fires only on a real change.
// Passing -1 clears the answer.
void DeclarationForm::setAnswer(Question q, int selected)
{
    OptionPair &p = pair(q);
    if (p.selected == selected)
        return;
    p.selected = selected;
    if (m_hooks.answerChanged)
        m_hooks.answerChanged(q);
}

// The effects get the flag from before the click, so they can tell a changed answer from a
// repeated one. Answer 0 stores "0"; any other index stores "1".
void DeclarationForm::Opt_Click(Question q, int index)
{
    setAnswer(q, index);
    QString &f = flag(q);
    const QString previousFlag = f;
    f = index == 0 ? QStringLiteral("0") : QStringLiteral("1");
    // "Domiciliado" and the stability agreement put the rate at 100 before
    // the tax is recomputed; the regime's own rate replaces it where one
    // applies.
    if (index == 1 && (q == Question::Domiciliado || q == Question::ConvEstab))
        m_session.gsTasa = QStringLiteral("100");
    amazonTabRule(q, index);
    if (m_hooks.answerEffects)
        m_hooks.answerEffects(q, index, previousFlag);
    // Answers to Domiciliado and Zona do not mark the declaration as changed by themselves.
    if (q != Question::Domiciliado && q != Question::Zona)
        state().AlgunCambio = true;
    // Rectifica affects no computed box. The stability agreement also recomputes boxes 138 and 139
    // before the general recomputation.
    if (q == Question::Rectifica)
        return;
    if (q == Question::ConvEstab)
        m_model.Calcular505_138y139();
    m_model.Calcular113();
    m_model.Calcular152();
    m_model.Calcular153();
}

// Answer 0 to Domiciliado, or answer 1 to any regime question, hides the Amazon tab at once. The
// tab shows only when Domiciliado is 1 and all three regime questions are 0. Example: answering
// TipoCont 0 while Domiciliado is still unanswered leaves the tab as it was.
void DeclarationForm::amazonTabRule(Question q, int index)
{
    const bool regime =
        q == Question::TipoCont || q == Question::ConvEstab || q == Question::Agraria;
    const bool hides = (q == Question::Domiciliado && index == 0) || (regime && index == 1);
    const bool mayShow = (q == Question::Domiciliado && index == 1) || (regime && index == 0);
    if (hides) {
        m_model.setTabVisible(TabControl::SSTab2, 2, false);
        return;
    }
    const FormState &s = state();
    if (mayShow && s.OptDomiciliado.is(1) && s.OptTipoCont.is(0) && s.OptConvEstab.is(0) &&
        s.OptAgraria.is(0))
        m_model.setTabVisible(TabControl::SSTab2, 2, true);
}

// Box 209 stores only the zone's code from the chosen item.
void DeclarationForm::CmbZona_Click(int index)
{
    if (index < 0)
        return;
    m_model.setText(209,
                    ItemText::zoneCode(controls().list(QStringLiteral("CmbZona"))->item(index)));
    state().AlgunCambio = true;
}

// The chosen item is kept in state, its code goes to box 225, and the number box 226 is limited to
// the length given in the item.
void DeclarationForm::cboTipDocRepLegal_Click(int index)
{
    if (index < 0)
        return;
    const QString item = controls().list(QStringLiteral("cboTipDocRepLegal"))->item(index);
    state().cboTipDocRepLegal = item;
    m_model.setText(225, ItemText::documentCode(item));
    m_model.boxes().setMaxLength(226,
                                 int(AmountFormat::leadingNumber(ItemText::documentLength(item))));
    state().AlgunCambio = true;
}

// Box 240 + row gets the piece ItemText::mid(item, 1, 2) of the chosen item; the partners part
// then applies that type to the row.
void DeclarationForm::cboTipoSocio_Click(int row, int index)
{
    if (index < 0)
        return;
    const QString item =
        controls().list(QStringLiteral("cboTipoSocio%1").arg(240 + row))->item(index);
    m_model.setText(240 + row, ItemText::mid(item, 1, 2));
    if (m_hooks.partnerTypeChosen)
        m_hooks.partnerTypeChosen(row);
    state().AlgunCambio = true;
}

// Box 245 + row gets the document type, and its number box 250 + row gets the item's length as its
// limit. Choosing an item with no code clears the number box and disables it.
void DeclarationForm::CmbTipDoc_Click(int row, int index)
{
    if (index < 0)
        return;
    const QString item = controls().list(QStringLiteral("CmbTipDoc%1").arg(245 + row))->item(index);
    state().CmbTipDoc[size_t(row)] = item;
    m_model.setText(245 + row, ItemText::documentCode(item));
    const int number = 250 + row;
    m_model.boxes().setMaxLength(number,
                                 int(AmountFormat::leadingNumber(ItemText::documentLength(item))));
    // The number box takes input only once a type is chosen.
    if (ItemText::trim(m_model.text(245 + row)).isEmpty()) {
        m_model.boxes().setEnabled(number, false);
        m_model.setText(number, QString());
    } else {
        m_model.boxes().setEnabled(number, true);
    }
    if (m_hooks.documentTypeChosen)
        m_hooks.documentTypeChosen(row);
    state().AlgunCambio = true;
}

// The first four characters are the country code stored in box 260 + row. The rest, trimmed and
// cut to 25 characters, is shown in txtPais(row), with row counted from 0.
void DeclarationForm::cboPais_Click(int row, int index)
{
    if (index < 0)
        return;
    const QString item = controls().list(QStringLiteral("cboPais%1").arg(260 + row))->item(index);
    m_model.setText(260 + row, item.left(4));
    controls().setText(indexed(QStringLiteral("txtPais"), row),
                       ItemText::trim(item.mid(4)).left(25));
    state().AlgunCambio = true;
}

// Enter is swallowed by returning 0. Any other key is returned as the identification part passes
// it back, possibly changed or dropped. moveOn moves the focus to the next control either way.
int DeclarationForm::field_KeyPress(const QString &name, int keyAscii)
{
    const Identification::Key key = m_identification.keyPress(name, keyAscii);
    if (key.moveOn)
        m_model.nextControl();
    return keyAscii == BoxNavigation::Enter ? 0 : key.key;
}

void DeclarationForm::field_GotFocus(const QString &name)
{
    m_identification.gotFocus(name);
}

// A right click on the fields the identification part lists empties the clipboard.
void DeclarationForm::field_MouseDown(const QString &name, Qt::MouseButton button)
{
    if (button == Qt::RightButton && Identification::rightButtonEmptiesClipboard(name))
        m_model.clearClipboard();
}

// The shown payment is always copied. Only a change to the method, bank or cheque number counts,
// and not while the form is loading.
void DeclarationForm::FormaDePagoZEL1_Change(const PaymentControl &shown)
{
    FormState &st = state();
    PaymentControl &p = st.FormaDePagoZEL1;
    const bool changed =
        p.formapago != shown.formapago || p.banco != shown.banco || p.numcheque != shown.numcheque;
    p = shown;
    if (changed && !st.bCargando)
        st.AlgunCambio = true;
}

// The tab index is recorded first, so tabChosen reads the tab just chosen from state.
void DeclarationForm::SSTab_Click(TabControl control, int index)
{
    state().tab[size_t(control)] = index;
    m_tabs.tabChosen(control);
}

void DeclarationForm::notAvailable(const QString &option)
{
    m_model.message(ModObjetos::notAvailableText(option), MessageSink::Icon::Information);
}

void DeclarationForm::CmdValidar_Click()
{
    if (m_hooks.validar)
        m_hooks.validar();
    else
        notAvailable(QStringLiteral("Validar"));
}

// A declaration that was refused on open is never saved. The result is true only when the save
// reports Saved.
bool DeclarationForm::CmdGrabar_Click()
{
    if (m_refusedOpen)
        return false;
    return DeclarationSave(*this).CmdGrabar_Click() == DeclarationSave::Result::Saved;
}

bool DeclarationForm::cmdCancelar_Click()
{
    // A declaration that was not opened has nothing to save or discard.
    if (m_refusedOpen) {
        closeForm();
        return true;
    }
    return LeaveForm(*this).cmdCancelar_Click();
}

// The close hook runs at most once, however many paths ask to close the form.
void DeclarationForm::closeForm()
{
    if (m_closed)
        return;
    m_closed = true;
    if (m_hooks.close)
        m_hooks.close();
}
