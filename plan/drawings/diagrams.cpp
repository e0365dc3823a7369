// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "diagrams.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "number_format.h"
#include "rules.h"

namespace portcalc::plan {
namespace {

// The diagrams' words, in the reader's language.
class DiagramWords {
public:
    // The input is held by reference, so this object must not outlive it; both diagrams make
    // theirs as a local from their own parameter.
    explicit DiagramWords(const DiagramInput& input) : input_(input) {}
    std::string operator()(const char* source, const std::vector<std::string>& arguments = {}) const
    {
        // The context has to match the one in the QT_TRANSLATE_NOOP marks below. Those only mark a
        // string for extraction and hand it back unchanged; the lookup happens here.
        return input_.reader.Say("PlanDiagrams", source, arguments);
    }
    std::string Degrees(double value) const { return input_.reader.Degrees(value, 1); }

private:
    const DiagramInput& input_;
};

Colour GhostColour(Ghost::Kind kind)
{
    return kind == Ghost::Kind::Baseline ? Colour{110, 110, 110} : Colour{128, 40, 160};
}

LineStyle GhostLine(Ghost::Kind kind) { return kind == Ghost::Kind::Baseline ? LineStyle::Dashed : LineStyle::Dotted; }

const char* GhostName(Ghost::Kind kind)
{
    // Returned untranslated: the callers pass the name through DiagramWords before it is shown.
    return kind == Ghost::Kind::Baseline ? QT_TRANSLATE_NOOP("PlanDiagrams", "baseline")
                                         : QT_TRANSLATE_NOOP("PlanDiagrams", "preview");
}

// Where the blowdown starts: the earliest exhaust opening.
std::optional<double> FirstOpening(const PlanFigures& figures, PortKind kind)
{
    // Stays empty when no port is of this kind, which the callers test before they draw. With
    // exhausts opening at 83° and 80° the result is 80°.
    std::optional<double> opens;
    for (const PortFigures& p : figures.ports) {
        if (p.kind == kind && (!opens || p.opensDeg < *opens)) {
            opens = p.opensDeg;
        }
    }
    return opens;
}

// The first opening and the last closing of one kind of port.
std::optional<std::pair<double, double>> OpenRange(const PlanFigures& figures, PortKind kind)
{
    // Empty without a port of this kind. Plain minimum and maximum suit ports open about BDC, such
    // as the exhausts and transfers asked for below; an inlet that closes past TDC can have a
    // closing smaller than its opening.
    std::optional<std::pair<double, double>> range;
    for (const PortFigures& p : figures.ports) {
        if (p.kind == kind) {
            range = range ? std::pair(std::min(range->first, p.opensDeg), std::max(range->second, p.closesDeg))
                          : std::pair(p.opensDeg, p.closesDeg);
        }
    }
    return range;
}

std::string Joined(const std::vector<std::string>& items, const std::string& between)
{
    std::string text;
    for (const std::string& item : items) {
        // The separator goes in only once there is text before it, so an empty list gives an empty
        // string and a single item stands alone.
        text += (text.empty() ? "" : between) + item;
    }
    return text;
}

// A line of the key cut in its middle to fit `characters`: the names of
// many ports sharing a ring would otherwise run off the circle.
// A name cut shorter than this ("A…B") says nothing.
constexpr std::size_t kFewestElided = 3;

// Where each character starts, in bytes.
std::vector<std::size_t> CharacterStarts(const std::string& text)
{
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size();) {
        starts.push_back(i);
        char32_t c = 0;
        // A byte that cannot be decoded has length 0. It counts as one character and is stepped
        // over, or the loop would not advance.
        const std::size_t length = calc::DecodeUtf8(std::string_view(text).substr(i), c);
        i += length == 0 ? 1 : length;
    }
    return starts;
}

std::string Elided(const std::string& text, std::size_t characters)
{
    // Counting and cutting both go by character starts: a cut at a byte count could split a
    // multi-byte character such as "é" and leave broken UTF-8.
    const std::vector<std::size_t> starts = CharacterStarts(text);
    // Under three there is no room for a character on both sides of the ellipsis, and at zero the
    // unsigned subtraction below would wrap to a huge number.
    if (starts.size() <= characters || characters < 3) {
        return text;
    }
    // The ellipsis takes one of the characters and the tail gets the odd one. Cutting a text of 12
    // to 8 gives a head of 3 and a tail of 4: the first three, "…", then the last four.
    const std::size_t head = (characters - 1) / 2;
    const std::size_t tail = characters - 1 - head;
    return text.substr(0, starts[head]) + "…" + text.substr(starts[starts.size() - tail]);
}

DrawingPart Part(std::string id, std::string title) { return {std::move(id), std::move(title), {}}; }

// The page's background: white on paper and in files; a screen shows its own.
DrawingPart Background(double width, double height)
{
    // The title is left empty because the reader's words are not at hand here. Both diagrams put
    // this part first and fill the title in through parts.front(); being first, it also lies under
    // everything drawn later.
    DrawingPart part = Part("background", "");
    part.shapes.push_back(Box{{0, 0}, width, height, {255, 255, 255}});
    return part;
}

}  // namespace

