// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Before and after, a change previewed, reference figures and the port map.
// The expected figures come from an independent evaluation: mpmath at 20
// digits, the piston drop from the crank triangle and the port width
// integrated numerically over the depth.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "bench_work.h"
#include "compare.h"
#include "drawing.h"
#include "port_map.h"
#include "preview.h"
#include "profile.h"
#include "reference.h"
#include "reference_table.h"

namespace {

using namespace portcalc::plan;

Plan Example(double exhaust, double transfers)
{
    Plan plan = ReadProfile(PORTCALC_EXAMPLE);
    plan.ports[0].edge.value = exhaust;
    plan.ports[2].edge.value = transfers;
    plan.ports[3].edge.value = transfers;
    return plan;
}

struct CompareCase {
    const char* name;
    double exhaustBefore, exhaustAfter, transfers;
    double blowdownBefore, blowdownAfter;
    double staBefore, staAfter;  // exhaust, s/m
    const char* blowdownSentence;
};

const CompareCase kCompare[] = {
    {"ExampleRaisedTo196", 194, 196, 130, 32, 33, 0.02059975098, 0.020998048,
     "Blowdown 32.0° → 33.0° (+1.0°)"},
    {"From190To196", 190, 196, 128, 31, 34, 0.01981819868, 0.020998048, "Blowdown 31.0° → 34.0° (+3.0°)"},
    {"Lowered", 196, 190, 128, 34, 31, 0.020998048, 0.01981819868, "Blowdown 34.0° → 31.0° (-3.0°)"},
};

class Comparing : public ::testing::TestWithParam<CompareCase> {};

TEST_P(Comparing, ChangesOfTheTotalsAndOfEachPort)
{
    const CompareCase& k = GetParam();
    const PlanComparison c = ComparePlans(EvaluatePlan(Example(k.exhaustBefore, k.transfers)),
                                          EvaluatePlan(Example(k.exhaustAfter, k.transfers)));
    ASSERT_TRUE(c.blowdownDeg);
    EXPECT_NEAR(c.blowdownDeg->before, k.blowdownBefore, 1e-9);
    EXPECT_NEAR(c.blowdownDeg->after, k.blowdownAfter, 1e-9);
    EXPECT_NEAR(c.exhaustStaSPerM.before, k.staBefore, 1e-10);
    EXPECT_NEAR(c.exhaustStaSPerM.after, k.staAfter, 1e-10);
    EXPECT_NEAR(c.transferStaSPerM.Delta(), 0, 1e-15);
    ASSERT_EQ(c.ports.size(), 5U);
    EXPECT_NEAR(c.ports[0].timingDeg->Delta(), k.exhaustAfter - k.exhaustBefore, 1e-9);
    EXPECT_LT(c.ports[0].edgeMm->Delta() * (k.exhaustAfter - k.exhaustBefore), 0);  // a longer timing: higher edge
    EXPECT_EQ(c.ports[1].staSPerM->Delta(), 0);
    EXPECT_EQ(English(ComparisonTotals(c, U'.').front()), k.blowdownSentence);
}

INSTANTIATE_TEST_SUITE_P(Table, Comparing, ::testing::ValuesIn(kCompare),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Comparing, PortsAreMatchedByName)
{
    Plan before = Example(194, 130);
    Plan after = before;
    after.ports[4].name = "Boost port";
    const PlanComparison c = ComparePlans(EvaluatePlan(before), EvaluatePlan(after));
    ASSERT_EQ(c.ports.size(), 6U);
    EXPECT_EQ(c.ports[4].name, "Boost port");
    EXPECT_FALSE(c.ports[4].before);
    EXPECT_FALSE(c.ports[4].timingDeg);
    EXPECT_EQ(c.ports[5].name, "Boost");
    EXPECT_FALSE(c.ports[5].after);
}

TEST(Comparing, TheEngineChangesComeFirstAndTheSpeedIsApart)
{
    const Plan before = Example(194, 130);
    Plan after = before;
    after.engine.bore = 56;
    after.engine.rpm = 11500;
    const PlanFigures was = EvaluatePlan(before);
    const PlanFigures now = EvaluatePlan(after);
    const PlanComparison c = ComparePlans(before, was, after, now);
    ASSERT_EQ(c.engineChanges.size(), 2U);
    EXPECT_EQ(c.engineChanges[0].field, FieldId::Bore);
    EXPECT_EQ(c.engineChanges[1].field, FieldId::Rpm);
    ASSERT_TRUE(c.speedEffect);
    // Time-area per swept volume at a speed: it goes as 1/rpm, port by port.
    for (std::size_t i = 0; i < c.ports.size(); ++i) {
        EXPECT_NEAR(c.ports[i].before->staSPerM, was.ports[i].staSPerM * 12000 / 11500, 1e-15) << i;
    }
    EXPECT_NEAR(c.speedEffect->exhaustStaSPerM.after, was.exhaustStaSPerM * 12000 / 11500, 1e-15);
    const std::vector<Phrase> lines = EngineChangeLines(c, Reader{InEnglish(), U',', LengthUnit::Mm});
    ASSERT_EQ(lines.size(), 5U);  // bore, speed, the speed compared at, the speed alone, its blowdown
    EXPECT_EQ(English(lines[0]), "Bore 54 → 56 mm");
    EXPECT_EQ(English(lines[1]), "Engine speed 12000 → 11500 rpm");
    // The same engines: nothing said first.
    EXPECT_TRUE(EngineChangeLines(ComparePlans(before, was, before, was), Reader{InEnglish(), U'.', LengthUnit::Mm}).empty());
}

struct FileCase {
    const char* name;
    std::size_t port;
    double wanted;
    double fileMm;  // mpmath: x(new opening) − x(old opening)
    const char* words;
};

const FileCase kFiling[] = {
    {"Raise", 0, 196, -0.487255324549, "raise the top edge by 0.487 mm (remove metal)"},
    {"Lower", 2, 128, 0.382297846487,
     "lower it by 0.382 mm: metal must be added"},
    {"NothingToDo", 2, 130, 0, "the edge is where it should be: nothing to file"},
};

class Filing : public ::testing::TestWithParam<FileCase> {};

TEST_P(Filing, ShopWordsAndThePlanThatResults)
{
    const FileCase& k = GetParam();
    Plan plan = Example(194, 130);
    plan.ports[k.port].wantedTiming = k.wanted;
    const PlanFigures now = EvaluatePlan(plan);
    EXPECT_NEAR(*now.ports[k.port].fileMm, k.fileMm, 1e-9);
    EXPECT_EQ(English(FileWords(*now.ports[k.port].fileMm, now.ports[k.port].kind, Reader{InEnglish(), U'.', LengthUnit::Mm})), k.words);

    const PlanFigures then = EvaluatePlan(WithWantedTiming(plan, k.port));
    EXPECT_NEAR(then.ports[k.port].timingDeg, k.wanted, 1e-9);
    EXPECT_NEAR(then.ports[k.port].edgeMm - now.ports[k.port].edgeMm, k.fileMm, 1e-9);
    EXPECT_FALSE(then.ports[k.port].wantedTimingDeg);
}

INSTANTIATE_TEST_SUITE_P(Table, Filing, ::testing::ValuesIn(kFiling),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Filing, AnEdgeGivenAsAHeightStaysAHeight)
{
    Plan plan = Example(194, 130);
    plan.ports[0].edge = {UpperEdge::Given::Height, EdgeOf(plan.engine, plan.ports[0])};
    plan.ports[0].wantedTiming = 196;
    const Plan filed = WithWantedTiming(plan, 0);
    EXPECT_EQ(filed.ports[0].edge.given, UpperEdge::Given::Height);
    EXPECT_NEAR(filed.ports[0].edge.value - plan.ports[0].edge.value, -0.487255324549, 1e-9);
}

TEST(Gasket, WordsAndTheFittedPlan)
{
    Plan plan = Example(194, 130);
    plan.ports[1].edge = {UpperEdge::Given::Height, EdgeOf(plan.engine, plan.ports[1])};
    plan.gasketChange = 0.3;
    const PlanFigures now = EvaluatePlan(plan);
    const std::vector<Phrase> words = GasketWords(plan, now, Reader{InEnglish(), U','});
    ASSERT_EQ(words.size(), 6U);
    EXPECT_EQ(English(words[0]), "A base gasket 0,300 mm thicker: the deck height (squish) goes from 1,200 to 1,500 mm");
    EXPECT_EQ(English(words[1]), "Exhaust: 194,00° → 195,23° (+1,23°)");

    const Plan fitted = WithGasketFitted(plan);
    EXPECT_FALSE(fitted.gasketChange);
    EXPECT_DOUBLE_EQ(fitted.engine.deck, 1.5);
    const PlanFigures then = EvaluatePlan(fitted);
    // mpmath: the edge kept in the cylinder, the crown 0.3 mm lower.
    const double expected[] = {195.231851818, 191.237723752, 131.551974014, 131.551974014, 129.571602756};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(then.ports[i].timingDeg, expected[i], 1e-8) << i;
        EXPECT_NEAR(then.ports[i].edgeMm, now.ports[i].edgeMm, 1e-9) << i;
    }
    EXPECT_EQ(fitted.ports[1].edge.given, UpperEdge::Given::Height);
    EXPECT_EQ(fitted.ports[1].edge.value, plan.ports[1].edge.value);
}

