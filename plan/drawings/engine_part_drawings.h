// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "drawing.h"
#include "plan.h"
#include "reader.h"

// The drawings at 1:1 a plan's head and pipe give the workshop, as every
// front end offers them.

namespace portcalc::plan {

// A drawing, or why the plan has none to give.
struct DrawingOrWhy {
    std::optional<Drawing> drawing;
    std::optional<Phrase> why;
};

// The pipe's cones developed flat with the plan's weld allowance.
DrawingOrWhy PlanCones(const Plan& plan, const Reader& reader);

}  // namespace portcalc::plan
