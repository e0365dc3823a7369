// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QUndoStack>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "plan.h"

namespace portcalc::planwin {

// The open cylinder: its plan, the figures the core computes for it, where
// it is kept, and every change as a step that can be undone. No number is
// computed here; the core does that.
class PlanDocument {
public:
    PlanDocument();

    const plan::Plan& Plan() const { return plan_; }
    const plan::PlanFigures& Figures() const { return figures_; }
    const std::string& Path() const { return path_; }
    bool Modified() const { return !undo_.isClean(); }
    QUndoStack& Undo() { return undo_; }

    // What the tuner asks beyond the file: a gasket change, wanted timings.
    // Refused, with the reason and nothing changed, when the plan cannot
    // answer them.
    const plan::PlanQuestions& Questions() const { return questions_; }
    std::optional<QString> SetQuestions(plan::PlanQuestions questions);

    // Makes `next` the plan as one undoable step named `what`. Refused, with
    // the reason in the window's language and nothing changed, when the plan
    // is not sound or its figures cannot be computed. Steps with the same
    // nonnegative `mergeKey` in a row undo as one (typing into one field).
    // `editedRow` is the row the user changed, which a clash of names is
    // said of.
    std::optional<QString> Change(plan::Plan next, const QString& what, int mergeKey = -1,
                                  std::optional<std::size_t> editedRow = std::nullopt);

    // A fresh cylinder: the worked example's engine and one exhaust port.
    void New();
    // Throws plan::ProfileError and keeps the open plan when the file is bad.
    void Open(const std::string& path);
    // Atomic; throws plan::ProfileError when it cannot be written.
    void SaveAs(const std::string& path);

    // Called after every change of the plan, the figures or the file.
    std::function<void()> onChanged;

private:
    friend class ReplacePlan;
    void Set(plan::Plan plan);
    void Recompute();
    // The figures of a plan with the questions in force, or why there are none.
    std::optional<QString> Evaluate(const plan::Plan& plan, const plan::PlanQuestions& questions,
                                    plan::PlanFigures& figures) const;

    plan::Plan plan_;
    plan::PlanQuestions questions_;
    plan::PlanFigures figures_{};
    std::string path_;
    QUndoStack undo_;
};

}  // namespace portcalc::planwin
