// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Profile text from anywhere: refused with a ProfileError, or read into a
// plan whose figures are all finite and whose saved text reads back to the
// same text. Nothing else: no other exception, no abort.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "plan.h"
#include "profile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace portcalc::plan;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Plan plan;
    try {
        plan = ParseProfile(text, "fuzz");
    } catch (const ProfileError&) {
        return 0;
    }
    const std::string saved = ProfileText(plan);
    if (ProfileText(ParseProfile(saved, "saved")) != saved) {
        std::abort();
    }
    const PlanFigures figures = EvaluatePlan(plan);
    for (const PortFigures& port : figures.ports) {
        if (!std::isfinite(port.staSPerM) || !std::isfinite(port.edgeMm) || !std::isfinite(port.timingDeg)) {
            std::abort();
        }
    }
    return 0;
}
