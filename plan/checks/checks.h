// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "engine_rules.h"
#include "plan.h"
#include "rules.h"

// What makes a plan one the core can answer with finite, believable figures.
// A profile file and every edit in the window are held to these same rules.

namespace portcalc::plan {

// The first rule the plan breaks: its engine, each port, the gasket change,
// then the head and the pipe.
std::optional<PlanProblem> CheckPlan(const Plan& plan);

}  // namespace portcalc::plan
