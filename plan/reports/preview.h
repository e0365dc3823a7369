// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "plan.h"
#include "plan_columns.h"
#include "reader.h"

// A change before it is made: the plan that would result, and what to do at
// the bench to get it, in the words of the workshop.

namespace portcalc::plan {

// The plan with port `index` at its wanted timing: its upper edge moved, in
// the form the tuner gave it (a timing stays a timing, an edge an edge), the
// lower edge where it was, the wanted timing reached and so cleared.
// Precondition: the port has a wanted timing.
Plan WithWantedTiming(const Plan& plan, std::size_t index);

// The plan with its base gasket change fitted: the cylinder stands higher (or
// lower) by the change, so the deck grows by it; every edge stays where it is
// in the cylinder, so a port given by its timing gets its new timing. The
// change itself is cleared. Precondition: the plan has a gasket change that
// CheckPlan passes.
Plan WithGasketFitted(const Plan& plan);

// What filing a port's edge by `fileMm` (negative: up) means at the bench:
// "raise the top edge by 1.458 mm (remove metal)"; an inlet's bottom edge.
Phrase FileWords(double fileMm, PortKind kind, const Reader& reader);

// What a base gasket change does: to the deck height (the squish clearance)
// and to every port's timing, a sentence a line. `now` are the figures of a
// plan with a gasket change.
std::vector<Phrase> GasketWords(const Plan& plan, const PlanFigures& now, const Reader& reader);

// The change a front end offers to apply (F9): the plan with its base gasket
// change fitted where it has one, else with the selected port at its wanted
// timing; its figures and curve, the step's name and what to do, a line
// each. None where there is nothing to preview or the change cannot be made
// (the field or cell that asks for it already says why).
struct ChangePreview {
    Plan plan;
    PlanFigures figures;
    std::vector<AreaSample> curve;
    Phrase step;                 // "File Exhaust to its wanted timing"
    std::vector<Phrase> words;   // "Exhaust to 196.00°: raise the top edge by 0.487 mm (remove metal)"
};
std::optional<ChangePreview> PreviewChange(const Plan& now, const PlanFigures& figures,
                                           std::optional<std::size_t> selectedRow, const Reader& reader);

}  // namespace portcalc::plan
