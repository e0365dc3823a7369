// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules.h"

#include <cmath>
#include <unordered_map>

#include "engine_parts.h"
#include "fields.h"
#include "number_format.h"
#include "number_text.h"

namespace portcalc::plan {
namespace {

constexpr std::size_t kQuotedCharacters = 60;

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
    bool Fail(std::optional<std::size_t> port, const std::string& key, Rule rule, double low = 0, double high = 0)
    {
        if (!problem) {
            problem = PlanProblem{port, key, rule, low, high, std::nullopt, {}, {}, U'.'};
        }
        return false;
    }

    bool Length(std::optional<std::size_t> port, const std::string& key, double value)
    {
        if (!(value > 0)) {
            return Fail(port, key, Rule::GreaterThanZero);
        }
        if (!(value >= kMinLengthMm && value <= kMaxLengthMm)) {
            return Fail(port, key, Rule::LengthRange, kMinLengthMm, kMaxLengthMm);
        }
        return true;
    }

    bool Within(std::optional<std::size_t> port, const std::string& key, double value, double limit)
    {
        if (!(std::fabs(value) <= limit)) {
            return Fail(port, key, Rule::SignedLengthRange, -limit, limit);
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
        return c.Fail(std::nullopt, "rod_mm", Rule::RodLongerThanCrank);
    }
    if (!(e.rod <= kMaxRodPerStroke * e.stroke)) {
        return c.Fail(std::nullopt, "rod_mm", Rule::RodAtMostTimesStroke, 0, kMaxRodPerStroke);
    }
    return c.Within(std::nullopt, "deck_mm", e.deck, kMaxLengthMm) &&
           (!e.skirt || c.Length(std::nullopt, "skirt_mm", *e.skirt));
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
        if (!field.ofPort || !place.bounds) {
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
    return true;
}

}  // namespace

std::string PlanProblem::Path() const
{
    if (port) {
        return "ports[" + std::to_string(*port) + "]" + (key.empty() ? "" : "." + key);
    }
    if (key.find('.') != std::string::npos) {
        return key;  // a section of its own: "head.volume_cm3"
    }
    if (key == "name" || key == "ports" || key == "format" || key == "version" || key == "gasket_change_mm" ||
        key == "notes" || key.empty()) {
        return key;
    }
    return "engine." + key;
}

bool PlanProblem::BoundsAreLengths() const
{
    switch (rule) {
    case Rule::LengthRange:
    case Rule::SignedLengthRange:
    case Rule::WidthOverBore:
    case Rule::BelowStroke:
    case Rule::NoRoomForBelly:
    case Rule::GasketClosesSquish:
    case Rule::DerivedHeaderRange: return true;
    case Rule::OpenRange: return IsLengthKey(key);
    default: return false;
    }
}

std::string PlanProblem::Message() const
{
    const bool lengths = BoundsAreLengths();
    auto bound = [&](double number) { return lengths ? LengthBoundText(number, unit) : BoundText(number); };
    const std::string symbol(UnitSymbol(unit));
    switch (rule) {
    case Rule::GreaterThanZero: return "must be greater than 0";
    case Rule::LengthRange: return "must be from " + bound(low) + " to " + bound(high) + " " + symbol;
    case Rule::RodLongerThanCrank: return "must be longer than the crank radius (half the stroke)";
    case Rule::RodAtMostTimesStroke: return "must be at most " + bound(high) + " × stroke_mm";
    case Rule::SignedLengthRange: return "must be from " + bound(low) + " to " + bound(high) + " " + symbol;
    case Rule::RpmRange: return "must be from " + bound(low) + " to " + bound(high) + " rpm";
    case Rule::NameTooLong: return "must be at most " + bound(high) + " characters long";
    case Rule::NoPorts: return "must hold at least one port";
    case Rule::TooManyPorts: return "must hold at most " + bound(high) + " ports";
    case Rule::TimingRange: return "must be between 0 and 360 degrees";
    case Rule::EdgeAboveTdc: return "must be below the crown's TDC position (deck_mm)";
    case Rule::EdgeBelowBdc: return "must be above the crown's BDC position (deck_mm + stroke_mm)";
    case Rule::CornerRadiusNegative: return "must be 0 or more";
    case Rule::CornerRadiusOverHalfWidth: return "must be at most half of width_mm";
    case Rule::WidthOverBore: return "must be at most the bore, " + bound(high) + " " + symbol;
    case Rule::CountRange: return "must be a whole number from 1 to " + bound(high);
    case Rule::BottomAboveEdge: return "must be below the upper edge";
    case Rule::DuplicateName:
        return Quoted(name) + " is already the name of ports[" + std::to_string(otherPort.value_or(0)) + "]";
    case Rule::GasketNeverCloses:
        return "would leave " + Quoted(name) + " open all the time: its upper edge would be above the crown at TDC";
    case Rule::GasketNeverOpens:
        return "would leave " + Quoted(name) + " closed all the time: its upper edge would be below the crown at BDC";
    case Rule::PlaceRange: return "must be from " + bound(low) + " to " + bound(high) + " degrees";
    case Rule::NotesTooLong: return "must be at most " + bound(high) + " characters long";
    case Rule::NotANumber: return Quoted(typed) + " is not a number";
    case Rule::NameRequired: return "must not be empty";
    case Rule::KindWord: return "must be exhaust, transfer or inlet";
    case Rule::NoFigures: return name;
    case Rule::OpenRange:
        return "must be greater than " + bound(low) + " and less than " + bound(high) + (lengths ? " " + symbol : "");
    case Rule::BelowStroke: return "must be greater than 0 and less than the stroke, " + bound(high) + " " + symbol;
    case Rule::OverBandVolume:
        return "must be more than the squish band's volume at TDC, " + bound(high) + " cm³";
    case Rule::Required: return "must be given";
    case Rule::EitherOr: return "give this or " + name + ", not both";
    case Rule::NoRoomForBelly:
        return "leaves no room for the belly: header and cones are " + bound(high) + " " + symbol +
               " longer than the tuned length allows";
    case Rule::NeedsExhaustPort: return "needs an exhaust port";
    case Rule::NothingTrapped: return "the exhaust that closes last is open at TDC: nothing is trapped to compress";
    case Rule::ConeTooShallow:
        return "is too shallow: even a header of " + bound(low) + " " + symbol +
               " leaves the cones longer than the tuned length allows";
    case Rule::GasketInletNeverOpens:
        return "would leave " + Quoted(name) + " closed all the time: its lower edge would be above the skirt at TDC";
    case Rule::GasketInletNeverCloses:
        return "would leave " + Quoted(name) + " open all the time: its lower edge would be below the skirt at BDC";
    case Rule::TopBelowEdge: return "must be above the lower edge";
    case Rule::GasketClosesSquish:
        return "would close the squish clearance of " + bound(high) + " " + symbol + ": the piston would hit the head";
    case Rule::DerivedHeaderRange:
        return "is empty, and the exhaust ports size a header of " + bound(value.value_or(0)) + " " + symbol +
               ", beyond " + bound(low) + " to " + bound(high) + " " + symbol + ": type a header diameter";
    case Rule::NoExhaustAreaAtBdc:
        return "is empty, and the exhaust ports are not open at BDC to size one: type a header diameter";
    }
    return {};
}

PlanProblem FieldProblem(const std::string& key, Rule rule, double low, double high, std::string name)
{
    return PlanProblem{std::nullopt, key, rule, low, high, std::nullopt, std::move(name), {}, U'.'};
}

std::optional<PlanProblem> OutsideOpenRange(const std::string& key, double value, double low, double high)
{
    if (!(value > low && value < high)) {
        return FieldProblem(key, Rule::OpenRange, low, high);
    }
    return std::nullopt;
}

std::string PlanProblem::Text() const { return Path().empty() ? Message() : Path() + ": " + Message(); }

std::optional<PlanProblem> Beyond(const Bounds& bounds, double value, std::optional<std::size_t> port,
                                  const std::string& key)
{
    if (bounds.rule == Rule::LengthRange && !(value > 0)) {
        return PlanProblem{port, key, Rule::GreaterThanZero, 0, 0, std::nullopt, {}, {}, U'.'};
    }
    const bool within = bounds.open ? value > bounds.low && value < bounds.high
                                    : value >= bounds.low && value <= bounds.high;
    if (within) {
        return std::nullopt;
    }
    return PlanProblem{port, key, bounds.rule, bounds.low, bounds.high, std::nullopt, {}, {}, U'.'};
}

std::string BoundText(double value)
{
    // Three decimals, or as many more as a derived bound needs to be true to
    // a millionth: "greater than 1" would not say that 1.00001 is refused.
    int decimals = 3;
    const auto rounded = [value](int d) { return std::round(value * std::pow(10.0, d)) / std::pow(10.0, d); };
    while (decimals < 9 && std::fabs(rounded(decimals) - value) > 1e-6 * std::fabs(value)) {
        ++decimals;
    }
    return TrimmedFixed(value, decimals, U'.');
}

std::string LengthBoundText(double mm, LengthUnit unit)
{
    return TrimmedFixed(ToUnit(mm, unit), LengthDecimals(3, unit), U'.');
}

std::optional<PlanProblem> CheckEngine(const Engine& e, bool crankOnly)
{
    Checker c;
    if ((crankOnly || c.Length(std::nullopt, "bore_mm", e.bore)) && CheckCrank(c, e) && !crankOnly) {
        if (auto rpm = ProblemWithRpm(e.rpm)) {
            return rpm;
        }
    }
    return c.problem;
}

std::optional<PlanProblem> ProblemWithRpm(double rpm)
{
    if (!(rpm >= kMinRpm && rpm <= kMaxRpm)) {
        return PlanProblem{std::nullopt, "rpm", Rule::RpmRange, kMinRpm, kMaxRpm, std::nullopt, {}, {}, U'.'};
    }
    return std::nullopt;
}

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
        // The head sits on the cylinder: a gasket thinner by the clearance or
        // more puts the crown into it.
        if (plan.head && plan.head->squishClearanceMm && !(*plan.head->squishClearanceMm + *g > 0)) {
            return PlanProblem{std::nullopt, "gasket_change_mm", Rule::GasketClosesSquish, 0,
                               *plan.head->squishClearanceMm, std::nullopt, {}, {}, U'.'};
        }
        // The edges stay in the cylinder; the crown's TDC and BDC move down by g.
        for (std::size_t i = 0; i < plan.ports.size(); ++i) {
            if (OpensFromBelow(plan.ports[i].kind)) {
                // The cylinder, and the inlet's lower edge with it, rises towards the skirt.
                const double travel = EdgeOf(plan.engine, plan.ports[i]) - *g;
                if (!(travel > 0 && travel < plan.engine.stroke)) {
                    return PlanProblem{std::nullopt, "gasket_change_mm",
                                       travel > 0 ? Rule::GasketInletNeverCloses : Rule::GasketInletNeverOpens, 0, 0,
                                       i, plan.ports[i].name, {}, U'.'};
                }
                continue;
            }
            const double drop = EdgeOf(plan.engine, plan.ports[i]) - plan.engine.deck - *g;
            if (!(drop > 0 && drop < plan.engine.stroke)) {
                return PlanProblem{std::nullopt, "gasket_change_mm",
                                   drop > 0 ? Rule::GasketNeverOpens : Rule::GasketNeverCloses, 0, 0, i,
                                   plan.ports[i].name, {}, U'.'};
            }
        }
    }
    return CheckEngineParts(plan);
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