Colour ExhaustColour() { return {214, 69, 48}; }
Colour TransferColour() { return {38, 120, 214}; }
Colour InletColour() { return {40, 140, 70}; }
Colour BlowdownColour() { return {236, 160, 0}; }

Colour KindColour(PortKind kind)
{
    // With no default case, a compiler that checks switches over enums can point out a kind added
    // later; the return below catches a value outside the cases.
    switch (kind) {
    case PortKind::Exhaust: return ExhaustColour();
    case PortKind::Transfer: return TransferColour();
    case PortKind::Inlet: return InletColour();
    }
    return Colour::Ink();
}

Drawing TimingCircle(double width, double height, const DiagramInput& input)
{
    const DiagramWords say(input);
    const PlanFigures& figures = input.figures;
    const Colour ink = Colour::Ink();
    // The shorter side sets the scale, so the circle fits a picture of any shape. The labels, the
    // farthest things out, have their centres at 0.36 × 1.16 = 0.418 of it from the middle, inside
    // the available half.
    const double size = std::min(width, height);
    const double radius = size * 0.36;
    const Point centre{width / 2, height / 2};
    // Whole sizes only: 900 / 40 = 22.5 becomes 22, and any picture under 400 gets the floor of 9.
    const double font = std::max(9.0, std::floor(size / 40));
    // The thickness of a ring is also the unit that spaces rings, ghosts and end ticks below. It
    // is about 12.9 at a size of 900 and stays at 3 from 210 down.
    const double thick = std::max(3.0, size / 70);

    Drawing d{width, height, say(QT_TRANSLATE_NOOP("PlanDiagrams", "Timing diagram")), {Background(width, height)}, {}};
    d.parts.front().title = say(QT_TRANSLATE_NOOP("PlanDiagrams", "Background"));

    DrawingPart circle = Part("crank-circle", say(QT_TRANSLATE_NOOP("PlanDiagrams", "Crank circle, TDC at the top, turning clockwise")));
    circle.shapes.push_back(Circle{centre, radius, {ink, 1}});
    for (int deg = 0; deg < 360; deg += 30) {
        circle.shapes.push_back(
            Line{OnCrankCircle(centre, radius * 0.96, deg), OnCrankCircle(centre, radius * 1.04, deg), {ink, 1}});
        const std::string label = deg == 0     ? say(QT_TRANSLATE_NOOP("PlanDiagrams", "TDC"))
                                  : deg == 180 ? say(QT_TRANSLATE_NOOP("PlanDiagrams", "BDC"))
                                               : std::to_string(deg) + "°";
        circle.shapes.push_back(Text{OnCrankCircle(centre, radius * 1.16, deg), label, font, ink, TextAnchor::Middle});
    }
    d.parts.push_back(std::move(circle));

    // Each ghost as thin arcs just outside the rings of each kind and the
    // blowdown's, from the first opening to the last closing: where they
    // stick out, the plan differs.
    for (std::size_t g = 0; g < input.ghosts.size(); ++g) {
        const Ghost& ghost = input.ghosts[g];
        const auto exhaust = OpenRange(ghost.figures, PortKind::Exhaust);
        const auto transfer = OpenRange(ghost.figures, PortKind::Transfer);
        const std::optional<double> ghostOpens = FirstOpening(ghost.figures, PortKind::Exhaust);
        const auto& blowdown = ghost.figures.blowdown;
        std::vector<std::string> said;
        if (exhaust) {
            said.push_back(say(QT_TRANSLATE_NOOP("PlanDiagrams", "exhaust %1 – %2"),
                               {say.Degrees(exhaust->first), say.Degrees(exhaust->second)}));
        }
        if (transfer) {
            said.push_back(say(QT_TRANSLATE_NOOP("PlanDiagrams", "transfer %1 – %2"),
                               {say.Degrees(transfer->first), say.Degrees(transfer->second)}));
        }
        // A blowdown of zero or less is still named in the title, though it gets no arc further
        // down.
        if (blowdown) {
            said.push_back(say(QT_TRANSLATE_NOOP("PlanDiagrams", "blowdown %1"), {say.Degrees(blowdown->deg)}));
        }
        // The first ghost lies 1.4 thicknesses outside the ring it belongs to. The blowdown's band
        // reaches 1.1 out from its middle and a ghost's pen at most 0.25 in, so the two do not
        // touch. Each further ghost moves out by 0.9, more than a pen's width.
        const double offset = thick * (1.4 + 0.9 * static_cast<double>(g));
        DrawingPart part = Part("ghost-" + std::to_string(g + 1),
                                say(QT_TRANSLATE_NOOP("PlanDiagrams", "%1: %2"), {say(GhostName(ghost.kind)), Joined(said, ", ")}));
        const Pen pen{GhostColour(ghost.kind), std::max(1.5, thick / 2.5), GhostLine(ghost.kind), true};
        if (exhaust) {
            part.shapes.push_back(CrankArc{centre, radius * 0.9 + offset, exhaust->first, exhaust->second, pen});
        }
        if (transfer) {
            part.shapes.push_back(CrankArc{centre, radius * 0.62 + offset, transfer->first, transfer->second, pen});
        }
        // The arc needs a start as well as a length: the ghost's own earliest exhaust opening, not
        // the current plan's.
        if (blowdown && blowdown->deg > 0 && ghostOpens) {
            part.shapes.push_back(CrankArc{centre, radius + offset, *ghostOpens, *ghostOpens + blowdown->deg, pen});
        }
        d.parts.push_back(std::move(part));
    }

    // Exhaust arcs outside, transfer arcs inside; inlet arcs, about TDC, on
    // the exhaust's radius across the circle from it. Ports of one kind with the
    // same timing (a pair of transfers, A and B) share a ring: identical
    // rings would say nothing more.
    struct Ring {
        PortKind kind;
        double opens;
        double closes;
        double radius;
        std::vector<std::string> names;
    };
    std::vector<Ring> rings;
    int exhaustRings = 0;
    int transferRings = 0;
    int inletRings = 0;
    // Finds the ring with this port's timing or adds one. The reference points into the vector and
    // the next added ring may invalidate it, so the loop below finishes with one before asking for
    // another.
    auto ringOf = [&](const PortFigures& port) -> Ring& {
        for (Ring& ring : rings) {
            // Exact comparison is meant for ports given the very same figures; timings that differ
            // by the smallest fraction get separate rings.
            if (ring.kind == port.kind && ring.opens == port.opensDeg && ring.closes == port.closesDeg) {
                return ring;
            }
        }
        // A reference, so that the increment below reaches the counter of this kind. Exhaust and
        // inlet start from the same radius yet count separately, since they lie on opposite sides
        // of the circle.
        int& inward = port.kind == PortKind::Exhaust    ? exhaustRings
                      : port.kind == PortKind::Transfer ? transferRings
                                                        : inletRings;
        // The old count is used before it goes up, so a kind's first ring sits at its base radius.
        // At a size of 900 the exhaust rings are at 291.6, 271.0 and so on: 20.6 apart with
        // strokes 12.9 thick, leaving a gap of 7.7.
        const double r = (port.kind == PortKind::Transfer ? radius * 0.62 : radius * 0.9) - thick * 1.6 * inward++;
        rings.push_back({port.kind, port.opensDeg, port.closesDeg, r, {}});
        return rings.back();
    };
    // Each port becomes a part of its own, numbered by its place in the plan, even where it shares
    // a ring. The shared arc is then drawn again in the same place, but every port keeps its
    // title.
    for (std::size_t i = 0; i < figures.ports.size(); ++i) {
        const PortFigures& port = figures.ports[i];
        Ring& ring = ringOf(port);
        ring.names.push_back(port.name);
        const double r = ring.radius;
        const char* words = port.kind == PortKind::Exhaust
                                ? QT_TRANSLATE_NOOP("PlanDiagrams", "Exhaust port %1: opens %2, closes %3")
                            : port.kind == PortKind::Transfer
                                ? QT_TRANSLATE_NOOP("PlanDiagrams", "Transfer port %1: opens %2, closes %3")
                                : QT_TRANSLATE_NOOP("PlanDiagrams", "Inlet port %1: opens %2, closes %3");
        DrawingPart part = Part("port-" + std::to_string(i + 1),
                                say(words, {port.name, say.Degrees(port.opensDeg), say.Degrees(port.closesDeg)}));
        // An inlet closes after TDC, a turn on from where it opened.
        const double closes = port.closesDeg < port.opensDeg ? port.closesDeg + 360.0 : port.closesDeg;
        // With an inlet open from 290° to 70° the arc runs to 430°, so its halves meet at 360°,
        // which is TDC; without the added turn they would meet at 180°. The flat cap ends the arc
        // on its angle: a square one would overrun by half the thickness, about 1.3° on the outer
        // ring.
        part.shapes.push_back(
            CrankArc{centre, r, port.opensDeg, closes, {KindColour(port.kind), thick, LineStyle::Solid, true}});
        // The closing needs no added turn here, because a single point on the circle is the same
        // at 70° and 430°.
        for (const double deg : {port.opensDeg, port.closesDeg}) {
            part.shapes.push_back(Line{OnCrankCircle(centre, r - thick, deg), OnCrankCircle(centre, r + thick, deg), {ink, 1}});
        }
        d.parts.push_back(std::move(part));
    }
    // A key in the empty upper half: each ring, outer to inner, with its
    // ports and its opening and closing, in the ring's colour.
    std::sort(rings.begin(), rings.end(), [](const Ring& a, const Ring& b) {
        // Radii shrink as rings are added, so within a kind this is also the order in which the
        // timings first appear among the ports.
        return a.kind != b.kind ? a.kind < b.kind : a.radius > b.radius;
    });
    std::vector<std::string> lines;
    DrawingPart key = Part("arc-key", "");
    // The inlet's arcs take the top of the circle: the key moves down and in.
    const bool inletAtTop = inletRings > 0;
    // At a size of 900 the radius is 324 and the font 22, which gives room for 40 characters, or
    // 32 once an inlet narrows the key.
    const double keyWidth = radius * (inletAtTop ? 1.2 : 1.5);
    // An average character is a little over half the font's size wide.
    const auto characters = static_cast<std::size_t>(keyWidth / (font * 0.55));
    // The 0.6 of a font size turns the top edge into the middle line that a text is placed by. At
    // 900 the first line is at 210.5, or at 255.8 below an inlet's arcs.
    double y = centre.y - radius * (inletAtTop ? 0.64 : 0.78) + font * 0.6;
    for (const Ring& ring : rings) {
        auto lineWith = [&](const std::string& names) {
            return say(QT_TRANSLATE_NOOP("PlanDiagrams", "%1: %2 – %3"),
                       {names, say.Degrees(ring.opens), say.Degrees(ring.closes)});
        };
        const std::string names = Joined(ring.names, ", ");
        // The part's title gets the full names of every ring, including those shortened or left
        // out in the picture.
        lines.push_back(lineWith(names));
        // Only the names give way: a figure cut short would read as another.
        const std::size_t figureCharacters = CharacterStarts(lineWith("")).size();
        // The comparison comes before the subtraction because the counts are unsigned. If 40
        // characters fit and the figures take 17, the names get 23; if the figures take 38, the
        // names still get 3 and the line runs a little over.
        const std::size_t room = characters > figureCharacters + kFewestElided ? characters - figureCharacters : kFewestElided;
        // The key has to end above the centre. At a size of 900 the limit is 436.8 and lines are
        // 26.4 apart, so nine fit from 210.5, or seven from 255.8.
        if (y <= centre.y - font * 0.6) {  // more rings than room: the rest are in the table
            // The names as one isolate: an override in a name turns no figure.
            key.shapes.push_back(Text{{centre.x, y}, lineWith(IsolatedName(Elided(names, room))), font,
                                      KindColour(ring.kind), TextAnchor::Middle});
        }
        // Moves on even after a line was left out, so once the limit is passed no later ring slips
        // back in.
        y += font * 1.2;
    }
    key.title = Joined(lines, "\n");
    d.parts.push_back(std::move(key));

    const std::optional<double> opens = FirstOpening(figures, PortKind::Exhaust);
    // All three are needed: a blowdown, a length above zero for the arc to sweep, and an exhaust
    // opening to start from.
    if (figures.blowdown && figures.blowdown->deg > 0 && opens) {
        const double from = *opens;
        const double span = figures.blowdown->deg;
        DrawingPart part = Part("blowdown-arc", say(QT_TRANSLATE_NOOP("PlanDiagrams", "Blowdown: from %1 to %2, %3"),
                                                    {say.Degrees(from), say.Degrees(from + span), say.Degrees(span)}));
        // Centred on the crank circle itself and over twice as thick as a port's arc, which sets
        // it apart from the exhaust ring just inside.
        part.shapes.push_back(CrankArc{centre, radius, from, from + span, {BlowdownColour(), thick * 2.2, LineStyle::Solid, true}});
        // The label stands at the arc's middle angle but well inside the first transfer ring,
        // which is at 0.62 of the radius. From 80° with a span of 30° it is placed at 95°.
        part.shapes.push_back(Text{OnCrankCircle(centre, radius * 0.35, from + span / 2),
                                   say(QT_TRANSLATE_NOOP("PlanDiagrams", "blowdown %1"), {say.Degrees(span)}), font, ink,
                                   TextAnchor::Middle});
        d.parts.push_back(std::move(part));
    }
    return d;
}

