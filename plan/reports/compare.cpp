// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "compare.h"

#include <algorithm>
#include <cmath>

#include "number_format.h"
#include "number_text.h"
#include "wording.h"

namespace portcalc::plan {
namespace {

// Sets the figures of two plans side by side as before and after values, then words the engine's
// changes and the totals as sentences. The overload that takes plans lists the engine fields that
// differ, brings the earlier plan to the later speed where the speeds differ, and leaves the ports
// and totals to the overload that takes figures. That keeps the effect of speed out of each port's
// change. EngineChangeLines and ComparisonTotals read only the finished PlanComparison, so the
// comparison has to be made first.
const char* const kBlowdownChange = QT_TRANSLATE_NOOP("PlanColumns", "Blowdown %1° → %2° (%3°)");
const char* const kExhaustStaChange = QT_TRANSLATE_NOOP("PlanColumns", "Exhaust STA %1 → %2 s/m (%3)");
const char* const kTransferStaChange = QT_TRANSLATE_NOOP("PlanColumns", "Transfer STA %1 → %2 s/m (%3)");
const char* const kInletStaChange = QT_TRANSLATE_NOOP("PlanColumns", "Intake STA %1 → %2 s/m (%3)");
const char* const kBlowdownStaChange = QT_TRANSLATE_NOOP("PlanColumns", "Blowdown STA %1 → %2 s/m (%3)");
const char* const kBlowdownOnlyOne =
    QT_TRANSLATE_NOOP("PlanColumns", "Blowdown: only one of the two plans has an exhaust and a transfer port");
const char* const kNoBlowdownInEither = QT_TRANSLATE_NOOP("PlanColumns", "Blowdown: needs an exhaust and a transfer port");

// The engine's changes, a sentence each, with the field's label and unit.
const char* EngineChangeText(FieldId field)
{
    switch (field) {
    case FieldId::Bore: return QT_TRANSLATE_NOOP("PlanColumns", "Bore %1 → %2 %3");
    case FieldId::Stroke: return QT_TRANSLATE_NOOP("PlanColumns", "Stroke %1 → %2 %3");
    case FieldId::Rod: return QT_TRANSLATE_NOOP("PlanColumns", "Con-rod %1 → %2 %3");
    case FieldId::Deck: return QT_TRANSLATE_NOOP("PlanColumns", "Deck height %1 → %2 %3");
    // Speed takes this branch, and its template has no unit placeholder. Another engine field
    // added to the table needs a case of its own, or it would be worded as a speed.
    default: return QT_TRANSLATE_NOOP("PlanColumns", "Engine speed %1 → %2 rpm");
    }
}
const char* const kComparedAtSpeed =
    QT_TRANSLATE_NOOP("PlanColumns", "Ports and totals below are compared at %1 rpm, the speed after the change");
const char* const kSpeedAlone =
    QT_TRANSLATE_NOOP("PlanColumns", "The speed alone: exhaust STA %1 → %2 s/m, transfer STA %3 → %4 s/m");
const char* const kSpeedAloneBlowdown = QT_TRANSLATE_NOOP("PlanColumns", "The speed alone: blowdown STA %1 → %2 s/m");


}  // namespace

PlanComparison ComparePlans(const PlanFigures& before, const PlanFigures& after)
{
    PlanComparison c;
    for (const PortFigures& now : after.ports) {
        // Starts as a new port, with no earlier figures and no changes; a match by name fills
        // these in. The figures are copied, so the result does not depend on the inputs staying
        // alive.
        PortChange change{now.name, std::nullopt, now, std::nullopt, std::nullopt, std::nullopt};
        if (const auto b = IndexOfPort(before, now.name)) {
            const PortFigures* was = &before.ports[*b];
            change.before = *was;
            change.timingDeg = Change{was->timingDeg, now.timingDeg};
            change.edgeMm = Change{was->edgeMm, now.edgeMm};
            change.staSPerM = Change{was->staSPerM, now.staSPerM};
        }
        c.ports.push_back(std::move(change));
    }
    // Ports without a successor go last and have only their earlier figures. The three changes
    // stay empty because there is nothing to subtract from.
    for (const PortFigures& was : before.ports) {
        if (!IndexOfPort(after, was.name)) {
            c.ports.push_back({was.name, was, std::nullopt, std::nullopt, std::nullopt, std::nullopt});
        }
    }
    c.exhaustStaSPerM = {before.exhaustStaSPerM, after.exhaustStaSPerM};
    c.transferStaSPerM = {before.transferStaSPerM, after.transferStaSPerM};
    // One inlet on either side is enough, so adding or removing the only inlet still shows in the
    // totals.
    if (HasInlet(before) || HasInlet(after)) {
        c.inletStaSPerM = Change{before.inletStaSPerM, after.inletStaSPerM};
    }
    // Kept apart from the changes below, which are empty both when one plan lacks a blowdown and
    // when both do. ComparisonTotals needs the flags to tell these cases apart.
    c.blowdownBefore = before.blowdown.has_value();
    c.blowdownAfter = after.blowdown.has_value();
    if (before.blowdown && after.blowdown) {
        c.blowdownDeg = Change{before.blowdown->deg, after.blowdown->deg};
        c.blowdownStaSPerM = Change{before.blowdown->staSPerM, after.blowdown->staSPerM};
    }
    return c;
}

PlanFigures AtSpeedOf(const Plan& before, const Plan& after)
{
    // Only the speed is overridden for this evaluation; the geometry is still that of `before`,
    // which is not modified.
    PlanQuestions atSpeedAfter;
    atSpeedAfter.rpm = after.engine.rpm;
    return EvaluatePlan(before, atSpeedAfter);
}

PlanComparison ComparePlans(const Plan& before, const PlanFigures& beforeFigures, const Plan& after,
                            const PlanFigures& afterFigures, const PlanFigures* beforeAtSpeedAfter)
{
    std::vector<EngineChange> engine;
    for (const Field& field : Fields()) {
        // The table also holds fields that are not the engine's, and the pointer to member must be
        // set before it is applied to the two engines.
        if (OfEngine(field.id) && field.number.engine != nullptr) {
            const double was = before.engine.*field.number.engine;
            const double now = after.engine.*field.number.engine;
            // An exact comparison with no rounding threshold, so even a tiny difference is listed.
            if (was != now) {
                engine.push_back({field.id, {was, now}});
            }
        }
    }
    // At one speed the figures can be compared as they are. speedEffect stays empty, and a
    // beforeAtSpeedAfter passed in is not used.
    if (before.engine.rpm == after.engine.rpm) {
        PlanComparison c = ComparePlans(beforeFigures, afterFigures);
        c.engineChanges = std::move(engine);
        return c;
    }
    // Declared outside the branch because beforeAtSpeedAfter may point into it until the function
    // returns. The evaluation is skipped when the caller supplies the figures.
    std::optional<PlanFigures> evaluated;
    if (!beforeAtSpeedAfter) {
        beforeAtSpeedAfter = &evaluated.emplace(AtSpeedOf(before, after));
    }
    PlanComparison c = ComparePlans(*beforeAtSpeedAfter, afterFigures);
    c.engineChanges = std::move(engine);
    // The earlier plan against itself at two speeds. Its second value is the first value in the
    // totals, so the steps join up: if speed takes the exhaust STA from 0.012000 to 0.012522, the
    // totals start at 0.012522.
    SpeedEffect speed{{before.engine.rpm, after.engine.rpm},
                      {beforeFigures.exhaustStaSPerM, beforeAtSpeedAfter->exhaustStaSPerM},
                      {beforeFigures.transferStaSPerM, beforeAtSpeedAfter->transferStaSPerM},
                      std::nullopt};
    // Both evaluations must have a blowdown before either is dereferenced.
    if (beforeFigures.blowdown && beforeAtSpeedAfter->blowdown) {
        speed.blowdownStaSPerM = Change{beforeFigures.blowdown->staSPerM, beforeAtSpeedAfter->blowdown->staSPerM};
    }
    c.speedEffect = speed;
    return c;
}

std::vector<Phrase> EngineChangeLines(const PlanComparison& c, const Reader& reader)
{
    const calc::DecimalSeparator separator = reader.separator;
    std::vector<Phrase> lines;
    for (const EngineChange& e : c.engineChanges) {
        // A speed is printed as a plain number, with rpm already in the template. The other fields
        // are lengths and need the reader's unit, passed as the third argument.
        if (e.field == FieldId::Rpm) {
            lines.push_back(PlanWords(EngineChangeText(e.field), {calc::NumberToText(e.value.before, separator),
                                                                  calc::NumberToText(e.value.after, separator)}));
        } else {
            lines.push_back(
                PlanWords(EngineChangeText(e.field),
                          {reader.LengthInFull(e.value.before), reader.LengthInFull(e.value.after), reader.Symbol()}));
        }
    }
    // Set only where the speeds differ. These lines follow the list of changes and tell the reader
    // which speed the port figures belong to.
    if (const auto& speed = c.speedEffect) {
        lines.push_back(PlanWords(kComparedAtSpeed, {calc::NumberToText(speed->rpm.after, separator)}));
        lines.push_back(PlanWords(
            kSpeedAlone,
            {Fixed(speed->exhaustStaSPerM.before, 6, separator), Fixed(speed->exhaustStaSPerM.after, 6, separator),
             Fixed(speed->transferStaSPerM.before, 6, separator), Fixed(speed->transferStaSPerM.after, 6, separator)}));
        if (speed->blowdownStaSPerM) {
            lines.push_back(PlanWords(kSpeedAloneBlowdown, {Fixed(speed->blowdownStaSPerM->before, 6, separator),
                              Fixed(speed->blowdownStaSPerM->after, 6, separator)}));
        }
    }
    return lines;
}

std::vector<Phrase> ComparisonTotals(const PlanComparison& c, calc::DecimalSeparator separator)
{
    // Fits templates that take before, after and signed difference in that order. The difference
    // is rounded by itself, so it may not match the rounded values: 31.04 to 34.06 prints as 31.0,
    // 34.1 and +3.0.
    auto change = [&](const char* text, const Change& v, int decimals) {
        return PlanWords(text,
                        {Fixed(v.before, decimals, separator), Fixed(v.after, decimals, separator),
                         SignedFixed(v.Delta(), decimals, separator)});
    };
    std::vector<Phrase> lines;
    // Some blowdown line is written in each case: the change where both plans have one, otherwise
    // the reason there is none.
    if (c.blowdownDeg) {
        lines.push_back(change(kBlowdownChange, *c.blowdownDeg, 1));
    } else if (c.blowdownBefore || c.blowdownAfter) {
        lines.push_back(PlanWords(kBlowdownOnlyOne));
    } else {
        lines.push_back(PlanWords(kNoBlowdownInEither));
    }
    lines.push_back(change(kExhaustStaChange, c.exhaustStaSPerM, 6));
    lines.push_back(change(kTransferStaChange, c.transferStaSPerM, 6));
    if (c.inletStaSPerM) {
        lines.push_back(change(kInletStaChange, *c.inletStaSPerM, 6));
    }
    // Set together with blowdownDeg, so this line appears only when the first one gave a change in
    // degrees.
    if (c.blowdownStaSPerM) {
        lines.push_back(change(kBlowdownStaChange, *c.blowdownStaSPerM, 6));
    }
    return lines;
}

}  // namespace portcalc::plan
