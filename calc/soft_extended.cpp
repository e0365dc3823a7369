// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "soft_extended.h"

#include <cstdint>
#include <utility>

#include "bit_cast.h"
#include "extended_encoding.h"

namespace portcalc::calc {
namespace {

using encoding::kBias;
using encoding::kIntegerBit;
using encoding::kQuietBit;
using encoding::kSignBit;
using encoding::Leading;
using encoding::U128;
constexpr int kMaxBiased = encoding::kExponentBits;
// What an invalid operation gives: the x87's "real indefinite".
constexpr Extended kIndefinite{0xC000'0000'0000'0000, 0xFFFF};

enum class Kind { Zero, Finite, Infinity, QuietNaN, SignalingNaN, Unsupported };

// A value taken apart: finite ones normalized, value = significand × 2^(exponent − 63).
struct Parts {
    bool negative;
    Kind kind;
    int exponent;
    std::uint64_t significand;
    bool denormal;
};

Parts Unpack(Extended x)
{
    const bool negative = (x.signExponent & kSignBit) != 0;
    const int biased = x.signExponent & encoding::kExponentBits;
    const std::uint64_t m = x.significand;
    if (biased == kMaxBiased) {
        if ((m & kIntegerBit) == 0) {
            return {negative, Kind::Unsupported, 0, m, false};  // pseudo-infinity, pseudo-NaN
        }
        if ((m << 1) == 0) {
            return {negative, Kind::Infinity, 0, m, false};
        }
        return {negative, (m & kQuietBit) != 0 ? Kind::QuietNaN : Kind::SignalingNaN, 0, m, false};
    }
    if (biased == 0) {
        if (m == 0) {
            return {negative, Kind::Zero, 0, 0, false};
        }
        // A denormal, or a pseudo-denormal (integer bit set): both have the
        // smallest exponent.
        const int shift = std::countl_zero(m);
        return {negative, Kind::Finite, 1 - kBias - shift, m << shift, true};
    }
    if ((m & kIntegerBit) == 0) {
        return {negative, Kind::Unsupported, 0, m, false};  // unnormal
    }
    return {negative, Kind::Finite, biased - kBias, m, false};
}

bool IsNaN(const Parts& p) { return p.kind == Kind::QuietNaN || p.kind == Kind::SignalingNaN; }

Extended Make(bool negative, int biased, std::uint64_t significand)
{
    return {significand, static_cast<std::uint16_t>((negative ? kSignBit : 0) | biased)};
}

Extended Infinity(bool negative) { return Make(negative, kMaxBiased, kIntegerBit); }
Extended Zero(bool negative) { return Make(negative, 0, 0); }

// Rounds value = m × 2^(exponent − 127) (m's top bit set; `sticky` stands
// for bits lost below m) to the format, raising overflow, underflow and
// inexact as the x87 unit does with its exceptions masked: underflow when
// the result is tiny and inexact.
Extended Round(bool negative, int exponent, U128 m, bool sticky, ExtendedStatus& status)
{
    int biased = exponent + kBias;
    bool tiny = false;
    if (biased < 1) {
        // Tiny as the unit judges it: after rounding to 64 bits with the
        // exponent unbounded, so a value that rounds up to the smallest
        // normal is not.
        const bool roundsToNormal = biased == 0 && static_cast<std::uint64_t>(m >> 64) == ~std::uint64_t(0) &&
                                    (static_cast<std::uint64_t>(m) >> 63) != 0;
        tiny = !roundsToNormal;
        const int shift = 1 - biased;
        const U128 lost = shift >= 128 ? m : (m & ((U128(1) << shift) - 1));
        sticky = sticky || lost != 0;
        m = shift >= 128 ? 0 : m >> shift;
        biased = 0;
    }
    std::uint64_t significand = static_cast<std::uint64_t>(m >> 64);
    const auto rest = static_cast<std::uint64_t>(m);
    const bool inexact = rest != 0 || sticky;
    const bool half = (rest >> 63) != 0;
    const bool aboveHalf = (rest << 1) != 0 || sticky;
    if (half && (aboveHalf || (significand & 1) != 0)) {
        ++significand;
        if (significand == 0) {  // carried out: the next binade
            significand = kIntegerBit;
            ++biased;
        } else if (biased == 0 && (significand & kIntegerBit) != 0) {
            biased = 1;  // rounded up to the smallest normal
        }
    }
    if (biased >= kMaxBiased) {
        status.flags |= kExtendedOverflow | kExtendedInexact;
        return Infinity(negative);
    }
    if (inexact) {
        status.flags |= kExtendedInexact;
        if (tiny) {
            status.flags |= kExtendedUnderflow;
        }
    }
    return Make(negative, biased, significand);
}

// A finite nonzero value exactly as the format holds it (a denormal operand
// comes out normalized, as the unit returns it).
Extended Exact(const Parts& p, ExtendedStatus& status)
{
    return Round(p.negative, p.exponent, U128(p.significand) << 64, false, status);
}

// Two operands: invalid encodings and NaNs, as the x87 unit answers them.
// True when `result` is the answer.
bool SpecialOperands(const Parts& a, const Parts& b, Extended x, Extended y, ExtendedStatus& status, Extended& result)
{
    if (a.kind == Kind::Unsupported || b.kind == Kind::Unsupported) {
        status.flags |= kExtendedInvalid;
        result = kIndefinite;
        return true;
    }
    if (!IsNaN(a) && !IsNaN(b)) {
        return false;
    }
    if (a.kind == Kind::SignalingNaN || b.kind == Kind::SignalingNaN) {
        status.flags |= kExtendedInvalid;
    }
    Extended chosen;
    if (a.kind != b.kind && IsNaN(a) && IsNaN(b)) {
        chosen = a.kind == Kind::QuietNaN ? x : y;  // a quiet NaN over a signalling one
    } else if (IsNaN(a) && IsNaN(b)) {
        // The one with the larger significand; of equal ones, the first.
        const std::uint64_t ma = x.significand | kQuietBit;
        const std::uint64_t mb = y.significand | kQuietBit;
        chosen = mb > ma ? y : x;
    } else {
        chosen = IsNaN(a) ? x : y;
    }
    chosen.significand |= kQuietBit;
    result = chosen;
    return true;
}

void NoteDenormals(const Parts& a, const Parts& b, ExtendedStatus& status)
{
    if (a.denormal || b.denormal) {
        status.flags |= kExtendedDenormalOperand;
    }
}

// Shifts right, keeping whether anything nonzero fell off in bit 0.
U128 ShiftRightSticky(U128 v, int shift)
{
    if (shift <= 0) {
        return v;
    }
    if (shift >= 127) {
        return v != 0 ? 1 : 0;
    }
    const bool lost = (v & ((U128(1) << shift) - 1)) != 0;
    return (v >> shift) | (lost ? 1 : 0);
}

// value = v × 2^(scale), rounded: v normalized to its top bit first.
Extended RoundScaled(bool negative, U128 v, int scale, ExtendedStatus& status)
{
    const int top = Leading(v);
    const int shift = 127 - top;
    // Bit 0 carries the sticky bit; shifting left keeps it below the
    // rounding position, which is what matters.
    return Round(negative, scale + top, v << shift, false, status);
}

Extended AddParts(Parts a, Parts b, ExtendedStatus& status)
{
    if (a.kind == Kind::Infinity || b.kind == Kind::Infinity) {
        if (a.kind == Kind::Infinity && b.kind == Kind::Infinity && a.negative != b.negative) {
            status.flags |= kExtendedInvalid;
            return kIndefinite;
        }
        return Infinity(a.kind == Kind::Infinity ? a.negative : b.negative);
    }
    if (a.kind == Kind::Zero && b.kind == Kind::Zero) {
        return Zero(a.negative && b.negative);
    }
    if (a.kind == Kind::Zero) {
        return Exact(b, status);
    }
    if (b.kind == Kind::Zero) {
        return Exact(a, status);
    }
    if (a.exponent < b.exponent || (a.exponent == b.exponent && a.significand < b.significand)) {
        std::swap(a, b);
    }
    const U128 x = U128(a.significand) << 63;
    const U128 y = ShiftRightSticky(U128(b.significand) << 63, a.exponent - b.exponent);
    if (a.negative == b.negative) {
        return RoundScaled(a.negative, x + y, a.exponent - 126, status);
    }
    const U128 difference = x - y;
    if (difference == 0) {
        return Zero(false);
    }
    return RoundScaled(a.negative, difference, a.exponent - 126, status);
}

}  // namespace

Extended Add(Extended x, Extended y, ExtendedStatus& status)
{
    const Parts a = Unpack(x);
    const Parts b = Unpack(y);
    Extended result;
    if (SpecialOperands(a, b, x, y, status, result)) {
        return result;
    }
    NoteDenormals(a, b, status);
    return AddParts(a, b, status);
}

Extended Sub(Extended x, Extended y, ExtendedStatus& status)
{
    const Parts a = Unpack(x);
    Parts b = Unpack(y);
    Extended result;
    if (SpecialOperands(a, b, x, y, status, result)) {
        return result;
    }
    NoteDenormals(a, b, status);
    b.negative = !b.negative;
    return AddParts(a, b, status);
}

Extended Mul(Extended x, Extended y, ExtendedStatus& status)
{
    const Parts a = Unpack(x);
    const Parts b = Unpack(y);
    Extended result;
    if (SpecialOperands(a, b, x, y, status, result)) {
        return result;
    }
    const bool negative = a.negative != b.negative;
    if ((a.kind == Kind::Infinity && b.kind == Kind::Zero) || (a.kind == Kind::Zero && b.kind == Kind::Infinity)) {
        status.flags |= kExtendedInvalid;
        return kIndefinite;
    }
    NoteDenormals(a, b, status);
    if (a.kind == Kind::Infinity || b.kind == Kind::Infinity) {
        return Infinity(negative);
    }
    if (a.kind == Kind::Zero || b.kind == Kind::Zero) {
        return Zero(negative);
    }
    const U128 product = U128(a.significand) * b.significand;
    return RoundScaled(negative, product, a.exponent + b.exponent - 126, status);
}

Extended Div(Extended x, Extended y, ExtendedStatus& status)
{
    const Parts a = Unpack(x);
    const Parts b = Unpack(y);
    Extended result;
    if (SpecialOperands(a, b, x, y, status, result)) {
        return result;
    }
    const bool negative = a.negative != b.negative;
    if ((a.kind == Kind::Infinity && b.kind == Kind::Infinity) || (a.kind == Kind::Zero && b.kind == Kind::Zero)) {
        status.flags |= kExtendedInvalid;
        return kIndefinite;
    }
    // Division by zero is said alone, before a denormal dividend is.
    if (b.kind == Kind::Zero && a.kind != Kind::Infinity) {
        status.flags |= kExtendedZeroDivide;
        return Infinity(negative);
    }
    NoteDenormals(a, b, status);
    if (a.kind == Kind::Infinity) {
        return Infinity(negative);
    }
    if (b.kind == Kind::Infinity || a.kind == Kind::Zero) {
        return Zero(negative);
    }
    // 66 quotient bits and whether the division left a remainder.
    const U128 numerator = U128(a.significand) << 64;
    U128 quotient = numerator / b.significand;
    U128 remainder = numerator % b.significand;
    quotient = (quotient << 2) | ((remainder << 2) / b.significand);
    remainder = (remainder << 2) % b.significand;
    return RoundScaled(negative, quotient | (remainder != 0 ? 1 : 0), a.exponent - b.exponent - 66, status);
}

Extended Sqrt(Extended x, ExtendedStatus& status)
{
    const Parts a = Unpack(x);
    if (a.kind == Kind::Unsupported) {
        status.flags |= kExtendedInvalid;
        return kIndefinite;
    }
    if (IsNaN(a)) {
        if (a.kind == Kind::SignalingNaN) {
            status.flags |= kExtendedInvalid;
        }
        return {x.significand | kQuietBit, x.signExponent};
    }
    if (a.kind == Kind::Zero) {
        return x;
    }
    if (a.negative) {
        status.flags |= kExtendedInvalid;
        return kIndefinite;
    }
    if (a.kind == Kind::Infinity) {
        return x;
    }
    if (a.denormal) {
        status.flags |= kExtendedDenormalOperand;
    }
    // value = R × 2^e with e even; the root of R × 2^68, bit by bit.
    int e = a.exponent - 63;
    U128 radicand = a.significand;
    if ((e & 1) != 0) {
        radicand <<= 1;
        e -= 1;
    }
    U128 root = 0;
    U128 remainder = 0;
    constexpr int kRadicandPairs = 33;  // 66 bits hold R
    constexpr int kZeroPairs = 34;
    for (int pair = kRadicandPairs + kZeroPairs - 1; pair >= 0; --pair) {
        const unsigned bits = pair >= kZeroPairs ? static_cast<unsigned>((radicand >> (2 * (pair - kZeroPairs))) & 3) : 0;
        remainder = (remainder << 2) | bits;
        const U128 trial = (root << 2) | 1;
        if (remainder >= trial) {
            remainder -= trial;
            root = (root << 1) | 1;
        } else {
            root <<= 1;
        }
    }
    return RoundScaled(false, root | (remainder != 0 ? 1 : 0), e / 2 - kZeroPairs, status);
}

Extended FromDouble(double value, ExtendedStatus& status)
{
    const auto bits = bit_cast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & 0x000F'FFFF'FFFF'FFFF;
    if (biased == 0x7FF) {
        if (fraction == 0) {
            return Infinity(negative);
        }
        if ((fraction >> 51) == 0) {
            status.flags |= kExtendedInvalid;  // a signalling NaN, made quiet
        }
        return Make(negative, kMaxBiased, kIntegerBit | kQuietBit | (fraction << 11));
    }
    if (biased == 0) {
        if (fraction == 0) {
            return Zero(negative);
        }
        status.flags |= kExtendedDenormalOperand;
        const int shift = std::countl_zero(fraction);
        return Make(negative, -1022 - (shift - 11) + kBias, fraction << shift);
    }
    return Make(negative, biased - 1023 + kBias, kIntegerBit | (fraction << 11));
}

double ToDouble(Extended value, ExtendedStatus& status)
{
    const Parts p = Unpack(value);
    const std::uint64_t sign = p.negative ? 0x8000'0000'0000'0000 : 0;
    switch (p.kind) {
    case Kind::Unsupported:
        status.flags |= kExtendedInvalid;
        return bit_cast<double>(0xFFF8'0000'0000'0000);
    case Kind::SignalingNaN:
        status.flags |= kExtendedInvalid;
        [[fallthrough]];
    case Kind::QuietNaN:
        return bit_cast<double>(sign | 0x7FF8'0000'0000'0000 | ((p.significand >> 11) & 0x000F'FFFF'FFFF'FFFF));
    case Kind::Infinity: return bit_cast<double>(sign | 0x7FF0'0000'0000'0000);
    case Kind::Zero: return bit_cast<double>(sign);
    case Kind::Finite: break;
    }
    // The double's significand: 53 bits for a normal value, fewer below.
    const int exponent = p.exponent;
    const int keep = exponent >= -1022 ? 53 : 53 - (-1022 - exponent);
    // Tiny as the unit judges it, after rounding to 53 bits with the exponent
    // unbounded: just below the smallest normal, rounding up, is not tiny.
    const std::uint64_t unbounded = p.significand >> 11;
    const std::uint64_t below = p.significand & 0x7FF;
    const bool roundsToNormal = exponent == -1023 && unbounded == (std::uint64_t(1) << 53) - 1 && (below >> 10) != 0;
    const bool tiny = exponent < -1022 && !roundsToNormal;
    std::uint64_t kept = 0;
    bool inexact = false;
    bool up = false;
    if (keep <= 0) {
        // Below half the smallest subnormal, or at most it: rounds to 0 or to it.
        inexact = true;
        up = keep == 0 && (p.significand > kIntegerBit);
    } else {
        const int drop = 64 - keep;
        kept = p.significand >> drop;
        const std::uint64_t rest = drop == 0 ? 0 : p.significand << (64 - drop);
        inexact = rest != 0;
        up = (rest >> 63) != 0 && ((rest << 1) != 0 || (kept & 1) != 0);
    }
    if (up) {
        ++kept;
    }
    if (inexact) {
        status.flags |= kExtendedInexact;
        if (tiny) {
            status.flags |= kExtendedUnderflow;
        }
    }
    std::uint64_t bits = 0;
    if (exponent < -1022) {
        bits = kept;  // a subnormal, or the smallest normal when rounded up into it
    } else {
        int e = exponent;
        if (kept == (std::uint64_t(1) << 53)) {
            kept >>= 1;
            ++e;
        }
        if (e > 1023) {
            status.flags |= kExtendedOverflow | kExtendedInexact;
            return bit_cast<double>(sign | 0x7FF0'0000'0000'0000);
        }
        bits = (static_cast<std::uint64_t>(e + 1023) << 52) | (kept & 0x000F'FFFF'FFFF'FFFF);
    }
    return bit_cast<double>(sign | bits);
}

Extended FromWide(bool negative, int exponent, std::uint64_t high, std::uint64_t low)
{
    ExtendedStatus ignored;
    return Round(negative, exponent, (U128(high) << 64) | low, false, ignored);
}

bool ToWide(Extended value, bool& negative, int& exponent, std::uint64_t& high, std::uint64_t& low)
{
    const Parts p = Unpack(value);
    if (p.kind != Kind::Finite) {
        return false;
    }
    negative = p.negative;
    exponent = p.exponent;
    high = p.significand;
    low = 0;
    return true;
}

Ordering Compare(Extended x, Extended y, ExtendedStatus& status, bool signaling)
{
    const Parts a = Unpack(x);
    const Parts b = Unpack(y);
    if (a.kind == Kind::Unsupported || b.kind == Kind::Unsupported || a.kind == Kind::SignalingNaN ||
        b.kind == Kind::SignalingNaN) {
        status.flags |= kExtendedInvalid;
        return Ordering::Unordered;
    }
    if (IsNaN(a) || IsNaN(b)) {
        if (signaling) {
            status.flags |= kExtendedInvalid;
        }
        return Ordering::Unordered;
    }
    NoteDenormals(a, b, status);
    // Magnitudes in order: zero, finite by exponent then significand, infinity.
    auto rank = [](const Parts& p) {
        return p.kind == Kind::Zero ? 0 : p.kind == Kind::Finite ? 1 : 2;
    };
    auto magnitudeOrder = [&]() -> int {
        if (rank(a) != rank(b)) {
            return rank(a) < rank(b) ? -1 : 1;
        }
        if (a.kind != Kind::Finite) {
            return 0;
        }
        if (a.exponent != b.exponent) {
            return a.exponent < b.exponent ? -1 : 1;
        }
        return a.significand == b.significand ? 0 : (a.significand < b.significand ? -1 : 1);
    };
    if (a.kind == Kind::Zero && b.kind == Kind::Zero) {
        return Ordering::Equal;
    }
    const bool aNegative = a.negative && a.kind != Kind::Zero;
    const bool bNegative = b.negative && b.kind != Kind::Zero;
    if (aNegative != bNegative) {
        return aNegative ? Ordering::Less : Ordering::Greater;
    }
    int order = magnitudeOrder();
    if (aNegative) {
        order = -order;
    }
    return order == 0 ? Ordering::Equal : (order < 0 ? Ordering::Less : Ordering::Greater);
}

std::int64_t ToInt(Extended x, ExtendedStatus& status)
{
    constexpr std::int64_t kIntegerIndefinite = INT64_MIN;
    const Parts p = Unpack(x);
    if (p.kind == Kind::Zero) {
        return 0;
    }
    if (p.kind != Kind::Finite) {
        status.flags |= kExtendedInvalid;
        return kIntegerIndefinite;
    }
    // Storing raises no denormal-operand flag, as storing to a double does not.
    // value = significand × 2^(exponent − 63)
    if (p.exponent >= 64) {
        status.flags |= kExtendedInvalid;
        return kIntegerIndefinite;
    }
    std::uint64_t whole = 0;
    bool inexact = false;
    if (p.exponent >= 63) {
        whole = p.significand;
    } else if (p.exponent < -1) {
        inexact = true;  // below one half: rounds to zero
    } else {
        const int drop = 63 - p.exponent;  // 1 … 64
        const U128 m = U128(p.significand) << 64 >> drop;  // 64 fraction bits below
        whole = static_cast<std::uint64_t>(m >> 64);
        const auto fraction = static_cast<std::uint64_t>(m);
        inexact = fraction != 0;
        const std::uint64_t half = 0x8000'0000'0000'0000;
        if (fraction > half || (fraction == half && (whole & 1) != 0)) {
            ++whole;  // cannot wrap: whole < 2^63 here
        }
    }
    const std::uint64_t limit = p.negative ? 0x8000'0000'0000'0000 : 0x7FFF'FFFF'FFFF'FFFF;
    if (whole > limit) {
        status.flags |= kExtendedInvalid;
        return kIntegerIndefinite;
    }
    if (inexact) {
        status.flags |= kExtendedInexact;
    }
    return p.negative ? static_cast<std::int64_t>(0 - whole) : static_cast<std::int64_t>(whole);
}

Extended FromInt(std::int64_t value)
{
    if (value == 0) {
        return Zero(false);
    }
    const bool negative = value < 0;
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const int shift = std::countl_zero(magnitude);
    return Make(negative, 63 - shift + kBias, magnitude << shift);
}

}  // namespace portcalc::calc
