/*
 * Fills the form's two help lines from a fixed table of box formulas. The constructor makes sure
 * both line controls exist on the model's controls. TxtValor_MouseMove looks the hovered box up
 * through formula and, when the box has an entry, writes its formula in blue. Otherwise it falls
 * back to defaultHint, which writes the amounts hint in black, or a two-line notice while SSTab1
 * is on tab 5. The table is built on the first call of formula and shared by every instance after
 * that.
 */
#include "boxhelp.h"

#include "boxmodel.h"

#include <QHash>

namespace {

// Names of the two help-line controls; the constructor and every writer below address the lines
// only through these names.
const QString first = QStringLiteral("TxtAyuda");
const QString second = QStringLiteral("TxtAyuda1");

// Second-line notes shared by the pairs of boxes that split one result by its sign, such as
// 106/107 or 466/467.
const QString negativeZero = QStringLiteral("(Si es negativo ‘0’)");
const QString positiveZero = QStringLiteral("(Si es positivo ‘0’)");

// Builds the table keyed by box number. Each entry's second element is one of four things: an
// empty text that blanks the second line, a sign note, the continuation of a long formula (330,
// 430), or nullopt. Nullopt leaves the second line as it was and is used by 138, 139 and 505; the
// first two carry their note inside the first line.
QHash<int, BoxHelp::Lines> formulas()
{
    // Entries that give this value write no text to the second line, so whatever it showed for the
    // previous box is blanked.
    const QString empty;
    return {
        {100, {QStringLiteral("c100 = c487"), empty}},
        {101, {QStringLiteral("c101 = c489"), empty}},
        {106, {QStringLiteral("c106 = c100 - c101 + c103 - c105"), negativeZero}},
        {107, {QStringLiteral("c107 = c100 - c101 + c103 - c105"), positiveZero}},
        {110, {QStringLiteral("c110 = c106 - c108 - c150"), negativeZero}},
        {111, {QStringLiteral("c111 = c106 - c107 - c108 - c150"), positiveZero}},
        {113, {QStringLiteral("c113 = c152 +  c153"), empty}},
        {138,
         {QStringLiteral("c138 = c504 - c127 - c128 - c129       (Si es positivo ‘0’)"),
          std::nullopt}},
        {139,
         {QStringLiteral("c139 = c504 - c127 - c128 - c129       (Si es negativo ‘0’)"),
          std::nullopt}},
        {146, {QStringLiteral("c146 = c505 - c141 - c144 + c145"), empty}},
        {152, {QStringLiteral("c152 = c151 x Tasa 30%"), empty}},
        {153, {QStringLiteral("c153 = c112 x Tasa 20%"), empty}},
        {330,
         {QStringLiteral("c330=c300+c301+c302+c304-c303+c305+c306+c307+c308+c310+c311+c313+"),
          QStringLiteral("c314+c315+c316+c318+c319+c321+c322+c323+c324+c325+c327-c328-c326+c329")}},
        {342,
         {QStringLiteral(
              "c342 = c331 + c332 + c333 + c335 + c336 + c337 + c338 + c339 + c340 + c341"),
          empty}},
        {356,
         {QStringLiteral(
              "c356 = c344 + c345 + c346 + c347 + c349 +  c348 + c350 + c352 - c353 + c354 - c355"),
          empty}},
        {358, {QStringLiteral("c358 = c342 + c356"), empty}},
        {430,
         {QStringLiteral("c430=c400+c401+c402+c404-c403+c405+c406+c407+c408+c410+c411+c413+"),
          QStringLiteral("c414+c415+c416+c418+c419+c421+c422+c423+c424+c425+c427-c428-c426+c429")}},
        {442,
         {QStringLiteral(
              "c442 = c431 + c432 + c433 + c435 + c436 + c437 + c438 + c439 + c440 + c441"),
          empty}},
        {456,
         {QStringLiteral(
              "c456 = c444 + c445 + c446 + c447 + c449 + c448 + c450 + c452 - c453 + c454 - c455"),
          empty}},
        {458, {QStringLiteral("c458 = c442 + c456"), empty}},
        {463, {QStringLiteral("c463 = c461 - c462"), empty}},
        {466, {QStringLiteral("c466 = c463 - c464"), negativeZero}},
        {467, {QStringLiteral("c467 = c463 - c464"), positiveZero}},
        {470, {QStringLiteral("c470 = c466 - c467 - c468 - c469"), negativeZero}},
        {471, {QStringLiteral("c471 = c466 - c467 - c468 - c469"), positiveZero}},
        {484,
         {QStringLiteral("c484 = c470-c471-c472+c473+c475+c476+c477-c478-c480+c481-c483"),
          negativeZero}},
        {485,
         {QStringLiteral("c485 = c470-c471-c472+c473+c475+c476+c477-c478-c480+c481-c483"),
          positiveZero}},
        {487, {QStringLiteral("c487 = c484 - c485 - c486"), negativeZero}},
        {489, {QStringLiteral("c489 = c484 - c485 - c486"), positiveZero}},
        {492, {QStringLiteral("c492 = c487 - c489 - c490"), negativeZero}},
        {493, {QStringLiteral("c493 = c487 - c489 - c490"), positiveZero}},
        {500, {QStringLiteral("c500 = c113 - c114"), negativeZero}},
        {504, {QStringLiteral("c504 = c500 - c123 - c124 - c136 - c125"), negativeZero}},
        {505, {QStringLiteral("c505 = c139 + c140 "), std::nullopt}},
    };
}

} // namespace

