// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every length the core says follows the plan's unit. The same work is said
// for a plan read in millimetres and for the same plan read in inches; line
// for line and number for number, where the millimetre text puts "mm"
// beside a number ("by 0.487 mm", "Width mm 14.00 → 15.00", "54.5 → 55 mm")
// the inch text holds that length over 25.4 (the inch's definition), to the
// decimals it shows, and every other number is the same in both.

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
#include "preview.h"
#include "profile.h"

namespace portcalc::plan {
namespace {

constexpr double kMmPerInch = 25.4;
const std::string kArrow = "\u2192";

struct Number {
    double value;
    int decimals;
    std::size_t begin, end;
};

std::vector<Number> NumbersIn(const std::string& text)
{
    static const std::regex number(R"(-?\d+(\.\d+)?)");
    std::vector<Number> numbers;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it) {
        const std::string digits = it->str();
        const std::size_t point = digits.find('.');
        const int decimals = point == std::string::npos ? 0 : static_cast<int>(digits.size() - point - 1);
        const auto begin = static_cast<std::size_t>(it->position());
        numbers.push_back({std::stod(digits), decimals, begin, begin + digits.size()});
    }
    return numbers;
}

std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// "mm" as a word of its own: not the start of "mm²" or "mm/s".
bool IsMmWord(const std::string& text, std::size_t at)
{
    if (text.compare(at, 2, "mm") != 0) {
        return false;
    }
    const std::size_t after = at + 2;
    return after == text.size() || text[after] == ' ' || text[after] == ',' || text[after] == ')' ||
           text[after] == ':' || text[after] == ';';
}

// Which numbers of a millimetre text are lengths: those with "mm" right
// after or right before them, and both ends of "a → b" where either is.
std::vector<bool> LengthsIn(const std::string& text, const std::vector<Number>& numbers)
{
    std::vector<bool> length(numbers.size(), false);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::size_t next = i + 1 < numbers.size() ? numbers[i + 1].begin : text.size();
        const std::string after = text.substr(numbers[i].end, next - numbers[i].end);
        const std::size_t afterStart = after.find_first_not_of(' ');
        if (afterStart != std::string::npos && IsMmWord(after, afterStart)) {
            length[i] = true;
        }
        const std::size_t previous = i > 0 ? numbers[i - 1].end : 0;
        const std::string before = Trimmed(text.substr(previous, numbers[i].begin - previous));
        const auto endsWith = [&before](const std::string& tail) {
            return before.size() >= tail.size() && before.compare(before.size() - tail.size(), tail.size(), tail) == 0;
        };
        if (endsWith("mm") && (before.size() == 2 || before[before.size() - 3] == ' ')) {
            length[i] = true;
        }
        // The port map's own notation, its unit said in its caption: ↓ an
        // edge below the top face, ↔ a width, "at +12.3" a place along the
        // wall, "crown at BDC 55.90" the depth scale. A number in degrees
        // is never a length.
        const bool degrees = Trimmed(after).rfind("°", 0) == 0;
        for (const char* marker : {"↓", "↔", "at +", "at", "BDC", "TDC", "opening"}) {
            if (!degrees && endsWith(marker)) {
                length[i] = true;
            }
        }
    }
    // Spread along arrows, both ways.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i + 1 < numbers.size(); ++i) {
            const std::string between = Trimmed(text.substr(numbers[i].end, numbers[i + 1].begin - numbers[i].end));
            if (between == kArrow && (length[i] || length[i + 1])) {
                length[i] = length[i + 1] = true;
            }
        }
    }
    return length;
}

// The check itself, for one pair of texts; returns how many lengths it held
// against each other, so that a caller can ask that some were.
int ExpectSameInInches(const std::string& mm, const std::string& in)
{
    const std::vector<Number> a = NumbersIn(mm);
    const std::vector<Number> b = NumbersIn(in);
    EXPECT_EQ(a.size(), b.size()) << mm << "\n" << in;
    if (a.size() != b.size()) {
        return 0;
    }
    const std::vector<bool> length = LengthsIn(mm, a);
    int lengths = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (length[i]) {
            ++lengths;
            const double tolerance =
                0.5 * std::pow(10.0, -a[i].decimals) + 0.5 * std::pow(10.0, -b[i].decimals) * kMmPerInch + 1e-9;
            EXPECT_NEAR(b[i].value * kMmPerInch, a[i].value, tolerance) << "number " << i + 1 << " of\n"
                                                                         << mm << "\n" << in;
        } else {
            EXPECT_EQ(b[i].value, a[i].value) << "number " << i + 1 << " of\n" << mm << "\n" << in;
        }
    }
    EXPECT_EQ(in.find(" mm "), std::string::npos) << in;
    return lengths;
}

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
    a.pipe = PipeSetup{PipeMethod::Jennings, 38.0, 6.0, 10.0, std::nullopt, 5.0};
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
    std::vector<std::string> lines;
    for (const PortWork& work : BenchWork(p.before, before, p.after, after, U'.')) {
        for (const DimensionChange& d : work.dimensions) {
            lines.push_back(LabelText(FieldOf(d.field), InEnglish(), unit) + " " + d.before + " " + kArrow + " " + d.after);
        }
        for (const Sentence& s : work.instructions) {
            lines.push_back(Said(s));
        }
    }
    const PlanComparison comparison = ComparePlans(p.before, before, p.after, after);
    for (const Sentence& s : EngineChangeLines(comparison, U'.', unit)) {
        lines.push_back(Said(s));
    }
    for (const PortFigures& port : after.ports) {
        if (port.fileMm) {
            lines.push_back(Said(FileWords(*port.fileMm, PortKind::Exhaust, U'.', unit)));
        }
    }
    for (const Sentence& s : GasketWords(p.after, after, U'.')) {
        lines.push_back(Said(s));
    }
    const EnginePartFigures parts = EvaluateEngineParts(p.after);
    for (const std::vector<PartFigure>& list : {HeadFigureList(*parts.head, unit), PipeFigureList(*parts.pipe, unit)}) {
        for (const PartFigure& f : list) {
            lines.push_back(std::string(f.label.source) + " " + Fixed(f.value, f.decimals, U'.') + " " + f.unit);
        }
    }
    PipeDrawingOptions options;
    options.unit = unit;
    options.weldAllowanceMm = 5;
    for (const Drawing& drawing :
         {MapDrawing(p.after, after), ConePatterns(*parts.pipe, options), PipeSideView(*parts.pipe, options)}) {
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
