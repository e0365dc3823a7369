// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "soft_functions.h"

namespace portcalc::plan {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

}  // namespace

double PistonDrop(const Engine& engine, double crankDeg)
{
    const double r = engine.stroke / 2;
    const double L = engine.rod;
    // A whole turn changes nothing; fmod takes whole turns off exactly, so a
    // huge angle (1e20° is 280° on) gets the drop of its own place on the
    // circle, which no reduction in radians would keep.
    const double theta = std::fmod(crankDeg, 360.0) * kRadiansPerDegree;
    const calc::portable::HalfAngleSines sines = calc::portable::SinesOfHalfAndWhole(theta);
    const double s = r * sines.whole;
    const double half = sines.half;
    // r·(1 − cos θ) = 2r·sin²(θ/2) and L − √(L² − s²) = s² / (L + √(L² − s²)):
    // the plain differences lose every digit of a small drop, or of a long rod.
    return 2 * r * half * half + s * s / (L + std::sqrt(L * L - s * s));
}

double CrankAngleAtDrop(const Engine& engine, double drop)
{
    const double r = engine.stroke / 2;
    const double L = engine.rod;
    // y: from the crank centre to the gudgeon pin; L² = r² + y² − 2·r·y·cos θ.
    // y² − L² as d·(d + 2L), d = y − L, keeps its digits where y is close to L.
    const double d = r - drop;
    const double cosine = (r * r + d * (d + 2 * L)) / (2 * r * (L + d));
    return calc::portable::Acos(std::clamp(cosine, -1.0, 1.0)) / kRadiansPerDegree;
}

double EdgeForTiming(const Engine& engine, double timingDeg)
{
    return PistonDrop(engine, 180.0 - timingDeg / 2) + engine.deck;
}

double TimingForEdge(const Engine& engine, double edgeMm)
{
    return 2 * (180.0 - CrankAngleAtDrop(engine, edgeMm - engine.deck));
}

double SweptVolume(const Engine& engine)
{
    return std::numbers::pi / 4 * engine.bore * engine.bore * engine.stroke;
}

double SecondsPerDegree(const Engine& engine) { return 1.0 / (6.0 * engine.rpm); }

}  // namespace portcalc::plan
