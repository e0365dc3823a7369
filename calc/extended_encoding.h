// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <bit>
#include <cstdint>

#include "extended.h"

// The 80-bit extended format's fields, for the few files that take values
// apart or build them bit by bit. Internal to calc/: callers outside see
// only Extended and the operations on it.

namespace portcalc::calc::encoding {

// The compilers' 128-bit integer: products and quotients of 64-bit significands.
__extension__ typedef unsigned __int128 U128;

inline constexpr int kBias = 16383;
inline constexpr std::uint16_t kSignBit = 0x8000;
// The biased exponent's bits; all of them set is infinity or NaN.
inline constexpr std::uint16_t kExponentBits = 0x7FFF;
inline constexpr std::uint64_t kIntegerBit = 0x8000'0000'0000'0000;
inline constexpr std::uint64_t kQuietBit = 0x4000'0000'0000'0000;
inline constexpr Extended kPositiveInfinity{kIntegerBit, kExponentBits};

inline constexpr bool IsInfiniteOrNaN(Extended v) { return (v.signExponent & kExponentBits) == kExponentBits; }

// The position of the highest set bit of a nonzero value.
inline constexpr int Leading(U128 v)
{
    const auto high = static_cast<std::uint64_t>(v >> 64);
    return high != 0 ? 127 - std::countl_zero(high) : 63 - std::countl_zero(static_cast<std::uint64_t>(v));
}

}  // namespace portcalc::calc::encoding
