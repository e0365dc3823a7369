// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>

#include "plan.h"

// Changes of a plan's list of ports, each said as what happened to which
// row, so that a view can follow a change, and its undoing, row by row.

namespace portcalc::plan {

struct PortsEdit {
    enum class Kind {
        Values,  // no row came or went; any figure may have changed
        Insert,  // a port now stands at `row`
        Remove,  // the port at `row` is gone
        Move,    // the port at `row` now stands at `to`
    } kind = Kind::Values;
    std::size_t row = 0;
    std::size_t to = 0;
};

// What undoes the edit.
PortsEdit Inverse(const PortsEdit& edit);

// A name no port of the plan has: `base`, else "base 2", "base 3", ...
std::string UniqueName(const Plan& plan, const std::string& base);

// Each returns what it did; `row` must be a row of the plan (for AddPort:
// at most the number of ports).
PortsEdit InsertPort(Plan& plan, std::size_t row, Port port);
// The copy stands below the original, named `base` made unique.
PortsEdit DuplicatePort(Plan& plan, std::size_t row, const std::string& copyName);
PortsEdit RemovePort(Plan& plan, std::size_t row);
PortsEdit MovePort(Plan& plan, std::size_t row, std::size_t to);

}  // namespace portcalc::plan
