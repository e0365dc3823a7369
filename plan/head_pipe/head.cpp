// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "head.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine_rules.h"

namespace portcalc::plan {
namespace {

constexpr double kMm3PerCm3 = 1000.0;
constexpr double kGasConstantAir = 287.0;  // J/(kg·K)
constexpr double kZeroCelsiusK = 273.15;
constexpr double kPascalPerBar = 1e5;
// Bounds that keep every figure finite with digits to spare.
constexpr double kMaxHeadVolumeCm3 = 1e6;
constexpr double kMaxCompressionRatio = 1000.0;
constexpr double kMaxTrappedPressureBar = 1000.0;
constexpr double kMaxTrappedTemperatureC = 3000.0;
constexpr double kGammaAir = 1.4;

double BoreArea(const Engine& e) { return std::numbers::pi / 4 * e.bore * e.bore; }

std::optional<PlanProblem> OneOf(const std::string& key, bool given, const std::string& otherKey, bool otherGiven)
{
    if (given && otherGiven) {
        return FieldProblem(key, Rule::EitherOr, 0, 0, otherKey);
    }
    if (!given && !otherGiven) {
        return FieldProblem(key, Rule::Required);
    }
    return std::nullopt;
}

double ExhaustTravel(const HeadQuestion& q)
{
    return q.exhaustTravelMm ? *q.exhaustTravelMm : PistonDrop(q.engine, 180.0 - *q.exhaustTimingDeg / 2);
}

double TrappedVolumeMm3(const HeadQuestion& q) { return BoreArea(q.engine) * ExhaustTravel(q); }

double HeadVolumeMm3(const HeadQuestion& q)
{
    return q.headVolumeCm3 ? *q.headVolumeCm3 * kMm3PerCm3 : TrappedVolumeMm3(q) / (*q.trappedCr - 1);
}

Engine CrankOf(const Engine& engine)
{
    Engine crank = engine;
    crank.deck = 0;
    return crank;
}

double ExhaustClosesDegBtdc(const HeadQuestion& q) { return CrankAngleAtDrop(CrankOf(q.engine), ExhaustTravel(q)); }

// Sharing the charge by volume treats it as incompressible: a flow that
// would pass the speed of sound of the trapped charge is beyond the model,
// and as the clearance nears 0 its velocity grows without bound (at a
// thousandth of a millimetre, thousands of m/s). The clearance below which
// that happens is the field's lower bound.
bool SquishPassesSound(const HeadQuestion& q, const SquishBand& band)
{
    const double soundMPerS = std::sqrt(kGammaAir * kGasConstantAir * (band.trappedTemperatureC + kZeroCelsiusK));
    return !(SquishOf(CrankOf(q.engine), band, HeadVolumeMm3(q), ExhaustClosesDegBtdc(q)).peakVelocityMPerS <
             soundMPerS);
}

// The bound is said in thousandths of a millimetre, as a feeler gauge reads,
// rounded up: every clearance past it holds.
constexpr double kClearanceStepMm = 0.001;

// The least whole number of steps whose clearance, and every wider one,
// stays below the speed of sound; given that `failingSteps` fails.
double LeastSubsonicClearance(const HeadQuestion& q, SquishBand band, double failingSteps)
{
    double fails = failingSteps;
    double holds = std::ceil(q.engine.stroke / kClearanceStepMm);
    while (holds - fails > 1) {
        const double middle = std::floor((fails + holds) / 2);
        band.clearanceMm = middle * kClearanceStepMm;
        (SquishPassesSound(q, band) ? fails : holds) = middle;
    }
    return holds * kClearanceStepMm;
}

// The clearance's problem where it is at or below that bound. The flow only
// grows as the clearance shrinks, so the clearance a step below tells: where
// it holds, so does this one.
std::optional<PlanProblem> CheckClearanceAgainstSound(const HeadQuestion& q, const SquishBand& band)
{
    const double below = std::max(std::ceil(band.clearanceMm / kClearanceStepMm) - 1, 0.0);
    SquishBand thinner = band;
    thinner.clearanceMm = below > 0 ? below * kClearanceStepMm : kClearanceStepMm * 1e-9;
    if (!SquishPassesSound(q, thinner)) {
        return std::nullopt;
    }
    const double least = LeastSubsonicClearance(q, band, below);
    if (!(least < q.engine.stroke)) {
        // Not even a clearance of the whole stroke keeps the flow below
        // sound: the speed asked is the cause.
        return FieldProblem("head.rpm", Rule::OpenRange, 0, band.rpm);
    }
    return FieldProblem("head.squish_clearance_mm", Rule::OpenRange, least, q.engine.stroke);
}

std::optional<PlanProblem> CheckSquish(const HeadQuestion& q, const SquishBand& s)
{
    if (auto p = CheckSquishValues(q.engine, s.areaRatio, s.clearanceMm)) {
        return p;
    }
    if (auto p = ProblemWithRpm(s.rpm)) {
        p->key = "head.rpm";
        return p;
    }
    if (auto p = OutsideOpenRange("head.trapped_pressure_bar", s.trappedPressureBar, 0, kMaxTrappedPressureBar)) {
        return p;
    }
    if (auto p = OutsideOpenRange("head.trapped_temperature_c", s.trappedTemperatureC, -kZeroCelsiusK, kMaxTrappedTemperatureC)) {
        return p;
    }
    // The bowl holds what the band does not: a head smaller than the band's
    // own volume has no bowl to squish into.
    const double bandMm3 = s.areaRatio * BoreArea(q.engine) * s.clearanceMm;
    if (!(HeadVolumeMm3(q) > bandMm3)) {
        if (q.headVolumeCm3) {
            return FieldProblem("head.volume_cm3", Rule::OverBandVolume, 0, bandMm3 / kMm3PerCm3);
        }
        // The ratio that leaves the head just the band's volume.
        return FieldProblem("head.trapped_cr", Rule::OpenRange, 1, 1 + TrappedVolumeMm3(q) / bandMm3);
    }
    return CheckClearanceAgainstSound(q, s);
}

}  // namespace

std::optional<PlanProblem> CheckSquishValues(const Engine& engine, std::optional<double> areaRatio,
                                             std::optional<double> clearanceMm)
{
    if (areaRatio) {
        if (auto p = OutsideOpenRange("head.squish_area_ratio", *areaRatio, 0, 1)) {
            return p;
        }
    }
    if (clearanceMm && !(*clearanceMm > 0 && *clearanceMm < engine.stroke)) {
        return FieldProblem("head.squish_clearance_mm", Rule::BelowStroke, 0, engine.stroke);
    }
    return std::nullopt;
}

std::optional<PlanProblem> CheckHead(const HeadQuestion& q)
{
    Engine crank = q.engine;
    crank.deck = 0;
    if (auto p = CheckEngine(crank, true)) {
        return p;
    }
    if (!(q.engine.bore > 0)) {
        return FieldProblem("bore_mm", Rule::GreaterThanZero);
    }
    if (!(q.engine.bore >= kMinLengthMm && q.engine.bore <= kMaxLengthMm)) {
        return FieldProblem("bore_mm", Rule::LengthRange, kMinLengthMm, kMaxLengthMm);
    }
    if (auto p = OneOf("head.volume_cm3", q.headVolumeCm3.has_value(), "head.trapped_cr", q.trappedCr.has_value())) {
        return p;
    }
    // A volume so small that a ratio would pass the largest one taken, or a
    // ratio so near 1 that the head would pass the largest volume, is no
    // engine's: refused rather than shown as a ratio of hundreds of digits.
    const double leastVolumeCm3 = SweptVolume(q.engine) / kMm3PerCm3 / (kMaxCompressionRatio - 1);
    if (q.headVolumeCm3) {
        if (auto p = OutsideOpenRange("head.volume_cm3", *q.headVolumeCm3, leastVolumeCm3, kMaxHeadVolumeCm3)) {
            return p;
        }
    } else if (auto p = OutsideOpenRange("head.trapped_cr", *q.trappedCr, 1, kMaxCompressionRatio)) {
        return p;
    }
    if (auto p = OneOf("head.exhaust_travel_mm", q.exhaustTravelMm.has_value(), "head.exhaust_timing_deg",
                       q.exhaustTimingDeg.has_value())) {
        return p;
    }
    if (q.exhaustTravelMm) {
        if (!(*q.exhaustTravelMm > 0 && *q.exhaustTravelMm < q.engine.stroke)) {
            return FieldProblem("head.exhaust_travel_mm", Rule::BelowStroke, 0, q.engine.stroke);
        }
    } else if (!(*q.exhaustTimingDeg > 0 && *q.exhaustTimingDeg < 360)) {
        return FieldProblem("head.exhaust_timing_deg", Rule::TimingRange);
    }
    if (q.trappedCr && !(HeadVolumeMm3(q) / kMm3PerCm3 <= kMaxHeadVolumeCm3)) {
        // The ratio that gives the largest head taken.
        return FieldProblem("head.trapped_cr", Rule::OpenRange, 1 + TrappedVolumeMm3(q) / kMm3PerCm3 / kMaxHeadVolumeCm3,
                            kMaxCompressionRatio);
    }
    if (q.crankcaseVolumeCm3) {
        if (auto p = OutsideOpenRange("head.crankcase_volume_cm3", *q.crankcaseVolumeCm3, leastVolumeCm3,
                                      kMaxHeadVolumeCm3)) {
            return p;
        }
    }
    if (q.squish) {
        return CheckSquish(q, *q.squish);
    }
    return std::nullopt;
}

SquishFigures SquishOf(const Engine& engine, const SquishBand& band, double headVolumeMm3, double exhaustClosesDegBtdc,
                       double stepDeg)
{
    const double boreArea = BoreArea(engine);
    const double bandArea = band.areaRatio * boreArea;
    const double bowlDiameter = engine.bore * std::sqrt(1 - band.areaRatio);
    const double c = band.clearanceMm;
    const auto volume = [&](double drop) { return headVolumeMm3 + boreArea * drop; };
    // The band's share of the charge: its volume over the cylinder's.
    const auto bandShare = [&](double drop) { return bandArea * (c + drop) / volume(drop); };

    const double closesDrop = PistonDrop(engine, exhaustClosesDegBtdc);
    const double density =
        band.trappedPressureBar * kPascalPerBar / (kGasConstantAir * (band.trappedTemperatureC + kZeroCelsiusK));
    const double massKg = density * volume(closesDrop) * 1e-9;

    const int steps = std::max(1, static_cast<int>(std::ceil(exhaustClosesDegBtdc / stepDeg)));
    const double step = exhaustClosesDegBtdc / steps;
    Engine atSpeed = engine;
    atSpeed.rpm = band.rpm;
    const double stepSeconds = step * SecondsPerDegree(atSpeed);

    SquishFigures f{bowlDiameter, bandArea * c / kMm3PerCm3, 0, 0, 0, massKg * 1000, step, {}};
    f.curve.reserve(static_cast<std::size_t>(steps));
    double before = closesDrop;
    for (int i = steps - 1; i >= 0; --i) {
        const double after = PistonDrop(engine, i * step);
        const double middleDeg = (i + 0.5) * step;
        const double middle = PistonDrop(engine, middleDeg);
        const double shareLeaving = bandShare(before) - bandShare(after);
        // Δm / ρ is the volume the leaving charge takes at the moment's density.
        const double curtain = std::numbers::pi * bowlDiameter * (c + middle);
        const double velocity = volume(middle) * shareLeaving / (curtain * stepSeconds) / 1000.0;
        f.curve.push_back({middleDeg, velocity});
        f.kineticEnergyMj += 0.5 * massKg * shareLeaving * velocity * velocity * 1000.0;
        if (velocity > f.peakVelocityMPerS) {
            f.peakVelocityMPerS = velocity;
            f.peakAtDegBtdc = middleDeg;
        }
        before = after;
    }
    return f;
}

HeadSetup HeadWithGasket(const Engine& engine, HeadSetup head, double gasketMm)
{
    if (head.volumeCm3) {
        *head.volumeCm3 += BoreArea(engine) * gasketMm / kMm3PerCm3;
    }
    if (head.squishClearanceMm) {
        *head.squishClearanceMm += gasketMm;
    }
    return head;
}

HeadFigures EvaluateHead(const HeadQuestion& q)
{
    if (auto p = CheckHead(q)) {
        throw HeadError(std::move(*p));
    }
    Engine crank = q.engine;
    crank.deck = 0;
    HeadQuestion question = q;
    question.engine = crank;
    const double travel = ExhaustTravel(question);
    const double trapped = TrappedVolumeMm3(question);
    const double head = HeadVolumeMm3(question);
    const double swept = SweptVolume(crank);
    HeadFigures f{swept / kMm3PerCm3,
                  trapped / kMm3PerCm3,
                  head / kMm3PerCm3,
                  (swept + head) / head,
                  (trapped + head) / head,
                  travel,
                  CrankAngleAtDrop(crank, travel),
                  std::nullopt,
                  std::nullopt};
    if (q.crankcaseVolumeCm3) {
        f.crankcaseCr = (*q.crankcaseVolumeCm3 + f.sweptVolumeCm3) / *q.crankcaseVolumeCm3;
    }
    if (q.squish) {
        f.squish = SquishOf(crank, *q.squish, head, f.exhaustClosesDegBtdc);
    }
    return f;
}

}  // namespace portcalc::plan
