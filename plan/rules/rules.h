// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <iterator>
#include <string>
#include <string_view>

#include "field_id.h"
#include "number_text.h"
#include "units.h"

// The rules a plan's values keep, and the problem that names the one a value
// breaks: the bottom of the plan, read by the model, its fields and checks.

namespace portcalc::plan {

// Believable bounds: from a model engine's 6 mm bore to a ship's 3 m stroke,
// with room on both sides. Beyond them the figures lose their digits or
// overflow.
inline constexpr double kMinLengthMm = 1.0;
inline constexpr double kMaxLengthMm = 5000.0;
inline constexpr double kMaxRodPerStroke = 1000.0;
inline constexpr double kMinRpm = 1.0;
inline constexpr double kMaxRpm = 100000.0;
inline constexpr int kMaxCount = 1000;
// A cylinder has a few dozen ports at most; names are labels, not documents.
inline constexpr std::size_t kMaxPorts = 200;
inline constexpr std::size_t kMaxNameCharacters = 100;
inline constexpr std::size_t kMaxNotesCharacters = 10000;
// A port's place is the angle of its centre from the exhaust side.
inline constexpr double kMaxPlaceDeg = 180.0;

// Which rule a value breaks; a window says each in its own language.
enum class Rule {
    GreaterThanZero,
    LengthRange,         // from `low` to `high` mm
    RodLongerThanCrank,  // longer than half the stroke
    RodAtMostTimesStroke,  // at most `high` × the stroke
    SignedLengthRange,   // from −`high` to `high` mm
    RpmRange,            // from `low` to `high` rpm
    NameTooLong,         // at most `high` characters
    NoPorts,
    TooManyPorts,        // at most `high`
    TimingRange,         // between 0 and 360 degrees
    EdgeAboveTdc,        // the edge must be below the crown at TDC
    EdgeBelowBdc,        // and above it at BDC
    CornerRadiusNegative,
    CornerRadiusOverHalfWidth,
    WidthOverBore,       // a chord is at most the bore, `high` mm
    CountRange,          // a whole number from 1 to `high`
    BottomAboveEdge,
    DuplicateName,       // the name of `otherPort` already
    GasketNeverCloses,   // the gasket change puts `otherPort`'s edge above the crown at TDC
    GasketNeverOpens,    // or below it at BDC
    PlaceRange,          // from `low` to `high` degrees around the bore
    NotesTooLong,        // at most `high` characters
    // What a user typed that is no value of the field (`typed`):
    NotANumber,          // with the decimal separator in force
    NameRequired,        // a port's name is empty
    KindWord,            // the kind is one of its words
    NoFigures,           // the plan's figures came out infinite or not a number (`name` says where)
    // The head and the pipe:
    OpenRange,           // greater than `low` and less than `high`
    BelowStroke,         // greater than 0 and less than the stroke, `high` mm
    OverBandVolume,      // more than the squish band's volume at TDC, `high` cm³
    Required,            // must be given
    EitherOr,            // this or `name`, not both
    NoRoomForBelly,      // the header and cones are `high` mm longer than the tuned length leaves them
    NeedsExhaustPort,    // the head's or the pipe's figures follow from an exhaust port the plan lacks
    NothingTrapped,      // the exhaust that closes last is open at TDC: no charge is trapped to compress
    ConeTooShallow,      // even the narrowest header leaves this cone longer than the tuned length allows
    // The inlet:
    GasketInletNeverOpens,   // the gasket change puts `otherPort`'s lower edge above the skirt at TDC
    GasketInletNeverCloses,  // or below it at BDC
    TopBelowEdge,            // an inlet's upper edge must be above its lower edge
    GasketClosesSquish,      // a thinner gasket by the squish clearance, `high` mm, or more
    // The header sized by the exhaust ports, where none is typed:
    DerivedHeaderRange,      // it comes to `value` mm, beyond `low` to `high` mm
    NoExhaustAreaAtBdc,      // the exhaust ports are not open at BDC, so they size none
    // A port's shape:
    UpsweepRange,            // from 0 up to, not including, `high` degrees
    BridgeOverWidth,         // the bridge leaves each window narrower than its corners: at most `high` mm
    LowerRadiusWithoutBottom,  // a lower corner radius needs the lower edge it rounds
    CornerRadiiOverHeight,   // the corners above and below overlap: together at most `high` mm
};

// The last of the rules, for whoever lists them all.
inline constexpr Rule kLastRule = Rule::CornerRadiiOverHeight;

// Each rule's name as the page and scripts read it ("LengthRange"), in the
// enumeration's order: the one list every front end names rules by.
struct NamedRule {
    Rule rule;
    std::string_view name;
};
inline constexpr NamedRule kRuleNames[] = {
    {Rule::GreaterThanZero, "GreaterThanZero"},
    {Rule::LengthRange, "LengthRange"},
    {Rule::RodLongerThanCrank, "RodLongerThanCrank"},
    {Rule::RodAtMostTimesStroke, "RodAtMostTimesStroke"},
    {Rule::SignedLengthRange, "SignedLengthRange"},
    {Rule::RpmRange, "RpmRange"},
    {Rule::NameTooLong, "NameTooLong"},
    {Rule::NoPorts, "NoPorts"},
    {Rule::TooManyPorts, "TooManyPorts"},
    {Rule::TimingRange, "TimingRange"},
    {Rule::EdgeAboveTdc, "EdgeAboveTdc"},
    {Rule::EdgeBelowBdc, "EdgeBelowBdc"},
    {Rule::CornerRadiusNegative, "CornerRadiusNegative"},
    {Rule::CornerRadiusOverHalfWidth, "CornerRadiusOverHalfWidth"},
    {Rule::WidthOverBore, "WidthOverBore"},
    {Rule::CountRange, "CountRange"},
    {Rule::BottomAboveEdge, "BottomAboveEdge"},
    {Rule::DuplicateName, "DuplicateName"},
    {Rule::GasketNeverCloses, "GasketNeverCloses"},
    {Rule::GasketNeverOpens, "GasketNeverOpens"},
    {Rule::PlaceRange, "PlaceRange"},
    {Rule::NotesTooLong, "NotesTooLong"},
    {Rule::NotANumber, "NotANumber"},
    {Rule::NameRequired, "NameRequired"},
    {Rule::KindWord, "KindWord"},
    {Rule::NoFigures, "NoFigures"},
    {Rule::OpenRange, "OpenRange"},
    {Rule::BelowStroke, "BelowStroke"},
    {Rule::OverBandVolume, "OverBandVolume"},
    {Rule::Required, "Required"},
    {Rule::EitherOr, "EitherOr"},
    {Rule::NoRoomForBelly, "NoRoomForBelly"},
    {Rule::NeedsExhaustPort, "NeedsExhaustPort"},
    {Rule::NothingTrapped, "NothingTrapped"},
    {Rule::ConeTooShallow, "ConeTooShallow"},
    {Rule::GasketInletNeverOpens, "GasketInletNeverOpens"},
    {Rule::GasketInletNeverCloses, "GasketInletNeverCloses"},
    {Rule::TopBelowEdge, "TopBelowEdge"},
    {Rule::GasketClosesSquish, "GasketClosesSquish"},
    {Rule::DerivedHeaderRange, "DerivedHeaderRange"},
    {Rule::NoExhaustAreaAtBdc, "NoExhaustAreaAtBdc"},
    {Rule::UpsweepRange, "UpsweepRange"},
    {Rule::BridgeOverWidth, "BridgeOverWidth"},
    {Rule::LowerRadiusWithoutBottom, "LowerRadiusWithoutBottom"},
    {Rule::CornerRadiiOverHeight, "CornerRadiiOverHeight"},
};

constexpr bool RuleNamesFollowTheRules()
{
    if (std::size(kRuleNames) != static_cast<std::size_t>(kLastRule) + 1) {
        return false;
    }
    for (std::size_t i = 0; i < std::size(kRuleNames); ++i) {
        if (kRuleNames[i].rule != static_cast<Rule>(i)) {
            return false;
        }
    }
    return true;
}
// A rule added without its name, or names out of order, fails here rather
// than in a script that reads them.
static_assert(RuleNamesFollowTheRules(), "every rule has its name, in order");

inline std::string_view RuleName(Rule rule) { return kRuleNames[static_cast<std::size_t>(rule)].name; }

// The bounds a number keeps, and the rule a number beyond them breaks. A
// length (Rule::LengthRange) of 0 or less breaks GreaterThanZero first.
struct Bounds {
    Rule rule;
    double low;
    double high;
    bool open = false;  // low < value < high; else low ≤ value ≤ high
};

// The first rule a plan breaks, with the field it is about as a profile
// names it: `port` is the index into Plan::ports (none: an engine or plan
// field), `key` the field ("width_mm").
struct PlanProblem {
    std::optional<std::size_t> port;
    std::string key;
    Rule rule = Rule::GreaterThanZero;
    double low = 0;
    double high = 0;
    std::optional<std::size_t> otherPort;
    std::string name;  // the port's name, for DuplicateName
    std::string typed;  // what was typed, for NotANumber and KindWord
    calc::DecimalSeparator separator = U'.';
    // The unit the user reads lengths in: bounds that are lengths are said
    // in it (`low` and `high` stay millimetres).
    LengthUnit unit = LengthUnit::Mm;
    // A value worked out rather than typed, in mm where it is a length: the
    // header the exhaust ports size, for DerivedHeaderRange.
    std::optional<double> value = std::nullopt;
    // The field the user typed it in, where the problem is about one: the
    // front ends name and focus it by this, the key is its name in files.
    std::optional<FieldId> field = std::nullopt;

