// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "checker.h"
#include "engine.h"
#include "rules.h"

namespace portcalc::plan {

// The crank train's rules (stroke, rod, deck, skirt), kept in `checker`;
// false where one is broken.
bool CheckCrank(Checker& checker, const Engine& engine);

// The engine alone, as the degree and ignition tables need it: only the
// crank train (stroke and rod) when `crankOnly`.
std::optional<PlanProblem> CheckEngine(const Engine& engine, bool crankOnly = false);

}  // namespace portcalc::plan
