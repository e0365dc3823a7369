// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printer_scale.h"

#include <cmath>
#include <type_traits>

#include "errors.h"
#include "number_format.h"
#include "rules.h"

namespace portcalc::plan {
namespace {

// Chords of half a degree: on a 100 mm radius they stray 0.001 mm from the
// curve, far inside a printer's dot (0.04 mm at 600 dpi).
constexpr double kChordDeg = 0.5;
constexpr double kNoteTextMm = 3;
constexpr double kNoteRoomMm = 7;

class Scaler {
public:
    explicit Scaler(PrinterScale scale) : s_(scale) {}

    Point operator()(Point p) const { return {p.x * s_.x, p.y * s_.y}; }
    bool Even() const { return s_.x == s_.y; }

    // Points along an arc from `fromDeg`, `sweepDeg` on, the first left out
    // (the path is already there), scaled.
    void AlongArc(const ArcTo& arc, std::vector<PathStep>& steps) const
    {
        const int n = std::max(1, static_cast<int>(std::ceil(std::fabs(arc.sweepDeg) / kChordDeg)));
        for (int i = 1; i <= n; ++i) {
            steps.emplace_back((*this)(ArcEnd(ArcTo{arc.centre, arc.radius, arc.fromDeg, arc.sweepDeg * i / n})));
        }
    }

