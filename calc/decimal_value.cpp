// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "decimal_value.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>

#include "extended_encoding.h"

namespace portcalc::calc {
namespace {

using boost::multiprecision::cpp_int;

// Exact powers of ten in extended: 5^27 still fits a 64-bit significand.
constexpr int kMaxExactPower = 27;
constexpr std::size_t kMaxFastDigits = 19;

// Beyond these decimal exponents of the leading digit the value is surely
// infinite (above 1.19e4932) or surely rounds to zero (below 1.8e-4951).
constexpr std::int64_t kSurelyInfinite = 4934;
constexpr std::int64_t kSurelyZero = -4952;

Extended PowerOf10(int k)
{
    static const std::array<Extended, kMaxExactPower + 1> powers = [] {
        std::array<Extended, kMaxExactPower + 1> p{};
        ExtendedStatus exact;
        p[0] = FromInt(1);
        for (std::size_t i = 1; i < p.size(); ++i) {
            p[i] = Mul(p[i - 1], FromInt(10), exact);
        }
        return p;
    }();
    return powers[static_cast<std::size_t>(k)];
}

// Exact: 64 bits fit the significand.
Extended FromUnsigned(std::uint64_t m)
{
    const int shift = std::countl_zero(m);
    return FromWide(false, 63 - shift, m << shift, 0);
}

Extended Infinity() { return encoding::kPositiveInfinity; }

// m × 2^exponent, m > 0 with `sticky` standing for a nonzero rest below it.
Extended RoundBig(const cpp_int& m, std::int64_t exponent, bool sticky)
{
    const auto bits = static_cast<std::int64_t>(msb(m)) + 1;
    cpp_int top = bits > 128 ? cpp_int(m >> static_cast<unsigned>(bits - 128)) : cpp_int(m << static_cast<unsigned>(128 - bits));
    if (bits > 128 && lsb(m) < static_cast<std::size_t>(bits - 128)) {
        sticky = true;
    }
    const auto high = static_cast<std::uint64_t>(top >> 64);
    auto low = static_cast<std::uint64_t>(top & cpp_int(~std::uint64_t{0}));
    if (sticky) {
        low |= 1;  // far below the rounding place, so it only breaks ties
    }
    // FromWide's value is (high·2^64 + low) × 2^(e − 127): e is the exponent of m's top bit.
    const std::int64_t e = exponent + bits - 1;
    if (e > 20000) {
        return Infinity();
    }
    if (e < -20000) {
        return Extended{};
    }
    return FromWide(false, static_cast<int>(e), high, low);
}

}  // namespace

Extended DecimalValue(std::string_view integerDigits, std::string_view fractionDigits, std::int64_t scale)
{
    // Leading zeros carry no value, in the fraction too when the integer part is zero.
    integerDigits.remove_prefix(std::min(integerDigits.find_first_not_of('0'), integerDigits.size()));
    if (integerDigits.empty()) {
        fractionDigits.remove_prefix(std::min(fractionDigits.find_first_not_of('0'), fractionDigits.size()));
    }
    const std::size_t count = integerDigits.size() + fractionDigits.size();
    if (count == 0) {
        return Extended{};
    }
    const auto leading = scale + static_cast<std::int64_t>(count);  // 10^(leading−1) ≤ value
    if (leading > kSurelyInfinite) {
        return Infinity();
    }
    if (leading < kSurelyZero) {
        return Extended{};
    }
    const std::string_view parts[] = {integerDigits, fractionDigits};

    // Few digits and a small power: one exact operand each, so one rounding.
    if (count <= kMaxFastDigits && scale >= -kMaxExactPower && scale <= kMaxExactPower) {
        std::uint64_t m = 0;
        for (std::string_view part : parts) {
            for (char c : part) {
                m = m * 10 + static_cast<std::uint64_t>(c - '0');
            }
        }
        ExtendedStatus ignored;
        const Extended exact = FromUnsigned(m);
        const int k = static_cast<int>(scale);
        return k >= 0 ? Mul(exact, PowerOf10(k), ignored) : Div(exact, PowerOf10(-k), ignored);
    }

    cpp_int n;
    for (std::string_view part : parts) {
        for (char c : part) {
            n = n * 10 + (c - '0');
        }
    }
    if (scale >= 0) {
        n *= boost::multiprecision::pow(cpp_int(10), static_cast<unsigned>(scale));
        return RoundBig(n, 0, false);
    }
    const cpp_int d = boost::multiprecision::pow(cpp_int(10), static_cast<unsigned>(-scale));
    // Enough quotient bits for the significand, its rounding bit and more.
    const auto shift = static_cast<std::int64_t>(msb(d)) - static_cast<std::int64_t>(msb(n)) + 130;
    const cpp_int shifted = shift > 0 ? cpp_int(n << static_cast<unsigned>(shift)) : n;
    cpp_int q;
    cpp_int rest;
    divide_qr(shifted, d, q, rest);
    return RoundBig(q, -std::max<std::int64_t>(shift, 0), rest != 0);
}

}  // namespace portcalc::calc
