// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "errors.h"
#include "expect_throw_msg.h"
#include "number_text.h"
#include "x87_arithmetic.h"
#include "with_separator.h"

using namespace portcalc::calc;
using portcalc::test::WithSeparator;

namespace {

// The value read, as the x87 unit holds it: the reference the tests state.
long double Read(std::string_view text, DecimalSeparator separator)
{
    return X87Arithmetic::FromExtended(TextToNumber(text, separator));
}

class Separators : public ::testing::TestWithParam<DecimalSeparator> {};

struct DisplayCase {
    double value;
    const char* text;  // with ',' standing for the separator
};

// Positional notation holds up to 15 digits before the separator and down to 0,0001; outside that
// the E form is used, without a plus sign or padding zeros. The form is chosen after rounding:
// 999999999999999.5 gains a sixteenth digit and so becomes 1E15.
const DisplayCase kDisplayCases[] = {
    {0.0, "0"},
    {-0.0, "0"},
    {1.0, "1"},
    {-2.5, "-2,5"},
    {1200.0, "1200"},
    {0.1, "0,1"},
    {0.1 + 0.2, "0,3"},
    {1.0 / 3.0, "0,333333333333333"},
    {2.0 / 3.0, "0,666666666666667"},
    {1.0 / 7.0, "0,142857142857143"},
    {57.29577951308232, "57,2957795130823"},
    {123456789012345.6, "123456789012346"},
    {999999999999999.0, "999999999999999"},
    // The 16th digit 5 rounds the 15th up even where it is even (not half to even).
    {100000000000000.5, "100000000000001"},
    {999999999999999.5, "1E15"},
    {1e15, "1E15"},
    {123456789012345678.0, "1,23456789012346E17"},
    {0.0001, "0,0001"},
    {0.000123, "0,000123"},
    {0.00001, "1E-5"},
    {0.000099999, "9,9999E-5"},
    {1.5e-7, "1,5E-7"},
    {1e100, "1E100"},
    {std::numeric_limits<double>::max(), "1,79769313486232E308"},
    {std::numeric_limits<double>::denorm_min(), "4,94065645841247E-324"},
    // 15 digits come from the 18-digit intermediate ...947500, not the exact ...9474995...
    {1.232438973829475e23, "1,23243897382948E23"},
    {-1e-300, "-1E-300"},
    {std::numeric_limits<double>::infinity(), "INF"},
    {-std::numeric_limits<double>::infinity(), "-INF"},
    {std::numeric_limits<double>::quiet_NaN(), "NAN"},
    {-std::numeric_limits<double>::quiet_NaN(), "NAN"},
};

TEST_P(Separators, NumberToTextWorkedExamples)
{
    const DecimalSeparator sep = GetParam();
    for (const DisplayCase& c : kDisplayCases) {
        EXPECT_EQ(NumberToText(c.value, sep), WithSeparator(c.text, sep)) << c.text;
    }
}

struct ParseCase {
    const char* text;  // with ',' standing for the separator
    long double value;
};

// Spaces around the number are dropped, a lone separator reads as zero, and an E with no digits
// after it counts as exponent 0. 1E-4999 lies below the smallest extended subnormal, about
// 3.6E-4951, and becomes zero without an error.
const ParseCase kAccepted[] = {
    {"12,5", 12.5L},       {" 12,5 ", 12.5L},  {"-0,75", -0.75L},      {"+3", 3.0L},
    {"007", 7.0L},         {",5", 0.5L},       {"5,", 5.0L},           {",", 0.0L},
    {"1,000", 1.0L},       {"1,5e+2", 150.0L}, {"12,5E1", 125.0L},     {" -12,5E-1 ", -1.25L},
    {"1E", 1.0L},          {"1E+", 1.0L},      {"1E-", 1.0L},          {"0E4999", 0.0L},
    {"54,5", 54.5L},       {"1E0500", 1e500L}, {"1E-4999", 0.0L},
};

TEST_P(Separators, TextToNumberAccepts)
{
    const DecimalSeparator sep = GetParam();
    for (const ParseCase& c : kAccepted) {
        EXPECT_EQ(Read(WithSeparator(c.text, sep), sep), c.value) << c.text;
    }
    // The sign survives even with no digit present; an equality check would accept +0 here as
    // well.
    EXPECT_TRUE(std::signbit(Read(WithSeparator("-,", sep), sep)));
    // The largest power of ten the extended format holds, its maximum being about 1.19E4932;
    // 1E4933 is among the rejected texts.
    EXPECT_GT(Read("1E4932", sep), 1e4931L);
}

// Only spaces may surround a number, so a leading tab is refused, as is a space after the sign.
// 1E4999 fails although 0E4999 is accepted: a zero stays in range whatever its exponent.
const char* const kRejected[] = {
    "",     "   ",     "-",         "+",      "E5",       "\t1",     "12,5 mm", "1 2",    "0x10",
    "1E4933", "1E4999", "1E5000",   "++1",    "1,,0",     "1E5E",    "- 1",     "inf",    "nan",
};

TEST_P(Separators, TextToNumberRejectsWithTheTextAsTyped)
{
    const DecimalSeparator sep = GetParam();
    for (const char* raw : kRejected) {
        // The message quotes the text after the separator has been put in and with its spaces
        // kept, so the expectation is built from the same string that is read.
        const std::string text = WithSeparator(raw, sep);
        EXPECT_THROW_MSG(Read(text, sep), EConvertError, "'" + text + "' ist kein gültiger Gleitkommawert");
    }
}

TEST_P(Separators, TheOtherSeparatorIsNeverAccepted)
{
    const DecimalSeparator sep = GetParam();
    // "1.000" under a comma must fail rather than read as a thousand or as 1; the second text
    // covers that grouping look.
    const std::string other = sep == U',' ? "." : ",";
    for (const std::string& text : {"12" + other + "5", "1" + other + "000"}) {
        EXPECT_THROW(Read(text, sep), EConvertError) << text;
    }
}

TEST_P(Separators, DisplayedTextReadsBackToTheSameText)
{
    const DecimalSeparator sep = GetParam();
    for (const DisplayCase& c : kDisplayCases) {
        // The largest double's text rounds up beyond the double range.
        if (!std::isfinite(c.value) || c.value == std::numeric_limits<double>::max()) {
            continue;
        }
        const std::string text = NumberToText(c.value, sep);
        // Goes through the double again, since that is what the display starts from: 0.1 + 0.2
        // shows "0,3", which reads back as another double but shows the same text.
        EXPECT_EQ(NumberToText(NarrowToDouble(TextToNumber(text, sep)), sep), text);
    }
}

INSTANTIATE_TEST_SUITE_P(CommaAndPoint, Separators, ::testing::Values(U',', U'.'),
                         [](const auto& row) { return row.param == U',' ? "Comma" : "Point"; });

TEST(TextToNumber, SignificantDigitsBeyondTheExtendedRangeAreRejected)
{
    // The value is just under 1, but its 4933 nines taken as a whole number come to nearly 1E4933,
    // above the extended maximum. The 4000 threes below stay within it, and leading zeros add
    // nothing.
    const std::string manyDigits = "0," + std::string(4933, '9');
    EXPECT_THROW(Read(manyDigits, U','), EConvertError);
    const std::string fourThousand = "0," + std::string(4000, '3');
    EXPECT_NEAR(static_cast<double>(Read(fourThousand, U',')), 1.0 / 3.0, 1e-16);
    const std::string leadingZeros = std::string(5000, '0') + "1";
    EXPECT_EQ(Read(leadingZeros, U','), 1.0L);
    // Zeros closing the fraction are no significant digits: a text equal to
    // 1 or to 54.5 reads so however long it is, as its short form does.
    EXPECT_EQ(Read("1," + std::string(100000, '0'), U','), Read("1,0000000000000000000", U','));
    EXPECT_EQ(Read("54,5" + std::string(5000, '0') + "E1", U','), 545.0L);
    EXPECT_EQ(Read("0," + std::string(100000, '0'), U','), 0.0L);
    // Digits that are not zeros still count.
    EXPECT_THROW(Read("1," + std::string(5000, '0') + "1", U','), EConvertError);
}

TEST(TextToNumber, ManyDigitsAreRoundedCorrectly)
{
    // Around 0.5 + 2^-65, the halfway point between two neighbouring extended values.
    EXPECT_EQ(Read("0,500000000000000000027105054312137610850186320021749", U','), 0.5L + 0x1p-64L);
    // The exact halfway point goes on …0021748543, so the text above, ending in 749, lies over it
    // and rounds up by 2^-64, while this one, ending in 748, lies under it and rounds down.
    EXPECT_EQ(Read("0,500000000000000000027105054312137610850186320021748", U','), 0.5L);
    EXPECT_EQ(Read("123456789012345678901234567890", U','), 123456789012345678901234567890.0L);
}

TEST(TextToNumber, MultiByteSeparator)
{
    // U+066B takes two bytes in UTF-8, so the separator has to be matched as a code point and not
    // as a single char.
    const DecimalSeparator arabic = U'\u066B';
    EXPECT_EQ(Read("12\u066B5", arabic), 12.5L);
    EXPECT_EQ(NumberToText(-2.5, arabic), "-2\u066B5");
    EXPECT_THROW(Read("12\u066B", U','), EConvertError);
}

TEST(NarrowToDouble, OverflowAboveTheDoubleRange)
{
    // The text reads without error because it fits the extended format; only the narrowing
    // overflows. Too small a value, such as 1E-400 below, becomes zero instead of throwing.
    EXPECT_THROW(NarrowToDouble(TextToNumber("1E4932", U',')), EOverflow);
    EXPECT_THROW(NarrowToDouble(TextToNumber("-1,8E308", U',')), EOverflow);
    EXPECT_EQ(NarrowToDouble(TextToNumber("1,7976931348623157E308", U',')), std::numeric_limits<double>::max());
    EXPECT_EQ(NarrowToDouble(TextToNumber("1E-400", U',')), 0.0);
    EXPECT_TRUE(std::signbit(NarrowToDouble(TextToNumber("-,", U','))));
    EXPECT_EQ(NarrowToDouble(TextToNumber("4,94065645841247E-324", U',')),
              std::numeric_limits<double>::denorm_min());
}

}  // namespace
