// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <limits>

// Every displayed digit depends on intermediate values being held in the x87
// 80-bit format (64-bit significand); a platform with a different long double
// would silently change the last digits tuners file their ports by.
static_assert(std::numeric_limits<long double>::digits == 64,
              "portcalc needs long double to be the x87 80-bit extended format "
              "(64-bit significand), as on x86-64 with GCC or Clang");
static_assert(std::numeric_limits<double>::is_iec559 && std::numeric_limits<double>::digits == 53,
              "portcalc needs double to be IEEE 754 binary64");