    // Whether `low` and `high` are lengths: the rules about lengths, and an
    // open range of a field that holds one.
    bool BoundsAreLengths() const;
    // "ports[2].width_mm", "engine.rpm", "name".
    std::string Path() const;
    // "must be greater than 0". A message that names another field (the
    // rod "at most 1000 × stroke_mm") names it by its key, or as `nameOf`
    // says it: the command line by its option.
    std::string Message() const;
    std::string Message(const std::function<std::string(const std::string& key)>& nameOf) const;
    // "ports[2].width_mm: must be greater than 0"
    std::string Text() const;
};

// The problem of a number beyond its bounds, for the field `key`.
std::optional<PlanProblem> Beyond(const Bounds& bounds, double value, std::optional<std::size_t> port,
                                  const std::string& key);

// A problem with a field of the head's or the pipe's, keyed as "head.volume_cm3".
PlanProblem FieldProblem(const std::string& key, Rule rule, double low = 0, double high = 0, std::string name = {});
// The field's problem where its value is not greater than `low` and less than `high`.
std::optional<PlanProblem> OutsideOpenRange(const std::string& key, double value, double low, double high);

// A bound as a message shows it: 1000, 0.5, no trailing zeros.
std::string BoundText(double value);
// A bound in millimetres as a message shows it in `unit`, as finely: 0.039 in.
std::string LengthBoundText(double mm, LengthUnit unit);

// The speed asked for in place of the plan's: a RpmRange problem.
std::optional<PlanProblem> ProblemWithRpm(double rpm);

// "'first sixty characters…'": how a message quotes what the user gave,
// so a pasted document cannot flood it.
std::string Quoted(const std::string& text);

// How many characters (not bytes) the UTF-8 text holds, as a bound counts them.
std::size_t CharacterCount(const std::string& text);

}  // namespace portcalc::plan
