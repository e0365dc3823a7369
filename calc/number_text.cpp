// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

#include "errors.h"
#include "extended_encoding.h"
#include "float_chars.h"
#include "decimal_value.h"
#include "geometry_steps.h"
#include "soft_arithmetic.h"

namespace portcalc::calc {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void Reject(std::string_view text)
{
    throw EConvertError("'", text, "' ist kein gültiger Gleitkommawert");
}

// Beyond this many significant digits the digits alone exceed the extended
// range, and the text is rejected however far the separator moves them.
constexpr std::size_t kMaxSignificantDigits = 4933;

bool IsInfinite(Extended v) { return encoding::IsInfiniteOrNaN(v); }

struct ScannedNumber {
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    int exponent = 0;
};

// Steps over the grammar; returns false when the text is no number.
bool Scan(std::string_view text, std::string_view separator, ScannedNumber& out)
{
    std::size_t pos = 0;
    const std::size_t end = text.size();
    auto skipBlanks = [&] {
        while (pos < end && text[pos] == ' ') {
            ++pos;
        }
    };
    auto readDigits = [&] {
        const std::size_t first = pos;
        while (pos < end && IsDigit(text[pos])) {
            ++pos;
        }
        return text.substr(first, pos - first);
    };

    skipBlanks();
    if (pos < end && (text[pos] == '+' || text[pos] == '-')) {
        out.negative = text[pos] == '-';
        ++pos;
    }
    const std::size_t start = pos;
    out.integerDigits = readDigits();
    if (text.substr(pos).starts_with(separator)) {
        pos += separator.size();
        out.fractionDigits = readDigits();
    }
    if (pos == start) {
        return false;
    }
    if (pos < end && (text[pos] == 'E' || text[pos] == 'e')) {
        ++pos;
        bool negativeExponent = false;
        if (pos < end && (text[pos] == '+' || text[pos] == '-')) {
            negativeExponent = text[pos] == '-';
            ++pos;
        }
        // Reading stops once the exponent reaches 500, so any longer exponent
        // leaves digits over and is rejected below.
        int exponent = 0;
        while (pos < end && IsDigit(text[pos]) && exponent < 500) {
            exponent = exponent * 10 + (text[pos] - '0');
            ++pos;
        }
        out.exponent = negativeExponent ? -exponent : exponent;
    }
    skipBlanks();
    return pos == end;
}

// Correctly rounded value of the digits times 10^scale, or infinity when it
// exceeds the extended range.
Extended ValueOf(std::string_view integerDigits, std::string_view fractionDigits, std::int64_t scale)
{
    // Zeros closing the fraction change no value: "1.000…" is 1 however many
    // there are, and they do not count towards the digits' range.
    const std::size_t lastDigit = fractionDigits.find_last_not_of('0');
    const std::size_t kept = lastDigit == std::string_view::npos ? 0 : lastDigit + 1;
    scale += static_cast<std::int64_t>(fractionDigits.size() - kept);
    fractionDigits = fractionDigits.substr(0, kept);
    integerDigits.remove_prefix(std::min(integerDigits.find_first_not_of('0'), integerDigits.size()));
    const std::size_t fractionSignificant =
        integerDigits.empty() ? fractionDigits.size() - std::min(fractionDigits.find_first_not_of('0'), fractionDigits.size())
                              : fractionDigits.size();
    const std::size_t significant = integerDigits.size() + fractionSignificant;
    if (significant > kMaxSignificantDigits ||
        (significant == kMaxSignificantDigits && IsInfinite(DecimalValue(integerDigits, fractionDigits, 0)))) {
        return encoding::kPositiveInfinity;
    }
    return DecimalValue(integerDigits, fractionDigits, scale);
}

// |x| as 0.D x 10^decimalExponent: the digit string D, first as 18 digits,
// then rounded and trimmed to what is shown.
struct SignificantDigits {
    std::array<char, 18> digits{};
    std::size_t length = 18;
    int decimalExponent = 0;

