// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "port_map.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <set>
#include <utility>

#include "drawing.h"
#include "number_format.h"
#include "rules.h"
#include "soft_functions.h"
#include "wording.h"

namespace portcalc::plan {
namespace {

// Between ports laid out by default, as a tuner would leave bars of metal.
constexpr double kBarMm = 4.0;
constexpr double kMarginMm = kDrawingMarginMm;
constexpr double kHeadMm = 28.0;   // title and notes above the wall
constexpr double kFootMm = 44.0;   // scale bar and up to five lines of legend below
constexpr double kBelowBdcMm = 6.0;
constexpr double kTextMm = 3.2;
constexpr double kWindowTextMm = 2.6;
constexpr double kCrownTextMm = 2.4;
// Left of the wall: the crown lines' labels.
constexpr double kLabelsMm = 48.0;

const char* const kDefaultLayout =
    QT_TRANSLATE_NOOP("PlanColumns", "Default layout: ports without a place are laid out by kind");
const char* const kChords = QT_TRANSLATE_NOOP(
    "PlanColumns", "Widths drawn as chords (as calipers measure them and as the areas are computed); places "
                   "developed along the wall.");
const char* const kTdc = QT_TRANSLATE_NOOP("PlanColumns", "crown at TDC");
const char* const kBdc = QT_TRANSLATE_NOOP("PlanColumns", "crown at BDC");
const char* const kExhaustOpens = QT_TRANSLATE_NOOP("PlanColumns", "crown at exhaust opening");
const char* const kTransferOpens = QT_TRANSLATE_NOOP("PlanColumns", "crown at transfer opening");
const char* const kScaleBar = QT_TRANSLATE_NOOP("PlanColumns", "100 mm at 1:1: measure it on the print");
const char* const kExhaustSide = QT_TRANSLATE_NOOP("PlanColumns", "exhaust side");
const char* const kTitle = QT_TRANSLATE_NOOP("PlanColumns", "Port map %1");
const char* const kLabelLegend =
    QT_TRANSLATE_NOOP("PlanColumns", "Labels: name, timing, ↓ upper edge below the top face, ↔ width, in %1;");
const char* const kPlaceLegend = QT_TRANSLATE_NOOP(
    "PlanColumns", "“at”: the centre's place along the wall from the exhaust side's middle, in %1.");
const char* const kAtPlace = QT_TRANSLATE_NOOP("PlanColumns", "at %1");
const char* const kSeam = QT_TRANSLATE_NOOP("PlanColumns", "seam");
const char* const kSeamNote = QT_TRANSLATE_NOOP(
    "PlanColumns", "A port across the seam at the back is drawn whole on both sides of it; the wall beyond the seam "
                   "is shaded darker.");
const char* const kInletsLeftOut = QT_TRANSLATE_NOOP(
    "PlanColumns", "Inlets are not drawn: their edges are measured from the piston's skirt; give its length.");
const char* const kBaselineLegend = QT_TRANSLATE_NOOP(
    "PlanColumns", "Dashed: each port as the baseline has it; shaded red: metal to remove.");
const char* const kWindowTitle =
    QT_TRANSLATE_NOOP("PlanColumns", "%1: open %2°, upper edge %3 %6 below the top face, %4 %6 wide at %5°");
const char* const kInletWindowTitle =
    QT_TRANSLATE_NOOP("PlanColumns", "%1: open %2°, lower edge %3 %6 below the top face, %4 %6 wide at %5°");

double HalfAngleDeg(const Engine& engine, const Port& port)
{
    return calc::portable::Asin(std::min(1.0, port.width / engine.bore)) * 180.0 / std::numbers::pi;
}

double DegPerMm(const Engine& engine) { return 360.0 / (std::numbers::pi * engine.bore); }

}  // namespace

namespace {

// The layout by kind, for the places the plan gives: ports without one laid
// out around those that have one.
std::vector<double> LaidOutByKind(const Plan& plan)
{
    const Engine& e = plan.engine;
    std::vector<std::optional<double>> places;
    for (const Port& port : plan.ports) {
        places.push_back(port.placeDeg);
    }
    const double bar = kBarMm * DegPerMm(e);
    // The exhaust side: the widest single exhaust in the middle, the others
    // outwards from it.
    double exhaustReach = 0;
    std::optional<std::size_t> main;
    for (std::size_t i = 0; i < plan.ports.size(); ++i) {
        const Port& p = plan.ports[i];
        if (p.kind == PortKind::Exhaust && p.count == 1 && (!main || p.width > plan.ports[*main].width)) {
            main = i;
        }
    }
    if (main) {
        // Beside the main exhaust wherever it sits: at its own place (0° as
        // often as not) or, without one, in the middle.
        if (!places[*main]) {
            places[*main] = 0.0;
        }
        exhaustReach = std::fabs(*places[*main]) + HalfAngleDeg(e, plan.ports[*main]);
    }
    for (std::size_t i = 0; i < plan.ports.size(); ++i) {
        const Port& p = plan.ports[i];
        if (p.kind == PortKind::Exhaust && !places[i]) {
            const double half = HalfAngleDeg(e, p);
            places[i] = exhaustReach == 0 && !main ? 0.0 : exhaustReach + bar + half;
            exhaustReach = *places[i] + half;
        }
    }
    // The back: single transfers (boost ports) at 180°, and the inlet below them.
    double backReach = 0;
    for (std::size_t i = 0; i < plan.ports.size(); ++i) {
        const Port& p = plan.ports[i];
        if (p.kind == PortKind::Inlet && !places[i]) {
            places[i] = 180.0;
        }
        if (p.kind == PortKind::Transfer && p.count == 1 && !places[i]) {
            places[i] = 180.0;
            backReach = std::max(backReach, HalfAngleDeg(e, p));
        }
    }
    // The pairs between, with equal bars of metal where there is room.
    std::vector<std::size_t> pairs;
    double widths = 0;
    for (std::size_t i = 0; i < plan.ports.size(); ++i) {
        if (!places[i]) {
            pairs.push_back(i);
            widths += 2 * HalfAngleDeg(e, plan.ports[i]);
        }
    }
    if (!pairs.empty()) {
        const double from = exhaustReach;
        const double to = 180.0 - backReach;
        const double gap = std::max(0.0, (to - from - widths) / static_cast<double>(pairs.size() + 1));
        double at = from + gap;
        for (std::size_t i : pairs) {
            const double half = HalfAngleDeg(e, plan.ports[i]);
            places[i] = std::clamp(at + half, 0.0, 180.0);
            at += 2 * half + gap;
        }
    }
    std::vector<double> result;
    for (const auto& place : places) {
        result.push_back(place.value_or(0.0));
    }
    return result;
}

}  // namespace

std::vector<double> PlacesOf(const Plan& plan)
{
    // Each port without a place where the layout by kind puts it with no
    // port placed, so that placing one port (dragging it) moves no other;
    // only the exhausts beside the main one follow it, wherever it sits.
    Plan unplaced = plan;
    Plan mainPlaced = plan;
    for (std::size_t i = 0; i < plan.ports.size(); ++i) {
        unplaced.ports[i].placeDeg.reset();
        const Port& p = plan.ports[i];
        if (!(p.kind == PortKind::Exhaust && p.count == 1)) {
            mainPlaced.ports[i].placeDeg.reset();
        }
    }
    const std::vector<double> byKind = LaidOutByKind(unplaced);
    const std::vector<double> besideMain = LaidOutByKind(mainPlaced);
    std::vector<double> places;
    for (std::size_t i = 0; i < plan.ports.size(); ++i) {
        const Port& p = plan.ports[i];
        places.push_back(p.placeDeg ? *p.placeDeg : p.kind == PortKind::Exhaust ? besideMain[i] : byKind[i]);
    }
    return places;
}

bool AcrossSeam(const PortMap& map, const MapWindow& window)
{
    const double seam = map.circumferenceMm / 2;
    return window.centreMm + window.halfWidthMm > seam || window.centreMm - window.halfWidthMm < -seam;
}

PortMap MapOf(const Plan& plan, const PlanFigures& figures)
{
    const Engine& e = plan.engine;
    double lowest = e.deck + e.stroke;
    for (std::size_t i = 0; i < plan.ports.size(); ++i) {
        const Port& p = plan.ports[i];
        if (!OpensFromBelow(p.kind)) {
            lowest = std::max(lowest, p.bottom.value_or(lowest));
        } else if (e.skirt) {
            lowest = std::max(lowest, e.deck + *e.skirt + figures.ports.at(i).edgeMm);
        }
    }
    PortMap map{std::numbers::pi * e.bore, lowest + kBelowBdcMm, std::min(0.0, e.deck), {}, {}, false};
    const std::vector<double> places = PlacesOf(plan);
    for (std::size_t i = 0; i < plan.ports.size(); ++i) {
        const Port& p = plan.ports[i];
        // An inlet's edges are measured from the skirt at TDC: the skirt's
        // length puts them on the wall.
        const bool inlet = OpensFromBelow(p.kind);
        if (inlet && !e.skirt) {
            continue;
        }
        map.defaultLayout = map.defaultLayout || !p.placeDeg;
        const double edge = figures.ports.at(i).edgeMm;
        const double skirtAtTdc = e.deck + e.skirt.value_or(0);
        for (bool mirrored : {false, true}) {
            if (mirrored && p.count < 2) {
                break;
            }
            const double place = mirrored ? -places[i] : places[i];
            MapWindow w{i, mirrored, place, place / 360.0 * map.circumferenceMm, p.width / 2, p.cornerRadius,
                        p.lowerCornerRadius, p.bridge, edge, p.bottom};
            if (inlet) {
                w.fromBelow = true;
                w.openTop = !p.bottom;
                w.topMm = skirtAtTdc + p.bottom.value_or(0);
                w.bottomMm = skirtAtTdc + edge;
            }
            map.windows.push_back(w);
        }
    }
    map.crown.push_back({CrownLine::At::Tdc, e.deck});
    std::optional<double> exhaustOpens;
    std::optional<double> transferOpens;
    for (const PortFigures& f : figures.ports) {
        if (OpensFromBelow(f.kind)) {
            continue;
        }
        auto& first = f.kind == PortKind::Exhaust ? exhaustOpens : transferOpens;
        if (!first || f.opensDeg < *first) {
            first = f.opensDeg;
        }
    }
    if (exhaustOpens) {
        map.crown.push_back({CrownLine::At::ExhaustOpens, e.deck + PistonDrop(e, *exhaustOpens)});
    }
    if (transferOpens) {
        map.crown.push_back({CrownLine::At::TransferOpens, e.deck + PistonDrop(e, *transferOpens)});
    }
    map.crown.push_back({CrownLine::At::Bdc, e.deck + e.stroke});
    // Past the seam as far as the window that reaches furthest beyond it on
    // either side, to the next whole mm and 2 mm more to cut along.
    const double seam = map.circumferenceMm / 2;
    double beyond = 0;
    for (const MapWindow& w : map.windows) {
        const double left = w.centreMm - w.halfWidthMm;
        const double right = w.centreMm + w.halfWidthMm;
        if (right > seam) {
            beyond = std::max({beyond, right - seam, seam - left});
        }
        if (left < -seam) {
            beyond = std::max({beyond, -seam - left, right + seam});
        }
    }
    if (beyond > 0) {
        map.overlapMm = std::min(std::ceil(beyond) + 2, seam);
    }
    return map;
}

std::optional<MapHit> PortAt(const PortMap& map, double acrossMm, double downMm)
{
    // Later windows are drawn over earlier ones; the topmost answers.
    for (auto w = map.windows.rbegin(); w != map.windows.rend(); ++w) {
        const double bottom = w->bottomMm.value_or(map.wallDepthMm);
        for (double shift : {0.0, map.circumferenceMm, -map.circumferenceMm}) {
            const double dx = std::fabs(acrossMm - (w->centreMm + shift));
            if (dx <= w->halfWidthMm && downMm >= w->topMm && downMm <= bottom) {
                return MapHit{w->port, w->mirrored};
            }
        }
    }
    return std::nullopt;
}

double DraggedPlace(const PortMap& map, const MapWindow& window, double acrossMm)
{
    const double moved = window.placeDeg + acrossMm / map.circumferenceMm * 360.0;
    const double place = window.mirrored ? -moved : moved;
    return std::clamp(place, -kMaxPlaceDeg, kMaxPlaceDeg);
}

MapPage MapPageOf(const PortMap& map)
{
    const double scaleRoom = kScaleBarMm;
    const double drawnDepth = map.wallDepthMm - map.wallTopMm;
    return {std::max(map.circumferenceMm + 2 * map.overlapMm, scaleRoom) + 2 * kMarginMm + kLabelsMm,
            kHeadMm + drawnDepth + kFootMm, kMarginMm + kLabelsMm + map.overlapMm, kHeadMm - map.wallTopMm};
}

Drawing MapDrawing(const Plan& plan, const PlanFigures& figures, const MapDrawingOptions& options)
{
    auto say = [&](const char* source, std::vector<Phrase> arguments = {}) {
        return options.reader.Say(Phrase::Of({"PlanColumns", source}, std::move(arguments)));
    };
    auto figure = [&](double value, int decimals) { return Phrase::Text(options.reader.Number(value, decimals)); };
    // The drawing is in millimetres at 1:1; its labels in the reader's unit.
    const Phrase symbol = Phrase::Text(options.reader.Symbol());
    auto length = [&](double mm, int decimals) { return options.reader.Length(mm, decimals); };
    const PortMap map = MapOf(plan, figures);
    const MapPage page = MapPageOf(map);
    const double c = map.circumferenceMm;
    const double left = page.wallLeftMm;
    const double top = page.wallTopMm;
    const double middle = left + c / 2;
    const double bottomOfWall = top + map.wallDepthMm;
    const double topOfWall = top + map.wallTopMm;
    const double drawnDepth = map.wallDepthMm - map.wallTopMm;
    const Colour ink = Colour::Ink();
    // Texts are placed by their middle line; these by where their baseline was.
    auto text = [](double x, double baseline, std::string words, double size, TextAnchor anchor = TextAnchor::Start) {
        return Text{{x, baseline - 0.35 * size}, std::move(words), size, Colour::Ink(), anchor};
    };

    Drawing d{page.widthMm, page.heightMm, say(kTitle, {Phrase::Text(plan.name)}), {}, "mm"};
    d.parts.push_back({"background", "", {Box{{0, 0}, page.widthMm, page.heightMm, {255, 255, 255}}}});
    DrawingPart heading{"heading", d.title, {}};
    Text name = text(kMarginMm, 8, IsolatedName(plan.name), 5);
    name.bold = true;
    heading.shapes.push_back(name);
    heading.shapes.push_back(text(kMarginMm, 14, say(kChords), kTextMm));
    if (map.defaultLayout) {
        Text guessed = text(kMarginMm, 19, say(kDefaultLayout), kTextMm);
        guessed.colour = {160, 64, 0};
        heading.shapes.push_back(guessed);
    }
    d.parts.push_back(std::move(heading));

    const double overlap = map.overlapMm;
    d.parts.push_back({"wall", "", {Box{{left, topOfWall}, c, drawnDepth, {242, 242, 242}}}});
    if (overlap > 0) {
        // The wall past the seam, darker: a copy of the other end.
        d.parts.push_back({"past-seam", say(kSeamNote),
                           {Box{{left - overlap, topOfWall}, overlap, drawnDepth, {214, 214, 214}},
                            Box{{left + c, topOfWall}, overlap, drawnDepth, {214, 214, 214}}}});
    }
    // Every 90° around the bore, the exhaust side's middle at 0°.
    DrawingPart quarters{"quarters", "", {}};
    for (int deg = -180; deg <= 180; deg += 90) {
        const double x = middle + deg / 360.0 * c;
        quarters.shapes.push_back(Line{{x, topOfWall}, {x, bottomOfWall}, {{153, 153, 153}, 0.2, LineStyle::Dashed}});
    }
    d.parts.push_back(std::move(quarters));
    DrawingPart crown{"crown-lines", "", {}};
    for (const CrownLine& line : map.crown) {
        const double y = top + line.depthMm;
        crown.shapes.push_back(
            Line{{left - overlap, y}, {left + c + overlap, y}, {{48, 80, 192}, 0.25, LineStyle::Dashed}});
    }
    d.parts.push_back(std::move(crown));

    // A window's outline from its sides, its edges and their corners; a
    // bridged port is two windows, each with all its corners.
    auto outlinesOf = [&](const MapWindow& w, double x, std::optional<Colour> fill, std::optional<Pen> pen) {
        const double bottom = w.bottomMm.value_or(map.wallDepthMm);
        const double t = top + w.topMm;
        const double b = top + bottom;
        const double height = bottom - w.topMm;
        const double halfWidth = w.halfWidthMm;
        const double wide = w.bridgeMm > 0 ? halfWidth - w.bridgeMm / 2 : 2 * halfWidth;
        const std::vector<double> lefts = w.bridgeMm > 0 ? std::vector<double>{x - halfWidth, x + halfWidth - wide}
                                                         : std::vector<double>{x - halfWidth};
        // The far edge is drawn only where the window has one.
        const bool farEdge = w.fromBelow ? !w.openTop : w.bottomMm.has_value();
        const double r = std::max(0.0, std::min({w.cornerRadiusMm, wide / 2, height}));
        const double r2 = farEdge ? std::max(0.0, std::min({w.lowerCornerRadiusMm, wide / 2, height - r})) : 0.0;
        std::vector<Shape> outlines;
        for (const double l : lefts) {
            const double rr = l + wide;
            if (w.fromBelow) {
                // Upside down: the corners the skirt opens at the lower edge.
                std::vector<PathStep> steps{Point{l, b - r}, ArcTo{{l + r, b - r}, r, 180, 90}, Point{rr - r, b},
                                            ArcTo{{rr - r, b - r}, r, 270, 90}, Point{rr, t + r2}};
                if (r2 > 0) {
                    steps.insert(steps.end(), {ArcTo{{rr - r2, t + r2}, r2, 0, 90}, Point{l + r2, t},
                                               ArcTo{{l + r2, t + r2}, r2, 90, 90}});
                }
                outlines.push_back(Path{{l, t + r2}, std::move(steps), farEdge, fill, pen});
            } else {
                std::vector<PathStep> steps{Point{l, t + r}, ArcTo{{l + r, t + r}, r, 180, -90}, Point{rr - r, t},
                                            ArcTo{{rr - r, t + r}, r, 90, -90}, Point{rr, b - r2}};
                if (r2 > 0) {
                    steps.insert(steps.end(), {ArcTo{{rr - r2, b - r2}, r2, 0, -90}, Point{l + r2, b},
                                               ArcTo{{l + r2, b - r2}, r2, 270, -90}});
                }
                outlines.push_back(Path{{l, b - r2}, std::move(steps), farEdge, fill, pen});
            }
        }
        return outlines;
    };
    auto add = [](DrawingPart& part, std::vector<Shape> shapes) {
        part.shapes.insert(part.shapes.end(), std::make_move_iterator(shapes.begin()), std::make_move_iterator(shapes.end()));
    };
    // Where a window is drawn: at its place, and once more past the other
    // end of the seam where it runs across it.
    auto copiesOf = [&](const MapWindow& w) {
        std::vector<double> xs{middle + w.centreMm};
        if (AcrossSeam(map, w)) {
            xs.push_back(middle + w.centreMm + (w.centreMm > 0 ? -c : c));
        }
        return xs;
    };
    // The baseline's windows, matched to the plan's by port name and side.
    std::vector<std::optional<MapWindow>> was(map.windows.size());
    if (options.baseline != nullptr && options.baselineFigures != nullptr) {
        const PortMap before = MapOf(*options.baseline, *options.baselineFigures);
        for (std::size_t i = 0; i < map.windows.size(); ++i) {
            const std::string& portName = plan.ports[map.windows[i].port].name;
            for (const MapWindow& old : before.windows) {
                if (old.mirrored == map.windows[i].mirrored && options.baseline->ports[old.port].name == portName) {
                    was[i] = old;
                }
            }
        }
    }

    for (std::size_t i = 0; i < map.windows.size(); ++i) {
        const MapWindow& w = map.windows[i];
        const Port& port = plan.ports[w.port];
        const PortFigures& f = figures.ports[w.port];
        const Colour fill = port.kind == PortKind::Exhaust    ? Colour{244, 199, 176}
                            : port.kind == PortKind::Transfer ? Colour{185, 214, 242}
                                                              : Colour{190, 226, 196};
        const Pen pen{port.kind == PortKind::Exhaust    ? Colour{160, 48, 0}
                      : port.kind == PortKind::Transfer ? Colour{26, 95, 160}
                                                        : Colour{30, 110, 50},
                      0.3};
        // The edge the port opens at: an inlet's lower one.
        const double opensAt = w.fromBelow ? *w.bottomMm : w.topMm;
        const std::string id = "port-" + std::to_string(w.port) + (w.mirrored ? "-mirrored" : "");
        // The baseline's window under the plan's: the plan's area shaded as
        // metal to remove, the part the baseline already has in the port's
        // colour over it, then the plan's outline.
        if (was[i]) {
            DrawingPart before{"baseline-" + id, "", {}};
            for (const double x : copiesOf(*was[i])) {
                add(before, outlinesOf(*was[i], x, std::nullopt, Pen{ink, 0.25, LineStyle::Dashed}));
            }
            DrawingPart removed{"remove-" + id, "", {}};
            for (const double x : copiesOf(w)) {
                add(removed, outlinesOf(w, x, Colour{220, 40, 40, 0.55}, std::nullopt));
            }
            for (const double x : copiesOf(*was[i])) {
                add(removed, outlinesOf(*was[i], x, fill, std::nullopt));
            }
            d.parts.push_back(std::move(removed));
            d.parts.push_back(std::move(before));
        }
        DrawingPart part{id,
                         say(w.fromBelow ? kInletWindowTitle : kWindowTitle,
                             {Phrase::Text(port.name), figure(f.timingDeg, 1), Phrase::Text(length(opensAt, 2)),
                              Phrase::Text(length(2 * w.halfWidthMm, 2)), figure(w.placeDeg, 1), symbol}),
                         {}};
        for (const double x : copiesOf(w)) {
            add(part, outlinesOf(w, x, was[i] ? std::nullopt : std::optional(fill), pen));
            const double t = top + w.topMm;
            const std::vector<std::string> label{
                IsolatedName(port.name), options.reader.Degrees(f.timingDeg, 1),
                "↓" + length(opensAt, 2), "↔" + length(2 * w.halfWidthMm, 2),
                say(kAtPlace, {Phrase::Text((w.centreMm > 0 ? "+" : "") + length(w.centreMm, 1))})};
            for (std::size_t line = 0; line < label.size(); ++line) {
                part.shapes.push_back(text(x, t + 4 + 3.2 * static_cast<double>(line), label[line], kWindowTextMm,
                                           TextAnchor::Middle));
            }
        }
        d.parts.push_back(std::move(part));
    }

    // What lies beyond the wall is covered: SVG Tiny, which Qt draws, has no
    // clipping.
    DrawingPart frame{"wall-outline", "", {}};
    frame.shapes.push_back(Box{{0, topOfWall - 0.5}, left - overlap, drawnDepth + 1, {255, 255, 255}});
    frame.shapes.push_back(Box{{left + c + overlap, topOfWall - 0.5}, page.widthMm - left - c - overlap,
                               drawnDepth + 1, {255, 255, 255}});
    frame.shapes.push_back(Path{{left, topOfWall},
                                {Point{left + c, topOfWall}, Point{left + c, bottomOfWall}, Point{left, bottomOfWall}},
                                true, std::nullopt, Pen{ink, 0.3}});
    if (overlap > 0) {
        frame.shapes.push_back(Path{{left, topOfWall},
                                    {Point{left - overlap, topOfWall}, Point{left - overlap, bottomOfWall},
                                     Point{left, bottomOfWall}},
                                    false, std::nullopt, Pen{ink, 0.2, LineStyle::Dashed}});
        frame.shapes.push_back(Path{{left + c, topOfWall},
                                    {Point{left + c + overlap, topOfWall}, Point{left + c + overlap, bottomOfWall},
                                     Point{left + c, bottomOfWall}},
                                    false, std::nullopt, Pen{ink, 0.2, LineStyle::Dashed}});
        for (const double x : {left, left + c}) {
            frame.shapes.push_back(Line{{x, topOfWall}, {x, bottomOfWall}, {{200, 0, 0}, 0.4}});
            frame.shapes.push_back(text(x, bottomOfWall + 4, say(kSeam), kCrownTextMm, TextAnchor::Middle));
        }
    }
    for (int deg = -180; deg <= 180; deg += 90) {
        const double x = middle + deg / 360.0 * c;
        frame.shapes.push_back(text(x, topOfWall - 1.5,
                                    std::to_string(deg) + "°" + (deg == 0 ? " " + say(kExhaustSide) : std::string()),
                                    kTextMm, TextAnchor::Middle));
    }
    for (const CrownLine& line : map.crown) {
        const char* label = line.at == CrownLine::At::Tdc            ? kTdc
                            : line.at == CrownLine::At::ExhaustOpens ? kExhaustOpens
                            : line.at == CrownLine::At::TransferOpens ? kTransferOpens
                                                                      : kBdc;
        frame.shapes.push_back(text(left - overlap - 1.5, top + line.depthMm + 1,
                                    say(label) + " " + length(line.depthMm, 2), kCrownTextMm,
                                    TextAnchor::End));
    }
    d.parts.push_back(std::move(frame));

    // The scale bar, with a tick every 10 mm: a printer that scaled the page
    // shows here.
    const double barY = bottomOfWall + 10;
    d.parts.push_back(ScaleBarPart({left, barY}, say(kScaleBar), kTextMm));
    DrawingPart legend{"legend", "",
                       {text(left, barY + 11, say(kLabelLegend, {symbol}), kTextMm),
                        text(left, barY + 16, say(kPlaceLegend, {symbol}), kTextMm)}};
    double legendY = barY + 21;
    if (overlap > 0) {
        legend.shapes.push_back(text(left, legendY, say(kSeamNote), kTextMm));
        legendY += 5;
    }
    if (options.baseline != nullptr) {
        legend.shapes.push_back(text(left, legendY, say(kBaselineLegend), kTextMm));
        legendY += 5;
    }
    if (HasInlet(figures) && !plan.engine.skirt) {
        legend.shapes.push_back(text(left, legendY, say(kInletsLeftOut), kTextMm));
    }
    d.parts.push_back(std::move(legend));
    return d;
}

MapSheets SheetsOf(const Drawing& map, PaperFamily family)
{
    const Paper sheet = family == PaperFamily::Us ? kLetter : kA4;
    const Paper large = family == PaperFamily::Us ? kTabloid : kA3;
    const bool portrait = map.height > map.width;
    // The drawing's long side along the paper's.
    const double along = portrait ? map.height : map.width;
    const double across = portrait ? map.width : map.height;
    auto fits = [&](double longSide, double shortSide) {
        return along <= longSide - 2 * kPrinterMarginMm && across <= shortSide - 2 * kPrinterMarginMm;
    };
    if (fits(sheet.longMm, sheet.shortMm)) {
        return {MapPaper::Sheet, 1, 1, portrait, sheet};
    }
    if (fits(large.longMm, large.shortMm)) {
        return {MapPaper::LargeSheet, 1, 1, portrait, large};
    }
    const double sheetWidth = (portrait ? sheet.shortMm : sheet.longMm) - 2 * kPrinterMarginMm;
    const double sheetHeight = (portrait ? sheet.longMm : sheet.shortMm) - 2 * kPrinterMarginMm;
    // Counted in doubles: a map of any accepted plan is far below int's range
    // in sheets, but the count is checked before it is used.
    const double columns = std::ceil(map.width / sheetWidth);
    const double rows = std::ceil(map.height / sheetHeight);
    const double most = static_cast<double>(std::numeric_limits<int>::max());
    return {MapPaper::Sheets, static_cast<int>(std::min(columns, most)), static_cast<int>(std::min(rows, most)),
            portrait, sheet};
}

std::optional<Phrase> MapTooLarge(const Drawing& map, MapFile file, PaperFamily family)
{
    const Phrase size = Phrase::Text(Fixed(map.width, 0, U'.') + " × " + Fixed(map.height, 0, U'.'));
    if (file == MapFile::Png) {
        const double pixels = map.width * kMapPngPixelsPerMm * map.height * kMapPngPixelsPerMm;
        if (!(pixels <= kMaxMapPngPixels)) {
            return Phrase::Of({"PlanColumns", QT_TRANSLATE_NOOP("PlanColumns", "The drawing is %1 mm: as a PNG at 10 "
                                                                               "pixels a mm it would have %2 million "
                                                                               "pixels, more than %3. Write it as SVG.")},
                              {size, Phrase::Text(Fixed(pixels / 1e6, 0, U'.')),
                               Phrase::Text(Fixed(kMaxMapPngPixels / 1e6, 0, U'.'))});
        }
        return std::nullopt;
    }
    const MapSheets sheets = SheetsOf(map, family);
    const double count = static_cast<double>(sheets.columns) * sheets.rows;
    if (!(count <= kMaxMapSheets)) {
        return Phrase::Of({"PlanColumns", QT_TRANSLATE_NOOP("PlanColumns", "The drawing is %1 mm: at 1:1 it would "
                                                                           "take %2 %3 sheets, more than %4. Write it "
                                                                           "as SVG.")},
                          {size, Phrase::Text(Fixed(count, 0, U'.')), Phrase::Text(sheets.size.name),
                           Phrase::Text(std::to_string(kMaxMapSheets))});
    }
    return std::nullopt;
}

namespace {

// Sheets across and down; in doubles, as a drawing of any size counts them.
struct SheetCount {
    double columns;
    double rows;
};

SheetCount BrowserSheetCount(const Drawing& drawing)
{
    return {std::max(1.0, std::ceil(drawing.width / kBrowserSheetWidthMm)),
            std::max(1.0, std::ceil(drawing.height / kBrowserSheetHeightMm))};
}

}  // namespace

std::optional<Phrase> TooLargeForBrowserPrint(const Drawing& drawing)
{
    const auto [columns, rows] = BrowserSheetCount(drawing);
    if (columns * rows <= kMaxMapSheets) {
        return std::nullopt;
    }
    return Phrase::Of({"PlanColumns", QT_TRANSLATE_NOOP("PlanColumns", "The drawing is %1 mm: at 1:1 it would take "
                                                                       "%2 %3 sheets, more than %4. Write it as SVG.")},
                      {Phrase::Text(Fixed(drawing.width, 0, U'.') + " × " + Fixed(drawing.height, 0, U'.')),
                       Phrase::Text(Fixed(columns * rows, 0, U'.')), Phrase::Text("A4/Letter"),
                       Phrase::Text(std::to_string(kMaxMapSheets))});
}

std::vector<PrintSheet> BrowserPrintSheets(const Drawing& drawing)
{
    if (TooLargeForBrowserPrint(drawing)) {
        return {};
    }
    const auto [columnCount, rowCount] = BrowserSheetCount(drawing);
    const int columns = static_cast<int>(columnCount);
    const int rows = static_cast<int>(rowCount);
    const int count = columns * rows;
    std::vector<PrintSheet> sheets;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const double x = c * kBrowserSheetWidthMm;
            const double y = r * kBrowserSheetHeightMm;
            PrintSheet sheet{x, y, std::min(kBrowserSheetWidthMm, drawing.width - x),
                             std::min(kBrowserSheetHeightMm, drawing.height - y), std::nullopt};
            if (count > 1) {
                const auto number = [](int n) { return Phrase::Text(std::to_string(n)); };
                sheet.caption = Phrase::Of(
                    {"PlanColumns", QT_TRANSLATE_NOOP("PlanColumns", "Sheet %1 of %2: row %3, column %4; cut at the "
                                                                     "frame and lay the sheets edge to edge")},
                    {number(static_cast<int>(sheets.size()) + 1), number(count), number(r + 1), number(c + 1)});
            }
            sheets.push_back(std::move(sheet));
        }
    }
    return sheets;
}