TEST(Reference, TheEarlierBasisKeyReadsAsPublishedNotDoubled)
{
    EXPECT_DOUBLE_EQ(InUnit(0.014, StaUnit::SecondCm2PerCm3), 0.00014);
    EXPECT_DOUBLE_EQ(InUnit(0.014, StaUnit::SecondsPerMetre), 0.014);
    for (const char* key : {"opening-half-mean-area", "jennings-half-opening"}) {
        const Reference r = ParseReference(
            std::string(R"({"format": "portcalc-reference", "version": 1, "name": "N", "source": "S",
                "unit": "s-cm2/cm3", "basis": ")") + key + R"(",
                "bands": [{"item": "exhaust", "low": 0.00014, "high": 0.00015}]})",
            "r.json");
        ASSERT_EQ(r.bands.size(), 1U) << key;
        // 0.00014 s·cm²/cm³ is 0.014 s/m, as published: Jennings' own measure.
        EXPECT_NEAR(r.bands[0].lowSPerM, 0.014, 1e-15) << key;
        EXPECT_NEAR(r.bands[0].highSPerM, 0.015, 1e-15) << key;
        EXPECT_EQ(r.basis, StaBasis::JenningsHalfOpening) << key;
        EXPECT_EQ(r.earlierBasisKey, std::string(key) == "opening-half-mean-area") << key;
    }
}

namespace {

// The crown's drop from TDC, by the crank triangle: worked here, apart from
// the code under test.
double Drop(double strokeMm, double rodMm, double crankDeg)
{
    const double r = strokeMm / 2;
    const double a = crankDeg * std::acos(-1.0) / 180.0;
    return r * (1 - std::cos(a)) + rodMm - std::sqrt(rodMm * rodMm - r * r * std::sin(a) * std::sin(a));
}

}  // namespace

// Jennings' measure of a port with square corners, worked by hand: the open
// depth at the half-way angle is the crown's drop there less its drop at
// the opening, the time is the whole open period.
TEST(Reference, JenningsMeasureIsTheHalfWayAreaOverTheWholeOpenTime)
{
    const Plan plan = ParseProfile(R"({"format": "portcalc-plan", "version": 3, "name": "Square",
        "engine": {"bore_mm": 56, "stroke_mm": 50, "rod_mm": 105, "deck_mm": 1.0, "rpm": 9500},
        "ports": [
          {"name": "Exhaust", "kind": "exhaust", "timing_deg": 182, "width_mm": 36},
          {"name": "Transfer", "kind": "transfer", "timing_deg": 122, "width_mm": 16, "count": 2},
          {"name": "Inlet", "kind": "inlet", "timing_deg": 150, "width_mm": 30}]})",
                                   "square.json");
    const PlanFigures f = EvaluatePlan(plan);
    const double swept = std::acos(-1.0) / 4 * 56 * 56 * 50;  // mm³
    auto jennings = [&](double openDepthMm, double widthMm, int count, double timingDeg) {
        const double seconds = timingDeg / (6.0 * 9500);
        return count * widthMm * openDepthMm * seconds / swept * 1000;  // s/m
    };
    // Exhaust: opens 89° after TDC, half-way to BDC at 134.5°.
    const double exhaust = jennings(Drop(50, 105, 134.5) - Drop(50, 105, 89), 36, 1, 182);
    // Transfers: open at 119°, half-way at 149.5°.
    const double transfers = jennings(Drop(50, 105, 149.5) - Drop(50, 105, 119), 16, 2, 122);
    // The intake opens 75° before TDC; half-way to TDC is 37.5° before it.
    const double inlet = jennings(Drop(50, 105, 75) - Drop(50, 105, 37.5), 30, 1, 150);
    EXPECT_NEAR(f.exhaustJenningsSPerM, exhaust, exhaust * 1e-12);
    EXPECT_NEAR(f.transferJenningsSPerM, transfers, transfers * 1e-12);
    EXPECT_NEAR(f.inletJenningsSPerM, inlet, inlet * 1e-12);

    // Against Jennings' bands the rows carry this measure, not the whole-period STA.
    const std::vector<ReferenceRow> rows = CompareWithReference(f, 9500, JenningsReference());
    for (const ReferenceRow& row : rows) {
        switch (row.item) {
        case ReferenceItem::Exhaust: EXPECT_NEAR(row.planSPerM, exhaust, exhaust * 1e-12); break;
        case ReferenceItem::Transfer: EXPECT_NEAR(row.planSPerM, transfers, transfers * 1e-12); break;
        case ReferenceItem::Inlet: EXPECT_NEAR(row.planSPerM, inlet, inlet * 1e-12); break;
        case ReferenceItem::Blowdown: EXPECT_EQ(row.compared, Compared::NoBand); break;
        }
    }
}

