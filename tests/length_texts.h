// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whether a text said in inches says the same as one said in millimetres:
// line for line and number for number, where the millimetre text puts "mm"
// beside a number ("by 0.487 mm", "Width mm 14.00 → 15.00", "54.5 → 55 mm")
// the inch text holds that length over 25.4 (the inch's definition), to the
// decimals it shows, and every other number is the same in both.

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstddef>
#include <regex>
#include <string>
#include <vector>

namespace portcalc::test {

inline constexpr double kMmPerInch = 25.4;  // exact, by definition
inline const std::string kArrow = "\u2192";

struct Number {
    double value;
    int decimals;
    std::size_t begin, end;
};

inline std::vector<Number> NumbersIn(const std::string& text)
{
    static const std::regex number(R"(-?\d+(\.\d+)?)");
    std::vector<Number> numbers;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it) {
        // A digit of a name ("D1", "Transfer A2") is no number.
        if (it->position() > 0 && std::isalpha(static_cast<unsigned char>(text[static_cast<std::size_t>(it->position()) - 1]))) {
            continue;
        }
        const std::string digits = it->str();
        const std::size_t point = digits.find('.');
        const int decimals = point == std::string::npos ? 0 : static_cast<int>(digits.size() - point - 1);
        const auto begin = static_cast<std::size_t>(it->position());
        numbers.push_back({std::stod(digits), decimals, begin, begin + digits.size()});
    }
    return numbers;
}

inline std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// "mm" as a word of its own: not the start of "mm²" or "mm/s".
inline bool IsMmWord(const std::string& text, std::size_t at)
{
    if (text.compare(at, 2, "mm") != 0) {
        return false;
    }
    const std::size_t after = at + 2;
    return after == text.size() || text[after] == ' ' || text[after] == ',' || text[after] == ')' ||
           text[after] == ':' || text[after] == ';';
}

// Which numbers of a millimetre text are lengths: those with "mm" right
// after or right before them, and both ends of "a → b" where either is.
inline std::vector<bool> LengthsIn(const std::string& text, const std::vector<Number>& numbers)
{
    std::vector<bool> length(numbers.size(), false);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::size_t next = i + 1 < numbers.size() ? numbers[i + 1].begin : text.size();
        const std::string after = text.substr(numbers[i].end, next - numbers[i].end);
        const std::size_t afterStart = after.find_first_not_of(' ');
        if (afterStart != std::string::npos && IsMmWord(after, afterStart)) {
            length[i] = true;
        }
        const std::size_t previous = i > 0 ? numbers[i - 1].end : 0;
        const std::string before = Trimmed(text.substr(previous, numbers[i].begin - previous));
        const auto endsWith = [&before](const std::string& tail) {
            return before.size() >= tail.size() && before.compare(before.size() - tail.size(), tail.size(), tail) == 0;
        };
        if (endsWith("mm") && (before.size() == 2 || before[before.size() - 3] == ' ')) {
            length[i] = true;
        }
        // The port map's own notation, its unit said in its caption: ↓ an
        // edge below the top face, ↔ a width, "at +12.3" a place along the
        // wall, "crown at BDC 55.90" the depth scale. A number with a unit
        // of its own ("12000 rpm", "97.5°") is never a length.
        bool ownUnit = false;
        for (const char* unit : {"°", "rpm", "cm³", "s/m", "ms", "m/s", "mJ", "K", "%", ": 1"}) {
            ownUnit = ownUnit || Trimmed(after).rfind(unit, 0) == 0;
        }
        for (const char* marker : {"↓", "↔", "at +", "at", "BDC", "TDC", "opening"}) {
            if (!ownUnit && endsWith(marker)) {
                length[i] = true;
            }
        }
    }
    // Spread along arrows, both ways; and back along a list whose last
    // number carries the unit ("radii 228.5 and 56.7 mm", "R 228.5, r 56.7 mm").
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i + 1 < numbers.size(); ++i) {
            const std::string between = Trimmed(text.substr(numbers[i].end, numbers[i + 1].begin - numbers[i].end));
            if (between == kArrow && (length[i] || length[i + 1])) {
                length[i] = length[i + 1] = true;
            }
            // "and", "to", or a comma and at most a short name: ", r", ", D2".
            const bool listed = between == "and" || between == "to" ||
                                (between.rfind(",", 0) == 0 && Trimmed(between.substr(1)).size() <= 2);
            if (listed && length[i + 1]) {
                length[i] = true;
            }
        }
    }
    return length;
}

// The check itself, for one pair of texts; returns how many lengths it held
// against each other, so that a caller can ask that some were. With
// `allLengths`, every number is a length (a cell under "Edge mm").
inline int ExpectSameInInches(const std::string& mm, const std::string& in, bool allLengths = false)
{
    const std::vector<Number> a = NumbersIn(mm);
    const std::vector<Number> b = NumbersIn(in);
    EXPECT_EQ(a.size(), b.size()) << mm << "\n" << in;
    if (a.size() != b.size()) {
        return 0;
    }
    const std::vector<bool> length = allLengths ? std::vector<bool>(a.size(), true) : LengthsIn(mm, a);
    int lengths = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (length[i]) {
            ++lengths;
            const double tolerance =
                0.5 * std::pow(10.0, -a[i].decimals) + 0.5 * std::pow(10.0, -b[i].decimals) * kMmPerInch + 1e-9;
            EXPECT_NEAR(b[i].value * kMmPerInch, a[i].value, tolerance) << "number " << i + 1 << " of\n"
                                                                         << mm << "\n" << in;
        } else {
            EXPECT_EQ(b[i].value, a[i].value) << "number " << i + 1 << " of\n" << mm << "\n" << in;
        }
    }
    EXPECT_EQ(in.find(" mm "), std::string::npos) << in;
    return lengths;
}

}  // namespace portcalc::test
