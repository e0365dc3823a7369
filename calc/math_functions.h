// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <limits>

#include "bit_cast.h"
#include "math_error.h"
#include "soft_functions.h"

// cos, sin, sqrt, acos and the square, each taking a double and returning an
// extended result, with the domain rules of the math error report. Written
// over an arithmetic A (the software one, or the x87 unit in the tests that
// hold the two side by side); the trigonometric functions are the software
// ones, correctly rounded, on either.

namespace portcalc::calc {

namespace math_domain {

// Classification works on the bits: relational comparisons with a NaN would
// raise the invalid-operation flag, which the callers treat as a fault.
inline constexpr std::uint64_t kSignBit = 0x8000'0000'0000'0000;
inline constexpr double kQuietNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr std::uint64_t Magnitude(double x) { return bit_cast<std::uint64_t>(x) & ~kSignBit; }
constexpr int BiasedExponent(double x) { return static_cast<int>(Magnitude(x) >> 52); }
constexpr bool IsNaN(double x) { return Magnitude(x) > bit_cast<std::uint64_t>(kInfinity); }
constexpr bool IsNegative(double x) { return (bit_cast<std::uint64_t>(x) & kSignBit) != 0; }
// Arguments from 2^53 up have no meaningful fractional turn left.
constexpr bool IsTrigArgument(double x) { return BiasedExponent(x) < 1023 + 53; }

}  // namespace math_domain

template <typename A>
struct CosSinOf {
    typename A::Real cos;
    typename A::Real sin;
};

// What a reported error hands back. A box runs an event loop whose own
// arithmetic may leave sticky flags; they must not be taken for a fault of
// the calculation that resumes now.
template <typename A>
typename A::Real Reported(MathErrorKind kind, const char* name, double x, double y, double proposed)
{
    const double result = ReportMathError(kind, name, x, y, proposed);
    A::ClearStatus();
    return result;
}

template <typename A>
typename A::Real Cos(double x)
{
    using namespace math_domain;
    if (!IsTrigArgument(x)) {
        return Reported<A>(MathErrorKind::TLoss, "cos", x, 0.0, kQuietNaN);
    }
    return A::FromExtended(SoftCosSin(x).cos);
}

template <typename A>
typename A::Real Sin(double x)
{
    using namespace math_domain;
    if (!IsTrigArgument(x)) {
        return Reported<A>(MathErrorKind::TLoss, "sin", x, 0.0, kQuietNaN);
    }
    return A::FromExtended(SoftCosSin(x).sin);
}

// Both of one angle with one argument reduction; the same values, bit for
// bit, and the same reports (cos first) as Cos and Sin called in turn.
template <typename A>
CosSinOf<A> CosAndSin(double x)
{
    using namespace math_domain;
    if (!IsTrigArgument(x)) {
        const typename A::Real c = Reported<A>(MathErrorKind::TLoss, "cos", x, 0.0, kQuietNaN);
        const typename A::Real s = Reported<A>(MathErrorKind::TLoss, "sin", x, 0.0, kQuietNaN);
        return {c, s};
    }
    const ExtendedCosSin both = SoftCosSin(x);
    return {A::FromExtended(both.cos), A::FromExtended(both.sin)};
}

template <typename A>
typename A::Real Sqrt(double x)
{
    using namespace math_domain;
    if (IsNaN(x)) {
        return x;
    }
    if (IsNegative(x) && Magnitude(x) != 0) {
        return Reported<A>(MathErrorKind::Domain, "sqrt", x, 0.0, kQuietNaN);
    }
    return A::SquareRoot(x);
}

template <typename A>
typename A::Real Acos(double x)
{
    using namespace math_domain;
    if (Magnitude(x) > bit_cast<std::uint64_t>(1.0)) {  // beyond 1, or NaN
        return Reported<A>(MathErrorKind::Domain, "acos", x, 0.0, kQuietNaN);
    }
    return A::FromExtended(SoftAcos(x));
}

template <typename A>
typename A::Real Pow2(double x)  // pow(x, 2)
{
    using namespace math_domain;
    const int exponent = BiasedExponent(x);
    if (exponent == 0x7FF) {  // infinity or NaN
        return Reported<A>(MathErrorKind::Overflow, "pow", x, 2.0, kInfinity);
    }
    if (exponent == 0) {  // zero or subnormal
        return 0.0;
    }
    const typename A::Real e = x;
    return e * e;
}

}  // namespace portcalc::calc
