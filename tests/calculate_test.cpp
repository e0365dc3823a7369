// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "calculate.h"
#include "errors.h"
#include "expect_throw_msg.h"
#include "fake_calculation_view.h"
#include "math_error_recorder.h"
#include "with_separator.h"

using namespace portcalc::calc;
using namespace portcalc::test;
using enum EntryField;

namespace {

// Checks RunCalculation against a fake view: a test fills the entries, runs the calculation for
// one window state and one decimal separator, then looks at the result text, the warnings and the
// math reports left behind. The table rows carry worked results and run once with a comma and once
// with a point. The separate tests hold the rules around the arithmetic: a missing entry warns,
// the first unreadable entry throws and an arithmetic fault throws, and in these cases the result
// keeps the text it had.
struct CalcCase {
    const char* name;
    WindowState state;
    bool squishIncluded;
    const char *hub, *pleul, *steuer, *squish;  // ',' stands for the separator
    const char* expectedResult;
    const char* expectedReport;  // nullptr when none
};

const CalcCase kResults[] = {
    {"Timing190NoSquish", kGermanDegrees, false, "54,5", "110", "190", "", "28,2772663696821", nullptr},
    {"Timing190Squish", kGermanDegrees, true, "54,5", "110", "190", "1,2", "29,4772663696821", nullptr},
    {"Timing190SquishEnglish", kEnglishDegrees, true, "54,5", "110", "190", "1,2", "29,4772663696821", nullptr},
    {"EdgeGermanSquish", kGermanMm, true, "32,4", "87,4", "31,94", "0,92", "52,5677354181679", nullptr},
    {"EdgeEnglishSquishScaledByInch", kEnglishMm, true, "32,4", "87,4", "31,94", "0,92", "52,5677354181677", nullptr},
    {"EdgeGermanNoSquish", kGermanMm, false, "32,4", "87,4", "31,94", "", "30,2859909458797", nullptr},
    {"EdgeEnglishNoSquishNotScaled", kEnglishMm, false, "32,4", "87,4", "31,94", "", "30,2859909458797", nullptr},
    {"EdgeBeyondStroke", kGermanMm, false, "54,5", "110", "60", "", "NAN", "acos: DOMAIN error"},
    {"ConrodTooShort", kGermanDegrees, false, "54,5", "20", "180", "", "NAN", "sqrt: DOMAIN error"},
    {"BlanksAroundNumbers", kGermanDegrees, false, " 54,5 ", "110 ", " 190", "", "28,2772663696821", nullptr},
};

// GoogleTest finds this overload by the argument's type and prints the row's name in a failure
// instead of its raw bytes.
void PrintTo(const CalcCase& c, std::ostream* os) { *os << c.name; }

class CalculationResults : public ::testing::TestWithParam<std::tuple<CalcCase, DecimalSeparator>> {};

TEST_P(CalculationResults, ShowsTheDisplayText)
{
    const auto& [c, sep] = GetParam();
    FakeCalculationView view;
    view.squishIncluded = c.squishIncluded;
    view.Entry(Hub) = WithSeparator(c.hub, sep);
    view.Entry(Pleul) = WithSeparator(c.pleul, sep);
    view.Entry(Steuer) = WithSeparator(c.steuer, sep);
    view.Entry(Squish) = WithSeparator(c.squish, sep);
    // Created before the run, so that reports made during the calculation are in texts when the
    // checks below read them.
    MathErrorRecorder reports;

    RunCalculation(view, c.state, sep);

    EXPECT_EQ(view.result, WithSeparator(c.expectedResult, sep));
    EXPECT_TRUE(view.warnings.empty());
    if (c.expectedReport != nullptr) {
        EXPECT_EQ(reports.texts, std::vector<std::string>{c.expectedReport});
    } else {
        EXPECT_TRUE(reports.texts.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Worked, CalculationResults,
                         ::testing::Combine(::testing::ValuesIn(kResults), ::testing::Values(U',', U'.')),
                         [](const auto& row) {
                             // Test names must be unique and may hold only letters, digits and
                             // underscores, so the separator is spelled out as a word.
                             return std::string(std::get<0>(row.param).name) +
                                    (std::get<1>(row.param) == U',' ? "_Comma" : "_Point");
                         });

TEST(Calculation, WithoutSquishTheSquishEntryIsClearedFirst)
{
    FakeCalculationView view;
    view.squishIncluded = false;
    view.entries = {"54,5", "110", "190", "9,9"};
    RunCalculation(view, kGermanDegrees, U',');
    EXPECT_EQ(view.Entry(Squish), "");
    EXPECT_EQ(view.result, "28,2772663696821");

    // Cleared also when the warning follows, and when a conversion fails.
    view.entries = {"", "110", "190", "9,9"};
    // The view is the same as in the first run, which gave no warning, so a count of one below
    // means that this run gave it.
    RunCalculation(view, kGermanDegrees, U',');
    EXPECT_EQ(view.Entry(Squish), "");
    EXPECT_EQ(view.warnings.size(), 1U);

    view.entries = {"abc", "110", "190", "9,9"};
    EXPECT_THROW(RunCalculation(view, kGermanMm, U','), EConvertError);
    EXPECT_EQ(view.Entry(Squish), "");
}

TEST(Calculation, MissingEntryGivesTheWarningOfTheLanguage)
{
    const struct {
        bool squishIncluded;
        std::array<std::string, 4> entries;
    } missing[] = {
        {true, {"", "", "", ""}},
        {true, {"54,5", "110", "190", ""}},  // "Ja" requires the squish clearance
        {true, {"54,5", "", "190", "1,2"}},
        {false, {"54,5", "110", "", "1,2"}},
        {false, {"", "110", "190", ""}},
    };
    for (WindowState state : {kGermanDegrees, kGermanMm, kEnglishDegrees, kEnglishMm}) {
        for (const auto& m : missing) {
            FakeCalculationView view;
            view.squishIncluded = m.squishIncluded;
            view.entries = m.entries;
            RunCalculation(view, state, U',');
            ASSERT_EQ(view.warnings.size(), 1U);
            EXPECT_EQ(view.warnings[0].caption, state.language == Language::German ? "ACHTUNG" : "ATTENTION");
            EXPECT_EQ(view.result, "previous");
        }
    }
    EXPECT_EQ(MissingEntryWarning(Language::German).text,
              "Bitte darauf achten das die nötigen Eingabefelder sowie die Option zum einbeziehen der "
              "Quetschspalte in die Berechnung korrekt gewählt/ausgefüllt sind");
    EXPECT_EQ(MissingEntryWarning(Language::English).text,
              "Please obay that all inputfields and the option for the calculation with squish are "
              "correctly filled out/choosed");
}

TEST(Calculation, TheFirstBadTextInConversionOrderIsReported)
{
    // Rows with two bad texts show the order: 'xyz' is named before 'q', and '19O' before 'w'. The
    // squish row relies on the fake view including squish by default, since an excluded entry
    // would be cleared before it is read.
    const struct {
        std::array<std::string, 4> entries;
        const char* named;
    } cases[] = {
        {{"abc", "xyz", "190", "1,2"}, "'abc' ist kein gültiger Gleitkommawert"},
        {{"54,5", "xyz", "q", "1,2"}, "'xyz' ist kein gültiger Gleitkommawert"},
        {{"54,5", "110", "19O", "w"}, "'19O' ist kein gültiger Gleitkommawert"},
        {{"54,5", "110", "190", "1.2"}, "'1.2' ist kein gültiger Gleitkommawert"},
        {{"   ", "110", "190", "1,2"}, "'   ' ist kein gültiger Gleitkommawert"},
    };
    for (const auto& c : cases) {
        FakeCalculationView view;
        view.entries = c.entries;
        EXPECT_THROW_MSG(RunCalculation(view, kGermanDegrees, U','), EConvertError, c.named);
        EXPECT_EQ(view.result, "previous");
    }
}

TEST(Calculation, FaultsEndTheCommandWithTheResultUnchanged)
{
    MathErrorRecorder reports;
    FakeCalculationView view;
    view.squishIncluded = false;
    // With stroke and edge both 0 the cosine's fraction is 0 / 0, an invalid operation. An edge of
    // 5 makes its numerator nonzero over the same 0, a division by zero. 1E400 is beyond a double.
    view.entries = {"0", "110", "0", ""};
    EXPECT_THROW(RunCalculation(view, kGermanMm, U','), EInvalidOp);
    view.Entry(Steuer) = "5";
    EXPECT_THROW(RunCalculation(view, kGermanMm, U','), EZeroDivide);
    view.Entry(Hub) = "1E400";
    EXPECT_THROW(RunCalculation(view, kGermanMm, U','), EOverflow);
    EXPECT_EQ(view.result, "previous");
    EXPECT_TRUE(reports.texts.empty());

    view.entries = {"54,5", "110", "26", ""};
    // The same view then gives a proper result, so the earlier faults leave nothing behind that
    // spoils a later run.
    RunCalculation(view, kGermanMm, U',');
    EXPECT_EQ(view.result, "199,353079947631");
}

TEST(Calculation, InchScalingThatOverflowsIsAFault)
{
    FakeCalculationView view;
    // 1E308 still fits a double, whose limit is about 1.8E308, so the fault comes from the
    // arithmetic after the conversion.
    view.entries = {"1E308", "110", "26", "1"};
    EXPECT_THROW(RunCalculation(view, kEnglishMm, U','), EOverflow);
    EXPECT_EQ(view.result, "previous");
}

}  // namespace
