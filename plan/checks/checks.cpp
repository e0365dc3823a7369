// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "checks.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "checker.h"
#include "engine_parts.h"
#include "engine_rules.h"
#include "fields.h"

namespace portcalc::plan {
namespace {

// The shape as cut: corners that fit their window, a bridge that leaves
// two windows, an upsweep short of square to the bore's axis.
bool CheckShape(Checker& c, const Engine& engine, const Port& p, std::size_t i)
{
    // At 90° the gas would run along the wall: no area is left to count.
    if (!(p.upsweepDeg >= 0 && p.upsweepDeg < 90)) {
        return c.Fail(i, "upsweep_deg", Rule::UpsweepRange, 0, 90);
    }
    if (p.lowerCornerRadius > 0 && !p.bottom) {
        return c.Fail(i, "lower_corner_radius_mm", Rule::LowerRadiusWithoutBottom);
    }
    if (p.lowerCornerRadius > p.width / 2) {
        return c.Fail(i, "lower_corner_radius_mm", Rule::CornerRadiusOverHalfWidth);
    }
    if (p.bottom && p.lowerCornerRadius > 0) {
        const double height = OpensFromBelow(p.kind) ? EdgeOf(engine, p) - *p.bottom : *p.bottom - EdgeOf(engine, p);
        if (p.cornerRadius + p.lowerCornerRadius > height) {
            return c.Fail(i, "lower_corner_radius_mm", Rule::CornerRadiiOverHeight, 0, height);
        }
    }
    // Each window of a bridged port is (w − b)/2 wide and keeps both corners.
    const double widest = std::max(p.cornerRadius, p.lowerCornerRadius);
    if (p.bridge > 0 && !(p.bridge < p.width && p.bridge <= p.width - 4 * widest)) {
        return c.Fail(i, "bridge_mm", Rule::BridgeOverWidth, 0, std::max(p.width - 4 * widest, 0.0));
    }
    return true;
}

bool CheckPort(Checker& c, const Engine& engine, const Port& p, std::size_t i)
{
    if (CharacterCount(p.name) > kMaxNameCharacters) {
        return c.Fail(i, "name", Rule::NameTooLong, 0, kMaxNameCharacters);
    }
    if (p.edge.given == UpperEdge::Given::Timing) {
        if (!(p.edge.value > 0 && p.edge.value < 360)) {
            return c.Fail(i, "timing_deg", Rule::TimingRange, 0, 360);
        }
    } else if (OpensFromBelow(p.kind)) {
        // Below the skirt at TDC, above it at BDC: the skirt opens and closes it.
        if (!(p.edge.value > 0 && p.edge.value < engine.stroke)) {
            return c.Fail(i, "edge_mm", Rule::BelowStroke, 0, engine.stroke);
        }
    } else {
        if (!(p.edge.value > engine.deck)) {
            return c.Fail(i, "edge_mm", Rule::EdgeAboveTdc);
        }
        if (!(p.edge.value < engine.deck + engine.stroke)) {
            return c.Fail(i, "edge_mm", Rule::EdgeBelowBdc);
        }
    }
    // The bounds of each number, as the field table gives them.
    for (const Field& field : Fields()) {
        const NumberPlace& place = field.number;
        if (!field.OfPort() || !place.bounds) {
            continue;
        }
        const std::optional<double> value = place.port != nullptr ? std::optional<double>(p.*place.port)
                                            : place.optionalOfPort != nullptr ? p.*place.optionalOfPort
                                                                              : std::nullopt;
        if (value) {
            if (auto problem = Beyond(*place.bounds, *value, i, field.key)) {
                return c.Fail(problem->port, problem->key, problem->rule, problem->low, problem->high);
            }
        }
    }
    // Wider than the bore the chord has no place on the wall, and the open
    // area would be a figure of no cylinder.
    if (p.width > engine.bore) {
        return c.Fail(i, "width_mm", Rule::WidthOverBore, 0, engine.bore);
    }
    if (p.cornerRadius > p.width / 2) {
        return c.Fail(i, "corner_radius_mm", Rule::CornerRadiusOverHalfWidth);
    }
    if (p.count < 1 || p.count > kMaxCount) {
        return c.Fail(i, "count", Rule::CountRange, 1, kMaxCount);
    }
    if (p.bottom && OpensFromBelow(p.kind) && !(*p.bottom < EdgeOf(engine, p))) {
        return c.Fail(i, "bottom_mm", Rule::TopBelowEdge);
    }
    if (p.bottom && !OpensFromBelow(p.kind) && !(*p.bottom > EdgeOf(engine, p))) {
        return c.Fail(i, "bottom_mm", Rule::BottomAboveEdge);
    }
    return CheckShape(c, engine, p, i);
}

}  // namespace

std::optional<PlanProblem> CheckPlan(const Plan& plan)
{
    if (CharacterCount(plan.name) > kMaxNameCharacters) {
        return PlanProblem{std::nullopt, "name", Rule::NameTooLong, 0, kMaxNameCharacters, std::nullopt, {}, {}, U'.'};
    }
    if (CharacterCount(plan.notes) > kMaxNotesCharacters) {
        return PlanProblem{std::nullopt, "notes", Rule::NotesTooLong, 0, kMaxNotesCharacters, std::nullopt, {}, {}, U'.'};
    }
    if (auto problem = CheckEngine(plan.engine)) {
        return problem;
    }
    if (plan.ports.empty()) {
        return PlanProblem{std::nullopt, "ports", Rule::NoPorts, 0, 0, std::nullopt, {}, {}, U'.'};
    }
    if (plan.ports.size() > kMaxPorts) {
        return PlanProblem{std::nullopt, "ports", Rule::TooManyPorts, 0, kMaxPorts, std::nullopt, {}, {}, U'.'};
    }
    Checker c;
    std::unordered_map<std::string, std::size_t> names;
    for (std::size_t i = 0; i < plan.ports.size(); ++i) {
        if (!CheckPort(c, plan.engine, plan.ports[i], i)) {
            return c.problem;
        }
        if (const auto [first, added] = names.emplace(plan.ports[i].name, i); !added) {
            return PlanProblem{i, "name", Rule::DuplicateName, 0, 0, first->second, plan.ports[i].name, {}, U'.'};
        }
    }
    if (const auto& g = plan.gasketChange) {
        if (!(std::fabs(*g) <= plan.engine.stroke)) {
            return PlanProblem{std::nullopt, "gasket_change_mm", Rule::SignedLengthRange, -plan.engine.stroke,
                               plan.engine.stroke, std::nullopt, {}, {}, U'.'};
        }
        if (auto problem = GasketProblem(plan, *g)) {
            return problem;
        }
    }
    return CheckEngineParts(plan);
}

}  // namespace portcalc::plan
