// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <stdexcept>
#include <vector>

#include "engine.h"
#include "rules.h"
#include "setups.h"

// The cylinder head: compression (geometric and trapped at exhaust closing)
// and the squish band. Volumes in cm³, lengths in mm, angles in crank degrees.

namespace portcalc::plan {

// The squish band: a flat ring at the bore's edge around a central bowl.
struct SquishBand {
    double areaRatio = 0;    // band area / bore area, between 0 and 1
    double clearanceMm = 0;  // crown to band at TDC
    double rpm = 0;
    // The charge trapped at exhaust closing, taken as uniform; it sets the
    // mass and so the kinetic energy, not the velocity.
    double trappedPressureBar = 1.01325;
    double trappedTemperatureC = 20.0;
    bool operator==(const SquishBand&) const = default;
};

// The head as a tuner measures it, or as the compression ratio it should give.
struct HeadQuestion {
    Engine engine;  // bore, stroke, rod; the deck plays no part
    // One of the two: the volume above the crown at TDC (liquid to the plug
    // hole, squish gap included), or the trapped ratio the head should give.
    std::optional<double> headVolumeCm3;
    std::optional<double> trappedCr;
    // One of the two: how far the crown travels from TDC until it covers the
    // exhaust's top edge, or the exhaust timing that puts the edge there.
    std::optional<double> exhaustTravelMm;
    std::optional<double> exhaustTimingDeg;
    std::optional<SquishBand> squish;
    // The crankcase with the piston at BDC, cm³: its compression ratio.
    std::optional<double> crankcaseVolumeCm3 = std::nullopt;
};

// The crank step of the squish curve. Halving it moves the peak by far
// less than 0.5 % (a test shows it), so the curve is converged.
inline constexpr double kSquishStepDeg = 0.1;

struct SquishSample {
    double degBtdc;
    double velocityMPerS;
};

struct SquishFigures {
    double bowlDiameterMm;  // √(1 − ratio) · bore
    double bandVolumeCm3;   // at TDC
    double peakVelocityMPerS;
    double peakAtDegBtdc;
    double kineticEnergyMj;  // Σ ½·Δm·v² from exhaust closing to TDC
    double trappedMassG;
    double stepDeg;
    std::vector<SquishSample> curve;  // from exhaust closing to TDC
};

struct HeadFigures {
    double sweptVolumeCm3;
    double trappedVolumeCm3;  // swept from exhaust closing to TDC
    double headVolumeCm3;
    double geometricCr;
    double trappedCr;
    double exhaustTravelMm;
    double exhaustClosesDegBtdc;
    std::optional<SquishFigures> squish;
    // (V_crankcase at BDC + V_swept) / V_crankcase at BDC.
    std::optional<double> crankcaseCr;
};

// A head question the figures cannot answer: `problem` names the field.
class HeadError : public std::invalid_argument {
public:
    explicit HeadError(PlanProblem p) : std::invalid_argument(p.Text()), problem(std::move(p)) {}
    PlanProblem problem;
};

// The squish band's values each on its own, as a tuner types them one by one.
std::optional<PlanProblem> CheckSquishValues(const Engine& engine, std::optional<double> areaRatio,
                                             std::optional<double> clearanceMm);

// The first field of the question that breaks a rule, keys as "head.volume_cm3".
std::optional<PlanProblem> CheckHead(const HeadQuestion& question);

// Throws HeadError.
HeadFigures EvaluateHead(const HeadQuestion& question);

// The same head on a cylinder standing `gasketMm` higher: the chamber at TDC
// grows by the bore's area times it, and so does the squish clearance. A
// head given by the trapped CR it should give stays so given.
HeadSetup HeadWithGasket(const Engine& engine, HeadSetup head, double gasketMm);

// How the charge leaves the band, after Blair (Design and Simulation of
// Two-Stroke Engines, SAE 1996, §4.5.1): at each crank step the trapped
// charge is shared between band and bowl by volume; what leaves the band
// crosses the cylinder π·d_bowl·(clearance + drop) at the density of the
// moment. Evaluated by CheckHead's rules.
SquishFigures SquishOf(const Engine& engine, const SquishBand& band, double headVolumeMm3, double exhaustClosesDegBtdc,
                       double stepDeg = kSquishStepDeg);

}  // namespace portcalc::plan
