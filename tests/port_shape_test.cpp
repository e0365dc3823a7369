// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Ports as they are cut: lower corners, a bridge and an upsweep, each
// against closed forms, symmetry and a summed width; through the plan's
// figures; refused past their rules; kept in profiles.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "plan.h"
#include "port_shape.h"
#include "profile.h"
#include "session.h"

using namespace portcalc::plan;

namespace {

constexpr double kQuarterLoss = 1 - std::numbers::pi / 4;  // a square corner less its quarter disc, per r²

// The window's width at depth t below its upper edge, from the geometry:
// a rounded corner of radius r leaves r − √(r² − d²) uncut at a distance d
// from where its rounding ends.
double WidthAt(double w, double R, double R2, double h, double t)
{
    double width = w;
    if (t < R) {
        width -= 2 * (R - std::sqrt(R * R - (R - t) * (R - t)));
    }
    if (R2 > 0 && t > h - R2) {
        const double d = t - (h - R2);
        width -= 2 * (R2 - std::sqrt(std::max(R2 * R2 - d * d, 0.0)));
    }
    return width;
}

TEST(CutShapes, AgainstClosedFormsAndSymmetry)
{
    const auto area = [](double w, double R, std::optional<double> h, double R2, double bridge, double upsweep,
                         double u) { return OpenArea(PortShape{w, R, h, R2, bridge, upsweep}, u); };
    // A bridge on square corners: (w − b)/w of the area.
    EXPECT_DOUBLE_EQ(area(38, 0, {}, 0, 6, 0, 9), 32.0 / 38.0 * area(38, 0, {}, 0, 0, 0, 9));
    // An upsweep of 60°: cos 60° = ½ of the area, at every depth.
    for (const double u : {0.5, 3.0, 11.0}) {
        EXPECT_NEAR(area(16, 3, 12.0, 2, 0, 60, u), 0.5 * area(16, 3, 12.0, 2, 0, 0, u), 1e-13) << u;
    }
    // A window open to its lower edge: w·h less each corner's r²(1 − π/4).
    EXPECT_NEAR(area(20, 4, 12.0, 3, 0, 0, 12), 20 * 12 - 2 * kQuarterLoss * (16 + 9), 1e-12);
    // A bridged one: two windows of (w − b)/2 = 10 mm, each with its four corners.
    EXPECT_NEAR(area(24, 2, 10.0, 2, 4, 0, 10), 2 * (10 * 10 - 4 * kQuarterLoss * 4), 1e-12);
    // Equal corners above and below: the window is its own mirror image, so
    // what opens in the first s mm is what is left in the last s mm.
    const double whole = area(20, 4, 12.0, 4, 0, 0, 12);
    for (const double s : {0.7, 2.5, 4.0, 6.0}) {
        EXPECT_NEAR(whole - area(20, 4, 12.0, 4, 0, 0, 12 - s), area(20, 4, 12.0, 4, 0, 0, s), 1e-12) << s;
    }
}

TEST(CutShapes, AgainstTheSummedWidth)
{
    const struct {
        double w, R, R2, h;
    } shapes[] = {{20, 4, 3, 12}, {38, 6, 6, 12}, {14, 0, 7, 9}, {16, 8, 8, 16}};
    for (const auto& s : shapes) {
        for (const double u : {0.3, 4.0, 7.5, 11.9, 12.0, 20.0}) {
            const double to = std::min(u, s.h);
            const int steps = 200000;
            double sum = 0;
            for (int i = 0; i < steps; ++i) {
                sum += WidthAt(s.w, s.R, s.R2, s.h, (i + 0.5) * to / steps);
            }
            const double expected = sum * to / steps;
            EXPECT_NEAR(OpenArea(PortShape{s.w, s.R, s.h, s.R2, 0, 0}, u), expected, 1e-7 * std::max(expected, 1.0))
                << s.w << ' ' << s.R << ' ' << s.R2 << ' ' << u;
        }
    }
}

Plan OneExhaust()
{
    Plan plan;
    plan.engine = {54, 54.5, 110, 1.2, 12000};
    plan.ports = {{"Exhaust", PortKind::Exhaust, {UpperEdge::Given::Timing, 194}, 38, 0, 1, {}, {}, {}}};
    return plan;
}

// The plan's figures are integrals of the open area over the crank angle:
// a factor on the area at every depth is the same factor on the angle-area,
// the time-area and the STA, whatever the quadrature.
TEST(CutShapes, ThroughThePlansFigures)
{
    const PortFigures plain = EvaluatePlan(OneExhaust()).ports[0];
    Plan swept = OneExhaust();
    swept.ports[0].upsweepDeg = 60;
    const PortFigures upswept = EvaluatePlan(swept).ports[0];
    EXPECT_NEAR(upswept.angleAreaMm2Deg / plain.angleAreaMm2Deg, 0.5, 1e-12);
    EXPECT_NEAR(upswept.staSPerM / plain.staSPerM, 0.5, 1e-12);
    EXPECT_EQ(upswept.timingDeg, plain.timingDeg);  // the timing is the edge's, not the area's
    Plan bridged = OneExhaust();
    bridged.ports[0].bridge = 6;
    EXPECT_NEAR(EvaluatePlan(bridged).ports[0].timeAreaMm2S / plain.timeAreaMm2S, 32.0 / 38.0, 1e-12);
}

TEST(CutShapes, RefusedPastTheirRules)
{
    const struct {
        const char* name;
        FieldId field;
        const char* typed;
        const char* key;
        Rule rule;
    } cases[] = {
        {"bridge as wide as the port", FieldId::Bridge, "38", "bridge_mm", Rule::BridgeOverWidth},
        {"bridge leaving windows narrower than their corners", FieldId::Bridge, "15", "bridge_mm",
         Rule::BridgeOverWidth},
        {"negative bridge", FieldId::Bridge, "-1", "bridge_mm", Rule::CornerRadiusNegative},
        {"upsweep of 90°", FieldId::Upsweep, "90", "upsweep_deg", Rule::UpsweepRange},
        {"negative upsweep", FieldId::Upsweep, "-5", "upsweep_deg", Rule::UpsweepRange},
        {"lower radius without a lower edge", FieldId::LowerCornerRadius, "2", "lower_corner_radius_mm",
         Rule::LowerRadiusWithoutBottom},
    };
    for (const auto& c : cases) {
        PlanSession session;
        // The starting plan's exhaust: 38 mm wide, its top corners 6 mm: two
        // windows need (38 − b)/2 ≥ 12, so b ≤ 14.
        const EditOutcome outcome = session.Edit(c.field, 0, c.typed, U'.');
        ASSERT_FALSE(outcome) << c.name;
        ASSERT_TRUE(outcome.refused) << c.name;
        EXPECT_EQ(outcome.refused->key, c.key) << c.name;
        EXPECT_EQ(outcome.refused->rule, c.rule) << c.name;
    }
    PlanSession session;
    ASSERT_TRUE(session.Edit(FieldId::Bridge, 0, "14", U'.'));  // the widest that fits
    // A window 10 mm high cannot hold corners of 6 mm above and 5 mm below.
    ASSERT_TRUE(session.Edit(FieldId::Edge, 0, "30", U'.'));
    ASSERT_TRUE(session.Edit(FieldId::Bottom, 0, "40", U'.'));
    const EditOutcome over = session.Edit(FieldId::LowerCornerRadius, 0, "5", U'.');
    ASSERT_TRUE(over.refused);
    EXPECT_EQ(over.refused->rule, Rule::CornerRadiiOverHeight);
    EXPECT_NEAR(over.refused->high, 10, 1e-9);
    EXPECT_TRUE(session.Edit(FieldId::LowerCornerRadius, 0, "4", U'.'));
}

TEST(CutShapes, KeptInProfilesAndLeftOutWhereUnused)
{
    Plan plan = OneExhaust();
    const std::string plain = ProfileText(plan);
    for (const char* key : {"lower_corner_radius_mm", "bridge_mm", "upsweep_deg"}) {
        EXPECT_EQ(plain.find(key), std::string::npos) << key;  // an older version reads it
    }
    plan.ports[0].bottom = 40;
    plan.ports[0].lowerCornerRadius = 3;
    plan.ports[0].bridge = 5;
    plan.ports[0].upsweepDeg = 12.5;
    const Port back = ParseProfile(ProfileText(plan), "test").ports[0];
    EXPECT_EQ(back.lowerCornerRadius, 3);
    EXPECT_EQ(back.bridge, 5);
    EXPECT_EQ(back.upsweepDeg, 12.5);
}

}  // namespace
