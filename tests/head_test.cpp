// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "head.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/math/quadrature/gauss_kronrod.hpp>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <variant>

#include "drawing.h"
#include "number_format.h"
#include "squish_diagram.h"
#include "squish_guidance.h"

namespace portcalc::plan {
namespace {

Engine Rs125() { return Engine{54.0, 54.5, 110.0, 0.0, 12000.0}; }

struct CompressionCase {
    const char* name;
    HeadQuestion question;
    double geometricCr, trappedCr, headVolumeCm3;
};

// Expected values by mpmath at 30 digits.
const CompressionCase kCompressionCases[] = {
    // A public calculator prints 8.54 for this head.
    {"measured_head_exhaust_edge_28_mm", {Rs125(), 8.5, std::nullopt, 28.0, std::nullopt, std::nullopt},
     15.6843584615822682659694179929, 8.54425755824410112747052667524, 8.5},
    // The edge from a 190° exhaust (closing 85° before TDC) through the crank: 28.2773 mm of travel.
    {"measured_head_exhaust_timing_190", {Rs125(), 8.5, std::nullopt, std::nullopt, 190.0, std::nullopt},
     15.6843584615822682659694179929, 8.61896359056984887131956451179, 8.5},
    // The head a trapped ratio of 8 asks for: 64.126 / 7 cm³.
    {"trapped_ratio_8_gives_the_head", {Rs125(), std::nullopt, 8.0, 28.0, std::nullopt, std::nullopt},
     1 + 124.817046923449 / 9.16088417786783708335706810564, 8.0, 9.16088417786783708335706810564},
};

class CompressionTest : public testing::TestWithParam<CompressionCase> {};

TEST_P(CompressionTest, MatchesTheHandEvaluation)
{
    const CompressionCase& c = GetParam();
    const HeadFigures f = EvaluateHead(c.question);
    EXPECT_NEAR(f.headVolumeCm3, c.headVolumeCm3, 1e-9);
    EXPECT_NEAR(f.trappedCr, c.trappedCr, 1e-9);
    EXPECT_NEAR(f.geometricCr, c.geometricCr, 1e-9);
    EXPECT_FALSE(f.squish.has_value());
}

INSTANTIATE_TEST_SUITE_P(Head, CompressionTest, testing::ValuesIn(kCompressionCases),
                         [](const auto& row) { return std::string(row.param.name); });

// The squish flow in closed form, apart from the code under test: with the
// charge shared by volume, the band's share is f(x) = A_s(c + x) / V(x), so
// v = V(x) · (−df/dt) / curtain(x), and df/dx = A_s (V_head − c·A_bore) / V².
struct ClosedFormSquish {
    Engine engine = Rs125();
    double ratio = 0.5, clearance = 0.8, headMm3 = 8500.0;
    double boreArea = std::numbers::pi / 4 * 54.0 * 54.0;
    double r = 54.5 / 2, rod = 110.0;

