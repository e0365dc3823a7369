// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "problem_words.h"

#include <string>
#include <utility>

#include "engine_part_list.h"
#include "fields.h"
#include "plan_columns.h"

namespace portcalc::plan {
namespace {

Phrase Said(const char* source, std::vector<Phrase> arguments = {})
{
    return Phrase::Of({"PlanMessages", source}, std::move(arguments));
}

Phrase Bound(double value) { return Phrase::Text(BoundText(value)); }
// A bound that is a length, in the unit the user reads lengths in.
Phrase LengthBound(const PlanProblem& p, double mm) { return Phrase::Text(LengthBoundText(mm, p.unit)); }
Phrase Symbol(const PlanProblem& p) { return Phrase::Text(std::string(UnitSymbol(p.unit))); }

// Quoted and set apart by an isolate: an override typed into a cell or a
// name turns no word of the sentence around it.
Phrase QuotedName(const std::string& name)
{
    const std::string quoted = Quoted(name);
    return Phrase::Text("'\u2068" + quoted.substr(1, quoted.size() - 2) + "\u2069'");
}

// The field by what the user sees it under: a column header or a label.
Phrase FieldName(const PlanProblem& p)
{
    if (const std::optional<FieldId> field = Identified(p).field) {
        return LabelPhrase(FieldOf(*field), p.unit);
    }
    return Phrase::Text(p.key);
}

Phrase RulePhrase(const PlanProblem& p, std::size_t otherRow)
{
    switch (p.rule) {
    case Rule::GreaterThanZero: return Said(QT_TRANSLATE_NOOP("PlanMessages", "must be greater than 0"));
    case Rule::LengthRange:
    case Rule::SignedLengthRange:
        return Said(QT_TRANSLATE_NOOP("PlanMessages", "must be from %1 to %2 %3"),
                    {LengthBound(p, p.low), LengthBound(p, p.high), Symbol(p)});
    case Rule::RodLongerThanCrank:
        return Said(QT_TRANSLATE_NOOP("PlanMessages", "must be longer than the crank radius (half the stroke)"));
    case Rule::RodAtMostTimesStroke:
        return Said(QT_TRANSLATE_NOOP("PlanMessages", "must be at most %1 × the stroke"), {Bound(p.high)});
    case Rule::RpmRange:
        return Said(QT_TRANSLATE_NOOP("PlanMessages", "must be from %1 to %2 rpm"), {Bound(p.low), Bound(p.high)});
    case Rule::NameTooLong:
    case Rule::NotesTooLong:
        return Said(QT_TRANSLATE_NOOP("PlanMessages", "must be at most %1 characters long"), {Bound(p.high)});
    case Rule::NoPorts: return Said(QT_TRANSLATE_NOOP("PlanMessages", "the plan needs at least one port"));
    case Rule::TooManyPorts:
        return Said(QT_TRANSLATE_NOOP("PlanMessages", "a plan holds at most %1 ports"), {Bound(p.high)});
    case Rule::TimingRange: return Said(QT_TRANSLATE_NOOP("PlanMessages", "must be between 0 and 360 degrees"));
    case Rule::EdgeAboveTdc:
        return Said(QT_TRANSLATE_NOOP("PlanMessages", "must be below the crown's position at TDC (the deck height)"));
    case Rule::EdgeBelowBdc:
        return Said(
            QT_TRANSLATE_NOOP("PlanMessages", "must be above the crown's position at BDC (deck height + stroke)"));
    case Rule::CornerRadiusNegative: return Said(QT_TRANSLATE_NOOP("PlanMessages", "must be 0 or more"));
    case Rule::CornerRadiusOverHalfWidth: return Said(QT_TRANSLATE_NOOP("PlanMessages", "must be at most half the width"));
    case Rule::WidthOverBore:
        return Said(QT_TRANSLATE_NOOP("PlanMessages", "must be at most the bore, %1 %2"),
                    {LengthBound(p, p.high), Symbol(p)});
    case Rule::CountRange:
        return Said(QT_TRANSLATE_NOOP("PlanMessages", "must be a whole number from 1 to %1"), {Bound(p.high)});
    case Rule::BottomAboveEdge: return Said(QT_TRANSLATE_NOOP("PlanMessages", "must be below the upper edge"));
    case Rule::DuplicateName:
        return Said(QT_TRANSLATE_NOOP("PlanMessages", "%1 is already the name of row %2"),
                    {QuotedName(p.name), Phrase::Text(std::to_string(otherRow + 1))});
    case Rule::GasketNeverCloses:
        return Said(
            QT_TRANSLATE_NOOP("PlanMessages", "%1 would never close: its upper edge would be above the crown at TDC"),
            {QuotedName(p.name)});
    case Rule::GasketNeverOpens:
        return Said(
            QT_TRANSLATE_NOOP("PlanMessages", "%1 would never open: its upper edge would be below the crown at BDC"),
            {QuotedName(p.name)});
    case Rule::PlaceRange:
        return Said(QT_TRANSLATE_NOOP("PlanMessages", "must be from %1 to %2 degrees"), {Bound(p.low), Bound(p.high)});
    case Rule::OpenRange:
        if (p.BoundsAreLengths()) {
            return Said(QT_TRANSLATE_NOOP("PlanMessages", "must be greater than %1 and less than %2 %3"),
                        {LengthBound(p, p.low), LengthBound(p, p.high), Symbol(p)});
        }
        return Said(QT_TRANSLATE_NOOP("PlanMessages", "must be greater than %1 and less than %2"),
                    {Bound(p.low), Bound(p.high)});
    case Rule::BelowStroke:
        return Said(QT_TRANSLATE_NOOP("PlanMessages", "must be greater than 0 and less than the stroke, %1 %2"),
                    {LengthBound(p, p.high), Symbol(p)});
    case Rule::OverBandVolume:
        return Said(QT_TRANSLATE_NOOP("PlanMessages", "must be more than the squish band's volume at TDC, %1 cm³"),
                    {Bound(p.high)});
    case Rule::Required: return Said(QT_TRANSLATE_NOOP("PlanMessages", "must be given"));
    case Rule::EitherOr:
        return Said(QT_TRANSLATE_NOOP("PlanMessages", "give this or %1, not both"), {Phrase::Text(p.name)});
    case Rule::NoRoomForBelly:
        return Said(QT_TRANSLATE_NOOP("PlanMessages", "leaves no room for the belly: header and cones are %1 %2 longer "
                                                      "than the tuned length allows"),
                    {LengthBound(p, p.high), Symbol(p)});
    case Rule::ConeTooShallow:
        return Said(QT_TRANSLATE_NOOP("PlanMessages", "is too shallow: even a header of %1 %2 leaves the cones longer "
                                                      "than the tuned length allows"),
                    {LengthBound(p, p.low), Symbol(p)});
    case Rule::GasketInletNeverOpens:
        return Said(
            QT_TRANSLATE_NOOP("PlanMessages", "%1 would never open: its lower edge would be above the skirt at TDC"),
            {QuotedName(p.name)});
    case Rule::GasketInletNeverCloses:
        return Said(
            QT_TRANSLATE_NOOP("PlanMessages", "%1 would never close: its lower edge would be below the skirt at BDC"),
            {QuotedName(p.name)});
    case Rule::TopBelowEdge: return Said(QT_TRANSLATE_NOOP("PlanMessages", "must be above the lower edge"));
    case Rule::GasketClosesSquish:
        return Said(QT_TRANSLATE_NOOP("PlanMessages",
                                      "would close the squish clearance of %1 %2: the piston would hit the head"),
                    {LengthBound(p, p.high), Symbol(p)});
    case Rule::DerivedHeaderRange:
        return Said(QT_TRANSLATE_NOOP("PlanMessages", "is empty, and the exhaust ports size a header of %1 %4, beyond "
                                                      "%2 to %3 %4: type a header diameter"),
                    {LengthBound(p, p.value.value_or(0)), LengthBound(p, p.low), LengthBound(p, p.high), Symbol(p)});
    case Rule::NoExhaustAreaAtBdc:
        return Said(QT_TRANSLATE_NOOP("PlanMessages", "is empty, and the exhaust ports are not open at BDC to size "
                                                      "one: type a header diameter"));
    case Rule::UpsweepRange:
        return Said(QT_TRANSLATE_NOOP("PlanMessages", "must be from 0 to less than %1 degrees"), {Bound(p.high)});
    case Rule::BridgeOverWidth:
        return Said(QT_TRANSLATE_NOOP("PlanMessages", "must leave each window at least twice its corner radius wide: "
                                                      "at most %1 %2"),
                    {LengthBound(p, p.high), Symbol(p)});
    case Rule::LowerRadiusWithoutBottom:
        return Said(QT_TRANSLATE_NOOP("PlanMessages", "needs the lower edge it rounds"));
    case Rule::CornerRadiiOverHeight:
        return Said(QT_TRANSLATE_NOOP("PlanMessages", "and the corner radius above must fit the window's height "
                                                      "together: at most %1 %2"),
                    {LengthBound(p, p.high), Symbol(p)});
    case Rule::NotANumber:
    case Rule::NameRequired:
    case Rule::KindWord:
    case Rule::NoFigures:
    case Rule::NeedsExhaustPort:
    case Rule::NothingTrapped: break;
    }
    return Phrase::Text(p.Message());
}

}  // namespace

Phrase Explained(const PlanProblem& problem, std::optional<std::size_t> editedRow)
{
    // What was typed is no value at all: said of the cell being edited.
    switch (problem.rule) {
    case Rule::NotANumber:
        return Said(QT_TRANSLATE_NOOP("PlanMessages", "%1 is not a number (the decimal separator is '%2')."),
                    {QuotedName(problem.typed), Phrase::Text(calc::SeparatorText(problem.separator))});
    case Rule::NameRequired: return Said(QT_TRANSLATE_NOOP("PlanMessages", "A port needs a name."));
    case Rule::KindWord:
        return Said(QT_TRANSLATE_NOOP("PlanMessages", "The kind is %1, %2 or %3."),
                    {Phrase::Of({"PlanColumns", KindKey(PortKind::Exhaust)}),
                     Phrase::Of({"PlanColumns", KindKey(PortKind::Transfer)}),
                     Phrase::Of({"PlanColumns", KindKey(PortKind::Inlet)})});
    case Rule::NoFigures: return Phrase::Text(problem.name);
    case Rule::NeedsExhaustPort:
        return Said(QT_TRANSLATE_NOOP("PlanMessages", "No figures without an exhaust port."));
    case Rule::NothingTrapped:
        return Said(QT_TRANSLATE_NOOP("PlanMessages",
                                      "No head figures: the exhaust that closes last is open at TDC, so nothing is "
                                      "trapped to compress."));
    default: break;
    }
    std::optional<std::size_t> row = problem.port;
    std::size_t other = problem.otherPort.value_or(0);
    // The core finds a clash at the later of the two rows; say it of the one
    // that was just renamed.
    if (problem.rule == Rule::DuplicateName && row && editedRow && problem.otherPort && *editedRow == other) {
        std::swap(*row, other);
    }
    Phrase what = RulePhrase(problem, other);
    if (row) {
        return Said(QT_TRANSLATE_NOOP("PlanMessages", "Row %1, %2: %3"),
                    {Phrase::Text(std::to_string(*row + 1)), FieldName(problem), std::move(what)});
    }
    if (problem.key == "ports") {
        return what;
    }
    return Said(QT_TRANSLATE_NOOP("PlanMessages", "%1: %2"), {FieldName(problem), std::move(what)});
}

PlanProblem ProblemOf(const QuestionError& error)
{
    using R = QuestionError::Reason;
    PlanProblem problem{std::nullopt, "gasket_change_mm", Rule::NoFigures, 0, 0, std::nullopt, error.what(), {}, U'.'};
    switch (error.reason) {
    case R::NeverCloses: problem.rule = Rule::GasketNeverCloses; break;
    case R::NeverOpens: problem.rule = Rule::GasketNeverOpens; break;
    case R::InletNeverOpens: problem.rule = Rule::GasketInletNeverOpens; break;
    case R::InletNeverCloses: problem.rule = Rule::GasketInletNeverCloses; break;
    case R::NoSuchPort:
    case R::Range:
    case R::ClosesSquish: return problem;
    }
    problem.name = error.port;
    return problem;
}

PlanProblem ProblemOf(const FigureError& error)
{
    return PlanProblem{std::nullopt, "", Rule::NoFigures, 0, 0, std::nullopt, error.what(), {}, U'.'};
}

}  // namespace portcalc::plan
