// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session.h"

#include <stdexcept>
#include <utility>

#include "checks.h"
#include "problem_words.h"

namespace portcalc::plan {
namespace {

Phrase StepName(const char* source, std::vector<Phrase> arguments = {})
{
    return Phrase::Of({"PlanWindow", source}, std::move(arguments));
}

// "Edit Width mm", "Edit Bore": the step named by what the user sees.
Phrase EditStep(const Field& field, LengthUnit unit)
{
    switch (field.owner) {
    case FieldOwner::Head: return StepName(QT_TRANSLATE_NOOP("PlanWindow", "Edit the head"));
    case FieldOwner::Pipe: return StepName(QT_TRANSLATE_NOOP("PlanWindow", "Edit the pipe"));
    default: break;
    }
    if (field.id == FieldId::PlanName) {
        return StepName(QT_TRANSLATE_NOOP("PlanWindow", "Edit plan name"));
    }
    return StepName(QT_TRANSLATE_NOOP("PlanWindow", "Edit %1"), {LabelPhrase(field, unit)});
}

SessionChange Difference(const EvaluatedPlan& before, const EvaluatedPlan& after, const PortsEdit& edit)
{
    SessionChange change;
    change.rows = edit;
    const Plan& a = before.plan;
    const Plan& b = after.plan;
    // Another unit changes no figure but every text of a length.
    const bool unitChanged = a.lengthUnit != b.lengthUnit;
    change.plan = a.name != b.name || !(a.engine == b.engine) || a.gasketChange != b.gasketChange ||
                  a.notes != b.notes || a.baseline != b.baseline || unitChanged;
    const PlanFigures& f = before.figures;
    const PlanFigures& g = after.figures;
    change.totals = change.plan || edit.kind != PortsEdit::Kind::Values || a.ports != b.ports;
    for (std::size_t row = 0; row < b.ports.size(); ++row) {
        const bool same = !unitChanged && edit.kind == PortsEdit::Kind::Values && row < a.ports.size() &&
                          a.ports[row] == b.ports[row] && f.ports[row] == g.ports[row];
        if (!same) {
            change.changedRows.push_back(row);
        }
    }
    return change;
}

// Said with lengths in the unit the user reads them in.
EditOutcome Refused(PlanProblem problem, std::optional<std::size_t> editedRow, LengthUnit unit)
{
    problem.unit = unit;
    problem = Identified(std::move(problem));
    Phrase why = Explained(problem, editedRow);
    return {std::move(problem), std::move(why), false};
}

}  // namespace

PlanSession::PlanSession()
{
    if (const auto problem = Replace(StartingPlan())) {
        throw std::logic_error("the starting plan is refused: " + problem->Text());
    }
}

Plan PlanSession::StartingPlan()
{
    Plan p;
    p.engine = {54, 54.5, 110, 1.2, 12000};
    p.ports = {{"Exhaust", PortKind::Exhaust, {UpperEdge::Given::Timing, 190}, 38, 6, 1, {}, {}, {}}};
    return p;
}

std::optional<PlanProblem> PlanSession::Evaluate(const Plan& plan, PlanFigures& figures)
{
    if (auto problem = CheckPlan(plan)) {
        return problem;
    }
    try {
        figures = EvaluatePlan(plan);
    } catch (const QuestionError& e) {
        return ProblemOf(e);
    } catch (const FigureError& e) {
        return ProblemOf(e);
    }
    return std::nullopt;
}

std::optional<PlanProblem> PlanSession::Replace(Plan plan)
{
    PlanFigures figures;
    if (auto problem = Evaluate(plan, figures)) {
        return problem;
    }
    if (plan.baseline) {
        PlanFigures baseline;
        if (auto problem = Evaluate(*plan.baseline, baseline)) {
            return problem;
        }
    }
    if (aboutToReset) {
        aboutToReset();
    }
    state_ = {std::move(plan), std::move(figures)};
    curve_ = AreaCurve(state_.plan, kCurveSteps);
    steps_.clear();
    done_ = 0;
    savedAt_ = 0;
    savedUnit_ = state_.plan.lengthUnit;
    FollowBaseline();
    if (wasReset) {
        wasReset();
    }
    return std::nullopt;
}

std::string PlanSession::Text(FieldId field, std::optional<std::size_t> row, calc::DecimalSeparator separator) const
{
    return FieldText(state_.plan, state_.figures, field, row, separator);
}

EditOutcome PlanSession::Edit(FieldId field, std::optional<std::size_t> row, const std::string& typed,
                              calc::DecimalSeparator separator, Typing typing, const Translator& translate)
{
    const Field& described = FieldOf(field);
    if (described.OfPort() && !(row && *row < state_.plan.ports.size())) {
        throw std::out_of_range("an edit of a row the plan does not have");
    }
    const std::optional<std::size_t> at = described.OfPort() ? row : std::nullopt;
    // A part's field that shows a default sets the part up when that default
    // is typed: the plans, not the texts, tell whether anything changed.
    const bool ofPart = described.reading == FieldReading::PartNumber;
    const bool verbatim = described.reading == FieldReading::Text;
    const auto trimmed = [](const std::string& text) {
        const auto first = text.find_first_not_of(" \t\r\n");
        return first == std::string::npos ? std::string()
                                          : text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    };
    if (!ofPart && (verbatim ? typed : trimmed(typed)) == Text(field, at, separator)) {
        return {};
    }
    Plan next = state_.plan;
    if (auto problem = ReadField(next, field, at, typed, separator, translate)) {
        return Refused(std::move(*problem), at, state_.plan.lengthUnit);
    }
    if (ofPart && next.head == state_.plan.head && next.pipe == state_.plan.pipe) {
        return {};
    }
    const std::optional<FieldId> merge =
        typing == Typing::Keystroke && described.MergesTyping() ? std::optional<FieldId>(field) : std::nullopt;
    return Apply(std::move(next), EditStep(described, state_.plan.lengthUnit), {}, at, merge);
}

EditOutcome PlanSession::Apply(Plan next, Phrase step, PortsEdit edit, std::optional<std::size_t> editedRow,
                               std::optional<FieldId> merge)
{
    PlanFigures figures;
    if (auto problem = Evaluate(next, figures)) {
        return Refused(std::move(*problem), editedRow, state_.plan.lengthUnit);
    }
    EvaluatedPlan after{std::move(next), std::move(figures)};
    // Typing on into the same field continues the last step, unless that
    // step is where the plan was saved.
    const bool continues = merge.has_value() && done_ > 0 && done_ == steps_.size() &&
                           steps_.back().merge == merge && savedAt_ != done_;
    if (continues) {
        steps_.back().after = after;
    } else {
        steps_.resize(done_);
        if (savedAt_ && *savedAt_ > done_) {
            savedAt_.reset();
        }
        steps_.push_back({std::move(step), state_, after, edit, merge});
        ++done_;
    }
    Take(after, edit);
    return {std::nullopt, {}, true};
}

EditOutcome PlanSession::AddPort(std::optional<std::size_t> row, const Translator& translate)
{
    Plan next = state_.plan;
    const std::size_t at = row && *row < next.ports.size() ? *row + 1 : next.ports.size();
    const PortsEdit edit = InsertPort(next, at, NewPort(NewPortName(state_.plan, translate)));
    return Apply(std::move(next), StepName(QT_TRANSLATE_NOOP("PlanWindow", "Add port")), edit);
}

EditOutcome PlanSession::DuplicatePort(std::size_t row, const Translator& translate)
{
    if (row >= state_.plan.ports.size()) {
        return {};
    }
    Plan next = state_.plan;
    const PortsEdit edit = plan::DuplicatePort(next, row, CopyName(state_.plan, row, translate));
    return Apply(std::move(next), StepName(QT_TRANSLATE_NOOP("PlanWindow", "Duplicate port")), edit);
}

EditOutcome PlanSession::RemovePort(std::size_t row)
{
    if (row >= state_.plan.ports.size()) {
        return {};
    }
    Plan next = state_.plan;
    const PortsEdit edit = plan::RemovePort(next, row);
    return Apply(std::move(next), StepName(QT_TRANSLATE_NOOP("PlanWindow", "Remove port")), edit);
}

EditOutcome PlanSession::MovePort(std::size_t row, int by)
{
    const std::size_t count = state_.plan.ports.size();
    if (row >= count || (by < 0 && row == 0) || (by > 0 && row + 1 >= count) || by == 0) {
        return {};
    }
    const std::size_t to = by < 0 ? row - 1 : row + 1;
    Plan next = state_.plan;
    const PortsEdit edit = plan::MovePort(next, row, to);
    return Apply(std::move(next),
                 StepName(by < 0 ? QT_TRANSLATE_NOOP("PlanWindow", "Move port up")
                                 : QT_TRANSLATE_NOOP("PlanWindow", "Move port down")),
                 edit);
}

EditOutcome PlanSession::SetBaseline(std::shared_ptr<const Plan> baseline, Phrase step)
{
    Plan next = state_.plan;
    next.baseline = std::move(baseline);
    return Apply(std::move(next), std::move(step));
}

EditOutcome PlanSession::BaselineFromCurrent()
{
    return SetBaseline(AsBaseline(state_.plan), StepName(QT_TRANSLATE_NOOP("PlanWindow", "Set as baseline")));
}

EditOutcome PlanSession::CompareWith(const Plan& other, const std::string& fileName)
{
    return SetBaseline(AsBaseline(other),
                       StepName(QT_TRANSLATE_NOOP("PlanWindow", "Compare with %1"), {Phrase::Text(fileName)}));
}

EditOutcome PlanSession::ClearBaseline()
{
    if (!state_.plan.baseline) {
        return EditOutcome{};
    }
    return SetBaseline(nullptr, StepName(QT_TRANSLATE_NOOP("PlanWindow", "Clear baseline")));
}

EditOutcome PlanSession::SetNotes(std::string notes)
{
    if (notes == state_.plan.notes) {
        return EditOutcome{};
    }
    Plan next = state_.plan;
    next.notes = std::move(notes);
    return Apply(std::move(next), StepName(QT_TRANSLATE_NOOP("PlanWindow", "Edit notes")));
}

EditOutcome PlanSession::SetLengthUnit(LengthUnit unit)
{
    if (unit == state_.plan.lengthUnit) {
        return EditOutcome{};
    }
    // How the tuner reads lengths, not a change of the cylinder: saved with
    // the plan, but no step to undo, and kept when steps are undone.
    EvaluatedPlan next = state_;
    next.plan.lengthUnit = unit;
    Take(next, PortsEdit{});
    return EditOutcome{{}, {}, true};
}

EditOutcome PlanSession::SetHead(std::optional<HeadSetup> head)
{
    if (head == state_.plan.head) {
        return EditOutcome{};
    }
    Plan next = state_.plan;
    next.head = std::move(head);
    return Apply(std::move(next), StepName(QT_TRANSLATE_NOOP("PlanWindow", "Edit the head")));
}

EditOutcome PlanSession::SetPipe(std::optional<PipeSetup> pipe)
{
    if (pipe == state_.plan.pipe) {
        return EditOutcome{};
    }
    Plan next = state_.plan;
    next.pipe = std::move(pipe);
    return Apply(std::move(next), StepName(QT_TRANSLATE_NOOP("PlanWindow", "Edit the pipe")));
}

std::optional<ChangePreview> PlanSession::Preview(std::optional<std::size_t> row,
                                                  calc::DecimalSeparator separator) const
{
    return PreviewChange(state_.plan, state_.figures, row, ReaderOf(InEnglish(), separator));
}

EditOutcome PlanSession::ApplyPreview(std::optional<std::size_t> row, calc::DecimalSeparator separator)
{
    std::optional<ChangePreview> preview = Preview(row, separator);
    if (!preview) {
        return EditOutcome{};
    }
    return Apply(std::move(preview->plan), std::move(preview->step), {}, row);
}

std::shared_ptr<const Plan> PlanSession::AsBaseline(const Plan& plan)
{
    auto baseline = std::make_shared<Plan>();
    baseline->name = plan.name;
    baseline->engine = plan.engine;
    baseline->ports = plan.ports;
    return baseline;
}

std::vector<Ghost> PlanSession::BaselineGhosts() const
{
    std::vector<Ghost> ghosts;
    if (baseline_) {
        ghosts.push_back({Ghost::Kind::Baseline, baseline_->figures, baselineCurve_});
    }
    return ghosts;
}

Drawing PlanSession::Diagram(DiagramKind kind, const Reader& reader) const
{
    return DiagramOf(kind, {state_.figures, curve_, BaselineGhosts(), reader});
}

std::optional<Plan> PlanSession::Dragged(const MapDrag& drag) const
{
    const PortMap map = MapOf(state_.plan, state_.figures);
    for (const MapWindow& w : map.windows) {
        if (w.port == drag.window.port && w.mirrored == drag.window.mirrored) {
            Plan next = state_.plan;
            next.ports[w.port].placeDeg = DraggedPlace(map, w, drag.acrossMm);
            return next;
        }
    }
    return std::nullopt;
}

Drawing PlanSession::Map(const Reader& reader, const std::optional<MapDrag>& drag) const
{
    // A place moves no edge: the figures stay the plan's while dragging.
    const std::optional<Plan> dragged = drag ? Dragged(*drag) : std::nullopt;
    MapDrawingOptions options{reader};
    if (baseline_) {
        options.baseline = &baseline_->plan;
        options.baselineFigures = &baseline_->figures;
    }
    return MapDrawing(dragged ? *dragged : state_.plan, state_.figures, options);
}

std::optional<MapHit> PlanSession::MapHitAt(double xMm, double yMm) const
{
    const PortMap map = MapOf(state_.plan, state_.figures);
    const MapPage page = MapPageOf(map);
    return PortAt(map, xMm - page.wallLeftMm - map.circumferenceMm / 2, yMm - page.wallTopMm);
}

EditOutcome PlanSession::DropOnMap(const MapDrag& drag)
{
    std::optional<Plan> next = Dragged(drag);
    if (!next || drag.acrossMm == 0) {
        return {};
    }
    const std::size_t row = drag.window.port;
    return Apply(std::move(*next),
                 StepName(QT_TRANSLATE_NOOP("PlanWindow", "Move %1 around the bore"),
                          {Phrase::Text(state_.plan.ports[row].name)}),
                 {}, row);
}

std::optional<Phrase> PlanSession::UndoStep() const
{
    return CanUndo() ? std::optional<Phrase>(steps_[done_ - 1].name) : std::nullopt;
}

std::optional<Phrase> PlanSession::RedoStep() const
{
    return CanRedo() ? std::optional<Phrase>(steps_[done_].name) : std::nullopt;
}

void PlanSession::Undo()
{
    if (!CanUndo()) {
        return;
    }
    --done_;
    const Step& step = steps_[done_];
    Take(InThisUnit(step.before), Inverse(step.edit));
}

void PlanSession::Redo()
{
    if (!CanRedo()) {
        return;
    }
    const Step& step = steps_[done_];
    ++done_;
    Take(InThisUnit(step.after), step.edit);
}

EvaluatedPlan PlanSession::InThisUnit(EvaluatedPlan state) const
{
    state.plan.lengthUnit = state_.plan.lengthUnit;
    return state;
}

void PlanSession::Take(const EvaluatedPlan& state, const PortsEdit& edit)
{
    if (aboutToChange) {
        aboutToChange(edit);
    }
    const SessionChange change = Difference(state_, state, edit);
    state_ = state;
    if (change.totals) {
        curve_ = AreaCurve(state_.plan, kCurveSteps);
    }
    FollowBaseline();
    if (changed) {
        changed(change);
    }
}

void PlanSession::FollowBaseline()
{
    const std::shared_ptr<const Plan>& baseline = state_.plan.baseline;
    if (!baseline) {
        baseline_.reset();
        baselineOf_.reset();
        baselineAtSpeed_.reset();
        baselineCurve_.clear();
        comparison_.reset();
        return;
    }
    // The baseline is shared, never changed: the same pointer, the same figures.
    if (baselineOf_ != baseline) {
        PlanFigures figures;
        if (auto problem = Evaluate(*baseline, figures)) {
            throw std::logic_error("a baseline that was checked has no figures: " + problem->Text());
        }
        baseline_ = EvaluatedPlan{*baseline, std::move(figures)};
        baselineOf_ = baseline;
        baselineAtSpeed_.reset();
        baselineCurve_ = AreaCurve(*baseline, kCurveSteps);
    }
    const Plan& was = baseline_->plan;
    if (was.engine.rpm == state_.plan.engine.rpm) {
        baselineAtSpeed_.reset();
    } else if (!baselineAtSpeed_ || state_.plan.engine.rpm != baselineAtSpeedRpm_) {
        baselineAtSpeed_ = AtSpeedOf(was, state_.plan);
        baselineAtSpeedRpm_ = state_.plan.engine.rpm;
    }
    comparison_ = ComparePlans(was, baseline_->figures, state_.plan, state_.figures,
                               baselineAtSpeed_ ? &*baselineAtSpeed_ : nullptr);
}

}  // namespace portcalc::plan