    double Drop(double deg) const
    {
        const double t = deg * std::numbers::pi / 180;
        return r + rod - r * std::cos(t) - std::sqrt(rod * rod - r * r * std::sin(t) * std::sin(t));
    }
    double DropPerRadian(double deg) const
    {
        const double t = deg * std::numbers::pi / 180;
        const double s = std::sin(t);
        return r * s + r * r * s * std::cos(t) / std::sqrt(rod * rod - r * r * s * s);
    }
    double ShareSlope(double x) const
    {
        const double v = headMm3 + boreArea * x;
        return ratio * boreArea * (headMm3 - clearance * boreArea) / (v * v);
    }
    // m/s at `deg` before TDC.
    double Velocity(double deg) const
    {
        const double x = Drop(deg);
        const double radiansPerSecond = 2 * std::numbers::pi * engine.rpm / 60;
        const double curtain = std::numbers::pi * 54.0 * std::sqrt(1 - ratio) * (clearance + x);
        return (headMm3 + boreArea * x) * ShareSlope(x) * DropPerRadian(deg) * radiansPerSecond / curtain / 1000;
    }
};

SquishBand Band() { return SquishBand{0.5, 0.8, 12000.0}; }

TEST(Squish, PeakMatchesTheClosedFormAndIsConvergedAtItsStep)
{
    const ClosedFormSquish exact;
    double peak = 0, peakAt = 0;
    for (double deg = 0; deg <= 85; deg += 0.001) {
        if (exact.Velocity(deg) > peak) {
            peak = exact.Velocity(deg);
            peakAt = deg;
        }
    }
    const SquishFigures f = SquishOf(Rs125(), Band(), 8500.0, 85.0);
    EXPECT_NEAR(f.peakVelocityMPerS, peak, 0.005 * peak);
    EXPECT_NEAR(f.peakAtDegBtdc, peakAt, 0.2);
    EXPECT_DOUBLE_EQ(f.stepDeg, kSquishStepDeg);
    // Half the step moves the peak by less than 0.5 %.
    const SquishFigures half = SquishOf(Rs125(), Band(), 8500.0, 85.0, kSquishStepDeg / 2);
    EXPECT_LT(std::fabs(half.peakVelocityMPerS - f.peakVelocityMPerS), 0.005 * f.peakVelocityMPerS);
    // Bowl: √(1 − 0.5) · 54 mm; band at TDC: ½ · 2290.22 mm² · 0.8 mm.
    EXPECT_NEAR(f.bowlDiameterMm, 38.1837661840736, 1e-9);
    EXPECT_NEAR(f.bandVolumeCm3, 0.916088417786784, 1e-12);
}

// Sharing the charge by volume is an incompressible model: a clearance whose
// flow would reach the speed of sound in air at 20 °C (343.2 m/s) is refused,
// at a bound in thousandths of a millimetre that the closed form finds too.
TEST(Squish, AClearanceWhoseFlowWouldPassSoundIsRefusedAtItsBound)
{
    ClosedFormSquish exact;
    const auto peak = [&exact](double clearance) {
        exact.clearance = clearance;
        double most = 0;
        for (double deg = 0.0005; deg <= 85; deg += 0.001) {
            most = std::max(most, exact.Velocity(deg));
        }
        return most;
    };
    double fails = 1e-6, holds = 0.8;
    while (holds - fails > 1e-5) {
        const double middle = (fails + holds) / 2;
        (peak(middle) >= 343.2 ? fails : holds) = middle;
    }
    HeadQuestion q{Rs125(), 8.5, std::nullopt, 28.0, std::nullopt, Band()};
    q.squish->clearanceMm = 1e-300;
    const auto problem = CheckHead(q);
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->key, "head.squish_clearance_mm");
    EXPECT_EQ(problem->rule, Rule::OpenRange);
    EXPECT_NEAR(problem->low, std::ceil(holds * 1000) / 1000, 0.0015) << holds;
    EXPECT_DOUBLE_EQ(problem->high, 54.5);
    // The bound itself is refused, a thousandth past it holds, below sound.
    q.squish->clearanceMm = problem->low;
    EXPECT_TRUE(CheckHead(q).has_value());
    q.squish->clearanceMm = problem->low + 0.001;
    ASSERT_FALSE(CheckHead(q).has_value());
    EXPECT_LT(EvaluateHead(q).squish->peakVelocityMPerS, 343.2);
}

// The published guidance, 15 to 30 m/s at the highest speed, its ends within.
TEST(SquishGuidance, TheVerdictHoldsTheEndsWithinAndNamesTheSource)
{
    const struct {
        double peak;
        Verdict verdict;
    } cases[] = {{14.99, Verdict::Below}, {15, Verdict::Within}, {22.5, Verdict::Within},
                 {30, Verdict::Within},   {30.01, Verdict::Above}};
    for (const auto& c : cases) {
        EXPECT_EQ(SquishVerdict(c.peak), c.verdict) << c.peak;
        EXPECT_EQ(SquishGuidanceJson(c.peak)["verdict"], VerdictKey(c.verdict)) << c.peak;
    }
    HeadFigures head{};
    EXPECT_FALSE(SquishGuidanceWords(head, U'.').has_value());  // no band, nothing said
    head.squish = SquishFigures{};
    head.squish->peakVelocityMPerS = 31.26;
    EXPECT_EQ(English(*SquishGuidanceWords(head, U',')),
              "Peak squish velocity 31,3 m/s: above the guidance of 15 to 30 m/s at the highest speed (TSR, as "
              "quoted by M. Forrest, dragonfly75.com/moto/SquishVelocity.html)");
}

TEST(Squish, KineticEnergyMatchesAQuadratureOfTheClosedForm)
{
    const ClosedFormSquish exact;
    // Air at 1.01325 bar and 20 °C fills the cylinder at exhaust closing.
    const double density = 101325.0 / (287.0 * 293.15);
    const double massKg = density * (8500.0 + exact.boreArea * exact.Drop(85.0)) * 1e-9;
    const auto power = [&](double deg) {
        const double v = exact.Velocity(deg);
        const double dm = massKg * exact.ShareSlope(exact.Drop(deg)) * exact.DropPerRadian(deg) * std::numbers::pi / 180;
        return 0.5 * v * v * dm * 1000;  // mJ per degree
    };
    const double energy = boost::math::quadrature::gauss_kronrod<double, 61>::integrate(power, 0.0, 85.0, 10, 1e-10);
    const SquishFigures f = SquishOf(Rs125(), Band(), 8500.0, 85.0);
    EXPECT_NEAR(f.kineticEnergyMj, energy, 0.005 * energy);
    EXPECT_NEAR(f.trappedMassG, massKg * 1000, 1e-12);
}

TEST(Squish, EvaluatedFromTheExhaustClosing)
{
    HeadQuestion q{Rs125(), 8.5, std::nullopt, std::nullopt, 190.0, Band()};
    const HeadFigures f = EvaluateHead(q);
    ASSERT_TRUE(f.squish.has_value());
    EXPECT_NEAR(f.exhaustClosesDegBtdc, 85.0, 1e-9);
    EXPECT_NEAR(f.squish->curve.front().degBtdc, 85.0 - f.squish->stepDeg / 2, 1e-9);
    EXPECT_NEAR(f.squish->curve.back().degBtdc, f.squish->stepDeg / 2, 1e-9);
}

struct HostileHead {
    const char* name;
    void (*spoil)(HeadQuestion&);
    const char* key;
    Rule rule;
};

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kHuge = 1e300;

const HostileHead kHostileHeads[] = {
    {"bore_zero", [](HeadQuestion& q) { q.engine.bore = 0; }, "bore_mm", Rule::GreaterThanZero},
    {"bore_huge", [](HeadQuestion& q) { q.engine.bore = kHuge; }, "bore_mm", Rule::LengthRange},
    {"stroke_negative", [](HeadQuestion& q) { q.engine.stroke = -54.5; }, "stroke_mm", Rule::GreaterThanZero},
    {"head_volume_zero", [](HeadQuestion& q) { q.headVolumeCm3 = 0.0; }, "head.volume_cm3", Rule::OpenRange},
    {"head_volume_nan", [](HeadQuestion& q) { q.headVolumeCm3 = kNan; }, "head.volume_cm3", Rule::OpenRange},
    {"head_volume_huge", [](HeadQuestion& q) { q.headVolumeCm3 = kHuge; }, "head.volume_cm3", Rule::OpenRange},
    {"head_volume_and_ratio", [](HeadQuestion& q) { q.trappedCr = 8.0; }, "head.volume_cm3", Rule::EitherOr},
    {"neither_head_nor_ratio", [](HeadQuestion& q) { q.headVolumeCm3.reset(); }, "head.volume_cm3", Rule::Required},
    {"trapped_ratio_one",
     [](HeadQuestion& q) {
         q.headVolumeCm3.reset();
         q.trappedCr = 1.0;
     },
     "head.trapped_cr", Rule::OpenRange},
    {"travel_zero", [](HeadQuestion& q) { q.exhaustTravelMm = 0.0; }, "head.exhaust_travel_mm", Rule::BelowStroke},
    {"travel_beyond_stroke", [](HeadQuestion& q) { q.exhaustTravelMm = 60.0; }, "head.exhaust_travel_mm",
     Rule::BelowStroke},
    {"travel_and_timing", [](HeadQuestion& q) { q.exhaustTimingDeg = 190.0; }, "head.exhaust_travel_mm",
     Rule::EitherOr},
    {"timing_360",
     [](HeadQuestion& q) {
         q.exhaustTravelMm.reset();
         q.exhaustTimingDeg = 360.0;
     },
     "head.exhaust_timing_deg", Rule::TimingRange},
    {"squish_ratio_zero", [](HeadQuestion& q) { q.squish->areaRatio = 0; }, "head.squish_area_ratio", Rule::OpenRange},
    {"squish_ratio_one", [](HeadQuestion& q) { q.squish->areaRatio = 1; }, "head.squish_area_ratio", Rule::OpenRange},
    {"squish_ratio_over_one", [](HeadQuestion& q) { q.squish->areaRatio = 1.5; }, "head.squish_area_ratio",
     Rule::OpenRange},
    {"clearance_zero", [](HeadQuestion& q) { q.squish->clearanceMm = 0; }, "head.squish_clearance_mm",
     Rule::BelowStroke},
    {"clearance_beyond_stroke", [](HeadQuestion& q) { q.squish->clearanceMm = 60; }, "head.squish_clearance_mm",
     Rule::BelowStroke},
    // The band would blow out at thousands of m/s: beyond the model.
    {"clearance_a_hair", [](HeadQuestion& q) { q.squish->clearanceMm = 1e-300; }, "head.squish_clearance_mm",
     Rule::OpenRange},
    {"squish_rpm_zero", [](HeadQuestion& q) { q.squish->rpm = 0; }, "head.rpm", Rule::RpmRange},
    {"squish_rpm_huge", [](HeadQuestion& q) { q.squish->rpm = kHuge; }, "head.rpm", Rule::RpmRange},
    {"trapped_temperature_below_absolute_zero", [](HeadQuestion& q) { q.squish->trappedTemperatureC = -300; },
     "head.trapped_temperature_c", Rule::OpenRange},
    // 0.9 of the bore at 5 mm holds 10.3 cm³: more than the whole head.
    {"head_smaller_than_its_band", [](HeadQuestion& q) { q.squish = SquishBand{0.9, 5.0, 12000.0}; },
     "head.volume_cm3", Rule::OverBandVolume},
};

class HostileHeadTest : public testing::TestWithParam<HostileHead> {};

TEST_P(HostileHeadTest, IsRefusedNamingTheField)
{
    HeadQuestion q{Rs125(), 8.5, std::nullopt, 28.0, std::nullopt, Band()};
    ASSERT_FALSE(CheckHead(q).has_value());
    GetParam().spoil(q);
    try {
        EvaluateHead(q);
        FAIL() << "accepted";
    } catch (const HeadError& e) {
        EXPECT_EQ(e.problem.key, GetParam().key);
        EXPECT_EQ(e.problem.rule, GetParam().rule) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Head, HostileHeadTest, testing::ValuesIn(kHostileHeads),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(HostileHead, ARatioThatLeavesNoBowlNamesTheRatioWithItsLimit)
{
    HeadQuestion q{Rs125(), std::nullopt, 60.0, 28.0, std::nullopt, SquishBand{0.9, 5.0, 12000.0}};
    const auto problem = CheckHead(q);
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->key, "head.trapped_cr");
    // 1 + V_trapped / V_band = 1 + 28 / (0.9 · 5).
    EXPECT_NEAR(problem->high, 1 + 28.0 / 4.5, 1e-9);
    EXPECT_EQ(problem->Text(), "head.trapped_cr: must be greater than 1 and less than 7.22222");
}

}  // namespace
}  // namespace portcalc::plan

