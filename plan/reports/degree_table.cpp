// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "degree_table.h"

#include <algorithm>
#include <cmath>

namespace portcalc::plan {

std::vector<DegreeRow> DegreeTable(const Engine& engine, double fromDeg, double toDeg, double stepDeg)
{
    std::vector<DegreeRow> rows;
    // Counting steps rather than adding them up keeps 0.1° steps from drifting.
    const auto steps = static_cast<long>(std::floor((toDeg - fromDeg) / stepDeg + 1e-9));
    rows.reserve(static_cast<std::size_t>(steps) + 2);
    auto add = [&](double theta) {
        const double drop = PistonDrop(engine, theta);
        // The port whose edge sits at the crown opens (or closes) here.
        const double folded = std::fmod(std::fabs(theta), 360.0);
        rows.push_back({theta, drop, drop + engine.deck, 2 * std::fabs(180.0 - folded)});
    };
    for (long i = 0; i <= steps; ++i) {
        add(fromDeg + static_cast<double>(i) * stepDeg);
    }
    if (rows.empty() || rows.back().crankDeg < toDeg - 1e-9 * std::max(1.0, std::fabs(toDeg))) {
        add(toDeg);
    }
    return rows;
}

double IgnitionMmBeforeTdc(const Engine& engine, double degreesBeforeTdc)
{
    return PistonDrop(engine, degreesBeforeTdc);
}

double IgnitionDegreesBeforeTdc(const Engine& engine, double mmBeforeTdc)
{
    return CrankAngleAtDrop(engine, mmBeforeTdc);
}

std::optional<std::string> IgnitionDegreesRefusal(double degreesBeforeTdc)
{
    if (degreesBeforeTdc >= 0 && degreesBeforeTdc <= 180) {
        return std::nullopt;
    }
    return "must be from 0 to 180 degrees before TDC";
}

std::optional<std::string> IgnitionMmRefusal(const Engine& engine, double mmBeforeTdc)
{
    if (mmBeforeTdc >= 0 && mmBeforeTdc <= engine.stroke) {
        return std::nullopt;
    }
    return "must be from 0 to the stroke";
}

}  // namespace portcalc::plan
