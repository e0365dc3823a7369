// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "compare.h"
#include "diagrams.h"
#include "fields.h"
#include "plan.h"
#include "plan_edits.h"
#include "port_map.h"
#include "preview.h"
#include "reader.h"
#include "rules.h"
#include "wording.h"

// One open plan as a user works on it: the plan and its figures, the area
// curve, the baseline it is compared with, and every change as a step that
// can be undone. Each edit arrives as a field and the text typed into it, or
// as a whole new plan; it is held to the plan's rules and refused, with the
// problem and nothing changed, when it breaks one. The window and the
// browser page drive the same session and only show it.

namespace portcalc::plan {

// A window of the port map dragged `acrossMm` along the wall (the second of
// a pair moves the other way).
struct MapDrag {
    MapHit window;
    double acrossMm = 0;
};

// Whether typed text arrives a keystroke at a time (merged into one step
// while the same field is typed into) or as one committed entry.
enum class Typing { Keystroke, Committed };

// A plan with the figures the core computed for it.
struct EvaluatedPlan {
    Plan plan;
    PlanFigures figures;
};

// What one step changed, so that a view redraws only that.
struct SessionChange {
    PortsEdit rows;                       // rows that came, went or moved
    std::vector<std::size_t> changedRows;  // rows (after the change) whose values or figures differ
    bool plan = false;                    // the name, the engine, the gasket, the notes or the baseline
    bool totals = false;                  // the totals and the curve
};

// What an edit came to: taken (with or without a change), or refused.
struct EditOutcome {
    std::optional<PlanProblem> refused;
    Phrase why;  // the refusal as the user is told it (Explained)
    bool changed = false;
    explicit operator bool() const { return !refused; }
};

class PlanSession {
public:
    // Samples of the area curve over a whole turn: one a degree.
    static constexpr int kCurveSteps = 360;

    // A fresh cylinder: the worked example's engine and one exhaust port.
    PlanSession();

    const Plan& Current() const { return state_.plan; }
    const PlanFigures& Figures() const { return state_.figures; }
    const std::vector<AreaSample>& Curve() const { return curve_; }
    // The baseline, evaluated, its curve and the comparison; none without one.
    const std::optional<EvaluatedPlan>& Baseline() const { return baseline_; }
    const std::vector<AreaSample>& BaselineCurve() const { return baselineCurve_; }
    const std::optional<PlanComparison>& Comparison() const { return comparison_; }

    // A plan in place of the current one (New, Open): the history starts
    // again. Refused, and nothing changed, when it breaks a rule.
    std::optional<PlanProblem> Replace(Plan plan);
    static Plan StartingPlan();

    // The field's value as the user edits it (see FieldText).
    std::string Text(FieldId field, std::optional<std::size_t> row, calc::DecimalSeparator separator) const;

    // What was typed into a field (a port's at `row`), a kind in the
    // translator's words. Text equal to what the field shows changes nothing
    // (passing through a cell must not put its rounded figure in place of
    // the exact value).
    EditOutcome Edit(FieldId field, std::optional<std::size_t> row, const std::string& typed,
                     calc::DecimalSeparator separator, Typing typing = Typing::Committed,
                     const Translator& translate = InEnglish());

    // A whole new plan as one step named `step`: the edits a dialog, the map
    // or a preview make. `edit` says which row came, went or moved;
    // `editedRow` is the row the user changed (a clash of names is said of it).
    EditOutcome Apply(Plan next, Phrase step, PortsEdit edit = {}, std::optional<std::size_t> editedRow = std::nullopt,
                      std::optional<FieldId> merge = std::nullopt);

    // The ports: below `row` (or at the end without a row), a copy below
    // `row`, `row` removed or moved one up or down. Names of new ports in
    // the translator's language. An edit with nothing to do changes nothing.
    EditOutcome AddPort(std::optional<std::size_t> row, const Translator& translate);
    EditOutcome DuplicatePort(std::size_t row, const Translator& translate);
    EditOutcome RemovePort(std::size_t row);
    EditOutcome MovePort(std::size_t row, int by);

