// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "math_functions.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "math_error.h"

namespace portcalc::calc {
namespace {

// Computes cosine, sine, square root, arc cosine and square of a double in long double. Each
// function classifies its argument from the bits first; a refused one goes to ReportMathError, and
// the value that returns becomes the function's result.
constexpr double kQuietNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Classification works on the bits: relational comparisons with a NaN would
// raise the invalid-operation flag, which the callers treat as a fault.
constexpr std::uint64_t kSignBit = 0x8000'0000'0000'0000;
// Without the sign bit, the integers sort like absolute values, with every NaN above infinity.
constexpr std::uint64_t Magnitude(double x) { return std::bit_cast<std::uint64_t>(x) & ~kSignBit; }
// 1.0 gives 1023, zero and subnormals give 0, infinity and NaN give 0x7FF.
constexpr int BiasedExponent(double x) { return static_cast<int>(Magnitude(x) >> 52); }
constexpr bool IsNaN(double x) { return Magnitude(x) > std::bit_cast<std::uint64_t>(kInfinity); }
constexpr bool IsNegative(double x) { return (std::bit_cast<std::uint64_t>(x) & kSignBit) != 0; }

// Arguments from 2^53 up have no meaningful fractional turn left.
constexpr bool IsTrigArgument(double x) { return BiasedExponent(x) < 1023 + 53; }

}  // namespace

long double Cos(double x)
{
    // Infinity and NaN are refused here too, as their exponent 2047 is above the limit of 1076.
    if (!IsTrigArgument(x)) {
        return ReportMathError(MathErrorKind::TLoss, "cos", x, 0.0, kQuietNaN);
    }
    return std::cos(static_cast<long double>(x));
}

long double Sin(double x)
{
    if (!IsTrigArgument(x)) {
        return ReportMathError(MathErrorKind::TLoss, "sin", x, 0.0, kQuietNaN);
    }
    return std::sin(static_cast<long double>(x));
}

CosSin CosAndSin(double x)
{
    // One refused angle makes two reports, cosine before sine.
    if (!IsTrigArgument(x)) {
        const long double c = ReportMathError(MathErrorKind::TLoss, "cos", x, 0.0, kQuietNaN);
        const long double s = ReportMathError(MathErrorKind::TLoss, "sin", x, 0.0, kQuietNaN);
        return {c, s};
    }
    CosSin both{};
    // The sine pointer comes first in this call, while the struct is filled cosine first above.
    sincosl(static_cast<long double>(x), &both.sin, &both.cos);
    return both;
}

long double Sqrt(double x)
{
    if (IsNaN(x)) {
        return x;
    }
    // Negative zero has magnitude 0 and passes, giving -0.0 without a report.
    if (IsNegative(x) && Magnitude(x) != 0) {
        return ReportMathError(MathErrorKind::Domain, "sqrt", x, 0.0, kQuietNaN);
    }
    return std::sqrt(static_cast<long double>(x));
}

long double Acos(double x)
{
    // Exactly 1 and -1 pass, since the sign is masked off.
    if (Magnitude(x) > std::bit_cast<std::uint64_t>(1.0)) {  // beyond 1, or NaN
        return ReportMathError(MathErrorKind::Domain, "acos", x, 0.0, kQuietNaN);
    }
    return std::acos(static_cast<long double>(x));
}

long double Pow2(double x)
{
    const int exponent = BiasedExponent(x);
    if (exponent == 0x7FF) {  // infinity or NaN
        return ReportMathError(MathErrorKind::Overflow, "pow", x, 2.0, kInfinity);
    }
    // Subnormals count as zero and skip the multiplication.
    if (exponent == 0) {  // zero or subnormal
        return 0.0L;
    }
    // Widening comes before the product: 1e200 squared is 1e400, which fits the x87 extended range
    // but not a double.
    const long double e = x;
    return e * e;
}

}  // namespace portcalc::calc
