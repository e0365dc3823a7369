// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// Floating-point faults as error objects.
//
// The hardware exceptions stay masked; instead every computation step that
// may fault is closed by CheckedStep(), which reads the sticky status flags of
// the x87 unit and of SSE and throws EInvalidOp, EZeroDivide or EOverflow.
// Compilers freely move floating-point arithmetic across fenv calls, so the
// ordering is pinned with data dependencies: the value a step produced is an
// input of the asm that reads the flags, and values that enter a computation
// pass through the asm that clears them.

namespace portcalc::calc {

inline constexpr std::uint32_t kInvalidFlag = 0x01;
inline constexpr std::uint32_t kZeroDivideFlag = 0x04;
inline constexpr std::uint32_t kOverflowFlag = 0x08;
inline constexpr std::uint32_t kFaultFlags = kInvalidFlag | kZeroDivideFlag | kOverflowFlag;

// Clears the sticky flags, then throws the error object for the fault with
// the highest priority (invalid operation, division by zero, overflow).
[[noreturn, gnu::cold, gnu::noinline]] void RaiseFault(std::uint32_t flags);

// Fixed settings for the whole process: 64-bit significand, round to nearest,
// all hardware exceptions masked, flags clear.
void InitializeFloatingPoint();

// Clears the sticky flags of both units.
[[gnu::always_inline]] inline void ClearStatus()
{
    std::uint32_t mxcsr = 0;
    asm volatile("fnclex\n\t"
                 "stmxcsr %0\n\t"
                 "andl $0xffffffc0, %0\n\t"
                 "ldmxcsr %0"
                 : "+m"(mxcsr)
                 :
                 : "cc");
}

// Returns v unchanged, but the compiler must treat it as produced here, so no
// arithmetic on it can be hoisted above an earlier ClearStatus().
template <typename T>
[[gnu::always_inline]] inline T Pinned(T v)
{
    asm volatile("" : "+m"(v));
    return v;
}

// Reads the flags once v has been computed and stored in its own format; the
// store of a double is where a narrowing overflow shows.
template <typename T>
[[gnu::always_inline]] inline T CheckedStep(T v)
{
    std::uint16_t x87 = 0;
    std::uint32_t sse = 0;
    asm volatile("fstsw %0\n\t"
                 "stmxcsr %1"
                 : "=m"(x87), "=m"(sse)
                 : "m"(v));
    const std::uint32_t flags = (x87 | sse) & kFaultFlags;
    if (flags != 0) [[unlikely]] {
        RaiseFault(flags);
    }
    return v;
}

// Narrows an extended value to double, faulting with EOverflow when it is
// finite but beyond the double range.
[[gnu::always_inline]] inline double NarrowChecked(long double v)
{
    return CheckedStep(static_cast<double>(v));
}

}  // namespace portcalc::calc
