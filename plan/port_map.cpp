// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "port_map.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

#include "drawing.h"
#include "number_format.h"
#include "rules.h"
#include "soft_functions.h"
#include "wording.h"

namespace portcalc::plan {
namespace {

// Between ports laid out by default, as a tuner would leave bars of metal.
constexpr double kBarMm = 4.0;
constexpr double kMarginMm = 12.0;
constexpr double kHeadMm = 28.0;   // title and notes above the wall
constexpr double kFootMm = 24.0;   // scale bar and labels below
constexpr double kBelowBdcMm = 6.0;
constexpr double kScaleBarMm = 100.0;
constexpr double kTextMm = 3.2;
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

std::string Mm(double value) { return Fixed(value, 3, U'.'); }

double HalfAngleDeg(const Engine& engine, const Port& port)
{
    return calc::portable::Asin(std::min(1.0, port.width / engine.bore)) * 180.0 / std::numbers::pi;
}

double DegPerMm(const Engine& engine) { return 360.0 / (std::numbers::pi * engine.bore); }

}  // namespace

std::vector<double> PlacesOf(const Plan& plan)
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
    if (main && !places[*main]) {
        places[*main] = 0.0;
        exhaustReach = HalfAngleDeg(e, plan.ports[*main]);
    }
    for (std::size_t i = 0; i < plan.ports.size(); ++i) {
        const Port& p = plan.ports[i];
        if (p.kind == PortKind::Exhaust && !places[i]) {
            const double half = HalfAngleDeg(e, p);
            places[i] = exhaustReach == 0 && !main ? 0.0 : exhaustReach + bar + half;
            exhaustReach = *places[i] + half;
        }
    }
    // The back: single transfers (boost ports) at 180°.
    double backReach = 0;
    for (std::size_t i = 0; i < plan.ports.size(); ++i) {
        const Port& p = plan.ports[i];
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

PortMap MapOf(const Plan& plan, const PlanFigures& figures)
{
    const Engine& e = plan.engine;
    PortMap map{std::numbers::pi * e.bore, e.deck + e.stroke + kBelowBdcMm, {}, {}, false};
    const std::vector<double> places = PlacesOf(plan);
    for (std::size_t i = 0; i < plan.ports.size(); ++i) {
        const Port& p = plan.ports[i];
        map.defaultLayout = map.defaultLayout || !p.placeDeg;
        const double edge = figures.ports.at(i).edgeMm;
        for (bool mirrored : {false, true}) {
            if (mirrored && p.count < 2) {
                break;
            }
            const double place = mirrored ? -places[i] : places[i];
            map.windows.push_back({i, mirrored, place, place / 360.0 * map.circumferenceMm, p.width / 2,
                                   p.cornerRadius, edge, p.bottom});
        }
    }
    map.crown.push_back({CrownLine::At::Tdc, e.deck});
    std::optional<double> exhaustOpens;
    std::optional<double> transferOpens;
    for (const PortFigures& f : figures.ports) {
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
    return {std::max(map.circumferenceMm, scaleRoom) + 2 * kMarginMm + kLabelsMm, kHeadMm + map.wallDepthMm + kFootMm,
            kMarginMm + kLabelsMm, kHeadMm};
}

std::string MapSvg(const Plan& plan, const PlanFigures& figures, const MapDrawingOptions& options)
{
    auto say = [&](const char* english) { return XmlText(options.say ? options.say(english) : english); };
    const PortMap map = MapOf(plan, figures);
    const MapPage page = MapPageOf(map);
    const double c = map.circumferenceMm;
    const double left = page.wallLeftMm;
    const double top = page.wallTopMm;
    const double middle = left + c / 2;
    std::ostringstream svg;
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" << Mm(page.widthMm) << "mm\" height=\""
        << Mm(page.heightMm) << "mm\" viewBox=\"0 0 " << Mm(page.widthMm) << " " << Mm(page.heightMm)
        << "\" font-family=\"sans-serif\" font-size=\"" << Mm(kTextMm) << "\">\n"
        << "<title>" << XmlText(plan.name) << "</title>\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n"
        << "<text x=\"" << Mm(kMarginMm) << "\" y=\"8\" font-size=\"5\" font-weight=\"bold\">" << XmlText(plan.name)
        << "</text>\n"
        << "<text x=\"" << Mm(kMarginMm) << "\" y=\"14\">" << say(kChords) << "</text>\n";
    if (map.defaultLayout) {
        svg << "<text x=\"" << Mm(kMarginMm) << "\" y=\"19\" fill=\"#a04000\">" << say(kDefaultLayout)
            << "</text>\n";
    }
    svg << "<rect id=\"wall-outline\" x=\"" << Mm(left) << "\" y=\"" << Mm(top) << "\" width=\"" << Mm(c)
        << "\" height=\"" << Mm(map.wallDepthMm) << "\" fill=\"#f2f2f2\" stroke=\"none\"/>\n";
    // Every 90° around the bore, the exhaust side's middle at 0°.
    for (int deg = -180; deg <= 180; deg += 90) {
        const double x = middle + deg / 360.0 * c;
        svg << "<line x1=\"" << Mm(x) << "\" y1=\"" << Mm(top) << "\" x2=\"" << Mm(x) << "\" y2=\""
            << Mm(top + map.wallDepthMm) << "\" stroke=\"#999\" stroke-width=\"0.2\" stroke-dasharray=\"1 1\"/>\n";
    }
    for (const CrownLine& line : map.crown) {
        const double y = top + line.depthMm;
        svg << "<line x1=\"" << Mm(left) << "\" y1=\"" << Mm(y) << "\" x2=\"" << Mm(left + c) << "\" y2=\"" << Mm(y)
            << "\" stroke=\"#3050c0\" stroke-width=\"0.25\" stroke-dasharray=\"2 1\"/>\n";
    }
    for (const MapWindow& w : map.windows) {
        const Port& port = plan.ports[w.port];
        const PortFigures& f = figures.ports[w.port];
        const double bottom = w.bottomMm.value_or(map.wallDepthMm);
        const double r = std::min({w.cornerRadiusMm, w.halfWidthMm, bottom - w.topMm});
        const bool exhaust = port.kind == PortKind::Exhaust;
        for (double shift : {0.0, -c, c}) {
            const double x = middle + w.centreMm + shift;
            if (x + w.halfWidthMm < left || x - w.halfWidthMm > left + c) {
                continue;
            }
            const double l = x - w.halfWidthMm;
            const double rr = x + w.halfWidthMm;
            const double t = top + w.topMm;
            const double b = top + bottom;
            const std::string id = "port-" + std::to_string(w.port) + (w.mirrored ? "-mirrored" : "") +
                                   (shift == 0 ? "" : shift < 0 ? "-wrapped-left" : "-wrapped-right");
            svg << "<path id=\"" << id << "\" d=\"M " << Mm(l) << " " << Mm(b) << " L " << Mm(l) << " " << Mm(t + r)
                << " A " << Mm(r) << " " << Mm(r) << " 0 0 1 " << Mm(l + r) << " " << Mm(t) << " L " << Mm(rr - r) << " "
                << Mm(t) << " A " << Mm(r) << " " << Mm(r) << " 0 0 1 " << Mm(rr) << " " << Mm(t + r) << " L " << Mm(rr)
                << " " << Mm(b) << (w.bottomMm ? " Z" : "") << "\" fill=\"" << (exhaust ? "#f4c7b0" : "#b9d6f2")
                << "\" stroke=\"" << (exhaust ? "#a03000" : "#1a5fa0") << "\" stroke-width=\"0.3\"><title>"
                << XmlText(port.name) << "</title></path>\n"
                << "<text x=\"" << Mm(x) << "\" y=\"" << Mm(t + 4) << "\" text-anchor=\"middle\" font-size=\"2.6\">"
                << XmlText(port.name) << "</text>\n"
                << "<text x=\"" << Mm(x) << "\" y=\"" << Mm(t + 7.2) << "\" text-anchor=\"middle\" font-size=\"2.6\">"
                << Fixed(f.timingDeg, 1, options.separator) << "°</text>\n";
        }
    }
    // A port across the seam at the back shows at both ends; what lies
    // beyond the wall is covered (SVG Tiny, which Qt draws, has no clipping).
    svg << "<rect x=\"0\" y=\"" << Mm(top - 0.5) << "\" width=\"" << Mm(left) << "\" height=\""
        << Mm(map.wallDepthMm + 1) << "\" fill=\"white\"/>\n"
        << "<rect x=\"" << Mm(left + c) << "\" y=\"" << Mm(top - 0.5) << "\" width=\"" << Mm(page.widthMm - left - c)
        << "\" height=\"" << Mm(map.wallDepthMm + 1) << "\" fill=\"white\"/>\n"
        << "<rect x=\"" << Mm(left) << "\" y=\"" << Mm(top) << "\" width=\"" << Mm(c) << "\" height=\""
        << Mm(map.wallDepthMm) << "\" fill=\"none\" stroke=\"black\" stroke-width=\"0.3\"/>\n";
    for (int deg = -180; deg <= 180; deg += 90) {
        const double x = middle + deg / 360.0 * c;
        svg << "<text x=\"" << Mm(x) << "\" y=\"" << Mm(top - 1.5) << "\" text-anchor=\"middle\">" << deg << "°"
            << (deg == 0 ? " " + say(kExhaustSide) : std::string()) << "</text>\n";
    }
    for (const CrownLine& line : map.crown) {
        const char* label = line.at == CrownLine::At::Tdc            ? kTdc
                            : line.at == CrownLine::At::ExhaustOpens ? kExhaustOpens
                            : line.at == CrownLine::At::TransferOpens ? kTransferOpens
                                                                      : kBdc;
        svg << "<text x=\"" << Mm(left - 1.5) << "\" y=\"" << Mm(top + line.depthMm + 1) << "\" text-anchor=\"end\" font-size=\"2.4\">"
            << say(label) << " " << Fixed(line.depthMm, 2, options.separator) << "</text>\n";
    }
    // The scale bar, with a tick every 10 mm: a printer that scaled the page
    // shows here.
    const double barY = top + map.wallDepthMm + 10;
    svg << "<g id=\"scale-bar\" stroke=\"black\" stroke-width=\"0.3\">\n<line x1=\"" << Mm(left) << "\" y1=\""
        << Mm(barY) << "\" x2=\"" << Mm(left + kScaleBarMm) << "\" y2=\"" << Mm(barY) << "\"/>\n";
    for (int mm = 0; mm <= 100; mm += 10) {
        const double tick = mm % 50 == 0 ? 3 : 1.5;
        svg << "<line x1=\"" << Mm(left + mm) << "\" y1=\"" << Mm(barY - tick) << "\" x2=\"" << Mm(left + mm)
            << "\" y2=\"" << Mm(barY) << "\"/>\n";
    }
    svg << "</g>\n<text x=\"" << Mm(left) << "\" y=\"" << Mm(barY + 5) << "\">" << say(kScaleBar) << "</text>\n"
        << "</svg>\n";
    return svg.str();
}

}  // namespace portcalc::plan
