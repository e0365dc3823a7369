// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine_rules.h"

namespace portcalc::plan {

bool CheckCrank(Checker& c, const Engine& e)
{
    if (!c.Length(std::nullopt, "stroke_mm", e.stroke)) {
        return false;
    }
    if (!(e.rod > e.stroke / 2)) {
        return c.Fail(std::nullopt, "rod_mm", Rule::RodLongerThanCrank);
    }
    if (!(e.rod <= kMaxRodPerStroke * e.stroke)) {
        return c.Fail(std::nullopt, "rod_mm", Rule::RodAtMostTimesStroke, 0, kMaxRodPerStroke);
    }
    return c.Within(std::nullopt, "deck_mm", e.deck, kMaxLengthMm) &&
           (!e.skirt || c.Length(std::nullopt, "skirt_mm", *e.skirt));
}

std::optional<PlanProblem> CheckEngine(const Engine& e, bool crankOnly)
{
    Checker c;
    if ((crankOnly || c.Length(std::nullopt, "bore_mm", e.bore)) && CheckCrank(c, e) && !crankOnly) {
        if (auto rpm = ProblemWithRpm(e.rpm)) {
            return rpm;
        }
    }
    return c.problem;
}

}  // namespace portcalc::plan
