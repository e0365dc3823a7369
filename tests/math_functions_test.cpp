// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "geometry.h"
#include "math_error_recorder.h"
#include "constants.h"
#include "math_functions.h"
#include "soft_arithmetic.h"
#include "x87_arithmetic.h"

using namespace portcalc::calc;
using portcalc::test::MathErrorRecorder;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// 2^-1074, whose square 2^-2148 is still an ordinary number in the extended format. The +0 the
// table expects for that square therefore comes from taking the subnormal input as zero, not from
// extended underflow.
constexpr double kTiny = std::numeric_limits<double>::denorm_min();

// The value as the x87 unit holds it: the reference the tests state.
long double Value(SoftReal v) { return X87Arithmetic::FromExtended(v.Bits()); }

enum class Fn { Cos, Sin, Sqrt, Acos, Pow2 };

long double Call(Fn fn, double x)
{
    switch (fn) {
    case Fn::Cos: return Value(Cos<SoftArithmetic>(x));
    case Fn::Sin: return Value(Sin<SoftArithmetic>(x));
    case Fn::Sqrt: return Value(Sqrt<SoftArithmetic>(x));
    case Fn::Acos: return Value(Acos<SoftArithmetic>(x));
    case Fn::Pow2: return Value(Pow2<SoftArithmetic>(x));
    }
    // Reached only if fn holds no enumerator. The switch has no default, so a compiler that warns
    // about unhandled enumerators can point out a new Fn.
    return 0;
}

// NaN has an outcome of its own because it compares unequal to itself. The value field is read
// only when the outcome is Value, so the other rows can leave it at 0.
struct DomainCase {
    const char* name;
    Fn fn;
    double x;
    const char* report;  // nullptr: nothing shown
    enum { NaN, PlusInf, PlusZero, Value } outcome;
    long double value = 0;
};

// GoogleTest finds this overload by argument-dependent lookup; without it a failing row would be
// printed as the raw bytes of the struct.
void PrintTo(const DomainCase& c, std::ostream* os) { *os << c.name; }

const DomainCase kDomain[] = {
    {"CosOfTwoTo53LosesAllSignificanceSilently", Fn::Cos, 0x1p53, nullptr, DomainCase::NaN},
    {"CosJustBelowTwoTo53IsComputed", Fn::Cos, 0x1p53 - 1, nullptr, DomainCase::Value,
     -0xf.ff99fa2733e0d92p-4L},  // mpmath at 300 bits, rounded to 64
    {"SinOfInfinitySilently", Fn::Sin, -kInf, nullptr, DomainCase::NaN},
    {"SinOfNaNSilently", Fn::Sin, kNaN, nullptr, DomainCase::NaN},
    {"SqrtOfNegative", Fn::Sqrt, -1.0, "sqrt: DOMAIN error", DomainCase::NaN},
    {"SqrtOfMinusInfinity", Fn::Sqrt, -kInf, "sqrt: DOMAIN error", DomainCase::NaN},
    {"SqrtOfMinusZeroIsMinusZero", Fn::Sqrt, -0.0, nullptr, DomainCase::Value, -0.0L},
    {"SqrtOfTinySubnormalIsItsRoot", Fn::Sqrt, kTiny, nullptr, DomainCase::Value, std::sqrt(static_cast<long double>(kTiny))},
    {"SqrtOfNegativeTinySubnormalIsADomainError", Fn::Sqrt, -kTiny, "sqrt: DOMAIN error", DomainCase::NaN},
    {"SqrtIsCorrectlyRounded", Fn::Sqrt, 2.0, nullptr, DomainCase::Value, 1.41421356237309504880L},
    {"AcosOfOneIsExactlyZero", Fn::Acos, 1.0, nullptr, DomainCase::Value, 0.0L},
    {"AcosOfMinusOneIsPi", Fn::Acos, -1.0, nullptr, DomainCase::Value, 3.14159265358979323851L},
    {"AcosJustAboveOne", Fn::Acos, std::nextafter(1.0, 2.0), "acos: DOMAIN error", DomainCase::NaN},
    {"AcosOfNaN", Fn::Acos, kNaN, "acos: DOMAIN error", DomainCase::NaN},
    {"SquareIsOneExtendedMultiplication", Fn::Pow2, 1e200, nullptr, DomainCase::Value,
     static_cast<long double>(1e200) * static_cast<long double>(1e200)},
    {"SquareOfZeroIsPlusZero", Fn::Pow2, -0.0, nullptr, DomainCase::PlusZero},
    {"SquareOfSubnormalIsPlusZero", Fn::Pow2, -kTiny, nullptr, DomainCase::PlusZero},
    {"SquareOfInfinityOverflows", Fn::Pow2, -kInf, "pow: OVERFLOW error", DomainCase::PlusInf},
    {"SquareOfNaNOverflows", Fn::Pow2, kNaN, "pow: OVERFLOW error", DomainCase::PlusInf},
};

