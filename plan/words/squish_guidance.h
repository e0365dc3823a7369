// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "head.h"
#include "number_text.h"
#include "plan_columns.h"
#include "reference.h"

// A published band for the peak squish velocity, held against a head's: too
// slow and the band does little for the burn, too fast and it scatters the
// flame or brings on detonation. The figures from other calculators come
// from the same kind of model as this one (Blair's), so the band is a guide,
// not a limit.

namespace portcalc::plan {

struct SquishGuidance {
    double lowMPerS;
    double highMPerS;
    const char* source;  // who gives the band, and where it can be read
};

const SquishGuidance& SquishVelocityGuidance();

// Where the peak lies against the guidance (its ends belong to it).
Verdict SquishVerdict(double peakMPerS);

// "Peak squish velocity 27.3 m/s: within the guidance of 15 to 30 m/s at the
// highest speed (…)"; none for a head without squish figures.
std::optional<Phrase> SquishGuidanceWords(const HeadFigures& head, calc::DecimalSeparator separator);

// {"low_m_per_s", "high_m_per_s", "verdict", "source"} for the peak.
nlohmann::ordered_json SquishGuidanceJson(double peakMPerS);

}  // namespace portcalc::plan
