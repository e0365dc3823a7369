// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "compare.h"
#include "file_io.h"
#include "plan.h"
#include "plan_edits.h"
#include "session.h"

namespace portcalc::planwin {

// The open cylinder as the window holds it: the core's plan session (the
// plan, its figures, the baseline and the history of steps), where the plan
// is kept on disk, and Qt signals for the views. Every rule, figure and step
// is the session's; this only announces them and says refusals in the
// window's language.
class PlanDocument : public QObject {
    Q_OBJECT

public:
    using Evaluated = plan::EvaluatedPlan;

    PlanDocument();

    const plan::Plan& Plan() const { return session_.Current(); }
    const plan::PlanFigures& Figures() const { return session_.Figures(); }
    // The summed open areas over a whole turn, as the diagrams draw them.
    const std::vector<plan::AreaSample>& Curve() const { return session_.Curve(); }
    const std::optional<Evaluated>& Baseline() const { return session_.Baseline(); }
    const std::vector<plan::AreaSample>& BaselineCurve() const { return session_.BaselineCurve(); }
    const std::optional<plan::PlanComparison>& Comparison() const { return session_.Comparison(); }
    const std::string& Path() const { return path_; }
    bool Modified() const { return session_.Modified(); }
    const plan::PlanSession& Session() const { return session_; }

    // The plan as a baseline: its name, engine and ports, as a file keeps one.
    static std::shared_ptr<const plan::Plan> AsBaseline(const plan::Plan& plan)
    {
        return plan::PlanSession::AsBaseline(plan);
    }

    // Each returns why it was refused, in the window's language; nothing
    // changed then. Text typed into a field (a port's at `row`):
    std::optional<QString> Edit(plan::FieldId field, std::optional<std::size_t> row, const QString& typed,
                                calc::DecimalSeparator separator, plan::Typing typing = plan::Typing::Committed);
    // A whole new plan as one step named `step`. `editedRow` is the row the
    // user changed, which a clash of names is said of; `edit` says which row
    // came, went or moved.
    std::optional<QString> Change(plan::Plan next, const plan::Phrase& step,
                                  std::optional<std::size_t> editedRow = std::nullopt, plan::PortsEdit edit = {});
    // The ports: added below `row` (at the end without one), copied,
    // removed, moved one up (`by` −1) or down (+1).
    std::optional<QString> AddPort(std::optional<std::size_t> row);
    std::optional<QString> BaselineFromCurrent() { return Said(session_.BaselineFromCurrent()); }
    std::optional<QString> CompareWith(const plan::Plan& other, const std::string& fileName)
    {
        return Said(session_.CompareWith(other, fileName));
    }
    std::optional<QString> ClearBaseline() { return Said(session_.ClearBaseline()); }
    std::optional<QString> SetNotes(std::string notes) { return Said(session_.SetNotes(std::move(notes))); }
    std::optional<QString> SetLengthUnit(plan::LengthUnit unit) { return Said(session_.SetLengthUnit(unit)); }
    std::optional<QString> DuplicatePort(std::size_t row);
    std::optional<QString> RemovePort(std::size_t row);
    std::optional<QString> MovePort(std::size_t row, int by);
    // A window of the port map dragged and let go.
    std::optional<QString> DropOnMap(const plan::MapDrag& drag);

    // The history: the step Undo and Redo would take, in the window's language.
    bool CanUndo() const { return session_.CanUndo(); }
    bool CanRedo() const { return session_.CanRedo(); }
    QString UndoText() const;
    QString RedoText() const;
    std::size_t StepCount() const { return session_.StepCount(); }
    // What the last step taken, undone or redone did to the rows.
    const plan::PortsEdit& LastRows() const { return lastRows_; }
    void Undo();
    void Redo();

    // A fresh cylinder: the worked example's engine and one exhaust port.
    void New();
    // Throws plan::ProfileError and keeps the open plan when the file is bad.
    void Open(const std::string& path);
    // Atomic; throws plan::ProfileError when it cannot be written (a
    // read-only file only with ReadOnly::Replace).
    void SaveAs(const std::string& path, plan::ReadOnly readOnly = plan::ReadOnly::Refuse);

signals:
    // Rows are about to come, go or move (or, for Values, nothing of the
    // sort); then the plan and its figures are the new ones.
    void portsAboutToChange(const plan::PortsEdit& edit);
    void portsChanged(const plan::SessionChange& change);
    // New and Open: a plan that has nothing to do with the one before.
    void aboutToReset();
    void wasReset();
    // The file, or whether it is saved, changed.
    void fileChanged();
    // The steps to undo and redo changed.
    void historyChanged();

private:
    static std::optional<QString> Said(const plan::EditOutcome& outcome);
    void FollowModified();

    plan::PlanSession session_;
    plan::PortsEdit lastRows_;
    bool wasModified_ = false;
    std::string path_;
};

}  // namespace portcalc::planwin
