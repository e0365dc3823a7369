// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plan_document.h"

#include "plan_messages.h"
#include "problem_words.h"
#include "profile.h"

#include <stdexcept>

namespace portcalc::planwin {

PlanDocument::PlanDocument()
{
    session_.aboutToChange = [this](const plan::PortsEdit& edit) { emit portsAboutToChange(edit); };
    session_.changed = [this](const plan::SessionChange& change) {
        lastRows_ = change.rows;
        emit portsChanged(change);
        emit historyChanged();
        FollowModified();
    };
    session_.aboutToReset = [this] { emit aboutToReset(); };
    session_.wasReset = [this] {
        wasModified_ = session_.Modified();
        emit wasReset();
        emit historyChanged();
        emit fileChanged();
    };
}

void PlanDocument::FollowModified()
{
    // The title's mark follows whether the plan is saved, not every step.
    if (session_.Modified() != wasModified_) {
        wasModified_ = session_.Modified();
        emit fileChanged();
    }
}

std::optional<QString> PlanDocument::Said(const plan::EditOutcome& outcome)
{
    return outcome ? std::nullopt : std::optional<QString>(SaidText(outcome.why));
}

std::optional<QString> PlanDocument::Edit(plan::FieldId field, std::optional<std::size_t> row, const QString& typed,
                                          calc::DecimalSeparator separator, plan::Typing typing)
{
    return Said(session_.Edit(field, row, typed.toStdString(), separator, typing, WindowTranslator()));
}

std::optional<QString> PlanDocument::Change(plan::Plan next, const plan::Phrase& step,
                                            std::optional<std::size_t> editedRow, plan::PortsEdit edit)
{
    return Said(session_.Apply(std::move(next), step, edit, editedRow));
}

std::optional<QString> PlanDocument::AddPort(std::optional<std::size_t> row)
{
    return Said(session_.AddPort(row, WindowTranslator()));
}

std::optional<QString> PlanDocument::DuplicatePort(std::size_t row)
{
    return Said(session_.DuplicatePort(row, WindowTranslator()));
}

std::optional<QString> PlanDocument::RemovePort(std::size_t row) { return Said(session_.RemovePort(row)); }

std::optional<QString> PlanDocument::MovePort(std::size_t row, int by) { return Said(session_.MovePort(row, by)); }

std::optional<QString> PlanDocument::DropOnMap(const plan::MapDrag& drag) { return Said(session_.DropOnMap(drag)); }

QString PlanDocument::UndoText() const
{
    const auto step = session_.UndoStep();
    return step ? SaidText(*step) : QString();
}

QString PlanDocument::RedoText() const
{
    const auto step = session_.RedoStep();
    return step ? SaidText(*step) : QString();
}

void PlanDocument::Undo() { session_.Undo(); }

void PlanDocument::Redo() { session_.Redo(); }

void PlanDocument::New()
{
    path_.clear();
    if (const auto problem = session_.Replace(plan::PlanSession::StartingPlan())) {
        throw std::logic_error("the starting plan is refused: " + problem->Text());
    }
}

void PlanDocument::Open(const std::string& path)
{
    plan::Plan opened = plan::ReadProfile(path);  // throws before anything changes
    const std::string before = path_;
    path_ = path;  // the views read it when the plan is replaced
    if (const auto problem = session_.Replace(std::move(opened))) {
        path_ = before;
        throw plan::ProfileError(path + ": " + SaidText(plan::Explained(*problem)).toStdString());
    }
}

void PlanDocument::SaveAs(const std::string& path, plan::ReadOnly readOnly)
{
    plan::SaveProfile(session_.Current(), path, readOnly);
    path_ = path;
    session_.MarkSaved();
    wasModified_ = false;
    emit fileChanged();
}

}  // namespace portcalc::planwin
