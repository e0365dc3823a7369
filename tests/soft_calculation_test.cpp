// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The calculate command on the software extended type against the same
// steps on the x87 unit: random strokes, rods, timings, edges and squish
// values typed as tuners type them (and wildly), both languages and
// directions, both squish options and separators, and the hostile entries.
// The displayed text, the warning, the error and its text and every math
// error report must be equal. PORTCALC_SWEEP_CASES sets how many (a long run).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <typeinfo>
#include <vector>

#include "calculate_steps.h"
#include "errors.h"
#include "fake_calculation_view.h"
#include "hostile_entries.h"
#include "math_error_recorder.h"
#include "soft_arithmetic.h"
#include "sweep_entries.h"
#include "x87_arithmetic.h"

namespace {

using namespace portcalc::calc;
using portcalc::test::FakeCalculationView;
using portcalc::test::EntryMaker;
using portcalc::test::MathErrorRecorder;

struct Outcome {
    std::string result;
    std::string squishEntry;
    std::vector<std::string> warnings;
    std::string error;  // the error's class and its text
    std::vector<std::string> reports;

    bool operator==(const Outcome&) const = default;
};

template <typename A>
Outcome Calculate(const FakeCalculationView& start, WindowState state, DecimalSeparator separator)
{
    FakeCalculationView view = start;
    Outcome out;
    {
        MathErrorRecorder recorder;
        try {
            calculate_steps::RunCalculationIn<A>(view, state, separator);
        } catch (const Exception& e) {
            out.error = std::string(typeid(e).name()) + ": " + e.Message();
        }
        out.reports = recorder.texts;
    }
    out.result = view.result.value_or("");
    out.squishEntry = view.Entry(EntryField::Squish);
    for (const Warning& w : view.warnings) {
        out.warnings.push_back(w.caption + ": " + w.text);
    }
    return out;
}

std::size_t CasesFromEnvironment()
{
    const char* text = std::getenv("PORTCALC_SWEEP_CASES");
    return text != nullptr ? std::strtoull(text, nullptr, 10) : PORTCALC_DEFAULT_SWEEP_CASES;
}

class SoftAgainstX87 : public ::testing::Test {
protected:
    void SetUp() override { X87Arithmetic::Initialize(); }

    void ExpectSame(const FakeCalculationView& view, WindowState state, DecimalSeparator separator)
    {
        const Outcome soft = Calculate<SoftArithmetic>(view, state, separator);
        const Outcome x87 = Calculate<X87Arithmetic>(view, state, separator);
        ++cases_;
        if (!soft.error.empty()) {
            ++errors_;
        } else if (!soft.warnings.empty()) {
            ++warnings_;
        } else {
            ++results_;
        }
        reports_ += soft.reports.size();
        if (soft != x87) {
            ++differences_;
            ADD_FAILURE() << "differs for entries '" << view.entries[0] << "' '" << view.entries[1] << "' '"
                          << view.entries[2] << "' '" << view.entries[3] << "': software '" << soft.result << "' "
                          << soft.error << ", x87 '" << x87.result << "' " << x87.error;
        }
    }

    void PrintCounts() const
    {
        std::printf("%zu calculations: %zu results, %zu errors, %zu warnings, %zu math error reports; "
                    "%zu differ\n",
                    cases_, results_, errors_, warnings_, reports_, differences_);
    }

    std::size_t cases_ = 0;
    std::size_t results_ = 0;
    std::size_t errors_ = 0;
    std::size_t warnings_ = 0;
    std::size_t reports_ = 0;
    std::size_t differences_ = 0;
};

TEST_F(SoftAgainstX87, RandomEntriesInEveryWindowState)
{
    const std::size_t cases = CasesFromEnvironment();
    EntryMaker make(20261216);
    const WindowState states[] = {portcalc::test::kGermanDegrees, portcalc::test::kGermanMm,
                                  portcalc::test::kEnglishDegrees, portcalc::test::kEnglishMm};
    for (std::size_t i = 0; i < cases && differences_ < 20; ++i) {
        const WindowState state = states[i % 4];
        const char separator = (i / 4) % 2 == 0 ? ',' : '.';
        FakeCalculationView view;
        view.squishIncluded = (i / 8) % 4 != 0;
        view.Entry(EntryField::Hub) = make.Number(10, 150, separator);
        view.Entry(EntryField::Pleul) = make.Number(50, 300, separator);
        view.Entry(EntryField::Steuer) = state.direction == Direction::DegreesToMm
                                             ? make.Number(60, 300, separator)
                                             : make.Number(0, 80, separator);
        view.Entry(EntryField::Squish) = make.Number(0, 3, separator);
        ExpectSame(view, state, static_cast<DecimalSeparator>(separator));
    }
    PrintCounts();
    EXPECT_EQ(cases_, cases);
    // The sweep reaches every kind of outcome, or it proves less than it says.
    EXPECT_GT(results_, cases / 2);
    EXPECT_GT(errors_, 0U);
    EXPECT_GT(reports_, 0U);
}

TEST_F(SoftAgainstX87, HostileEntriesInEveryField)
{
    const WindowState states[] = {portcalc::test::kGermanDegrees, portcalc::test::kGermanMm,
                                  portcalc::test::kEnglishDegrees, portcalc::test::kEnglishMm};
    for (const portcalc::test::HostileEntry& hostile : portcalc::test::HostileEntries()) {
        for (int field = 0; field < 4; ++field) {
            for (const WindowState state : states) {
                FakeCalculationView view;
                view.entries = {"54,5", "110", state.direction == Direction::DegreesToMm ? "190" : "26", "1,2"};
                view.entries[static_cast<std::size_t>(field)] = hostile.text;
                ExpectSame(view, state, U',');
            }
        }
    }
    PrintCounts();
    EXPECT_GT(errors_, 0U);
    EXPECT_GT(results_, 0U);
    EXPECT_GT(warnings_, 0U);
}

}  // namespace
