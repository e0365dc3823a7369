// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string_view>

// What a plan holds of the engine beyond its ports: the head as measured and
// the tuned pipe as wanted. The figures follow from these and the ports.

namespace portcalc::plan {

struct HeadSetup {
    // One of the two: the volume above the crown at TDC in cm³ (liquid to the
    // plug hole, squish gap included), or the trapped ratio it should give.
    std::optional<double> volumeCm3;
    std::optional<double> trappedCr;
    // Both or neither: band area / bore area, and the clearance at TDC in mm.
    std::optional<double> squishAreaRatio;
    std::optional<double> squishClearanceMm;
    // The crankcase with the piston at BDC, in cm³ (liquid through the inlet).
    std::optional<double> crankcaseVolumeCm3 = std::nullopt;
    bool operator==(const HeadSetup&) const = default;
};

enum class PipeMethod {
    // Jennings, Two-Stroke Tuner's Handbook (1973): the wave at 1,700 ft/s.
    Jennings,
    // Jennings's proportions, with the wave speed √(γ·R·T) of exhaust gas
    // at a temperature given in °C (γ 1.4, R 287 J/(kg·K), T = °C + 273.15),
    // as in Blair's empirical rules.
    GasTemperature,
};

// How profiles, the command line and JSON name the methods.
constexpr std::string_view PipeMethodWord(PipeMethod method)
{
    return method == PipeMethod::GasTemperature ? "gas-temperature" : "jennings";
}
constexpr std::optional<PipeMethod> PipeMethodNamed(std::string_view word)
{
    for (const PipeMethod method : {PipeMethod::Jennings, PipeMethod::GasTemperature}) {
        if (word == PipeMethodWord(method)) {
            return method;
        }
    }
    return std::nullopt;
}

// Jennings: a diffuser of 8° included taper recovers the most energy.
inline constexpr double kDefaultDiffuserHalfAngleDeg = 4.0;
// A starting point, not from a handbook: steeper than the diffuser, as the
// baffle must return a short strong wave.
inline constexpr double kDefaultBaffleHalfAngleDeg = 10.0;

inline constexpr double kMaxWeldAllowanceMm = 50.0;

struct PipeSetup {
    PipeMethod method = PipeMethod::Jennings;
    // None: sized by the exhaust ports (HeaderDiameterFor).
    std::optional<double> headerDiameterMm;
    double diffuserHalfAngleDeg = kDefaultDiffuserHalfAngleDeg;
    double baffleHalfAngleDeg = kDefaultBaffleHalfAngleDeg;
    std::optional<double> gasTemperatureC;  // GasTemperature only
    // A strip along one straight edge of each cone's flat pattern, to lap or weld.
    double weldAllowanceMm = 0;
    bool operator==(const PipeSetup&) const = default;
};

}  // namespace portcalc::plan
