// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "number_text.h"

// Numbers of the plan for people and spreadsheets, with the decimal
// separator in force.

namespace portcalc::plan {

// Fixed notation with so many decimals, rounded as printf rounds.
std::string Fixed(double value, int decimals, calc::DecimalSeparator separator);

// Seventeen significant digits: reads back to the same double.
std::string FullPrecision(double value, calc::DecimalSeparator separator);

// "+3.0", "-0.001180", "0.0": a change with its sign, so that a rise reads
// as one; a change that rounds to nothing has no sign.
std::string SignedFixed(double value, int decimals, calc::DecimalSeparator separator);

// A value as a field shows it for editing: as the tuner typed it (the
// shortest text that reads back to it), unless that runs to more than two
// decimals past `decimals`, as a value converted to inches or derived by a
// step does; then rounded to `decimals`, trailing zeros dropped. The field
// compares its text with this one, so passing through it changes nothing.
std::string EditableNumber(double value, int decimals, calc::DecimalSeparator separator);

// `value` at `decimals`, its trailing zeros and a bare separator dropped:
// "0.5", "1000", "2,126".
std::string TrimmedFixed(double value, int decimals, calc::DecimalSeparator separator);

}  // namespace portcalc::plan