// The shipped race cylinder runs at 12,000 rpm; held against Jennings' bands
// as published, its exhaust is above the band (it revs higher than the
// band's engines) and its transfers within: not a cylinder to cut for 8,500.
TEST(Reference, TheRaceExampleAgainstJenningsBands)
{
    const Plan plan = ReadProfile(PORTCALC_EXAMPLE);
    const PlanFigures f = EvaluatePlan(plan);
    const std::vector<ReferenceRow> rows = CompareWithReference(f, plan.engine.rpm, JenningsReference());
    ASSERT_GE(rows.size(), 2U);
    EXPECT_EQ(rows[0].item, ReferenceItem::Exhaust);
    EXPECT_EQ(rows[0].verdict, Verdict::Above);
    EXPECT_EQ(rows[1].item, ReferenceItem::Transfer);
    EXPECT_EQ(rows[1].verdict, Verdict::Within);
    for (const ReferenceRow& row : rows) {
        if (row.compared == Compared::Yes) {
            // The speed for the band's middle is near the cylinder's own, not a third below it.
            EXPECT_GT(row.rpmForMiddle, 11000) << ItemKey(row.item);
        }
    }
}

TEST(Reference, TheSpeedThatGivesTheReferenceFigure)
{
    const PlanFigures f = EvaluatePlan(Example(194, 130));
    const Reference r{"R", "S", {}, {{ReferenceItem::Exhaust, 0.025, 0.030}}};
    const std::vector<ReferenceRow> rows = CompareWithReference(f, 12000, r);
    // The exhaust's band, and a plain "no band" for the transfers and the blowdown.
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[1].item, ReferenceItem::Transfer);
    EXPECT_EQ(rows[1].compared, Compared::NoBand);
    EXPECT_FALSE(rows[1].verdict);
    EXPECT_EQ(rows[2].item, ReferenceItem::Blowdown);
    EXPECT_EQ(rows[2].compared, Compared::NoBand);
    // By hand: 12000 rpm × 0.02059975098 / 0.025 = 9887.88 rpm, / 0.030 = 8239.90 rpm,
    // / 0.0275 (the middle) = 8988.98 rpm; 0.0206 is below 0.025.
    EXPECT_NEAR(rows[0].rpmForLow, 9887.880470, 1e-4);
    EXPECT_NEAR(rows[0].rpmForHigh, 8239.900392, 1e-4);
    EXPECT_NEAR(rows[0].rpmForMiddle, 8988.982246, 1e-4);
    EXPECT_NEAR(rows[0].ratioLow, 0.8239900392, 1e-8);
    EXPECT_EQ(rows[0].verdict, Verdict::Below);
    // And at that speed the plan gives it.
    Plan slower = Example(194, 130);
    slower.engine.rpm = rows[0].rpmForLow;
    EXPECT_NEAR(EvaluatePlan(slower).exhaustStaSPerM, 0.025, 1e-12);
}

// The table says each range low to high, as the band is: the ratio at the
// band's high end (0.0206 / 0.030 = 0.687) before the one at its low end
// (0.0206 / 0.025 = 0.824), and the speeds so too (8240, 9888 rpm: above).
TEST(Reference, TheTableSaysEachRangeFromLowToHigh)
{
    const PlanFigures f = EvaluatePlan(Example(194, 130));
    const Reference r{"R", "S", {}, {{ReferenceItem::Exhaust, 0.025, 0.030}}};
    const ReferenceTable table = ReferenceTableOf(f, 12000, r, StaUnit::SecondsPerMetre, U'.');
    ASSERT_FALSE(table.rows.empty());
    std::vector<std::string> cells;
    for (const Phrase& cell : table.rows[0]) {
        cells.push_back(English(cell));
    }
    EXPECT_NE(std::find(cells.begin(), cells.end(), "0.025000 \u2013 0.030000"), cells.end());
    EXPECT_NE(std::find(cells.begin(), cells.end(), "0.69 \u2013 0.82"), cells.end());
    EXPECT_NE(std::find(cells.begin(), cells.end(), "8240 \u2013 9888"), cells.end());
}

TEST(Reference, TheVerdictHoldsTheBandsEndsWithin)
{
    // The example's exhaust STA is 0.02059975098 s/m (mpmath).
    const PlanFigures f = EvaluatePlan(Example(194, 130));
    const struct {
        double low, high;
        Verdict verdict;
    } cases[] = {
        {0.025, 0.030, Verdict::Below},
        {0.015, 0.019, Verdict::Above},
        {0.020, 0.021, Verdict::Within},
        {f.exhaustStaSPerM, 0.03, Verdict::Within},  // on an end
        {0.01, f.exhaustStaSPerM, Verdict::Within},
        {f.exhaustStaSPerM, f.exhaustStaSPerM, Verdict::Within},  // a single figure
    };
    for (const auto& c : cases) {
        const std::vector<ReferenceRow> rows =
            CompareWithReference(f, 12000, {"R", "S", {}, {{ReferenceItem::Exhaust, c.low, c.high}}});
        ASSERT_EQ(rows[0].compared, Compared::Yes);
        EXPECT_EQ(rows[0].verdict, c.verdict) << c.low << " – " << c.high;
    }
}

TEST(Reference, NothingToCompareIsSaidNeverAnInfiniteRatio)
{
    Plan exhaustsOnly = Example(194, 130);
    std::erase_if(exhaustsOnly.ports, [](const Port& p) { return p.kind == PortKind::Transfer; });
    const struct {
        const char* name;
        Plan plan;
        ReferenceBand band;
        Compared compared;
    } cases[] = {
        {"a reference without transfers", Example(194, 130), {ReferenceItem::Transfer, 0, 0}, Compared::ReferenceHasNone},
        {"a band of the smallest double", Example(194, 130), {ReferenceItem::Exhaust, 5e-324, 5e-324},
         Compared::ReferenceHasNone},
        {"a band from 0", Example(194, 130), {ReferenceItem::Exhaust, 0, 0.03}, Compared::ReferenceHasNone},
        {"a plan without transfers", exhaustsOnly, {ReferenceItem::Transfer, 0.016, 0.02}, Compared::PlanHasNone},
        {"both", Example(194, 130), {ReferenceItem::Exhaust, 0.028, 0.03}, Compared::Yes},
    };
    for (const auto& c : cases) {
        const std::vector<ReferenceRow> rows = CompareWithReference(EvaluatePlan(c.plan), 12000, {"R", "S", {}, {c.band}});
        ASSERT_GE(rows.size(), 1U) << c.name;
        EXPECT_EQ(rows[0].item, c.band.item) << c.name;
        EXPECT_EQ(rows[0].compared, c.compared) << c.name;
        EXPECT_EQ(rows[0].verdict.has_value(), c.compared == Compared::Yes) << c.name;
        for (const double figure : {rows[0].ratioLow, rows[0].ratioHigh, rows[0].rpmForLow, rows[0].rpmForHigh}) {
            EXPECT_TRUE(std::isfinite(figure)) << c.name;
        }
        EXPECT_EQ(NothingToCompare(c.compared) == nullptr, c.compared == Compared::Yes) << c.name;
    }
}

