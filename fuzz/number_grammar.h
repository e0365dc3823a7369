// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace portcalc::fuzz {

// An independent reading of the entry grammar, written apart from the
// program's parser so the fuzzers can hold one against the other.
struct ExpectedNumber {
    bool negative = false;
    std::string digits;  // integer and fraction digits, in order
    std::int64_t scale = 0;  // the value is digits x 10^scale
};

// nullopt when the grammar rejects the text (leaving out the range check).
std::optional<ExpectedNumber> ReadByGrammar(std::string_view text, std::string_view separator);

}  // namespace portcalc::fuzz
