// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "terminal_text.h"

namespace {

TEST(TerminalSafe, EscapesWhatCouldSteerATerminalAndNothingElse)
{
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"'54,5' ist kein gültiger Gleitkommawert.", "'54,5' ist kein gültiger Gleitkommawert."},
        {"tab\tstays", "tab\tstays"},
        {"\x1b[2J\r\n\b", "\\x1b[2J\\x0d\\x0a\\x08"},
        {"del\x7f", "del\\x7f"},
        {"\u0085\u009b", "\\u0085\\u009b"},
        {"\u202e\u2066\u2069\u200f\u061c", "\\u202e\\u2066\\u2069\\u200f\\u061c"},
        {"\xff\xc3", "\\xff\\xc3"},          // no UTF-8
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},  // an encoded surrogate
        {"\u00a0\u2212\U0001F600", "\u00a0\u2212\U0001F600"},
        {std::string("nul\0x", 5), "nul\\x00x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(portcalc::cli::TerminalSafe(c.text), c.shown) << c.shown;
    }
}

}  // namespace
