/*
 * Holds the ordered table of identification checks and walks it. build() turns each rule into a
 * Step: a condition on the BoxModel plus an optional Refusal. steps() builds that table once and
 * keeps it. firstRefusal() returns the refusal of the first Step whose condition holds.
 * ValidaContForm1() turns that refusal into tab switches, a critical message, a focus change and a
 * cleared busy pointer. A Step with no refusal whose condition holds ends the walk with nothing to
 * refuse, so every later check is skipped.
 */
#include "identificationgate.h"

#include "boxmodel.h"
#include "dateformat.h"
#include "declarationchecks.h"
#include "itemlist.h"
#include "itemtext.h"
#include "session.h"

namespace {

using Step = IdentificationGate::Step;
using Refusal = IdentificationGate::Refusal;

QString text(const BoxModel &m, const char *control)
{
    return m.controls().text(QString::fromLatin1(control));
}

bool enabled(const BoxModel &m, const char *control)
{
    return m.controls().isEnabled(QString::fromLatin1(control));
}

// The text of the contributor list: its chosen item's.
QString chosenContributor(const BoxModel &m)
{
    const ItemList *list = m.controls().list(QStringLiteral("CmbRuc"));
    // A missing list gives an empty text, which check 1 treats as no contributor chosen.
    return list ? list->currentText() : QString();
}

// An order number of the form that communicated the exoneration or the
// agreement: eight characters, not all blank.
bool badOrderNumber(const QString &number)
{
    // Exactly eight characters and not all blank; for example "1234567" (seven characters) and "
    // " (eight blanks) are both refused.
    return number.trimmed().isEmpty() || number.size() != 8;
}

Step refuse(int row, std::function<bool(const BoxModel &)> when, const char *message, int subTab,
            const char *focus)
{
    // The string literals are copied into QStrings here, so the stored Refusal owns its message
    // and focus name.
    return {std::move(when),
            Refusal{row, QString::fromUtf8(message), subTab, QString::fromLatin1(focus)}};
}

Step pass(std::function<bool(const BoxModel &)> when)
{
    return {std::move(when), std::nullopt};
}

Step blankText(int row, const char *control, const char *message, const char *focus)
{
    // The lambda keeps the control name pointer; callers pass string literals, which live as long
    // as the static table. These checks always bring SSTab2 sub-tab 2 forward.
    return refuse(
        row, [control](const BoxModel &m) { return ItemText::isBlank(text(m, control)); }, message,
        2, focus);
}

QList<Step> build()
{
    // Same meaning as Refusal.subTab -1: SSTab2 keeps the tab it shows.
    constexpr int AsItWas = -1;
    QList<Step> t;
    t << refuse(
        1,
        [](const BoxModel &m) {
            // Only for iAccion 0. Only the first eleven characters of the chosen item are looked
            // at, so an item whose text starts with eleven blanks counts as no contributor.
            return m.state().iAccion == 0 && chosenContributor(m).left(11).trimmed().isEmpty();
        },
        "Debe seleccionar un Contribuyente.", AsItWas, "CmbRuc");
    t << refuse(
        2,
        [](const BoxModel &m) {
            const qsizetype n = text(m, "TxtTelefono").size();
            // Only a length from 1 to 5 is refused: "" and "123456" pass, "12345" is refused.
            return n >= 1 && n <= 5;
        },
        "Ingrese su número de teléfono o un número de referencia.", AsItWas, "TxtTelefono");
    // Built directly rather than through refuse() because YaExiste is already a QString.
    t << Step{
        [](const BoxModel &m) { return m.state().sNuevaDecl == u"N" && m.state().iAccion == 0; },
        Refusal{3, IdentificationGate::YaExiste, AsItWas, QStringLiteral("CmbRuc")}};
    t << refuse(
        4,
        [](const BoxModel &m) {
            // The question counts as unanswered only while OptAgraria(0) is enabled.
            return !m.state().OptAgraria.answered() && enabled(m, "OptAgraria(0)");
        },
        "Indique si esta acogido o no a la ley de prom. agraria.", AsItWas, "cmdCancelar");
    t << refuse(
        5,
        [](const BoxModel &m) {
            const QString date = text(m, "MkePeriodo");
            // Only for answer 1. The date is refused if it is the empty mask, fails ValidaPeriodo
            // or fails EsFecha.
            return m.state().OptAgraria.is(1) &&
                   (date == u"__/__/____" || !DeclarationChecks::ValidaPeriodo(date) ||
                    !EsFecha(date));
        },
        "Registre la fecha correctamente.", 1, "MkePeriodo");
    t << refuse(
        6, [](const BoxModel &m) { return !m.state().OptRectifica.answered(); },
        "Indique si la presente declaración rectifica o sustituye a otra.", AsItWas, "cmdCancelar");
    t << refuse(
        7,
        [](const BoxModel &m) {
            return !m.state().OptTipoCont.answered() && enabled(m, "OptTipoCont(1)");
        },
        "Indique si esta exonerado totalmente del impuesto a la renta.", 1, "cmdCancelar");
    t << refuse(
        8,
        [](const BoxModel &m) {
            return m.state().OptTipoCont.is(1) && text(m, "TxtBaseLegal").trimmed().isEmpty();
        },
        "Ingrese la base legal.", 1, "TxtBaseLegal");
    t << refuse(
        9,
        [](const BoxModel &m) {
            return m.state().OptTipoCont.is(1) && badOrderNumber(text(m, "TxtNumOrdenF2119"));
        },
        "Ingrese correctamente el número de orden del formulario con el que comunicó la "
        "exoneración.",
        1, "TxtNumOrdenF2119");
    t << refuse(
        10, [](const BoxModel &m) { return !m.state().OptDomiciliado.answered(); },
        "Indique la condición de domicilio.", 1, "cmdCancelar");
    t << refuse(
        11,
        [](const BoxModel &m) {
            return !m.state().OptConvEstab.answered() && enabled(m, "OptConvEstab(0)");
        },
        "Indique si tiene o no convenio de estabilidad.", AsItWas, "cmdCancelar");
    t << refuse(
        12,
        [](const BoxModel &m) {
            return m.state().OptConvEstab.is(1) && badOrderNumber(text(m, "TxtNumOrdenF2305"));
        },
        "Registre correctamente el número de orden del formulario con el que comunicó el Convenio "
        "de Estabilidad.",
        AsItWas, "TxtNumOrdenF2305");

    // The Amazonía questions count only while their page is shown.
    t << pass([](const BoxModel &m) { return !m.state().amazonTabVisible(); });
    t << refuse(
        13,
        [](const BoxModel &m) {
            return enabled(m, "Frame19") && !m.state().OptLeyAmazonia.answered();
        },
        "Señale si tiene acogimiento a la ley de amazonía.", 2, "cmdCancelar");
    t << refuse(
        14,
        [](const BoxModel &m) {
            return enabled(m, "Frame21") && !m.state().OptUbicAmazonia.answered();
        },
        "Señale si esta ubicado en la amazonía.", 2, "cmdCancelar");
    // Both Amazonía answers 0 ends the walk, so checks 15 to 22 are skipped.
    t << pass([](const BoxModel &m) {
        return m.state().OptLeyAmazonia.is(0) && m.state().OptUbicAmazonia.is(0);
    });
    // Also ends the walk when neither answer is 1, for example one answered 0 and the other
    // unanswered behind a disabled frame. Checks 15 to 22 therefore need at least one answer of 1.
    t << pass([](const BoxModel &m) {
        return !m.state().OptLeyAmazonia.is(1) && !m.state().OptUbicAmazonia.is(1);
    });
    t << refuse(
        15, [](const BoxModel &m) { return !m.state().OptDomFiscal.answered(); },
        "Indique si su domicilio fiscal se encuentra ubicado en la Amazonia y coincide con el "
        "lugar donde tiene su administración y contabilidad.",
        2, "cmdCancelar");
    // Domicile answer 0 ends the walk, so the zone, ubigeo and registry entries are asked only for
    // another answer.
    t << pass([](const BoxModel &m) { return m.state().OptDomFiscal.is(0); });
    t << refuse(
        16, [](const BoxModel &m) { return !m.state().OptZona.answered(); },
        "Señale la zona a la que corresponde su domicilio.", 2, "cmdCancelar");
    // The focus goes to the zone button, not to the ubigeo box.
    t << blankText(17, "TxtUbigeo", "Señale el ubigeo al que corresponde su zona.", "CmdZona1");
    t << blankText(18, "TxtOfReg", "Ingrese la oficina registral.", "TxtOfReg");
    t << blankText(19, "TxtFicha", "Ingrese el tomo o ficha.", "TxtFicha");
    t << blankText(20, "TxtFolio", "Ingrese el folio.", "TxtFolio");
    t << blankText(21, "TxtAsiento", "Ingrese el asiento.", "TxtAsiento");
    t << blankText(22, "TxtActFijAmazonia",
                   "Monto de activos fijos al 31/12/2001 ubicados en la Amazonia.",
                   "TxtActFijAmazonia");
    return t;
}

} // namespace

const QList<Step> &IdentificationGate::steps()
{
    // A function-local static, built on the first call and shared by every gate afterwards.
    static const QList<Step> table = build();
    return table;
}

std::optional<Refusal> IdentificationGate::firstRefusal(const BoxModel &model)
{
    for (const Step &step : steps()) {
        if (!step.when(model))
            continue;
        // The first step whose condition holds decides: a check returns its refusal, and a pass
        // returns its empty refusal, meaning the tab may be left.
        return step.refusal;
    }
    return std::nullopt;
}

bool IdentificationGate::ValidaContForm1()
{
    const std::optional<Refusal> refusal = firstRefusal(m_model);
    if (!refusal)
        return true;
    // The identification tab comes forward first, so the sub-tab switch lands on the visible tab.
    m_model.setTab(TabControl::SSTab1, 0);
    if (refusal->subTab >= 0)
        m_model.setTab(TabControl::SSTab2, refusal->subTab);
    m_model.message(refusal->message, MessageSink::Icon::Critical);
    m_model.setFocus(refusal->focus);
    // The session may have no busy indicator.
    if (m_model.session().busy)
        m_model.session().busy->setBusy(false);
    return false;
}
