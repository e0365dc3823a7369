// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "number_format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "bit_cast.h"
#include "float_chars.h"

namespace portcalc::plan {
namespace {

std::string WithSeparator(std::string text, calc::DecimalSeparator separator)
{
    if (separator == U'.') {
        return text;
    }
    if (const auto point = text.find('.'); point != std::string::npos && separator != U'.') {
        text.replace(point, 1, calc::SeparatorText(separator));
    }
    return text;
}


// m·10^9 needs more than 64 bits; GCC and Clang have a 128-bit integer.
__extension__ using Uint128 = unsigned __int128;

constexpr std::array<std::uint64_t, 10> kPowersOf10 = {1,      10,      100,      1000,      10000,
                                                          100000, 1000000, 10000000, 100000000, 1000000000};

// Fixed notation of the exact binary value, rounded half to even as printf
// and to_chars do, by integer arithmetic: value = m·2^e, so value·10^d is
// m·10^d shifted right by −e. Tables print thousands of rows; this is several
// times faster than the general routine, which takes every case this does not.
bool FastFixed(double value, int decimals, std::string& out)
{
    if (decimals < 0 || decimals > 9 || !std::isfinite(value)) {
        return false;
    }
    const auto scale = kPowersOf10[static_cast<std::size_t>(decimals)];
    const double magnitude = std::fabs(value);
    if (magnitude >= 9e18 / static_cast<double>(scale)) {
        return false;
    }
    // The bits of the double: significand m and exponent, value = m·2^(e − 1075).
    const auto bits = calc::bit_cast<std::uint64_t>(magnitude);
    const auto biased = static_cast<int>(bits >> 52);
    if (biased == 0) {
        return false;  // zero and subnormals: the general routine
    }
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int shift = 1075 - biased;
    if (shift <= 0 || shift >= 120) {
        return false;
    }
    const Uint128 n = static_cast<Uint128>(m) * scale;
    const Uint128 one = 1;
    auto q = static_cast<std::uint64_t>(n >> shift);
    const Uint128 rest = n & ((one << shift) - 1);
    const Uint128 half = one << (shift - 1);
    if (rest > half || (rest == half && (q & 1) != 0)) {
        ++q;
    }
    std::array<char, 24> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), q).ptr;
    std::string_view text(digits.data(), static_cast<std::size_t>(end - digits.data()));
    const auto d = static_cast<std::size_t>(decimals);
    out.clear();
    if (std::signbit(value)) {
        out.push_back('-');
    }
    if (text.size() <= d) {
        out.append("0");
        if (d > 0) {
            out.push_back('.');
            out.append(d - text.size(), '0');
            out.append(text);
        }
        return true;
    }
    out.append(text.substr(0, text.size() - d));
    if (d > 0) {
        out.push_back('.');
        out.append(text.substr(text.size() - d));
    }
    return true;
}

}  // namespace

std::string Fixed(double value, int decimals, calc::DecimalSeparator separator)
{
    std::string text;
    if (!FastFixed(value, decimals, text)) {
        std::array<char, 400> buffer{};  // room for the largest double in fixed notation
        const auto written =
            calc::DoubleToChars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
        text.assign(buffer.data(), written.ptr);
    }
    // −0, or a small negative rounded to nothing, is no figure below zero.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) {
        text.erase(0, 1);
    }
    return WithSeparator(std::move(text), separator);
}

std::string FullPrecision(double value, calc::DecimalSeparator separator)
{
    std::array<char, 64> buffer{};
    const auto written =
        calc::DoubleToChars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 17);
    return WithSeparator(std::string(buffer.data(), written.ptr), separator);
}

std::string SignedFixed(double value, int decimals, calc::DecimalSeparator separator)
{
    std::string text = Fixed(value, decimals, separator);
    // A change that rounds to nothing is no change either way.
    if (text.find_first_not_of("-0.,") == std::string::npos) {
        return Fixed(0.0, decimals, separator);
    }
    return value > 0 ? "+" + text : text;
}

std::string EditableNumber(double value, int decimals, calc::DecimalSeparator separator)
{
    const std::string typed = calc::NumberToText(value, separator);
    const std::size_t point = typed.find_first_of(".,");
    const std::size_t digitsEnd = typed.find_first_of("Ee", point == std::string::npos ? 0 : point);
    const bool exponent = digitsEnd != std::string::npos;
    const std::size_t shownDecimals =
        point == std::string::npos ? 0 : (exponent ? digitsEnd : typed.size()) - point - 1;
    // A text with an exponent was typed so, or is beyond any field's bounds.
    if (exponent || shownDecimals <= static_cast<std::size_t>(decimals) + 2) {
        return typed;
    }
    return TrimmedFixed(value, decimals, separator);
}

std::string TrimmedFixed(double value, int decimals, calc::DecimalSeparator separator)
{
    std::string text = Fixed(value, decimals, separator);
    if (text.find_first_of(".,") != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.' || text.back() == ',') {
            text.pop_back();
        }
    }
    return text;
}

}  // namespace portcalc::plan
