/*
 * Routes the identification tab's key presses, focus entries and tab choices to their rules, and
 * owns the answer and partner handlers, which register their own change handlers when built. A key
 * is looked up first in the text field table, then by control name.
 */
#include "identification.h"

#include "boxmodel.h"
#include "identificationgate.h"
#include "session.h"

namespace {

constexpr int Enter = 13;

bool isPartnerList(const QString &name)
{
    return name.startsWith(u"cboTipoSocio") || name.startsWith(u"CmbTipDoc") ||
           name.startsWith(u"cboPais");
}

} // namespace

Identification::Identification(BoxModel &model, IdentificationAnswers::Selection selection)
    : m_model(model), m_answers(model, std::move(selection)), m_partners(model)
{
    // A sent copy's order number marks the declaration changed as it is
    // typed, whatever the keys.
    for (const char *part : {"TxtNumOrdenE(0)", "TxtNumOrdenE(1)"})
        m_model.controls().setChangeHandler(QString::fromLatin1(part),
                                            [this] { m_model.state().AlgunCambio = true; });
}

Identification::Key Identification::keyPress(const QString &control, int key)
{
    FormState &s = m_model.state();
    if (const TextField *field = TextFields::find(control)) {
        // The filter runs only when goUtil exists, so without it the key passes unchanged; a
        // marking field sets AlgunCambio even when its filter drops the key (result 0).
        const bool moveOn = key == Enter && field->enterMovesOn;
        int result = key;
        if (field->filter != TextField::Filter::None && m_model.session().goUtil)
            result = TextFields::filterKey(field->filter, key, *m_model.session().goUtil);
        if (field->marksChanges)
            s.AlgunCambio = true;
        return {result, moveOn};
    }
    if (control == u"MkePeriodo") {
        s.AlgunCambio = true;
        return {key, key == Enter};
    }
    // Partner lists, the zone list and the masked date boxes move on with Enter but mark nothing;
    // any other control keeps its key and never moves on.
    if (isPartnerList(control) || control == u"CmbZona" || control.startsWith(u"MaskEdBox"))
        return {key, key == Enter};
    return {key, false};
}

bool Identification::rightButtonEmptiesClipboard(const QString &control)
{
    const TextField *field = TextFields::find(control);
    return field && field->rightButtonEmptiesClipboard;
}

void Identification::gotFocus(const QString &control)
{
    // Any TxtAccion( control gets the 30-character limit, again each time it takes the focus.
    if (control.startsWith(u"TxtAccion("))
        m_model.controls().setMaxLength(control, 30);
}

void Identification::showBoxPages(bool visible)
{
    for (int page : {1, 2, 4, 5})
        m_model.controls().setVisible(QStringLiteral("frame1(%1)").arg(page), visible);
}

bool Identification::SSTab1_Click(int tab)
{
    // Tab 0 and numbers above 5 show the pages unchecked. Example: tab 3 hides frames 1, 2, 4 and
    // 5, runs ValidaContForm1 and shows them again only if it passes; otherwise they stay hidden
    // and false is returned.
    if (tab < 1 || tab > 5) {
        showBoxPages(true);
        return true;
    }
    showBoxPages(false);
    IdentificationGate gate(m_model);
    if (!gate.ValidaContForm1())
        return false;
    showBoxPages(true);
    return true;
}