TEST(Reference, TheShippedSetReads)
{
    const Reference r = ParseReference(R"({"format": "portcalc-reference", "version": 1, "name": "J",
        "source": "a thread", "unit": "s/m", "basis": "whole-open-period",
        "bands": [{"item": "blowdown", "low": 0.0013, "high": 0.0013}]})", "w.json");
    EXPECT_EQ(r.bands[0].item, ReferenceItem::Blowdown);
    EXPECT_DOUBLE_EQ(r.bands[0].lowSPerM, 0.0013);
    const struct {
        const char* text;
        const char* message;
    } bad[] = {
        {R"({"format": "portcalc-reference", "version": 1, "name": "J", "source": "s", "unit": "s/m",
             "basis": "peak", "bands": []})",
         "b.json: basis: must be \"whole-open-period\" or \"jennings-half-opening\""},
        {R"({"format": "portcalc-reference", "version": 1, "name": "J", "source": "s", "unit": "s/m",
             "basis": "whole-open-period", "bands": [{"item": "exhaust", "low": 0.02, "high": 0.01}]})",
         "b.json: bands[0].high: must not be below low"},
        {R"({"format": "portcalc-reference", "version": 1, "name": "J", "source": "s", "unit": "s/m",
             "basis": "whole-open-period", "bands": [{"item": "intake", "low": 0.02, "high": 0.03}]})",
         "b.json: bands[0].item: must be \"exhaust\", \"transfer\", \"blowdown\" or \"inlet\""},
        {R"({"format": "portcalc-reference", "version": 1, "name": "J", "source": "s", "unit": "s/m",
             "basis": "whole-open-period", "bands": [{"item": "exhaust", "low": 1e308, "high": 1e308}]})",
         "b.json: bands[0].low: must be from 1E-6 to 1 s/m"},
        {R"({"format": "portcalc-reference", "version": 1, "name": "J", "source": "s", "unit": "s-cm2/cm3",
             "basis": "whole-open-period", "bands": [{"item": "exhaust", "low": 1e-300, "high": 0.00015}]})",
         "b.json: bands[0].low: must be from 1E-8 to 0.01 s-cm2/cm3"},
        {R"({"format": "portcalc-reference", "version": 1, "name": "J", "source": "s", "unit": "s/m",
             "basis": "whole-open-period", "bands": [{"item": "exhaust", "low": 0.01, "high": 1.5}]})",
         "b.json: bands[0].high: must be from 1E-6 to 1 s/m"},
        {R"({"format": "portcalc-reference", "version": 1, "name": "J", "source": "s", "unit": "s/m",
             "basis": "whole-open-period", "bands": [{"item": "exhaust", "low": 0.01, "high": 0.02},
             {"item": "exhaust", "low": 0.03, "high": 0.04}]})",
         "b.json: bands[1].item: \"exhaust\" has a band already; give each item once"},
        {R"({"format": "portcalc-reference", "version": 1, "name": "J", "source": "s", "unit": "s/m",
             "basis": "whole-open-period", "bands": [{"item": "exhaust", "low": 0.01, "hihg": 0.02}]})",
         "b.json: bands[0].hihg: is not a field of a reference set"},
        {R"({"format": "portcalc-reference", "version": 1, "name": "J", "source": "s", "unit": "s/m",
             "basis": "whole-open-period", "band": [], "bands": [{"item": "exhaust", "low": 0.01, "high": 0.02}]})",
         "b.json: band: is not a field of a reference set"},
        {R"({"format": "portcalc-reference", "version": 1.0, "name": "J", "source": "s", "unit": "s/m",
             "basis": "whole-open-period", "bands": [{"item": "exhaust", "low": 0.01, "high": 0.02}]})",
         "b.json: version: must be 1"},
        {R"({"format": "portcalc-reference", "version": 1, "name": "J", "source": "s", "unit": "s/m",
             "basis": "jennings-half-opening", "bands": [{"item": "blowdown", "low": 0.001, "high": 0.002}]})",
         "b.json: bands[0].item: Jennings' measure has no blowdown; give it on \"whole-open-period\""},
    };
    for (const auto& b : bad) {
        try {
            ParseReference(b.text, "b.json");
            ADD_FAILURE() << b.message;
        } catch (const ProfileError& e) {
            EXPECT_EQ(std::string(e.what()), b.message);
        }
    }
}

TEST(PortMap, DefaultLayoutLeavesNoWindowOverlapping)
{
    const Plan plan = Example(194, 130);
    const PortMap map = MapOf(plan, EvaluatePlan(plan));
    EXPECT_TRUE(map.defaultLayout);
    EXPECT_NEAR(map.circumferenceMm, 169.6460033, 1e-6);  // π × 54
    ASSERT_EQ(map.windows.size(), 8U);                     // three pairs and two singles
    EXPECT_EQ(map.windows[0].placeDeg, 0);                 // the exhaust
    EXPECT_EQ(map.windows.back().placeDeg, 180);           // the boost port
    for (std::size_t i = 0; i < map.windows.size(); ++i) {
        for (std::size_t j = i + 1; j < map.windows.size(); ++j) {
            const MapWindow& a = map.windows[i];
            const MapWindow& b = map.windows[j];
            EXPECT_GT(std::fabs(a.centreMm - b.centreMm), a.halfWidthMm + b.halfWidthMm) << i << " " << j;
        }
    }
}

// The main exhaust placed by hand (at 0°, where it would be anyway, or
// beside it): the auxiliary exhausts are laid out beside it, never on it;
// the transfers stay where they were, as a dragged port moves no other.
TEST(PortMap, AuxiliaryExhaustsStayBesideAMainExhaustWithItsOwnPlace)
{
    const Plan unplaced = Example(194, 130);
    const std::vector<double> before = PlacesOf(unplaced);
    for (const double place : {0.0, 20.0}) {
        Plan plan = unplaced;
        plan.ports[0].placeDeg = place;
        const PortMap map = MapOf(plan, EvaluatePlan(plan));
        for (std::size_t i = 0; i < map.windows.size(); ++i) {
            for (std::size_t j = i + 1; j < map.windows.size(); ++j) {
                const MapWindow& a = map.windows[i];
                const MapWindow& b = map.windows[j];
                if (plan.ports[a.port].kind == PortKind::Exhaust && plan.ports[b.port].kind == PortKind::Exhaust) {
                    EXPECT_GT(std::fabs(a.centreMm - b.centreMm), a.halfWidthMm + b.halfWidthMm)
                        << "main at " << place << "°: windows " << i << " and " << j;
                }
            }
        }
        const std::vector<double> after = PlacesOf(plan);
        for (std::size_t i = 2; i < plan.ports.size(); ++i) {
            EXPECT_EQ(after[i], before[i]) << plan.ports[i].name << " with the main exhaust at " << place << "°";
        }
    }
}

