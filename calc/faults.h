// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// The floating-point faults the calculation turns into error objects, at the
// bits the x87 status word (and the software extended type) gives them.

namespace portcalc::calc {

inline constexpr std::uint32_t kInvalidFlag = 0x01;
inline constexpr std::uint32_t kZeroDivideFlag = 0x04;
inline constexpr std::uint32_t kOverflowFlag = 0x08;
inline constexpr std::uint32_t kFaultFlags = kInvalidFlag | kZeroDivideFlag | kOverflowFlag;

// Throws the error object for the fault with the highest priority (invalid
// operation, division by zero, overflow) among `flags`.
[[noreturn, gnu::cold, gnu::noinline]] void RaiseFault(std::uint32_t flags);

}  // namespace portcalc::calc
