// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench_work.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine.h"
#include "number_format.h"
#include "port_map.h"
#include "wording.h"

namespace portcalc::plan {
namespace {

// Works out what to cut on a cylinder to turn one evaluated plan into another, and words it as
// sentences. BenchWork pairs the ports by name, lists the cells whose text differs, and hands each
// pair to Instructions, which works from the numbers instead of the text. GasketForEveryPort
// stands apart: it takes one plan and looks for a single deck change that serves all its ports.
// The templates here are only marked for translation; PlanWords joins them with their arguments.
// Ports in a plan and in its figures must be in the same order, since one index is used for both.
const char* const kRaiseTop = QT_TRANSLATE_NOOP("PlanColumns", "raise the top edge by %1 %2 (remove metal)");
const char* const kLowerTop = QT_TRANSLATE_NOOP("PlanColumns", "lower the top edge by %1 %2 (metal must be added)");
// The unit's placeholder is not the same in each template: here %1 is the whole change, %2 half of
// it and %3 the unit, while the templates for a moved port have the unit as %2. The argument lists
// in Instructions follow these numbers, so change both together.
const char* const kWiden = QT_TRANSLATE_NOOP("PlanColumns", "widen by %1 %3, %2 %3 each side");
const char* const kNarrow =
    QT_TRANSLATE_NOOP("PlanColumns", "narrow by %1 %3, %2 %3 each side (metal must be added)");
const char* const kWidenMoved = QT_TRANSLATE_NOOP("PlanColumns", "widen by %1 %2 about the new centre");
const char* const kNarrowMoved =
    QT_TRANSLATE_NOOP("PlanColumns", "narrow by %1 %2 about the new centre (metal must be added)");
const char* const kCorners = QT_TRANSLATE_NOOP("PlanColumns", "round the top corners to R %1 %3 (was R %2 %3)");
const char* const kBottomCorners =
    QT_TRANSLATE_NOOP("PlanColumns", "round the bottom corners to R %1 %3 (was R %2 %3)");
const char* const kLowerBottom = QT_TRANSLATE_NOOP("PlanColumns", "lower the bottom edge by %1 %2 (remove metal)");
const char* const kRaiseBottom =
    QT_TRANSLATE_NOOP("PlanColumns", "raise the bottom edge by %1 %2 (metal must be added)");
const char* const kMoveCentre =
    QT_TRANSLATE_NOOP("PlanColumns", "move the centre %1 %4 along the wall (%2° → %3° from the exhaust side)");
const char* const kCount = QT_TRANSLATE_NOOP("PlanColumns", "%1 → %2 ports of this shape");
const char* const kNewPort = QT_TRANSLATE_NOOP("PlanColumns", "a new port: cut it as the port map draws it");
const char* const kGonePort = QT_TRANSLATE_NOOP("PlanColumns", "the port is gone: close it (metal must be added)");
const char* const kNothingToCut =
    QT_TRANSLATE_NOOP("PlanColumns", "nothing to cut: the change follows from the engine's (deck, gasket, stroke)");
// %2 is the deck height now, %3 the height with the gasket, and %4 the unit, which is used twice.
const char* const kGasketThicker = QT_TRANSLATE_NOOP(
    "PlanColumns", "Or one base gasket %1 %4 thicker gives every port its wanted timing: the deck height goes from "
                   "%2 to %3 %4");
const char* const kGasketThinner = QT_TRANSLATE_NOOP(
    "PlanColumns", "Or one base gasket %1 %4 thinner gives every port its wanted timing: the deck height goes from "
                   "%2 to %3 %4");
const char* const kGasketPort = QT_TRANSLATE_NOOP("PlanColumns", "%1: %2° → %3°");
const char* const kNoGasket = QT_TRANSLATE_NOOP(
    "PlanColumns", "A base gasket moves every port at once: no one gasket gives every port its wanted timing, so "
                   "each is filed");

// Millimetres a tuner measures: thousandths, and hundredths for widths.
constexpr int kMmDecimals = 3;
// With Shows this drops width, corner and centre changes under 0.005 mm; edges, at three decimals,
// are dropped under 0.0005 mm.
constexpr int kWidthDecimals = 2;
// A change that shows as 0 at these decimals is no change at the bench.
bool Shows(double mm, int decimals) { return std::fabs(mm) >= 0.5 * std::pow(10.0, -decimals); }

// `wasPlace` and `nowPlace`: where the port map draws the port before and after.
std::vector<Phrase> Instructions(const Plan& before, const PlanFigures& beforeFigures, std::size_t b,
                                 const Plan& after, const PlanFigures& afterFigures, std::size_t a, double wasPlace,
                                 double nowPlace, const Reader& reader)
{
    // The caller has matched b and a by name. Both also index the figures, beforeFigures.ports[b]
    // and afterFigures.ports[a].
    const Port& was = before.ports[b];
    const Port& now = after.ports[a];
    // Lengths in the reader's unit, as finely as in millimetres.
    const std::string symbol = reader.Symbol();
    // Only the printed text is in the reader's unit. The tests with Shows stay in millimetres, so
    // the unit chosen does not decide which work is listed.
    auto mm = [&](double v, int decimals = kMmDecimals) { return reader.Length(v, decimals); };
    std::vector<Phrase> lines;
    // The edge where it is in the cylinder: below the top face, whatever the
    // deck. An inlet's opens first from below: its edge is the bottom one, and
    // its other edge the top.
    const bool inlet = OpensFromBelow(now.kind);
    // Positive means further from the top face. The words carry the direction, so the amount is
    // printed without its sign: an edge going from 30.000 to 29.513 gives -0.487, "raise the top
    // edge by 0.487".
    const auto lowerTop = [&](double deeper) {
        lines.push_back(PlanWords(deeper < 0 ? kRaiseTop : kLowerTop, {mm(std::fabs(deeper)), symbol}));
    };
    // The sign has the same sense as for the top edge, but metal comes off when this edge goes
    // deeper, not when it rises.
    const auto lowerBottom = [&](double deeper) {
        lines.push_back(PlanWords(deeper > 0 ? kLowerBottom : kRaiseBottom, {mm(std::fabs(deeper)), symbol}));
    };
    // An inlet's edges are measured from the skirt at TDC, which the deck
    // moves: in the cylinder they are that much lower.
    const double skirtMoved = inlet ? after.engine.deck - before.engine.deck : 0;
    // For an inlet whose edgeMm falls from 40.0 to 39.7 while the deck grows by 0.3, the sum is 0
    // and nothing is cut. For other ports skirtMoved is 0 and the plain difference counts.
    const double edge = afterFigures.ports[a].edgeMm - beforeFigures.ports[b].edgeMm + skirtMoved;
    if (Shows(edge, kMmDecimals)) {
        inlet ? lowerBottom(edge) : lowerTop(edge);
    }
    // Along the wall: the arc of the bore between the two centres, each
    // where the port map draws it, where the tuner typed a place on either
    // side (a place typed for the first time moves the port from where the
    // map laid it out). A layout by kind alone shifting is no bench work.
    const double along = after.engine.bore / 2 * std::fabs(nowPlace - wasPlace) * std::numbers::pi / 180;
    // With a 54 mm bore, a shift of 10° is 27 × 10 × π / 180 = 4.71 mm along the wall.
    const bool moved = (was.placeDeg || now.placeDeg) && Shows(along, kWidthDecimals);
    const double wider = now.width - was.width;
    if (Shows(wider, kWidthDecimals)) {
        // Half the change on each side is right only while the centre stays put: 38.00 to 39.50 is
        // 1.50 in all, 0.75 each side. When the centre moves the two sides differ, so only the
        // total is given.
        if (moved) {
            lines.push_back(
                PlanWords(wider > 0 ? kWidenMoved : kNarrowMoved, {mm(std::fabs(wider), kWidthDecimals), symbol}));
        } else {
            lines.push_back(
                PlanWords(wider > 0 ? kWiden : kNarrow,
                          {mm(std::fabs(wider), kWidthDecimals), mm(std::fabs(wider) / 2, kWidthDecimals), symbol}));
        }
    }
    if (moved) {
        lines.push_back(PlanWords(
            kMoveCentre, {mm(along, kWidthDecimals), reader.Number(wasPlace, 1), reader.Number(nowPlace, 1), symbol}));
    }
    if (Shows(now.cornerRadius - was.cornerRadius, kWidthDecimals)) {
        lines.push_back(PlanWords(inlet ? kBottomCorners : kCorners, {mm(now.cornerRadius, kWidthDecimals),
                                                                      mm(was.cornerRadius, kWidthDecimals), symbol}));
    }
    // Both bottoms must exist before they are dereferenced. The value is the edge opposite the
    // timed one, so for an inlet it goes to lowerTop, with the same skirt correction as above. The
    // test can add skirtMoved for all kinds because it is 0 for the others.
    if (was.bottom && now.bottom && Shows(*now.bottom - *was.bottom + skirtMoved, kMmDecimals)) {
        inlet ? lowerTop(*now.bottom - *was.bottom + skirtMoved) : lowerBottom(*now.bottom - *was.bottom);
    }
    if (was.count != now.count) {
        lines.push_back(PlanWords(kCount, {std::to_string(was.count), std::to_string(now.count)}));
    }
    return lines;
}

// Timing is listed although nobody cuts it directly: a new stroke or deck can change it with the
// metal untouched. The order here is the order of the dimensions in each PortWork.
constexpr FieldId kDimensions[] = {FieldId::Timing, FieldId::Edge,   FieldId::Width, FieldId::CornerRadius,
                                   FieldId::Count,  FieldId::Bottom, FieldId::Place};

}  // namespace

std::vector<PortWork> BenchWork(const Plan& was, const PlanFigures& beforeFigures, const Plan& now,
                                const PlanFigures& afterFigures, const Reader& reader)
{
    // Both sides in the reader's unit (a baseline keeps none).
    const calc::DecimalSeparator separator = reader.separator;
    // Copies, because the unit is overwritten and the caller's plans are const. Dimensions are
    // compared as text, so without a common unit an unchanged 25.4 mm would differ from its value
    // in inches.
    Plan before = was;
    before.lengthUnit = reader.unit;
    Plan after = now;
    after.lengthUnit = reader.unit;
    // Laid out once for the whole plan, then read by port index in the loop.
    const std::vector<double> wasPlaces = PlacesOf(before);
    const std::vector<double> nowPlaces = PlacesOf(after);
    std::vector<PortWork> work;
    for (std::size_t a = 0; a < after.ports.size(); ++a) {
        PortWork port{after.ports[a].name, PortWork::Status::Changed, {}, {}};
        // The name is looked up in the figures, yet the index is also used on before.ports and
        // wasPlaces.
        const auto found = IndexOfPort(beforeFigures, after.ports[a].name);
        if (!found) {
            port.status = PortWork::Status::New;
            // There is nothing to compare with, so all dimensions are listed, with an empty text
            // before.
            for (const FieldId field : kDimensions) {
                port.dimensions.push_back({field, {}, FieldText(after, afterFigures, field, a, separator)});
            }
            port.instructions.push_back(PlanWords(kNewPort));
            work.push_back(std::move(port));
            continue;
        }
        const std::size_t b = *found;
        for (const FieldId field : kDimensions) {
            DimensionChange change{field, FieldText(before, beforeFigures, field, b, separator),
                                   FieldText(after, afterFigures, field, a, separator)};
            // Compares what the reader would see, so a difference too small to alter the cell's
            // text is left out.
            if (change.before != change.after) {
                port.dimensions.push_back(std::move(change));
            }
        }
        port.instructions = Instructions(before, beforeFigures, b, after, afterFigures, a, wasPlaces.at(b),
                                         nowPlaces.at(a), reader);
        // Cells changed but no edge, width, corner, place or count calls for work, as when a
        // longer stroke alters the timing of an untouched port. The sentence keeps the list from
        // looking incomplete.
        if (port.instructions.empty() && !port.dimensions.empty()) {
            port.instructions.push_back(PlanWords(kNothingToCut));
        }
        // Either list is enough to keep the port, since one comes from shown text and the other
        // from numeric differences. A port with neither is left out.
        if (!port.dimensions.empty() || !port.instructions.empty()) {
            work.push_back(std::move(port));
        }
    }
    // A second pass finds the ports without a successor and puts them after the rest. A renamed
    // port therefore appears twice, as New under its new name and as Gone under the old one.
    for (std::size_t b = 0; b < before.ports.size(); ++b) {
        if (!IndexOfPort(afterFigures, before.ports[b].name)) {
            PortWork port{before.ports[b].name, PortWork::Status::Gone, {}, {PlanWords(kGonePort)}};
            for (const FieldId field : kDimensions) {
                port.dimensions.push_back({field, FieldText(before, beforeFigures, field, b, separator), {}});
            }
            work.push_back(std::move(port));
        }
    }
    return work;
}

std::vector<Phrase> GasketForEveryPort(const Plan& plan, const PlanFigures& figures, const Reader& reader)
{
    // The range of gasket changes the ports ask for. Both stay empty until a port has one;
    // value_or then seeds them with that port's own value.
    std::optional<double> low;
    std::optional<double> high;
    bool everyPort = true;
    for (const PortFigures& port : figures.ports) {
        if (!port.gasketMm) {
            everyPort = false;
            // The loop goes on after a port without a value, because whether any other port has
            // one decides between silence and the sentence further down.
            continue;
        }
        low = std::min(low.value_or(*port.gasketMm), *port.gasketMm);
        high = std::max(high.value_or(*port.gasketMm), *port.gasketMm);
    }
    if (!low) {
        return {};
    }
    // The middle of the range keeps the largest miss to half the spread. Ports asking for 0.3000
    // and 0.3004 get 0.3002; 0.300 and 0.301 lie too far apart for one gasket.
    const double g = (*low + *high) / 2;
    if (!everyPort || Shows(*high - *low, kMmDecimals)) {
        // Said only where some port is still to be moved.
        const bool toFile = std::any_of(figures.ports.begin(), figures.ports.end(), [](const PortFigures& port) {
            return port.fileMm && Shows(*port.fileMm, kMmDecimals);
        });
        return toFile ? std::vector<Phrase>{PlanWords(kNoGasket)} : std::vector<Phrase>{};
    }
    // A copy, so the plan itself keeps its deck. A negative g lowers it: 1.000 with -0.200 becomes
    // 0.800.
    Engine raised = plan.engine;
    raised.deck += g;
    std::vector<Phrase> lines = {
        PlanWords(g >= 0 ? kGasketThicker : kGasketThinner,
                  {reader.Length(std::fabs(g), kMmDecimals), reader.Length(plan.engine.deck, kMmDecimals),
                   reader.Length(raised.deck, kMmDecimals), reader.Symbol()})};
    // The second timing is computed from the port's edgeMm on the raised engine, not copied from
    // the wanted one, so it reflects the shared g.
    for (const PortFigures& port : figures.ports) {
        lines.push_back(PlanWords(kGasketPort, {port.name, reader.Number(port.timingDeg, 2),
                          reader.Number(TimingForEdge(raised, port.edgeMm), 2)}));
    }
    return lines;
}

}  // namespace portcalc::plan