// Dragging one port of a pair of pairs moves that port alone; the bench is
// told to move it from where the map drew it.
TEST(PortMap, ADraggedPortMovesNoOtherAndItsMoveIsBenchWork)
{
    const Plan unplaced = Example(194, 130);
    const std::vector<double> before = PlacesOf(unplaced);
    Plan dragged = unplaced;
    dragged.ports[2].placeDeg = before[2] + 10;  // Transfer A, 10° further back
    const std::vector<double> after = PlacesOf(dragged);
    for (std::size_t i = 0; i < dragged.ports.size(); ++i) {
        EXPECT_EQ(after[i], i == 2 ? before[2] + 10 : before[i]) << dragged.ports[i].name;
    }
    const std::vector<PortWork> work =
        BenchWork(unplaced, EvaluatePlan(unplaced), dragged, EvaluatePlan(dragged), Reader{InEnglish(), U'.'});
    ASSERT_EQ(work.size(), 1U);
    EXPECT_EQ(work[0].name, "Transfer A");
    ASSERT_EQ(work[0].instructions.size(), 1U);
    // 10° of a 54 mm bore: 4.71 mm along the wall.
    const std::string said = English(work[0].instructions[0]);
    EXPECT_NE(said.find("move the centre 4.71 mm along the wall"), std::string::npos) << said;
}

TEST(PortMap, HitsAndDrags)
{
    Plan plan = Example(194, 130);
    plan.ports[2].placeDeg = 100;
    const PortMap map = MapOf(plan, EvaluatePlan(plan));
    // Transfer A's mirrored window, 100° the other way, 3 mm below its edge.
    const double across = -100.0 / 360.0 * map.circumferenceMm;
    const auto hit = PortAt(map, across, 42.775 + 3);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->port, 2U);
    EXPECT_TRUE(hit->mirrored);
    EXPECT_FALSE(PortAt(map, across, 42.775 - 1));  // above its edge: the wall
    // The boost port at 180° shows at both ends of the map.
    EXPECT_EQ(PortAt(map, map.circumferenceMm / 2 - 1, 50)->port, 4U);
    EXPECT_EQ(PortAt(map, -map.circumferenceMm / 2 + 1, 50)->port, 4U);
    // Dragging the mirrored window 10 mm to the left moves the pair apart.
    const MapWindow& mirrored = *std::find_if(map.windows.begin(), map.windows.end(),
                                              [](const MapWindow& w) { return w.port == 2 && w.mirrored; });
    EXPECT_NEAR(DraggedPlace(map, mirrored, -10), 100 + 10 / map.circumferenceMm * 360, 1e-12);
    EXPECT_EQ(DraggedPlace(map, mirrored, -1000), 180);
}

const DrawingPart& PartOf(const Drawing& drawing, const std::string& id)
{
    const auto part = std::find_if(drawing.parts.begin(), drawing.parts.end(),
                                   [&](const DrawingPart& p) { return p.id == id; });
    if (part == drawing.parts.end()) {
        throw std::runtime_error("no part " + id);
    }
    return *part;
}

TEST(PortMap, TheDrawingPlacesEachWindowAtOneToOne)
{
    Plan plan = Example(194, 130);
    plan.ports[0].placeDeg = 0;
    plan.ports[0].cornerRadius = 6;
    const Drawing map = MapDrawing(plan, EvaluatePlan(plan));
    EXPECT_EQ(map.unit, "mm");
    const Box& wall = std::get<Box>(PartOf(map, "wall").shapes.front());
    EXPECT_NEAR(wall.width, 169.6460033, 1e-6);  // π × 54

    const Path& exhaust = std::get<Path>(PartOf(map, "port-0").shapes.front());
    ASSERT_EQ(exhaust.steps.size(), 5U);
    const double left = exhaust.start.x;
    const double right = std::get<Point>(exhaust.steps[4]).x;
    EXPECT_NEAR(right - left, 38, 1e-9);                             // the chord
    EXPECT_NEAR((left + right) / 2 - wall.topLeft.x, wall.width / 2, 1e-9);  // at 0°, mid-wall
    // The edge: deck 1.2 + x(83°) = 28.50605 mm (mpmath) below the top face.
    const ArcTo& firstCorner = std::get<ArcTo>(exhaust.steps[1]);
    const Point top = ArcEnd(firstCorner);
    EXPECT_NEAR(top.y - wall.topLeft.y, 28.50605, 1e-5);
    // The outline is one line: each corner starts where the side before it
    // ends and ends where the top starts, 6 mm in from the side.
    EXPECT_NEAR(std::get<Point>(exhaust.steps[0]).y, top.y + 6, 1e-9);
    EXPECT_NEAR(top.x, left + 6, 1e-9);
    EXPECT_NEAR(std::get<Point>(exhaust.steps[2]).y, top.y, 1e-9);
    const Point secondEnd = ArcEnd(std::get<ArcTo>(exhaust.steps[3]));
    EXPECT_NEAR(secondEnd.x, right, 1e-9);
    EXPECT_NEAR(secondEnd.y, top.y + 6, 1e-9);

    // The pair's second window, at −place, mirrors the first about mid-wall.
    const Path& a = std::get<Path>(PartOf(map, "port-2").shapes.front());
    const Path& aMirrored = std::get<Path>(PartOf(map, "port-2-mirrored").shapes.front());
    const double middle = wall.topLeft.x + wall.width / 2;
    EXPECT_NEAR(a.start.x - middle, middle - std::get<Point>(aMirrored.steps[4]).x, 1e-9);
}

std::vector<std::string> TextsOf(const DrawingPart& part)
{
    std::vector<std::string> texts;
    for (const Shape& shape : part.shapes) {
        if (const auto* t = std::get_if<Text>(&shape)) {
            texts.push_back(t->text);
        }
    }
    return texts;
}

