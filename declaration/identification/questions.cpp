/*
 * Holds the nine identification questions in one static table, built on the first call and then
 * shared by reference, and answers lookups on it: by enum value, by control name, and the name of
 * one button. Every lookup scans the table linearly in the order all() returns. loadOrder() gives
 * a separate order for selecting a loaded declaration's answers.
 */
#include "questions.h"

const QList<QuestionInfo> &Questions::all()
{
    // Each entry joins its control name to the form-state members for its button selection and its
    // flag, the box it is saved as, and its design answer. Domiciliado starts on button 1,
    // Rectifica, TipoCont, ConvEstab and Agraria on button 0, and the four Amazon and zone
    // questions on none (-1).
    static const QList<QuestionInfo> list = {
        {Question::Rectifica, QStringLiteral("OptRectifica"), &FormState::OptRectifica,
         &FormState::sRectifica, 805, 0, QStringLiteral("No"), QStringLiteral("Si")},
        {Question::Domiciliado, QStringLiteral("OptDomiciliado"), &FormState::OptDomiciliado,
         &FormState::sDomiciliado, 807, 1, QStringLiteral("No Domiciliado"),
         QStringLiteral("Domiciliado")},
        {Question::TipoCont, QStringLiteral("OptTipoCont"), &FormState::OptTipoCont,
         &FormState::sExonerado, 803, 0, QStringLiteral("No"), QStringLiteral("Si")},
        {Question::ConvEstab, QStringLiteral("OptConvEstab"), &FormState::OptConvEstab,
         &FormState::sConvenio, 804, 0, QStringLiteral("No"), QStringLiteral("Si")},
        {Question::Agraria, QStringLiteral("OptAgraria"), &FormState::OptAgraria,
         &FormState::sAgrario, 802, 0, QStringLiteral("No"), QStringLiteral("Si")},
        {Question::LeyAmazonia, QStringLiteral("OptLeyAmazonia"), &FormState::OptLeyAmazonia,
         &FormState::sLeyAmazonia, 810, -1, QStringLiteral("No"), QStringLiteral("Si")},
        {Question::UbicAmazonia, QStringLiteral("OptUbicAmazonia"), &FormState::OptUbicAmazonia,
         &FormState::sUbicAmazonia, 809, -1, QStringLiteral("No"), QStringLiteral("Si")},
        {Question::DomFiscal, QStringLiteral("OptDomFiscal"), &FormState::OptDomFiscal,
         &FormState::sDomFiscal, 860, -1, QStringLiteral("No"), QStringLiteral("Si")},
        {Question::Zona, QStringLiteral("OptZona"), &FormState::OptZona, &FormState::sZona, 811, -1,
         QStringLiteral("Zona 1"), QStringLiteral("Zona 2")},
    };
    return list;
}

const QuestionInfo &Questions::info(Question question)
{
    for (const QuestionInfo &q : all()) {
        if (q.question == question)
            return q;
    }
    // Every enumerator has an entry above, so the loop always returns; an enumerator added without
    // an entry would reach this line.
    Q_UNREACHABLE();
}

const QuestionInfo *Questions::find(const QString &control)
{
    for (const QuestionInfo &q : all()) {
        if (q.control == control)
            return &q;
    }
    return nullptr;
}

const QList<Question> &Questions::loadOrder()
{
    // Exoneration, agreement and agrarian first: the domicile answer that
    // follows decides the Amazonía page from them.
    static const QList<Question> order = {
        Question::TipoCont,    Question::ConvEstab,   Question::Agraria,
        Question::Domiciliado, Question::LeyAmazonia, Question::UbicAmazonia,
        Question::DomFiscal,   Question::Zona,        Question::Rectifica,
    };
    return order;
}

QString Questions::button(Question question, int index)
{
    // For example button(Question::Zona, 1) gives "OptZona(1)"; the index is not checked against 0
    // and 1.
    return info(question).control + u'(' + QString::number(index) + u')';
}
