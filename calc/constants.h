// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "soft_extended.h"

// The extended constants of the calculation, each the quotient rounded once
// to the 64-bit significand (as a compiler folds 1.0L / 180.0L on x87).

namespace portcalc::calc {

inline constexpr double kPi = 3.141592653589793;

struct ExtendedConstants {
    Extended oneOver180;  // 1 / 180
    // The timing is divided by the ten-digit 3.141592654, not by pi: tuners'
    // tables were made with this value, and it shows in the 15th digit.
    Extended oneOverPi10;  // 1 / 3.141592654
    // Inch tables: the reciprocal of 0.3937 as the English window has always
    // used it, so its results may differ from the German ones in the last digits.
    Extended inchFactor;  // 1 / 0.3937
};

const ExtendedConstants& Constants();

}  // namespace portcalc::calc
