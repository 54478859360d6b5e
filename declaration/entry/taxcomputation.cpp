#include "taxcomputation.h"

#include "amountformat.h"
#include "boxmodel.h"
#include "exactdecimal.h"
#include "modfuncionesgenerales.h"
#include "session.h"
#include "statementformulas.h"

namespace {

// Box 113 and 112 closed by the tax rules: still enabled, but locked and
// grey, so that the user cannot type and the entry events leave their text.
void lockBox(BoxModel &m, int box)
{
    m.boxes().setEnabled(box, true);
    m.boxes().setLocked(box, true);
    m.boxes().setBackColor(box, BoxColor::LightGrey);
}

void unlockBox(BoxModel &m, int box)
{
    m.boxes().setEnabled(box, true);
    m.boxes().setLocked(box, false);
    m.boxes().setBackColor(box, BoxColor::White);
}

void emptyAndLock112(BoxModel &m)
{
    m.setText(112, QString());
    lockBox(m, 112);
}

} // namespace

bool stabilityAgreement(const FormState &s)
{
    return s.sConvenio == u"1" || s.OptConvEstab.is(1);
}

TaxRegime decideTaxRegime(const FormState &s)
{
    if (s.sExonerado == u"1" || s.OptTipoCont.is(1))
        return TaxRegime::Exonerated;
    if (stabilityAgreement(s))
        return TaxRegime::StabilityAgreement;
    if (s.sDomiciliado == u"0" || s.OptDomiciliado.is(0))
        return TaxRegime::NotDomiciled;
    if (s.sAgrario == u"1" || s.OptAgraria.is(1))
        return TaxRegime::Agrarian;
    // The Amazonía questions count only while their page is shown, and only
    // as answered on the option buttons.
    if (!s.amazonTabVisible())
        return TaxRegime::Undecided;
    if (s.OptUbicAmazonia.is(0) && s.OptLeyAmazonia.is(0))
        return TaxRegime::General;
    if (!s.OptUbicAmazonia.is(1) && !s.OptLeyAmazonia.is(1))
        return TaxRegime::Undecided;
    if (s.OptDomFiscal.is(1)) {
        if (s.OptZona.is(0))
            return TaxRegime::AmazonZone1;
        if (s.OptZona.is(1))
            return TaxRegime::AmazonZone2;
        return TaxRegime::AmazonNoZone;
    }
    if (s.OptDomFiscal.is(0))
        return TaxRegime::General;
    return TaxRegime::Undecided;
}

void Calcular106y107(BoxModel &m)
{
    if (m.allEmpty({100, 103, 101, 105})) {
        m.setText(106, QString());
        m.setText(107, QString());
        return;
    }
    writePair(m, 106, 107, m.amount(100) + m.amount(103) - m.magnitude(101) - m.magnitude(105));
}

void Calcular110y111(BoxModel &m)
{
    if (m.allEmpty({106, 108, 150})) {
        m.setText(110, QString());
    } else {
        m.setText(110, AmountFormat::plain(m.amount(106) - m.magnitude(108) - m.magnitude(150)));
        // A negative plain text begins with its minus sign.
        if (AmountFormat::leadingNumber(m.text(110)) < 0)
            m.setText(110, QStringLiteral("0"));
    }

    if (m.allEmpty({106, 107, 108, 150})) {
        m.setText(111, QString());
    } else {
        const qint64 y = m.amount(106) - m.magnitude(107) - m.magnitude(108) - m.magnitude(150);
        m.setText(111, y >= 0 ? QStringLiteral("(0)") : AmountFormat::loss(y));
    }

    m.Calcular113();
    m.Calcular152();
    m.Calcular153();
}

void Calcular151(BoxModel &m)
{
    if (m.isEmpty(110)) {
        m.setText(151, QString());
        return;
    }
    if (m.text(110) == u"0") {
        m.setText(112, QStringLiteral("0"));
        lockBox(m, 112);
        m.setText(151, QStringLiteral("0"));
        return;
    }
    const qint64 x = m.amount(110) - m.amount(111) - m.amount(112);
    m.setText(151, x >= 0 ? AmountFormat::signedForm(x) : QStringLiteral("0"));
}

void Calcular152(BoxModel &m)
{
    if (m.isEmpty(151) || stabilityAgreement(m.state())) {
        m.setText(152, QString());
        return;
    }
    // The rate in force, whatever the last regime decision left in it.
    m.setText(152, AmountFormat::plain(ExactDecimal::percentOf(m.amount(151), m.session().gsTasa)));
}

void Calcular153(BoxModel &m)
{
    if (m.isEmpty(112)) {
        m.setText(153, QString());
        return;
    }
    m.setText(153,
              AmountFormat::plain(ExactDecimal::percentOf(m.amount(112), m.session().gsTasaReinv)));
}

void Calcular113(BoxModel &m)
{
    Session &s = m.session();
    // The tax before the loss test of the tail, in whole units; the rates
    // are whole percentages, so it is computed exactly and rounded once,
    // halves away from zero (15 % of 10 is 1.5 and gives 2).
    qint64 t = 0;

    const auto rate = [&](const QString &tasa) {
        s.gsTasa = tasa;
        t = ExactDecimal::percentOf(m.amount(110), tasa);
        lockBox(m, 113);
    };
    const auto generalRate = [&] {
        s.gsTasa = QStringLiteral("30");
        lockBox(m, 113);
        m.boxes().setBackColor(112, BoxColor::Cyan);
        // A failed read must not pass for "no reinvestment": 112 keeps its
        // text and the error is shown.
        DbError error;
        const QString reinvested = m.SumaAcogimiento(&error);
        if (error.isError())
            m.reportSqlError(error);
        else
            m.setText(112, reinvested);
        // 152 and 153 with the rate just set and 112 as just written: the
        // general tax is always the sum of the two partial taxes shown.
        m.Calcular152();
        m.Calcular153();
        t = m.amount(152) + m.amount(153);
    };

    switch (decideTaxRegime(m.state())) {
    case TaxRegime::Exonerated:
        m.setText(113, QStringLiteral("0"));
        lockBox(m, 113);
        emptyAndLock112(m);
        break;
    case TaxRegime::StabilityAgreement:
    case TaxRegime::NotDomiciled:
        // 113 is the user's to type; no tail.
        unlockBox(m, 113);
        emptyAndLock112(m);
        return;
    case TaxRegime::Agrarian:
        rate(QStringLiteral("15"));
        emptyAndLock112(m);
        break;
    case TaxRegime::General:
        generalRate();
        break;
    case TaxRegime::AmazonZone1:
        rate(QStringLiteral("10"));
        emptyAndLock112(m);
        break;
    case TaxRegime::AmazonZone2:
        rate(QStringLiteral("5"));
        emptyAndLock112(m);
        break;
    case TaxRegime::AmazonNoZone:
        emptyAndLock112(m);
        break;
    case TaxRegime::Undecided:
        break;
    }

    m.setText(113, m.amount(111) < 0 ? QStringLiteral("0") : AmountFormat::plain(t));
    m.Calcular151();
}
