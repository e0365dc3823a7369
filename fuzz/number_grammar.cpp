// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "number_grammar.h"

#include <cctype>

namespace portcalc::fuzz {
namespace {

std::string_view TakeWhile(std::string_view& rest, bool (*predicate)(char))
{
    std::size_t n = 0;
    while (n < rest.size() && predicate(rest[n])) {
        ++n;
    }
    std::string_view taken = rest.substr(0, n);
    rest.remove_prefix(n);
    return taken;
}

bool IsBlank(char c) { return c == ' '; }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<ExpectedNumber> ReadByGrammar(std::string_view text, std::string_view separator)
{
    std::string_view rest = text;
    ExpectedNumber n;
    TakeWhile(rest, IsBlank);
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
        n.negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    const std::string_view integer = TakeWhile(rest, IsAsciiDigit);
    bool hasSeparator = false;
    std::string_view fraction;
    if (rest.substr(0, separator.size()) == separator) {
        hasSeparator = true;
        rest.remove_prefix(separator.size());
        fraction = TakeWhile(rest, IsAsciiDigit);
    }
    if (integer.empty() && !hasSeparator) {
        return std::nullopt;
    }
    std::int64_t exponent = 0;
    if (!rest.empty() && (rest.front() == 'e' || rest.front() == 'E')) {
        rest.remove_prefix(1);
        bool negative = false;
        if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
            negative = rest.front() == '-';
            rest.remove_prefix(1);
        }
        const std::string_view digits = TakeWhile(rest, IsAsciiDigit);
        // Every digit but the last must leave the exponent below 500, or the
        // reading stops early and digits are left over.
        for (std::size_t i = 0; i < digits.size(); ++i) {
            if (i > 0 && exponent >= 500) {
                return std::nullopt;
            }
            exponent = exponent * 10 + (digits[i] - '0');
        }
        if (negative) {
            exponent = -exponent;
        }
    }
    TakeWhile(rest, IsBlank);
    if (!rest.empty()) {
        return std::nullopt;
    }
    n.digits.append(integer).append(fraction);
    n.scale = exponent - static_cast<std::int64_t>(fraction.size());
    return n;
}

}  // namespace portcalc::fuzz