namespace portcalc::plan {
namespace {

// The diagram read back through its own axes gives the curve it was drawn from.
// Volumes so small, or a ratio so near 1, that a ratio would pass 1000 or
// the head 10⁶ cm³: refused at the bound that gives it, worked by hand from
// the swept volume π/4 · 54² · 54.5 mm³ and the trapped π/4 · 54² · 28 mm³.
TEST(HostileHead, VolumesAndRatiosBeyondAnyEngineAreRefusedAtTheirBound)
{
    const double quarterPi = std::acos(-1.0) / 4;
    const double sweptCm3 = quarterPi * 54 * 54 * 54.5 / 1000;
    const double trappedCm3 = quarterPi * 54 * 54 * 28 / 1000;
    const double leastVolume = sweptCm3 / 999;
    const double leastRatio = 1 + trappedCm3 / 1e6;
    const struct {
        const char* name;
        std::optional<double> volume, ratio, crankcase;
        const char* key;  // none: accepted
    } cases[] = {
        {"a head of 1e-300 cm³", 1e-300, std::nullopt, std::nullopt, "head.volume_cm3"},
        {"a head just under the least", leastVolume * (1 - 1e-9), std::nullopt, std::nullopt, "head.volume_cm3"},
        {"a head just over it", leastVolume * (1 + 1e-9), std::nullopt, std::nullopt, nullptr},
        {"a crankcase of 1e-300 cm³", 8.0, std::nullopt, 1e-300, "head.crankcase_volume_cm3"},
        {"a crankcase just over the least", 8.0, std::nullopt, leastVolume * (1 + 1e-9), nullptr},
        {"a ratio of 1.0000000001", std::nullopt, 1.0000000001, std::nullopt, "head.trapped_cr"},
        {"a ratio just under the least", std::nullopt, leastRatio - 1e-9, std::nullopt, "head.trapped_cr"},
        {"a ratio just over it", std::nullopt, leastRatio + 1e-9, std::nullopt, nullptr},
    };
    for (const auto& c : cases) {
        HeadQuestion q{Rs125(), c.volume, c.ratio, 28.0, std::nullopt, std::nullopt, c.crankcase};
        const auto problem = CheckHead(q);
        if (!c.key) {
            EXPECT_FALSE(problem.has_value()) << c.name << ": " << problem->Text();
            continue;
        }
        ASSERT_TRUE(problem.has_value()) << c.name;
        EXPECT_EQ(problem->key, c.key) << c.name;
        EXPECT_NEAR(problem->low, c.ratio ? leastRatio : leastVolume, 1e-12) << c.name;
    }
    // The bound said true to a millionth, not rounded to "1".
    const auto problem = CheckHead(HeadQuestion{Rs125(), std::nullopt, 1.0000000001, 28.0, std::nullopt, std::nullopt});
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->Text(), "head.trapped_cr: must be greater than 1.000064 and less than 1000");
}

TEST(SquishDiagram, ReadBackThroughItsAxesItIsTheCurve)
{
    const HeadFigures f = EvaluateHead(HeadQuestion{Rs125(), 8.5, std::nullopt, std::nullopt, 190.0, Band()});
    ASSERT_TRUE(f.squish.has_value());
    const Drawing d = SquishDiagram(*f.squish, Reader{});
    const auto part = [&](const std::string& id) {
        return *std::find_if(d.parts.begin(), d.parts.end(), [&](const DrawingPart& p) { return p.id == id; });
    };
    const DrawingPart axes = part("axes");
    // The vertical axis, and the value of its highest tick.
    const Line vertical = std::get<Line>(axes.shapes.at(1));
    double topValue = 0;
    for (const Shape& shape : axes.shapes) {
        if (const auto* text = std::get_if<Text>(&shape); text && text->anchor == TextAnchor::End) {
            topValue = std::max(topValue, std::stod(text->text));
        }
    }
    ASSERT_GE(topValue, f.squish->peakVelocityMPerS);
    const Polyline curve = std::get<Polyline>(part("squish-curve").shapes.at(0));
    ASSERT_EQ(curve.points.size(), f.squish->curve.size());
    const double bottom = vertical.to.y;
    const double top = vertical.from.y;
    for (std::size_t i = 0; i < curve.points.size(); i += 50) {
        const double v = (bottom - curve.points[i].y) / (bottom - top) * topValue;
        EXPECT_NEAR(v, f.squish->curve[i].velocityMPerS, 1e-9) << i;
    }
    EXPECT_NE(part("squish-curve").title.find("peak " + Fixed(f.squish->peakVelocityMPerS, 1, U'.') + " m/s"),
              std::string::npos);
    // Time runs left to right, as the crank turns: exhaust closing at the
    // left, TDC at the axis's right end.
    const Line horizontal = std::get<Line>(axes.shapes.at(0));
    const double left = std::min(horizontal.from.x, horizontal.to.x);
    const double right = std::max(horizontal.from.x, horizontal.to.x);
    EXPECT_LT(curve.points.front().x, curve.points.back().x);
    EXPECT_NEAR(curve.points.back().x, right, (right - left) * 0.01);
    EXPECT_LT(curve.points.front().x - left, (right - left) * 0.2);
}

}  // namespace
}  // namespace portcalc::plan