    std::string_view D() const { return {digits.data(), length}; }
};

// The 18 leading significant digits, rounded to nearest.
SignificantDigits EighteenDigits(double magnitude)
{
    // d.ddddddddddddddddde±x
    std::array<char, 40> buffer{};
    const auto written =
        DoubleToChars(buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::scientific, 17);
    SignificantDigits out;
    out.digits[0] = buffer[0];
    for (std::size_t i = 1; i < out.digits.size(); ++i) {
        out.digits[i] = buffer[i + 1];  // skip the '.'
    }
    int exponent = 0;
    std::from_chars(buffer.data() + 20 + (buffer[20] == '+' ? 1 : 0), written.ptr, exponent);
    out.decimalExponent = exponent + 1;
    return out;
}

// Fifteen digits, rounded half up on the 18-digit intermediate (not half to
// even, and not from the exact binary value): a carry through fifteen 9s
// leaves the single digit 1 one decade higher.
void RoundHalfUpToFifteen(SignificantDigits& d)
{
    d.length = 15;
    if (d.digits[15] < '5') {
        return;
    }
    std::size_t i = 15;
    while (i > 0 && d.digits[i - 1] == '9') {
        --i;
    }
    if (i == 0) {
        d.digits[0] = '1';
        d.length = 1;
        ++d.decimalExponent;
    } else {
        ++d.digits[i - 1];
        d.length = i;
    }
}

void DropTrailingZeros(SignificantDigits& d)
{
    while (d.length > 1 && d.digits[d.length - 1] == '0') {
        --d.length;
    }
}

// Plain notation from 0.0001 up to below 10^15, exponent form elsewhere, with
// an unpadded exponent and no plus sign.
std::string Layout(bool negative, const SignificantDigits& digits, std::string_view separator)
{
    const std::string_view D = digits.D();
    const int n = digits.decimalExponent;
    std::string text;
    if (negative) {
        text.push_back('-');
    }
    if (n > 15 || n < -3) {
        text.push_back(D[0]);
        if (D.size() > 1) {
            text.append(separator).append(D.substr(1));
        }
        text.push_back('E');
        text.append(std::to_string(n - 1));
    } else if (n <= 0) {
        text.append("0").append(separator).append(static_cast<std::size_t>(-n), '0').append(D);
    } else {
        const auto integerLength = static_cast<std::size_t>(n);
        if (D.size() <= integerLength) {
            text.append(D).append(integerLength - D.size(), '0');
        } else {
            text.append(D.substr(0, integerLength)).append(separator).append(D.substr(integerLength));
        }
    }
    return text;
}

}  // namespace

std::string SeparatorText(DecimalSeparator separator)
{
    std::string out;
    const auto c = static_cast<std::uint32_t>(separator);
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return out;
}

std::size_t DecodeUtf8(std::string_view text, char32_t& c)
{
    if (text.empty()) {
        return 0;
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        c = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        minimum = 0x80;
        c = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        minimum = 0x800;
        c = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        minimum = 0x10000;
        c = lead & 0x07u;
    } else {
        return 0;
    }
    if (length > text.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[k]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        c = (c << 6) | (next & 0x3Fu);
    }
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return 0;
    }
    return length;
}

Extended TextToNumber(std::string_view text, DecimalSeparator separator)
{
    const std::string separatorText = SeparatorText(separator);
    ScannedNumber number;
    if (!Scan(text, separatorText, number)) {
        Reject(text);
    }
    const std::int64_t scale = number.exponent - static_cast<std::int64_t>(number.fractionDigits.size());
    Extended value = ValueOf(number.integerDigits, number.fractionDigits, scale);
    // Overflow is a rejection, never a fault.
    if (IsInfinite(value)) {
        Reject(text);
    }
    if (number.negative) {
        value.signExponent |= encoding::kSignBit;
    }
    return value;
}

double NarrowToDouble(Extended value)
{
    return NarrowEntered<SoftArithmetic>(value);
}

std::string NumberToText(double value, DecimalSeparator separator)
{
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-INF" : "INF";
    }
    if (value == 0.0) {
        return "0";
    }
    SignificantDigits digits = EighteenDigits(std::fabs(value));
    RoundHalfUpToFifteen(digits);
    DropTrailingZeros(digits);
    return Layout(value < 0, digits, SeparatorText(separator));
}

}  // namespace portcalc::calc
