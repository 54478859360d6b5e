#include "identificationanswers.h"

#include "boxmodel.h"
#include "dateformat.h"
#include "declarationchecks.h"
#include "formcontrols.h"
#include "identificationcontrols.h"
#include "session.h"

namespace {

const QString kMkePeriodo = QStringLiteral("MkePeriodo");
const QString kTxtUbigeo = QStringLiteral("TxtUbigeo");

} // namespace

IdentificationAnswers::IdentificationAnswers(BoxModel &model, FormControls &controls,
                                             QObject *parent)
    : QObject(parent), m_model(model), m_controls(controls)
{
    m_controls.setChangeHandler(kMkePeriodo, [this] { MkePeriodo_Change(); });
    m_controls.setChangeHandler(kTxtUbigeo, [this] { TxtUbigeo_Change(); });
}

void IdentificationAnswers::setSelection(Question question, int selected)
{
    OptionPair &pair = m_model.state().*Questions::info(question).pair;
    if (pair.selected == selected)
        return;
    pair.selected = selected;
    emit selectionChanged(question);
}

void IdentificationAnswers::deselect(Question question)
{
    setSelection(question, -1);
}

void IdentificationAnswers::setButtonsEnabled(const QString &control, bool enabled)
{
    const QuestionInfo *q = Questions::find(control);
    Q_ASSERT(q);
    m_controls.setEnabled(Questions::button(q->question, 0), enabled);
    m_controls.setEnabled(Questions::button(q->question, 1), enabled);
}

bool IdentificationAnswers::regularAnswers() const
{
    const FormState &s = m_model.state();
    return s.OptDomiciliado.is(1) && s.OptTipoCont.is(0) && s.OptConvEstab.is(0) &&
           s.OptAgraria.is(0);
}

void IdentificationAnswers::click(Question question, int index)
{
    if (index != 0 && index != 1)
        return;
    const QuestionInfo &info = Questions::info(question);
    FormState &s = m_model.state();
    setSelection(question, index);

    const QString oldFlag = s.*info.flag;
    s.*info.flag = QString::number(index);

    const AnswerEffects &answer = AnswerEffectsTable::of(question, index);
    for (const AnswerEffect &effect : answer.effects)
        apply(effect, index, oldFlag);
    if (answer.marksChanged)
        s.AlgunCambio = true;

    if (question == Question::Rectifica)
        return;
    if (question == Question::ConvEstab)
        m_model.Calcular505_138y139();
    m_model.Calcular113();
    m_model.Calcular152();
    m_model.Calcular153();
}

void IdentificationAnswers::apply(const AnswerEffect &effect, int index, const QString &oldFlag)
{
    using Act = AnswerEffect::Act;
    FormState &s = m_model.state();
    Session &session = m_model.session();
    switch (effect.act) {
    case Act::Enable:
        m_controls.enable(effect.target);
        break;
    case Act::Disable:
        m_controls.disable(effect.target);
        break;
    case Act::Clear:
        m_controls.setText(effect.target, QString());
        break;
    case Act::SelectNo:
        click(Questions::find(effect.target)->question, 0);
        break;
    case Act::Deselect:
        deselect(Questions::find(effect.target)->question);
        break;
    case Act::EnableButtons:
        setButtonsEnabled(effect.target, true);
        break;
    case Act::DisableButtons:
        setButtonsEnabled(effect.target, false);
        break;
    case Act::HideAmazonPage:
        m_model.setTabVisible(TabControl::SSTab2, 2, false);
        break;
    case Act::ShowAmazonPageIfRegular:
        if (regularAnswers())
            m_model.setTabVisible(TabControl::SSTab2, 2, true);
        break;
    case Act::SetTasa100:
        session.gsTasa = QStringLiteral("100");
        break;
    case Act::Empty113UnderAgreement:
        if (!s.bCargando && (s.sConvenio == u"1" || s.OptConvEstab.is(1)))
            m_model.setText(113, QString());
        break;
    case Act::Empty113UnlessExonerated:
        if (!s.bCargando && s.sExonerado != u"1" && !s.OptTipoCont.is(1))
            m_model.setText(113, QString());
        break;
    case Act::EmptyLocation:
        session.gsUbigeo.clear();
        m_controls.setText(kTxtUbigeo, QString());
        break;
    case Act::ClearLocationUnlessLoading:
        if (!s.bCargando)
            m_controls.setText(kTxtUbigeo, QString());
        break;
    case Act::ResetDate:
        m_controls.setText(effect.target, IdentificationControls::EmptyDate);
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
        if (oldFlag == QString::number(1 - index))
            session.gsUbigeo.clear();
        m_controls.setText(kTxtUbigeo, session.gsUbigeo);
        break;
    }
}

void IdentificationAnswers::applyDesignAnswers()
{
    for (const QuestionInfo &q : Questions::all())
        setSelection(q.question, q.designAnswer);
}

void IdentificationAnswers::restoreAnswers()
{
    FormState &s = m_model.state();
    for (Question question : Questions::loadOrder()) {
        const QString flag = (s.*Questions::info(question).flag).trimmed();
        if (flag != u"0" && flag != u"1")
            continue;
        click(question, flag.toInt());
        if (question == Question::Zona)
            m_controls.enable(QStringLiteral("CmdZona1"));
        // A declaration without an agrarian answer keeps its agrarian date
        // closed.
        if (question == Question::Rectifica && flag == u"0" && s.iAccion != 0 &&
            !s.OptAgraria.answered()) {
            m_controls.disable(QStringLiteral("Label1(9)"));
            m_controls.disable(kMkePeriodo);
        }
    }
}

void IdentificationAnswers::MkePeriodo_Change()
{
    FormState &s = m_model.state();
    const QString text = m_controls.text(kMkePeriodo);
    if (text.contains(u'_')) {
        s.AlgunCambio = true;
        return;
    }
    bool valid = EsFecha(text);
    if (s.OptAgraria.is(1))
        valid = valid && DeclarationChecks::ValidaPeriodo(text);
    if (!valid) {
        m_model.setTab(TabControl::SSTab1, 0);
        m_model.message(QStringLiteral("La Fecha no es Válida."), MessageSink::Icon::Critical);
        m_model.setFocusControl(kMkePeriodo);
        return;
    }
    s.AlgunCambio = true;
}

void IdentificationAnswers::TxtUbigeo_Change()
{
    m_model.session().gsUbigeo = m_controls.text(kTxtUbigeo).trimmed();
}

void IdentificationAnswers::CmdZona1_Click()
{
    const FormState &s = m_model.state();
    Session &session = m_model.session();
    session.gsZona = s.OptZona.is(0)   ? QStringLiteral("1")
                     : s.OptZona.is(1) ? QStringLiteral("2")
                                       : QString();
    if (m_locationDialog)
        m_locationDialog(QStringLiteral("Ubigeo Zona ") + session.gsZona);
    Form_Activate();
}

void IdentificationAnswers::Form_Activate()
{
    m_controls.setText(kTxtUbigeo, m_model.session().gsUbigeo);
}
