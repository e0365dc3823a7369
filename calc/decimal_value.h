// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string_view>

#include "soft_extended.h"

namespace portcalc::calc {

// The value of the decimal digits (the integer part's, then the fraction's)
// times 10^scale, rounded once to nearest-even on the extended format
// (subnormals included); infinity beyond the extended range, zero below half
// its smallest subnormal.
Extended DecimalValue(std::string_view integerDigits, std::string_view fractionDigits, std::int64_t scale);

}  // namespace portcalc::calc
