// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "squish_guidance.h"

#include "number_format.h"
#include "rules.h"
#include "wording.h"

namespace portcalc::plan {
namespace {

// TSR's figure for the highest speed the engine is run at, as Michael Forrest
// quotes it beside Blair's narrower 15-20 m/s at peak power; Darrell Taylor
// (Scootering) gives 20-30 m/s as the range the makers work to.
const SquishGuidance kGuidance{
    15, 30, "TSR, as quoted by M. Forrest, dragonfly75.com/moto/SquishVelocity.html"};

const char* const kBelow = QT_TRANSLATE_NOOP(
    "PlanColumns", "Peak squish velocity %1 m/s: below the guidance of %2 to %3 m/s at the highest speed (%4)");
const char* const kWithin = QT_TRANSLATE_NOOP(
    "PlanColumns", "Peak squish velocity %1 m/s: within the guidance of %2 to %3 m/s at the highest speed (%4)");
const char* const kAbove = QT_TRANSLATE_NOOP(
    "PlanColumns", "Peak squish velocity %1 m/s: above the guidance of %2 to %3 m/s at the highest speed (%4)");

}  // namespace

const SquishGuidance& SquishVelocityGuidance() { return kGuidance; }

Verdict SquishVerdict(double peakMPerS)
{
    return peakMPerS < kGuidance.lowMPerS    ? Verdict::Below
           : peakMPerS > kGuidance.highMPerS ? Verdict::Above
                                              : Verdict::Within;
}

std::optional<Phrase> SquishGuidanceWords(const HeadFigures& head, calc::DecimalSeparator separator)
{
    if (!head.squish) {
        return std::nullopt;
    }
    const double peak = head.squish->peakVelocityMPerS;
    const Verdict verdict = SquishVerdict(peak);
    const char* text = verdict == Verdict::Below ? kBelow : verdict == Verdict::Above ? kAbove : kWithin;
    return PlanWords(text,
                    {Fixed(peak, 1, separator), BoundText(kGuidance.lowMPerS), BoundText(kGuidance.highMPerS),
                     kGuidance.source});
}

nlohmann::ordered_json SquishGuidanceJson(double peakMPerS)
{
    return {{"low_m_per_s", kGuidance.lowMPerS},
            {"high_m_per_s", kGuidance.highMPerS},
            {"verdict", VerdictKey(SquishVerdict(peakMPerS))},
            {"source", kGuidance.source}};
}

}  // namespace portcalc::plan
