// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fpu_faults.h"

#include "errors.h"

namespace portcalc::calc {

void RaiseFault(std::uint32_t flags)
{
    ClearStatus();
    if ((flags & kInvalidFlag) != 0) {
        throw EInvalidOp();
    }
    if ((flags & kZeroDivideFlag) != 0) {
        throw EZeroDivide();
    }
    throw EOverflow();
}

void InitializeFloatingPoint()
{
    // 0x037F: all six exceptions masked, 64-bit precision, round to nearest.
    const std::uint16_t x87Control = 0x037F;
    // 0x1F80: all SSE exceptions masked, round to nearest, no flush to zero.
    const std::uint32_t sseControl = 0x1F80;
    asm volatile("fninit\n\t"
                 "fldcw %0\n\t"
                 "ldmxcsr %1"
                 :
                 : "m"(x87Control), "m"(sseControl));
}

}  // namespace portcalc::calc
