#include "creditsdebt.h"

#include "amountformat.h"
#include "boxmodel.h"
#include "exactdecimal.h"
#include "session.h"

#include <cmath>

namespace {

// The credits tab of SSTab1, the page of box 124.
constexpr int CreditsTab = 3;

struct Cap124
{
    qint64 cap = 0;
    bool exceeded = false;
};

Cap124 cap124(const BoxModel &m)
{
    Cap124 c;
    c.cap = capOf124(m.magnitude(110), m.magnitude(108), m.magnitude(113));
    c.exceeded = m.magnitude(124) > c.cap;
    return c;
}

} // namespace

qint64 capOf124(qint64 magnitude110, qint64 magnitude108, qint64 magnitude113)
{
    const qint64 n = magnitude110 + magnitude108;
    if (n == 0)
        return 0;
    // Evaluated in double precision and in this order on purpose: the cap
    // must agree with the one the tax agency's own check computes, including
    // the cases where the binary product falls just below a whole number.
    const double tenth = double(magnitude110) * 0.1;
    const double share = double(magnitude113) / double(n);
    return ExactDecimal::clampAmount(ExactDecimal::Wide(std::floor(tenth * share)));
}

QString max124Message(qint64 cap)
{
    return QStringLiteral("El monto de la casilla 124 no debe ser mayor a S/. ") +
           QString::number(cap);
}

QString max124Finding(qint64 cap)
{
    return QStringLiteral("Créditos Contra el Impuesto a la Renta - La cas. 124 no debe ser "
                          "mayor a S/. ") +
           QString::number(cap);
}

void Calcular500(BoxModel &m)
{
    if (m.allEmpty({113, 114})) {
        m.setText(500, QString());
        return;
    }
    const qint64 d = m.amount(113) - m.magnitude(114);
    m.setText(500, d > 0 ? AmountFormat::signedForm(d) : QStringLiteral("0"));
}

void Calcular504(BoxModel &m)
{
    if (m.allEmpty({500, 123, 124, 125, 136})) {
        m.setText(504, QString());
        return;
    }
    const qint64 x = m.magnitude(500) - m.magnitude(123) - m.magnitude(124) - m.magnitude(125) -
                     m.magnitude(136);
    m.setText(504, x >= 0 ? AmountFormat::plain(x) : QStringLiteral("0"));
}

void CalcularMax124(BoxModel &m)
{
    const Cap124 c = cap124(m);
    if (!c.exceeded)
        return;
    // Box 124 keeps its text and the focus stays where it is: the check
    // repeats at the next change.
    m.setTab(TabControl::SSTab1, CreditsTab);
    m.message(max124Message(c.cap), MessageSink::Icon::Critical);
}

bool ValidarMax124(BoxModel &m)
{
    const Cap124 c = cap124(m);
    if (!c.exceeded)
        return true;
    m.session().gsMensaje = max124Finding(c.cap);
    return false;
}

void Calcular505_138y139(BoxModel &m)
{
    const bool adjustment = m.inflationAdjustment();
    m.adjustmentRule();

    // In their display form the credits with refund read negative.
    const qint64 s = m.amount(504) + m.amount(127) + m.amount(128) + m.amount(129);
    qint64 b = 0;
    if (s >= 0) {
        m.setText(138, QStringLiteral("0"));
        m.setText(139, AmountFormat::plain(s));
        b = s;
        m.openBox(141);
        m.openBox(145);
        if (adjustment)
            m.openBox(140);
    } else {
        m.setText(138, AmountFormat::loss(s));
        m.setText(139, QStringLiteral("0"));
        m.closeDebtBoxes();
    }

    // 140 as it reads now, after the steps above may have emptied it.
    m.setText(505, AmountFormat::signedForm(m.amount(140) + b));
}

void Calcular146(BoxModel &m)
{
    if (m.allEmpty({505, 141, 144, 145})) {
        m.setText(146, QString());
        return;
    }
    qint64 x = m.amount(505) - m.magnitude(141) - m.magnitude(144) + m.magnitude(145);
    if (x < 0)
        x = 0;
    m.setText(146, AmountFormat::signedForm(x));
}
