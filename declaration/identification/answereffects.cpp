/*
 * Builds, once, the table of what each answer to an identification question does to the other
 * controls, and looks rows up in it. Each row holds an option name, the chosen index, a flag and
 * an ordered list of effects, and each effect pairs an act with a target control name. Small
 * helpers turn groups of control names into effect lists. The first call to all() fills the table
 * through build(), and of() returns the first row matching an option and index, or null.
 */
#include "answereffects.h"

namespace {

using Act = AnswerEffect::Act;
using Effects = QList<AnswerEffect>;

// Gives one effect per target, all with the same act, in the order the targets are listed.
Effects each(Act act, std::initializer_list<const char *> targets)
{
    Effects list;
    for (const char *t : targets)
        list.append({act, QString::fromLatin1(t)});
    return list;
}

// Gives a single effect; acts that name no control use the default empty target.
Effects one(Act act, const char *target = "")
{
    return {{act, QString::fromLatin1(target)}};
}

// The questions of the exoneration, agreement and agrarian frames and the
// labels that go with them, switched off for a non-domiciled taxpayer.
const std::initializer_list<const char *> kRegimeQuestions = {"OptTipoCont", "OptConvEstab",
                                                              "OptAgraria"};
const std::initializer_list<const char *> kRegimeFrames = {"Frame12", "Frame14", "Frame15"};
const std::initializer_list<const char *> kRegimeLabels = {
    "Label1(4)", "Label1(6)", "Label1(7)", "Label10", "lblCE(0)", "lblCE(1)", "lblCE(2)"};

// The labels and text boxes of the registry data and the fixed assets in
// the Amazon region.
const std::initializer_list<const char *> kRegistryLabels = {
    "Label1(14)", "Label1(20)", "Label1(18)", "Label1(19)",
    "Label1(22)", "Label1(24)", "Label1(23)"};
const std::initializer_list<const char *> kRegistryBoxes = {"TxtOfReg", "TxtFicha", "TxtFolio",
                                                            "TxtAsiento", "TxtActFijAmazonia"};

// Disable and Clear alternate box by box, so each box is cleared right after it is disabled.
Effects disableAndClear(std::initializer_list<const char *> boxes)
{
    Effects list;
    for (const char *b : boxes)
        list += {{Act::Disable, QString::fromLatin1(b)}, {Act::Clear, QString::fromLatin1(b)}};
    return list;
}

// What "Si" to either Amazon question opens: the regime frames, the fiscal
// domicile question (unanswered), the zone (unanswered and closed until the
// domicile is answered), and the registry and fixed-asset boxes with their
// texts kept.
Effects amazonRegimeOpened()
{
    // The zone buttons are disabled here; of the rows below, only OptDomFiscal 1 enables them
    // again.
    return each(Act::Enable, {"Frame20", "Frame28", "Frame22", "Frame23", "Label1(13)"}) +
           one(Act::Deselect, "OptDomFiscal") + one(Act::EnableButtons, "OptDomFiscal") +
           one(Act::Deselect, "OptZona") + one(Act::DisableButtons, "OptZona") +
           one(Act::Disable, "CmdZona1") + one(Act::ClearLocationUnlessLoading, "TxtUbigeo") +
           each(Act::Enable, kRegistryLabels) + each(Act::Enable, kRegistryBoxes);
}

// The zone and what hangs on it closed: both zone buttons unselected and
// disabled, and the location button with them.
Effects zoneClosed()
{
    // Shared by OptLeyAmazonia 0 and OptDomFiscal 0.
    return one(Act::Deselect, "OptZona") + one(Act::DisableButtons, "OptZona") +
           one(Act::Disable, "CmdZona1");
}

QList<AnswerEffects> build()
{
    QList<AnswerEffects> t;
    // of() stops at the first row for an option and index, so a later row for the same pair would
    // never be found.
    t.append({QStringLiteral("OptRectifica"), 0, true, {}});
    t.append({QStringLiteral("OptRectifica"), 1, true, one(Act::RemindRectifying)});

    // A non-domiciled answer closes the three regime frames, their labels and their questions; the
    // questions get SelectNo first and Deselect last.
    t.append({QStringLiteral("OptDomiciliado"), 0, false,
              each(Act::Disable, kRegimeFrames) + each(Act::SelectNo, kRegimeQuestions) +
                  each(Act::DisableButtons, kRegimeQuestions) + each(Act::Disable, kRegimeLabels) +
                  each(Act::Deselect, kRegimeQuestions)});
    // Reopens the frames, labels and buttons but leaves the regime questions unanswered.
    t.append({QStringLiteral("OptDomiciliado"), 1, false,
              each(Act::Enable, kRegimeFrames) + each(Act::Enable, kRegimeLabels) +
                  each(Act::EnableButtons, kRegimeQuestions)});

    // Disables and clears TxtBaseLegal and TxtNumOrdenF2119, and adds the Empty113UnderAgreement
    // act.
    t.append({QStringLiteral("OptTipoCont"), 0, true,
              each(Act::Disable, {"Label1(28)", "Label1(15)"}) +
                  disableAndClear({"TxtBaseLegal", "TxtNumOrdenF2119"}) +
                  one(Act::Empty113UnderAgreement)});
    t.append({QStringLiteral("OptTipoCont"), 1, true,
              each(Act::Enable, {"Label1(28)", "TxtBaseLegal", "Label1(15)", "TxtNumOrdenF2119"})});

    t.append({QStringLiteral("OptConvEstab"), 0, true,
              disableAndClear({"TxtNumOrdenF2305"}) + one(Act::Disable, "Label1(5)")});
    t.append({QStringLiteral("OptConvEstab"), 1, true,
              each(Act::Enable, {"TxtNumOrdenF2305", "Label1(5)"}) +
                  one(Act::Empty113UnlessExonerated)});

    // MkePeriodo is disabled and then gets ResetDate instead of Clear.
    t.append({QStringLiteral("OptAgraria"), 0, true,
              one(Act::Disable, "Label1(9)") + one(Act::Disable, "MkePeriodo") +
                  one(Act::ResetDate, "MkePeriodo")});
    t.append(
        {QStringLiteral("OptAgraria"), 1, true, each(Act::Enable, {"Label1(9)", "MkePeriodo"})});

    // Reopens the OptUbicAmazonia question and closes everything a Si had opened: frames,
    // domicile, zone and registry boxes, and those boxes are cleared as well.
    t.append({QStringLiteral("OptLeyAmazonia"), 0, true,
              each(Act::Enable, {"Frame21", "Label1(17)"}) +
                  one(Act::EnableButtons, "OptUbicAmazonia") + one(Act::EmptyLocation) +
                  each(Act::Disable, {"Frame20", "Frame28", "Frame22", "Frame23", "Label1(13)"}) +
                  one(Act::Deselect, "OptDomFiscal") + one(Act::DisableButtons, "OptDomFiscal") +
                  zoneClosed() +
                  each(Act::Disable,
                       {"Label1(14)", "Label1(20)", "Label1(18)", "Label1(19)", "Label1(22)"}) +
                  disableAndClear({"TxtOfReg", "TxtFicha", "TxtFolio", "TxtAsiento"}) +
                  each(Act::Disable, {"Label1(24)", "Label1(23)"}) +
                  disableAndClear({"TxtActFijAmazonia"})});
    // A Si here closes and deselects the other Amazon question, then opens the regime through
    // amazonRegimeOpened, which keeps the registry texts.
    t.append({QStringLiteral("OptLeyAmazonia"), 1, true,
              each(Act::Disable, {"Frame21", "Label1(17)"}) +
                  one(Act::Deselect, "OptUbicAmazonia") +
                  one(Act::DisableButtons, "OptUbicAmazonia") + amazonRegimeOpened()});

    t.append(
        {QStringLiteral("OptUbicAmazonia"), 0, true,
         one(Act::EnableButtons, "OptLeyAmazonia") + each(Act::Enable, {"Label1(12)", "Frame19"})});
    // Mirrors OptLeyAmazonia 1: whichever Amazon question gets a Si closes the other one.
    t.append({QStringLiteral("OptUbicAmazonia"), 1, true,
              one(Act::Deselect, "OptLeyAmazonia") + one(Act::DisableButtons, "OptLeyAmazonia") +
                  each(Act::Disable, {"Label1(12)", "Frame19"}) + amazonRegimeOpened()});

    t.append({QStringLiteral("OptDomFiscal"), 0, true,
              one(Act::EmptyLocation) + each(Act::Disable, {"Frame22", "Frame23", "Label1(13)"}) +
                  zoneClosed() + each(Act::Disable, kRegistryLabels) +
                  disableAndClear(kRegistryBoxes)});
    // Opens the zone buttons unanswered while CmdZona1 stays disabled until a zone is chosen.
    t.append({QStringLiteral("OptDomFiscal"), 1, true,
              each(Act::Enable, {"Frame22", "Frame23", "Label1(13)"}) +
                  one(Act::Deselect, "OptZona") + one(Act::EnableButtons, "OptZona") +
                  one(Act::Disable, "CmdZona1") + each(Act::Enable, kRegistryLabels) +
                  each(Act::Enable, kRegistryBoxes)});

    // Both zone rows hold the same effects, and they are the only rows that enable CmdZona1, which
    // the other zone effects disable.
    t.append(
        {QStringLiteral("OptZona"), 0, false, one(Act::SwitchZone) + one(Act::Enable, "CmdZona1")});
    t.append(
        {QStringLiteral("OptZona"), 1, false, one(Act::SwitchZone) + one(Act::Enable, "CmdZona1")});
    return t;
}

} // namespace

const QList<AnswerEffects> &AnswerEffectsTable::all()
{
    // As a function-local static, the table is built on the first call and shared afterwards; the
    // language makes its initialisation thread-safe.
    static const QList<AnswerEffects> table = build();
    return table;
}

const AnswerEffects *AnswerEffectsTable::of(const QString &option, int index)
{
    // A linear scan; the returned pointer refers into the static table, so it stays valid for the
    // rest of the program.
    for (const AnswerEffects &a : all()) {
        if (a.option == option && a.index == index)
            return &a;
    }
    return nullptr;
}