bool Holds(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// A label says what a machinist marks: the edge below the top face, the
// width, and the centre's place along the wall in mm.
TEST(PortMap, LabelsGiveTheMarkingFiguresInMillimetres)
{
    Plan plan = Example(194, 130);
    plan.ports[2].placeDeg = 95;
    const std::vector<std::string> exhaust = TextsOf(PartOf(MapDrawing(plan, EvaluatePlan(plan)), "port-0"));
    // deck 1.2 + x(83°) = 28.50605 mm (mpmath); the chord as typed; mid-wall.
    for (const std::string& text : {IsolatedName("Exhaust"), std::string("194.0°"), std::string("↓28.51"),
                                     std::string("↔38.00"), std::string("at 0.0")}) {
        EXPECT_TRUE(Holds(exhaust, text)) << text;
    }
    // 95° of a 54 mm bore along the wall: 95/360 · π · 54 = 44.768 mm; the
    // pair's other window on the other side.
    const Drawing map = MapDrawing(plan, EvaluatePlan(plan), {Reader{InEnglish(), U','}});
    EXPECT_TRUE(Holds(TextsOf(PartOf(map, "port-2")), "at +44,8"));
    EXPECT_TRUE(Holds(TextsOf(PartOf(map, "port-2-mirrored")), "at -44,8"));
    EXPECT_TRUE(Holds(TextsOf(PartOf(map, "port-2")), "↔14,00"));
}

// A port at the back would be cut in two at the seam: the wall goes on past
// the seam and the port is drawn whole at both ends, a wall's length apart.
TEST(PortMap, APortAcrossTheSeamIsDrawnWholeAtBothEnds)
{
    Plan plan = Example(194, 130);  // the boost, 16 mm wide, at 180° by default
    const PortMap geometry = MapOf(plan, EvaluatePlan(plan));
    EXPECT_EQ(geometry.overlapMm, 10);  // 8 mm past the seam, to the next mm, and 2 mm to cut along
    const Drawing map = MapDrawing(plan, EvaluatePlan(plan));
    const Box& wall = std::get<Box>(PartOf(map, "wall").shapes.front());
    std::vector<std::pair<double, double>> copies;
    for (const Shape& shape : PartOf(map, "port-4").shapes) {
        if (const auto* path = std::get_if<Path>(&shape)) {
            copies.emplace_back(path->start.x, std::get<Point>(path->steps[4]).x);
        }
    }
    ASSERT_EQ(copies.size(), 2U);
    for (const auto& [left, right] : copies) {
        EXPECT_NEAR(right - left, 16, 1e-9);
        EXPECT_GE(left, wall.topLeft.x - geometry.overlapMm);
        EXPECT_LE(right, wall.topLeft.x + wall.width + geometry.overlapMm);
    }
    EXPECT_NEAR(std::fabs(copies[1].first - copies[0].first), wall.width, 1e-9);
    const auto past = std::find_if(map.parts.begin(), map.parts.end(), [](const DrawingPart& p) { return p.id == "past-seam"; });
    EXPECT_NE(past, map.parts.end());

    // Nothing at the back: no seam to mark, the wall as long as the bore's
    // circumference.
    plan.ports[4].placeDeg = 150;
    const PortMap clear = MapOf(plan, EvaluatePlan(plan));
    EXPECT_EQ(clear.overlapMm, 0);
    const Drawing plain = MapDrawing(plan, EvaluatePlan(plan));
    EXPECT_EQ(std::count_if(plain.parts.begin(), plain.parts.end(), [](const DrawingPart& p) { return p.id == "past-seam"; }),
              0);
    EXPECT_EQ(std::count_if(PartOf(plain, "port-4").shapes.begin(), PartOf(plain, "port-4").shapes.end(),
                            [](const Shape& s) { return std::holds_alternative<Path>(s); }),
              1);
}

// Where the plan has a baseline, the port as it stands is drawn dashed under
// the plan's, and what the plan adds to it is shaded as metal to remove.
TEST(PortMap, TheBaselineIsOutlinedUnderThePlan)
{
    const Plan before = Example(194, 130);
    const Plan after = Example(196, 130);
    const PlanFigures beforeFigures = EvaluatePlan(before);
    MapDrawingOptions options;
    options.baseline = &before;
    options.baselineFigures = &beforeFigures;
    const Drawing map = MapDrawing(after, EvaluatePlan(after), options);
    const Path& was = std::get<Path>(PartOf(map, "baseline-port-0").shapes.front());
    const Path& now = std::get<Path>(PartOf(map, "port-0").shapes.front());
    ASSERT_TRUE(was.pen);
    EXPECT_EQ(was.pen->style, LineStyle::Dashed);
    EXPECT_FALSE(now.fill);  // the shading below shows through
    // The tops: 28.50605 and 28.50605 − 0.48726 = 28.01880 mm (mpmath).
    const Box& wall = std::get<Box>(PartOf(map, "wall").shapes.front());
    EXPECT_NEAR(ArcEnd(std::get<ArcTo>(was.steps[1])).y - wall.topLeft.y, 28.50605, 1e-5);
    EXPECT_NEAR(ArcEnd(std::get<ArcTo>(now.steps[1])).y - wall.topLeft.y, 28.01880, 1e-5);
    const DrawingPart& removed = PartOf(map, "remove-port-0");
    const Path& metal = std::get<Path>(removed.shapes.front());
    ASSERT_TRUE(metal.fill);
    EXPECT_GT(metal.fill->red, metal.fill->green);  // red
    EXPECT_NE(DrawingSvg(map).find(R"(<g id="baseline-port-0">)"), std::string::npos);

    const Drawing without = MapDrawing(after, EvaluatePlan(after));
    EXPECT_EQ(std::count_if(without.parts.begin(), without.parts.end(),
                            [](const DrawingPart& p) { return p.id.starts_with("baseline-"); }),
              0);
}

// Every accepted plan can be drawn: a crown far above the top face (the
// deck's bound is ±5000 mm) still gives a page with the wall and every
// window on it.
TEST(PortMap, ANegativeDeckIsDrawnOnThePage)
{
    Plan plan = Example(194, 130);
    plan.engine.deck = -5000;
    for (Port& port : plan.ports) {
        port.edge = {UpperEdge::Given::Height, -5000 + 30};
    }
    const PortMap map = MapOf(plan, EvaluatePlan(plan));
    const MapPage page = MapPageOf(map);
    EXPECT_GT(page.heightMm, 0);
    for (const MapWindow& w : map.windows) {
        const double top = page.wallTopMm + w.topMm;
        EXPECT_GE(top, page.wallTopMm + map.wallTopMm) << w.port;
        EXPECT_LE(top, page.wallTopMm + map.wallDepthMm) << w.port;
        EXPECT_GT(top, 0) << w.port;
        EXPECT_LT(top, page.heightMm) << w.port;
    }
    const Drawing drawing = MapDrawing(plan, EvaluatePlan(plan));
    EXPECT_EQ(drawing.height, page.heightMm);
    EXPECT_GT(std::get<Box>(PartOf(drawing, "wall").shapes.front()).height, 0);
}

// A map too large for a PNG or too many sheets is refused with its size,
// before anything is drawn; the example's fits both.
TEST(PortMap, OutputsBeyondTheirBoundsAreRefusedWithTheSize)
{
    Plan plan = Example(194, 130);
    const Drawing example = MapDrawing(plan, EvaluatePlan(plan));
    EXPECT_FALSE(MapTooLarge(example, MapFile::Png));
    EXPECT_FALSE(MapTooLarge(example, MapFile::Pdf));
    EXPECT_EQ(SheetsOf(example).paper, MapPaper::Sheet);

    plan.engine.bore = 3000;  // a wall 9425 mm long; the boost at the back needs 10 mm past the seam each side
    const Drawing large = MapDrawing(plan, EvaluatePlan(plan));
    const auto png = MapTooLarge(large, MapFile::Png);
    ASSERT_TRUE(png);
    EXPECT_EQ(English(*png).rfind("The drawing is 9517 × 134 mm: as a PNG at 10 pixels a mm it would have 127 million", 0),
              0U)
        << English(*png);
    // 9517 mm in sheets 281 mm wide: 34 of them, one row.
    EXPECT_EQ(SheetsOf(large).columns, 34);
    EXPECT_EQ(SheetsOf(large).rows, 1);
    EXPECT_FALSE(MapTooLarge(large, MapFile::Pdf));
    plan.engine.bore = 5000;
    plan.engine.stroke = 2000;
    plan.engine.rod = 4000;
    const auto pdf = MapTooLarge(MapDrawing(plan, EvaluatePlan(plan)), MapFile::Pdf);
    ASSERT_TRUE(pdf);
    EXPECT_NE(English(*pdf).find("A4 sheets, more than 100"), std::string::npos) << English(*pdf);
}

// A browser prints at 100 % only what fits the paper its dialog has: every
// sheet the page prints is within what A4 and Letter both hold in landscape
// inside 8 mm margins (Letter's 279.4 − 16 mm across, A4's 210 − 16 mm down,
// less the 8 mm caption), and the sheets cover the drawing edge to edge.
TEST(PortMap, BrowserSheetsFitA4AndLetterAndTileTheDrawing)
{
    Plan plan = Example(194, 130);
    const Drawing example = MapDrawing(plan, EvaluatePlan(plan));
    std::vector<PrintSheet> sheets = BrowserPrintSheets(example);
    ASSERT_EQ(sheets.size(), 1U);  // 261.65 mm: within Letter's 263.4
    EXPECT_FALSE(sheets[0].caption);
    EXPECT_DOUBLE_EQ(sheets[0].width, example.width);

    plan.engine.bore = 200;  // π·200 + 92 = 720 mm across: 3 columns of 263.4
    const Drawing wide = MapDrawing(plan, EvaluatePlan(plan));
    sheets = BrowserPrintSheets(wide);
    const int columns = static_cast<int>(std::ceil(wide.width / 263.4));
    const int rows = static_cast<int>(std::ceil(wide.height / 186.0));
    ASSERT_EQ(sheets.size(), static_cast<std::size_t>(columns * rows));
    double area = 0;
    for (const PrintSheet& sheet : sheets) {
        EXPECT_LE(sheet.width, 279.4 - 16 + 1e-9);
        EXPECT_LE(sheet.height, 210.0 - 16 - 8 + 1e-9);
        EXPECT_LE(sheet.x + sheet.width, wide.width + 1e-9);
        area += sheet.width * sheet.height;
    }
    EXPECT_NEAR(area, wide.width * wide.height, 1e-6);
    EXPECT_DOUBLE_EQ(sheets[1].x, 263.4);
    ASSERT_TRUE(sheets.back().caption);
    EXPECT_EQ(English(*sheets.back().caption).rfind("Sheet " + std::to_string(columns * rows) + " of ", 0), 0U);

    plan.engine.bore = 5000;
    plan.engine.stroke = 2000;
    plan.engine.rod = 4000;
    const Drawing huge = MapDrawing(plan, EvaluatePlan(plan));
    EXPECT_TRUE(BrowserPrintSheets(huge).empty());
    ASSERT_TRUE(TooLargeForBrowserPrint(huge));
    EXPECT_NE(English(*TooLargeForBrowserPrint(huge)).find("A4/Letter sheets, more than 100"), std::string::npos);
}

TEST(PortMap, TheSvgHoldsTheDrawingAsPlainTextAtMillimetres)
{
    Plan plan = Example(194, 130);
    plan.name = "A & <B>";
    const std::string svg = MapSvg(plan, EvaluatePlan(plan));
    EXPECT_NE(svg.find("<title>Port map A &amp; &lt;B&gt;</title>"), std::string::npos);
    EXPECT_EQ(svg.find("<B>"), std::string::npos);
    // π·54 + 2 × 12 margin + 48 for the labels + 2 × 10 past the seam.
    EXPECT_NE(svg.find(R"(width="261.65mm")"), std::string::npos) << svg.substr(0, 300);
    EXPECT_NE(svg.find(R"(<g id="port-2-mirrored">)"), std::string::npos);
    EXPECT_NE(svg.find("Default layout"), std::string::npos);
    // An arc turning clockwise as seen: SVG's sweep flag 1.
    EXPECT_NE(svg.find(" A 6.00 6.00 0 0 1 "), std::string::npos);
}

}  // namespace

