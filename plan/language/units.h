// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string_view>

// Lengths as a tuner reads them. Profiles and the core keep millimetres;
// inches exist only where a person types or reads a length.

namespace portcalc::plan {

enum class LengthUnit { Mm, In };

inline constexpr double kMmPerInch = 25.4;  // exact, by definition

constexpr double ToUnit(double mm, LengthUnit unit) { return unit == LengthUnit::In ? mm / kMmPerInch : mm; }
constexpr double FromUnit(double value, LengthUnit unit) { return unit == LengthUnit::In ? value * kMmPerInch : value; }
constexpr std::string_view UnitSymbol(LengthUnit unit) { return unit == LengthUnit::In ? "in" : "mm"; }

// "mm" or "in"; none for anything else.
constexpr std::optional<LengthUnit> UnitNamed(std::string_view name)
{
    if (name == "mm") {
        return LengthUnit::Mm;
    }
    if (name == "in") {
        return LengthUnit::In;
    }
    return std::nullopt;
}

// Whether a key of profiles, CSV and JSON holds a length: every such key
// ends in "_mm" ("edge_mm", "head.squish_clearance_mm"), and only those.
constexpr bool IsLengthKey(std::string_view key) { return key.ends_with("_mm"); }

// The decimals that show a length to the same precision in either unit:
// 0.01 mm, or 0.001 in (0.0254 mm).
constexpr int LengthDecimals(LengthUnit unit) { return unit == LengthUnit::In ? 3 : 2; }
// A length shown with `mmDecimals` in millimetres shows as finely in inches
// with one decimal more (0.001 mm is 0.00004 in; 0.0001 in is 0.00254 mm).
constexpr int LengthDecimals(int mmDecimals, LengthUnit unit) { return unit == LengthUnit::In ? mmDecimals + 1 : mmDecimals; }

}  // namespace portcalc::plan
