// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "errors.h"
#include "expect_throw_msg.h"
#include "constants.h"
#include "geometry.h"
#include "x87_arithmetic.h"
#include "math_error_recorder.h"
#include "number_text.h"

using namespace portcalc::calc;
using portcalc::test::MathErrorRecorder;

namespace {

enum class Op { Grad, Kanal };

struct GeometryCase {
    const char* name;
    Op op;
    double stroke, conrod, third, squish;
    const char* expectedText;                // the 15-digit display text, '.' separator
    std::vector<std::string> expectedReports;  // math error boxes, in order
};

double Compute(Op op, double h, double l, double t, double s)
{
    return op == Op::Grad ? GradZuKanal(h, l, t, s) : KanalZuGrad(h, l, t, s);
}

void PrintTo(const GeometryCase& c, std::ostream* os) { *os << c.name; }

class GeometryExamples : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(GeometryExamples, GivesTheDisplayedDigitsAndReports)
{
    const GeometryCase& c = GetParam();
    MathErrorRecorder recorder;
    const double result = Compute(c.op, c.stroke, c.conrod, c.third, c.squish);
    EXPECT_EQ(NumberToText(result, U'.'), c.expectedText);
    EXPECT_EQ(recorder.texts, c.expectedReports);
}

const GeometryCase kGeometryCases[] = {
    {"Timing190", Op::Grad, 54.5, 110, 190, 0, "28.2772663696821", {}},
    {"Timing190Squish", Op::Grad, 54.5, 110, 190, 1.2, "29.4772663696821", {}},
    {"Timing180", Op::Grad, 54.5, 110, 180, 0, "30.6787210361065", {}},
    {"Timing129NeedsExtendedIntermediates", Op::Grad, 54.5, 110, 129, 0, "41.7663916488139", {}},
    {"Timing360", Op::Grad, 54.5, 110, 360, 0, "0", {}},
    {"Timing0", Op::Grad, 54.5, 110, 0, 0, "54.5", {}},
    {"Timing400SameAs320", Op::Grad, 54.5, 110, 400, 0, "2.03892047891085", {}},
    {"Timing320", Op::Grad, 54.5, 110, 320, 0, "2.03892047891085", {}},
    {"TimingMinus40", Op::Grad, 54.5, 110, -40, 0, "53.2521683117429", {}},
    {"Timing40", Op::Grad, 54.5, 110, 40, 0, "53.2521683117428", {}},
    // Summing X as (r - c·r) + L instead of (L - c·r) + r changes the last digit here.
    {"SumOrderOfX", Op::Grad, 40.5, 142, 140, 0, "28.45666365952", {}},
    {"Stroke0ExactSquare", Op::Grad, 0, 110, 180, 0, "0", {}},
    {"Stroke0RoundingResidue", Op::Grad, 0, 110.3, 180, 0, "-3.50414142147315E-15", {}},
    {"ConrodTooShort", Op::Grad, 54.5, 20, 180, 0, "NAN", {"sqrt: DOMAIN error"}},
    {"HugeTimingLosesAllSignificance", Op::Grad, 54.5, 110, 1e19, 0, "NAN",
     {"pow: OVERFLOW error", "sqrt: DOMAIN error"}},
    {"Edge26", Op::Kanal, 54.5, 110, 26, 0, "199.353079947631", {}},
    {"Edge27p2Squish1p2", Op::Kanal, 54.5, 110, 27.2, 1.2, "199.353079947631", {}},
    {"RoundTripDoesNotReturn190", Op::Kanal, 54.5, 110, 28.2772663696821, 0, "190.000000022197", {}},
    {"EdgeAtTdc", Op::Kanal, 54.5, 110, 0, 0, "360", {}},
    {"EdgeAtBdc", Op::Kanal, 54.5, 110, 54.5, 0, "4.70062432532913E-8", {}},
    {"EdgeAtTdcJustInside", Op::Kanal, 49.7, 100, 0, 0, "359.999997042441", {}},
    {"EdgeAtTdcJustOutside", Op::Kanal, 54.3, 110, 0, 0, "NAN", {"acos: DOMAIN error"}},
    {"EdgeBeyondStroke", Op::Kanal, 54.5, 110, 60, 0, "NAN", {"acos: DOMAIN error"}},
};

INSTANTIATE_TEST_SUITE_P(Worked, GeometryExamples, ::testing::ValuesIn(kGeometryCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Squish clearance moves the edge distance and nothing else.
TEST(Geometry, ZeroSquishIsTheComputationWithoutSquish)
{
    for (double t : {0.0, 95.5, 129.0, 190.0, 231.25, 360.0}) {
        const double without = GradZuKanal(54.5, 110, t, 0.0);
        const double with = GradZuKanal(54.5, 110, t, 1.2);
        EXPECT_EQ(NumberToText(with - 1.2, U'.'), NumberToText(without, U'.')) << t;
    }
    EXPECT_EQ(KanalZuGrad(54.5, 110, 27.2, 1.2), KanalZuGrad(54.5, 110, 26.0, 0.0));
}

TEST(GeometryFaults, ZeroDenominatorStopsBeforeAcos)
{
    MathErrorRecorder recorder;
    EXPECT_THROW_MSG(KanalZuGrad(0, 110, 0, 0), EInvalidOp, "Ungültige Gleitkommaoperation");
    EXPECT_THROW_MSG(KanalZuGrad(0, 110, 5, 0), EZeroDivide, "Gleitkommadivision durch Null");
    // d equal to r + L also empties the denominator.
    EXPECT_THROW_MSG(KanalZuGrad(54.5, 110, 137.25, 0), EZeroDivide, "Gleitkommadivision durch Null");
    EXPECT_TRUE(recorder.texts.empty()) << "a report followed the fault: " << recorder.texts.front();
}

TEST(GeometryFaults, NarrowingBeyondDoubleIsOverflow)
{
    MathErrorRecorder recorder;
    EXPECT_THROW(GradZuKanal(54.5, 2e154, 190, 0), EOverflow);
    EXPECT_THROW(KanalZuGrad(54.5, 110, 1.7e308, -1.7e308), EOverflow);
    EXPECT_TRUE(recorder.texts.empty());
}

TEST(GeometryFaults, FaultsAreClassifiedAsMathErrors)
{
    try {
        KanalZuGrad(0, 110, 5, 0);
        FAIL();
    } catch (const EMathError& e) {
        EXPECT_NE(dynamic_cast<const EExternal*>(&e), nullptr);
        EXPECT_NE(dynamic_cast<const Exception*>(&e), nullptr);
    }
}

TEST(GeometryFaults, NextCalculationStartsClean)
{
    EXPECT_THROW(KanalZuGrad(0, 110, 0, 0), EInvalidOp);
    EXPECT_EQ(NumberToText(GradZuKanal(54.5, 110, 190, 0), U'.'), "28.2772663696821");
    EXPECT_THROW(KanalZuGrad(0, 110, 5, 0), EZeroDivide);
    EXPECT_EQ(NumberToText(KanalZuGrad(54.5, 110, 26, 0), U'.'), "199.353079947631");
}

TEST(GeometryFaults, StaleFlagsFromElsewhereAreNoFault)
{
    volatile double zero = 0.0;
    volatile double nan = zero / zero;  // leaves the invalid flag set in SSE
    (void)nan;
    volatile long double big = 1e4000L;
    volatile double narrowed = static_cast<double>(big);  // leaves x87 overflow set
    (void)narrowed;
    EXPECT_EQ(NumberToText(GradZuKanal(54.5, 110, 190, 0), U'.'), "28.2772663696821");
}

TEST(GeometryConstants, AreTheExtendedValuesBitForBit)
{
    // The quotients rounded once to 64 bits, worked out by hand (1/180) and
    // with mpmath (1/3.141592654, 1/0.3937), and as the x87 unit divides.
    EXPECT_EQ(Constants().oneOver180.significand, 0xB60B60B60B60B60BULL);
    EXPECT_EQ(Constants().oneOverPi10.significand, 0xA2F9836DF2DE64DEULL);
    EXPECT_EQ(Constants().inchFactor.significand, 0xA28F71779451EED5ULL);
    EXPECT_EQ(X87Arithmetic::FromExtended(Constants().oneOver180), 1.0L / 180.0L);
    EXPECT_EQ(X87Arithmetic::FromExtended(Constants().oneOverPi10), 1.0L / static_cast<long double>(3.141592654));
    EXPECT_EQ(X87Arithmetic::FromExtended(Constants().inchFactor), 1.0L / static_cast<long double>(0.3937));
}

TEST(Geometry, UnderflowPassesSilently)
{
    MathErrorRecorder recorder;
    // Squares of 1e-300 underflow when narrowed to double; that is no fault.
    EXPECT_NO_THROW(GradZuKanal(1e-300, 1e-300, 190, 0));
    EXPECT_NO_THROW(KanalZuGrad(1e-300, 1e-300, 1e-300, 0));
    EXPECT_NO_THROW(GradZuKanal(54.5, 110, 190, 1e-320));
    EXPECT_TRUE(recorder.texts.empty());
}

}  // namespace