namespace {

TEST(Sentences, ANameHoldingAMarkStaysAsItIs)
{
    const Phrase s = PlanWords("%1: %2° → %3° (%2)", {"Ex %2", "1", "2"});
    EXPECT_EQ(English(s), "Ex %2: 1° → 2° (1)");
}

}  // namespace

namespace {

std::vector<std::string> Said(const std::vector<Phrase>& sentences)
{
    std::vector<std::string> said;
    for (const Phrase& sentence : sentences) {
        said.push_back(English(sentence));
    }
    return said;
}

}  // namespace

TEST(BenchWork, AnAppliedChangeIsStillWorkForTheBench)
{
    // The baseline is the cylinder as it stands; the exhaust's wanted 196°
    // applied and Transfer A widened 14 → 15 mm in the plan.
    const Plan before = Example(194, 130);
    Plan after = before;
    after.ports[0].wantedTiming = 196.0;
    after = WithWantedTiming(after, 0);
    after.ports[2].width = 15;
    const std::vector<PortWork> work =
        BenchWork(before, EvaluatePlan(before), after, EvaluatePlan(after), Reader{InEnglish(), U'.'});
    ASSERT_EQ(work.size(), 2U);  // the untouched ports have no work
    EXPECT_EQ(work[0].name, "Exhaust");
    ASSERT_EQ(work[0].dimensions.size(), 2U);
    EXPECT_EQ(work[0].dimensions[0].field, FieldId::Timing);
    EXPECT_EQ(work[0].dimensions[0].before + " → " + work[0].dimensions[0].after, "194.00 → 196.00");
    // mpmath: the edge moves up by 0.487255 mm.
    EXPECT_EQ(work[0].dimensions[1].before + " → " + work[0].dimensions[1].after, "28.506 → 28.019");
    EXPECT_EQ(Said(work[0].instructions), std::vector<std::string>{"raise the top edge by 0.487 mm (remove metal)"});
    EXPECT_EQ(work[1].name, "Transfer A");
    ASSERT_EQ(work[1].dimensions.size(), 1U);
    EXPECT_EQ(work[1].dimensions[0].before + " → " + work[1].dimensions[0].after, "14.00 → 15.00");
    EXPECT_EQ(Said(work[1].instructions), std::vector<std::string>{"widen by 1.00 mm, 0.50 mm each side"});
}