std::string MapSvg(const Plan& plan, const PlanFigures& figures, const MapDrawingOptions& options)
{
    return DrawingSvg(MapDrawing(plan, figures, options));
}

namespace {

const char* const kOverlap = QT_TRANSLATE_NOOP("PlanColumns", "Warning: %1 and %2 overlap on the wall at their places");
const char* const kPairOverlaps =
    QT_TRANSLATE_NOOP("PlanColumns", "Warning: the two windows of %1 overlap: its place is less than half its width");
const char* const kWiderThanShare =
    QT_TRANSLATE_NOOP("PlanColumns", "Warning: %1 is %2 % of the bore wide, past Jennings' limit of %3 % for the rings");

bool Overlap(double aLow, double aHigh, double bLow, double bHigh) { return aLow < bHigh && bLow < aHigh; }

}  // namespace

std::vector<MapWarning> MapWarnings(const Plan& plan, const PortMap& map, double widthShareLimit)
{
    std::vector<MapWarning> warnings;
    for (std::size_t i = 0; i < plan.ports.size(); ++i) {
        const double share = plan.ports[i].width / plan.engine.bore;
        if (share > widthShareLimit) {
            warnings.push_back({MapWarning::Kind::WiderThanShare, i, i, share});
        }
    }
    const std::vector<MapWindow>& w = map.windows;
    // A port has one or two windows, so a pair of ports can overlap twice;
    // it is said once.
    std::set<std::pair<std::size_t, std::size_t>> reported;
    for (std::size_t a = 0; a < w.size(); ++a) {
        for (std::size_t b = a + 1; b < w.size(); ++b) {
            if (reported.count({w[a].port, w[b].port}) != 0) {
                continue;
            }
            const bool deep = Overlap(w[a].topMm, w[a].bottomMm.value_or(map.wallDepthMm), w[b].topMm,
                                      w[b].bottomMm.value_or(map.wallDepthMm));
            bool across = false;
            // Around the bore: the wall's two ends are one line.
            for (double shift : {0.0, map.circumferenceMm, -map.circumferenceMm}) {
                across = across || Overlap(w[a].centreMm - w[a].halfWidthMm, w[a].centreMm + w[a].halfWidthMm,
                                           w[b].centreMm + shift - w[b].halfWidthMm,
                                           w[b].centreMm + shift + w[b].halfWidthMm);
            }
            if (deep && across) {
                reported.insert({w[a].port, w[b].port});
                warnings.push_back({MapWarning::Kind::Overlap, w[a].port, w[b].port, 0});
            }
        }
    }
    return warnings;
}

std::vector<Phrase> MapWarningWords(const Plan& plan, const PlanFigures& figures, calc::DecimalSeparator separator,
                                    const std::function<std::string(const std::string&)>& shown)
{
    std::vector<Phrase> lines;
    for (const MapWarning& m : MapWarnings(plan, MapOf(plan, figures))) {
        const std::string name = shown(plan.ports[m.port].name);
        switch (m.kind) {
        case MapWarning::Kind::WiderThanShare:
            lines.push_back(PlanWords(kWiderThanShare, {name, Fixed(m.share * 100, 1, separator),
                                                        Fixed(kWidthShareLimit * 100, 0, separator)}));
            break;
        case MapWarning::Kind::Overlap:
            if (m.other == m.port) {
                lines.push_back(PlanWords(kPairOverlaps, {name}));
            } else {
                lines.push_back(PlanWords(kOverlap, {name, shown(plan.ports[m.other].name)}));
            }
            break;
        }
    }
    return lines;
}

}  // namespace portcalc::plan