class MathDomain : public ::testing::TestWithParam<DomainCase> {};

TEST_P(MathDomain, ReportsAndReturnsAsTheTableSays)
{
    const DomainCase& c = GetParam();
    // Has to exist before the call: a report is made while the function runs, and a recorder
    // created later would miss it.
    MathErrorRecorder recorder;
    const long double r = Call(c.fn, c.x);
    switch (c.outcome) {
    case DomainCase::NaN: EXPECT_TRUE(std::isnan(r)); break;
    case DomainCase::PlusInf: EXPECT_EQ(r, std::numeric_limits<long double>::infinity()); break;
    case DomainCase::PlusZero:
        EXPECT_EQ(r, 0.0L);
        // -0.0 == 0.0 is true, so the comparison above cannot tell the two zeros apart; the square
        // of -0 has to come back as +0.
        EXPECT_FALSE(std::signbit(r));
        break;
    case DomainCase::Value:
        EXPECT_EQ(r, c.value);
        EXPECT_EQ(std::signbit(r), std::signbit(c.value));
        break;
    }
    // Comparing whole lists catches a surplus report as well as a missing or wrong one; a null
    // report asks for an empty list.
    const std::vector<std::string> expected = c.report ? std::vector<std::string>{c.report} : std::vector<std::string>{};
    EXPECT_EQ(recorder.texts, expected);
}

INSTANTIATE_TEST_SUITE_P(Table, MathDomain, ::testing::ValuesIn(kDomain),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(MathFunctions, AccurateToAboutOneExtendedUnit)
{
    // Against values known to far more digits.
    EXPECT_NEAR(static_cast<double>(Value(Cos<SoftArithmetic>(1.0)) - 0.540302305868139717400936607442976603732L), 0.0, 1e-19);
    // The subtraction runs in long double and only the small difference is narrowed. One extended
    // unit is 2^-64 ≈ 5.4e-20 for results between 0.5 and 1, so one unit off passes and two fail;
    // for the arc cosine below, between 1 and 2, a single unit is already 1.08e-19.
    EXPECT_NEAR(static_cast<double>(Value(Sin<SoftArithmetic>(1.0)) - 0.841470984807896506652502321630298999622L), 0.0, 1e-19);
    EXPECT_NEAR(static_cast<double>(Value(Acos<SoftArithmetic>(0.5)) - 1.04719755119659774615421446109316762806L), 0.0, 1e-19);
}

// Cosine and sine of one angle together must be the values of each alone,
// bit for bit: the digits tuners read depend on them.
TEST(MathFunctions, CosAndSinTogetherEqualEachAlone)
{
    std::mt19937_64 random(20261216);
    std::uniform_real_distribution<double> degrees(-720.0, 720.0);
    // Works on bit patterns, so a NaN matches an identical NaN and +0 differs from -0; == on the
    // values would give neither.
    auto same = [](SoftReal a, SoftReal b) { return a.Bits() == b.Bits(); };
    // Multiples of ten scale the angle by 2^0, 2^10 and so on up to 2^50. At i = 50 a draw of 720
    // becomes about 8.1e17, past 2^53, where significance is lost and NaN is expected; the bit
    // comparison lets such pairs match.
    for (int i = 0; i < 200000; ++i) {
        // The angles GradZuKanal meets, and some far out where reduction matters.
        const double x = i % 10 == 0 ? std::ldexp(degrees(random), i % 60) : degrees(random) * kPi / 180.0;
        const CosSinOf<SoftArithmetic> both = CosAndSin<SoftArithmetic>(x);
        ASSERT_TRUE(same(both.cos, Cos<SoftArithmetic>(x))) << x;
        ASSERT_TRUE(same(both.sin, Sin<SoftArithmetic>(x))) << x;
    }
    MathErrorRecorder recorder;
    const CosSinOf<SoftArithmetic> lost = CosAndSin<SoftArithmetic>(0x1p53);
    EXPECT_TRUE(std::isnan(Value(lost.cos)) && std::isnan(Value(lost.sin)));
    EXPECT_TRUE(recorder.texts.empty());
}

}  // namespace
