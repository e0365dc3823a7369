// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "calculate.h"
#include "errors.h"
#include "fake_calculation_view.h"
#include "hostile_entries.h"
#include "math_error_recorder.h"

using namespace portcalc::calc;
using namespace portcalc::test;

namespace {

// Runs the calculation once per hostile entry, typed as the first of four fields, and checks for
// the outcome its table row names: a result, a warning or an exception's text. Whatever the
// outcome, no math error may be recorded.
TEST(HostileEntries, CalculateCommandAnswersEachClearly)
{
    for (const HostileEntry& entry : HostileEntries()) {
        SCOPED_TRACE(entry.name);
        FakeCalculationView view;
        // The comma in "1,2" matches the decimal separator passed to RunCalculation.
        view.entries = {entry.text, "110", "190", "1,2"};
        MathErrorRecorder reports;
        // Stays empty unless an exception is caught, so comparing it with "" shows that none was.
        std::string shown;
        try {
            RunCalculation(view, kGermanDegrees, U',');
        } catch (const Exception& e) {
            shown = ExceptionDisplayText(e.Message());
        }
        switch (entry.outcome) {
        case HostileEntry::Result:
            EXPECT_EQ(view.result, entry.result);
            EXPECT_EQ(shown, "");
            break;
        case HostileEntry::Warning:
            EXPECT_EQ(view.warnings.size(), 1U);
            // The view's result must still hold its starting text, so a warning leaves the earlier
            // answer standing.
            EXPECT_EQ(view.result, "previous");
            break;
        case HostileEntry::Rejected:
        case HostileEntry::Overflow:
            EXPECT_EQ(shown, entry.MessageText());
            EXPECT_EQ(view.result, "previous");
            break;
        }
        EXPECT_TRUE(reports.texts.empty());
        EXPECT_EQ(view.entries[0], entry.text);  // nothing typed is altered
    }
}

}  // namespace
