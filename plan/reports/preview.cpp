// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preview.h"

#include <cmath>
#include <stdexcept>

#include "engine_parts.h"
#include "number_format.h"
#include "checks.h"
#include "rules.h"
#include "wording.h"

namespace portcalc::plan {
namespace {

const char* const kRaise = QT_TRANSLATE_NOOP("PlanColumns", "raise the top edge by %1 %2 (remove metal)");
// A gasket moves every port: it is offered for all of them at once or not
// at all (GasketForEveryPort), never for one port alone.
const char* const kLower = QT_TRANSLATE_NOOP("PlanColumns", "lower it by %1 %2: metal must be added");
// An inlet's timing is its lower edge's.
const char* const kLowerBottom = QT_TRANSLATE_NOOP("PlanColumns", "lower the bottom edge by %1 %2 (remove metal)");
const char* const kRaiseBottom =
    QT_TRANSLATE_NOOP("PlanColumns", "raise the bottom edge by %1 %2 (metal must be added)");
const char* const kNoFiling = QT_TRANSLATE_NOOP("PlanColumns", "the edge is where it should be: nothing to file");
const char* const kThicker =
    QT_TRANSLATE_NOOP("PlanColumns", "A base gasket %1 %4 thicker: the deck height (squish) goes from %2 to %3 %4");
const char* const kThinner =
    QT_TRANSLATE_NOOP("PlanColumns", "A base gasket %1 %4 thinner: the deck height (squish) goes from %2 to %3 %4");
const char* const kPortTiming = QT_TRANSLATE_NOOP("PlanColumns", "%1: %2° → %3° (%4°)");
const char* const kCompressionChange =
    QT_TRANSLATE_NOOP("PlanColumns", "Compression %1 → %2 : 1, trapped %3 → %4 : 1");
const char* const kSquishChange =
    QT_TRANSLATE_NOOP("PlanColumns", "Squish clearance %1 → %2 %5, peak squish velocity %3 → %4 m/s");

// Millimetres a tuner measures: thousandths.
constexpr int kMmDecimals = 3;

// A length as a tuner measures it, in the reader's unit.
std::string Length(double mm, const Reader& reader) { return reader.Length(mm, kMmDecimals); }

}  // namespace

Plan WithWantedTiming(const Plan& plan, std::size_t index)
{
    Plan result = plan;
    Port& port = result.ports.at(index);
    if (!port.wantedTiming) {
        throw std::logic_error("a port without a wanted timing");
    }
    const double wanted = *port.wantedTiming;
    if (port.edge.given == UpperEdge::Given::Timing) {
        port.edge.value = wanted;
    } else {
        port.edge.value = EdgeAtTiming(plan.engine, port.kind, wanted);
    }
    port.wantedTiming.reset();
    return result;
}

Plan WithGasketFitted(const Plan& plan)
{
    if (!plan.gasketChange) {
        throw std::logic_error("a plan without a gasket change");
    }
    const double g = *plan.gasketChange;
    Plan result = plan;
    result.engine.deck += g;
    for (std::size_t i = 0; i < plan.ports.size(); ++i) {
        Port& port = result.ports[i];
        if (OpensFromBelow(port.kind)) {
            // The skirt stays where it was; the inlet's edges rise with the
            // cylinder, nearer the skirt at TDC.
            const double edge = EdgeOf(plan.engine, plan.ports[i]) - g;
            port.edge.value =
                port.edge.given == UpperEdge::Given::Timing ? TimingAtEdge(result.engine, port.kind, edge) : edge;
            if (port.bottom) {
                *port.bottom -= g;
            }
        } else if (port.edge.given == UpperEdge::Given::Timing) {
            port.edge.value = TimingForEdge(result.engine, EdgeOf(plan.engine, plan.ports[i]));
        }
    }
    if (result.head) {
        result.head = HeadWithGasket(plan.engine, *result.head, g);
    }
    result.gasketChange.reset();
    return result;
}

Phrase FileWords(double fileMm, PortKind kind, const Reader& reader)
{
    const std::string amount = Length(std::fabs(fileMm), reader);
    if (amount.find_first_not_of("0.,") == std::string::npos) {
        return PlanWords(kNoFiling);
    }
    if (OpensFromBelow(kind)) {
        return PlanWords(fileMm < 0 ? kRaiseBottom : kLowerBottom, {amount, reader.Symbol()});
    }
    return PlanWords(fileMm < 0 ? kRaise : kLower, {amount, reader.Symbol()});
}

std::vector<Phrase> GasketWords(const Plan& plan, const PlanFigures& now, const Reader& reader)
{
    std::vector<Phrase> lines;
    if (!plan.gasketChange || !now.deckWithGasketMm) {
        return lines;
    }
    const double g = *plan.gasketChange;
    lines.push_back(
        PlanWords(g >= 0 ? kThicker : kThinner, {Length(std::fabs(g), reader), Length(plan.engine.deck, reader),
                                                 Length(*now.deckWithGasketMm, reader), reader.Symbol()}));
    for (const PortFigures& port : now.ports) {
        if (port.timingWithGasketDeg) {
            lines.push_back(PlanWords(
                kPortTiming, {port.name, reader.Number(port.timingDeg, 2), reader.Number(*port.timingWithGasketDeg, 2),
                              SignedFixed(*port.timingWithGasketDeg - port.timingDeg, 2, reader.separator)}));
        }
    }
    return lines;
}

namespace {

// What the change does to the head: its compression and squish, where the
// plan has a head that gives them.
std::vector<Phrase> HeadChangeWords(const Plan& before, const Plan& after, const Reader& reader)
{
    const EnginePartFigures was = EvaluateEngineParts(before);
    const EnginePartFigures now = EvaluateEngineParts(after);
    if (!was.head || !now.head) {
        return {};
    }
    const auto fixed = [&](double v, int decimals) { return reader.Number(v, decimals); };
    std::vector<Phrase> lines = {
        PlanWords(kCompressionChange, {fixed(was.head->geometricCr, 3), fixed(now.head->geometricCr, 3),
                                       fixed(was.head->trappedCr, 3), fixed(now.head->trappedCr, 3)})};
    if (was.head->squish && now.head->squish && before.head->squishClearanceMm && after.head->squishClearanceMm) {
        lines.push_back(PlanWords(kSquishChange, {Length(*before.head->squishClearanceMm, reader),
                                                  Length(*after.head->squishClearanceMm, reader),
                                                  fixed(was.head->squish->peakVelocityMPerS, 1),
                                                  fixed(now.head->squish->peakVelocityMPerS, 1), reader.Symbol()}));
    }
    return lines;
}

// The curve of a previewed plan has the session's resolution: a degree.
constexpr int kPreviewCurveSteps = 360;

std::optional<ChangePreview> Evaluated(Plan next)
{
    if (CheckPlan(next)) {
        return std::nullopt;
    }
    try {
        PlanFigures figures = EvaluatePlan(next);
        std::vector<AreaSample> curve = AreaCurve(next, kPreviewCurveSteps);
        return ChangePreview{std::move(next), std::move(figures), std::move(curve), {}, {}};
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    } catch (const FigureError&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<ChangePreview> PreviewChange(const Plan& now, const PlanFigures& figures,
                                           std::optional<std::size_t> selectedRow, const Reader& reader)
{
    if (now.gasketChange) {
        auto preview = Evaluated(WithGasketFitted(now));
        if (preview) {
            preview->step = Phrase::Of({"PlanWindow", QT_TRANSLATE_NOOP("PlanWindow", "Fit the gasket change")});
            for (const Phrase& line : GasketWords(now, figures, reader)) {
                preview->words.push_back(line);
            }
            for (const Phrase& line : HeadChangeWords(now, preview->plan, reader)) {
                preview->words.push_back(line);
            }
        }
        return preview;
    }
    if (!selectedRow || *selectedRow >= now.ports.size() || !now.ports[*selectedRow].wantedTiming) {
        return std::nullopt;
    }
    const std::size_t row = *selectedRow;
    auto preview = Evaluated(WithWantedTiming(now, row));
    if (preview) {
        const PortFigures& port = figures.ports[row];
        preview->step = Phrase::Of({"PlanWindow", QT_TRANSLATE_NOOP("PlanWindow", "File %1 to its wanted timing")},
                                   {Phrase::Text(now.ports[row].name)});
        preview->words.push_back(Phrase::Of({"PlanWindow", QT_TRANSLATE_NOOP("PlanWindow", "%1 to %2°: %3")},
                                            {Phrase::Text(now.ports[row].name),
                                             Phrase::Text(reader.Number(*port.wantedTimingDeg, 2)),
                                             FileWords(port.fileMm.value_or(0), port.kind, reader)}));
    }
    return preview;
}

}  // namespace portcalc::plan