AngleSpan OpenSpan(const PlanFigures& figures, const std::vector<Ghost>& ghosts)
{
    // The inner calls leave the ghosts out, so this goes one level deep. The result covers the
    // current plan and all ghosts, which lets them share one axis; one ghost with an inlet, or
    // without ports, widens it to the full turn.
    if (!ghosts.empty()) {
        AngleSpan span = OpenSpan(figures);
        for (const Ghost& ghost : ghosts) {
            const AngleSpan other = OpenSpan(ghost.figures);
            span = {std::min(span.from, other.from), std::max(span.to, other.to)};
        }
        return span;
    }
    // The open range and 10° either side, in whole tens: the curve fills the
    // width instead of half of it lying flat at zero.
    // An inlet is open about TDC, at both ends of the turn.
    if (figures.ports.empty() || HasInlet(figures)) {
        return {0, 360};
    }
    // Starting both ends at 180° keeps BDC in range whatever the ports do. It also makes the span
    // at least 170° to 190°, so the divisions by its width elsewhere do not meet a zero.
    double from = 180;
    double to = 180;
    for (const PortFigures& p : figures.ports) {
        from = std::min(from, p.opensDeg);
        to = std::max(to, p.closesDeg);
    }
    // Ports open from 83° to 277° give 80 − 10 = 70 and 280 + 10 = 290. The outer bounds keep the
    // margin within one turn.
    return {std::max(0.0, std::floor(from / 10) * 10 - 10), std::min(360.0, std::ceil(to / 10) * 10 + 10)};
}

