/*
 * Carries out an answer's effects one by one on the form controls, the session's location code and
 * box 113, and checks the agrarian date box whenever its text changes. Effects that write text or
 * select a button run the target's handlers nested, so the table order decides what those handlers
 * find.
 */
#include "identificationanswers.h"

#include "boxmodel.h"
#include "dateformat.h"
#include "declarationchecks.h"
#include "identificationcontrols.h"
#include "session.h"

namespace {

const QString kMkePeriodo = QStringLiteral("MkePeriodo");
const QString kTxtUbigeo = QStringLiteral("TxtUbigeo");

QString button(const QString &option, int index)
{
    return option + u'(' + QString::number(index) + u')';
}

} // namespace

IdentificationAnswers::IdentificationAnswers(BoxModel &model, Selection selection)
    : m_model(model), m_selection(std::move(selection))
{
    m_model.controls().setChangeHandler(kMkePeriodo, [this] { MkePeriodo_Change(); });
}

void IdentificationAnswers::applyEffects(const QString &option, int index,
                                         const QString &previousFlag)
{
    const AnswerEffects *answer = AnswerEffectsTable::of(option, index);
    // A name the table does not know applies nothing.
    if (!answer)
        return;
    for (const AnswerEffect &effect : answer->effects)
        apply(effect, index, previousFlag);
}

void IdentificationAnswers::apply(const AnswerEffect &effect, int index,
                                  const QString &previousFlag)
{
    using Act = AnswerEffect::Act;
    FormControls &c = m_model.controls();
    FormState &s = m_model.state();
    Session &session = m_model.session();
    switch (effect.act) {
    case Act::Enable:
        // Text and date boxes go through open and close; any other control only has its enabled
        // flag set.
        if (IdentificationControls::isTextBox(effect.target))
            c.open(effect.target);
        else
            c.setEnabled(effect.target, true);
        break;
    case Act::Disable:
        if (IdentificationControls::isTextBox(effect.target))
            c.close(effect.target);
        else
            c.setEnabled(effect.target, false);
        break;
    case Act::Clear:
        c.setText(effect.target, QString());
        break;
    case Act::SelectNo:
        // An empty callback in the Selection makes SelectNo, and likewise Deselect, do nothing.
        if (m_selection.select)
            m_selection.select(effect.target, 0);
        break;
    case Act::Deselect:
        if (m_selection.deselect)
            m_selection.deselect(effect.target);
        break;
    case Act::EnableButtons:
    case Act::DisableButtons:
        for (int b : {0, 1})
            c.setEnabled(button(effect.target, b), effect.act == Act::EnableButtons);
        break;
    case Act::Empty113UnderAgreement:
        // The agreement counts as held when the stored sConvenio is "1" or button 1 of
        // OptConvEstab is selected now; a load never empties the box.
        if (!s.bCargando && (s.sConvenio == u"1" || s.OptConvEstab.is(1)))
            m_model.setText(113, QString());
        break;
    case Act::Empty113UnlessExonerated:
        // Box 113 is kept whenever the contributor is exonerated, by the stored flag or by button
        // 1 of OptTipoCont.
        if (!s.bCargando && s.sExonerado != u"1" && !s.OptTipoCont.is(1))
            m_model.setText(113, QString());
        break;
    case Act::EmptyLocation:
        // Both copies of the location code are emptied, the session's and the box's; the box's
        // handler runs if its text changes.
        session.gsUbigeo.clear();
        c.setText(kTxtUbigeo, QString());
        break;
    case Act::ClearLocationUnlessLoading:
        if (!s.bCargando)
            c.setText(kTxtUbigeo, QString());
        break;
    case Act::ResetDate:
        c.setText(effect.target, IdentificationControls::EmptyDate);
        break;
    case Act::RemindRectifying:
        if (!s.bCargando)
            m_model.message(QStringLiteral("Recuerde que debe consignar información en todas las "
                                           "casillas inclusive aquellas que no está rectificando."),
                            MessageSink::Icon::Exclamation);
        break;
    case Act::SwitchZone:
        // Only a move from the other zone empties the code; a first choice
        // keeps the code already there.
        if (previousFlag == QString::number(1 - index))
            session.gsUbigeo.clear();
        c.setText(kTxtUbigeo, session.gsUbigeo);
        break;
    }
}

void IdentificationAnswers::MkePeriodo_Change()
{
    FormState &s = m_model.state();
    const QString text = m_model.controls().text(kMkePeriodo);
    // An underscore means the mask is still partly blank, so an unfinished date only marks the
    // change and is not checked.
    if (text.contains(u'_')) {
        s.AlgunCambio = true;
        return;
    }
    bool valid = EsFecha(text);
    if (s.OptAgraria.is(1))
        valid = valid && DeclarationChecks::ValidaPeriodo(text);
    // A refused date leaves AlgunCambio untouched and sends the user to tab 0 with the focus on
    // the date box.
    if (!valid) {
        m_model.setTab(TabControl::SSTab1, 0);
        m_model.message(QStringLiteral("La Fecha no es Válida."), MessageSink::Icon::Critical);
        m_model.setFocus(kMkePeriodo);
        return;
    }
    s.AlgunCambio = true;
}
