// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "degree_table.h"
#include "engine.h"
#include "plan.h"
#include "plan_edits.h"
#include "port_shape.h"

using namespace portcalc::plan;

namespace {

// Relative agreement, for figures given to about twelve digits.
#define EXPECT_CLOSE(actual, expected, relative) \
    EXPECT_NEAR(actual, expected, std::fabs(expected) * (relative)) << #actual

Port TimedPort(std::string name, PortKind kind, double timing, double width, double radius, int count = 1)
{
    return {std::move(name), kind, {UpperEdge::Given::Timing, timing}, width, radius, count, std::nullopt, std::nullopt, std::nullopt};
}

// The worked example, with figures from an independent evaluation.
Plan WorkedExample()
{
    Plan plan;
    plan.name = "RS125 race";
    plan.engine = {54, 54.5, 110, 1.2, 12000};
    plan.ports = {
        TimedPort("Exhaust", PortKind::Exhaust, 194, 38, 6),
        TimedPort("Aux", PortKind::Exhaust, 190, 9, 3, 2),
        TimedPort("A", PortKind::Transfer, 130, 14, 2, 2),
        TimedPort("B", PortKind::Transfer, 130, 12, 2, 2),
        TimedPort("Boost", PortKind::Transfer, 128, 16, 3),
    };
    return plan;
}

TEST(Plan, WorkedExample)
{
    const PlanFigures f = EvaluatePlan(WorkedExample());
    EXPECT_CLOSE(f.sweptVolumeCm3, 124.817046923, 1e-10);
    ASSERT_EQ(f.ports.size(), 5U);
    EXPECT_CLOSE(f.ports[0].edgeMm, 28.5060509624, 1e-10);
    // The auxiliary exhaust sits where the window's worked example puts it.
    EXPECT_CLOSE(f.ports[1].edgeMm, 29.4772663697, 1e-10);
    EXPECT_CLOSE(f.ports[0].angleAreaMm2Deg, 127944.678392, 1e-9);
    EXPECT_CLOSE(f.ports[0].staSPerM, 0.0142369128730, 1e-9);
    EXPECT_CLOSE(f.exhaustStaSPerM, 0.0205997509828, 1e-9);
    EXPECT_CLOSE(f.transferStaSPerM, 0.00819345676602, 1e-9);
    ASSERT_TRUE(f.blowdown);
    EXPECT_CLOSE(f.blowdown->deg, 32.0, 1e-12);
    EXPECT_CLOSE(f.blowdown->ms, 0.444444444444, 1e-9);
    EXPECT_CLOSE(f.blowdown->angleAreaMm2Deg, 12065.1211817, 1e-9);
    EXPECT_CLOSE(f.blowdown->staSPerM, 0.00134253398597, 1e-9);
    EXPECT_CLOSE(f.ports[0].openTimeMs, 194.0 / 72.0, 1e-12);
    EXPECT_EQ(f.ports[0].opensDeg, 83.0);
    EXPECT_EQ(f.ports[0].closesDeg, 277.0);
}

// A public blowdown calculator: exhaust 190°, transfers 128° at 10,000 rpm
// blow down for 31° lasting 0.517 ms.
TEST(Plan, PublicBlowdownFigures)
{
    Plan plan;
    plan.engine = {54, 54.5, 110, 0, 10000};
    plan.ports = {TimedPort("E", PortKind::Exhaust, 190, 38, 6), TimedPort("T", PortKind::Transfer, 128, 14, 2, 2)};
    const PlanFigures f = EvaluatePlan(plan);
    ASSERT_TRUE(f.blowdown);
    EXPECT_DOUBLE_EQ(f.blowdown->deg, 31.0);
    EXPECT_NEAR(f.blowdown->ms, 0.517, 0.0005);
}

TEST(Engine, TimingAndEdgeRoundTrip)
{
    const Engine engines[] = {{54, 54.5, 110, 1.2, 12000}, {40, 40.5, 142, 0, 9000}, {72, 78, 130, -0.8, 8000}};
    for (const Engine& e : engines) {
        for (double timing = 60; timing <= 300; timing += 0.37) {
            const double edge = EdgeForTiming(e, timing);
            EXPECT_NEAR(TimingForEdge(e, edge), timing, 1e-9) << timing;
        }
    }
}

// The crank angle for a drop against the cosine rule solved the other way:
// the pin position for an angle, from the law of sines.
TEST(Engine, PistonDropAgainstTheCrankTriangle)
{
    const Engine e{54, 54.5, 110, 0, 12000};
    const double r = 27.25;
    for (double deg : {0.0, 30.0, 83.0, 90.0, 140.0, 180.0, 250.0}) {
        const double a = deg * std::numbers::pi / 180;
        const double beta = std::asin(r * std::sin(a) / 110.0);  // the rod's angle
        const double pin = r * std::cos(a) + 110.0 * std::cos(beta);
        EXPECT_NEAR(PistonDrop(e, deg), r + 110.0 - pin, 1e-12) << deg;
    }
    EXPECT_NEAR(PistonDrop(e, 180), 54.5, 1e-12);
    // Whole turns change nothing, however many: 1e20 is 280 on (1e20 mod
    // 360 in integers), 1e308 is 296, and −1e20 is −280.
    const struct {
        double huge;
        double same;
    } turns[] = {{1e20, 280}, {1e308, 296}, {-1e20, -280}, {720.5, 0.5}};
    for (const auto& t : turns) {
        EXPECT_EQ(PistonDrop(e, t.huge), PistonDrop(e, t.same)) << t.huge;
    }
}

// The test's own geometry, written apart from the code under test: the pin
// from the law of sines, the corners as circular segments.
double ReferenceDrop(const Engine& e, double deg)
{
    const double r = e.stroke / 2;
    const double a = deg * std::numbers::pi / 180;
    const double pin = r * std::cos(a) + e.rod * std::cos(std::asin(r * std::sin(a) / e.rod));
    return r + e.rod - pin;
}

double ReferenceArea(double w, double R, double u)
{
    if (u <= 0) {
        return 0;
    }
    if (u >= R) {
        return (w - 2 * R) * R + std::numbers::pi / 2 * R * R + w * (u - R);
    }
    const double d = R - u;
    return (w - 2 * R) * u + R * R * std::acos(d / R) - d * std::sqrt(R * R - d * d);
}

// A long midpoint sum over the whole cycle, one degree split 4,000 times.
double ReferenceAngleArea(const Engine& e, double edge, double w, double R, std::optional<double> bottom, int count)
{
    const int steps = 360 * 4000;
    const double h = 360.0 / steps;
    double sum = 0;
    for (int i = 0; i < steps; ++i) {
        double u = ReferenceDrop(e, (i + 0.5) * h) + e.deck - edge;
        if (bottom) {
            u = std::min(u, *bottom - edge);
        }
        sum += ReferenceArea(w, R, u);
    }
    return count * sum * h;
}

struct ShapeCase {
    const char* name;
    Engine engine;
    Port port;
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

const ShapeCase kShapes[] = {
    {"RoundedCorners", {54, 54.5, 110, 1.2, 12000}, TimedPort("E", PortKind::Exhaust, 194, 38, 6)},
    {"SharpCorners", {54, 54.5, 110, 1.2, 12000}, TimedPort("E", PortKind::Exhaust, 194, 38, 0)},
    {"HalfRoundTop", {54, 54.5, 110, 1.2, 12000}, TimedPort("B", PortKind::Transfer, 128, 16, 8)},
    {"LowerEdgeAboveBdc",
     {54, 54.5, 110, 1.2, 12000},
     {"A", PortKind::Transfer, {UpperEdge::Given::Timing, 130}, 14, 2, 2, 50.0, {}, {}}},
    {"EdgeGiven", {54, 54.5, 110, 1.2, 12000}, {"A", PortKind::Transfer, {UpperEdge::Given::Height, 42.77}, 14, 2, 2, {}, {}, {}}},
    {"DeckZero", {40, 40.5, 142, 0, 9000}, TimedPort("E", PortKind::Exhaust, 186, 28, 4)},
    {"NegativeDeck", {72, 78, 130, -0.8, 8000}, TimedPort("T", PortKind::Transfer, 124, 20, 3, 2)},
    {"CornersLargerThanTheOpening", {54, 54.5, 110, 1.2, 12000}, TimedPort("T", PortKind::Transfer, 70, 30, 15)},
};

class AngleAreaShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(AngleAreaShapes, AgreesWithALongSum)
{
    const ShapeCase& c = GetParam();
    const double edge = EdgeOf(c.engine, c.port);
    const double expected = ReferenceAngleArea(c.engine, edge, c.port.width, c.port.cornerRadius, c.port.bottom,
                                               c.port.count);
    const double timing = TimingForEdge(c.engine, edge);
    const double actual = AngleArea(c.engine, c.port, 180 - timing / 2, 180 + timing / 2);
    EXPECT_NEAR(actual, expected, expected * 1e-9);
    // The whole cycle gives the same: the port is shut outside its period.
    EXPECT_NEAR(AngleArea(c.engine, c.port, 0, 360), expected, expected * 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Table, AngleAreaShapes, ::testing::ValuesIn(kShapes),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(OpenArea, ClosedFormAgreesWithSummedWidths)
{
    const struct {
        double w, R;
        std::optional<double> height;
    } shapes[] = {{38, 6, {}}, {38, 0, {}}, {16, 8, {}}, {14, 2, 5.0}};
    for (const auto& s : shapes) {
        for (double u : {0.0, 0.5, 2.0, 5.9, 6.0, 8.0, 30.0}) {
            const double top = s.height ? std::min(u, *s.height) : u;
            const int steps = 200000;
            double sum = 0;
            for (int i = 0; i < steps; ++i) {
                const double t = (i + 0.5) * top / steps;
                sum += t < s.R ? s.w - 2 * s.R + 2 * std::sqrt(s.R * s.R - (s.R - t) * (s.R - t)) : s.w;
            }
            const double expected = sum * top / steps;
            EXPECT_NEAR(OpenArea({s.w, s.R, s.height}, u), expected, 1e-7 * std::max(expected, 1.0)) << s.w << ' ' << s.R << ' ' << u;
        }
        EXPECT_EQ(OpenArea({s.w, s.R, s.height}, -3), 0.0);
    }
}

TEST(Plan, HowMuchToFileAndTheBaseGasket)
{
    Plan plan = WorkedExample();
    PlanQuestions questions;
    questions.gasket = 0.3;
    questions.wantedTimings = {{"Exhaust", 196.0}};
    const PlanFigures f = EvaluatePlan(plan, questions);
    const PortFigures& exhaust = f.ports[0];
    // Filing the edge up by fileMm opens it for the wanted timing.
    ASSERT_TRUE(exhaust.fileMm);
    EXPECT_LT(*exhaust.fileMm, 0.0);
    EXPECT_NEAR(TimingForEdge(plan.engine, exhaust.edgeMm + *exhaust.fileMm), 196.0, 1e-9);
    // A thicker gasket lifts the cylinder: every port opens earlier.
    ASSERT_TRUE(f.deckWithGasketMm);
    EXPECT_NEAR(*f.deckWithGasketMm, 1.5, 1e-12);
    for (const PortFigures& p : f.ports) {
        ASSERT_TRUE(p.timingWithGasketDeg);
        EXPECT_GT(*p.timingWithGasketDeg, p.timingDeg) << p.name;
    }
    // And the gasket that gives the wanted timing does so.
    ASSERT_TRUE(exhaust.gasketMm);
    Engine raised = plan.engine;
    raised.deck += *exhaust.gasketMm;
    EXPECT_NEAR(TimingForEdge(raised, exhaust.edgeMm), 196.0, 1e-9);

    questions.wantedTimings = {{"Nope", 190.0}};
    EXPECT_THROW(EvaluatePlan(plan, questions), std::invalid_argument);
}

TEST(DegreeTable, RowsAndIgnition)
{
    const Engine e{54, 54.5, 110, 1.2, 12000};
    const std::vector<DegreeRow> rows = DegreeTable(e, 0, 360, 0.1);
    ASSERT_EQ(rows.size(), 3601U);
    EXPECT_NEAR(rows[1800].crankDeg, 180.0, 1e-9);
    EXPECT_NEAR(rows[1800].belowTdcMm, 54.5, 1e-12);
    EXPECT_NEAR(rows[1800].belowReferenceMm, 55.7, 1e-12);
    EXPECT_NEAR(rows[830].portTimingDeg, 194.0, 1e-9);
    EXPECT_NEAR(rows[830].belowReferenceMm, 28.5060509624, 1e-9);
    EXPECT_NEAR(rows.back().crankDeg, 360.0, 1e-9);
    // A last step that does not land on the end still ends there.
    const std::vector<DegreeRow> uneven = DegreeTable(e, 10, 20, 3);
    ASSERT_EQ(uneven.size(), 5U);
    EXPECT_EQ(uneven.back().crankDeg, 20.0);

    for (double deg : {1.0, 15.0, 28.0, 45.0}) {
        EXPECT_NEAR(IgnitionMmBeforeTdc(e, deg), ReferenceDrop(e, deg), 1e-12);
        EXPECT_NEAR(IgnitionDegreesBeforeTdc(e, IgnitionMmBeforeTdc(e, deg)), deg, 1e-7);
    }
}

// Figures from an independent evaluation (mpmath, 30 digits, the port width
// integrated numerically over the crank angle), each a fault the others miss.
TEST(Plan, ReferenceFiguresFromAnIndependentEvaluation)
{
    const Plan plan = WorkedExample();
    const PlanFigures at12000 = EvaluatePlan(plan);
    EXPECT_CLOSE(at12000.ports[0].timeAreaMm2S, 1.77700942210945, 1e-9);
    PlanQuestions slower;
    slower.rpm = 10000;
    slower.wantedTimings["Exhaust"] = 196;
    const PlanFigures at10000 = EvaluatePlan(plan, slower);
    EXPECT_CLOSE(at10000.ports[0].openTimeMs, 3.23333333333333, 1e-12);
    EXPECT_CLOSE(at10000.exhaustStaSPerM, 0.0247197011793046, 1e-9);
    EXPECT_CLOSE(*at10000.ports[0].fileMm, -0.48725532454897, 1e-10);

    struct AreaRow {
        double crankDeg, exhaust, transfer;
    };
    for (const AreaRow& row : {AreaRow{100, 407.317766106378, 0}, AreaRow{180, 1482.2022704231, 862.07812303371},
                               AreaRow{250, 647.354829504429, 0}}) {
        const AreaSample s = AreaAt(plan, row.crankDeg);
        EXPECT_NEAR(s.exhaustMm2, row.exhaust, 1e-9 * row.exhaust) << row.crankDeg;
        EXPECT_NEAR(s.transferMm2, row.transfer, 1e-9 * row.transfer + 1e-12) << row.crankDeg;
    }
    // The curve a diagram draws is the same function sampled over a whole turn.
    const std::vector<AreaSample> curve = AreaCurve(plan, 36);
    ASSERT_EQ(curve.size(), 37U);
    EXPECT_EQ(curve[10].crankDeg, 100);
    EXPECT_NEAR(curve[18].exhaustMm2, 1482.2022704231, 1e-6);
    EXPECT_NEAR(curve[25].exhaustMm2, 647.354829504429, 1e-6);
}

TEST(DegreeTable, ReferenceRowsAndAnglesBeyondATurn)
{
    const Engine engine{0, 54.5, 110, 1.2, 0};
    const std::vector<DegreeRow> at83 = DegreeTable(engine, 83, 83, 1);
    ASSERT_EQ(at83.size(), 1U);
    EXPECT_CLOSE(at83[0].belowTdcMm, 27.3060509623564, 1e-12);
    EXPECT_CLOSE(at83[0].belowReferenceMm, 28.5060509623564, 1e-12);
    const std::vector<DegreeRow> round = DegreeTable(engine, 350, 370, 10);
    ASSERT_EQ(round.size(), 3U);
    // 370° is 10° after TDC again: the port that opens there is open for 340°.
    EXPECT_CLOSE(round[2].portTimingDeg, 340.0, 1e-12);
    EXPECT_CLOSE(IgnitionDegreesBeforeTdc(engine, 40), 111.005559026177, 1e-11);
}

// A rod far longer than any engine's: the crown moves as a pure sine, and
// the plain difference L − √(L² − s²) would have lost every digit of it.
TEST(Engine, ALongRodKeepsItsDigits)
{
    const Engine engine{54, 54.5, 54.5 * 1000, 0, 12000};
    const double r = 54.5 / 2;
    for (const double deg : {1.0, 30.0, 83.0, 120.0}) {
        const double theta = deg * std::numbers::pi / 180;
        const double s = r * std::sin(theta);
        // √(L² − s²) by its series: L − s²/(2L) − s⁴/(8L³): exact to far below a double here.
        const double L = engine.rod;
        const double expected = r * (1 - std::cos(theta)) + s * s / (2 * L) + s * s * s * s / (8 * L * L * L);
        EXPECT_NEAR(PistonDrop(engine, deg), expected, 1e-12 * expected) << deg;
    }
}

// A question the plan cannot answer is refused with its reason, not
// answered with 360° or infinite figures.
TEST(Plan, QuestionsBeyondTheirBoundsAreRefused)
{
    const Plan plan = WorkedExample();
    struct Case {
        const char* name;
        PlanQuestions questions;
        QuestionError::Question question;
        QuestionError::Reason reason;
        std::string message;
    };
    PlanQuestions gasketUp, gasketDown, slow, nowhere, wantedTooFar;
    gasketUp.gasket = 100;
    gasketDown.gasket = -15;
    slow.rpm = 1e-320;
    nowhere.wantedTimings["Inlet"] = 190;
    wantedTooFar.wantedTimings["Exhaust"] = 360;
    using Q = QuestionError::Question;
    using R = QuestionError::Reason;
    const Case cases[] = {
        {"GasketPastTdc", gasketUp, Q::Gasket, R::NeverCloses,
         "with the base gasket 100.000 mm thicker, 'Exhaust' would never close: its upper edge would be above the "
         "crown at TDC"},
        {"GasketPastBdc", gasketDown, Q::Gasket, R::NeverOpens,
         "with the base gasket 15.000 mm thinner, 'Transfer' would never open: its upper edge would be below the "
         "crown at BDC"},
        {"NoSpeed", slow, Q::Rpm, R::Range, "must be from 1 to 100000 rpm"},
        {"NoSuchPort", nowhere, Q::WantedTiming, R::NoSuchPort, "no port is named 'Inlet'"},
        {"WantedBeyondATurn", wantedTooFar, Q::WantedTiming, R::Range,
         "'Exhaust': the timing must be between 0 and 360 degrees"},
    };
    Plan withTransfer = plan;
    withTransfer.ports[2].name = "Transfer";
    for (const Case& c : cases) {
        try {
            EvaluatePlan(withTransfer, c.questions);
            ADD_FAILURE() << c.name << " was answered";
        } catch (const QuestionError& e) {
            EXPECT_EQ(e.question, c.question) << c.name;
            EXPECT_EQ(e.reason, c.reason) << c.name;
            EXPECT_EQ(std::string(e.what()), c.message) << c.name;
        }
    }
}

// The list edits a window makes, each with the inverse that undoes it.
TEST(PlanEdits, EachEditSaysWhatItDidAndItsInverseUndoesIt)
{
    Plan plan = WorkedExample();
    const Plan before = plan;
    auto names = [](const Plan& p) {
        std::vector<std::string> n;
        for (const Port& port : p.ports) {
            n.push_back(port.name);
        }
        return n;
    };
    const PortsEdit copied = DuplicatePort(plan, 0, "Exhaust copy");
    EXPECT_EQ(copied.kind, PortsEdit::Kind::Insert);
    EXPECT_EQ(copied.row, 1U);
    EXPECT_EQ(plan.ports[1].name, "Exhaust copy");
    DuplicatePort(plan, 0, "Exhaust copy");
    EXPECT_EQ(plan.ports[1].name, "Exhaust copy 2");
    const PortsEdit moved = MovePort(plan, 1, 4);
    EXPECT_EQ(names(plan)[4], "Exhaust copy 2");
    EXPECT_EQ(Inverse(moved).row, 4U);
    EXPECT_EQ(Inverse(moved).to, 1U);
    MovePort(plan, Inverse(moved).row, Inverse(moved).to);
    EXPECT_EQ(RemovePort(plan, 1).kind, PortsEdit::Kind::Remove);
    RemovePort(plan, 1);
    EXPECT_EQ(names(plan), names(before));
    EXPECT_EQ(Inverse(PortsEdit{PortsEdit::Kind::Insert, 3, 0}).kind, PortsEdit::Kind::Remove);
    EXPECT_THROW(RemovePort(plan, 5), std::out_of_range);
    EXPECT_THROW(InsertPort(plan, 7, plan.ports[0]), std::out_of_range);
    EXPECT_EQ(UniqueName(plan, "Boost"), "Boost 2");
    EXPECT_EQ(UniqueName(plan, "Inlet"), "Inlet");
}

// A port's own wanted timing and the plan's gasket change are answered as
// the command line's questions are; a question asked from outside wins.
TEST(Plan, ThePlansOwnQuestionsAndThoseFromOutside)
{
    Plan plan = WorkedExample();
    plan.ports[0].wantedTiming = 196;
    plan.gasketChange = 0.3;
    const PlanFigures own = EvaluatePlan(plan);
    EXPECT_CLOSE(*own.ports[0].fileMm, -0.48725532454897, 1e-10);
    EXPECT_NEAR(*own.deckWithGasketMm, 1.5, 1e-12);
    EXPECT_FALSE(own.ports[1].fileMm);
    PlanQuestions outside;
    outside.wantedTimings["Exhaust"] = 194;
    outside.gasket = 0;
    const PlanFigures asked = EvaluatePlan(plan, outside);
    EXPECT_NEAR(*asked.ports[0].fileMm, 0, 1e-12);
    EXPECT_NEAR(*asked.deckWithGasketMm, 1.2, 1e-12);
}

}  // namespace
