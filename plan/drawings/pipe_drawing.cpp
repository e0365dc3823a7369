// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pipe_drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "number_format.h"
#include "paper.h"

namespace portcalc::plan {
namespace {

constexpr double kMarginMm = kDrawingMarginMm;
constexpr double kHeadingMm = 22.0;
constexpr double kGapMm = 15.0;
constexpr double kFootMm = 20.0;
constexpr double kTextMm = 3.0;
constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

Phrase Said(const char* source, std::vector<Phrase> arguments = {})
{
    return Phrase::Of({"PipeDrawing", source}, std::move(arguments));
}

// A point at `radius` from `centre` in the direction `deg` (0° right,
// anticlockwise as seen), as ArcTo reckons.
Point At(Point centre, double radius, double deg)
{
    return {centre.x + radius * std::cos(deg * kRadiansPerDegree), centre.y - radius * std::sin(deg * kRadiansPerDegree)};
}

struct Extent {
    double left, top, right, bottom;
};

// The sector hangs from its apex, opening downwards about 270°.
struct Sector {
    FlatCone cone;
    double fromDeg, toDeg;
    Extent Around(Point apex, double allowance) const
    {
        Extent b{apex.x, apex.y, apex.x, apex.y};
        bool first = true;
        const auto take = [&](Point p) {
            if (first) {
                b = {p.x, p.y, p.x, p.y};
                first = false;
            }
            b = {std::min(b.left, p.x), std::min(b.top, p.y), std::max(b.right, p.x), std::max(b.bottom, p.y)};
        };
        for (int i = 0; i <= 90; ++i) {
            const double deg = fromDeg + (toDeg - fromDeg) * i / 90;
            take(At(apex, cone.outerRadius, deg));
            take(At(apex, cone.innerRadius, deg));
        }
        for (const Point p : AllowanceCorners(apex, allowance)) {
            take(p);
        }
        return b;
    }
    // The strip beyond the edge at toDeg: its two outer corners.
    std::vector<Point> AllowanceCorners(Point apex, double allowance) const
    {
        if (!(allowance > 0)) {
            return {};
        }
        const double normal = toDeg + 90;  // away from the sector
        const Point inner = At(apex, cone.innerRadius, toDeg);
        const Point outer = At(apex, cone.outerRadius, toDeg);
        const Point shift = At({0, 0}, allowance, normal);
        return {{outer.x + shift.x, outer.y + shift.y}, {inner.x + shift.x, inner.y + shift.y}};
    }
};

Sector SectorOf(const FlatCone& cone) { return {cone, 270 - cone.sectorDeg / 2, 270 + cone.sectorDeg / 2}; }

}  // namespace

Drawing ConePatterns(const PipeFigures& pipe, const PipeDrawingOptions& options)
{
    const Reader& reader = options.reader;
    const auto say = [&](const Phrase& phrase) { return reader.Say(phrase); };
    // A pipe to a tenth of a millimetre, as its figures are.
    const auto mm = [&](double value) { return Phrase::Text(reader.Length(value, 1)); };
    const Phrase symbol = Phrase::Text(reader.Symbol());
    struct Cone {
        const char* id;
        const char* name;
        double smallDiameter, largeDiameter, length, halfAngle;
    };
    const Cone cones[] = {
        {"diffuser", QT_TRANSLATE_NOOP("PipeDrawing", "Diffuser"), pipe.headerDiameter, pipe.bellyDiameter,
         pipe.diffuserLength, pipe.diffuserHalfAngleDeg},
        {"baffle", QT_TRANSLATE_NOOP("PipeDrawing", "Baffle"), pipe.stingerDiameter, pipe.bellyDiameter,
         pipe.baffleLength, pipe.baffleHalfAngleDeg},
    };
    const double allowance = options.weldAllowanceMm;

    // Side by side, tops aligned under the heading.
    std::vector<DrawingPart> parts;
    double x = kMarginMm;
    double bottom = 0;
    for (const Cone& c : cones) {
        const Sector sector = SectorOf(FlatPattern(c.smallDiameter / 2, c.largeDiameter / 2, c.length));
        const Extent at0 = sector.Around({0, 0}, allowance);
        const Point apex{x - at0.left, kMarginMm + kHeadingMm - at0.top};
        const FlatCone& f = sector.cone;
        const Colour ink = Colour::Ink();
        Path outline{At(apex, f.outerRadius, sector.fromDeg),
                     {ArcTo{apex, f.outerRadius, sector.fromDeg, f.sectorDeg}, At(apex, f.innerRadius, sector.toDeg),
                      ArcTo{apex, f.innerRadius, sector.toDeg, -f.sectorDeg}},
                     true,
                     std::nullopt,
                     Pen{ink, 0.3}};
        const std::string title = say(Said(QT_TRANSLATE_NOOP("PipeDrawing", "%1: radii %2 and %3 %8, %4°; "
                                                                            "rolls to Ø %5 and %6 %8 over %7 %8"),
                                           {Said(c.name), mm(f.outerRadius), mm(f.innerRadius),
                                            Phrase::Text(reader.Number(f.sectorDeg, 2)), mm(c.largeDiameter),
                                            mm(c.smallDiameter), mm(c.length), symbol}));
        DrawingPart part{std::string("cone-") + c.id, title, {outline}};
        const Extent b = sector.Around(apex, allowance);
        const double middle = (b.left + b.right) / 2;
        // Words inside the sector, below its inner arc.
        const double wordsY = apex.y + f.innerRadius + (f.outerRadius - f.innerRadius) * 0.35;
        Text name{{middle, wordsY}, say(Said(c.name)), 5, ink, TextAnchor::Middle, true};
        part.shapes.push_back(name);
        part.shapes.push_back(Text{{middle, wordsY + 6},
                                   say(Said(QT_TRANSLATE_NOOP("PipeDrawing", "R %1, r %2 %4, %3°"),
                                            {mm(f.outerRadius), mm(f.innerRadius),
                                             Phrase::Text(reader.Number(f.sectorDeg, 2)), symbol})),
                                   kTextMm, ink, TextAnchor::Middle});
        part.shapes.push_back(Text{{middle, wordsY + 11},
                                   say(Said(QT_TRANSLATE_NOOP("PipeDrawing", "half-angle %1°"),
                                            {Phrase::Text(reader.Number(c.halfAngle, 2))})),
                                   kTextMm, ink, TextAnchor::Middle});
        parts.push_back(std::move(part));
        if (allowance > 0) {
            const std::vector<Point> corners = sector.AllowanceCorners(apex, allowance);
            parts.push_back({std::string("allowance-") + c.id,
                             say(Said(QT_TRANSLATE_NOOP("PipeDrawing", "%1 %2 to lap or weld"), {mm(allowance), symbol})),
                             {Polyline{{At(apex, f.innerRadius, sector.toDeg), corners[1], corners[0],
                                        At(apex, f.outerRadius, sector.toDeg)},
                                       Pen{ink, 0.3, LineStyle::Dashed}, false, {}}}});
        }
        x = b.right + kGapMm;
        bottom = std::max(bottom, b.bottom);
    }
    const double width = std::max(x - kGapMm + kMarginMm, kScaleBarMm + 2 * kMarginMm);
    const double height = bottom + kFootMm + kMarginMm;
    Drawing d{width, height, say(Said(QT_TRANSLATE_NOOP("PipeDrawing", "Pipe cones at 1:1"))), {}, "mm"};
    d.parts.push_back({"background", "", {Box{{0, 0}, width, height, {255, 255, 255}}}});
    d.parts.push_back({"heading", d.title,
                       {Text{{kMarginMm, kMarginMm + 3}, d.title, 5, Colour::Ink(), TextAnchor::Start, true},
                        Text{{kMarginMm, kMarginMm + 10},
                             say(Said(QT_TRANSLATE_NOOP("PipeDrawing", "Cut on the lines; roll each so the arcs "
                                                                       "meet. Angles are half-angles."))),
                             kTextMm, Colour::Ink(), TextAnchor::Start}}});
    for (DrawingPart& part : parts) {
        d.parts.push_back(std::move(part));
    }
    const char* barWords = QT_TRANSLATE_NOOP("PipeDrawing", "100 mm at 1:1: measure it on the print");
    const double barY = bottom + 10;
    d.parts.push_back(ScaleBarPart({kMarginMm, barY}, say(Said(barWords)), kTextMm));
    return d;
}

Drawing PipeSideView(const PipeFigures& pipe, const PipeDrawingOptions& options)
{
    const Reader& reader = options.reader;
    const auto say = [&](const Phrase& phrase) { return reader.Say(phrase); };
    // Drawn to scale in mm; its words in the reader's unit, a pipe to a
    // tenth of a millimetre, as its figures are.
    const auto length = [&](double mm) { return reader.Length(mm, 1); };
    const std::string symbol = reader.Symbol();
    const double w = kPipeSideViewWidth;
    const double h = kPipeSideViewHeight;
    const double left = 40, right = w - 40, axis = h / 2 - 10;
    const double total = pipe.headerLength + pipe.diffuserLength + pipe.bellyLength + pipe.baffleLength +
                         pipe.stingerLength;
    // One scale both ways, so the cones show their true angles.
    const double scale = std::min((right - left) / total, (h - 170) / pipe.bellyDiameter);
    struct Section {
        const char* name;
        double length, fromDiameter, toDiameter;
    };
    const Section sections[] = {
        {QT_TRANSLATE_NOOP("PipeDrawing", "Header"), pipe.headerLength, pipe.headerDiameter, pipe.headerDiameter},
        {QT_TRANSLATE_NOOP("PipeDrawing", "Diffuser"), pipe.diffuserLength, pipe.headerDiameter, pipe.bellyDiameter},
        {QT_TRANSLATE_NOOP("PipeDrawing", "Belly"), pipe.bellyLength, pipe.bellyDiameter, pipe.bellyDiameter},
        {QT_TRANSLATE_NOOP("PipeDrawing", "Baffle"), pipe.baffleLength, pipe.bellyDiameter, pipe.stingerDiameter},
        {QT_TRANSLATE_NOOP("PipeDrawing", "Stinger"), pipe.stingerLength, pipe.stingerDiameter, pipe.stingerDiameter},
    };
    Drawing d{w, h, say(Said(QT_TRANSLATE_NOOP("PipeDrawing", "Tuned pipe, side view"))), {}, ""};
    d.parts.push_back({"background", "", {Box{{0, 0}, w, h, {255, 255, 255}}}});
    const Colour ink = Colour::Ink();
    const Pen outline{ink, 2};
    const Pen thin{ink, 1, LineStyle::Dashed};
    double x = left;
    for (std::size_t i = 0; i < std::size(sections); ++i) {
        const Section& s = sections[i];
        const double x2 = x + s.length * scale;
        const double r1 = s.fromDiameter / 2 * scale, r2 = s.toDiameter / 2 * scale;
        const std::string sectionLength = length(s.length);
        DrawingPart part{"section-" + std::to_string(i),
                         say(Said(QT_TRANSLATE_NOOP("PipeDrawing", "%1: %2 %5 long, Ø %3 to %4 %5"),
                                  {Said(s.name), Phrase::Text(sectionLength), Phrase::Text(length(s.fromDiameter)),
                                   Phrase::Text(length(s.toDiameter)), Phrase::Text(symbol)})),
                         {Line{{x, axis - r1}, {x2, axis - r2}, outline}, Line{{x, axis + r1}, {x2, axis + r2}, outline},
                          Line{{x2, axis - r2}, {x2, axis + r2}, thin}}};
        // The name above, the length below, alternating rows so short sections stay legible.
        const double textX = (x + x2) / 2;
        const double row = i % 2 == 0 ? 0 : 18;
        const double above = axis - pipe.bellyDiameter / 2 * scale - 22 - row;
        const double below = axis + pipe.bellyDiameter / 2 * scale + 26 + row;
        part.shapes.push_back(Text{{textX, above}, say(Said(s.name)), 15, ink, TextAnchor::Middle, true});
        part.shapes.push_back(Text{{textX, below}, sectionLength + " " + symbol, 14, ink, TextAnchor::Middle});
        d.parts.push_back(std::move(part));
        x = x2;
    }
    d.parts.push_back({"axis", "", {Line{{left - 10, axis}, {x + 10, axis}, Pen{ink, 0.8, LineStyle::Dotted}}}});
    const std::string summary = say(Said(
        QT_TRANSLATE_NOOP("PipeDrawing", "Tuned length %1 %7 to the reflection point; D1 %2, D2 %3, D3 %4 %7; "
                                         "diffuser half-angle %5°, baffle half-angle %6°"),
        {Phrase::Text(length(pipe.tunedLength)), Phrase::Text(length(pipe.headerDiameter)),
         Phrase::Text(length(pipe.bellyDiameter)), Phrase::Text(length(pipe.stingerDiameter)),
         Phrase::Text(reader.Number(pipe.diffuserHalfAngleDeg, 1)), Phrase::Text(reader.Number(pipe.baffleHalfAngleDeg, 1)),
         Phrase::Text(symbol)}));
    d.parts.push_back({"summary", summary, {Text{{left, h - 20}, summary, 15, ink, TextAnchor::Start}}});
    return d;
}

}  // namespace portcalc::plan