    // The plan as a baseline for its own later states; none to clear it.
    EditOutcome SetBaseline(std::shared_ptr<const Plan> baseline, Phrase step);
    // The plan's name, engine and ports, as a file keeps a baseline.
    static std::shared_ptr<const Plan> AsBaseline(const Plan& plan);
    // The steps every front end offers, each undoable: the plan as it is now
    // as the baseline; another plan (read from `fileName`) as the baseline;
    // no baseline; the notes for the workshop (the same text is no step).
    EditOutcome BaselineFromCurrent();
    EditOutcome CompareWith(const Plan& other, const std::string& fileName);
    EditOutcome ClearBaseline();
    EditOutcome SetNotes(std::string notes);
    // The unit every length is typed and shown in; the plan's values stay
    // millimetres, so switching back and forth changes no figure. A way of
    // reading the plan: saved with it (Modified until then), but no step,
    // and kept as it is when steps are undone or redone.
    EditOutcome SetLengthUnit(LengthUnit unit);
    // The head as measured and the pipe as wanted; none removes them. The
    // same setup again is no step; a value the rules refuse is said of its field.
    EditOutcome SetHead(std::optional<HeadSetup> head);
    EditOutcome SetPipe(std::optional<PipeSetup> pipe);
    // The change F9 applies, with `row` the port selected; and applied, as
    // one step named by it. Nothing to apply is no step.
    std::optional<ChangePreview> Preview(std::optional<std::size_t> row, calc::DecimalSeparator separator) const;
    EditOutcome ApplyPreview(std::optional<std::size_t> row, calc::DecimalSeparator separator);

    // The plan's diagram at its export size, the baseline drawn under it:
    // what every front end writes for the same plan and language.
    Drawing Diagram(DiagramKind kind, const Reader& reader) const;
    // The port map at 1:1; while a window is dragged, with the port where
    // the drag has it.
    Drawing Map(const Reader& reader, const std::optional<MapDrag>& drag = std::nullopt) const;
    // A reader of this plan in its own unit.
    Reader ReaderOf(const Translator& translate, calc::DecimalSeparator separator) const
    {
        return {translate, separator, state_.plan.lengthUnit};
    }
    // The window at a point of the map's page (mm from its top left); none
    // where the wall or the margin is.
    std::optional<MapHit> MapHitAt(double xMm, double yMm) const;
    // A drag on the map let go: the port's new place as one step.
    EditOutcome DropOnMap(const MapDrag& drag);

    // The baseline as the diagrams draw it under the plan; none without one.
    std::vector<Ghost> BaselineGhosts() const;

    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < steps_.size(); }
    // The names of the steps Undo and Redo would take.
    std::optional<Phrase> UndoStep() const;
    std::optional<Phrase> RedoStep() const;
    std::size_t StepCount() const { return steps_.size(); }
    void Undo();
    void Redo();

    // Whether the plan differs from the one last saved or opened.
    bool Modified() const { return savedAt_ != done_ || savedUnit_ != state_.plan.lengthUnit; }
    void MarkSaved()
    {
        savedAt_ = done_;
        savedUnit_ = state_.plan.lengthUnit;
    }

    // Told before a step's rows come, go or move, and after every step.
    std::function<void(const PortsEdit& edit)> aboutToChange;
    std::function<void(const SessionChange& change)> changed;
    // Told before and after Replace.
    std::function<void()> aboutToReset;
    std::function<void()> wasReset;

private:
    struct Step {
        Phrase name;
        EvaluatedPlan before;
        EvaluatedPlan after;
        PortsEdit edit;
        // The field typed into key by key: typing on into it continues this step.
        std::optional<FieldId> merge;
    };
    // The plan's figures, or the problem that keeps it from having them.
    static std::optional<PlanProblem> Evaluate(const Plan& plan, PlanFigures& figures);
    // The plan with a map window dragged; none when no such window is drawn.
    std::optional<Plan> Dragged(const MapDrag& drag) const;
    void Take(const EvaluatedPlan& state, const PortsEdit& edit);
    // A state from the history, in the unit the tuner reads now.
    EvaluatedPlan InThisUnit(EvaluatedPlan state) const;
    void FollowBaseline();

    EvaluatedPlan state_;
    std::vector<AreaSample> curve_;
    std::optional<EvaluatedPlan> baseline_;
    std::shared_ptr<const Plan> baselineOf_;
    // The baseline at the plan's speed where the two differ, so an edit at an
    // unchanged speed does not evaluate the baseline again.
    std::optional<PlanFigures> baselineAtSpeed_;
    double baselineAtSpeedRpm_ = 0;
    std::vector<AreaSample> baselineCurve_;
    std::optional<PlanComparison> comparison_;
    std::vector<Step> steps_;
    std::size_t done_ = 0;  // steps_[0, done_) are done, the rest undone
    // The step count at the last save; none when that state cannot come back.
    std::optional<std::size_t> savedAt_ = 0;
    LengthUnit savedUnit_ = LengthUnit::Mm;  // the unit the file has
};

}  // namespace portcalc::plan
