// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "head.h"
#include "pipe.h"
#include "plan.h"

// The head and the pipe of a plan, from its setups, its engine and its ports.

namespace portcalc::plan {

// The exhaust as the head and the pipe see it: the port that closes last
// (the highest edge) traps the charge and sets the pipe's timing.
struct MainExhaust {
    double travelMm;  // of the crown from TDC to that edge
    double timingDeg;
};
std::optional<MainExhaust> MainExhaustOf(const Plan& plan);

// The rules of the setups' values, as CheckPlan holds every plan to them;
// keys as a profile names them ("head.volume_cm3", "pipe.baffle_half_angle_deg").
// A pipe that does not fit the ports and the speed breaks none: that is
// said with its figures.
std::optional<PlanProblem> CheckEngineParts(const Plan& plan);

struct EnginePartFigures {
    std::optional<HeadFigures> head;
    std::optional<PipeFigures> pipe;
    // Why a part that was set up has no figures (no exhaust port; a pipe
    // whose cones leave no room for its belly).
    std::optional<PlanProblem> headProblem;
    std::optional<PlanProblem> pipeProblem;
};

// For a plan that CheckPlan passes; figures only for the parts set up.
EnginePartFigures EvaluateEngineParts(const Plan& plan);

}  // namespace portcalc::plan
