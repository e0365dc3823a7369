// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>

#include "plan.h"
#include "rules.h"
#include "wording.h"

// Why an edit was refused, as a window and the browser page say it: rows
// counted as the table shows them, each field by the label or column header
// the user sees it under. (A profile's problems are said by their path in
// the file instead: PlanProblem::Text.)

namespace portcalc::plan {

// "Row 3, Width mm: must be greater than 0". A clash of names is said of
// `editedRow` when it is one of the two, the row the user just changed.
Phrase Explained(const PlanProblem& problem, std::optional<std::size_t> editedRow = std::nullopt);

// The problem a plan's evaluation raised, as one a rule found.
PlanProblem ProblemOf(const QuestionError& error);
PlanProblem ProblemOf(const FigureError& error);

}  // namespace portcalc::plan
