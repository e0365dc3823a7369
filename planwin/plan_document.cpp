// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plan_document.h"

#include "profile.h"

#include <algorithm>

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

void PlanDocument::SetQuestions(plan::PlanQuestions questions)
{
    questions_ = std::move(questions);
    Recompute();
    if (onChanged) {
        onChanged();
    }
}

std::optional<std::string> PlanDocument::Change(plan::Plan next, const QString& what, int mergeKey)
{
    if (auto problem = plan::ProblemWith(next)) {
        return problem;
    }
    undo_.push(new ReplacePlan(*this, plan_, std::move(next), what, mergeKey));
    return std::nullopt;
}

void PlanDocument::New()
{
    undo_.clear();
    path_.clear();
    Set(StartingPlan());
}

void PlanDocument::Open(const std::string& path)
{
    plan::Plan opened = plan::ReadProfile(path);  // throws before anything changes
    undo_.clear();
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
    // Wanted timings of ports that no longer exist are dropped, not an error.
    plan::PlanQuestions questions = questions_;
    std::erase_if(questions.wantedTimings, [&](const auto& wanted) {
        return std::none_of(plan_.ports.begin(), plan_.ports.end(),
                            [&](const plan::Port& p) { return p.name == wanted.first; });
    });
    figures_ = plan::EvaluatePlan(plan_, questions);
}

}  // namespace portcalc::planwin
