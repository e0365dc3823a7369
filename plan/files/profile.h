// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "file_io.h"
#include "plan.h"
#include "profile_error.h"
#include "rules.h"

// Profile files: one cylinder's plan as JSON, UTF-8, suffix .portplan.json.
//
//   {"format": "portcalc-plan", "version": 1, "name": "RS125 race",
//    "engine": {"bore_mm": 54, "stroke_mm": 54.5, "rod_mm": 110, "deck_mm": 1.2, "rpm": 12000},
//    "ports": [{"name": "Exhaust", "kind": "exhaust", "timing_deg": 194, "width_mm": 38,
//               "corner_radius_mm": 6, "count": 1}, ...]}
//
// A port gives exactly one of timing_deg and edge_mm; corner_radius_mm and
// count default to 0 and 1, bottom_mm (the lower edge) and wanted_timing_deg
// (the timing aimed at) and place_deg (where the port sits around the bore)
// are optional, as are the plan's gasket_change_mm, its notes and its
// baseline ({"name", "engine", "ports"} of the plan compared with), its head
// ({"volume_cm3" or "trapped_cr", "squish_area_ratio", "squish_clearance_mm",
// "crankcase_volume_cm3"})
// and its pipe ({"method", "header_diameter_mm", "diffuser_half_angle_deg",
// "baffle_half_angle_deg", "gas_temperature_c"}).

namespace portcalc::plan {

// Version 2 adds a port's wanted_timing_deg and place_deg, and the plan's
// gasket_change_mm, notes and baseline; version 3 the head and the pipe.
// Files of versions 1 and 2 read as they always did.
inline constexpr int kProfileVersion = 3;
inline constexpr std::string_view kProfileSuffix = ".portplan.json";

// Reads and checks a whole profile; nothing of a bad one is returned.
Plan ParseProfile(std::string_view text, const std::string& fileName);
Plan ReadProfile(const std::string& path);
// The same reading, leaving CheckPlan to the caller, for an editor that says
// which rule an edit breaks in its own words. Its baseline is still checked.
Plan ParseProfileFields(std::string_view text, const std::string& fileName);

// The profile as JSON text, fields in the order above.
std::string ProfileText(const Plan& plan);

// Writes through a temporary file in the same folder and an atomic rename,
// so a crash leaves the old profile or the new one, never half of one (see
// WriteFileAtomically for what is never replaced).
void SaveProfile(const Plan& plan, const std::string& path, ReadOnly readOnly = ReadOnly::Refuse);

}  // namespace portcalc::plan