TEST(BenchWork, EveryKindOfCutInShopWords)
{
    const Plan before = Example(194, 130);
    Plan after = before;
    after.ports[1].width = 8.5;          // narrower
    after.ports[1].cornerRadius = 2.5;
    after.ports[2].bottom = 50.0;        // had none: shown, no cut
    after.ports[3].placeDeg = 60.0;
    Plan placed = before;
    placed.ports[3].placeDeg = 50.0;
    after.ports[4].count = 2;
    after.ports.erase(after.ports.begin() + 2);  // Transfer A gone
    after.ports.push_back(NewPort("Port 6"));
    const std::vector<PortWork> work = BenchWork(placed, EvaluatePlan(placed), after, EvaluatePlan(after), Reader{InEnglish(), U','});
    std::vector<std::string> all;
    for (const PortWork& port : work) {
        for (const std::string& line : Said(port.instructions)) {
            all.push_back(port.name + ": " + line);
        }
    }
    // 10° around a 54 mm bore: 27 mm × 10 × π / 180 = 4.712 mm along the wall.
    EXPECT_EQ(all, (std::vector<std::string>{
                       "Aux exhaust: narrow by 0,50 mm, 0,25 mm each side (metal must be added)",
                       "Aux exhaust: round the top corners to R 2,50 mm (was R 3,00 mm)",
                       "Transfer B: move the centre 4,71 mm along the wall (50,0° → 60,0° from the exhaust side)",
                       "Boost: 1 → 2 ports of this shape",
                       "Port 6: a new port: cut it as the port map draws it",
                       "Transfer A: the port is gone: close it (metal must be added)",
                   }));
}

TEST(BenchWork, AGasketIsOfferedOnlyWhereItServesEveryPort)
{
    Plan plan = Example(194, 130);
    // Every port's wanted timing is its timing with a gasket 0.3 mm thicker.
    PlanQuestions gasket;
    gasket.gasket = 0.3;
    const PlanFigures withGasket = EvaluatePlan(plan, gasket);
    for (std::size_t i = 0; i < plan.ports.size(); ++i) {
        plan.ports[i].wantedTiming = *withGasket.ports[i].timingWithGasketDeg;
    }
    std::vector<std::string> lines = Said(GasketForEveryPort(plan, EvaluatePlan(plan), Reader{InEnglish(), U'.'}));
    ASSERT_EQ(lines.size(), 1 + plan.ports.size());
    EXPECT_EQ(lines[0], "Or one base gasket 0.300 mm thicker gives every port its wanted timing: the deck height goes "
                        "from 1.200 to 1.500 mm");
    // One port wants something else: a gasket would serve it and not the rest.
    plan.ports[0].wantedTiming = 196.0;
    lines = Said(GasketForEveryPort(plan, EvaluatePlan(plan), Reader{InEnglish(), U'.'}));
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_NE(lines[0].find("no one gasket gives every port its wanted timing"), std::string::npos);
    // A port without a wanted timing wants to stay: no gasket either.
    plan = Example(194, 130);
    plan.ports[0].wantedTiming = 196.0;
    EXPECT_EQ(Said(GasketForEveryPort(plan, EvaluatePlan(plan), Reader{InEnglish(), U'.'})).size(), 1U);
    EXPECT_TRUE(GasketForEveryPort(Example(194, 130), EvaluatePlan(Example(194, 130)), Reader{InEnglish(), U'.'}).empty());
    // A wanted timing already reached: nothing to move, nothing to say.
    plan.ports[0].wantedTiming = 194.0;
    EXPECT_TRUE(GasketForEveryPort(plan, EvaluatePlan(plan), Reader{InEnglish(), U'.'}).empty());
}

TEST(MapWarnings, OverlappingPortsAndAPortTooWideForTheRings)
{
    // A 40 mm exhaust at 0° spans 20 mm either side along the wall. Transfer
    // A's centre at 55° on a 54 mm bore is 27 × 55 × π/180 = 25.92 mm along
    // it, its 14 mm window from 18.92 mm: into the exhaust's. At 60° it
    // starts at 21.27 mm: clear.
    Plan plan = Example(194, 130);
    plan.ports[0].width = 40;
    plan.ports[0].placeDeg = 0.0;
    plan.ports[1].placeDeg = 100.0;  // the auxiliary exhausts out of the way
    plan.ports[2].placeDeg = 55.0;
    plan.ports[3].placeDeg = 140.0;
    plan.ports[4].placeDeg = 180.0;
    std::vector<std::string> said = Said(MapWarningWords(plan, EvaluatePlan(plan), U'.', [](const std::string& n) { return n; }));
    EXPECT_EQ(said, (std::vector<std::string>{
                        "Warning: Exhaust is 74.1 % of the bore wide, past Jennings' limit of 70 % for the rings",
                        "Warning: Exhaust and Transfer A overlap on the wall at their places",
                    }));
    plan.ports[2].placeDeg = 60.0;
    plan.ports[0].width = 37.5;  // 69.4 %
    EXPECT_TRUE(MapWarningWords(plan, EvaluatePlan(plan), U'.').empty());
    // The two windows of a pair closer than half their width.
    plan.ports[3].placeDeg = 5.0;
    said = Said(MapWarningWords(plan, EvaluatePlan(plan), U'.', [](const std::string& n) { return n; }));
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back(), "Warning: the two windows of Transfer B overlap: its place is less than half its width");
    // Jennings' limit itself is within it: 35 mm on a 50 mm bore is 70 %.
    {
        Plan limit = Example(194, 130);
        limit.engine.bore = 50;
        limit.ports[0].width = 35;
        const auto words = Said(MapWarningWords(limit, EvaluatePlan(limit), U'.', [](const std::string& n) { return n; }));
        EXPECT_EQ(std::count_if(words.begin(), words.end(),
                                [](const std::string& w) { return w.find("of the bore wide") != std::string::npos; }),
                  0)
            << words.front();
    }

    // Across the seam at the back of the bore: one port at +179°, another
    // at −179°, 2° apart round the bore (0.94 mm on a 54 mm bore), though
    // the drawing puts them at its two ends.
    plan.ports[3].placeDeg = 140.0;
    plan.ports[1].count = 1;
    plan.ports[1].placeDeg = -179.0;
    plan.ports[4].placeDeg = 179.0;
    said = Said(MapWarningWords(plan, EvaluatePlan(plan), U'.', [](const std::string& n) { return n; }));
    EXPECT_EQ(said, std::vector<std::string>{"Warning: Aux exhaust and Boost overlap on the wall at their places"});
}
