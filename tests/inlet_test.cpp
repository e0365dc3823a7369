// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The piston-port inlet: opened by the skirt about TDC. Its figures are
// checked against closed forms: for a rectangular window the open area is
// width × (x₀ − x(φ)), and ∫ x(φ) dφ has the incomplete elliptic integral of
// the second kind in it, ∫ √(L² − r²·sin² φ) dφ = L · E(φ, r/L).

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/math/special_functions/ellint_2.hpp>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <numbers>
#include <string>

#include "diagrams.h"
#include "drawing.h"
#include "figures_json.h"
#include "bench_work.h"
#include "plan.h"
#include "plan_csv.h"
#include "plan_columns.h"
#include "port_map.h"
#include "preview.h"
#include "profile.h"
#include "reference.h"
#include "checks.h"
#include "rules.h"

using namespace portcalc::plan;

namespace {

constexpr double kStroke = 54.5;
constexpr double kRod = 110;
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// The crown's drop below TDC, written out here for the closed forms.
double Drop(double radians)
{
    const double r = kStroke / 2;
    return r + kRod - r * std::cos(radians) - std::sqrt(kRod * kRod - r * r * std::sin(radians) * std::sin(radians));
}

// ∫₀^φ x(φ') dφ', φ in radians.
double DropIntegral(double radians)
{
    const double r = kStroke / 2;
    return (r + kRod) * radians - r * std::sin(radians) - kRod * boost::math::ellint_2(r / kRod, radians);
}

// The angle after TDC at which the crown has dropped this far, by bisection.
double AngleAtDrop(double drop)
{
    double lo = 0;
    double hi = std::numbers::pi;
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        (Drop(mid) < drop ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

Port Inlet(double timing, double width, std::optional<double> top = std::nullopt)
{
    return {"Inlet", PortKind::Inlet, {UpperEdge::Given::Timing, timing}, width, 0, 1, top, std::nullopt, std::nullopt};
}

Plan Cylinder(Port inlet)
{
    Plan plan;
    plan.name = "Piston port";
    plan.engine = {54, kStroke, kRod, 1.2, 9000};
    plan.ports = {{"Exhaust", PortKind::Exhaust, {UpperEdge::Given::Timing, 186}, 38, 6, 1, {}, {}, {}},
                  {"Transfer", PortKind::Transfer, {UpperEdge::Given::Timing, 124}, 14, 2, 2, {}, {}, {}},
                  std::move(inlet)};
    return plan;
}

// The angle-area of a rectangular inlet of `width`, open `timing` degrees,
// its window `height` mm tall (none: never uncovered to its top).
double RectangleAngleArea(double timing, double width, std::optional<double> height)
{
    const double half = timing / 2 * kRadiansPerDegree;
    const double x0 = Drop(half);
    // Open by H or more until φH, by x₀ − x(φ) from there to the opening.
    const double full = height && *height < x0 ? AngleAtDrop(x0 - *height) : 0;
    const double capped = height ? *height * full : 0;
    const double rising = x0 * (half - full) - (DropIntegral(half) - DropIntegral(full));
    return 2 * width * (capped + rising) / kRadiansPerDegree;
}

struct InletCase {
    double timing;
    double width;
    std::optional<double> height;  // of the window, from the lower edge up
};

class InletFigures : public ::testing::TestWithParam<InletCase> {};

TEST_P(InletFigures, AngleAreaAndTimesMatchTheClosedForm)
{
    const InletCase c = GetParam();
    const double x0 = Drop(c.timing / 2 * kRadiansPerDegree);
    const std::optional<double> top = c.height ? std::optional(x0 - *c.height) : std::nullopt;
    const Plan plan = Cylinder(Inlet(c.timing, c.width, top));
    ASSERT_FALSE(CheckPlan(plan).has_value());
    const PlanFigures f = EvaluatePlan(plan);
    const PortFigures& inlet = f.ports.at(2);
    EXPECT_NEAR(inlet.edgeMm, x0, 1e-9);
    EXPECT_DOUBLE_EQ(inlet.opensDeg, 360 - c.timing / 2);
    EXPECT_DOUBLE_EQ(inlet.closesDeg, c.timing / 2);
    const double expected = RectangleAngleArea(c.timing, c.width, c.height);
    EXPECT_NEAR(inlet.angleAreaMm2Deg, expected, expected * 1e-9);
    // STA: angle-area · s per degree / swept volume; the intake's is the inlet's alone.
    const double swept = std::numbers::pi / 4 * 54 * 54 * kStroke;
    EXPECT_NEAR(f.inletStaSPerM, expected / (6 * 9000) / swept * 1000, 1e-12);
    // The open area at TDC is the whole opening, or the window where it is shorter.
    const double atTdc = c.width * std::min(x0, c.height.value_or(x0));
    EXPECT_NEAR(PortOpenArea(plan.engine, plan.ports[2], 0), atTdc, 1e-9);
    EXPECT_NEAR(AreaAt(plan, 360).inletMm2, atTdc, 1e-9);
    EXPECT_EQ(AreaAt(plan, 180).inletMm2, 0);
    EXPECT_EQ(AreaAt(plan, 0).exhaustMm2 + AreaAt(plan, 0).transferMm2, 0);
}

INSTANTIATE_TEST_SUITE_P(Inlet, InletFigures,
                         ::testing::Values(InletCase{140, 40, std::nullopt}, InletCase{160, 36, std::nullopt},
                                           InletCase{140, 40, 12.0}, InletCase{100, 30, 3.0}));

TEST(Inlet, AHeightBelowTheSkirtGivesTheSameTimingAsTheTiming)
{
    Plan byTiming = Cylinder(Inlet(150, 38));
    Plan byHeight = byTiming;
    const double x0 = Drop(75 * kRadiansPerDegree);
    byHeight.ports[2].edge = {UpperEdge::Given::Height, x0};
    const PlanFigures a = EvaluatePlan(byTiming);
    const PlanFigures b = EvaluatePlan(byHeight);
    EXPECT_NEAR(b.ports[2].timingDeg, 150, 1e-9);
    EXPECT_NEAR(b.ports[2].angleAreaMm2Deg, a.ports[2].angleAreaMm2Deg, a.ports[2].angleAreaMm2Deg * 1e-9);
}

TEST(Inlet, AGasketAndAWantedTimingMoveTheLowerEdgeTheWayTheSkirtSeesIt)
{
    Plan plan = Cylinder(Inlet(140, 38));
    plan.ports[2].wantedTiming = 150;
    plan.gasketChange = 0.5;
    ASSERT_FALSE(CheckPlan(plan).has_value());
    const PortFigures f = EvaluatePlan(plan).ports[2];
    const double x0 = Drop(70 * kRadiansPerDegree);
    // A thicker gasket lifts the cylinder, and the edge with it, towards the
    // skirt at TDC: the skirt passes it later, and the inlet opens for less
    // (the exhaust and transfers for more).
    EXPECT_NEAR(*f.timingWithGasketDeg, 2 * AngleAtDrop(x0 - 0.5) / kRadiansPerDegree, 1e-8);
    EXPECT_LT(*f.timingWithGasketDeg, 140);
    // 150° needs the lower edge lower: filed down (positive), or a gasket that
    // much thinner.
    const double wanted = Drop(75 * kRadiansPerDegree);
    EXPECT_NEAR(*f.fileMm, wanted - x0, 1e-9);
    EXPECT_GT(*f.fileMm, 0);
    EXPECT_NEAR(*f.gasketMm, x0 - wanted, 1e-9);
}

TEST(Inlet, AGasketFittedMovesItsEdgesTowardsTheSkirtAndFilesNothing)
{
    Plan plan = Cylinder(Inlet(140, 38, 2.0));
    plan.gasketChange = 0.5;
    const PlanFigures figures = EvaluatePlan(plan);
    const Plan fitted = WithGasketFitted(plan);
    EXPECT_NEAR(fitted.ports[2].edge.value, *figures.ports[2].timingWithGasketDeg, 1e-9);
    EXPECT_NEAR(*fitted.ports[2].bottom, 1.5, 1e-12);
    // The port stays where it is in the cylinder: nothing to cut at the bench.
    plan.gasketChange.reset();
    const std::vector<PortWork> work = BenchWork(plan, EvaluatePlan(plan), fitted, EvaluatePlan(fitted), Reader{InEnglish(), U'.'});
    // Every port given by its timing has a new one; none is cut.
    ASSERT_EQ(work.size(), 3U);
    for (const PortWork& port : work) {
        ASSERT_EQ(port.instructions.size(), 1U) << port.name;
        EXPECT_EQ(English(port.instructions[0]), "nothing to cut: the change follows from the engine's (deck, gasket, stroke)");
    }
}

TEST(Inlet, TheBenchFilesItsBottomEdgeForALongerTiming)
{
    Plan before = Cylinder(Inlet(140, 38, 2.0));
    Plan after = before;
    after.ports[2].edge.value = 150;
    after.ports[2].bottom = 1.0;
    const std::vector<PortWork> work = BenchWork(before, EvaluatePlan(before), after, EvaluatePlan(after), Reader{InEnglish(), U'.'});
    ASSERT_EQ(work.size(), 1U);
    const double deeper = Drop(75 * kRadiansPerDegree) - Drop(70 * kRadiansPerDegree);
    char amount[32];
    std::snprintf(amount, sizeof amount, "%.3f", deeper);
    ASSERT_EQ(work[0].instructions.size(), 2U);
    EXPECT_EQ(English(work[0].instructions[0]), std::string("lower the bottom edge by ") + amount + " mm (remove metal)");
    EXPECT_EQ(English(work[0].instructions[1]), "raise the top edge by 1.000 mm (remove metal)");
    EXPECT_EQ(English(FileWords(-0.25, PortKind::Inlet, Reader{InEnglish(), U'.', LengthUnit::Mm})), "raise the bottom edge by 0.250 mm (metal must be added)");
}

struct InletRefusal {
    const char* what;
    Port port;
    std::optional<double> gasket;
    std::string text;
};

TEST(Inlet, EdgesAndGasketsTheSkirtCannotWorkWithAreRefusedNamingTheField)
{
    Port atStroke = Inlet(140, 38);
    atStroke.edge = {UpperEdge::Given::Height, kStroke};
    Port topUnderEdge = Inlet(140, 38, Drop(70 * kRadiansPerDegree) + 1);
    const InletRefusal cases[] = {
        {"edge at the stroke", atStroke, std::nullopt,
         "ports[2].edge_mm: must be greater than 0 and less than the stroke, 54.5 mm"},
        {"top below the lower edge", topUnderEdge, std::nullopt, "ports[2].bottom_mm: must be above the lower edge"},
        {"gasket above the opening", Inlet(140, 38), 25.0,
         "gasket_change_mm: 'Inlet' would never open: its lower edge would be above the skirt at TDC"},
    };
    for (const InletRefusal& c : cases) {
        Plan plan = Cylinder(c.port);
        plan.gasketChange = c.gasket;
        const auto problem = CheckPlan(plan);
        ASSERT_TRUE(problem.has_value()) << c.what;
        EXPECT_EQ(problem->Text(), c.text) << c.what;
    }
}

TEST(Inlet, IsSavedReadAndReportedBesideExhaustAndTransfer)
{
    Plan plan = Cylinder(Inlet(140, 38, 10.0));
    const Plan read = ParseProfile(ProfileText(plan), "inlet.portplan.json");
    ASSERT_EQ(read.ports.size(), 3U);
    EXPECT_EQ(read.ports[2], plan.ports[2]);
    const PlanFigures f = EvaluatePlan(read);
    const nlohmann::ordered_json json = FiguresJson(read, f);
    EXPECT_EQ(json["ports"][2]["kind"], "inlet");
    EXPECT_DOUBLE_EQ(json["inlet"]["sta_s_per_m"].get<double>(), f.inletStaSPerM);
    const auto asIs = [](const std::string& name) { return name; };
    const std::string csv = PlanCsv(read, f, U'.', asIs);
    EXPECT_NE(csv.find("\ninlet,total,"), std::string::npos) << csv;
    // Without an inlet there is no intake to report.
    plan.ports.pop_back();
    EXPECT_FALSE(FiguresJson(plan, EvaluatePlan(plan)).contains("inlet"));
}

TEST(Inlet, DiagramsDrawItAboutTdc)
{
    const Plan plan = Cylinder(Inlet(140, 38));
    const PlanFigures figures = EvaluatePlan(plan);
    const std::vector<AreaSample> curve = AreaCurve(plan, 360);
    const Reader reader;
    const DiagramInput input{figures, curve, {}, reader};
    const std::string circle = DrawingSvg(DiagramOf(DiagramKind::TimingCircle, input));
    EXPECT_NE(circle.find("Inlet port Inlet: opens 290.0°, closes 70.0°"), std::string::npos);
    const std::string area = DrawingSvg(DiagramOf(DiagramKind::AreaCurve, input));
    EXPECT_NE(area.find("inlet-area"), std::string::npos);
    // The axis runs the whole turn, so that both halves of the inlet show.
    EXPECT_NE(area.find("crank angle 0° to 360°"), std::string::npos);
    // The map has no skirt to place it by: it leaves the inlet out, and says so.
    const std::string map = MapSvg(plan, figures);
    EXPECT_NE(map.find("port-0"), std::string::npos);
    EXPECT_EQ(map.find("port-2"), std::string::npos);
    EXPECT_NE(map.find("Inlets are not drawn"), std::string::npos);
}

TEST(Inlet, TheSkirtLengthPutsItOnTheWallAtTheBack)
{
    Plan plan = Cylinder(Inlet(140, 38, -6.0));
    plan.engine.skirt = 42.0;
    ASSERT_FALSE(CheckPlan(plan).has_value());
    const PlanFigures figures = EvaluatePlan(plan);
    const PortMap map = MapOf(plan, figures);
    ASSERT_EQ(map.windows.size(), 4U);  // the transfer's pair and the exhaust
    const MapWindow& inlet = map.windows.back();
    EXPECT_EQ(inlet.port, 2U);
    EXPECT_TRUE(inlet.fromBelow);
    // With the piston at TDC the skirt stands deck + skirt below the top face;
    // the lower edge x(70°) below that, the upper edge 6 mm above it.
    const double skirtAtTdc = 1.2 + 42.0;
    EXPECT_NEAR(*inlet.bottomMm, skirtAtTdc + Drop(70 * kRadiansPerDegree), 1e-9);
    EXPECT_NEAR(inlet.topMm, skirtAtTdc - 6.0, 1e-12);
    EXPECT_DOUBLE_EQ(inlet.placeDeg, 180.0);
    EXPECT_GE(map.wallDepthMm, *inlet.bottomMm);
    const auto hit = PortAt(map, inlet.centreMm, (inlet.topMm + *inlet.bottomMm) / 2);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->port, 2U);
    const std::string svg = MapSvg(plan, figures);
    EXPECT_NE(svg.find("Inlet: open 140.0°, lower edge"), std::string::npos);
    EXPECT_EQ(svg.find("Inlets are not drawn"), std::string::npos);
    // Saved with the engine; a skirt of no length is refused.
    EXPECT_EQ(ParseProfile(ProfileText(plan), "skirt.portplan.json").engine.skirt, 42.0);
    plan.engine.skirt = 0.0;
    ASSERT_TRUE(CheckPlan(plan).has_value());
    EXPECT_EQ(CheckPlan(plan)->Text(), "engine.skirt_mm: must be greater than 0");
}

// Jennings' piston-port intake band, .00014-.00016 s·cm²/cm³: 0.014-0.016
// s/m as published, held against the intake measured his way.
TEST(Inlet, JenningsBandsHaveAnIntakeBand)
{
    const Plan plan = Cylinder(Inlet(140, 38));
    const PlanFigures f = EvaluatePlan(plan);
    const std::vector<ReferenceRow> rows = CompareWithReference(f, plan.engine.rpm, JenningsReference());
    const auto inlet = std::find_if(rows.begin(), rows.end(), [](const ReferenceRow& r) { return r.item == ReferenceItem::Inlet; });
    ASSERT_NE(inlet, rows.end());
    EXPECT_EQ(inlet->compared, Compared::Yes);
    EXPECT_NEAR(inlet->band.lowSPerM, 0.014, 1e-15);
    EXPECT_NEAR(inlet->band.highSPerM, 0.016, 1e-15);
    EXPECT_EQ(inlet->planSPerM, f.inletJenningsSPerM);
    EXPECT_NE(f.inletJenningsSPerM, f.inletStaSPerM);
    // A cylinder without an inlet is not held against it.
    Plan noInlet = plan;
    noInlet.ports.pop_back();
    const std::vector<ReferenceRow> without = CompareWithReference(EvaluatePlan(noInlet), plan.engine.rpm, JenningsReference());
    EXPECT_TRUE(std::none_of(without.begin(), without.end(), [](const ReferenceRow& r) { return r.item == ReferenceItem::Inlet; }));
}

}  // namespace
