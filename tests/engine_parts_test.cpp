// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine_parts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "figures_json.h"
#include "profile.h"
#include "rules.h"

namespace portcalc::plan {
namespace {

// Two exhausts (the auxiliary closes first) and a transfer, on a 1.2 mm deck.
Plan Cylinder()
{
    Plan plan;
    plan.engine = Engine{54.0, 54.5, 110.0, 1.2, 12000.0};
    plan.ports.push_back(Port{"Aux", PortKind::Exhaust, {UpperEdge::Given::Timing, 186.0}, 8.0, 0, 2, {}, {}, {}});
    plan.ports.push_back(Port{"Exhaust", PortKind::Exhaust, {UpperEdge::Given::Height, 28.2}, 38.0, 0, 1, {}, {}, {}});
    plan.ports.push_back(Port{"A", PortKind::Transfer, {UpperEdge::Given::Timing, 130.0}, 15.0, 0, 2, {}, {}, {}});
    return plan;
}

TEST(EngineParts, TheExhaustThatClosesLastTrapsAndTunes)
{
    Plan plan = Cylinder();
    plan.head = HeadSetup{8.5, std::nullopt, std::nullopt, std::nullopt};
    plan.pipe = PipeSetup{PipeMethod::Jennings, 30.0, 6.0, 10.0, std::nullopt};
    const EnginePartFigures f = EvaluateEngineParts(plan);
    ASSERT_TRUE(f.head && f.pipe);
    // The main exhaust's edge 28.2 mm below the top face, the crown 1.2 mm below it at TDC.
    EXPECT_NEAR(f.head->exhaustTravelMm, 27.0, 1e-12);
    EXPECT_NEAR(f.head->trappedCr, (std::numbers::pi / 4 * 54 * 54 * 27.0 / 1000 + 8.5) / 8.5, 1e-12);
    // Its timing: 2 · (180° − the crank angle where the crown has dropped 27 mm).
    const double r = 27.25, rod = 110, y = r + rod - 27.0;
    const double crank = std::acos((r * r + y * y - rod * rod) / (2 * r * y)) * 180 / std::numbers::pi;
    EXPECT_NEAR(f.pipe->exhaustDurationDeg, 2 * (180 - crank), 1e-9);
    EXPECT_NEAR(f.pipe->tunedLength, 1700 * f.pipe->exhaustDurationDeg / 12000 * 25.4, 1e-9);
}

TEST(EngineParts, WithoutAnExhaustThereAreNoFiguresAndAPipeThatDoesNotFitIsNoFault)
{
    Plan plan = Cylinder();
    plan.head = HeadSetup{8.5, std::nullopt, 0.5, 0.8};
    plan.pipe = PipeSetup{};  // 8° diffuser, the header from the ports: too long for 12000 rpm
    EXPECT_FALSE(CheckPlan(plan).has_value());
    EnginePartFigures f = EvaluateEngineParts(plan);
    EXPECT_TRUE(f.head.has_value());
    ASSERT_TRUE(f.pipeProblem.has_value());
    EXPECT_EQ(f.pipeProblem->rule, Rule::NoRoomForBelly);
    plan.ports.erase(plan.ports.begin(), plan.ports.begin() + 2);
    f = EvaluateEngineParts(plan);
    EXPECT_FALSE(f.head || f.pipe);
    EXPECT_EQ(f.headProblem->Message(), "needs an exhaust port");
    EXPECT_EQ(f.pipeProblem->Message(), "needs an exhaust port");
}

TEST(EngineParts, ThePlansFiguresJsonCarriesThemAndAProfileKeepsThem)
{
    Plan plan = Cylinder();
    plan.head = HeadSetup{std::nullopt, 8.0, 0.5, 0.8};
    plan.pipe = PipeSetup{PipeMethod::GasTemperature, 30.0, 6.0, 10.0, 500.0};
    const Plan back = ParseProfile(ProfileText(plan), "t.portplan.json");
    const auto json = FiguresJson(back, EvaluatePlan(back));
    EXPECT_NEAR(json["head"]["trapped_cr"].get<double>(), 8.0, 1e-12);
    // The head a trapped ratio of 8 needs: π/4 · 54² · 27 mm³ / 7.
    EXPECT_NEAR(json["head"]["head_volume_cm3"].get<double>(), std::numbers::pi / 4 * 54 * 54 * 27 / 7 / 1000, 1e-12);
    EXPECT_GT(json["head"]["squish_velocity_max_m_per_s"].get<double>(), 0);
    EXPECT_EQ(json["pipe"]["method"], "gas-temperature");
    EXPECT_NEAR(json["pipe"]["gas_temperature_k"].get<double>(), 773.15, 1e-12);
    EXPECT_EQ(json["pipe"]["unit"], "mm");
}

}  // namespace
}  // namespace portcalc::plan

#include "problem_words.h"
#include "session.h"

namespace portcalc::plan {
namespace {

TEST(EngineParts, TheCrankcaseRatioFromOneMeasuredVolume)
{
    Plan plan = Cylinder();
    plan.head = HeadSetup{8.5, std::nullopt, std::nullopt, std::nullopt, 400.0};
    // (400 + π/4 · 54² · 54.5 / 1000) / 400.
    EXPECT_NEAR(EvaluateEngineParts(plan).head->crankcaseCr.value(),
                (400 + std::numbers::pi / 4 * 54 * 54 * 54.5 / 1000) / 400, 1e-12);
    plan.head->crankcaseVolumeCm3 = 0.0;
    EXPECT_EQ(CheckPlan(plan)->key, "head.crankcase_volume_cm3");
}

TEST(EngineParts, HeadAndPipeAreUndoableStepsAndRefusalsNameTheField)
{
    PlanSession session;
    ASSERT_FALSE(session.Replace(Cylinder()).has_value());
    EXPECT_TRUE(session.SetHead(HeadSetup{8.5, std::nullopt, 0.5, 0.8}).changed);
    EXPECT_FALSE(session.SetHead(HeadSetup{8.5, std::nullopt, 0.5, 0.8}).changed);  // the same: no step
    EXPECT_TRUE(session.SetPipe(PipeSetup{}).changed);
    const EditOutcome refused = session.SetHead(HeadSetup{8.5, std::nullopt, 1.5, 0.8});
    ASSERT_TRUE(refused.refused.has_value());
    EXPECT_EQ(English(refused.why), "Squish area ratio: must be greater than 0 and less than 1");
    EXPECT_EQ(session.Current().head->squishAreaRatio, 0.5);  // left as it was
    session.Undo();
    EXPECT_FALSE(session.Current().pipe.has_value());
    session.Undo();
    EXPECT_FALSE(session.Current().head.has_value());
    session.Redo();
    EXPECT_EQ(session.Current().head->volumeCm3, 8.5);
}

}  // namespace
}  // namespace portcalc::plan