namespace {

// The area diagram's text grows with the picture, so a page prints as the
// screen shows.
double AreaFont(double width, double height) { return std::max(9.0, std::floor(std::min(width, height) / 30)); }

}  // namespace

PlotArea AreaPlot(double width, double height)
{
    // All margins are in font sizes: five at the left for the area figures, one at the right, 2.4
    // above and 3.4 below for the angles and their caption. The picture must be wider than 6 and
    // taller than 5.8 font sizes to leave a plot. At 1200 by 700 the font is 23 and the plot 1062
    // by 566.6.
    const double em = AreaFont(width, height);
    return {em * 5, em * 2.4, width - em * 6, height - em * 5.8};
}

double AngleAt(double x, double width, double height, const AngleSpan& span)
{
    // The inverse of the x mapping in AreaCurve, so it needs the size and span that the diagram
    // was drawn with, ghosts included. In a picture of 1200 by 700 spanning 70° to 290°, x = 646
    // is halfway across the plot and gives 180°.
    const PlotArea plot = AreaPlot(width, height);
    // A point in the margins gives the nearest end of the span.
    return std::clamp(span.from + (x - plot.left) / plot.width * (span.to - span.from), span.from, span.to);
}

Phrase AreaReadOut(double crankDeg, const AreaSample& at, calc::DecimalSeparator separator)
{
    // The inlet is named only at angles where it is open, so a plan with an inlet also gets the
    // shorter sentence elsewhere.
    if (at.inletMm2 > 0) {
        return Phrase::Of({"PlanDiagrams", QT_TRANSLATE_NOOP("PlanDiagrams", "%1°: exhaust %2 mm², transfer %3 mm², "
                                                                             "inlet %4 mm²")},
                          {Phrase::Text(Fixed(crankDeg, 1, separator)), Phrase::Text(Fixed(at.exhaustMm2, 1, separator)),
                           Phrase::Text(Fixed(at.transferMm2, 1, separator)),
                           Phrase::Text(Fixed(at.inletMm2, 1, separator))});
    }
    return Phrase::Of({"PlanDiagrams", QT_TRANSLATE_NOOP("PlanDiagrams", "%1°: exhaust %2 mm², transfer %3 mm²")},
                      {Phrase::Text(Fixed(crankDeg, 1, separator)), Phrase::Text(Fixed(at.exhaustMm2, 1, separator)),
                       Phrase::Text(Fixed(at.transferMm2, 1, separator))});
}

