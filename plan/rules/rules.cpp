// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules.h"

#include <cmath>

#include "number_format.h"
#include "number_text.h"
#include "reader.h"

namespace portcalc::plan {
namespace {

constexpr std::size_t kQuotedCharacters = 60;

}  // namespace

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
    case Rule::DerivedHeaderRange:
    case Rule::BridgeOverWidth:
    case Rule::CornerRadiiOverHeight: return true;
    case Rule::OpenRange: return IsLengthKey(key);
    default: return false;
    }
}

std::string PlanProblem::Message() const
{
    return Message([](const std::string& fieldKey) { return fieldKey; });
}

std::string PlanProblem::Message(const std::function<std::string(const std::string& key)>& nameOf) const
{
    const std::string stroke = nameOf("stroke_mm");
    const std::string deck = nameOf("deck_mm");
    const bool lengths = BoundsAreLengths();
    auto bound = [&](double number) { return lengths ? LengthBoundText(number, unit) : BoundText(number); };
    const std::string symbol(UnitSymbol(unit));
    switch (rule) {
    case Rule::GreaterThanZero: return "must be greater than 0";
    case Rule::LengthRange: return "must be from " + bound(low) + " to " + bound(high) + " " + symbol;
    case Rule::RodLongerThanCrank: return "must be longer than the crank radius (half the stroke)";
    case Rule::RodAtMostTimesStroke: return "must be at most " + bound(high) + " × " + stroke;
    case Rule::SignedLengthRange: return "must be from " + bound(low) + " to " + bound(high) + " " + symbol;
    case Rule::RpmRange: return "must be from " + bound(low) + " to " + bound(high) + " rpm";
    case Rule::NameTooLong: return "must be at most " + bound(high) + " characters long";
    case Rule::NoPorts: return "must hold at least one port";
    case Rule::TooManyPorts: return "must hold at most " + bound(high) + " ports";
    case Rule::TimingRange: return "must be between 0 and 360 degrees";
    case Rule::EdgeAboveTdc: return "must be below the crown's TDC position (" + deck + ")";
    case Rule::EdgeBelowBdc: return "must be above the crown's BDC position (" + deck + " + " + stroke + ")";
    case Rule::CornerRadiusNegative: return "must be 0 or more";
    case Rule::CornerRadiusOverHalfWidth: return "must be at most half of " + nameOf("width_mm");
    case Rule::WidthOverBore: return "must be at most the bore, " + bound(high) + " " + symbol;
    case Rule::CountRange: return "must be a whole number from 1 to " + bound(high);
    case Rule::BottomAboveEdge: return "must be below the upper edge";
    case Rule::DuplicateName:
        return Quoted(name) + " is already the name of ports[" + std::to_string(otherPort.value_or(0)) + "]";
    case Rule::GasketNeverCloses:
        return Quoted(name) + " would never close: its upper edge would be above the crown at TDC";
    case Rule::GasketNeverOpens:
        return Quoted(name) + " would never open: its upper edge would be below the crown at BDC";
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
    case Rule::EitherOr: return "give this or " + nameOf(name) + ", not both";
    case Rule::NoRoomForBelly:
        return "leaves no room for the belly: header and cones are " + bound(high) + " " + symbol +
               " longer than the tuned length allows";
    case Rule::NeedsExhaustPort: return "needs an exhaust port";
    case Rule::NothingTrapped: return "the exhaust that closes last is open at TDC: nothing is trapped to compress";
    case Rule::ConeTooShallow:
        return "is too shallow: even a header of " + bound(low) + " " + symbol +
               " leaves the cones longer than the tuned length allows";
    case Rule::GasketInletNeverOpens:
        return Quoted(name) + " would never open: its lower edge would be above the skirt at TDC";
    case Rule::GasketInletNeverCloses:
        return Quoted(name) + " would never close: its lower edge would be below the skirt at BDC";
    case Rule::TopBelowEdge: return "must be above the lower edge";
    case Rule::GasketClosesSquish:
        return "would close the squish clearance of " + bound(high) + " " + symbol + ": the piston would hit the head";
    case Rule::DerivedHeaderRange:
        return "is empty, and the exhaust ports size a header of " + bound(value.value_or(0)) + " " + symbol +
               ", beyond " + bound(low) + " to " + bound(high) + " " + symbol + ": type a header diameter";
    case Rule::NoExhaustAreaAtBdc:
        return "is empty, and the exhaust ports are not open at BDC to size one: type a header diameter";
    case Rule::UpsweepRange: return "must be from 0 to less than " + bound(high) + " degrees";
    case Rule::BridgeOverWidth:
        return "must leave each window at least twice its corner radius wide: at most " + bound(high) + " " + symbol;
    case Rule::LowerRadiusWithoutBottom: return "needs the lower edge it rounds: give " + nameOf("bottom_mm");
    case Rule::CornerRadiiOverHeight:
        return "and the corner radius above must fit the window's height together: at most " + bound(high) + " " +
               symbol;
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
    return TrimmedLengthNumber(mm, 3, unit, U'.');
}

std::optional<PlanProblem> ProblemWithRpm(double rpm)
{
    if (!(rpm >= kMinRpm && rpm <= kMaxRpm)) {
        return PlanProblem{std::nullopt, "rpm", Rule::RpmRange, kMinRpm, kMaxRpm, std::nullopt, {}, {}, U'.'};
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
