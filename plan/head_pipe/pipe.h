// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <stdexcept>

#include "plan.h"
#include "rules.h"
#include "setups.h"

// The tuned exhaust pipe (expansion chamber) for the exhaust timing and the
// speed the ports were cut for. Lengths in mm; cone angles are half-angles,
// wall to axis, everywhere.

namespace portcalc::plan {

// Jennings: 1,700 ft/s; exact in m/s.
inline constexpr double kJenningsWaveSpeedMPerS = 1700 * 0.3048;
// A header of this many times the exhaust windows' area at full opening
// (the usual 10 to 20 % more than the port).
inline constexpr double kHeaderAreaPerPortArea = 1.15;

struct PipeQuestion {
    PipeMethod method = PipeMethod::Jennings;
    double exhaustDurationDeg = 0;
    double rpm = 0;
    double headerDiameterMm = 0;  // D1
    double diffuserHalfAngleDeg = kDefaultDiffuserHalfAngleDeg;
    double baffleHalfAngleDeg = kDefaultBaffleHalfAngleDeg;
    std::optional<double> gasTemperatureC;  // GasTemperature only
};

struct PipeFigures {
    double waveSpeedMPerS;
    std::optional<double> gasTemperatureK;
    double tunedLength;  // exhaust port to the reflection point
    double headerDiameter, bellyDiameter, stingerDiameter;
    double headerLength, diffuserLength, bellyLength, baffleLength, stingerLength;
    double portToBaffle;  // exhaust port to the baffle cone's wide end
    // What the pipe was laid out for.
    double exhaustDurationDeg, rpm, diffuserHalfAngleDeg, baffleHalfAngleDeg;
};

class PipeError : public std::invalid_argument {
public:
    explicit PipeError(PlanProblem p) : std::invalid_argument(p.Text()), problem(std::move(p)) {}
    PlanProblem problem;
};

// The first field that breaks a rule, keys as "pipe.rpm".
std::optional<PlanProblem> CheckPipe(const PipeQuestion& question);

// Throws PipeError.
PipeFigures EvaluatePipe(const PipeQuestion& question);

// The header diameter whose area is kHeaderAreaPerPortArea × the open area
// of all the plan's exhaust ports at BDC. None without an exhaust port.
std::optional<double> HeaderDiameterFor(const Plan& plan);

// A cone (frustum) cut from flat sheet: an annular sector.
struct FlatCone {
    double slant;         // √(L² + (r2 − r1)²)
    double outerRadius;   // slant · r2 / (r2 − r1)
    double innerRadius;   // outerRadius − slant
    double sectorDeg;     // 360° · r2 / outerRadius
};

// The sheet for a cone from radius r1 to r2 over `length`, r1 ≠ r2 (either may be the larger).
FlatCone FlatPattern(double r1, double r2, double length);

}  // namespace portcalc::plan
