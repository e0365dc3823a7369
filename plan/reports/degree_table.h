// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine.h"

namespace portcalc::plan {

struct DegreeRow {
    double crankDeg;
    double belowTdcMm;        // the crown below its TDC position
    double belowReferenceMm;  // below the reference: plus the deck height
    double portTimingDeg;     // of a port whose upper edge sits there
};

// From `fromDeg` to `toDeg` in steps of `stepDeg` (> 0); the last row is
// `toDeg` itself when the steps do not land on it exactly.
std::vector<DegreeRow> DegreeTable(const Engine& engine, double fromDeg, double toDeg, double stepDeg);

// Ignition timing: how far the crown is below TDC so many degrees before it,
// and back. Before TDC reaches back to BDC, 180° or a stroke away: the
// conversion has no other answer.
double IgnitionMmBeforeTdc(const Engine& engine, double degreesBeforeTdc);
double IgnitionDegreesBeforeTdc(const Engine& engine, double mmBeforeTdc);
// Why a value cannot be converted ("must be from 0 to 180 degrees before
// TDC"), or none.
std::optional<std::string> IgnitionDegreesRefusal(double degreesBeforeTdc);
std::optional<std::string> IgnitionMmRefusal(const Engine& engine, double mmBeforeTdc);

}  // namespace portcalc::plan
