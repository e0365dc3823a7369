// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules.h"

#include <cmath>
#include <unordered_map>

#include "number_format.h"
#include "number_text.h"

namespace portcalc::plan {
namespace {

constexpr std::size_t kQuotedCharacters = 60;

std::string Plain(double value)
{
    // Bounds are whole numbers or short decimals; no trailing zeros.
    std::string text = Fixed(value, 3, U'.');
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

std::size_t CharacterCount(const std::string& text)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) {
        char32_t c = 0;
        const std::size_t length = calc::DecodeUtf8(std::string_view(text).substr(i), c);
        i += length == 0 ? 1 : length;
    }
    return count;
}

class Checker {
public:
    std::optional<PlanProblem> problem;

    // Records the first problem only; later checks see it and pass.
    bool Fail(std::optional<std::size_t> port, const std::string& key, const std::string& message,
              std::optional<std::size_t> other = std::nullopt)
    {
        if (!problem) {
            problem = PlanProblem{port, key, message, other};
        }
        return false;
    }

    bool Length(std::optional<std::size_t> port, const std::string& key, double value)
    {
        if (!(value > 0)) {
            return Fail(port, key, "must be greater than 0");
        }
        if (!(value >= kMinLengthMm && value <= kMaxLengthMm)) {
            return Fail(port, key, "must be from " + Plain(kMinLengthMm) + " to " + Plain(kMaxLengthMm) + " mm");
        }
        return true;
    }

    bool Within(std::optional<std::size_t> port, const std::string& key, double value, double limit)
    {
        if (!(std::fabs(value) <= limit)) {
            return Fail(port, key, "must be from -" + Plain(limit) + " to " + Plain(limit) + " mm");
        }
        return true;
    }
};

bool CheckCrank(Checker& c, const Engine& e)
{
    if (!c.Length(std::nullopt, "stroke_mm", e.stroke)) {
        return false;
    }
    if (!(e.rod > e.stroke / 2)) {
        return c.Fail(std::nullopt, "rod_mm", "must be longer than the crank radius (half the stroke)");
    }
    if (!(e.rod <= kMaxRodPerStroke * e.stroke)) {
        return c.Fail(std::nullopt, "rod_mm", "must be at most " + Plain(kMaxRodPerStroke) + " × stroke_mm");
    }
    return c.Within(std::nullopt, "deck_mm", e.deck, kMaxLengthMm);
}

bool CheckPort(Checker& c, const Engine& engine, const Port& p, std::size_t i)
{
    if (CharacterCount(p.name) > kMaxNameCharacters) {
        return c.Fail(i, "name", "must be at most " + std::to_string(kMaxNameCharacters) + " characters long");
    }
    if (p.edge.given == UpperEdge::Given::Timing) {
        if (!(p.edge.value > 0 && p.edge.value < 360)) {
            return c.Fail(i, "timing_deg", "must be between 0 and 360 degrees");
        }
    } else {
        if (!(p.edge.value > engine.deck)) {
            return c.Fail(i, "edge_mm", "must be below the crown's TDC position (deck_mm)");
        }
        if (!(p.edge.value < engine.deck + engine.stroke)) {
            return c.Fail(i, "edge_mm", "must be above the crown's BDC position (deck_mm + stroke_mm)");
        }
    }
    if (!c.Length(i, "width_mm", p.width)) {
        return false;
    }
    if (!(p.cornerRadius >= 0)) {
        return c.Fail(i, "corner_radius_mm", "must be 0 or more");
    }
    if (p.cornerRadius > p.width / 2) {
        return c.Fail(i, "corner_radius_mm", "must be at most half of width_mm");
    }
    if (p.count < 1 || p.count > kMaxCount) {
        return c.Fail(i, "count", "must be a whole number from 1 to " + std::to_string(kMaxCount));
    }
    if (p.bottom) {
        if (!(*p.bottom > EdgeOf(engine, p))) {
            return c.Fail(i, "bottom_mm", "must be below the upper edge");
        }
        if (!c.Within(i, "bottom_mm", *p.bottom, kMaxLengthMm)) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string PlanProblem::Path() const
{
    if (port) {
        return "ports[" + std::to_string(*port) + "]" + (key.empty() ? "" : "." + key);
    }
    if (key == "name" || key == "ports" || key == "format" || key == "version" || key.empty()) {
        return key;
    }
    return "engine." + key;
}

std::string PlanProblem::Text() const { return Path().empty() ? message : Path() + ": " + message; }

std::optional<PlanProblem> CheckEngine(const Engine& e, bool crankOnly)
{
    Checker c;
    if ((crankOnly || c.Length(std::nullopt, "bore_mm", e.bore)) && CheckCrank(c, e) && !crankOnly) {
        if (auto rpm = ProblemWithRpm(e.rpm)) {
            c.Fail(std::nullopt, "rpm", *rpm);
        }
    }
    return c.problem;
}

std::optional<std::string> ProblemWithRpm(double rpm)
{
    if (!(rpm >= kMinRpm && rpm <= kMaxRpm)) {
        return "must be from " + Plain(kMinRpm) + " to " + Plain(kMaxRpm) + " rpm";
    }
    return std::nullopt;
}

std::optional<PlanProblem> CheckPlan(const Plan& plan)
{
    if (CharacterCount(plan.name) > kMaxNameCharacters) {
        return PlanProblem{std::nullopt, "name",
                           "must be at most " + std::to_string(kMaxNameCharacters) + " characters long", std::nullopt};
    }
    if (auto problem = CheckEngine(plan.engine)) {
        return problem;
    }
    if (plan.ports.empty()) {
        return PlanProblem{std::nullopt, "ports", "must hold at least one port", std::nullopt};
    }
    if (plan.ports.size() > kMaxPorts) {
        return PlanProblem{std::nullopt, "ports", "must hold at most " + std::to_string(kMaxPorts) + " ports",
                           std::nullopt};
    }
    Checker c;
    std::unordered_map<std::string, std::size_t> names;
    for (std::size_t i = 0; i < plan.ports.size(); ++i) {
        if (!CheckPort(c, plan.engine, plan.ports[i], i)) {
            return c.problem;
        }
        if (const auto [first, added] = names.emplace(plan.ports[i].name, i); !added) {
            return PlanProblem{i, "name",
                               Quoted(plan.ports[i].name) + " is already the name of ports[" +
                                   std::to_string(first->second) + "]",
                               first->second};
        }
    }
    return std::nullopt;
}

std::string Quoted(const std::string& text)
{
    std::size_t end = 0;
    std::size_t count = 0;
    while (end < text.size() && count < kQuotedCharacters) {
        char32_t c = 0;
        const std::size_t length = calc::DecodeUtf8(std::string_view(text).substr(end), c);
        end += length == 0 ? 1 : length;
        ++count;
    }
    return "'" + text.substr(0, end) + (end < text.size() ? "…" : "") + "'";
}

}  // namespace portcalc::plan
