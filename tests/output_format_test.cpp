// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "output_format.h"

using portcalc::cli::Fixed;

namespace {

// printf's fixed notation, but for a zero: "-0.000" (from −0 or a small
// negative) is no figure below zero, and people are shown "0.000".
std::string Printf(double value, int decimals)
{
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) {
        text.erase(0, 1);
    }
    return text;
}

// Fixed notation must be printf's, digit for digit, ties and signs included.
TEST(Fixed, AgreesWithPrintf)
{
    const double special[] = {0.0,   -0.0,  0.125, 0.375,  2.675, -2.675, 1e-300, -1e-300, 0.5, 1.5, 2.5,
                              1e15,  1e20,  123456789.125, 9e17, 0.0049999999999999999, 28.506050962356394,
                              -0.001, 999.9995, 1e-5};
    for (double v : special) {
        for (int d = 0; d <= 9; ++d) {
            EXPECT_EQ(Fixed(v, d, U'.'), Printf(v, d)) << v << " with " << d;
        }
    }
    std::mt19937_64 random(20261216);
    std::uniform_real_distribution<double> linear(-1000, 1000);
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (int i = 0; i < 100000; ++i) {
        const double v = i % 2 == 0 ? linear(random) : std::ldexp(linear(random), exponent(random));
        const int d = i % 10;
        ASSERT_EQ(Fixed(v, d, U'.'), Printf(v, d)) << v << " with " << d;
    }
    EXPECT_EQ(Fixed(-2.5, 2, U','), "-2,50");
    EXPECT_EQ(Fixed(-0.0, 3, U'.'), "0.000");
    EXPECT_EQ(Fixed(-0.0004, 3, U','), "0,000");
    EXPECT_EQ(Fixed(-0.0005001, 3, U'.'), "-0.001");
}

// Written as it goes: the rows after those held back to settle the widths
// keep the same columns, and no cell is wider than a column may be.
TEST(TextTable, StreamsAlignedRowsAndCutsFloods)
{
    using portcalc::cli::TextTable;
    std::ostringstream out;
    {
        TextTable table(out, {"Name", "Value"}, 1);
        for (int i = 0; i < 2500; ++i) {
            table.Row({i == 3 ? std::string(500, 'n') : "row" + std::to_string(i), std::to_string(i)});
        }
        table.Finish();
    }
    std::istringstream lines(out.str());
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);) {
        rows.push_back(line);
    }
    ASSERT_EQ(rows.size(), 2501U);
    // The widest name is cut to 40 characters, its last one "…" (3 bytes).
    const std::string cut = std::string(39, 'n') + "…";
    EXPECT_EQ(rows[4], cut + "      3");
    EXPECT_EQ(rows[0], "Name" + std::string(36, ' ') + "  Value");
    // Held back or streamed, the same layout.
    EXPECT_EQ(rows[1000], "row999" + std::string(34, ' ') + "    999");
    EXPECT_EQ(rows[2500], "row2499" + std::string(33, ' ') + "   2499");
}

}  // namespace
