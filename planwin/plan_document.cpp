// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plan_document.h"

#include "plan_messages.h"
#include "profile.h"

#include <algorithm>
#include <stdexcept>

namespace portcalc::planwin {

// One change of the plan: the whole plan before and after. Plans are small,
// and a snapshot cannot miss a field.
class ReplacePlan : public QUndoCommand {
public:
    ReplacePlan(PlanDocument& document, plan::Plan before, plan::Plan after, const QString& what, int mergeKey)
        : QUndoCommand(what), document_(document), before_(std::move(before)), after_(std::move(after)),
          mergeKey_(mergeKey)
    {
    }
    void redo() override { document_.Set(after_); }
    void undo() override { document_.Set(before_); }
    int id() const override { return mergeKey_; }
    bool mergeWith(const QUndoCommand* other) override
    {
        after_ = static_cast<const ReplacePlan*>(other)->after_;
        return true;
    }

private:
    PlanDocument& document_;
    plan::Plan before_;
    plan::Plan after_;
    int mergeKey_;
};

namespace {

plan::Plan StartingPlan()
{
    plan::Plan p;
    p.name = "";
    p.engine = {54, 54.5, 110, 1.2, 12000};
    p.ports = {{"Exhaust", plan::PortKind::Exhaust, {plan::UpperEdge::Given::Timing, 190}, 38, 6, 1, std::nullopt}};
    return p;
}

}  // namespace

PlanDocument::PlanDocument() : plan_(StartingPlan()) { Recompute(); }

std::optional<QString> PlanDocument::SetQuestions(plan::PlanQuestions questions)
{
    plan::PlanFigures figures;
    if (auto problem = Evaluate(plan_, questions, figures)) {
        return problem;
    }
    questions_ = std::move(questions);
    figures_ = std::move(figures);
    if (onChanged) {
        onChanged();
    }
    return std::nullopt;
}

std::optional<QString> PlanDocument::Change(plan::Plan next, const QString& what, int mergeKey,
                                            std::optional<std::size_t> editedRow)
{
    if (const auto problem = plan::CheckPlan(next)) {
        return ProblemText(*problem, editedRow);
    }
    // A change the questions in force cannot be answered for (a gasket
    // change that would now pass TDC) is refused too, so undo and redo only
    // ever move between plans that have figures.
    plan::PlanFigures figures;
    if (auto problem = Evaluate(next, questions_, figures)) {
        return problem;
    }
    undo_.push(new ReplacePlan(*this, plan_, std::move(next), what, mergeKey));
    return std::nullopt;
}

std::optional<QString> PlanDocument::Evaluate(const plan::Plan& plan, const plan::PlanQuestions& questions,
                                              plan::PlanFigures& figures) const
{
    plan::PlanQuestions asked = questions;
    std::erase_if(asked.wantedTimings, [&](const auto& wanted) {
        return std::none_of(plan.ports.begin(), plan.ports.end(),
                            [&](const plan::Port& p) { return p.name == wanted.first; });
    });
    try {
        figures = plan::EvaluatePlan(plan, asked);
    } catch (const plan::QuestionError& e) {
        return QuestionText(e);
    } catch (const plan::FigureError& e) {
        return QString::fromStdString(e.what());
    }
    return std::nullopt;
}

void PlanDocument::New()
{
    undo_.clear();
    path_.clear();
    questions_ = {};
    Set(StartingPlan());
}

void PlanDocument::Open(const std::string& path)
{
    plan::Plan opened = plan::ReadProfile(path);  // throws before anything changes
    // The questions belong to the plan they were asked of.
    plan::PlanFigures figures;
    if (auto problem = Evaluate(opened, {}, figures)) {
        throw plan::ProfileError(path + ": " + problem->toStdString());
    }
    undo_.clear();
    questions_ = {};
    path_ = path;
    Set(std::move(opened));
}

void PlanDocument::SaveAs(const std::string& path)
{
    plan::SaveProfile(plan_, path);
    path_ = path;
    undo_.setClean();
    if (onChanged) {
        onChanged();
    }
}

void PlanDocument::Set(plan::Plan plan)
{
    plan_ = std::move(plan);
    Recompute();
    if (onChanged) {
        onChanged();
    }
}

void PlanDocument::Recompute()
{
    // Every plan here passed the rules when it was taken. A question asked
    // since may not fit a plan that undo brings back (a gasket change that
    // would pass TDC there): that question is dropped, as wanted timings of
    // ports that no longer exist are, rather than the step refused.
    if (!Evaluate(plan_, questions_, figures_)) {
        return;
    }
    questions_.gasket.reset();
    if (auto problem = Evaluate(plan_, questions_, figures_)) {
        throw std::logic_error("a plan that was accepted has no figures: " + problem->toStdString());
    }
}

}  // namespace portcalc::planwin
