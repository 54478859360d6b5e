/*
 * Implements the small box checks on text read through a BoxTextReader, where a box is filled when
 * its text is non-empty. ValidaPar and ValidaExcluyentes return true or go through fail, which
 * writes the finding only in message mode and always raises giHayError. ConfirmaAjuste asks its
 * question through a MessageSink, and its static overload wires that to the declaration form's
 * model. The date checks turn a masked "dd/mm/yyyy" text into a "yyyymmdd" key and compare keys as
 * strings.
 */
#include "declarationchecks.h"

#include "amountformat.h"
#include "boxmodel.h"
#include "messagesink.h"
#include "session.h"

namespace {

// A masked "dd/mm/yyyy" date is complete, reads as a number above 0 in
// its "yyyymmdd" form, lies between the two bounds compared as text and
// has a month from 1 to 12.
bool maskedDateWithin(const QString &t, const QString &lowest, const QString &highest)
{
    // Any prompt character left in the text means the date was not fully typed.
    if (t.contains(u'_'))
        return false;
    const QString s = DeclarationChecks::dateKey(t);
    // This rejects an all-zero key. For example, "00/00/0000" gives "00000000", which reads as 0.
    if (!(AmountFormat::leadingNumber(s) > 0))
        return false;
    // String order matches date order because every complete key has eight digits. For example,
    // "15/06/2001" gives "20010615", which lies within "20010101".."20013112".
    if (s < lowest || s > highest)
        return false;
    // The bounds alone let a bad month through. For example, "15/13/2001" gives "20011315", which
    // is below "20013112", so the month 13 is caught here.
    const double month = AmountFormat::leadingNumber(t.mid(3, 2).trimmed());
    return month >= 1 && month <= 12;
}

} // namespace

// Each row gives a box to test, then the two boxes of which exactly one must be filled when it is.
// Every historical row has a mirror row starting from its adjusted box.
const std::array<ExclusiveTriple, 8> DeclarationChecks::kEquityTriples = {{
    {352, 452, 453},
    {353, 453, 452},
    {354, 454, 455},
    {355, 455, 454},
    {452, 352, 353},
    {453, 353, 352},
    {454, 354, 355},
    {455, 355, 354},
}};

DeclarationChecks::DeclarationChecks(BoxTextReader boxes, QString &gsMensaje, int &giHayError)
    : m_boxes(std::move(boxes)), m_gsMensaje(gsMensaje), m_giHayError(giHayError)
{}

// The lambda captures the model by reference, so the texts are read live at each check, and the
// model must outlive this object.
DeclarationChecks::DeclarationChecks(BoxModel &m)
    : DeclarationChecks([&m](int box) { return m.text(box); }, m.session().gsMensaje,
                        m.session().giHayError)
{}

bool DeclarationChecks::filled(int box) const
{
    return !m_boxes(box).isEmpty();
}

bool DeclarationChecks::fail(const QString &finding, bool bMensaje)
{
    // giHayError is set and never cleared here, so one failure stays visible until something else
    // resets it.
    if (bMensaje)
        m_gsMensaje = finding;
    m_giHayError = 1;
    return false;
}

QString DeclarationChecks::parFinding(int a, int b)
{
    return QStringLiteral("Estados Financieros : Ingrese valor en las casillas %1 y %2")
        .arg(a)
        .arg(b);
}

QString DeclarationChecks::bothFilledFinding(int b, int c)
{
    // The finding names c before b.
    return QStringLiteral("Solo debe Ingresar valor en una de las dos casillas (%1 o %2)")
        .arg(c)
        .arg(b);
}

QString DeclarationChecks::neitherFilledFinding(int a, int b, int c)
{
    return QStringLiteral("Estados Financieros-Pasivo y Patrimonio : Ingrese valor en las "
                          "casillas %1 y (%2 o %3)")
        .arg(a)
        .arg(c)
        .arg(b);
}

QString DeclarationChecks::adjustmentQuestion()
{
    return QStringLiteral("Recuerde que sólo son materias de ajuste por inflación las partidas no "
                          "monetarias. ¿Está seguro de ajustar en esta casilla?");
}

bool DeclarationChecks::ValidaPar(int a, int b, bool bMensaje)
{
    // Both filled or both empty passes. For example, 300 holding "5" with 400 holding "" fails.
    if (filled(a) == filled(b))
        return true;
    return fail(parFinding(a, b), bMensaje);
}

bool DeclarationChecks::ValidaExcluyentes(int a, int b, bool bMensaje, int c)
{
    // An empty a asks nothing of b and c.
    if (!filled(a))
        return true;
    if (filled(b)) {
        // Both b and c filled is a failure, and so is neither of them filled.
        if (!filled(c))
            return true;
        return fail(bothFilledFinding(b, c), bMensaje);
    }
    if (filled(c))
        return true;
    return fail(neitherFilledFinding(a, b, c), bMensaje);
}

bool DeclarationChecks::ConfirmaAjuste(int n, MessageSink &messages, const QString &title,
                                       const std::function<void(int box)> &emptyAndFocus) const
{
    const QString historical = m_boxes(n);
    const QString adjusted = m_boxes(n + 100);
    // When either box is empty, there is no difference to confirm.
    if (historical.isEmpty() || adjusted.isEmpty())
        return true;
    // The texts are compared as amounts, so two texts that read as the same amount do not raise
    // the question.
    if (AmountFormat::amount(historical) == AmountFormat::amount(adjusted))
        return true;
    const MessageSink::Answer answer =
        messages.show(adjustmentQuestion(), title, MessageSink::Icon::Question,
                      MessageSink::Buttons::YesNo, MessageSink::Answer::Yes);
    // The default button is Yes, and any answer other than No keeps both values.
    if (answer != MessageSink::Answer::No)
        return true;
    // The historical box n is emptied and focused, even when the Enter came from box n + 100.
    emptyAndFocus(n);
    return false;
}

bool DeclarationChecks::ConfirmaAjuste(BoxModel &m, int n)
{
    const DeclarationChecks checks(m);
    // Without a message sink, nothing can be asked, and the values are kept.
    if (!m.session().messages)
        return true;
    return checks.ConfirmaAjuste(n, *m.session().messages, BoxModel::Caption, [&m](int box) {
        m.setText(box, QString());
        m.setFocus(box);
    });
}

bool DeclarationChecks::ValidaPeriodo(const QString &maskText)
{
    return maskedDateWithin(maskText, QStringLiteral("20010101"), QStringLiteral("20013112"));
}

bool DeclarationChecks::ValidaPer(const QString &maskText, const QDate &today)
{
    // The upper bound is today's own key, so a date of today passes.
    return maskedDateWithin(maskText, QStringLiteral("18500101"),
                            today.toString(QStringLiteral("yyyyMMdd")));
}

bool DeclarationChecks::isCalendarDate(const QString &maskText)
{
    // The strict dd/MM/yyyy parse rejects a day that does not exist in that month, which the bound
    // checks let through.
    return QDate::fromString(maskText, QStringLiteral("dd/MM/yyyy")).isValid();
}

bool DeclarationChecks::agrarianDateAccepted(const QString &maskText)
{
    return ValidaPeriodo(maskText) && isCalendarDate(maskText);
}

bool DeclarationChecks::partnerDateAccepted(const QString &maskText, const QDate &today)
{
    return ValidaPer(maskText, today) && isCalendarDate(maskText);
}

QString DeclarationChecks::dateKey(const QString &maskText)
{
    // For example, "05/11/1990" gives "1990" + "11" + "05" = "19901105".
    return maskText.mid(6, 4) + maskText.mid(3, 2) + maskText.mid(0, 2);
}