    Shape operator()(const Line& l) const { return Line{(*this)(l.from), (*this)(l.to), l.pen}; }
    Shape operator()(const Circle& c) const
    {
        if (Even()) {
            return Circle{(*this)(c.centre), c.radius * s_.x, c.pen};
        }
        Polyline ring{{}, c.pen, false, {}};
        for (double deg = 0; deg <= 360; deg += kChordDeg) {
            ring.points.push_back((*this)(OnCrankCircle(c.centre, c.radius, deg)));
        }
        return ring;
    }
    Shape operator()(const CrankArc& a) const
    {
        if (Even()) {
            return CrankArc{(*this)(a.centre), a.radius * s_.x, a.fromDeg, a.toDeg, a.pen};
        }
        Polyline arc{{}, a.pen, false, {}};
        const int n = std::max(1, static_cast<int>(std::ceil(std::fabs(a.toDeg - a.fromDeg) / kChordDeg)));
        for (int i = 0; i <= n; ++i) {
            arc.points.push_back((*this)(OnCrankCircle(a.centre, a.radius, a.fromDeg + (a.toDeg - a.fromDeg) * i / n)));
        }
        return arc;
    }
    Shape operator()(const Polyline& p) const
    {
        Polyline scaled = p;
        for (Point& point : scaled.points) {
            point = (*this)(point);
        }
        return scaled;
    }
    Shape operator()(const Path& p) const
    {
        Path scaled{(*this)(p.start), {}, p.closed, p.fill, p.pen};
        for (const PathStep& step : p.steps) {
            if (const auto* point = std::get_if<Point>(&step)) {
                scaled.steps.emplace_back((*this)(*point));
            } else if (const auto& arc = std::get<ArcTo>(step); Even()) {
                scaled.steps.emplace_back(ArcTo{(*this)(arc.centre), arc.radius * s_.x, arc.fromDeg, arc.sweepDeg});
            } else {
                AlongArc(arc, scaled.steps);
            }
        }
        return scaled;
    }
    Shape operator()(const Box& b) const { return Box{(*this)(b.topLeft), b.width * s_.x, b.height * s_.y, b.fill}; }
    Shape operator()(const Text& t) const
    {
        Text scaled = t;
        scaled.at = (*this)(t.at);
        return scaled;
    }

private:
    PrinterScale s_;
};

std::string Factor(double factor, const Reader& reader) { return reader.Number(factor, 4); }

}  // namespace

std::optional<std::string> PrinterScaleRefusal(double factor)
{
    if (factor >= kMinPrinterScale && factor <= kMaxPrinterScale) {
        return std::nullopt;
    }
    return "must be from " + BoundText(kMinPrinterScale) + " to " + BoundText(kMaxPrinterScale);
}

namespace {

Drawing Scaled(const Drawing& drawing, PrinterScale scale)
{
    const Scaler scaler(scale);
    Drawing scaled = drawing;
    scaled.width = drawing.width * scale.x;
    scaled.height = drawing.height * scale.y;
    for (DrawingPart& part : scaled.parts) {
        for (Shape& shape : part.shapes) {
            shape = std::visit(scaler, shape);
        }
    }
    return scaled;
}

std::string FactorsText(PrinterScale scale, const Reader& reader)
{
    return reader.Say("PlanExport", QT_TRANSLATE_NOOP("PlanExport", "Drawn for its printer: × %1 across, × %2 down"),
                      {Factor(scale.x, reader), Factor(scale.y, reader)});
}

Text Note(Point at, std::string text, double size = kNoteTextMm, bool bold = false)
{
    return Text{at, std::move(text), size, Colour::Ink(), TextAnchor::Start, bold};
}

// A bar of `length` mm from `from`, across or down, a tick every `tick` mm
// (the ends longer), its caption beside it.
DrawingPart Bar(const std::string& id, Point from, double length, double tick, bool down, const std::string& caption)
{
    const Pen pen{Colour::Ink(), 0.3, LineStyle::Solid, true};
    DrawingPart bar{id, caption, {}};
    const Point to = down ? Point{from.x, from.y + length} : Point{from.x + length, from.y};
    bar.shapes.push_back(Line{from, to, pen});
    const int ticks = static_cast<int>(std::lround(length / tick));
    for (int i = 0; i <= ticks; ++i) {
        const double along = std::min(i * tick, length);
        const double reach = i == 0 || i == ticks ? 4 : 2;
        const Point at = down ? Point{from.x, from.y + along} : Point{from.x + along, from.y};
        bar.shapes.push_back(down ? Line{at, {at.x + reach, at.y}, pen} : Line{at, {at.x, at.y - reach}, pen});
    }
    bar.shapes.push_back(down ? Shape(Note({from.x + 5, from.y + length / 2}, caption))
                              : Shape(Note({from.x, from.y + 5}, caption)));
    return bar;
}

}  // namespace

std::optional<PrinterScaleProblem> ReadPrinterScale(const std::string& across, const std::string& down,
                                                    calc::DecimalSeparator separator, PrinterScale& scale)
{
    PrinterScale read;
    for (const auto& [isDown, text, factor] :
         {std::tuple{false, &across, &read.x}, std::tuple{true, &down, &read.y}}) {
        try {
            *factor = calc::NarrowToDouble(calc::TextToNumber(*text, separator));
        } catch (const calc::Exception&) {
            return PrinterScaleProblem{isDown, Phrase::Of({"PlanExport", QT_TRANSLATE_NOOP("PlanExport", "is no number")})};
        }
        if (PrinterScaleRefusal(*factor)) {
            return PrinterScaleProblem{
                isDown, Phrase::Of({"PlanExport", QT_TRANSLATE_NOOP("PlanExport", "must be from %1 to %2")},
                                   {Phrase::Text(BoundText(kMinPrinterScale)), Phrase::Text(BoundText(kMaxPrinterScale))})};
        }
    }
    scale = read;
    return std::nullopt;
}

Drawing ForPrinter(const Drawing& drawing, PrinterScale scale, const Reader& reader)
{
    if (scale == PrinterScale{}) {
        return drawing;
    }
    Drawing noted = drawing;
    noted.height += kNoteRoomMm;
    noted.parts.push_back(
        {"printer-scale", "", {Note({kDrawingMarginMm, drawing.height + kNoteRoomMm - 2}, FactorsText(scale, reader))}});
    return Scaled(noted, scale);
}

Drawing CalibrationSheet(PaperFamily paper, PrinterScale scale, const Reader& reader)
{
    const auto say = [&](const char* source, const std::vector<std::string>& arguments = {}) {
        return reader.Say("PlanExport", source, arguments);
    };
    // Inside what A4 and Letter both print within the printer's margins.
    Drawing sheet;
    sheet.width = 180;
    sheet.height = 245;
    sheet.unit = "mm";
    sheet.title = say(QT_TRANSLATE_NOOP("PlanExport", "Printer calibration"));
    DrawingPart words{"instructions", "", {}};
    words.shapes.push_back(Note({0, 8}, sheet.title, 6, true));
    const std::string paperName = paper == PaperFamily::Us ? kLetter.name : kA4.name;
    const std::vector<std::string> lines = {
        say(QT_TRANSLATE_NOOP("PlanExport", "Print at 100 % (no fit to page) on %1, then measure the bars and the square."),
            {paperName}),
        say(QT_TRANSLATE_NOOP("PlanExport", "Across: factor = 100 / the length measured across, in mm (or 4 / the inch bar in inches).")),
        say(QT_TRANSLATE_NOOP("PlanExport", "Down: factor = 100 / the length measured down, in mm (or 4 / the inch bar in inches).")),
        FactorsText(scale, reader),
    };
    double y = 16;
    for (const std::string& line : lines) {
        words.shapes.push_back(Note({0, y}, line));
        y += 5.5;
    }
    sheet.parts.push_back(std::move(words));
    constexpr double kInchMm = kMmPerInch;
    sheet.parts.push_back(Bar("across-mm", {20, 52}, kScaleBarMm, 10, false, say(QT_TRANSLATE_NOOP("PlanExport", "100 mm across"))));
    sheet.parts.push_back(Bar("across-in", {20, 70}, 4 * kInchMm, kInchMm / 2, false, say(QT_TRANSLATE_NOOP("PlanExport", "4 in across"))));
    sheet.parts.push_back(Bar("down-mm", {8, 90}, kScaleBarMm, 10, true, say(QT_TRANSLATE_NOOP("PlanExport", "100 mm down"))));
    sheet.parts.push_back(Bar("down-in", {150, 90}, 4 * kInchMm, kInchMm / 2, true, say(QT_TRANSLATE_NOOP("PlanExport", "4 in down"))));
    DrawingPart square{"square", "", {}};
    square.shapes.push_back(Path{{35, 90}, {Point{135, 90}, Point{135, 190}, Point{35, 190}}, true, std::nullopt,
                                Pen{Colour::Ink(), 0.3}});
    square.shapes.push_back(Note({38, 140}, say(QT_TRANSLATE_NOOP("PlanExport", "100 mm square"))));
    sheet.parts.push_back(std::move(square));
    return Scaled(sheet, scale);
}

}  // namespace portcalc::plan
