/*
 * Computes the balance-sheet and income-statement totals and writes them as formatted text into
 * their boxes. Each balance-sheet total is one helper run with offset 0 for the historical column
 * or 100 for the adjusted one, so each pair of formulas such as Calcular330 and Calcular430 shares
 * its code. The income statement chains through the boxes: each formula reads the texts an earlier
 * one wrote. Calcular487y489 also copies its pair into boxes 100 and 101 for the tax page.
 */
#include "statementformulas.h"

#include "amountformat.h"
#include "boxmodel.h"

#include <initializer_list>

namespace {

// Adds each box's amount as BoxModel reads it; an empty list sums to 0.
qint64 sum(const BoxModel &m, std::initializer_list<int> boxes)
{
    qint64 s = 0;
    for (int b : boxes)
        s += m.amount(b);
    return s;
}

// Total net assets of one column; `o` is 0 for the historical boxes and 100
// for the adjusted ones. 303, 326 and 328 are deductions.
void netAssets(BoxModel &m, int o)
{
    const std::initializer_list<int> operands = {300, 301, 302, 304, 305, 306, 307, 308, 310,
                                                 311, 313, 314, 315, 316, 318, 319, 321, 322,
                                                 323, 324, 325, 327, 328, 329, 303, 326};
    // The total is blanked only when all 26 operand boxes of the column are empty; a single filled
    // box yields a number, even a zero.
    bool empty = true;
    for (int b : operands)
        empty = empty && m.isEmpty(b + o);
    const int result = 330 + o;
    if (empty) {
        m.setText(result, QString());
        return;
    }
    // The three deduction boxes are read with magnitude and subtracted; every other operand is
    // added as its amount.
    const qint64 x = m.amount(300 + o) + m.amount(301 + o) + m.amount(302 + o) + m.amount(304 + o) -
                     m.magnitude(303 + o) + m.amount(305 + o) + m.amount(306 + o) +
                     m.amount(307 + o) + m.amount(308 + o) + m.amount(310 + o) + m.amount(311 + o) +
                     m.amount(313 + o) + m.amount(314 + o) + m.amount(315 + o) + m.amount(316 + o) +
                     m.amount(318 + o) + m.amount(319 + o) + m.amount(321 + o) + m.amount(322 + o) +
                     m.amount(323 + o) + m.amount(324 + o) + m.amount(325 + o) + m.amount(327 + o) -
                     m.magnitude(328 + o) - m.magnitude(326 + o) + m.amount(329 + o);
    m.setText(result, AmountFormat::signedForm(x));
}

void liabilities(BoxModel &m, int o)
{
    bool empty = true;
    qint64 x = 0;
    // A single pass both tests for emptiness and sums the ten boxes from 331 to 341, which skip
    // 334.
    for (int b : {331, 332, 333, 335, 336, 337, 338, 339, 340, 341}) {
        empty = empty && m.isEmpty(b + o);
        x += m.amount(b + o);
    }
    // Liabilities are written in plain form, while the other balance totals use signedForm.
    m.setText(342 + o, empty ? QString() : AmountFormat::plain(x));
}

// No empty test: an equity with every box empty is "0".
void equity(BoxModel &m, int o)
{
    const qint64 x = m.amount(344 + o) + m.amount(345 + o) + m.amount(346 + o) + m.amount(347 + o) +
                     m.amount(349 + o) + m.amount(348 + o) + m.amount(350 + o) + m.amount(352 + o) -
                     m.magnitude(353 + o) + m.amount(354 + o) - m.magnitude(355 + o);
    m.setText(356 + o, AmountFormat::signedForm(x));
}

void liabilitiesAndEquity(BoxModel &m, int o)
{
    // Reads 342 and 356 as they currently stand, so their totals are current only once the
    // liabilities and equity formulas have run.
    m.setText(358 + o, AmountFormat::signedForm(sum(m, {342 + o, 356 + o})));
}

} // namespace

void writePair(BoxModel &m, int profitBox, int lossBox, qint64 x)
{
    // Zero counts as profit: x = 0 writes plain 0 into the profit box and "(0)" into the loss box.
    if (x >= 0) {
        m.setText(profitBox, AmountFormat::plain(x));
        m.setText(lossBox, QStringLiteral("(0)"));
    } else {
        m.setText(profitBox, QStringLiteral("0"));
        m.setText(lossBox, AmountFormat::loss(x));
    }
}

void Calcular330(BoxModel &m)
{
    netAssets(m, 0);
}

void Calcular430(BoxModel &m)
{
    netAssets(m, 100);
}

void Calcular342(BoxModel &m)
{
    liabilities(m, 0);
}

void Calcular442(BoxModel &m)
{
    liabilities(m, 100);
}

void Calcular356(BoxModel &m)
{
    equity(m, 0);
}

void Calcular456(BoxModel &m)
{
    equity(m, 100);
}

void Calcular358(BoxModel &m)
{
    liabilitiesAndEquity(m, 0);
}

void Calcular458(BoxModel &m)
{
    liabilitiesAndEquity(m, 100);
}

// Net sales are never negative and have no loss box.
void Calcular463(BoxModel &m)
{
    // Example: with 461 at 1000 and 462 at 1200, x is -200, so 463 reads "0".
    const qint64 x = m.magnitude(461) - m.magnitude(462);
    m.setText(463, x >= 0 ? AmountFormat::plain(x) : QStringLiteral("0"));
}

void Calcular466y467(BoxModel &m)
{
    writePair(m, 466, 467, m.magnitude(463) - m.magnitude(464));
}

void Calcular470y471(BoxModel &m)
{
    writePair(m, 470, 471,
              m.magnitude(466) - m.magnitude(467) - m.magnitude(468) - m.magnitude(469));
}

void Calcular484y485(BoxModel &m)
{
    // In line with the statement layout, 471, 472, 478, 480 and 483 reduce the result and the
    // other boxes add to it.
    const qint64 x = m.magnitude(470) - m.magnitude(471) - m.magnitude(472) + m.magnitude(473) +
                     m.magnitude(475) + m.magnitude(476) + m.magnitude(477) - m.magnitude(478) -
                     m.magnitude(480) + m.magnitude(481) - m.magnitude(483);
    writePair(m, 484, 485, x);
}

// The result before tax also starts the tax computation: 487 goes to box
// 100 and 489 to box 101, as written (read back after both writes).
void Calcular487y489(BoxModel &m)
{
    // The pair is written first so that 100 and 101 copy the texts just produced, including a "0"
    // or "(0)".
    writePair(m, 487, 489, m.magnitude(484) - m.magnitude(485) - m.magnitude(486));
    m.setText(100, m.text(487));
    m.setText(101, m.text(489));
}

void Calcular492y493(BoxModel &m)
{
    // Reads 487 and 489 as Calcular487y489 left them, so it gives a current result only after that
    // formula.
    writePair(m, 492, 493, m.magnitude(487) - m.magnitude(489) - m.magnitude(490));
}
