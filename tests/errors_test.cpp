// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "errors.h"
#include "number_text.h"

using namespace portcalc::calc;

namespace {

TEST(ExceptionDisplay, ClosingPeriodRule)
{
    const struct {
        const char* message;
        const char* shown;
    } cases[] = {
        {"Gleitkommaüberlauf", "Gleitkommaüberlauf."},
        {"Wert 12", "Wert 12."},
        {"Frage?", "Frage?."},
        {"Doppelpunkt:", "Doppelpunkt:."},
        {"", ""},
        {"Ende.", "Ende."},
        {"Ausruf!", "Ausruf!"},
        {"Blank ", "Blank "},
        {"Bindestrich-", "Bindestrich-"},
        {"Komma,", "Komma,"},
        {"'x' ist kein gültiger Gleitkommawert", "'x' ist kein gültiger Gleitkommawert."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExceptionDisplayText(c.message), c.shown) << c.message;
    }
}

// A right-to-left override typed after a number must not reverse the rest of
// the message; the typed text itself stays as it was.
TEST(ExceptionDisplay, TypedTextIsIsolatedInTheWindowsText)
{
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"abc", "'\u2068abc\u2069' ist kein gültiger Gleitkommawert."},
        {"54.5\u202E", "'\u206854.5\u202E\u2069' ist kein gültiger Gleitkommawert."},
        {"", "'\u2068\u2069' ist kein gültiger Gleitkommawert."},
    };
    for (const auto& c : cases) {
        try {
            TextToNumber(c.typed, U',');
            ADD_FAILURE() << c.typed;
        } catch (const EConvertError& e) {
            EXPECT_EQ(IsolatedDisplayText(e), c.shown);
            // The message itself, which the command line shows, has no isolates.
            EXPECT_EQ(ExceptionDisplayText(e.Message()), std::string("'") + c.typed + "' ist kein gültiger Gleitkommawert.");
        }
    }
    // Messages that quote nothing are shown as they are.
    EXPECT_EQ(IsolatedDisplayText(EOverflow()), "Gleitkommaüberlauf.");
    EXPECT_EQ(IsolatedDisplayText(Exception("")), "");
}

// The period follows the message's own last character, also when the quoted
// text ends the message.
TEST(ExceptionDisplay, PeriodRuleLooksAtTheMessageNotTheIsolates)
{
    EXPECT_EQ(IsolatedDisplayText(Exception("Wert: ", "x", "")), "Wert: \u2068x\u2069.");
    EXPECT_EQ(IsolatedDisplayText(Exception("Wert ", "x-", "")), "Wert \u2068x-\u2069");
}

}  // namespace
