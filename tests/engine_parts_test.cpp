// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine_parts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "figures_json.h"
#include "preview.h"
#include "problem_words.h"
#include "profile.h"
#include "checks.h"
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

// Three decimals, as the preview says a ratio or a length.
std::string ThreeDecimals(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", v);
    return text;
}

TEST(EngineParts, AGasketPreviewSaysWhatItDoesToTheHeadAndOneThatClosesTheSquishIsRefused)
{
    Plan plan = Cylinder();
    plan.head = HeadSetup{8.5, std::nullopt, 0.5, 1.0};
    plan.gasketChange = 0.3;
    ASSERT_FALSE(CheckPlan(plan).has_value());
    const auto preview = PreviewChange(plan, EvaluatePlan(plan), std::nullopt, Reader{InEnglish(), U'.'});
    ASSERT_TRUE(preview.has_value());
    // The chamber grows by the bore's area times the gasket; the exhaust edge
    // (given as a height) stays in the cylinder, 0.3 mm nearer the crown.
    const double area = std::numbers::pi / 4 * 54 * 54;
    const double swept = area * 54.5 / 1000;
    const double chamber = 8.5 + area * 0.3 / 1000;
    EXPECT_NEAR(*preview->plan.head->volumeCm3, chamber, 1e-12);
    std::string words;
    for (const Phrase& phrase : preview->words) {
        words += Say(phrase, InEnglish()) + "\n";
    }
    const std::string compression = "Compression " + ThreeDecimals((swept + 8.5) / 8.5) + " → " +
                                    ThreeDecimals((swept + chamber) / chamber) + " : 1, trapped " +
                                    ThreeDecimals((area * 27.0 / 1000 + 8.5) / 8.5) + " → " +
                                    ThreeDecimals((area * 26.7 / 1000 + chamber) / chamber) + " : 1";
    EXPECT_NE(words.find(compression), std::string::npos) << words;
    EXPECT_NE(words.find("Squish clearance 1.000 → 1.300 mm, peak squish velocity "), std::string::npos) << words;

    plan.gasketChange = -1.0;
    const auto problem = CheckPlan(plan);
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->Text(), "gasket_change_mm: would close the squish clearance of 1 mm: the piston would hit the head");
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

// What follows from the ports is not the file's to refuse: an exhaust open
// at TDC (a timing of all but 360°) traps nothing, and a header sized by
// enormous exhaust ports is beyond a header's bounds. The profile reads;
// the head's and the pipe's figures say why they are missing.
TEST(EngineParts, WhatTheHeadAndPipeTakeFromThePortsIsSaidNotRefused)
{
    Plan wideOpen = Cylinder();
    wideOpen.ports[0].edge = UpperEdge{UpperEdge::Given::Timing, 359.9999999};
    wideOpen.head = HeadSetup{8.5, std::nullopt, std::nullopt, std::nullopt};
    EXPECT_FALSE(CheckPlan(wideOpen).has_value()) << CheckPlan(wideOpen)->Text();
    EnginePartFigures f = EvaluateEngineParts(wideOpen);
    EXPECT_FALSE(f.head.has_value());
    ASSERT_TRUE(f.headProblem.has_value());
    EXPECT_EQ(f.headProblem->rule, Rule::NothingTrapped);
    // Its own values are still held to their bounds.
    wideOpen.head->volumeCm3 = -1;
    ASSERT_TRUE(CheckPlan(wideOpen).has_value());
    EXPECT_EQ(CheckPlan(wideOpen)->key, "head.volume_cm3");

    Plan huge = Cylinder();
    huge.engine.bore = 5000;
    huge.engine.stroke = 4000;
    huge.engine.rod = 5000;
    for (Port& port : huge.ports) {
        port.width = port.kind == PortKind::Exhaust ? 4900 : 100;
        port.count = port.kind == PortKind::Exhaust ? 2 : port.count;
    }
    huge.pipe = PipeSetup{};
    ASSERT_GT(HeaderDiameterFor(huge).value_or(0), 5000.0);
    EXPECT_FALSE(CheckPlan(huge).has_value()) << CheckPlan(huge)->Text();
    f = EvaluateEngineParts(huge);
    ASSERT_TRUE(f.pipeProblem.has_value());
    EXPECT_EQ(f.pipeProblem->key, "pipe.header_diameter_mm");
    // Said of the empty field, with what the ports sized and the bounds.
    EXPECT_EQ(f.pipeProblem->rule, Rule::DerivedHeaderRange);
    EXPECT_DOUBLE_EQ(f.pipeProblem->value.value_or(0), *HeaderDiameterFor(huge));
    EXPECT_EQ(English(Explained(*f.pipeProblem)),
              "Header diameter mm: is empty, and the exhaust ports size a header of " +
                  LengthBoundText(*HeaderDiameterFor(huge), LengthUnit::Mm) +
                  " mm, beyond 1 to 5000 mm: type a header diameter");
    // In inches the bounds and the header are inches: 5000 mm is 196.8504 in.
    huge.lengthUnit = LengthUnit::In;
    EXPECT_NE(English(Explained(*EvaluateEngineParts(huge).pipeProblem)).find("196.8504 in"), std::string::npos);
    huge.lengthUnit = LengthUnit::Mm;

    // Exhausts open so briefly that at BDC their area is below what a double
    // holds: there are exhaust ports, and they size no header.
    Plan brief = Cylinder();
    brief.pipe = PipeSetup{};
    for (Port& port : brief.ports) {
        if (port.kind == PortKind::Exhaust) {
            port.edge = UpperEdge{UpperEdge::Given::Timing, 1e-9};
        }
    }
    ASSERT_FALSE(HeaderDiameterFor(brief).has_value());
    f = EvaluateEngineParts(brief);
    ASSERT_TRUE(f.pipeProblem.has_value());
    EXPECT_EQ(f.pipeProblem->rule, Rule::NoExhaustAreaAtBdc);
    EXPECT_EQ(f.pipeProblem->key, "pipe.header_diameter_mm");
    // A header the file holds is still the file's: refused.
    huge.pipe->headerDiameterMm = 6000;
    ASSERT_TRUE(CheckPlan(huge).has_value());
    EXPECT_EQ(CheckPlan(huge)->key, "pipe.header_diameter_mm");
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