Drawing AreaCurve(double width, double height, const DiagramInput& input)
{
    const DiagramWords say(input);
    const PlanFigures& figures = input.figures;
    const Colour ink = Colour::Ink();
    const double em = AreaFont(width, height);
    const PlotArea plot = AreaPlot(width, height);
    const double bottom = plot.top + plot.height;
    const double right = plot.left + plot.width;
    // Starting from 1 keeps the logarithm and the division by the top defined when the curve is
    // empty or zero throughout.
    double top = 1;
    for (const AreaSample& s : input.curve) {
        top = std::max({top, s.exhaustMm2, s.transferMm2, s.inletMm2});
    }
    // Ghosts count towards the scale too; a baseline with larger areas would otherwise rise out of
    // the plot.
    for (const Ghost& ghost : input.ghosts) {
        for (const AreaSample& s : ghost.curve) {
            top = std::max({top, s.exhaustMm2, s.transferMm2, s.inletMm2});
        }
    }
    // A round number of mm² for the top of the axis.
    const double magnitude = std::pow(10.0, std::floor(std::log10(top)));
    // This gives two to five steps up the axis. A highest area of 137 has magnitude 100 and ratio
    // 1.37, so the step is 50 and the top 150; 640 has ratio 6.4, so the step is 200 and the top
    // 800.
    const double step = top / magnitude > 5 ? 2 * magnitude : top / magnitude > 2 ? magnitude : magnitude / 2;
    top = std::ceil(top / step) * step;
    const AngleSpan span = OpenSpan(figures, input.ghosts);
    // These two lambdas are the only way from degrees and mm² to the picture. The vertical one
    // subtracts from the bottom because y grows downwards.
    auto x = [&](double deg) { return plot.left + plot.width * (deg - span.from) / (span.to - span.from); };
    auto y = [&](double mm2) { return bottom - plot.height * mm2 / top; };
    const int tick = span.to - span.from > 240 ? 30 : 20;
    const auto whole = [](double v) { return Fixed(v, 0, U'.'); };

    Drawing d{width, height, say(QT_TRANSLATE_NOOP("PlanDiagrams", "Open area against crank angle")),
              {Background(width, height)}, {}};
    d.parts.front().title = say(QT_TRANSLATE_NOOP("PlanDiagrams", "Background"));

    DrawingPart axes = Part("axes", say(QT_TRANSLATE_NOOP("PlanDiagrams", "Axes: crank angle %1° to %2°, open area 0 to %3 mm²"),
                                        {whole(span.from), whole(span.to), BoundText(top)}));
    axes.shapes.push_back(Line{{plot.left, bottom}, {right, bottom}, {ink, 1}});
    axes.shapes.push_back(Line{{plot.left, plot.top}, {plot.left, bottom}, {ink, 1}});
    // Starts at the first multiple of the tick inside the span: from 70° in steps of 20° that is
    // 80°.
    for (int deg = static_cast<int>(std::ceil(span.from / tick)) * tick; deg <= span.to; deg += tick) {
        axes.shapes.push_back(Line{{x(deg), bottom}, {x(deg), bottom + em * 0.3}, {ink, 1}});
        axes.shapes.push_back(Text{{x(deg), bottom + em * 1.05}, std::to_string(deg), em, ink, TextAnchor::Middle});
    }
    // The half step of slack lets the topmost tick through even when repeated adding leaves v a
    // hair above the top.
    for (double v = 0; v <= top + step / 2; v += step) {
        axes.shapes.push_back(Line{{plot.left - em * 0.3, y(v)}, {plot.left, y(v)}, {ink, 1}});
        axes.shapes.push_back(Text{{plot.left - em * 0.6, y(v)}, BoundText(v), em, ink, TextAnchor::End});
    }
    axes.shapes.push_back(Text{{plot.left + plot.width / 2, bottom + em * 2.5},
                               say(QT_TRANSLATE_NOOP("PlanDiagrams", "crank angle after TDC, °")), em, ink,
                               TextAnchor::Middle});
    axes.shapes.push_back(Text{{em * 0.3, em}, say(QT_TRANSLATE_NOOP("PlanDiagrams", "open area, mm²")), em, ink,
                               TextAnchor::Start});
    d.parts.push_back(std::move(axes));

    // The blowdown: the exhaust area before the transfers open.
    const std::optional<double> opens = FirstOpening(figures, PortKind::Exhaust);
    if (figures.blowdown && figures.blowdown->deg > 0 && opens) {
        const double from = *opens;
        const double to = from + figures.blowdown->deg;
        Colour fill = BlowdownColour();
        // Translucent, so that whatever lies underneath still shows. The part is added before the
        // curves, which puts their lines on top of the shading.
        fill.alpha = 110.0 / 255.0;
        // The outline starts and ends on the axis at the exact angles, with the samples between.
        // For 83.4° to 115.2° and samples at whole degrees it takes 84° to 115°, and the sides
        // slope slightly.
        Polyline shade{{{x(from), y(0)}}, {}, true, fill};
        for (const AreaSample& s : input.curve) {
            if (s.crankDeg >= from && s.crankDeg <= to) {
                shade.points.push_back({x(s.crankDeg), y(s.exhaustMm2)});
            }
        }
        shade.points.push_back({x(to), y(0)});
        DrawingPart part = Part("blowdown-area", say(QT_TRANSLATE_NOOP("PlanDiagrams", "Blowdown: the exhaust area from %1 to %2, %3"),
                                                     {say.Degrees(from), say.Degrees(to), say.Degrees(figures.blowdown->deg)}));
        part.shapes.push_back(std::move(shade));
        d.parts.push_back(std::move(part));
    }
    // The member pointer picks which area is plotted, so one lambda serves all kinds for both the
    // plan and its ghosts.
    auto pathOf = [&](const std::vector<AreaSample>& samples, double AreaSample::* area, const Pen& pen) {
        Polyline line{{}, pen, false, {}};
        for (const AreaSample& s : samples) {
            // Samples outside the span would map to points beyond the plot's sides.
            if (s.crankDeg >= span.from && s.crankDeg <= span.to) {
                line.points.push_back({x(s.crankDeg), y(s.*area)});
            }
        }
        return line;
    };
    using Summed = std::pair<double AreaSample::*, Colour>;
    const auto summedOf = [](const PlanFigures& f) {
        std::vector<Summed> summed = {{&AreaSample::exhaustMm2, ExhaustColour()},
                                      {&AreaSample::transferMm2, TransferColour()}};
        // Without this test a plan that has no inlet would get a line lying flat at zero.
        if (HasInlet(f)) {
            summed.emplace_back(&AreaSample::inletMm2, InletColour());
        }
        return summed;
    };
    for (std::size_t g = 0; g < input.ghosts.size(); ++g) {
        const Ghost& ghost = input.ghosts[g];
        DrawingPart part = Part("ghost-" + std::to_string(g + 1),
                                say(QT_TRANSLATE_NOOP("PlanDiagrams", "%1: summed exhaust and transfer areas"),
                                    {say(GhostName(ghost.kind))}));
        // The pair is taken by value, so fading the colour changes a copy. A baseline is grey
        // throughout; a preview keeps the kinds' colours, faded, so its curves can still be told
        // apart.
        for (auto [area, faint] : summedOf(ghost.figures)) {
            faint.alpha = 150.0 / 255.0;
            const Colour colour = ghost.kind == Ghost::Kind::Baseline ? GhostColour(ghost.kind) : faint;
            part.shapes.push_back(pathOf(ghost.curve, area, {colour, 1.6, GhostLine(ghost.kind)}));
        }
        d.parts.push_back(std::move(part));
    }
    // The current curves come after the ghosts and so are drawn over them.
    DrawingPart exhaustArea = Part("exhaust-area", say(QT_TRANSLATE_NOOP("PlanDiagrams", "Summed exhaust area against crank angle")));
    exhaustArea.shapes.push_back(pathOf(input.curve, &AreaSample::exhaustMm2, {ExhaustColour(), 2}));
    d.parts.push_back(std::move(exhaustArea));
    DrawingPart transferArea = Part("transfer-area", say(QT_TRANSLATE_NOOP("PlanDiagrams", "Summed transfer area against crank angle")));
    transferArea.shapes.push_back(pathOf(input.curve, &AreaSample::transferMm2, {TransferColour(), 2}));
    d.parts.push_back(std::move(transferArea));
    if (HasInlet(figures)) {
        DrawingPart inletArea =
            Part("inlet-area", say(QT_TRANSLATE_NOOP("PlanDiagrams", "Summed inlet area against crank angle")));
        inletArea.shapes.push_back(pathOf(input.curve, &AreaSample::inletMm2, {InletColour(), 2}));
        d.parts.push_back(std::move(inletArea));
    }

    // Where the exhaust opens, where the transfers open, and BDC: the angles
    // a tuner reads the diagram by.
    std::vector<std::pair<double, std::string>> markers;
    if (opens) {
        markers.emplace_back(*opens, say(QT_TRANSLATE_NOOP("PlanDiagrams", "EO %1"), {say.Degrees(*opens)}));
    }
    if (const auto transferOpens = FirstOpening(figures, PortKind::Transfer)) {
        markers.emplace_back(*transferOpens, say(QT_TRANSLATE_NOOP("PlanDiagrams", "TO %1"), {say.Degrees(*transferOpens)}));
    }
    // No test is needed for BDC, as OpenSpan keeps 180° inside the range.
    markers.emplace_back(180.0, say(QT_TRANSLATE_NOOP("PlanDiagrams", "BDC")));
    std::vector<std::string> said;
    DrawingPart marks = Part("markers", "");
    for (std::size_t i = 0; i < markers.size(); ++i) {
        const double mx = x(markers[i].first);
        said.push_back(markers[i].second);
        marks.shapes.push_back(Line{{mx, plot.top}, {mx, bottom}, {ink, 1, LineStyle::Dashed}});
        // Staggered, so that close angles (EO and TO) do not overlap.
        marks.shapes.push_back(Text{{mx + em * 0.3, plot.top + em * 0.65 + em * 1.3 * static_cast<double>(i % 2)},
                                    markers[i].second, em, ink, TextAnchor::Start});
    }
    // The title repeats the marker texts gathered in the loop, so picture and title cannot differ.
    marks.title = Joined(said, ", ");
    d.parts.push_back(std::move(marks));

    DrawingPart legend = Part("legend", say(QT_TRANSLATE_NOOP("PlanDiagrams", "Legend")));
    const double lx = right - em * 9;
    double ly = plot.top + em * 0.3;
    // The names are kept as marked source texts and translated when the rows are drawn.
    std::vector<std::pair<Colour, const char*>> entries = {
        {ExhaustColour(), QT_TRANSLATE_NOOP("PlanDiagrams", "exhaust")},
        {TransferColour(), QT_TRANSLATE_NOOP("PlanDiagrams", "transfer")}};
    if (HasInlet(figures)) {
        entries.emplace_back(InletColour(), QT_TRANSLATE_NOOP("PlanDiagrams", "inlet"));
    }
    entries.emplace_back(BlowdownColour(), QT_TRANSLATE_NOOP("PlanDiagrams", "blowdown"));
    for (const auto& [colour, words] : entries) {
        legend.shapes.push_back(Box{{lx, ly + em * 0.25}, em * 1.2, em * 0.7, colour});
        legend.shapes.push_back(Text{{lx + em * 1.6, ly + em * 0.6}, say(words), em, ink, TextAnchor::Start});
        ly += em * 1.4;
    }
    for (const Ghost& ghost : input.ghosts) {
        // A ghost's sample is a stroke rather than a box, so that its dashes or dots show.
        legend.shapes.push_back(
            Line{{lx, ly + em * 0.6}, {lx + em * 1.2, ly + em * 0.6}, {GhostColour(ghost.kind), 1.6, GhostLine(ghost.kind)}});
        legend.shapes.push_back(Text{{lx + em * 1.6, ly + em * 0.6}, say(GhostName(ghost.kind)), em, ink, TextAnchor::Start});
        ly += em * 1.4;
    }
    d.parts.push_back(std::move(legend));
    return d;
}

Drawing DiagramOf(DiagramKind kind, const DiagramInput& input)
{
    return kind == DiagramKind::TimingCircle ? TimingCircle(kTimingCircleSize, kTimingCircleSize, input)
                                             : AreaCurve(kAreaCurveWidth, kAreaCurveHeight, input);
}

}  // namespace portcalc::plan
