// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <nlohmann/json.hpp>

#include "plan.h"

// A plan's figures for machines: every port's computed columns under their
// keys, the exhaust and transfer STA, the blowdown and the deck with a
// gasket change, the head and the pipe where the plan sets them up (at the
// plan's own speed), every number at full precision. The command line prints
// it, the browser page draws its table from it.

namespace portcalc::plan {

nlohmann::ordered_json FiguresJson(const Plan& plan, const PlanFigures& figures);

}  // namespace portcalc::plan