BoxHelp::BoxHelp(BoxModel &model) : m_model(model)
{
    // Adds only the missing controls, so a form that already declares a line keeps its own
    // definition and a second BoxHelp adds no duplicate.
    FormControls &c = m_model.controls();
    for (const QString &name : {first, second}) {
        if (!c.contains(name))
            c.add(name);
    }
}

std::optional<BoxHelp::Lines> BoxHelp::formula(int box)
{
    // A function-local static, built by formulas() on the first call and reused after that; C++
    // makes this initialization thread-safe.
    static const QHash<int, Lines> table = formulas();
    // Example: box 107 finds its formula with the positive-zero note, while box 102 has no entry
    // and yields nullopt.
    const auto it = table.constFind(box);
    if (it == table.constEnd())
        return std::nullopt;
    return *it;
}

void BoxHelp::TxtValor_MouseMove(int box)
{
    const std::optional<Lines> lines = formula(box);
    if (!lines) {
        defaultHint();
        return;
    }
    FormControls &c = m_model.controls();
    // Both lines turn blue even when the entry leaves the second line's text alone, so a second
    // line left over from a previous box is then shown in blue.
    c.setForeColor(first, BoxColor::HelpBlue);
    c.setForeColor(second, BoxColor::HelpBlue);
    c.setText(first, lines->first);
    // With nullopt (138, 139, 505) the second line keeps its text: moving from 106 to 139 leaves
    // the negative-zero note under 139's formula.
    if (lines->second)
        c.setText(second, *lines->second);
}

void BoxHelp::defaultHint()
{
    FormControls &c = m_model.controls();
    // Colours are reset before any text is written, so the tab-5 notice below also appears in
    // black.
    c.setForeColor(first, BoxColor::Black);
    c.setForeColor(second, BoxColor::Black);
    // The amounts hint is always written first; on tab 5 both lines are overwritten just after,
    // and the later writes are what remain.
    c.setText(first, amountsHint());
    c.setText(second, QString());
    // currentTab reads the index kept in the model's state, which BoxModel::setTab updates before
    // telling the view.
    if (m_model.state().currentTab(TabControl::SSTab1) == 5) {
        c.setText(first,
                  QStringLiteral("El registro de esta información es de caracter obligatorio"));
        c.setText(second, QStringLiteral("en los conceptos que le correspondan."));
    }
}
