// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine_parts.h"

namespace portcalc::plan {
namespace {

PlanProblem NeedsAnExhaust(const char* key) { return FieldProblem(key, Rule::NeedsExhaustPort); }

HeadQuestion HeadQuestionOf(const Plan& plan, const HeadSetup& head, double travelMm)
{
    HeadQuestion q;
    q.engine = plan.engine;
    q.headVolumeCm3 = head.volumeCm3;
    q.trappedCr = head.trappedCr;
    q.exhaustTravelMm = travelMm;
    q.crankcaseVolumeCm3 = head.crankcaseVolumeCm3;
    if (head.squishAreaRatio && head.squishClearanceMm) {
        q.squish = SquishBand{*head.squishAreaRatio, *head.squishClearanceMm, plan.engine.rpm};
    }
    return q;
}

PipeQuestion PipeQuestionOf(const Plan& plan, const PipeSetup& pipe, double timingDeg, double headerMm)
{
    return PipeQuestion{pipe.method, timingDeg, plan.engine.rpm, headerMm, pipe.diffuserHalfAngleDeg,
                        pipe.baffleHalfAngleDeg, pipe.gasTemperatureC};
}

// A stand-in for the exhaust where the plan has none, so that the setups'
// own values are still checked.
constexpr double kStandInTimingDeg = 180.0;
constexpr double kStandInHeaderMm = 30.0;

// Whether the exhaust closes at all before TDC: one whose edge the crown
// never passes on its way up (a timing of all but 360°) traps no charge.
bool Traps(const Plan& plan, const MainExhaust& exhaust)
{
    return exhaust.travelMm > 0 && exhaust.travelMm < plan.engine.stroke;
}

}  // namespace

std::optional<MainExhaust> MainExhaustOf(const Plan& plan)
{
    std::optional<MainExhaust> main;
    for (const Port& port : plan.ports) {
        if (port.kind != PortKind::Exhaust) {
            continue;
        }
        const double edge = EdgeOf(plan.engine, port);
        const double travel = edge - plan.engine.deck;
        if (!main || travel < main->travelMm) {
            const double timing =
                port.edge.given == UpperEdge::Given::Timing ? port.edge.value : TimingForEdge(plan.engine, edge);
            main = MainExhaust{travel, timing};
        }
    }
    return main;
}

std::optional<PlanProblem> CheckEngineParts(const Plan& plan)
{
    const std::optional<MainExhaust> exhaust = MainExhaustOf(plan);
    if (plan.head) {
        if (auto p = CheckSquishValues(plan.engine, plan.head->squishAreaRatio, plan.head->squishClearanceMm)) {
            return p;
        }
        // The head's own values, checked at the exhaust's edge; an exhaust
        // open at TDC traps nothing, which the head's figures say (it is no
        // fault of the head), so they are checked at a stand-in edge.
        const bool traps = exhaust && Traps(plan, *exhaust);
        const double travel = traps ? exhaust->travelMm : plan.engine.stroke / 2;
        if (auto p = CheckHead(HeadQuestionOf(plan, *plan.head, travel))) {
            return p;
        }
    }
    if (plan.pipe) {
        // 0 is none; a strip wider than a hand is no allowance.
        if (!(plan.pipe->weldAllowanceMm >= 0 && plan.pipe->weldAllowanceMm <= kMaxWeldAllowanceMm)) {
            return FieldProblem("pipe.weld_allowance_mm", Rule::LengthRange, 0, kMaxWeldAllowanceMm);
        }
        // A header the file holds is checked as it is; one sized by the
        // exhaust ports is not the file's to refuse: where it is out of
        // bounds the pipe's figures say so, and the rest is checked with a
        // stand-in.
        const std::optional<double> derived = HeaderDiameterFor(plan);
        const double header = plan.pipe->headerDiameterMm.value_or(derived.value_or(kStandInHeaderMm));
        const double timing = exhaust ? exhaust->timingDeg : kStandInTimingDeg;
        std::optional<PlanProblem> p = CheckPipe(PipeQuestionOf(plan, *plan.pipe, timing, header));
        if (p && !plan.pipe->headerDiameterMm && p->key == "pipe.header_diameter_mm") {
            p = CheckPipe(PipeQuestionOf(plan, *plan.pipe, timing, kStandInHeaderMm));
        }
        if (p && p->rule != Rule::NoRoomForBelly) {
            return p;
        }
    }
    return std::nullopt;
}

EnginePartFigures EvaluateEngineParts(const Plan& plan)
{
    EnginePartFigures f;
    const std::optional<MainExhaust> exhaust = MainExhaustOf(plan);
    if (plan.head) {
        if (!exhaust) {
            f.headProblem = NeedsAnExhaust("head");
        } else if (!Traps(plan, *exhaust)) {
            f.headProblem = FieldProblem("head", Rule::NothingTrapped);
        } else {
            f.head = EvaluateHead(HeadQuestionOf(plan, *plan.head, exhaust->travelMm));
        }
    }
    if (plan.pipe) {
        const std::optional<double> header =
            plan.pipe->headerDiameterMm ? plan.pipe->headerDiameterMm : HeaderDiameterFor(plan);
        if (!exhaust) {
            f.pipeProblem = NeedsAnExhaust("pipe");
        } else if (!header) {
            f.pipeProblem = FieldProblem("pipe.header_diameter_mm", Rule::NoExhaustAreaAtBdc);
        } else {
            const PipeQuestion q = PipeQuestionOf(plan, *plan.pipe, exhaust->timingDeg, *header);
            if (auto p = CheckPipe(q)) {
                // The file holds no header to blame: say what the ports sized.
                if (!plan.pipe->headerDiameterMm && p->key == "pipe.header_diameter_mm" &&
                    (p->rule == Rule::LengthRange || p->rule == Rule::GreaterThanZero)) {
                    p->rule = Rule::DerivedHeaderRange;
                    p->value = *header;
                }
                f.pipeProblem = std::move(p);
            } else {
                f.pipe = EvaluatePipe(q);
            }
        }
    }
    // Said with lengths as the plan shows them.
    for (std::optional<PlanProblem>* problem : {&f.headProblem, &f.pipeProblem}) {
        if (*problem) {
            (*problem)->unit = plan.lengthUnit;
        }
    }
    return f;
}

}  // namespace portcalc::plan
