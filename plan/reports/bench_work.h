// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "fields.h"
#include "plan.h"
#include "plan_columns.h"
#include "reader.h"

// What the workshop does to get from one plan to the next: for each port
// that differs, each dimension before and after, and what to do at the bench
// in the workshop's words. A change already applied in the window (a wanted
// timing reached, a port widened) is still work for the bench until the
// cylinder is cut: the baseline is the cylinder as it stands.

namespace portcalc::plan {

// One dimension of a port as a cell shows it, before and after.
struct DimensionChange {
    FieldId field;
    std::string before;  // empty: the port had none (no lower edge, no place)
    std::string after;
};

struct PortWork {
    enum class Status { Changed, New, Gone };
    std::string name;
    Status status = Status::Changed;
    std::vector<DimensionChange> dimensions;
    // What to do, a sentence each: "raise the top edge by 0.487 mm (remove metal)".
    std::vector<Phrase> instructions;
};

// The ports that differ between `before` and `after` (matched by name), in
// the order of `after`, then those only `before` has. Dimensions differ
// where the cells show them differently; the top edge is compared where it
// is in the cylinder, so a base gasket fitted files nothing.
std::vector<PortWork> BenchWork(const Plan& before, const PlanFigures& beforeFigures, const Plan& after,
                                const PlanFigures& afterFigures, const Reader& reader);

// A base gasket moves every port at once: offered only where one gasket
// gives every port its wanted timing (each port has one, and each needs the
// same change to the thousandth of a mm), with what it does to the deck and
// to each port. Where a port is still to be filed but no one gasket serves
// every port, a sentence says so; nothing where no port is to be moved.
std::vector<Phrase> GasketForEveryPort(const Plan& plan, const PlanFigures& figures, const Reader& reader);

}  // namespace portcalc::plan
