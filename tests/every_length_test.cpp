// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every length the core says follows the reader's unit. The same work is
// said for a reader in millimetres and for one in inches, and each text held
// against the other (length_texts.h).

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "bench_work.h"
#include "compare.h"
#include "engine_part_list.h"
#include "engine_parts.h"
#include "number_format.h"
#include "pipe_drawing.h"
#include "plan_columns.h"
#include "port_map.h"
#include "length_texts.h"
#include "preview.h"
#include "profile.h"

namespace portcalc::plan {
namespace {

using test::ExpectSameInInches;
using test::kArrow;
using test::LengthsIn;
using test::NumbersIn;

// The cylinder as it stands and the plan for it: every kind of change the
// bench is told (an edge, a width, a port moved round the bore, the engine's
// stroke and deck), a wanted timing, a head and a pipe.
struct Pair {
    Plan before, after;
};

Pair Work(LengthUnit unit)
{
    Pair p{ReadProfile(PORTCALC_EXAMPLE), ReadProfile(PORTCALC_EXAMPLE)};
    Plan& a = p.after;
    a.engine.stroke = 55;
    a.engine.deck = 0.9;
    a.ports[0].edge = UpperEdge{UpperEdge::Given::Timing, 196};
    a.ports[2].width = 15;
    a.ports[3].placeDeg = 70;
    a.ports[1].wantedTiming = 192;
    a.head = HeadSetup{8.5, std::nullopt, 0.5, 1.0, 30.0};
    // A 38 mm header with an 8° diffuser and a 12° baffle leaves the belly room.
    a.pipe = PipeSetup{PipeMethod::Jennings, 38.0, 8.0, 12.0, std::nullopt, 5.0};
    p.before.lengthUnit = unit;
    a.lengthUnit = unit;
    return p;
}

std::vector<std::string> TextsOf(const Drawing& drawing)
{
    std::vector<std::string> texts;
    for (const DrawingPart& part : drawing.parts) {
        texts.push_back(part.title);
        for (const Shape& shape : part.shapes) {
            if (const auto* text = std::get_if<Text>(&shape)) {
                texts.push_back(text->text);
            }
        }
    }
    return texts;
}

// What the core says of the work, in the plan's unit, a line each.
std::vector<std::string> WorkSaid(const Pair& p)
{
    const PlanFigures before = EvaluatePlan(p.before);
    const PlanFigures after = EvaluatePlan(p.after);
    const LengthUnit unit = p.after.lengthUnit;
    const Reader reader{InEnglish(), U'.', unit};
    std::vector<std::string> lines;
    for (const PortWork& work : BenchWork(p.before, before, p.after, after, reader)) {
        for (const DimensionChange& d : work.dimensions) {
            lines.push_back(LabelText(FieldOf(d.field), InEnglish(), unit) + " " + d.before + " " + kArrow + " " + d.after);
        }
        for (const Phrase& s : work.instructions) {
            lines.push_back(English(s));
        }
    }
    const PlanComparison comparison = ComparePlans(p.before, before, p.after, after);
    for (const Phrase& s : EngineChangeLines(comparison, reader)) {
        lines.push_back(English(s));
    }
    for (const PortFigures& port : after.ports) {
        if (port.fileMm) {
            lines.push_back(English(FileWords(*port.fileMm, PortKind::Exhaust, reader)));
        }
    }
    for (const Phrase& s : GasketWords(p.after, after, reader)) {
        lines.push_back(English(s));
    }
    const EnginePartFigures parts = EvaluateEngineParts(p.after);
    EXPECT_TRUE(parts.head && parts.pipe) << "the work needs a head and a pipe with figures";
    if (!parts.head || !parts.pipe) {
        return lines;
    }
    for (const std::vector<PartFigure>& list : {HeadFigureList(*parts.head, reader), PipeFigureList(*parts.pipe, reader)}) {
        for (const PartFigure& f : list) {
            lines.push_back(std::string(f.label.source) + " " + f.text + " " + f.unit);
        }
    }
    PipeDrawingOptions options;
    options.reader = reader;
    options.weldAllowanceMm = 5;
    for (const Drawing& drawing :
         {MapDrawing(p.after, after, {reader}), ConePatterns(*parts.pipe, options), PipeSideView(*parts.pipe, options)}) {
        for (const std::string& text : TextsOf(drawing)) {
            // The scale bar is a length in mm whatever the unit: it is what
            // the print is measured by.
            if (text.find("at 1:1") == std::string::npos) {
                lines.push_back(text);
            }
        }
    }
    return lines;
}

TEST(EveryLength, FollowsThePlansUnitInEveryTextOfTheCore)
{
    const std::vector<std::string> mm = WorkSaid(Work(LengthUnit::Mm));
    const std::vector<std::string> in = WorkSaid(Work(LengthUnit::In));
    ASSERT_EQ(mm.size(), in.size());
    int lengths = 0;
    for (std::size_t i = 0; i < mm.size(); ++i) {
        lengths += ExpectSameInInches(mm[i], in[i]);
    }
    // Dozens of lengths were held against each other, not none.
    EXPECT_GT(lengths, 60);
}

// The checker itself tells a length left in millimetres from one converted.
TEST(EveryLength, TheCheckTellsALengthLeftInMillimetres)
{
    EXPECT_EQ(LengthsIn("Width mm 14.00 → 15.00", NumbersIn("Width mm 14.00 → 15.00")),
              (std::vector<bool>{true, true}));
    EXPECT_EQ(LengthsIn("Stroke 54.5 → 55 mm at 194.00°", NumbersIn("Stroke 54.5 → 55 mm at 194.00°")),
              (std::vector<bool>{true, true, false}));
    EXPECT_EQ(LengthsIn("area 12.5 mm²·°", NumbersIn("area 12.5 mm²·°")), std::vector<bool>{false});
    EXPECT_EQ(ExpectSameInInches("raise by 25.400 mm", "raise by 1.0000 in"), 1);
}

}  // namespace
}  // namespace portcalc::plan
