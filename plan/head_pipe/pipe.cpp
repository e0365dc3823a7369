// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pipe.h"

#include <cmath>
#include <numbers>

namespace portcalc::plan {
namespace {

// Jennings's proportions, as multiples of the header diameter D1.
constexpr double kBellyPerHeader = 2.5;     // 6.25 × the header's area
constexpr double kStingerPerHeader = 0.62;
constexpr double kHeaderLengthPerDiameter = 10.0;
constexpr double kStingerLengthPerDiameter = 12.0;

constexpr double kGamma = 1.4;
constexpr double kGasConstant = 287.0;  // J/(kg·K)
constexpr double kZeroCelsiusK = 273.15;
constexpr double kMaxGasTemperatureC = 3000.0;
constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;


double Cot(double deg) { return 1.0 / std::tan(deg * kRadiansPerDegree); }

double WaveSpeed(const PipeQuestion& q)
{
    if (q.method == PipeMethod::Jennings) {
        return kJenningsWaveSpeedMPerS;
    }
    return std::sqrt(kGamma * kGasConstant * (*q.gasTemperatureC + kZeroCelsiusK));
}

// Everything but the belly, whose length is what the tuned length leaves.
PipeFigures Lay(const PipeQuestion& q)
{
    PipeFigures f{};
    f.waveSpeedMPerS = WaveSpeed(q);
    if (q.method == PipeMethod::GasTemperature) {
        f.gasTemperatureK = *q.gasTemperatureC + kZeroCelsiusK;
    }
    // The wave runs to the reflection point and back while the port is open:
    // LT = a · t / 2, t = θ / (6 · rpm) s; in mm.
    f.tunedLength = f.waveSpeedMPerS * q.exhaustDurationDeg / (6 * q.rpm) / 2 * 1000;
    const double d1 = q.headerDiameterMm;
    f.headerDiameter = d1;
    f.bellyDiameter = kBellyPerHeader * d1;
    f.stingerDiameter = kStingerPerHeader * d1;
    f.headerLength = kHeaderLengthPerDiameter * d1;
    f.diffuserLength = (f.bellyDiameter - d1) / 2 * Cot(q.diffuserHalfAngleDeg);
    f.baffleLength = (f.bellyDiameter - f.stingerDiameter) / 2 * Cot(q.baffleHalfAngleDeg);
    // The wave reflects from the middle of the baffle cone continued to its apex.
    f.portToBaffle = f.tunedLength - 0.5 * (f.bellyDiameter / 2) * Cot(q.baffleHalfAngleDeg);
    f.bellyLength = f.portToBaffle - f.headerLength - f.diffuserLength;
    f.stingerLength = kStingerLengthPerDiameter * f.stingerDiameter;
    f.exhaustDurationDeg = q.exhaustDurationDeg;
    f.rpm = q.rpm;
    f.diffuserHalfAngleDeg = q.diffuserHalfAngleDeg;
    f.baffleHalfAngleDeg = q.baffleHalfAngleDeg;
    return f;
}

}  // namespace

std::optional<PlanProblem> CheckPipe(const PipeQuestion& q)
{
    if (!(q.exhaustDurationDeg > 0 && q.exhaustDurationDeg < 360)) {
        return FieldProblem("pipe.exhaust_duration_deg", Rule::TimingRange);
    }
    if (auto p = ProblemWithRpm(q.rpm)) {
        p->key = "pipe.rpm";
        return p;
    }
    if (!(q.headerDiameterMm > 0)) {
        return FieldProblem("pipe.header_diameter_mm", Rule::GreaterThanZero);
    }
    if (!(q.headerDiameterMm >= kMinLengthMm && q.headerDiameterMm <= kMaxLengthMm)) {
        return FieldProblem("pipe.header_diameter_mm", Rule::LengthRange, kMinLengthMm, kMaxLengthMm);
    }
    if (auto p = OutsideOpenRange("pipe.diffuser_half_angle_deg", q.diffuserHalfAngleDeg, 0, 90)) {
        return p;
    }
    if (auto p = OutsideOpenRange("pipe.baffle_half_angle_deg", q.baffleHalfAngleDeg, 0, 90)) {
        return p;
    }
    if (q.method == PipeMethod::GasTemperature) {
        if (!q.gasTemperatureC) {
            return FieldProblem("pipe.gas_temperature_c", Rule::Required);
        }
        if (auto p = OutsideOpenRange("pipe.gas_temperature_c", *q.gasTemperatureC, -kZeroCelsiusK, kMaxGasTemperatureC)) {
            return p;
        }
    }
    const PipeFigures f = Lay(q);
    if (!(f.bellyLength > 0)) {
        // Every length but the tuned one grows with the header: it is the
        // header that does not fit this speed and timing, unless not even the
        // narrowest header would; then the cone that takes the most length
        // is too shallow, and no header is to blame.
        PipeQuestion narrowest = q;
        narrowest.headerDiameterMm = kMinLengthMm;
        const PipeFigures n = Lay(narrowest);
        if (!(n.bellyLength > 0)) {
            return FieldProblem(n.diffuserLength >= n.baffleLength ? "pipe.diffuser_half_angle_deg"
                                                                   : "pipe.baffle_half_angle_deg",
                                Rule::ConeTooShallow, kMinLengthMm, 0);
        }
        return FieldProblem("pipe.header_diameter_mm", Rule::NoRoomForBelly, 0, -f.bellyLength);
    }
    return std::nullopt;
}

PipeFigures EvaluatePipe(const PipeQuestion& q)
{
    if (auto p = CheckPipe(q)) {
        throw PipeError(std::move(*p));
    }
    return Lay(q);
}

std::optional<double> HeaderDiameterFor(const Plan& plan)
{
    double area = 0;
    bool exhaust = false;
    for (const Port& port : plan.ports) {
        if (port.kind == PortKind::Exhaust) {
            exhaust = true;
            area += PortOpenArea(plan.engine, port, 180.0);
        }
    }
    if (!exhaust || !(area > 0)) {
        return std::nullopt;
    }
    return std::sqrt(4 * kHeaderAreaPerPortArea * area / std::numbers::pi);
}

FlatCone FlatPattern(double r1, double r2, double length)
{
    const double small = std::fmin(r1, r2);
    const double large = std::fmax(r1, r2);
    const double slant = std::hypot(length, large - small);
    const double outer = slant * large / (large - small);
    return FlatCone{slant, outer, outer - slant, 360.0 * large / outer};
}

}  // namespace portcalc::plan
