// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pipe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>

namespace portcalc::plan {
namespace {

// The valid question the tests start from: 190° of exhaust duration, 12000 rpm, a 30 mm header,
// half angles of 6° for the diffuser and 10° for the baffle, and no gas temperature, which the
// Jennings method does without.
PipeQuestion Gp125() { return PipeQuestion{PipeMethod::Jennings, 190.0, 12000.0, 30.0, 6.0, 10.0, std::nullopt}; }

struct PipeCase {
    const char* name;
    PipeQuestion question;
    double waveSpeed, tuned, belly, diffuser, baffle, stinger;
};

// By mpmath at 30 digits.
const PipeCase kPipeCases[] = {
    // 1700 · 190 / 12000 = 26.91667 in.
    {"jennings_190_deg_12000_rpm", Gp125(), 518.16, 683.683333333333333, 63.2735989954931187, 214.073200220008161,
     159.930147313219409, 223.2},
    // √(1.4 · 287 · (500 + 273.15)) m/s: the kelvin, not the °C, under the root.
    {"gas_at_500_c", PipeQuestion{PipeMethod::GasTemperature, 190.0, 12000.0, 30.0, 6.0, 10.0, 500.0},
     557.361345986604995, 735.407331510103813, 114.997597172263598, 214.073200220008161, 159.930147313219409, 223.2},
};

class PipeTest : public testing::TestWithParam<PipeCase> {};

TEST_P(PipeTest, MatchesTheHandEvaluation)
{
    const PipeCase& c = GetParam();
    const PipeFigures f = EvaluatePipe(c.question);
    EXPECT_NEAR(f.waveSpeedMPerS, c.waveSpeed, 1e-9);
    // At 12000 rpm the crank turns 72000° a second, so 190° last 2.6389 ms. At 518.16 m/s the wave
    // covers 1367.37 mm in that time, there and back, and half of it is the tuned length of 683.68
    // mm.
    EXPECT_NEAR(f.tunedLength, c.tuned, 1e-9);
    // The belly takes what is left over. The reflection point lies halfway down the baffle cone
    // drawn out to its tip, 37.5 / tan 10° / 2 = 106.34 mm past the baffle's start, so 683.68 −
    // 106.34 − 300 − 214.07 leaves 63.27 mm.
    EXPECT_NEAR(f.bellyLength, c.belly, 1e-9);
    // Each cone's length is its change of radius over the tangent of its half angle: (37.5 − 15) /
    // tan 6° here, and (37.5 − 9.3) / tan 10° for the baffle.
    EXPECT_NEAR(f.diffuserLength, c.diffuser, 1e-9);
    EXPECT_NEAR(f.baffleLength, c.baffle, 1e-9);
    EXPECT_NEAR(f.stingerLength, c.stinger, 1e-9);
    // These sizes scale with the 30 mm header alone: the belly is 2.5 times as wide, the stinger
    // 0.62 times, and the header is 10 diameters long. The stinger length of 223.2 above is 12 of
    // its own diameters.
    EXPECT_NEAR(f.bellyDiameter, 75.0, 1e-12);
    EXPECT_NEAR(f.stingerDiameter, 18.6, 1e-12);
    EXPECT_NEAR(f.headerLength, 300.0, 1e-12);
    // The parts from the port to the baffle add up to what the reflection point leaves.
    EXPECT_NEAR(f.headerLength + f.diffuserLength + f.bellyLength, f.portToBaffle, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Pipe, PipeTest, testing::ValuesIn(kPipeCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Pipe, JenningsInInchesIs1700TimesTheTimingOverTheSpeed)
{
    for (const double rpm : {6000.0, 9500.0, 12000.0, 14500.0}) {
        PipeQuestion q = Gp125();
        q.rpm = rpm;
        // A 30 mm header would not fit at 14500 rpm: the tuned length is about 566 mm, which
        // leaves some 459 mm up to the baffle, but header and diffuser need 514 mm. With 20 mm
        // they need about 343 mm.
        q.headerDiameterMm = 20.0;
        EXPECT_NEAR(EvaluatePipe(q).tunedLength / 25.4, 1700.0 * 190.0 / rpm, 1e-9) << rpm;
    }
}

TEST(Pipe, GasTemperatureMethodShowsTheKelvin)
{
    PipeQuestion q = Gp125();
    q.method = PipeMethod::GasTemperature;
    q.gasTemperatureC = 500.0;
    EXPECT_DOUBLE_EQ(EvaluatePipe(q).gasTemperatureK.value(), 773.15);
    // The kelvin figure is filled in only by the method that uses it, so the Jennings answer must
    // leave it empty.
    EXPECT_FALSE(EvaluatePipe(Gp125()).gasTemperatureK.has_value());
}

TEST(Pipe, HeaderFollowsTheExhaustWindowsAtFullOpening)
{
    // A square-cornered exhaust, 40 mm wide, open 28.5 mm at BDC, and a pair
    // of 8 mm auxiliaries open 16 mm: 1.15 × their area as a circle.
    Plan plan;
    plan.engine = Engine{54.0, 54.5, 110.0, 0.0, 12000.0};
    // A port's opening at BDC is the stroke less the height of its upper edge: 54.5 − 26 = 28.5 mm
    // here and 54.5 − 38.5 = 16 mm for the auxiliaries, which count twice.
    plan.ports.push_back(Port{"Exhaust", PortKind::Exhaust, {UpperEdge::Given::Height, 26.0}, 40.0, 0, 1, {}, {}, {}});
    plan.ports.push_back(Port{"Aux", PortKind::Exhaust, {UpperEdge::Given::Height, 38.5}, 8.0, 0, 2, {}, {}, {}});
    // The transfer pair must not enter the sum. The exhaust area alone is 1140 + 256 = 1396 mm²,
    // which gives a header of about 45.2 mm.
    plan.ports.push_back(Port{"A", PortKind::Transfer, {UpperEdge::Given::Height, 40.0}, 15.0, 0, 2, {}, {}, {}});
    const double area = 40.0 * 28.5 + 2 * 8.0 * 16.0;
    EXPECT_NEAR(HeaderDiameterFor(plan).value(), std::sqrt(4 * 1.15 * area / std::numbers::pi), 1e-9);
    // Removes both exhaust entries and leaves the transfer, so no exhaust area remains and there
    // is no diameter to give.
    plan.ports.erase(plan.ports.begin(), plan.ports.begin() + 2);
    EXPECT_FALSE(HeaderDiameterFor(plan).has_value());
}

TEST(FlatPattern, ItsArcsAreTheConesCircumferences)
{
    // The 6° diffuser of the 125: from 15 to 37.5 mm radius over 214.07 mm.
    for (const auto& [r1, r2] : {std::pair{15.0, 37.5}, std::pair{37.5, 15.0}}) {
        const FlatCone c = FlatPattern(r1, r2, 214.073200220008161);
        EXPECT_NEAR(c.slant, 215.252375253876588, 1e-9);
        EXPECT_NEAR(c.outerRadius, 358.753958756460980, 1e-9);
        EXPECT_NEAR(c.sectorDeg, 37.6302467763552497, 1e-9);
        const double sector = c.sectorDeg * std::numbers::pi / 180;
        EXPECT_NEAR(c.outerRadius * sector, 2 * std::numbers::pi * 37.5, 1e-9);
        EXPECT_NEAR(c.innerRadius * sector, 2 * std::numbers::pi * 15.0, 1e-9);
    }
}

struct HostilePipe {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing; each
    // one changes the valid question in place.
    void (*spoil)(PipeQuestion&);
    const char* key;
    Rule rule;
};

// Comparisons with NaN are false, so a check written as "too small or too large" would let it
// through; the duration_nan row covers this.
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

const HostilePipe kHostilePipes[] = {
    {"duration_zero", [](PipeQuestion& q) { q.exhaustDurationDeg = 0; }, "pipe.exhaust_duration_deg",
     Rule::TimingRange},
    {"duration_nan", [](PipeQuestion& q) { q.exhaustDurationDeg = kNan; }, "pipe.exhaust_duration_deg",
     Rule::TimingRange},
    {"rpm_zero", [](PipeQuestion& q) { q.rpm = 0; }, "pipe.rpm", Rule::RpmRange},
    {"rpm_huge", [](PipeQuestion& q) { q.rpm = 1e300; }, "pipe.rpm", Rule::RpmRange},
    {"header_negative", [](PipeQuestion& q) { q.headerDiameterMm = -30; }, "pipe.header_diameter_mm",
     Rule::GreaterThanZero},
    {"header_huge", [](PipeQuestion& q) { q.headerDiameterMm = 1e300; }, "pipe.header_diameter_mm",
     Rule::LengthRange},
    {"diffuser_zero", [](PipeQuestion& q) { q.diffuserHalfAngleDeg = 0; }, "pipe.diffuser_half_angle_deg",
     Rule::OpenRange},
    {"baffle_zero", [](PipeQuestion& q) { q.baffleHalfAngleDeg = 0; }, "pipe.baffle_half_angle_deg",
     Rule::OpenRange},
    {"baffle_90", [](PipeQuestion& q) { q.baffleHalfAngleDeg = 90; }, "pipe.baffle_half_angle_deg",
     Rule::OpenRange},
    {"gas_temperature_missing", [](PipeQuestion& q) { q.method = PipeMethod::GasTemperature; },
     "pipe.gas_temperature_c", Rule::Required},
    {"gas_below_absolute_zero",
     [](PipeQuestion& q) {
         // The temperature matters only under this method, so the row switches to it first. −300
         // °C would be −26.85 K, and the wave speed has no real root for that.
         q.method = PipeMethod::GasTemperature;
         q.gasTemperatureC = -300.0;
     },
     "pipe.gas_temperature_c", Rule::OpenRange},
    // A 38 mm header with an 8° (included) diffuser: 380 + 407.6 mm before
    // the belly, more than the 549 mm to the baffle at this speed.
    {"header_too_large_for_the_speed",
     [](PipeQuestion& q) {
         // Both values are changed because the fault lies in their combination, yet the problem is
         // expected under the header's key.
         q.headerDiameterMm = 38;
         q.diffuserHalfAngleDeg = kDefaultDiffuserHalfAngleDeg;
     },
     "pipe.header_diameter_mm", Rule::NoRoomForBelly},
    // Cones so shallow that not even a 1 mm header leaves room: the angle is
    // at fault, and no figure of hundreds of digits is said.
    {"diffuser_1e_minus_300", [](PipeQuestion& q) { q.diffuserHalfAngleDeg = 1e-300; }, "pipe.diffuser_half_angle_deg",
     Rule::ConeTooShallow},
    {"baffle_1e_minus_5", [](PipeQuestion& q) { q.baffleHalfAngleDeg = 1e-5; }, "pipe.baffle_half_angle_deg",
     Rule::ConeTooShallow},
};

class HostilePipeTest : public testing::TestWithParam<HostilePipe> {};

TEST_P(HostilePipeTest, IsRefusedNamingTheField)
{
    PipeQuestion q = Gp125();
    // Shows that the question is accepted before it is spoiled, so the refusal that follows can
    // only come from the row's change.
    ASSERT_FALSE(CheckPipe(q).has_value());
    GetParam().spoil(q);
    // Caught by hand because the key and the rule inside the exception are compared, not just its
    // type.
    try {
        EvaluatePipe(q);
        FAIL() << "accepted";
    } catch (const PipeError& e) {
        EXPECT_EQ(e.problem.key, GetParam().key);
        EXPECT_EQ(e.problem.rule, GetParam().rule) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Pipe, HostilePipeTest, testing::ValuesIn(kHostilePipes),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(HostilePipe, NoRoomSaysByHowMuch)
{
    PipeQuestion q = Gp125();
    q.headerDiameterMm = 38;
    q.diffuserHalfAngleDeg = 4;
    // belly = 548.990 − 380 − 407.569 mm (mpmath).
    EXPECT_NEAR(CheckPipe(q)->high, 238.578598198877213, 1e-9);
    q.diffuserHalfAngleDeg = 1e-300;
    EXPECT_EQ(CheckPipe(q)->Text(),
              "pipe.diffuser_half_angle_deg: is too shallow: even a header of 1 mm leaves the cones longer than the "
              "tuned length allows");
}

}  // namespace
}  // namespace portcalc::plan

#include "pipe_drawing.h"

namespace portcalc::plan {
namespace {

// The result refers into the drawing, so the drawing must outlive it; callers keep theirs in a
// local variable. An unknown id throws, which fails the test with the id in the message.
const DrawingPart& Part(const Drawing& d, const std::string& id)
{
    for (const DrawingPart& part : d.parts) {
        if (part.id == id) {
            return part;
        }
    }
    throw std::runtime_error("no part " + id);
}

double Distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST(ConePatterns, ArcsAndEdgesMeasuredBackFromTheDrawing)
{
    const PipeFigures pipe = EvaluatePipe(Gp125());
    PipeDrawingOptions options;
    // Set to a value other than zero so that there is a strip whose width can be measured.
    options.weldAllowanceMm = 8;
    const Drawing d = ConePatterns(pipe, options);
    EXPECT_EQ(d.unit, "mm");
    struct Expected {
        const char* id;
        double large, small, length;
    };
    // The large end comes first for both cones, though gas meets the baffle's large end first and
    // the diffuser's small one. The diameters are those of belly, header and stinger.
    for (const Expected& e : {Expected{"diffuser", 75.0, 30.0, 214.073200220008161},
                              Expected{"baffle", 75.0, 18.6, 159.930147313219409}}) {
        const auto& outline = std::get<Path>(Part(d, std::string("cone-") + e.id).shapes.front());
        // Outer arc, straight edge, inner arc: the second straight edge has no step of its own and
        // is the closing line back to the start.
        ASSERT_EQ(outline.steps.size(), 3u);
        const auto& outer = std::get<ArcTo>(outline.steps[0]);
        const Point edgeEnd = std::get<Point>(outline.steps[1]);
        const auto& inner = std::get<ArcTo>(outline.steps[2]);
        // Rolled up, each arc is the circumference it meets.
        EXPECT_NEAR(outer.radius * std::fabs(outer.sweepDeg) * std::numbers::pi / 180, std::numbers::pi * e.large, 1e-9);
        EXPECT_NEAR(inner.radius * std::fabs(inner.sweepDeg) * std::numbers::pi / 180, std::numbers::pi * e.small, 1e-9);
        // The straight edge is the cone's slant.
        const double slant = std::hypot(e.length, (e.large - e.small) / 2);
        EXPECT_NEAR(Distance(ArcEnd(outer), edgeEnd), slant, 1e-9) << e.id;
        // Measures the closing edge. Both edges must have the same slant, or the seam would not
        // meet when the sheet is rolled.
        EXPECT_NEAR(Distance(outline.start, ArcEnd(inner)), slant, 1e-9) << e.id;
        // The allowance lies 8 mm off that edge, all along it.
        const auto& strip = std::get<Polyline>(Part(d, std::string("allowance-") + e.id).shapes.front());
        // Points 0 to 1 and 2 to 3 are the short ends of the strip, and 1 to 2 is its long free
        // side, parallel to the seam.
        ASSERT_EQ(strip.points.size(), 4u);
        EXPECT_NEAR(Distance(strip.points[0], strip.points[1]), 8.0, 1e-9);
        EXPECT_NEAR(Distance(strip.points[2], strip.points[3]), 8.0, 1e-9);
        EXPECT_NEAR(Distance(strip.points[1], strip.points[2]), slant, 1e-9);
        // And outside the sector, where there is no metal yet: its corners
        // lie at angles from the apex that the sector's arc does not sweep.
        const Point apex = outer.centre;
        // Only the free side is tested: the other two corners lie on the seam itself, at the very
        // border of the sector.
        for (const Point& corner : {strip.points[1], strip.points[2]}) {
            // Angles grow anticlockwise as seen, and y grows downward.
            const double deg = std::atan2(apex.y - corner.y, corner.x - apex.x) * 180 / std::numbers::pi;
            // A negative sweep runs clockwise, so the smaller of the two end angles is where the
            // sector starts when measured anticlockwise.
            const double from = std::min(outer.fromDeg, outer.fromDeg + outer.sweepDeg);
            // std::fmod keeps the sign of its first argument, hence the added turn and the second
            // fmod. A corner 5° before the start gives −5, then 355, which is more than the
            // diffuser's 37.63° and so counts as outside.
            const double into = std::fmod(std::fmod(deg - from, 360.0) + 360.0, 360.0);
            EXPECT_GT(into, std::fabs(outer.sweepDeg)) << e.id << ": a corner of the strip lies on the pattern";
        }
    }
    // The whole of each sector lies on the page.
    for (const DrawingPart& part : d.parts) {
        for (const Shape& shape : part.shapes) {
            if (const auto* path = std::get_if<Path>(&shape)) {
                for (const PathStep& step : path->steps) {
                    const Point p = std::holds_alternative<Point>(step) ? std::get<Point>(step) : ArcEnd(std::get<ArcTo>(step));
                    EXPECT_TRUE(p.x >= 0 && p.x <= d.width && p.y >= 0 && p.y <= d.height) << part.id;
                }
            }
        }
    }
}

// The side view in inches: the same lines, every length in its words in
// inches (a millimetre figure divided by 25.4 here), none left in mm.
TEST(PipeSideView, ItsWordsFollowTheUnitAndItsLinesDoNot)
{
    const PipeFigures pipe = EvaluatePipe(Gp125());
    PipeDrawingOptions inches;
    inches.reader.unit = LengthUnit::In;
    // Default options label in millimetres, which gives the reference to hold the inch drawing
    // against.
    const Drawing mm = PipeSideView(pipe, {});
    const Drawing in = PipeSideView(pipe, inches);
    const auto& mmLine = std::get<Line>(Part(mm, "section-1").shapes.front());
    const auto& inLine = std::get<Line>(Part(in, "section-1").shapes.front());
    // Compared exactly, not within a tolerance: the unit may change the words but must never enter
    // the coordinates.
    EXPECT_EQ(mmLine.from.x, inLine.from.x);
    EXPECT_EQ(mmLine.to.y, inLine.to.y);
    char expected[160];
    // The header is a plain tube, so the same diameter stands at both ends; here 300 mm and 30 mm
    // become 11.81 in and 1.18 in.
    std::snprintf(expected, sizeof expected, "Header: %.2f in long, Ø %.2f to %.2f in", pipe.headerLength / 25.4,
                  pipe.headerDiameter / 25.4, pipe.headerDiameter / 25.4);
    EXPECT_EQ(Part(in, "section-0").title, expected);
    std::snprintf(expected, sizeof expected, "Tuned length %.2f in to the reflection point", pipe.tunedLength / 25.4);
    // rfind with position 0 can match only at the very start, so this tests a prefix and lets the
    // summary go on with further text.
    EXPECT_EQ(Part(in, "summary").title.rfind(expected, 0), 0u) << Part(in, "summary").title;
    for (const DrawingPart& part : in.parts) {
        EXPECT_EQ(part.title.find(" mm"), std::string::npos) << part.title;
        for (const Shape& shape : part.shapes) {
            if (const auto* text = std::get_if<Text>(&shape)) {
                EXPECT_EQ(text->text.find(" mm"), std::string::npos) << text->text;
            }
        }
    }
    // Confirms that the millimetre drawing does write " mm", so the searches above look for a
    // spelling that is really used.
    EXPECT_NE(Part(mm, "section-0").title.find(" mm long"), std::string::npos);
}

}  // namespace
}  // namespace portcalc::plan
