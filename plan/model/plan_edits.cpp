// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plan_edits.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

namespace portcalc::plan {
namespace {

void CheckRow(const Plan& plan, std::size_t row, std::size_t end)
{
    if (row >= end) {
        throw std::out_of_range("no row " + std::to_string(row + 1) + " in a plan of " +
                                std::to_string(plan.ports.size()) + " ports");
    }
}

}  // namespace

PortsEdit Inverse(const PortsEdit& edit)
{
    switch (edit.kind) {
    case PortsEdit::Kind::Values: return edit;
    case PortsEdit::Kind::Insert: return {PortsEdit::Kind::Remove, edit.row, 0};
    case PortsEdit::Kind::Remove: return {PortsEdit::Kind::Insert, edit.row, 0};
    case PortsEdit::Kind::Move: return {PortsEdit::Kind::Move, edit.to, edit.row};
    }
    return edit;
}

std::string UniqueName(const Plan& plan, const std::string& base)
{
    std::unordered_set<std::string> taken;
    for (const Port& port : plan.ports) {
        taken.insert(port.name);
    }
    std::string name = base;
    for (int n = 2; taken.contains(name); ++n) {
        name = base + " " + std::to_string(n);
    }
    return name;
}

PortsEdit InsertPort(Plan& plan, std::size_t row, Port port)
{
    CheckRow(plan, row, plan.ports.size() + 1);
    plan.ports.insert(plan.ports.begin() + static_cast<std::ptrdiff_t>(row), std::move(port));
    return {PortsEdit::Kind::Insert, row, 0};
}

PortsEdit DuplicatePort(Plan& plan, std::size_t row, const std::string& copyName)
{
    CheckRow(plan, row, plan.ports.size());
    Port copy = plan.ports[row];
    copy.name = UniqueName(plan, copyName);
    return InsertPort(plan, row + 1, std::move(copy));
}

PortsEdit RemovePort(Plan& plan, std::size_t row)
{
    CheckRow(plan, row, plan.ports.size());
    plan.ports.erase(plan.ports.begin() + static_cast<std::ptrdiff_t>(row));
    return {PortsEdit::Kind::Remove, row, 0};
}

PortsEdit MovePort(Plan& plan, std::size_t row, std::size_t to)
{
    CheckRow(plan, row, plan.ports.size());
    CheckRow(plan, to, plan.ports.size());
    Port port = std::move(plan.ports[row]);
    plan.ports.erase(plan.ports.begin() + static_cast<std::ptrdiff_t>(row));
    plan.ports.insert(plan.ports.begin() + static_cast<std::ptrdiff_t>(to), std::move(port));
    return {PortsEdit::Kind::Move, row, to};
}

}  // namespace portcalc::plan
