// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <cstring>

#include "faults.h"
#include "soft_extended.h"

// The x87 unit as an arithmetic for the calculation's templates: long double
// with the unit's own sticky flags. The program runs on the software type;
// this one stands beside it in the tests and the benchmarks on x86-64, as the
// hardware it must match.
//
// The hardware exceptions stay masked; every step that may fault is closed by
// CheckedStep(), which reads the sticky flags of the x87 unit and of SSE.
// Compilers freely move floating-point arithmetic across fenv calls, so the
// ordering is pinned with data dependencies: the value a step produced is an
// input of the asm that reads the flags, and values that enter a computation
// pass through the asm that clears them.

#if !defined(__x86_64__)
#error "the x87 arithmetic exists on x86-64 only"
#endif

namespace portcalc::calc {

struct X87Arithmetic {
    using Real = long double;

    // 64-bit significand, round to nearest, all exceptions masked, flags clear.
    static void Initialize()
    {
        const std::uint16_t x87Control = 0x037F;
        const std::uint32_t sseControl = 0x1F80;
        asm volatile("fninit\n\t"
                     "fldcw %0\n\t"
                     "ldmxcsr %1"
                     :
                     : "m"(x87Control), "m"(sseControl));
    }

    [[gnu::always_inline]] static void ClearStatus()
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

    // v unchanged, but the compiler must treat it as produced here, so no
    // arithmetic on it can be hoisted above an earlier ClearStatus().
    template <typename T>
    [[gnu::always_inline]] static T Pinned(T v)
    {
        asm volatile("" : "+m"(v));
        return v;
    }

    // Reads the flags once v has been computed and stored in its own format;
    // the store of a double is where a narrowing overflow shows.
    template <typename T>
    [[gnu::always_inline]] static T CheckedStep(T v)
    {
        std::uint16_t x87 = 0;
        std::uint32_t sse = 0;
        asm volatile("fstsw %0\n\t"
                     "stmxcsr %1"
                     : "=m"(x87), "=m"(sse)
                     : "m"(v));
        const std::uint32_t flags = (x87 | sse) & kFaultFlags;
        if (flags != 0) [[unlikely]] {
            ClearStatus();
            RaiseFault(flags);
        }
        return v;
    }

    [[gnu::always_inline]] static double Narrow(Real v) { return static_cast<double>(v); }

    static Real FromExtended(Extended bits)
    {
        Real v = 0;
        std::memcpy(&v, &bits.significand, 8);
        std::memcpy(reinterpret_cast<char*>(&v) + 8, &bits.signExponent, 2);
        return v;
    }

    static Extended ToExtended(Real v)
    {
        Extended bits;
        std::memcpy(&bits.significand, &v, 8);
        std::memcpy(&bits.signExponent, reinterpret_cast<const char*>(&v) + 8, 2);
        return bits;
    }

    static Real SquareRoot(Real v);
};

inline long double X87Arithmetic::SquareRoot(long double v)
{
    long double r;
    asm volatile("fsqrt" : "=t"(r) : "0"(v));
    return r;
}

}  // namespace portcalc::calc
